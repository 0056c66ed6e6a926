// The actions of a visual-script graph carried out in the studio: each kind's effect with its clamps, the order of
// the target lookup, and a graph fired from the palette that spawns, moves and tints entities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/features/football_features.h"
#include "editor/operations/blueprint_execution.h"
#include "editor/commands/command_palette.h"
#include "editor/editor_state.h"
#include "editor/rules/palette_operations.h"
#include "editor/services/renderer_link.h"
#include "engine/render/particles.h"
#include "engine/world/scene_templates.h"
#include "tests/document_setup.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// Checks what a list of blueprint commands does to an editor state, by running it and reading the
// scene, log and particles afterwards. Commands reach the executor in three ways: built by hand
// and run at once, emitted by a graph fired as a test event, or emitted by a graph during a frame.
// The fixture starts from an empty scene with the unsaved flag cleared, so a set flag can only
// come from what the test ran. Several tests reuse one scene from step to step, so their steps
// depend on the order in which they stand.
BlueprintCommand command(BlueprintNodeKind kind, float value = 0.0f, std::string text = {}, float param = 0.0f,
                         DVec3 at = {}) {
    BlueprintCommand c;
    c.kind = kind;
    c.value = value;
    c.param = param;
    c.text = std::move(text);
    c.position = at;
    return c;
}

class BlueprintExecution : public ::testing::Test {
protected:
    // The order matters: the scene is emptied after the template has filled it, and the unsaved
    // flag and the selection are reset last. A selection left over would catch commands whose text
    // names nothing, and the log line is compared as English text.
    void SetUp() override {
        s.language = Language::English;
        s.load_template(ProjectTemplate::BlankSandbox);
        s.document.scene.clear();
        set_unsaved(s.document, false);
        s.select_single(std::nullopt);
    }
    void run(std::vector<BlueprintCommand> list) { execute_blueprint_commands(s, &link, list); }
    // Spawns straight into the scene, which leaves the unsaved flag alone. It returns the id
    // rather than a reference, so callers look the entity up again after later spawns.
    std::uint64_t add(std::string name, std::string tag = "Prop") {
        const std::uint64_t id = s.document.scene.spawn(std::move(name), Transform64{});
        s.document.scene.get(id)->tag = std::move(tag);
        return id;
    }
    // The id must be in the scene, because the lookup's result is dereferenced unchecked.
    Entity& entity(std::uint64_t id) { return *s.document.scene.get(id); }

    EditorState s;
    ParticleSystem particles;
    // Only the particle system is connected; the other two pointers are null. The sparks a command
    // emits can therefore be counted in particles.
    RendererLink link{nullptr, nullptr, &particles};
};

TEST_F(BlueprintExecution, AnEmptyListDoesNothingAndAnyOtherRecordsTheAchievement) {
    // The count is compared with this baseline, so achievements already unlocked do not matter.
    // Two commands in one list raise it by one, not two.
    const std::size_t before = s.gameplay.achievements.unlocked_count();
    run({});
    EXPECT_EQ(s.gameplay.achievements.unlocked_count(), before);
    run({command(BlueprintNodeKind::OnTick), command(BlueprintNodeKind::DelayTimer)});  // kinds without an effect
    EXPECT_EQ(s.gameplay.achievements.unlocked_count(), before + 1);
    EXPECT_FALSE(unsaved(s.document));
}

TEST_F(BlueprintExecution, TargetsByNameOrTagThenSelectionPlayerAndFirstEntity) {
    // An earlier entity tagged "Gate" beats a later one named "Gate"; the name is tried before the tag.
    const std::uint64_t first = add("Alpha");
    // The spawn order is part of the test: the tagged entity has to stand before the one named
    // "Gate", and "Alpha" has to be first in the scene to serve as the last resort.
    const std::uint64_t tagged = add("Beta", "Gate");
    const std::uint64_t named = add("Gate");
    const std::uint64_t player = add("Driver");
    struct Case {
        const char* text;
        std::optional<std::uint64_t> selected;
        bool has_player;
        std::uint64_t expect;
    };
    // Each row removes one more candidate. With text that matches nothing the selection wins, then
    // the player, then the first entity. An empty text goes the same way, and the stale id 999 is
    // passed over rather than ending the search.
    const Case cases[] = {
        {"Gate", named, true, tagged},   {"Beta", std::nullopt, false, tagged},
        {"", named, true, named},        {"Nobody", player, true, player},
        {"Nobody", std::nullopt, true, player}, {"Nobody", std::nullopt, false, first},
        {"", std::uint64_t{999}, false, first},  // a selection no longer in the scene
    };
    for (const Case& c : cases) {
        s.document.selected_entity = c.selected;
        Entity& p = entity(player);
        // The scene is shared by all rows, so the player's vehicle is set or removed each time;
        // otherwise a row without a player would still find the one from the row before.
        if (c.has_player) {
            p.vehicle = VehicleComponent{};
            p.vehicle->is_player_controlled = true;
        } else {
            p.vehicle.reset();
        }
        Entity* target = find_blueprint_target(s.document, c.text);
        ASSERT_NE(target, nullptr) << c.text;
        EXPECT_EQ(target->id, c.expect) << c.text;
    }
    // With no entity left there is not even a first one to fall back on, so the lookup gives null
    // and the move has to do nothing.
    s.document.scene.clear();
    EXPECT_EQ(find_blueprint_target(s.document, "Gate"), nullptr);
    run({command(BlueprintNodeKind::MoveOffset, 2.0f)});
    EXPECT_FALSE(unsaved(s.document)) << "nothing to act on";
}

TEST_F(BlueprintExecution, EntityEditsAndTheirClamps) {
    const std::uint64_t id = add("Box");
    entity(id).transform.position = DVec3{1.0, 2.0, 3.0};
    // The value is added to x and the param to y, while z stays: 1 + 4 = 5 and 2 - 1.5 = 0.5. Both
    // commands name the box, so neither relies on the fallbacks.
    run({command(BlueprintNodeKind::MoveOffset, 4.0f, "Box", -1.5f), command(BlueprintNodeKind::ToggleVisibility, 0.0f, "Box")});
    EXPECT_EQ(entity(id).transform.position, (DVec3{5.0, 0.5, 3.0}));
    EXPECT_FALSE(entity(id).visible);
    EXPECT_TRUE(unsaved(s.document)) << "entity edits mark the scene unsaved";
    EXPECT_FALSE(can_undo(s.document)) << "the commands push no undo step";

    struct Glow {
        float value;
        Rgb emissive;
    };
    // The emissive colour is the tint (0.22, 0.86, 1) times the value held to 0..4. So -1 gives
    // black, and 9 counts as 4: 0.22 * 4 = 0.88 and 0.86 * 4 = 3.44.
    for (const Glow& g : {Glow{-1.0f, {0.0f, 0.0f, 0.0f}}, Glow{9.0f, {0.88f, 3.44f, 4.0f}}, Glow{1.0f, {0.22f, 0.86f, 1.0f}}}) {
        run({command(BlueprintNodeKind::SetGlowTint, g.value, "Box")});
        EXPECT_EQ(entity(id).material.emissive, g.emissive) << g.value;
    }

    // Yaw 90 then -30: the Euler round trip keeps pitch and roll and adds to the yaw.
    run({command(BlueprintNodeKind::RotateYaw, 90.0f, "Box"), command(BlueprintNodeKind::RotateYaw, -30.0f, "Box")});
    // 90 - 30 = 60 degrees about y, so y is sin 30 = 0.5 and w is cos 30 = 0.866. The components
    // are compared with their signs, so the negated quaternion would fail although it means the
    // same rotation.
    const Quat expect = Quat::from_euler_yxz_deg(Vec3{0.0f, 60.0f, 0.0f});
    const Quat got = entity(id).transform.rotation;
    EXPECT_NEAR(got.y, expect.y, 1e-5f);
    EXPECT_NEAR(got.w, expect.w, 1e-5f);
    EXPECT_NEAR(got.x, 0.0f, 1e-6f);
    EXPECT_NEAR(got.z, 0.0f, 1e-6f);
}

TEST_F(BlueprintExecution, SceneWideEffectsWithTheirNumbers) {
    const std::uint64_t lamp = add("Lamp");
    entity(lamp).point_light = PointLightComponent{};
    const std::uint64_t plain = add("Plain");
    // A pulse edits the lights it moves: the scene is unsaved, with no step of its own; one that moves no light
    // (held to 6, where the lamp already is) edits nothing.
    run({command(BlueprintNodeKind::PulseSceneLights, 2.0f)});
    EXPECT_EQ(entity(lamp).point_light->intensity, 6.0f);
    EXPECT_TRUE(unsaved(s.document)) << "the lights a pulse moves are entity edits";
    // Cleared between pulses, because the flag stays set once raised and would hide whether the
    // next pulse edited anything.
    set_unsaved(s.document, false);
    run({command(BlueprintNodeKind::PulseSceneLights, 5.0f)});
    EXPECT_FALSE(unsaved(s.document)) << "a pulse that moves no light edits nothing";
    run({command(BlueprintNodeKind::PulseSceneLights, 100.0f)});
    EXPECT_EQ(entity(lamp).point_light->intensity, 70.0f);
    // A pulse changes lights that exist and gives none to an entity without one.
    EXPECT_FALSE(entity(plain).point_light.has_value());
    EXPECT_TRUE(unsaved(s.document));
    EXPECT_FALSE(can_undo(s.document)) << "the running game's edit is no step";
    set_unsaved(s.document, false);
    // A light lent to a goal's celebration shows the celebration's and gets its own back: the pulse leaves it.
    const std::uint64_t tower = add("Floodlight Tower 1");
    entity(tower).point_light = PointLightComponent{};
    entity(tower).point_light->intensity = 12.0f;
    lend_floodlights_to_celebration(s.features, s.document.scene);
    // The lamp already stands at 70 from the pulse before, so this one cannot move it either. The
    // unsaved check below therefore depends on the tower alone.
    run({command(BlueprintNodeKind::PulseSceneLights, 100.0f)});
    EXPECT_EQ(entity(tower).point_light->intensity, 12.0f);
    EXPECT_FALSE(unsaved(s.document)) << "a pulse over the celebration's lights edits nothing";
    end_goal_celebration(s.features, s.document.scene);

    struct Sun {
        float hour, by, expect;
    };
    // The hour wraps round the day however many days the shift spans: 1 - 30 = -29, and two days
    // added give 19, where one would leave -5. A shift that is not a number leaves the hour as it
    // was.
    for (const Sun& c : {Sun{23.0f, 3.0f, 2.0f}, Sun{1.0f, -3.0f, 22.0f}, Sun{1.0f, -30.0f, 19.0f}, Sun{12.0f, 48.0f, 12.0f},
                         Sun{5.0f, NAN, 5.0f}}) {
        s.document.scene.environment.time_of_day_hours = c.hour;
        run({command(BlueprintNodeKind::ShiftSunHour, c.by)});
        EXPECT_FLOAT_EQ(s.document.scene.environment.time_of_day_hours, c.expect) << c.hour << " + " << c.by;
    }
    EXPECT_FALSE(unsaved(s.document)) << "the sun's hour is no entity edit";
    EXPECT_FALSE(can_undo(s.document));

    // Four bursts of 18 sparks at intensity 1; the intensity is held to 0.5..3.
    run({command(BlueprintNodeKind::EmitSparks, 1.0f, {}, 0.0f, DVec3{10.0, 0.0, 0.0})});
    EXPECT_EQ(particles.particles.size(), 72u);
    particles.particles.clear();
    run({command(BlueprintNodeKind::EmitSparks, 0.1f)});
    // 0.1 is raised to 0.5, and half of 18 is 9 sparks for each of the four bursts. The list was
    // emptied first because the particles add up over runs.
    EXPECT_EQ(particles.particles.size(), 4u * 9u);

    // A marker text, so that an empty broadcast can be seen to leave the current toast in place
    // instead of blanking it.
    s.services.log.toast_text = "-";
    run({command(BlueprintNodeKind::BroadcastToast, 0.0f, "")});
    EXPECT_EQ(s.services.log.toast_text, "-");
    run({command(BlueprintNodeKind::BroadcastToast, 0.0f, "Gate open")});
    EXPECT_EQ(s.services.log.toast_text, "Gate open");

    // A shockwave out of reach of every body: radius 8 at param 0, and the log line reports none.
    run({command(BlueprintNodeKind::Shockwave, 10.0f, {}, 0.0f, DVec3{500.0, 0.0, 500.0})});
    EXPECT_EQ(s.services.log.lines.front(), "Blueprint Shockwave hit 0 Bullet bodies");

    // The names match by exact case: "explosion" is unknown and gets the same preset as an empty
    // text.
    EXPECT_EQ(blueprint_sound_preset("Explosion"), SfxPreset::ExplosionBoom);
    EXPECT_EQ(blueprint_sound_preset("explosion"), SfxPreset::MissionPassed);
    EXPECT_EQ(blueprint_sound_preset("Siren"), SfxPreset::PoliceSiren);
    EXPECT_EQ(blueprint_sound_preset("Nitro"), SfxPreset::NitroBoost);
    EXPECT_EQ(blueprint_sound_preset(""), SfxPreset::MissionPassed);
}

TEST_F(BlueprintExecution, SpawnedPropsAreBoxBodiesWhateverTheirMesh) {
    run({command(BlueprintNodeKind::SpawnProp, 0.0f, "Sphere", 0.0f, DVec3{2.0, 3.0, 4.0}),
         command(BlueprintNodeKind::SpawnProp, 5.0f, "", 0.0f, DVec3{0.0, 0.0, 0.0})});
    ASSERT_EQ(s.document.scene.entities.size(), 2u);
    const Entity& sphere = s.document.scene.entities[0];
    EXPECT_EQ(sphere.name, "BP Sphere");
    EXPECT_EQ(sphere.mesh->kind, MeshKind::Sphere);
    // With value 0 the prop stands 1 above the given y, 3 + 1 = 4. The second prop's value of 5
    // lifts it 5 above 0.
    EXPECT_EQ(sphere.transform.position, (DVec3{2.0, 4.0, 4.0}));
    // Stops the test here if the body is absent, since the lines below dereference it.
    ASSERT_TRUE(sphere.physics.has_value());
    EXPECT_EQ(sphere.physics->shape, ColliderKind::Box);
    EXPECT_EQ(sphere.physics->kind, RigidBodyKind::Dynamic);
    EXPECT_EQ(sphere.physics->mass_kg, 40.0f);
    const Entity& plain = s.document.scene.entities[1];
    EXPECT_EQ(plain.name, "Blueprint Prop");
    EXPECT_EQ(plain.mesh->kind, MeshKind::Cube);
    EXPECT_EQ(plain.transform.position.y, 5.0);
    EXPECT_TRUE(unsaved(s.document));
}

// A graph fired from the palette: it spawns a prop, moves it by its name, tints the selected entity, hides the
// entity tagged "Flag", and moves the player when its text names nothing.
TEST_F(BlueprintExecution, TheTestEventRunsTheGraphAtOnce) {
    const std::uint64_t selected = add("Chosen");
    const std::uint64_t flag = add("Pole", "Flag");
    const std::uint64_t driver = add("Driver");
    entity(driver).vehicle = VehicleComponent{};
    entity(driver).vehicle->is_player_controlled = true;
    // The crate's expected position is worked out from this origin: x 0 + 3 from the move, y 2
    // from the spawn's value.
    s.viewport.camera.target = DVec3{0.0, 0.0, 0.0};

    BlueprintGraph& g = s.gameplay.blueprint;
    // Starts from an empty graph, so no node already held by the state can fire along with these.
    g = BlueprintGraph{};
    const std::uint32_t fire = g.add_node(BlueprintNodeKind::ManualFire);
    const std::uint32_t spawn = g.add_node(BlueprintNodeKind::SpawnProp, 0, 0, 2.0f, 0.0f, "Crate");
    // "BP Crate" exists only once the spawn has run, so the chain must execute in the order of its
    // links. Run earlier, the move would find no such name and push the selected entity instead.
    const std::uint32_t move = g.add_node(BlueprintNodeKind::MoveOffset, 0, 0, 3.0f, 0.0f, "BP Crate");
    const std::uint32_t glow = g.add_node(BlueprintNodeKind::SetGlowTint, 0, 0, 1.0f, 0.0f, "");
    const std::uint32_t hide = g.add_node(BlueprintNodeKind::ToggleVisibility, 0, 0, 0.0f, 0.0f, "Flag");
    g.connect(fire, spawn);
    g.connect(spawn, move);
    g.connect(move, glow);
    g.connect(glow, hide);
    // The tint goes to the selection, and without one to the player.
    s.select_single(selected);
    fire_blueprint_test_event(s, &link);

    const Entity& crate = s.document.scene.entities.back();
    EXPECT_EQ(crate.name, "BP Crate");
    EXPECT_EQ(crate.transform.position, (DVec3{3.0, 2.0, 0.0}));
    EXPECT_EQ(entity(selected).material.emissive, (Rgb{0.22f, 0.86f, 1.0f}));
    EXPECT_FALSE(entity(flag).visible);
    EXPECT_TRUE(s.gameplay.blueprint_commands.empty()) << "run at once, not left for the frame";

    s.select_single(std::nullopt);
    // The same graph fires a second time, so the flag's visibility toggles back on. With the
    // selection gone, the empty text of the tint now falls through to the player.
    fire_blueprint_test_event(s, &link);
    EXPECT_EQ(entity(driver).material.emissive, (Rgb{0.22f, 0.86f, 1.0f}));
    EXPECT_TRUE(entity(flag).visible);
}

TEST_F(BlueprintExecution, TheFrameRunsWhatItsTimersAndEventsEmit) {
    const std::uint64_t id = add("Ticker");
    BlueprintGraph& g = s.gameplay.blueprint;
    g = BlueprintGraph{};
    const std::uint32_t tick = g.add_node(BlueprintNodeKind::OnTick);
    const std::uint32_t move = g.add_node(BlueprintNodeKind::MoveOffset, 0, 0, 1.0f, 0.0f, "Ticker");
    g.connect(tick, move);
    // One tick moves the entity by the full value of 1, not by 1/60: the offset is not scaled by
    // the frame time. The emitted commands are also used up within the same frame.
    s.run_frame(testing::frame_of(1.0f / 60.0f));
    EXPECT_EQ(entity(id).transform.position.x, 1.0);
    EXPECT_TRUE(s.gameplay.blueprint_commands.empty());
}

}  // namespace
}  // namespace quor::editor
