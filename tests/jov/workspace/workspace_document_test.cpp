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
#include "quor_source_dir.h"

namespace quor::jov {
namespace {

using W = JovProjectWorkspace;

std::string golden_text() {
    const std::filesystem::path golden =
        std::filesystem::path(QUOR_SOURCE_DIR) / "tests/jov/workspace/golden/default_workspace.json";
    std::ifstream in(golden, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A document text holding the format tag and `groups` (a comma-separated list of root members).
std::string doc(const std::string& groups) {
    return std::string(R"({"format":"DUDUDER_IZIVOVEZO_V1")") + (groups.empty() ? "" : "," + groups) + "}";
}

TEST(WorkspaceDocument, DefaultDocumentMatchesTheGoldenText) {
    const std::string golden = golden_text();
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(W{}.to_json_pretty(), golden);
}

TEST(WorkspaceDocument, RootHas92KeysInByteOrder) {
    const std::string text = W{}.to_json_pretty();
    ASSERT_NE(text.back(), '\n');
    // Keys of the root, in the order they are printed (two-space indent marks a root member).
    std::vector<std::string> keys;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  \"", 0) == 0) keys.push_back(line.substr(3, line.find('"', 3) - 3));
    ASSERT_EQ(keys.size(), 92u);
    EXPECT_EQ(keys.front(), "ai");
    EXPECT_EQ(keys[1], "aiV3DecisionAudit");
    EXPECT_EQ(keys[2], "animTuning");
    EXPECT_EQ(keys[3], "animationBank");
    EXPECT_EQ(keys.back(), "zuzadereViviOnlineSession");
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    const auto at = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) - keys.begin(); };
    EXPECT_EQ(at("format"), at("figureHubBuilderFacilities") + 1);
    EXPECT_EQ(at("gamepadFriendlySettlement"), at("format") + 1);
    EXPECT_LT(at("v3Flags"), at("venuePreset"));
    EXPECT_EQ(text.find("null"), std::string::npos);
}

TEST(WorkspaceDocument, FloatsPrintWidenedAndNeverNull) {
    struct Case {
        float value;
        const char* printed;
    };
    const Case cases[] = {
        {0.22f, "0.2199999988079071"},  {0.12f, "0.11999999731779099"}, {0.35f, "0.3499999940395355"},
        {0.85f, "0.8500000238418579"},  {0.92f, "0.9200000166893005"},  {0.072f, "0.07199999690055847"},
        {28.0f, "28.0"},                {2.0f, "2.0"},                  {0x1p-17f, "7.62939453125e-06"}, {1e-05f, "9.999999747378752e-06"},
        {1e30f, "1.0000000150474662e+30"},
        // Not finite: written as the value a reader stores for it, the field's lower bound.
        {std::numeric_limits<float>::quiet_NaN(), "0.5"},
        {std::numeric_limits<float>::infinity(), "0.5"},
    };
    for (const Case& c : cases) {
        W w;
        w.dribbling.tether_spring = c.value;
        EXPECT_NE(w.to_json_pretty().find(std::string("\"tetherSpring\": ") + c.printed + "\n"), std::string::npos)
            << c.printed;
    }
}

TEST(WorkspaceDocument, DocumentLevelStrictness) {
    W valid_groups;
    valid_groups.tactics_v3.defensive_width = 90;
    const std::string groups = R"("tacticsV3":{"defensiveWidth":90})";
    struct Case {
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"{}", false},
        {"", false},
        {"[]", false},
        {R"("DUDUDER_IZIVOVEZO_V1")", false},
        {R"({"format":"DUDUDER_IZIVOVEZO_V2",)" + groups + "}", false},
        {R"({"format":"dududer_izivovezo_v1",)" + groups + "}", false},
        {R"({"format":" DUDUDER_IZIVOVEZO_V1",)" + groups + "}", false},
        {R"({"format":1,)" + groups + "}", false},
        {doc(groups) + " x", false},
        {doc(groups) + "// note", false},
        {"// note\n" + doc(groups), false},
        {doc(groups).substr(0, doc(groups).size() - 2), false},
        {doc(groups) + " \n\t", true},
        {"\xEF\xBB\xBF" + doc(groups), true},
        {doc(R"("tacticsV3":{"defensiveWidth":10},)" + groups), true},  // the later duplicate wins
    };
    for (const Case& c : cases) {
        W w;
        EXPECT_EQ(w.apply_json(c.text), c.accepted) << c.text;
        EXPECT_EQ(w, c.accepted ? valid_groups : W{}) << c.text;
    }
    W w;
    EXPECT_TRUE(w.apply_json(doc("")));
    EXPECT_EQ(w, W{});
}

TEST(WorkspaceDocument, HeaderRules) {
    struct Case {
        std::string member;
        std::function<bool(const W&)> holds;
    };
    const std::string hundred(100, 'p');
    std::string turkish(79, 'a');
    turkish += "\xC5\x9F";  // "ş" would be cut in half at 80 bytes
    const Case cases[] = {
        {R"("projectName":"")", [](const W& w) { return w.project_name == "JOV 2027 Live Workspace"; }},
        {R"("projectName":")" + hundred + "\"", [&](const W& w) { return w.project_name == hundred.substr(0, 80); }},
        {R"("projectName":")" + turkish + "\"", [](const W& w) { return w.project_name == std::string(79, 'a'); }},
        {R"("projectName":7)", [](const W& w) { return w.project_name == "JOV 2027 Live Workspace"; }},
        {R"("sourceApp":"")", [](const W& w) { return w.source_app.empty(); }},
        {R"("sourceApp":")" + hundred + "\"", [&](const W& w) { return w.source_app == hundred.substr(0, 40); }},
        {R"("revision":0)", [](const W& w) { return w.revision == 1; }},
        {R"("revision":7)", [](const W& w) { return w.revision == 7; }},
        {R"("revision":7.0)", [](const W& w) { return w.revision == 3; }},
        {R"("revision":-3)", [](const W& w) { return w.revision == 3; }},
        {R"("revision":"7")", [](const W& w) { return w.revision == 3; }},
        {R"("revision":4294967295)", [](const W& w) { return w.revision == 4294967295u; }},
        {R"("revision":4294967301)", [](const W& w) { return w.revision == 4294967295u; }},  // saturates
        {R"("revision":4294967296)", [](const W& w) { return w.revision == 4294967295u; }},
        {R"("revision":18446744073709551615)", [](const W& w) { return w.revision == 4294967295u; }},
    };
    for (const Case& c : cases) {
        W w;
        w.revision = 3;
        ASSERT_TRUE(w.apply_json(doc(c.member))) << c.member;
        EXPECT_TRUE(c.holds(w)) << c.member;
    }
}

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

W non_default_document() {
    W w;
    w.project_name = "Derin Kış Kampı";
    w.source_app = "QuorGameStudio-CI";
    w.revision = 41;
    w.ball.model = 1;
    w.ball.drag_coeff_base = 0.31f;
    w.ball.magnus_scale = 0.11f;
    w.ball.turf_restitution = 0.7f;
    w.ball.turf_roll_drag = 2.5f;
    w.ai.mind_influence_scale = 1.4f;
    w.ai.shot_max_dist_m = 33.0f;
    w.ai.pass_progress_weight = 0.9f;
    w.ai.dribble_space_weight = 1.1f;
    w.referee.strictness = 0.8f;
    w.referee.advantage_window_sec = 4.0f;
    w.referee.offside_tolerance_m = 0.3f;
    w.dribbling = DribblingTuningSnapshot::preset_by_id("v25");
    w.dribbling.tether_spring = 9.5f;
    w.tactics_v3 = {"3-4-3", 10, 20, 30, 40, 99, 0xDEADBEEFu};
    w.broadcast_atmosphere = {"end_to_end", 30.0f, 1.5f, "night", "fog", 0.9f, 2.2f};
    w.match_telemetry = {3, 2, 88, 61.5f, 14, 9, 2.25f, 1.5f, 512, 333, 12, 15, 4, 11, 1234.5f, "Gol — Çağrı 88'"};
    w.studio_bridge = {3, true, true, "celebración"};
    w.club_override = {"Kartal Spor Kulübü", "KSK1", "#ABCDEF", "#00ff00", "#123456"};
    w.animation_bank = {1200, 300, 450, 88, 60, 75, 400};
    w.audio_mix = {true, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.9f, "en", "deep_sea"};
    w.replay_moment = {"near_miss", "tactical_high", 77, 4620.25f, 12.5f, 1.25f, false, false, 23, "Direkten döndü"};
    w.penalty_shootout = PenaltyShootoutSnapshot::preset_by_name("dramatic_4_4");
    w.penalty_shootout.home_kicks.push_back(true);
    w.match_momentum = MatchMomentumSnapshot::preset_by_name("derby_seesaw");
    w.graphics_profile = GraphicsProfileSnapshot::preset_by_name("low");
    w.graphics_profile.sharpening = 0.65f;
    w.studio_audio = StudioAudioProfileSnapshot::preset_by_name("commentary_focus");
    w.studio_audio.announcer_language = "es";
    w.camera_rig = CameraRigWorkspaceSnapshot::preset_by_name("immersive", "manager-wide");
    w.camera_rig.context = "training";
    w.gameplay_control.assist.shot = "manual";
    w.gameplay_control.assist.through_pass = "assisted";
    w.gameplay_control.next_switch_indicator = "off";
    w.gameplay_control.difficulty = "hard";
    w.gameplay_control.game_speed_gear = 1.5f;
    w.gameplay_control.haptics = {false, 0.35f, false, true, false};
    w.ball_training = {"retro-leather", "wing-left", "street-stadium", "mini", 3};
    w.choreography = {"corner_short-2", "anim", "both_hands", 1.75f, -1, true, false, 7, 12.5f};
    w.crowd_tifo = {"KRT34", "mexican_wave", "synchronized", 0.6f, "#ABCDEF", "#000000", "#ffffff", "#123abc"};
    w.character_studio = {"dreads", "goatee", "#111111", "#c68642", "#FF00FF", 1.93f, 1.1f, 77};
    w.venue_preset = {"turf-court", 7, "Kuzey Yıldızı", "Río Azul", true, false, true, false};
    w.stadium_environment = StadiumEnvironmentSnapshot::preset_by_name("derby_rain");
    w.v3_flags = V3FlagOverridesSnapshot::preset_by_name("full_tactical_v3");
    w.v3_flags.overrides["v3-gk-sweeper"] = false;
    w.v3_flags.home_off = {"carry", "gk-1v1"};
    w.v3_flags.away_off = {"epv"};
    w.set_piece_scenario = {"corner_right", "away", 11, -52.0f, -33.5f, 2, 74.5f, -55.0f};
    w.squad_lineup = SquadLineupSnapshot::from_club_squad(ClubSquad::fc_corvana_5star(), "5-3-2");
    w.squad_lineup.team_name = "Çorvana Şehir";
    w.squad_lineup.starters[3].name = "Ömer Işık";
    return w;
}

TEST(WorkspaceDocument, NonDefaultDocumentRoundTripsByteForByte) {
    const W w = non_default_document();
    const std::string text = w.to_json_pretty();
    W back;
    ASSERT_TRUE(back.apply_json(text));
    EXPECT_EQ(back, w);
    EXPECT_EQ(back.to_json_pretty(), text);
    EXPECT_NE(text, W{}.to_json_pretty());
}

TEST(WorkspaceDocument, DocumentedRoundTripExceptions) {
    W w;
    w.revision = 0;                          // reads back as 1
    w.ball.gravity_mps2 = 3.0f;              // not in the document: back to its default
    w.ai.shot_max_dist_m = 90.0f;            // out of range set in code: read back clamped
    w.dribbling.profile_id = "v99";          // invalid: the record keeps "v29"
    w.referee.strictness = std::numeric_limits<float>::quiet_NaN();  // written as the lower bound
    w.v3_flags.overrides["epv"] = true;      // not a flag name: left out of the text
    w.v3_flags.home_off = {"Carry", "v3-runs"};  // set in code unnormalised: read back normalised
    W back;
    ASSERT_TRUE(back.apply_json(w.to_json_pretty()));
    EXPECT_EQ(back.revision, 1u);
    EXPECT_EQ(back.ball.gravity_mps2, 9.81f);
    EXPECT_EQ(back.ai.shot_max_dist_m, 40.0f);
    EXPECT_EQ(back.dribbling.profile_id, "v29");
    EXPECT_EQ(back.referee.strictness, 0.05f);
    EXPECT_TRUE(back.v3_flags.overrides.empty());
    EXPECT_EQ(back.v3_flags.home_off, (std::vector<std::string>{"carry", "runs"}));
}

TEST(MatchTuningSnapshots, ProfileIdsAndPresets) {
    struct Case {
        const char* id;
        bool valid;
    };
    for (const Case c : {Case{"v4", true}, Case{"v34", true}, Case{"v04", true}, Case{"v29", true}, Case{"v3", false},
                         Case{"v35", false}, Case{"V25", false}, Case{"v2a", false}, Case{"", false}, Case{"v", false},
                         Case{"v004", false}, Case{"w25", false}})
        EXPECT_EQ(DribblingTuningSnapshot::is_valid_profile_id(c.id), c.valid) << c.id;

    const DribblingTuningSnapshot fallback = DribblingTuningSnapshot::preset_by_id("");
    EXPECT_EQ(fallback.profile_id, "v29");
    EXPECT_EQ(fallback.tether_spring, 5.2f);
    EXPECT_EQ(DribblingTuningSnapshot{}.tether_spring, 3.6f);
    const DribblingTuningSnapshot v4 = DribblingTuningSnapshot::preset_by_id("v4");
    EXPECT_EQ(v4.low_speed_ball_offset, 0.43f);
    EXPECT_EQ(v4.sprint_ball_offset, 1.34f);
    const DribblingTuningSnapshot v25 = DribblingTuningSnapshot::preset_by_id("v25");
    EXPECT_EQ(v25.knock_chase_gain, 0.48f);
    EXPECT_EQ(v25.ballistic_touch_model, 0.9f);
    EXPECT_EQ(DribblingTuningSnapshot::preset_by_id("v34").run_ball_offset, 0.69f);
    EXPECT_EQ(DribblingTuningSnapshot::preset_by_id("v12").run_ball_offset, 0.7f);
}

TEST(MatchTuningSnapshots, Blend) {
    const DribblingTuningSnapshot a = DribblingTuningSnapshot::preset_by_id("v4");
    const DribblingTuningSnapshot b = DribblingTuningSnapshot::preset_by_id("v25");
    EXPECT_EQ(blend_dribbling_tuning(a, b, 2.0f), b);
    EXPECT_EQ(blend_dribbling_tuning(a, b, -1.0f), a);
    EXPECT_EQ(blend_dribbling_tuning(a, b, std::numeric_limits<float>::quiet_NaN()), a);
    const DribblingTuningSnapshot half = blend_dribbling_tuning(a, b, 0.5f);
    EXPECT_EQ(half.profile_id, "v25");
    EXPECT_EQ(half.low_speed_ball_offset, std::fmaf(0.34f - 0.43f, 0.5f, 0.43f));
    EXPECT_EQ(blend_dribbling_tuning(a, b, 0.49f).profile_id, "v4");
}

TEST(MatchTuningSnapshots, RosterFingerprint) {
    using T = TacticsV3Snapshot;
    EXPECT_EQ(T::compute_roster_fingerprint({"a", "b"}), 0x294C7DD6u);
    EXPECT_EQ(T::compute_roster_fingerprint({}), 0x811C9DC5u);
    EXPECT_EQ(T::compute_roster_fingerprint({"1:Keeper"}), 1168078076u);
    EXPECT_EQ(T::compute_roster_fingerprint({"1:Keeper", "9:Striker"}), 469492385u);
    EXPECT_EQ(T::compute_roster_fingerprint({"", ""}), T::compute_roster_fingerprint({"|"}));
}

TEST(BroadcastTelemetrySnapshots, CameraRigSunAndFog) {
    using S = BroadcastAtmosphereSnapshot;
    struct Case {
        const char* preset;
        float zoom;
        float distance, pitch, fov;
    };
    const Case cases[] = {
        {"tele", 2.0f, 35.0f, 0.56f, 42.0f},     {"pro", 1.6f, 14.0f, 0.24f, 60.0f},
        {"tele", 0.6f, 92.0f, 0.56f, 42.0f},     {"broadcast", 1.0f, 46.0f, 0.49f, 48.0f},
        {"unknown", 1.0f, 46.0f, 0.49f, 48.0f},  {"dynamic", 1.0f, 34.0f, 0.42f, 54.0f},
        {"end_to_end", 1.0f, 40.0f, 0.46f, 52.0f},
        {"broadcast", std::numeric_limits<float>::quiet_NaN(), 46.0f / 0.6f, 0.49f, 48.0f},
    };
    for (const Case& c : cases) {
        const BroadcastCameraRig rig = S::camera_rig_for_preset(c.preset, c.zoom);
        EXPECT_EQ(rig.distance_m, c.distance) << c.preset << " " << c.zoom;
        EXPECT_EQ(rig.pitch_rad, c.pitch) << c.preset;
        EXPECT_EQ(rig.fov_deg, c.fov) << c.preset;
    }
    EXPECT_EQ(S::sun_hours_for_time_of_day("night"), 22.4f);
    EXPECT_EQ(S::sun_hours_for_time_of_day("sunset"), 18.2f);
    EXPECT_EQ(S::sun_hours_for_time_of_day("Night"), 14.5f);
    EXPECT_EQ(S::fog_density_for_weather("clear"), 0.001f);
    EXPECT_EQ(S::fog_density_for_weather("rain"), 0.0026f);
    EXPECT_EQ(S::fog_density_for_weather("snow"), 0.0032f);
    EXPECT_EQ(S::fog_density_for_weather("fog"), 0.0046f);
}

TEST(BroadcastTelemetrySnapshots, TelemetryFromALabReport) {
    struct Case {
        std::uint8_t hg, ag;
        std::uint32_t hs, as, hp, ap;
        float possession, bookmark;
        std::uint32_t saves;
    };
    const Case cases[] = {
        {0, 0, 4, 2, 0, 0, 50.0f, 0.0f, 6},
        {1, 0, 4, 2, 300, 0, 95.0f, 12.5f, 5},
        {0, 0, 1, 1, 0, 300, 5.0f, 0.0f, 2},
        {3, 2, 2, 1, 100, 100, 50.0f, 12.5f, 0},  // more goals than shots
        {2, 1, 8, 5, 150, 50, 75.0f, 12.5f, 10},
    };
    for (const Case& c : cases) {
        ModularLabMatchReport r;
        r.home_goals = c.hg;
        r.away_goals = c.ag;
        r.home_shots = c.hs;
        r.away_shots = c.as;
        r.home_passes = c.hp;
        r.away_passes = c.ap;
        r.home_xg = 25.0f;
        r.away_xg = std::numeric_limits<float>::infinity();
        r.last_ai_explanation = std::string(150, 'x');
        const MatchTelemetrySnapshot t = MatchTelemetrySnapshot::from_lab_report(r);
        EXPECT_EQ(t.match_minute, 90u);
        EXPECT_EQ(t.home_possession_pct, c.possession);
        EXPECT_EQ(t.replay_bookmark_sec, c.bookmark);
        EXPECT_EQ(t.saves, c.saves);
        EXPECT_EQ(t.home_xg, 20.0f);
        EXPECT_EQ(t.away_xg, 0.0f);
        EXPECT_EQ(t.last_event_summary, std::string(120, 'x'));
    }
}

TEST(BroadcastTelemetrySnapshots, ScoreboardHeadline) {
    MatchTelemetrySnapshot t;
    t.home_goals = 2;
    t.away_goals = 1;
    t.match_minute = 90;
    t.home_xg = 1.5f;
    t.away_xg = 0.8f;
    EXPECT_EQ(t.format_scoreboard_headline("Castelmar", "Corvana"), "Castelmar 2 - 1 Corvana (90' | xG 1.50-0.80)");
    EXPECT_EQ(t.format_scoreboard_headline(std::string(300, 'h'), "a").size(), 159u);
}

TEST(WorkspaceDocument, LateWaveGroupsAreReadAfterTheOlderGroupsAndNotLeftEmpty) {
    const std::string text = W{}.to_json_pretty();
    const nlohmann::json parsed = nlohmann::json::parse(text);
    for (const auto& [key, value] : parsed.items())
        EXPECT_TRUE(!value.is_object() || !value.empty()) << key << " is written as an empty group";
    for (const char* key : {"mindManagerTactical", "crowdCharNetGlobe", "routeMenuPadDialogue", "careerTacticsFlTraining",
                            "choreoZavoniMenuApi", "cupReplayBridgeChoreo"})
        EXPECT_EQ(text.find(std::string("\"") + key + "\": {}"), std::string::npos) << key;

    W w;
    ASSERT_TRUE(w.apply_json(doc(R"("mindManagerTactical":{"playerStat99":120,"managerAction":"improve-attack"},)"
                                 R"("matchLoopLabPause":{"maxFps":60.5},)"
                                 R"("phoneSquadsSettingsLocker":{"settingsHomeShirtHex":"#1E3A8A","lockerTeammateId":"keeper_quendo"},)"
                                 R"("milestonesTacticsBootProbe":{"probeRainIntensity":1e39},)"
                                 R"("careerDevSimStaff":[],"cupReplayBridgeChoreo":"x")")));
    W expected;
    expected.mind_manager_tactical.config.player_stat = 99;
    expected.mind_manager_tactical.shown.manager_action = "improve-attack";
    expected.match_loop_lab_pause.tick_loop.max_fps = 60;
    expected.phone_squads_settings_locker.teammate_id = "keeper_quendo";
    expected.milestones_tactics_boot_probe.rain_intensity = 2.0;
    EXPECT_EQ(w, expected);
    W again;
    ASSERT_TRUE(again.apply_json(w.to_json_pretty()));
    EXPECT_EQ(again, w);
}

}  // namespace
}  // namespace quor::jov
