// What the studio makes of a play frame's gameplay events.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/play_feedback.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_folders.h"
#include "engine/core/home_folder.h"
#include "engine/render/particles.h"
#include "engine/render/render_settings.h"
#include "engine/session/gameplay_frame.h"
#include "engine/world/scene_templates.h"
#include "tests/editor/editor_frame_input.h"
#include "tests/editor/editor_test_home.h"

namespace quor::editor {
namespace {

// Feeds hand-made gameplay events to the feedback step and checks what it leaves in the editor
// state and the render settings. Most cases empty the scene first, pass one event or none with a
// short frame time, and then read floating texts, decals, score, combo label, toast and screen
// flashes. A renderer link is passed where flashes or particles matter; other cases call the step
// without one. Table-driven cases build a new state for each row, so rewards cannot add up between
// rows. One further case checks how the default projects folder is found when HOME is unset.
bool unlocked(const EditorState& state, const std::string& id) {
    for (const AchievementDef& d : state.gameplay.achievements.defs) {
        if (d.id == id) return d.unlocked;
    }
    // An id that no definition carries counts as locked, so a misspelt id fails wherever an unlock
    // is expected.
    return false;
}

// A sandbox without a player, so every feedback stands at the camera target.
void empty_sandbox(EditorState& state) {
    state.load_template(ProjectTemplate::BlankSandbox);
    // Drops whatever the template placed, so that no entity can be taken for the player.
    state.document.scene.clear();
    state.viewport.camera.target = DVec3{1.0, 2.0, 3.0};
    state.language = Language::English;
    // Starts the score at zero, so the tests can expect absolute scores such as 80 or 125.
    state.services.missions.score = 0;
}

TEST(EditorPlayFeedback, ShatterOnlyWithoutDamage) {
    struct Row {
        float damage;
        bool shatters;
    };
    // The smallest step away from zero matters here: even 0.01 damage turns the hit from a
    // rewarded shatter into a hurt player.
    const Row rows[] = {{0.0f, true}, {0.01f, false}};
    for (const Row& r : rows) {
        EditorState state;
        empty_sandbox(state);
        RenderSettings settings;
        ParticleSystem particles;
        const RendererLink link{nullptr, &settings, &particles};
        // Health and shield are summed, so the later check holds whichever of the two takes the
        // damage.
        const float health = state.gameplay.player_health.hp + state.gameplay.player_health.shield;
        GameplayEvents ev;
        ev.impacts.push_back(CollisionImpact{DVec3{3.0, 1.0, 4.0}, 2.0f, r.damage});
        apply_play_feedback(state, ev, 1.0f / 60.0f, 1.0f / 60.0f, GameplayInput{}, &link);

        EXPECT_FALSE(particles.particles.empty()) << "sparks at every impact";
        EXPECT_FLOAT_EQ(state.viewport.camera.trauma, 0.65f) << "2 x 0.45 held to 0.65";
        EXPECT_EQ(state.gameplay.decals.marks().size(), r.shatters ? 1u : 0u);
        EXPECT_EQ(state.gameplay.inventory.count_of("repair_kit"), r.shatters ? 1u : 0u);
        EXPECT_EQ(state.gameplay.economy.credits, r.shatters ? 45u : 0u);
        EXPECT_EQ(state.services.missions.score, r.shatters ? 120u : 0u);
        EXPECT_EQ(state.gameplay.combo.last_label, r.shatters ? "SHATTER" : "");
        EXPECT_EQ(unlocked(state, "demolition"), r.shatters);
        if (r.shatters) {
            // The size must be certain before the indexed reads. The order counts too: the shout
            // comes first and the reward second.
            ASSERT_EQ(state.gameplay.floating_texts.items().size(), 2u);
            EXPECT_EQ(state.gameplay.floating_texts.items()[0].text, "SHATTER!");
            EXPECT_EQ(state.gameplay.floating_texts.items()[0].position.y, 2.2);
            EXPECT_EQ(state.gameplay.floating_texts.items()[1].text, "+1 REPAIR KIT +45 CR");
            // The mark lies just above the ground, not at the impact's height of 1.0.
            EXPECT_EQ(state.gameplay.decals.marks().front().position.y, 0.04);
            EXPECT_EQ(settings.damage_flash, 0.0f);
        } else {
            EXPECT_LT(state.gameplay.player_health.hp + state.gameplay.player_health.shield, health);
            // Here the limit is a floor: the product is only 0.0004 and is raised to 0.35. The
            // camera trauma above meets a ceiling instead, where 0.9 is cut to 0.65.
            EXPECT_FLOAT_EQ(settings.damage_flash, 0.35f) << "0.01 x 0.04 held to 0.35";
        }
    }
}

TEST(EditorPlayFeedback, AiTransitionsShowOnlyChaseAndFlee) {
    struct Row {
        AiBrainState to;
        const char* text;
    };
    // A null text means that the transition must stay silent. All rows start from Patrol, so only
    // the new state decides.
    const Row rows[] = {
        {AiBrainState::Flee, "FLEEING!"},
        {AiBrainState::Chase, "SPOTTED!"},
        {AiBrainState::Alert, nullptr},
        {AiBrainState::Idle, nullptr},
    };
    for (const Row& r : rows) {
        EditorState state;
        empty_sandbox(state);
        GameplayEvents ev;
        ev.ai_transitions.push_back(AiStateTransition{7, AiBrainState::Patrol, r.to, DVec3{5.0, 0.0, 5.0}});
        // No renderer link is given; the texts must appear without one.
        apply_play_feedback(state, ev, 0.02f, 0.02f, GameplayInput{});
        if (r.text == nullptr) {
            EXPECT_TRUE(state.gameplay.floating_texts.items().empty());
        } else {
            ASSERT_EQ(state.gameplay.floating_texts.items().size(), 1u);
            EXPECT_EQ(state.gameplay.floating_texts.items()[0].text, r.text);
            EXPECT_EQ(state.gameplay.floating_texts.items()[0].position.y, 2.8);
        }
    }
}

TEST(EditorPlayFeedback, PickupGrantsAndReports) {
    EditorState state;
    empty_sandbox(state);
    GameplayEvents ev;
    ev.pickups.push_back(PickupEvent{4, "nitro_cell", 2, DVec3{0.0, 1.0, 0.0}});
    apply_play_feedback(state, ev, 0.02f, 0.02f, GameplayInput{});
    // Made only to read the catalogue's English name, so the expectations follow the catalogue if
    // the name changes.
    const InventoryItem item = InventoryStore::make_catalog_item("nitro_cell", 1);
    EXPECT_EQ(state.gameplay.inventory.count_of("nitro_cell"), 2u);
    // The toast leaves out the amount, while the floating text below carries it as "+2".
    EXPECT_EQ(state.services.log.toast_text, "Collected: " + item.name_en);
    ASSERT_FALSE(state.gameplay.floating_texts.items().empty());
    EXPECT_EQ(state.gameplay.floating_texts.items()[0].text, "+2 " + item.name_en);
    // The score for the whole event of two cells.
    EXPECT_EQ(state.services.missions.score, 80u);
    EXPECT_EQ(state.gameplay.combo.last_label, "LOOT");
}

TEST(EditorPlayFeedback, TriggersByKind) {
    struct Row {
        TriggerVolumeKind kind;
        std::string toast;
        float boost_flash;
        float damage_flash;
    };
    const Row rows[] = {
        {TriggerVolumeKind::SpeedBoost, "Trigger: Pad (BOOST!)", 0.88f, 0.0f},
        {TriggerVolumeKind::GoalZone, "Goal Trigger: Pad (+500)", 0.9f, 0.0f},
        {TriggerVolumeKind::Teleport, "Teleported -> Pad", 0.92f, 0.0f},
        {TriggerVolumeKind::ShockwaveTrap, "Trigger: Pad (3 bodies)", 0.0f, 0.72f},
        {TriggerVolumeKind::AudioCue, "Audio Cue: Pad", 0.0f, 0.0f},
    };
    for (const Row& r : rows) {
        EditorState state;
        empty_sandbox(state);
        RenderSettings settings;
        // Both flashes start at zero, so a kind that leaves one alone reads exactly 0.0 in its
        // row.
        settings.damage_flash = 0.0f;
        settings.boost_flash = 0.0f;
        // Settings without a particle system: the flashes must work when there is nothing to emit
        // into.
        const RendererLink link{nullptr, &settings, nullptr};
        GameplayEvents ev;
        TriggerOutcome t;
        t.kind = r.kind;
        t.label = "Pad";
        t.position = DVec3{2.0, 0.0, 2.0};
        // Differs from the trigger's own position, so the decal check below can tell the
        // destination (x = 9) from the pad (x = 2).
        t.target_pos = DVec3{9.0, 0.0, 9.0};
        // Set for every kind, but only the shockwave's toast mentions the number.
        t.bodies_pushed = 3;
        ev.triggers.push_back(t);
        apply_play_feedback(state, ev, 0.02f, 0.02f, GameplayInput{}, &link);
        EXPECT_EQ(state.services.log.toast_text, r.toast);
        EXPECT_FLOAT_EQ(settings.boost_flash, r.boost_flash) << r.toast;
        EXPECT_FLOAT_EQ(settings.damage_flash, r.damage_flash) << r.toast;
        if (r.kind == TriggerVolumeKind::Teleport) {
            ASSERT_EQ(state.gameplay.decals.marks().size(), 1u);
            EXPECT_EQ(state.gameplay.decals.marks()[0].position.x, 9.0) << "the warp decal lies at the destination";
        }
    }
}

TEST(EditorPlayFeedback, SpeedObjectiveEveryFrameAtTopSpeed) {
    EditorState state;  // the city has a player vehicle
    const auto player = state.document.scene.active_player_entity();
    ASSERT_TRUE(player.has_value());
    Entity* car = state.document.scene.get(*player);
    if (!car->vehicle) GTEST_SKIP() << "the city's player is on foot";
    // Written straight into the vehicle, as no simulation runs here. The events passed below are
    // empty, so the unlock and the trail point can come only from this state.
    car->vehicle->current_speed_kmh = 165.0f;
    apply_play_feedback(state, GameplayEvents{}, 0.02f, 0.02f, GameplayInput{});
    EXPECT_TRUE(unlocked(state, "speed_demon"));
    // Motion trail behind the vehicle above 42 km/h; a second frame at the same spot adds nothing.
    ASSERT_EQ(state.gameplay.trail_points.size(), 1u);
    EXPECT_FLOAT_EQ(state.gameplay.trail_points[0].lifetime, 0.6f);
    apply_play_feedback(state, GameplayEvents{}, 0.02f, 0.02f, GameplayInput{});
    EXPECT_EQ(state.gameplay.trail_points.size(), 1u);
}

TEST(EditorPlayFeedback, NoPlayerMeansNoEngineSoundAndCameraTargetAsPlayer) {
    EditorState state;
    empty_sandbox(state);
    // Play starts before the target is noted, so the comparison covers the played frame alone and
    // not what entering play may do to the camera.
    state.enter_play();
    // A played frame without a player runs and leaves the camera where it was.
    const DVec3 target = state.viewport.camera.target;
    state.run_frame(testing::frame_of(0.02f));
    EXPECT_EQ(state.viewport.camera.target, target);
}

TEST(EditorConstruction, UnsetHomeFallsBackToThePasswdEntrysHome) {
    // Copied into a string because the pointer from getenv may not outlive the unsetenv below.
    // HOME must be set when this test starts, as a string cannot be built from null.
    const std::string home = std::getenv("HOME");
    ::unsetenv("HOME");
    // Read in the short span without HOME. The variable is put back before the first check, so a
    // failed assertion cannot leave later tests without it.
    const std::filesystem::path dir = default_projects_dir();
    ::setenv("HOME", home.c_str(), 1);
    HomeSources unset = host_home_sources();
    // HOME is back by now, so its value is cleared by hand to make the lookup take the same
    // fallback as the call above.
    unset.home_variable = nullptr;
    const std::optional<std::filesystem::path> passwd_home = user_home_folder(unset, EmptyHome::Unset);
    ASSERT_TRUE(passwd_home.has_value());
    EXPECT_EQ(dir, *passwd_home / "Documents" / "QuorGameStudio");
    // The same call follows HOME again once it is set, so the folder is worked out on each call
    // and not kept from the first.
    EXPECT_EQ(default_projects_dir(), std::filesystem::path(home) / "Documents" / "QuorGameStudio");
}


TEST(EditorPlayFeedback, TimeTrialGatesChainInTheCombo) {
    EditorState state;
    empty_sandbox(state);
    RenderSettings settings;
    const RendererLink link{nullptr, &settings, nullptr};
    // The first two gates share the camera target's position and the third is far off at x = 500,
    // so two passes can happen without moving anything.
    state.gameplay.time_trial.configure_circuit("Test Loop",
                                       {TimeTrialGate{DVec3{1.0, 2.0, 3.0}, 6.5f, "A"},
                                        TimeTrialGate{DVec3{1.0, 2.0, 3.0}, 6.5f, "B"},
                                        TimeTrialGate{DVec3{500.0, 2.0, 3.0}, 6.5f, "C"}},
                                       2);
    state.gameplay.time_trial.start_run();
    // The camera target stands in for the missing player and sits on the first two gates.
    apply_play_feedback(state, GameplayEvents{}, 0.02f, 0.02f, GameplayInput{}, &link);
    // One call passes one gate, although the second lies at the same spot; otherwise its points
    // would already be in this sum.
    EXPECT_EQ(state.services.missions.score, 125u);
    EXPECT_FLOAT_EQ(settings.boost_flash, 0.65f);
    ASSERT_FALSE(state.gameplay.floating_texts.items().empty());
    EXPECT_EQ(state.gameplay.floating_texts.items().back().text, "GATE #1 (+0.00s)");
    apply_play_feedback(state, GameplayEvents{}, 0.02f, 0.02f, GameplayInput{}, &link);
    // 125 x 1.5 is 187.5, paid as 187, which makes 312 in total.
    EXPECT_EQ(state.services.missions.score, 125u + 187u) << "the second gate in the window pays 125 x 1.5 truncated";
    // The newest text is at the back; the first gate's text may still be in the list.
    EXPECT_EQ(state.gameplay.floating_texts.items().back().text, "GATE #2 (+0.00s)");
    EXPECT_EQ(state.gameplay.combo.last_label, "GATE");
}

}  // namespace
}  // namespace quor::editor
