// The workspace document's fields: each read by its JSON kind, the texts and listed words, the dribbling profile read
// before its numbers, and a read into a filled document.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/lab/lab_match.h"
#include "jov/workspace/jov_workspace.h"
#include "tests/jov/workspace/workspace_test_kit.h"

namespace quor::jov {
namespace {

using W = JovProjectWorkspace;
using workspace_test::doc;

TEST(WorkspaceDocument, FieldsAcceptedByJsonKind) {
    // Floats are compared through their widened values, integers exactly.
    struct Case {
        std::string member;
        std::function<double(const W&)> read;
        double expected;
    };
    const auto f = [](float v) { return static_cast<double>(v); };
    const Case cases[] = {
        // 32-bit floats: any number, rounded to float, held to the range; not finite as a float → the minimum
        {R"("ball":{"dragCoeffBase":1})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.55f)},
        {R"("ball":{"dragCoeffBase":"0.3"})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.22f)},
        {R"("ball":{"dragCoeffBase":1e300})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.05f)},
        {R"("ball":{"dragCoeffBase":1e39})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.05f)},
        {R"("ball":{"dragCoeffBase":1e30})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.55f)},
        {R"("ball":{"dragCoeffBase":-1e39})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.05f)},
        {R"("ball":{"dragCoeffBase":0.3})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.3f)},
        {R"("ball":{"dragCoeffBase":true})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.22f)},
        {R"("ball":{"dragCoeffBase":null})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.22f)},
        {R"("ai":{"shotMaxDistM":10})", [](const W& w) { return w.ai.shot_max_dist_m; }, 14.0},
        {R"("referee":{"offsideToleranceM":-1})", [](const W& w) { return w.referee.offside_tolerance_m; }, 0.0},
        {R"("broadcastAtmosphere":{"cameraHeightM":100})",
         [](const W& w) { return w.broadcast_atmosphere.camera_height_m; }, 38.0},
        {R"("broadcastAtmosphere":{"cameraHeightM":2})",
         [](const W& w) { return w.broadcast_atmosphere.camera_height_m; }, 8.0},
        {R"("broadcastAtmosphere":{"cameraHeightM":"20"})",
         [](const W& w) { return w.broadcast_atmosphere.camera_height_m; }, 18.0},
        {R"("broadcastAtmosphere":{"cameraZoom":1e40})",
         [](const W& w) { return w.broadcast_atmosphere.camera_zoom; }, f(0.6f)},
        // model: only strings; "classic" and "engine" set the classic flag, anything else clears it
        {R"("ball":{"model":"engine"})", [](const W& w) { return w.ball.model; }, 1},
        {R"("ball":{"model":"classic"})", [](const W& w) { return w.ball.model; }, 1},
        {R"("ball":{"model":"Classic"})", [](const W& w) { return w.ball.model; }, 0},
        {R"("ball":{"model":1})", [](const W& w) { return w.ball.model; }, 0},
        // signed sliders: cut toward zero, low 32 bits of integers, held to 1..100
        {R"("tacticsV3":{"defensiveWidth":0})", [](const W& w) { return w.tactics_v3.defensive_width; }, 1},
        {R"("tacticsV3":{"defensiveWidth":250})", [](const W& w) { return w.tactics_v3.defensive_width; }, 100},
        {R"("tacticsV3":{"defensiveWidth":55.9})", [](const W& w) { return w.tactics_v3.defensive_width; }, 55},
        {R"("tacticsV3":{"defensiveWidth":-3})", [](const W& w) { return w.tactics_v3.defensive_width; }, 1},
        {R"("tacticsV3":{"defensiveWidth":2.9})", [](const W& w) { return w.tactics_v3.defensive_width; }, 2},
        {R"("tacticsV3":{"defensiveWidth":4294967338})", [](const W& w) { return w.tactics_v3.defensive_width; }, 42},
        {R"("tacticsV3":{"defensiveWidth":1e300})", [](const W& w) { return w.tactics_v3.defensive_width; }, 100},
        {R"("tacticsV3":{"defensiveWidth":-1e300})", [](const W& w) { return w.tactics_v3.defensive_width; }, 1},
        {R"("tacticsV3":{"defensiveWidth":"7"})", [](const W& w) { return w.tactics_v3.defensive_width; }, 50},
        // unsigned: only unsigned integers, low 32 bits, then the cap
        {R"("tacticsV3":{"rosterFingerprint":7})", [](const W& w) { return w.tactics_v3.roster_fingerprint; }, 7},
        {R"("tacticsV3":{"rosterFingerprint":-5})", [](const W& w) { return w.tactics_v3.roster_fingerprint; }, 0},
        {R"("tacticsV3":{"rosterFingerprint":3.5})", [](const W& w) { return w.tactics_v3.roster_fingerprint; }, 0},
        {R"("matchTelemetry":{"homeGoals":150})", [](const W& w) { return w.match_telemetry.home_goals; }, 99},
        {R"("matchTelemetry":{"homeGoals":-1})", [](const W& w) { return w.match_telemetry.home_goals; }, 0},
        {R"("matchTelemetry":{"homeGoals":2.0})", [](const W& w) { return w.match_telemetry.home_goals; }, 0},
        {R"("matchTelemetry":{"homeGoals":1e2})", [](const W& w) { return w.match_telemetry.home_goals; }, 0},
        {R"("matchTelemetry":{"homeGoals":4294967296})", [](const W& w) { return w.match_telemetry.home_goals; }, 0},
        {R"("matchTelemetry":{"homeGoals":4294967299})", [](const W& w) { return w.match_telemetry.home_goals; }, 3},
        {R"("matchTelemetry":{"matchMinute":121})", [](const W& w) { return w.match_telemetry.match_minute; }, 120},
        {R"("matchTelemetry":{"homePasses":10000})", [](const W& w) { return w.match_telemetry.home_passes; }, 9999},
        // a group that is not an object is skipped whole, and the rest is still read
        {R"("ball":[],"ai":{"shotMaxDistM":30})", [](const W& w) { return w.ai.shot_max_dist_m; }, 30.0},
        {R"("ball":"x","referee":{"strictness":0.5})", [](const W& w) { return w.ball.drag_coeff_base; }, f(0.22f)},
    };
    for (const Case& c : cases) {
        W w;
        ASSERT_TRUE(w.apply_json(doc(c.member))) << c.member;
        EXPECT_EQ(c.read(w), c.expected) << c.member;
    }
}

TEST(WorkspaceDocument, TextFieldsAcceptOnlyTheirWords) {
    struct Case {
        std::string member;
        std::function<std::string(const W&)> read;
        std::string expected;
    };
    const Case cases[] = {
        {R"("tacticsV3":{"formation":"4-2-3-1"})", [](const W& w) { return w.tactics_v3.formation; }, "4-2-3-1"},
        {R"("tacticsV3":{"formation":"4-4-1-1"})", [](const W& w) { return w.tactics_v3.formation; }, "4-4-1-1"},
        {R"("tacticsV3":{"formation":"4-4-2 "})", [](const W& w) { return w.tactics_v3.formation; }, "4-3-3"},
        {R"("tacticsV3":{"formation":"4-2-2-2"})", [](const W& w) { return w.tactics_v3.formation; }, "4-3-3"},
        {R"("tacticsV3":{"formation":"442"})", [](const W& w) { return w.tactics_v3.formation; }, "4-3-3"},
        {R"("broadcastAtmosphere":{"cameraPreset":"TELE"})",
         [](const W& w) { return w.broadcast_atmosphere.camera_preset; }, "broadcast"},
        {R"("broadcastAtmosphere":{"cameraPreset":"tele"})",
         [](const W& w) { return w.broadcast_atmosphere.camera_preset; }, "tele"},
        {R"("broadcastAtmosphere":{"weather":"snow"})", [](const W& w) { return w.broadcast_atmosphere.weather; },
         "snow"},
        {R"("broadcastAtmosphere":{"weather":"hail"})", [](const W& w) { return w.broadcast_atmosphere.weather; },
         "clear"},
        {R"("broadcastAtmosphere":{"timeOfDay":"sunset"})",
         [](const W& w) { return w.broadcast_atmosphere.time_of_day; }, "sunset"},
        {R"("matchTelemetry":{"lastEventSummary":")" + std::string(200, 'e') + "\"}",
         [](const W& w) { return w.match_telemetry.last_event_summary; }, std::string(120, 'e')},
        {R"("matchTelemetry":{"lastEventSummary":")" + std::string(119, 'e') + "\xC5\x9F\"}",
         [](const W& w) { return w.match_telemetry.last_event_summary; }, std::string(119, 'e')},
    };
    for (const Case& c : cases) {
        W w;
        ASSERT_TRUE(w.apply_json(doc(c.member))) << c.member;
        EXPECT_EQ(c.read(w), c.expected) << c.member;
    }
    W w;
    w.match_telemetry.last_event_summary = "goal";
    ASSERT_TRUE(w.apply_json(doc(R"("matchTelemetry":{"lastEventSummary":""})")));
    EXPECT_EQ(w.match_telemetry.last_event_summary, "");
}

TEST(WorkspaceDocument, EveryListedWordIsReadAsGivenAndItsNearMissesAreNot) {
    struct Case {
        std::string group;
        std::string key;
        std::span<const std::string_view> words;
        std::function<std::string(const W&)> read;
    };
    using Ball = BallTrainingWorkspaceSnapshot;
    using Camera = CameraRigWorkspaceSnapshot;
    const Case cases[] = {
        {"tacticsV3", "formation", kKnownFormations, [](const W& w) { return w.tactics_v3.formation; }},
        {"broadcastAtmosphere", "cameraPreset", BroadcastAtmosphereSnapshot::kCameraPresets,
         [](const W& w) { return w.broadcast_atmosphere.camera_preset; }},
        {"broadcastAtmosphere", "timeOfDay", BroadcastAtmosphereSnapshot::kTimesOfDay,
         [](const W& w) { return w.broadcast_atmosphere.time_of_day; }},
        {"broadcastAtmosphere", "weather", BroadcastAtmosphereSnapshot::kWeathers,
         [](const W& w) { return w.broadcast_atmosphere.weather; }},
        {"setPieceScenario", "kind", SetPieceScenarioSnapshot::kKinds,
         [](const W& w) { return w.set_piece_scenario.kind; }},
        {"audioMix", "commentaryLang", AudioMixSnapshot::kCommentaryLangs,
         [](const W& w) { return w.audio_mix.commentary_lang; }},
        {"audioMix", "musicTheme", AudioMixSnapshot::kMusicThemes, [](const W& w) { return w.audio_mix.music_theme; }},
        {"replayMoment", "kind", ReplayMomentSnapshot::kKinds, [](const W& w) { return w.replay_moment.kind; }},
        {"replayMoment", "cameraAngle", ReplayMomentSnapshot::kCameraAngles,
         [](const W& w) { return w.replay_moment.camera_angle; }},
        {"graphicsProfile", "renderStyle", GraphicsProfileSnapshot::kRenderStyles,
         [](const W& w) { return w.graphics_profile.render_style; }},
        {"graphicsProfile", "shadowQuality", GraphicsProfileSnapshot::kShadowQualities,
         [](const W& w) { return w.graphics_profile.shadow_quality; }},
        {"graphicsProfile", "profile", GraphicsProfileSnapshot::kProfiles,
         [](const W& w) { return w.graphics_profile.profile; }},
        {"venuePreset", "venue", VenueMatchPresetSnapshot::kVenues, [](const W& w) { return w.venue_preset.venue; }},
        {"choreography", "ballMode", ChoreographyWorkspaceSnapshot::kBallModes,
         [](const W& w) { return w.choreography.ball_mode; }},
        {"crowdTifo", "pattern", CrowdTifoSnapshot::kPatterns, [](const W& w) { return w.crowd_tifo.pattern; }},
        {"crowdTifo", "waveMode", CrowdTifoSnapshot::kWaveModes, [](const W& w) { return w.crowd_tifo.wave_mode; }},
        {"characterStudio", "hairStyle", CharacterAppearanceSnapshot::kHairStyles,
         [](const W& w) { return w.character_studio.hair_style; }},
        {"characterStudio", "beardStyle", CharacterAppearanceSnapshot::kBeardStyles,
         [](const W& w) { return w.character_studio.beard_style; }},
        {"studioAudio", "announcerLanguage", StudioAudioProfileSnapshot::kAnnouncerLanguages,
         [](const W& w) { return w.studio_audio.announcer_language; }},
        {"cameraRig", "context", Camera::kContexts, [](const W& w) { return w.camera_rig.context; }},
        {"cameraRig", "mode", Camera::kModes, [](const W& w) { return w.camera_rig.mode; }},
        {"cameraRig", "preset", Camera::kPresets, [](const W& w) { return w.camera_rig.preset; }},
        {"cameraRig", "shotCameraMode", Camera::kShotCameraModes,
         [](const W& w) { return w.camera_rig.shot_camera_mode; }},
        {"ballTraining", "ballStyle", Ball::kBallStyles, [](const W& w) { return w.ball_training.ball_style; }},
        {"ballTraining", "trainingScenario", Ball::kTrainingScenarios,
         [](const W& w) { return w.ball_training.training_scenario; }},
        {"ballTraining", "streetVenue", Ball::kStreetVenues, [](const W& w) { return w.ball_training.street_venue; }},
        {"ballTraining", "streetGoalSize", Ball::kStreetGoalSizes,
         [](const W& w) { return w.ball_training.street_goal_size; }},
    };
    const auto read = [](const Case& c, std::string_view text) {
        W w;
        nlohmann::json group = nlohmann::json::object();
        group[c.key] = text;
        EXPECT_TRUE(w.apply_json(doc("\"" + c.group + "\":" + group.dump()))) << c.group << "." << c.key;
        return c.read(w);
    };
    for (const Case& c : cases) {
        const std::string start = c.read(W{});
        for (const std::string_view word : c.words) {
            EXPECT_EQ(read(c, word), word) << c.group << "." << c.key;
            std::string upper(word);
            for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            const std::string near_misses[] = {upper, std::string(word) + " ", " " + std::string(word),
                                               std::string(word.substr(0, word.size() - 1))};
            for (const std::string& miss : near_misses) {
                if (miss == word) continue;  // a word without letters has no upper case
                EXPECT_EQ(read(c, miss), start) << c.group << "." << c.key << " '" << miss << "'";
            }
        }
    }
}

TEST(WorkspaceDocument, DribblingProfileIsReadBeforeItsNumbers) {
    W w;
    ASSERT_TRUE(w.apply_json(doc(R"("dribbling":{"tetherSpring":8,"profileId":"v25"})")));
    DribblingTuningSnapshot expected = DribblingTuningSnapshot::preset_by_id("v25");
    expected.tether_spring = 8.0f;
    EXPECT_EQ(w.dribbling, expected);

    for (const char* invalid : {"v35", "v3", "V25", "v2a", "", "v100"}) {
        W k;
        k.dribbling.knock_chase_gain = 0.25f;
        ASSERT_TRUE(k.apply_json(doc(std::string(R"("dribbling":{"ballAutonomy":0.5,"profileId":")") + invalid + "\"}")));
        DribblingTuningSnapshot kept;
        kept.knock_chase_gain = 0.25f;
        kept.ball_autonomy = 0.5f;
        EXPECT_EQ(k.dribbling, kept) << invalid;
    }
    W z;
    ASSERT_TRUE(z.apply_json(doc(R"("dribbling":{"profileId":"v04"})")));
    EXPECT_EQ(z.dribbling.profile_id, "v04");
    EXPECT_EQ(z.dribbling.low_speed_ball_offset, 0.32f);  // the shared row, not the "v4" row
    EXPECT_EQ(z.dribbling.tether_spring, 5.2f);
}

TEST(WorkspaceDocument, ReadingIntoAFilledDocumentKeepsWhatTheTextLeavesOut) {
    W w;
    w.ball.gravity_mps2 = 7.0f;  // not in the document
    w.ai.shot_base_bias = 0.1f;
    w.referee.yellow_severity = 0.3f;
    w.broadcast_atmosphere.weather = "fog";
    ASSERT_TRUE(w.apply_json(doc(R"("ball":{"magnusScale":0.1},"broadcastAtmosphere":{"weather":7})")));
    EXPECT_EQ(w.ball.gravity_mps2, 7.0f);
    EXPECT_EQ(w.ai.shot_base_bias, 0.1f);
    EXPECT_EQ(w.referee.yellow_severity, 0.3f);
    EXPECT_EQ(w.ball.magnus_scale, 0.1f);
    EXPECT_EQ(w.broadcast_atmosphere.weather, "fog");
}

}  // namespace
}  // namespace quor::jov
