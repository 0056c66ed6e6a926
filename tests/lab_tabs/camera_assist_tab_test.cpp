// The camera, assist and difficulty tab headless: contexts, modes and presets of the rig and when the viewport
// camera follows them, the venue rule of live follow and snap, the shot preview map, the gameplay controls, the
// gear of the studio bridge, both payloads, the page script and the push.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/features/football_operations.h"
#include "editor/lab_tabs/camera_assist_tab.h"
#include "editor/labs/camera_assist_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/match/broadcast_camera.h"
#include "jov/workspace/camera_rig_fields.h"
#include "jov/workspace/gameplay_control_fields.h"
#include "jov/workspace/gameplay_training_snapshots.h"
#include "jov/workspace/studio_audio_camera_snapshots.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor {
namespace {

using testing::LabPageTest;
using testing::RecordedLink;

class CameraAssistTab : public LabPageTest {
protected:
    CameraAssistLab lab() {
        auto& w = features->jov_workspace;
        return CameraAssistLab{w.camera_rig, w.gameplay_control, w.studio_bridge.game_speed_gear,
                               features->broadcast_camera_live_follow, features->workspace_revision,
                               [this](bool snap) { moves.push_back(snap); }};
    }
    jov::CameraRigWorkspaceSnapshot& rig() { return features->jov_workspace.camera_rig; }
    jov::GameplayControlSnapshot& control() { return features->jov_workspace.gameplay_control; }

    std::vector<bool> moves;  ///< each viewport camera move: true for a jump, false for one smoothing step
    lab::LabStatus status_;
};

TEST_F(CameraAssistTab, ContextsModesAndPresetsMoveTheCameraOnlyWhileItFollows) {
    struct Row {
        const char* context;
        const char* mode_after;
    };
    const Row rows[] = {{"career", "manager-wide"}, {"training", "wide"}, {"street", "wide"}, {"standard", "wide"}};
    for (const bool follow : {false, true}) {
        rig() = {};
        moves.clear();
        features->broadcast_camera_live_follow = follow;
        for (const Row& row : rows) {
            choose_camera_context(lab(), row.context);
            EXPECT_EQ(rig().context, row.context);
            EXPECT_EQ(rig().mode, row.mode_after) << row.context;
        }
        choose_camera_mode(lab(), "tele");
        EXPECT_EQ(rig().mode, "tele");
        rig().height = 7;
        camera_tuning_changed(lab());
        EXPECT_EQ(rig().preset, "custom");
        // Four smoothing steps for the contexts, a jump for the mode, a step for the tuning; nothing unfollowed.
        EXPECT_EQ(moves, follow ? (std::vector<bool>{false, false, false, false, true, false}) : std::vector<bool>{});
    }

    // "Default" restores the tuning and keeps the context, the shot camera and the mode.
    rig().context = "street";
    rig().shot_camera_mode = "all";
    rig().mode = "dugout";
    rig().zoom = -9;
    rig().power_shot_zoom = false;
    press_camera_preset(lab(), "default");
    const auto& r = rig();
    EXPECT_EQ(std::vector<int>({r.height, r.zoom, r.tracking_speed, r.ball_focus, r.lateral_offset, r.pitch_angle,
                                r.dynamic_zoom}),
              std::vector<int>({0, 0, 10, 10, 0, 0, 4}));
    EXPECT_TRUE(r.power_shot_zoom);
    EXPECT_EQ(r.preset, "default");
    EXPECT_EQ(r.context, "street");
    EXPECT_EQ(r.shot_camera_mode, "all");
    EXPECT_EQ(r.mode, "dugout");
    EXPECT_EQ(std::size(jov::kCameraRigPresetLabels), 5u);
    EXPECT_EQ(jov::kCameraRigContextLabels[3].en, "Train");
}

TEST_F(CameraAssistTab, LiveFollowAndSnapLoadTheContextsVenueOffAFootballVenue) {
    struct Row {
        ProjectTemplate loaded;
        const char* context;
        std::vector<ProjectTemplate> loads;
    };
    const Row rows[] = {
        {ProjectTemplate::OpenWorldCity, "street", {ProjectTemplate::FiveVsFiveCage}},
        {ProjectTemplate::OpenWorldCity, "standard", {ProjectTemplate::FootballStadium}},
        {ProjectTemplate::FootballStadium, "street", {}},
        {ProjectTemplate::FiveVsFiveCage, "standard", {}},
    };
    for (const Row& row : rows) {
        for (const bool snap_button : {false, true}) {
            std::vector<ProjectTemplate> loads;
            bool live_view = true;
            lab::LabStageTarget target;
            target.current_template = static_cast<std::uint8_t>(row.loaded);
            target.load_template = [&](ProjectTemplate t) { loads.push_back(t); };
            target.live_view = &live_view;
            rig().context = row.context;
            moves.clear();
            if (snap_button) {
                features->broadcast_camera_live_follow = false;
                EXPECT_EQ(snap_camera_assist(lab(), target, 49.6f, status_, Language::English),
                          "✓ Framed 3D viewport camera: " + rig().mode + " (FOV 50° · 09:05:03)");
            } else {
                features->broadcast_camera_live_follow = true;
                camera_live_follow_changed(lab(), target);
            }
            EXPECT_EQ(loads, row.loads) << row.context;
            EXPECT_FALSE(live_view);  // the 3D scene instead of the live game
            EXPECT_EQ(moves, std::vector<bool>{true});
        }
    }
    // Clearing live follow does nothing else.
    std::vector<ProjectTemplate> loads;
    lab::LabStageTarget target;
    target.load_template = [&](ProjectTemplate t) { loads.push_back(t); };
    features->broadcast_camera_live_follow = false;
    moves.clear();
    camera_live_follow_changed(lab(), target);
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(snap_camera_assist(lab(), target, 26.4f, status_, Language::Turkish).rfind("✓ 3B kamera kadrajlandı: ", 0), 0u);
}

TEST_F(CameraAssistTab, ThePreviewMapsThePitchPinsPointsToItsMarginsAndDrawsTheCone) {
    const ShotPreviewMap map{Vec2{10.0f, 20.0f}, 260.0f, 52.5f, 34.0f};
    struct Row {
        float x, z;
        float u, v;  // fractions of the map
    };
    const Row rows[] = {
        {0.0f, 0.0f, 0.5f, 0.45f},         // the centre spot
        {500.0f, 500.0f, 0.97f, 0.95f},    // far outside: pinned to the margins
        {-500.0f, -500.0f, 0.03f, 0.05f},
        {NAN, NAN, 0.03f, 0.05f},
        {52.5f, 34.0f, 0.5f + 1.0f / 2.6f, 0.45f + 1.0f / 3.4f},
    };
    for (const Row& row : rows) {
        const Vec2 p = map.map(row.x, row.z);
        EXPECT_NEAR(p.x, 10.0f + 260.0f * row.u, 1e-3f) << row.x;
        EXPECT_NEAR(p.y, 20.0f + 74.0f * row.v, 1e-3f) << row.z;
    }
    // The cone opens by the field of view around the sight line, at least 26 px long.
    const auto cone = shot_preview_cone(Vec2{0, 0}, Vec2{10, 0}, 90.0f);
    EXPECT_NEAR(cone[1].x, 26.0f * std::cos(0.7853982f), 1e-4f);
    EXPECT_NEAR(cone[1].y, -26.0f * std::sin(0.7853982f), 1e-4f);
    EXPECT_NEAR(cone[2].y, 26.0f * std::sin(0.7853982f), 1e-4f);
    const auto long_cone = shot_preview_cone(Vec2{0, 0}, Vec2{100, 0}, 0.0f);
    EXPECT_NEAR(long_cone[1].x, 115.0f, 1e-3f);

    // Off a football venue the ball sits at the centre of the drawn pitch.
    const jov::BroadcastCameraSnapshot snapshot = build_broadcast_camera_snapshot(*features, document);
    const jov::BroadcastCameraShot shot = jov::resolve_ideal_broadcast_shot(0, broadcast_camera_tuning(rig()), snapshot);
    RecordingDrawSink sink;
    draw_shot_preview(sink, map, shot, snapshot);
    const auto dots = sink.of(DrawOp::CircleFilled);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[1].colour, (Rgba8{255, 224, 68, 255}));
    EXPECT_NEAR(dots[1].points[0].x, map.map(0, 0).x, 1e-3f);
    EXPECT_NEAR(dots[1].points[0].y, map.map(0, 0).y, 1e-3f);
    EXPECT_FLOAT_EQ(dots[0].radius, 4.2f);
    EXPECT_EQ(sink.of(DrawOp::TriangleFilled).at(0).colour, (Rgba8{48, 212, 255, 42}));
    EXPECT_EQ(sink.of(DrawOp::RectFilled).at(0).colour, (Rgba8{10, 32, 22, 240}));
    EXPECT_EQ(sink.of(DrawOp::Rect).size(), 2u);  // frame and pitch
}

TEST_F(CameraAssistTab, AssistsSwitchIndicatorGearsAndIntensity) {
    control().next_switch_indicator = "sometimes";
    set_all_assists(control(), "manual");
    const auto& a = control().assist;
    for (const std::string* level : {&a.defence, &a.sliding, &a.switching, &a.pass, &a.through_pass, &a.shot})
        EXPECT_EQ(*level, "manual");
    EXPECT_EQ(control().next_switch_indicator, "sometimes");  // the presets leave it alone
    EXPECT_TRUE(next_switch_ticked(control()));
    control().next_switch_indicator = "off";
    EXPECT_FALSE(next_switch_ticked(control()));

    struct Gear {
        float gear;
        const char* label;
        int bridge;
    };
    const Gear gears[] = {{1.0f, "1", 1}, {1.5f, "1.5", 2}, {2.0f, "2", 2}, {2.5f, "2.5", 3},
                          {3.0f, "3", 3}, {4.0f, "4", 4},   {5.0f, "5", 4}};
    ASSERT_EQ(std::size(jov::GameplayControlSnapshot::kSpeedGears), std::size(gears));
    for (std::size_t i = 0; i < std::size(gears); ++i) {
        EXPECT_EQ(jov::GameplayControlSnapshot::kSpeedGears[i].gear, gears[i].gear);
        EXPECT_EQ(speed_gear_label(gears[i].gear), gears[i].label);
        press_speed_gear(lab(), gears[i].gear);
        EXPECT_EQ(control().game_speed_gear, gears[i].gear);
        EXPECT_EQ(features->jov_workspace.studio_bridge.game_speed_gear, gears[i].bridge) << gears[i].gear;
        // Every bridge gear a button sets is one the studio bridge group keeps.
        jov::JovProjectWorkspace read;
        read.studio_bridge.game_speed_gear = 0;
        ASSERT_TRUE(read.apply_json(features->jov_workspace.to_json_pretty()));
        EXPECT_EQ(read.studio_bridge.game_speed_gear, gears[i].bridge) << gears[i].gear;
    }
    for (const auto& [gear, bridge] : {std::pair{0.4f, 1}, std::pair{-3.0f, 1}, std::pair{3.5f, 4}, std::pair{NAN, 1}})
        EXPECT_EQ(studio_bridge_gear(gear), bridge) << gear;

    // The intensity slider shows the fraction in per cent and stores what it is set to as a fraction held to 0..1.
    const lab::LabPage shown = page<labs::CameraAssistModule>();
    EXPECT_NEAR(lab::testing::find_control<lab::PageSlider>(shown, "Intensity")->value, 80.0, 1e-4);
    for (const auto& [percent, stored] : {std::pair{100.0f, 1.0f}, std::pair{0.0f, 0.0f}, std::pair{250.0f, 1.0f},
                                          std::pair{-5.0f, 0.0f}, std::pair{37.0f, 0.37f}}) {
        lab::testing::set_slider(page<labs::CameraAssistModule>(), "Intensity", percent);
        EXPECT_NEAR(control().haptics.intensity, stored, 1e-6f) << percent;
    }
    control().game_speed_gear = 1.0f;
    EXPECT_EQ(game_speed_percent(control()), 0);
    control().game_speed_gear = 5.0f;
    EXPECT_EQ(game_speed_percent(control()), 50);
}

// The camera payload is the group as the document writes it, from the same rows; a tuning slider runs over its
// row's range (every row's control is swept in tests/lab_tabs/every_row_control_test.cpp).
TEST_F(CameraAssistTab, TheRigPayloadIsTheGroupAndTheTuningSlidersRunOverTheRows) {
    rig().height = -7;
    rig().mode = "tele";
    const nlohmann::json doc = nlohmann::json::parse(features->jov_workspace.to_json_pretty());
    EXPECT_EQ(nlohmann::json::parse(camera_rig_payload(rig())), doc["cameraRig"]);
    const lab::LabPage shown = page<labs::CameraAssistModule>();
    const auto* height = lab::testing::find_control<lab::PageSlider>(shown, "Height");
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->value, -7.0);
    EXPECT_EQ(height->lo, -10.0);
    EXPECT_EQ(height->hi, 10.0);
    // The mode combo offers the broadcast director's modes (in its order): the row's words, every one.
    std::set<std::string_view> modes;
    for (const jov::BroadcastCameraModeSpec& m : jov::all_broadcast_camera_modes()) modes.insert(m.key);
    const std::span<const std::string_view> words = jov::row_named(jov::kCameraRigFields, "mode").group.read.words;
    EXPECT_EQ(modes, std::set<std::string_view>(words.begin(), words.end()));
}

// The gameplay payload is the group as the document writes it, its objects from their rows, a gear and an intensity
// that are not numbers too; the intensity slider runs over its row's range in percent.
TEST_F(CameraAssistTab, TheGameplayPayloadIsTheGroupAndTheIntensitySlidesOverItsRow) {
    control().difficulty = "ultra";
    control().assist.shot = "manual";
    for (const float value : {0.35f, NAN}) {
        control().haptics.intensity = value;
        control().game_speed_gear = std::isnan(value) ? value : 1.5f;
        const nlohmann::json doc = nlohmann::json::parse(features->jov_workspace.to_json_pretty());
        EXPECT_EQ(nlohmann::json::parse(gameplay_control_payload(control())), doc["gameplayControl"]) << value;
    }
    const lab::LabPage built = page<labs::CameraAssistModule>();
    const auto* slider = lab::testing::find_control<lab::PageSlider>(built, "Intensity");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->lo, jov::kGameplayHapticsIntensityRow.group.read.lo * 100.0);
    EXPECT_EQ(slider->hi, jov::kGameplayHapticsIntensityRow.group.read.hi * 100.0);
}

TEST_F(CameraAssistTab, PushQueuesBothPayloadsAndHandsThemToThePageEscaped) {
    EXPECT_EQ(camera_rig_payload(rig()),
              R"({"ballFocus":10,"context":"standard","dynamicZoom":4,"height":0,"lateralOffset":0,"mode":"broadcast",)"
              R"("pitchAngle":0,"powerShotZoom":true,"preset":"default","shotCameraMode":"mine","trackingSpeed":10,"zoom":0})");
    EXPECT_EQ(gameplay_control_payload(control()),
              R"({"assist":{"defence":"semi","pass":"semi","shot":"semi","sliding":"semi","switching":"semi",)"
              R"("throughPass":"semi"},"difficulty":"normal","gameSpeedGear":2.0,"haptics":{"ballFeedback":true,)"
              R"("duelFeedback":true,"enabled":true,"intensity":0.800000011920929,"tackleFeedback":true},)"
              R"("nextSwitchIndicator":"on"})");
    // An intensity that is not a number goes as the document writes it, the row's lower bound.
    control().haptics.intensity = NAN;
    EXPECT_NE(gameplay_control_payload(control()).find(R"("intensity":0.0,)"), std::string::npos);
    control().haptics.intensity = 0.8f;

    // A text with quotes, an apostrophe, a backslash and a line break survives the script's single quotes.
    rig().context = "it's \"q\" \\ \n";
    const std::string camera = camera_rig_payload(rig()), gameplay = gameplay_control_payload(control());
    const std::string script = camera_assist_script(camera, gameplay);
    const std::string open = "execute('apply_camera_rig', JSON.parse('";
    const std::size_t from = script.find(open) + open.size();
    std::string unescaped;
    for (std::size_t i = from; script.compare(i, 3, "'))") != 0; ++i) {
        if (script[i] == '\\') {
            ++i;
            unescaped += script[i] == 'n' ? '\n' : script[i] == 'r' ? '\r' : script[i];
        } else {
            unescaped += script[i];
        }
    }
    EXPECT_EQ(unescaped, camera);
    EXPECT_NE(script.find("execute('apply_gameplay_control', JSON.parse('{\\\"assist\\\""), std::string::npos);
    rig().context = "standard";

    struct Row {
        bool save_ok, shown, turkish;
        const char* status;
    };
    const Row rows[] = {
        {true, true, false, "✓ Synced Camera (broadcast) & Difficulty (hard · Speed 20%) (rev 4 · 09:05:03)"},
        {true, false, true, "✓ Kamera (broadcast) & Zorluk (hard · Hız 20%) eşitlendi (rev 4 · 09:05:03)"},
        {false, true, false, "✗ Workspace save failed"},
        {false, false, true, "✗ Çalışma alanı yazılamadı"},
    };
    control().difficulty = "hard";
    control().game_speed_gear = 3.0f;
    for (const Row& row : rows) {
        RecordedLink rec;
        rec.save_ok = row.save_ok;
        rec.game_shown = row.shown;
        features->workspace_revision = 4;
        EXPECT_EQ(push_camera_assist(lab(), rec.link(), status_, language_of(row.turkish)), row.status);
        EXPECT_EQ(status_.ok, row.save_ok);
        EXPECT_EQ(rec.saves, 1);
        ASSERT_EQ(rec.commands.size(), 2u);
        EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{"apply_camera_rig", camera_rig_payload(rig())}));
        EXPECT_EQ(rec.commands[1].first, "apply_gameplay_control");
        EXPECT_EQ(rec.scripts.size(), row.shown ? 1u : 0u);
    }
}

}  // namespace
}  // namespace quor::editor
