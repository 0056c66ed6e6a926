/*
 * Checks how the audio mix and replay moment groups are read from JSON and what their presets and
 * derived values come to. The first test runs a table: each row's member is wrapped into a small
 * document, applied to a fresh workspace and judged by the row's own predicate. The second test
 * needs no document; it calls the presets and the gain and duration methods directly, including on
 * field values that reading would have held to a range.
 */
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "jov/workspace/jov_workspace.h"

namespace quor::jov {
namespace {

using W = JovProjectWorkspace;

// A value of the wrong JSON kind leaves its field alone, while a number of the right kind but out
// of range is held to the nearest end: a gain of 1.5 becomes 1, minute 130 becomes 120.
TEST(AudioReplayGroups, FieldsAcceptedByJsonKind) {
    struct Case {
        // One group as bare JSON text, key included but without the outer braces, which the loop
        // adds.
        std::string member;
        std::function<bool(const W&)> holds;
    };
    // Two rows go past the number types. 1e40 doesn't fit a float and gives the low end, 0, not
    // the high one. 4294967306 is 2^32 + 10, and its low 32 bits leave minute 10.
    const Case cases[] = {
        {R"("audioMix":{"muted":1})", [](const W& w) { return !w.audio_mix.muted; }},
        {R"("audioMix":{"muted":"true"})", [](const W& w) { return !w.audio_mix.muted; }},
        {R"("audioMix":{"muted":true})", [](const W& w) { return w.audio_mix.muted; }},
        {R"("audioMix":{"masterGain":1.5})", [](const W& w) { return w.audio_mix.master_gain == 1.0f; }},
        {R"("audioMix":{"crowdGain":-0.2})", [](const W& w) { return w.audio_mix.crowd_gain == 0.0f; }},
        {R"("audioMix":{"musicGain":1e40})", [](const W& w) { return w.audio_mix.music_gain == 0.0f; }},
        {R"("audioMix":{"commentaryLang":"EN"})", [](const W& w) { return w.audio_mix.commentary_lang == "tr"; }},
        {R"("audioMix":{"commentaryLang":"de"})", [](const W& w) { return w.audio_mix.commentary_lang == "tr"; }},
        {R"("audioMix":{"commentaryLang":"en"})", [](const W& w) { return w.audio_mix.commentary_lang == "en"; }},
        {R"("audioMix":{"musicTheme":"deep_sea"})", [](const W& w) { return w.audio_mix.music_theme == "deep_sea"; }},
        {R"("audioMix":{"musicTheme":"deep-sea"})", [](const W& w) { return w.audio_mix.music_theme == "stadium"; }},
        {R"("replayMoment":{"matchMinute":130})", [](const W& w) { return w.replay_moment.match_minute == 120; }},
        {R"("replayMoment":{"matchMinute":4294967306})", [](const W& w) { return w.replay_moment.match_minute == 10; }},
        {R"("replayMoment":{"focusShirtNumber":0})", [](const W& w) { return w.replay_moment.focus_shirt_number == 1; }},
        {R"("replayMoment":{"focusShirtNumber":9.0})",
         [](const W& w) { return w.replay_moment.focus_shirt_number == 4; }},
        {R"("replayMoment":{"focusShirtNumber":120})",
         [](const W& w) { return w.replay_moment.focus_shirt_number == 99; }},
        {R"("replayMoment":{"windowSec":30})", [](const W& w) { return w.replay_moment.window_sec == 15.0f; }},
        {R"("replayMoment":{"windowSec":0})", [](const W& w) { return w.replay_moment.window_sec == 1.5f; }},
        {R"("replayMoment":{"playbackSpeed":0})", [](const W& w) { return w.replay_moment.playback_speed == 0.1f; }},
        {R"("replayMoment":{"title":""})", [](const W& w) { return w.replay_moment.title == "Goal Replay"; }},
        {R"("replayMoment":{"title":")" + std::string(100, 't') + "\"}",
         [](const W& w) { return w.replay_moment.title == std::string(64, 't'); }},
        {R"("replayMoment":{"kind":"penalty","cameraAngle":"tactical_high","slowMotion":false,"ballCam":0})",
         [](const W& w) {
             // One refused field doesn't stop the others: the unknown kind stays "goal" and the
             // numeric ballCam stays on, while the camera angle and slow motion from the same
             // object are taken.
             return w.replay_moment.kind == "goal" && w.replay_moment.camera_angle == "tactical_high" &&
                    !w.replay_moment.slow_motion && w.replay_moment.ball_cam;
         }},
    };
    for (const Case& c : cases) {
        W w;
        // Set apart from 1 and 99, the ends of the range, so the 9.0 row shows that a number
        // written with a fraction part was refused and not clamped.
        w.replay_moment.focus_shirt_number = 4;
        // apply_json returns true even when the field inside is refused, so a false here means the
        // whole document was turned down.
        ASSERT_TRUE(w.apply_json(R"({"format":"DUDUDER_IZIVOVEZO_V1",)" + c.member + "}")) << c.member;
        EXPECT_TRUE(c.holds(w)) << c.member;
    }
    // A shirt number outside its range set in code stays as it is when the text leaves it out.
    W kept;
    // If the absent field were clamped as well, this 0 would come back as 1.
    kept.replay_moment.focus_shirt_number = 0;
    ASSERT_TRUE(kept.apply_json(R"({"format":"DUDUDER_IZIVOVEZO_V1","replayMoment":{}})"));
    EXPECT_EQ(kept.replay_moment.focus_shirt_number, 0u);
}

TEST(AudioReplayGroups, PresetsAndDerivedValues) {
    using A = AudioMixSnapshot;
    // Preset names match exactly, and an empty or unknown name gives the default mix, which is
    // also what "broadcast" is.
    EXPECT_EQ(A::preset_by_name("broadcast"), A{});
    EXPECT_EQ(A::preset_by_name(""), A{});
    EXPECT_EQ(A::preset_by_name("Silent"), A{});
    const A silent = A::preset_by_name("silent");
    EXPECT_TRUE(silent.muted);
    EXPECT_EQ(silent.music_theme, "off");
    EXPECT_EQ(silent.crowd_excitement, 0.0f);
    EXPECT_EQ(A::preset_by_name("cinematic").music_gain, 0.75f);
    EXPECT_EQ(A::preset_by_name("stadium_roar").crowd_gain, 0.98f);
    const A mix;
    EXPECT_EQ(mix.effective_bus_gain(0.7f), 0.7f * 0.85f);
    // The bus gain is held to 1 before the master gain of 0.85 multiplies it; NaN counts as 0.
    EXPECT_EQ(mix.effective_bus_gain(1.5f), 0.85f);
    EXPECT_EQ(mix.effective_bus_gain(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(silent.effective_bus_gain(1.0f), 0.0f);

    using R = ReplayMomentSnapshot;
    EXPECT_EQ(R::preset_for_kind("penalty"), R{});
    EXPECT_EQ(R::preset_for_kind("save").focus_shirt_number, 1u);
    EXPECT_EQ(R::preset_for_kind("offside").title, "VAR Offside Check");
    EXPECT_EQ(R::preset_for_kind("foul").camera_angle, "broadcast");
    EXPECT_EQ(R::preset_for_kind("custom").window_sec, 8.0f);
    // Playing a window slower stretches it: 7 seconds at 0.35 speed last 20.
    EXPECT_EQ(R{}.effective_duration_sec(), 7.0f / 0.35f);
    EXPECT_NEAR(R::preset_for_kind("near_miss").effective_duration_sec(), 4.94f, 0.01f);
    R wide;
    // Assigned directly, so no reader has limited them. The method does so itself: 40 is held to
    // 15 and 0.05 to 0.1, giving 150 seconds, where the raw values would give 800.
    wide.window_sec = 40.0f;
    wide.playback_speed = 0.05f;
    EXPECT_EQ(wide.effective_duration_sec(), 150.0f);
}

}  // namespace
}  // namespace quor::jov
