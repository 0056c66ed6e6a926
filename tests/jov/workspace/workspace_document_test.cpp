// The workspace document as a whole: its default text, root keys and float print, the document-level strictness and
// header rules, the late groups and the round trips of a non-default document.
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

// Compares the whole default text, so a change to any default, key name, number format or indent
// shows up here and needs the golden text to change with it.
TEST(WorkspaceDocument, DefaultDocumentMatchesTheGoldenText) {
    const std::string golden = workspace_test::golden_text();
    // Stops with a clear failure when no golden text was obtained, instead of comparing the
    // document with nothing.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(W{}.to_json_pretty(), golden);
}

// Adding or removing a root group changes the count below and may shift the neighbours checked by
// position.
TEST(WorkspaceDocument, RootHas92KeysInByteOrder) {
    const std::string text = W{}.to_json_pretty();
    ASSERT_NE(text.back(), '\n');
    // Keys of the root, in the order they are printed (two-space indent marks a root member).
    std::vector<std::string> keys;
    // The printed layout is used instead of a parser, since a parser may reorder the keys. A root
    // member has its quote right after two spaces, while deeper members have more indent and fail
    // the prefix test. In the line for "ai" the name starts at index 3 and the closing quote is at
    // 5, so two characters are taken.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  \"", 0) == 0) keys.push_back(line.substr(3, line.find('"', 3) - 3));
    ASSERT_EQ(keys.size(), 92u);
    EXPECT_EQ(keys.front(), "ai");
    EXPECT_EQ(keys[1], "aiV3DecisionAudit");
    // Upper-case letters sort before lower-case ones in byte order, so "animTuning" precedes
    // "animationBank": "T" is 0x54 and "a" is 0x61.
    EXPECT_EQ(keys[2], "animTuning");
    EXPECT_EQ(keys[3], "animationBank");
    EXPECT_EQ(keys.back(), "zuzadereViviOnlineSession");
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // Gives the position of a key; for an absent key it gives keys.size(), one past the last
    // position.
    const auto at = [&](const std::string& k) { return std::find(keys.begin(), keys.end(), k) - keys.begin(); };
    EXPECT_EQ(at("format"), at("figureHubBuilderFacilities") + 1);
    EXPECT_EQ(at("gamepadFriendlySettlement"), at("format") + 1);
    EXPECT_LT(at("v3Flags"), at("venuePreset"));
    // Searches the whole text, so it covers nested groups as well as root values.
    EXPECT_EQ(text.find("null"), std::string::npos);
}

// A float is widened to double and printed with the digits that double needs, hence
// 0.2199999988079071 for 0.22f. Finite values are written as they stand, even 0.22, which is under
// this field's lower bound of 0.5; the range is applied on reading.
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
        // The line break after the number makes the match cover the whole value, so "2.0" cannot
        // match the start of a longer number. It also relies on this member being the last of its
        // group, with no comma behind it.
        EXPECT_NE(w.to_json_pretty().find(std::string("\"tetherSpring\": ") + c.printed + "\n"), std::string::npos)
            << c.printed;
    }
}

// A document is taken or refused as a whole: a refused one must leave the workspace equal to a
// default one, even when its groups are valid.
TEST(WorkspaceDocument, DocumentLevelStrictness) {
    W valid_groups;
    // The state each accepted row must reach, matching the JSON in the groups text below.
    valid_groups.tactics_v3.defensive_width = 90;
    const std::string groups = R"("tacticsV3":{"defensiveWidth":90})";
    struct Case {
        std::string text;
        bool accepted;
    };
    // The format text must match exactly in case, spacing and JSON kind. White space after the
    // document and a byte order mark before it are allowed, but comments and other trailing text
    // are not. In the last row the same group appears twice with 10 and then 90, and 90 stays.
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
        // Compares whole workspaces, so a single field changed by a refused document would be
        // noticed.
        EXPECT_TRUE(c.accepted ? (w == valid_groups) : (w == W{}))
            << c.text;
    }
    W w;
    // The header alone is a complete document: it is accepted and changes nothing.
    EXPECT_TRUE(w.apply_json(doc("")));
    EXPECT_TRUE(w == W{});
}

// The header fields treat odd input differently. An empty project name gives the default name,
// while an empty source app is stored as it is. The limits are 80 and 40 bytes.
TEST(WorkspaceDocument, HeaderRules) {
    struct Case {
        std::string member;
        std::function<bool(const W&)> holds;
    };
    const std::string hundred(100, 'p');
    // 79 letters plus the two bytes added next make 81 bytes, one over the limit.
    std::string turkish(79, 'a');
    turkish += "\xC5\x9F";  // "ş" would be cut in half at 80 bytes
    // A revision of 0 is raised to 1, while 7.0, -3 and "7" are not unsigned integers and leave
    // the old value. Too large a revision stops at 4294967295: 4294967301 is 2^32 + 5 and would
    // become 5 if it wrapped, as the goal counters do.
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
        // 3 differs from the 1 given for zero and from the 7 in the refused rows, so a kept value
        // can be recognised.
        w.revision = 3;
        ASSERT_TRUE(w.apply_json(doc(c.member))) << c.member;
        EXPECT_TRUE(c.holds(w)) << c.member;
    }
}

TEST(WorkspaceDocument, LateWaveGroupsAreReadAfterTheOlderGroupsAndNotLeftEmpty) {
    const std::string text = W{}.to_json_pretty();
    const nlohmann::json parsed = workspace_test::parse(text);
    for (const auto& [key, value] : parsed.items())
        EXPECT_TRUE(!value.is_object() || !value.empty()) << key << " is written as an empty group";
    for (const char* key : {"mindManagerTactical", "crowdCharNetGlobe", "routeMenuPadDialogue", "careerTacticsFlTraining",
                            "choreoZavoniMenuApi", "cupReplayBridgeChoreo"})
        EXPECT_EQ(text.find(std::string("\"") + key + "\": {}"), std::string::npos) << key;

    // Several groups in one document, among them two of the wrong JSON kind, an array and a
    // string. Those two are skipped without stopping the groups around them from being read.
    W w;
    ASSERT_TRUE(w.apply_json(doc(R"("mindManagerTactical":{"playerStat99":120,"managerAction":"improve-attack"},)"
                                 R"("matchLoopLabPause":{"maxFps":60.5},)"
                                 R"("phoneSquadsSettingsLocker":{"settingsHomeShirtHex":"#1E3A8A","lockerTeammateId":"keeper_quendo"},)"
                                 R"("milestonesTacticsBootProbe":{"probeRainIntensity":1e39},)"
                                 R"("careerDevSimStaff":[],"cupReplayBridgeChoreo":"x")")));
    // Starts from the defaults and changes five fields, so comparing whole workspaces also proves
    // that nothing else moved. The player stat 120 is held to 99 and the 60.5 frames are cut to
    // 60.
    W expected;
    expected.mind_manager_tactical.config.player_stat = 99;
    expected.mind_manager_tactical.shown.manager_action = "improve-attack";
    expected.match_loop_lab_pause.tick_loop.max_fps = 60;
    expected.phone_squads_settings_locker.teammate_id = "keeper_quendo";
    // 1e39 ends at 2.0 here, whereas in the float field of the ball group the same number falls to
    // the minimum.
    expected.milestones_tactics_boot_probe.rain_intensity = 2.0;
    EXPECT_TRUE(w == expected);
    W again;
    ASSERT_TRUE(again.apply_json(w.to_json_pretty()));
    EXPECT_TRUE(again == w);
}

/// Fills a fresh document with values away from the defaults.
void fill_non_default_document(W& w) {
    // The letters outside ASCII take two bytes each in UTF-8 and must come through writing and
    // reading unchanged. Values in this function have to be ones the reader keeps as they are: a
    // clamped number or an unknown word would break the round trip.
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
    // Set after the preset, since the assignment above replaces the whole record.
    w.dribbling.tether_spring = 9.5f;
    // Filled by position, as are the other braced records here, so reordering the fields of such a
    // type changes what these values mean. The last value, 0xDEADBEEF, is above the signed 32-bit
    // maximum and would turn negative in a signed field.
    w.tactics_v3 = {"3-4-3", 10, 20, 30, 40, 99, 0xDEADBEEFu};
    w.broadcast_atmosphere = {"end_to_end", 30.0f, 1.5f, "night", "fog", 0.9f, 2.2f};
    w.match_telemetry = {3, 2, 88, 61.5f, 14, 9, 2.25f, 1.5f, 512, 333, 12, 15, 4, 11, 1234.5f, "Gol — Çağrı 88'"};
    w.studio_bridge = {3, true, true, "celebración"};
    w.club_override = {"Kartal Spor Kulübü", "KSK1", "#ABCDEF", "#00ff00", "#123456"};
    w.animation_bank = {1200, 300, 450, 88, 60, 75, 400};
    w.audio_mix = {true, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.9f, "en", "deep_sea"};
    w.replay_moment = {"near_miss", "tactical_high", 77, 4620.25f, 12.5f, 1.25f, false, false, 23, "Direkten döndü"};
    w.penalty_shootout = PenaltyShootoutSnapshot::preset_by_name("dramatic_4_4");
    // Adds one kick to the list the preset supplied, so the record no longer equals any state the
    // preset alone gives.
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
    // Adds or changes a single override and keeps the others from the preset. The value false
    // matters too, as an entry switched off is not the same as a missing one.
    w.v3_flags.overrides["v3-gk-sweeper"] = false;
    w.v3_flags.home_off = {"carry", "gk-1v1"};
    w.v3_flags.away_off = {"epv"};
    w.set_piece_scenario = {"corner_right", "away", 11, -52.0f, -33.5f, 2, 74.5f, -55.0f};
    w.squad_lineup = SquadLineupSnapshot::from_club_squad(ClubSquad::fc_corvana_5star(), "5-3-2");
    w.squad_lineup.team_name = "Çorvana Şehir";
    // Needs at least four starters, which the line-up built from the sample squad has to supply.
    w.squad_lineup.starters[3].name = "Ömer Işık";
}

// Checks both directions: the workspace read back equals the one written, and writing it again
// gives the same bytes.
TEST(WorkspaceDocument, NonDefaultDocumentRoundTripsByteForByte) {
    W w;
    fill_non_default_document(w);
    const std::string text = w.to_json_pretty();
    W back;
    ASSERT_TRUE(back.apply_json(text));
    EXPECT_TRUE(back == w);
    EXPECT_EQ(back.to_json_pretty(), text);
    // Guards the test itself: if the text were the default one, a reader that ignored its input
    // would pass as well.
    EXPECT_NE(text, W{}.to_json_pretty());
}

// Gathers values that can be set in code but do not come back the same, which is why they are kept
// out of the round trip above. They share one document, so none of them may make the reader refuse
// it.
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
    // Written by one workspace and read by a new one, so a field that is not in the text shows its
    // default.
    ASSERT_TRUE(back.apply_json(w.to_json_pretty()));
    EXPECT_EQ(back.revision, 1u);
    EXPECT_EQ(back.ball.gravity_mps2, 9.81f);
    EXPECT_EQ(back.ai.shot_max_dist_m, 40.0f);
    EXPECT_EQ(back.dribbling.profile_id, "v29");
    // Checked field by field: the source holds NaN, which does not equal even itself, so comparing
    // whole workspaces would be no use here.
    EXPECT_EQ(back.referee.strictness, 0.05f);
    EXPECT_TRUE(back.v3_flags.overrides.empty());
    // "Carry" is turned to lower case and "v3-runs" loses its prefix, and the order of the list is
    // kept.
    EXPECT_EQ(back.v3_flags.home_off, (std::vector<std::string>{"carry", "runs"}));
}

}  // namespace
}  // namespace quor::jov
