// The dock's drawn map and the dialogue box's rules against a real editor state: the world map through the
// recording draw interface, the box's placement and what each kind of answer does to the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "editor/operations/dialogue_box.h"
#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/editor_state.h"
#include "editor/tools_dock/console_profiler_model.h"
#include "editor/tools_dock/content_browser_model.h"
#include "engine/assets/asset_registry.h"
#include "editor/tools_dock/world_bridge_model.h"
#include "engine/scene/scene.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

TEST(WorldMapDrawing, MapRectangleThenOneDotPerEntityHeldInsideTheMap) {
    Scene scene;
    const auto put = [&scene](const char* tag, double x, double z) {
        const std::uint64_t id = scene.spawn(tag, Transform64{});
        scene.get(id)->tag = tag;
        scene.get(id)->transform.position = DVec3{x, 0.0, z};
    };
    put("Ball", 0.0, 0.0);
    put("HomePlayer", 700.0, -900.0);  // beyond the map: held to the edge band
    put("Prop", -300.0, 300.0);
    RecordingDrawSink sink;
    draw_world_map(sink, Vec2{10.0f, 20.0f}, scene);
    const auto& cmds = sink.commands();
    ASSERT_EQ(cmds.size(), 5u);
    EXPECT_EQ(cmds[0].op, DrawOp::RectFilled);
    EXPECT_EQ(cmds[0].colour, (Rgba8{8, 16, 28, 255}));
    EXPECT_FLOAT_EQ(cmds[0].rounding, 6.0f);
    EXPECT_FLOAT_EQ(cmds[0].points[1].x, 290.0f);
    EXPECT_FLOAT_EQ(cmds[0].points[1].y, 190.0f);
    EXPECT_EQ(cmds[1].op, DrawOp::Rect);
    EXPECT_EQ(cmds[1].colour, (Rgba8{56, 189, 248, 160}));
    EXPECT_FLOAT_EQ(cmds[1].thickness, 1.0f);
    struct Dot {
        float x, y, radius;
        Rgba8 colour;
    };
    const Dot dots[] = {{10.0f + 140.0f, 20.0f + 85.0f, 4.0f, Rgba8{255, 230, 80, 255}},
                        {10.0f + 0.98f * 280.0f, 20.0f + 0.02f * 170.0f, 3.0f, Rgba8{250, 250, 255, 240}},
                        {10.0f + 0.25f * 280.0f, 20.0f + 0.75f * 170.0f, 2.0f, Rgba8{120, 150, 190, 120}}};
    for (std::size_t i = 0; i < 3; ++i) {
        const DrawCommand& c = cmds[2 + i];
        EXPECT_EQ(c.op, DrawOp::CircleFilled) << i;
        EXPECT_NEAR(c.points[0].x, dots[i].x, 1e-3) << i;
        EXPECT_NEAR(c.points[0].y, dots[i].y, 1e-3) << i;
        EXPECT_FLOAT_EQ(c.radius, dots[i].radius) << i;
        EXPECT_EQ(c.colour, dots[i].colour) << i;
    }
}

TEST(DialogueBox, PlacementAndChoiceLabels) {
    struct Case {
        float width;
        float box;
    };
    for (const Case c : {Case{500.0f, 440.0f}, Case{1280.0f, 680.0f}, Case{740.0f, 680.0f}, Case{40.0f, 0.0f}}) {
        const DialogueBoxPlacement p = dialogue_box_placement(Vec2{10.0f, 20.0f}, Vec2{c.width, 700.0f});
        EXPECT_FLOAT_EQ(p.width, c.box) << c.width;
        EXPECT_FLOAT_EQ(p.anchor.x, 10.0f + c.width * 0.5f);
        EXPECT_FLOAT_EQ(p.anchor.y, 20.0f + 700.0f - 38.0f);
    }
    const DialogueChoice choice{"Pay", "\xC3\x96" "de", "", 0, false, false};
    EXPECT_EQ(dialogue_choice_label(1, choice, Language::English), "2. Pay");
    EXPECT_EQ(dialogue_choice_label(0, choice, Language::Turkish), "1. \xC3\x96" "de");
}

class DialogueAnswers : public ::testing::Test {
protected:
    void SetUp() override {
        state_ = std::make_unique<EditorState>();
        state_->document.scene = Scene{};
    }
    /// Starts a one-node dialogue whose only answer is `choice` and takes it.
    void answer(const DialogueChoice& choice) {
        DialogueTree tree;
        DialogueNode node;
        node.id = "intro";
        node.speaker = "Vega";
        node.choices.push_back(choice);
        tree.nodes.push_back(node);
        state_->gameplay.dialogue.start(tree, "intro");
        state_->services.log.toast_text.clear();
        apply_dialogue_choice(*state_, 0);
    }
    std::uint32_t units(const char* item) const {
        for (const auto& i : state_->gameplay.inventory.items)
            if (i.id == item) return i.quantity;
        return 0;
    }
    std::unique_ptr<EditorState> state_;
};

TEST_F(DialogueAnswers, EachRewardKindDoesItsPartAndOnlyRewardsToast) {
    struct Case {
        const char* name;
        std::int32_t score;
        bool clear_wanted;
        bool repair;
        std::uint32_t score_after;
        std::uint32_t chips;
        std::uint32_t nitro;
        bool toast;
    };
    const Case cases[] = {
        {"score 150", 150, false, false, 150, 1, 0, true},
        {"score 149", 149, false, false, 149, 0, 0, true},
        {"negative score", -50, false, false, 0, 0, 0, false},
        {"wanted only", 0, true, false, 0, 0, 0, true},
        {"repair only", 0, false, true, 0, 0, 1, true},
        {"nothing", 0, false, false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        const std::uint64_t car = state_->document.scene.spawn("Car", Transform64{});
        state_->document.scene.get(car)->vehicle = VehicleComponent{};
        state_->document.scene.get(car)->vehicle->health = 12.0f;
        const std::uint64_t npc = state_->document.scene.spawn("Npc car", Transform64{});
        state_->document.scene.get(npc)->vehicle = VehicleComponent{};
        state_->document.scene.get(npc)->vehicle->is_player_controlled = false;
        state_->document.scene.get(npc)->vehicle->health = 12.0f;
        answer(DialogueChoice{"Take it", "Al", "", c.score, c.clear_wanted, c.repair});
        EXPECT_EQ(state_->services.missions.score, c.score_after) << c.name;
        EXPECT_EQ(units("syndicate_chip"), c.chips) << c.name;
        EXPECT_EQ(units("nitro_cell"), c.nitro) << c.name;
        EXPECT_EQ(state_->services.log.toast_text == "Dialogue Reward Applied: Take it", c.toast) << c.name;
        EXPECT_FLOAT_EQ(state_->document.scene.get(car)->vehicle->health, c.repair ? 100.0f : 12.0f) << c.name;
        EXPECT_FLOAT_EQ(state_->document.scene.get(npc)->vehicle->health, 12.0f) << c.name;
        EXPECT_FALSE(state_->gameplay.dialogue.active) << c.name;
    }
}

TEST_F(DialogueAnswers, TheScoreSaturatesInsteadOfWrapping) {
    state_->services.missions.score = UINT32_MAX - 10;
    answer(DialogueChoice{"Take it", "Al", "", 500, false, false});
    EXPECT_EQ(state_->services.missions.score, UINT32_MAX);
}

TEST(StudioTelemetryFile, WritesIntoANewAnalyticsFolderAndReplacesTheOldFile) {
    const auto root = testing::test_home() / "telemetry-run";
    std::filesystem::remove_all(root);
    StudioTelemetry t;
    t.scene = "Quote \" and \\ backslash";
    t.health_score = 92;
    ASSERT_TRUE(write_studio_telemetry(root / "Exports", t));
    t.health_score = 40;
    ASSERT_TRUE(write_studio_telemetry(root / "Exports", t));
    std::ifstream in(root / "Analytics" / "studio_telemetry.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str());
    EXPECT_EQ(doc["scene"], t.scene);
    EXPECT_EQ(doc["health_score"], 40);
    // A folder where the file's folder should be: a reason, nothing written.
    const auto blocked = testing::test_home() / "telemetry-blocked";
    std::filesystem::create_directories(blocked);
    std::ofstream(blocked / "Analytics") << "a file";
    std::string error;
    EXPECT_FALSE(write_studio_telemetry(blocked / "Exports", t, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace quor::editor

namespace quor::editor {
namespace {

TEST(ContentBrowserModel, GridColumnsSwatchesAndMaterialPresets) {
    struct Case {
        float width;
        int columns;
    };
    for (const Case c : {Case{400.0f, 2}, Case{389.0f, 1}, Case{390.0f, 2}, Case{0.0f, 1}, Case{-50.0f, 1}, Case{1000.0f, 5}})
        EXPECT_EQ(browser_grid_columns(c.width, 195.0f), c.columns) << c.width;
    EXPECT_EQ(pbr_preset_swatch(7), pbr_preset_swatch(0));
    EXPECT_EQ(pbr_preset_swatch(6), (Rgba{0.18f, 0.62f, 0.22f, 1.0f}));
    const auto& presets = browser_material_presets();
    EXPECT_EQ(presets[2].label, "Cyber Neon Cyan");
    EXPECT_EQ(presets[2].material.emissive, (Rgb{0.308f, 1.98f, 2.2f}));
    EXPECT_EQ(presets[5].material.texture_id, "football_turf");
    for (const auto& p : presets) {
        EXPECT_FLOAT_EQ(p.material.uv_scale, 1.0f) << p.label;
        EXPECT_FALSE(p.material.is_water) << p.label;
    }
}

TEST(ContentBrowserModel, SpawnedMeshesTakeTheirReferenceAndSkinnedOnesRun) {
    struct Case {
        const char* name;
        MeshKind kind;
    };
    for (const Case c : {Case{"cube", MeshKind::Cube}, Case{"sphere", MeshKind::Sphere}, Case{"plane", MeshKind::Plane},
                         Case{"vehicle_body", MeshKind::VehicleBody}, Case{"capsule", MeshKind::Imported},
                         Case{"wheel", MeshKind::Imported}}) {
        const MeshRef ref = browser_mesh_ref(c.name);
        EXPECT_EQ(ref.kind, c.kind) << c.name;
        EXPECT_STREQ(ref.key(), c.name);
    }
    const AssetRegistry assets = AssetRegistry::with_builtin_primitives();
    Scene scene;
    const DVec3 target{5.0, 0.0, -3.0};
    const std::uint64_t cube = spawn_browser_mesh(scene, assets, "cube", target);
    ASSERT_NE(cube, 0u);
    EXPECT_EQ(scene.get(cube)->transform.position, (DVec3{5.0, 1.0, -3.0}));
    EXPECT_FALSE(scene.get(cube)->animation.has_value());
    EXPECT_EQ(spawn_browser_mesh(scene, assets, "no_such_mesh", target), 0u);
    std::string skinned;
    for (const auto& [key, mesh] : assets.meshes)
        if (!mesh.skeleton.bones.empty()) skinned = key;
    ASSERT_FALSE(skinned.empty()) << "the registry holds no skinned mesh";
    const std::uint64_t rig = spawn_browser_mesh(scene, assets, skinned, target);
    ASSERT_TRUE(scene.get(rig)->animation.has_value());
    EXPECT_EQ(scene.get(rig)->animation->active_clip, "Run");
    EXPECT_TRUE(scene.get(rig)->animation->looping);
    EXPECT_FLOAT_EQ(scene.get(rig)->animation->blend_duration, 0.18f);
}

}  // namespace
}  // namespace quor::editor
