#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "jov/workspace/jov_workspace.h"

namespace quor::jov {
namespace {

using W = JovProjectWorkspace;
using A = StudioAudioProfileSnapshot;
using C = CameraRigWorkspaceSnapshot;

TEST(StudioAudioCameraGroups, FieldsAcceptedByJsonKind) {
    struct Case {
        std::string member;
        std::function<bool(const W&)> holds;
    };
    const Case cases[] = {
        {R"("cameraRig":{"height":12})", [](const W& w) { return w.camera_rig.height == 10; }},
        {R"("cameraRig":{"height":-10.4})", [](const W& w) { return w.camera_rig.height == -10; }},
        {R"("cameraRig":{"height":0.5})", [](const W& w) { return w.camera_rig.height == 1; }},
        {R"("cameraRig":{"height":2.5})", [](const W& w) { return w.camera_rig.height == 3; }},
        {R"("cameraRig":{"height":-2.5})", [](const W& w) { return w.camera_rig.height == -3; }},
        {R"("cameraRig":{"height":1e300,"trackingSpeed":1e300})",
         [](const W& w) { return w.camera_rig.height == -1 && w.camera_rig.tracking_speed == 0; }},
        {R"("cameraRig":{"height":"3"})", [](const W& w) { return w.camera_rig.height == 0; }},
        {R"("cameraRig":{"trackingSpeed":-3})", [](const W& w) { return w.camera_rig.tracking_speed == 0; }},
        {R"("cameraRig":{"dynamicZoom":11})", [](const W& w) { return w.camera_rig.dynamic_zoom == 10; }},
        {R"("cameraRig":{"mode":"Broadcast"})", [](const W& w) { return w.camera_rig.mode == "broadcast"; }},
        {R"("cameraRig":{"mode":"manager-wide"})", [](const W& w) { return w.camera_rig.mode == "manager-wide"; }},
        {R"("cameraRig":{"context":"street","preset":"custom","shotCameraMode":"all","powerShotZoom":false})",
         [](const W& w) {
             return w.camera_rig.context == "street" && w.camera_rig.preset == "custom" &&
                    w.camera_rig.shot_camera_mode == "all" && !w.camera_rig.power_shot_zoom;
         }},
        {R"("cameraRig":{"context":"arcade","preset":"fancy","shotCameraMode":"some","powerShotZoom":0})",
         [](const W& w) { return w.camera_rig == C{}; }},
        {R"("studioAudio":{"masterVolume":1.5})", [](const W& w) { return w.studio_audio.master_volume == 1.0f; }},
        {R"("studioAudio":{"masterVolume":-0.2})", [](const W& w) { return w.studio_audio.master_volume == 0.0f; }},
        {R"("studioAudio":{"masterVolume":1e39})", [](const W& w) { return w.studio_audio.master_volume == 0.0f; }},
        {R"("studioAudio":{"stadiumReverbWet":0.9})",
         [](const W& w) { return w.studio_audio.stadium_reverb_wet == 0.85f; }},
        {R"("studioAudio":{"announcerLanguage":"TR"})",
         [](const W& w) { return w.studio_audio.announcer_language == "tr"; }},
        {R"("studioAudio":{"announcerLanguage":"tr-browser","goalMusicEnabled":false})",
         [](const W& w) { return w.studio_audio.announcer_language == "tr-browser" && !w.studio_audio.goal_music_enabled; }},
    };
    for (const Case& c : cases) {
        W w;
        ASSERT_TRUE(w.apply_json(R"({"format":"DUDUDER_IZIVOVEZO_V1",)" + c.member + "}")) << c.member;
        EXPECT_TRUE(c.holds(w)) << c.member;
    }
}

TEST(StudioAudioCameraGroups, Presets) {
    for (const char* language : {"TR", "de", ""}) EXPECT_FALSE(A::is_valid_announcer_language(language)) << language;
    EXPECT_TRUE(A::is_valid_announcer_language("tr-browser"));
    EXPECT_EQ(A::preset_by_name("broadcast"), A{});
    EXPECT_EQ(A::preset_by_name(""), A{});
    EXPECT_EQ(A::preset_by_name("Silent"), A{});
    const A silent = A::preset_by_name("silent");
    EXPECT_EQ(silent.master_volume, 0.0f);
    EXPECT_FALSE(silent.goal_music_enabled);
    EXPECT_EQ(A::preset_by_name("commentary_focus").crowd_volume, 0.48f);
    EXPECT_EQ(A::preset_by_name("stadium_roar").crowd_duck_strength, 0.55f);

    const C immersive = C::preset_by_name("immersive", "tactics");
    EXPECT_EQ(immersive, (C{"standard", "tactics", "immersive", -3, 4, 15, 9, 1, -2, 7, true, "mine"}));
    const C fancy = C::preset_by_name("fancy", "orbit");
    EXPECT_EQ(fancy, C{});
    EXPECT_EQ(C::preset_by_name("competitive", "top"),
              (C{"standard", "top", "competitive", 4, -3, 13, 14, 0, 2, 1, false, "mine"}));
    EXPECT_EQ(C::preset_by_name("managerial", "manager").dynamic_zoom, 1);
    EXPECT_EQ(C::preset_by_name("broadcast", "wide").ball_focus, 12);
    EXPECT_EQ(C::preset_by_name("custom", "wide").tracking_speed, 10);
}

}  // namespace
}  // namespace quor::jov
