// The recent wave's records: default groups and routes against hand-written texts, round trips, a hostile
// document, the match-length normaliser, and the two waves sharing one document.
#include "jov/workspace_waves/recent_wave.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/workspace_waves/career_wave.h"

namespace quor::jov {
namespace {

using nlohmann::json;

// Reads the file in binary mode, so its bytes are compared with no line-ending conversion. A file
// that cannot be opened gives an empty string: the text comparisons then fail as a mismatch, and
// the hostile test fails when json::parse throws on empty input.
std::string recent_golden(const std::string& name) {
    std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/tests/jov/workspace_waves/golden/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The form all written texts are compared in: two-space indent, non-ASCII characters left
// unescaped, and a final newline that the golden files must have too. With the replace handler,
// invalid UTF-8 is printed as a replacement character, where the default handler would make dump
// throw.
std::string recent_print(const json& document) {
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// Starts from an empty object, so the text holds what the recent wave's writer adds and nothing
// else.
std::string recent_written(const RecentLabWorkspaces& records) {
    json document = json::object();
    detail::serialize_recent_lab_workspaces(document, records);
    return recent_print(document);
}

// One valid non-default value in every field.
RecentLabWorkspaces recent_perturbed() {
    // The values must lie inside the reader's limits, because the round trip expects them back
    // unchanged and a clamped one would break the comparison. Each must also differ from the
    // default, or a key that is never read would go unnoticed. A new field in any of the groups
    // needs a line here.
    RecentLabWorkspaces r;
    auto& mt = r.morale_tutorial_clock;
    mt.season = 99;
    mt.week = 52;
    mt.fixture_id = std::string(64, 'x');
    mt.match_length_minutes = 12;
    mt.second_half = true;
    mt.match_state = "halftime";
    mt.tutorial_completed_count = 16;
    mt.active_tutorial_step = "pressured_through_pass";
    mt.input_deadzone = 0.4f;
    mt.input_response_rate = 2.0f;
    mt.show_heavy_rain_puddles = false;
    auto& cc = r.coach_coverage;
    // Kept whole by the round trip, so 48 characters must stay within the reader's length limit
    // for this field. The runs of 64, 32 and 24 characters in the other groups do the same for
    // theirs.
    cc.club_name = std::string(48, 'k');
    // An empty manager name is a value in its own right and must survive the round trip. An empty
    // clubName is treated differently: the single-field test expects it to leave "Dada VA" in a
    // default record.
    cc.manager_name = "";
    cc.personality_slug = "counter_master";
    cc.defensive_style = "drop-back";
    cc.defensive_depth = 1;
    cc.build_up_play = "long-ball";
    cc.chance_creation = "direct-passing";
    cc.narrow_attacking_width = true;
    cc.ball_flight_model = "engine";
    cc.uniform_pattern = 13;
    cc.coverage_violations = 9;
    auto& rr = r.realism_replay;
    rr.profile_id = "park-the-bus";
    rr.real_timebase = true;
    rr.overall_score = 0.5f;
    rr.probe_shot_x = 105.0f;
    rr.probe_shot_y = -34.0f;
    rr.probe_is_header = true;
    rr.probe_pass_kind = 6;
    rr.replay_angle = "behindGoal";
    rr.replay_loops = 4;
    rr.var_offside_depth_m = 49.5f;
    rr.haptic_event = "sprint_stride";
    // 0.01 has no exact binary form, so this field also checks that a float printed as text
    // narrows back to the very same float.
    rr.haptic_intensity = 0.01f;
    auto& ps = r.player_skill_set_piece;
    ps.archetype_preset = "sweeper-gk";
    ps.role = "GK";
    ps.primary_position = "GK";
    ps.overall = 40;
    ps.dribbling_stat = 99;
    ps.tight_possession_stat = 41;
    ps.finishing_stat = 40;
    ps.low_pass_stat = 98;
    ps.touch_length_scale = 1.48f;
    ps.active_routine = "corner-right-attack";
    ps.primary_taker_id = std::string(32, 'i');
    ps.has_playstyle_plus = false;
    auto& gn = r.goal_net_physics;
    gn.preset_id = "futsal-street-low";
    gn.goal_style = "championship";
    gn.net_system = "hex";
    gn.contact_panel = "top";
    gn.shot_kind = "finesse";
    gn.shot_speed_mps = 5.0f;
    gn.ball_physics_id = "power-heavy";
    gn.pitch_condition = "muddy-extreme";
    gn.pitch_style = std::string(24, 'p');
    gn.grass_style = "g";
    gn.pitch_line_color = "orange";
    gn.time_of_day = "night";
    gn.weather = "rain-heavy";
    gn.peak_pocket_bulge_m = 2.0f;
    gn.floodlights_active = false;
    return r;
}

// The routes are joined one per line in the order the groups stand in the record, so the golden
// routes file must keep that order and end with a newline.
TEST(RecentWave, DefaultGroupsAndRoutesMatchTheHandWrittenTexts) {
    const RecentLabWorkspaces r;
    EXPECT_EQ(recent_written(r), recent_golden("recent_default.json"));
    const std::string routes = r.morale_tutorial_clock.build_tutorial_bootstrap_route() + "\n" +
                               r.coach_coverage.build_coach_coverage_route() + "\n" +
                               r.realism_replay.build_realism_match_route() + "\n" +
                               r.player_skill_set_piece.build_skill_setpiece_route() + "\n" +
                               r.goal_net_physics.build_goal_net_route() + "\n";
    EXPECT_EQ(routes, recent_golden("recent_default_routes.txt"));
}

TEST(RecentWave, RoundTripsReproduceEveryField) {
    const RecentLabWorkspaces defaults;
    const RecentLabWorkspaces perturbed = recent_perturbed();
    // Each direction catches something the other would miss. Reading defaults over the perturbed
    // record shows a default value that is left out on writing or skipped on reading. Reading
    // perturbed values over defaults shows a field that is reset and never taken from the
    // document.
    for (const auto& [from, into] : {std::pair{defaults, perturbed}, std::pair{perturbed, defaults}}) {
        json document = json::object();
        detail::serialize_recent_lab_workspaces(document, from);
        RecentLabWorkspaces read = into;
        // The document goes through printed text and back, so number formatting and string
        // escaping are tested along with the field mapping.
        detail::parse_recent_lab_workspaces(json::parse(recent_print(document)), read);
        EXPECT_EQ(read, from);
        // Writing the record just read must give the same bytes again, so a second save of an
        // unchanged workspace leaves the text as it was.
        EXPECT_EQ(recent_written(read), recent_print(document));
    }
}

TEST(RecentWave, HostileDocumentReadsToTheHandDerivedGroups) {
    RecentLabWorkspaces r;
    // The golden input must be well-formed JSON, since json::parse throws otherwise; what is
    // hostile is its content. It is read over a default record, so the expected text shows
    // defaults wherever a value is ignored.
    detail::parse_recent_lab_workspaces(json::parse(recent_golden("recent_hostile.json")), r);
    EXPECT_EQ(recent_written(r), recent_golden("recent_hostile_expected.json"));
}

TEST(RecentWave, BothWavesOnOneRootLeaveEachOthersRecordsAlone) {
    json document = json::object();
    detail::serialize_career_lab_workspaces(document, CareerLabWorkspaces{});
    detail::serialize_recent_lab_workspaces(document, recent_perturbed());
    // 21 career keys plus 5 recent ones. A key name used by both waves would be counted once and
    // make the sum too small. Adding a group to either wave changes this number.
    EXPECT_EQ(document.size(), 21u + 5u);

    // Reading the recent wave never touches career records, and the other way round.
    CareerLabWorkspaces career;
    // Off-default values make the later read visible: the document holds default career records,
    // so parsing it must bring these two fields back.
    career.competition_kit.format = "cup";
    career.competition_kit.team_count = 32;
    const CareerLabWorkspaces career_before = career;
    RecentLabWorkspaces recent;
    detail::parse_recent_lab_workspaces(document, recent);
    EXPECT_EQ(recent, recent_perturbed());
    EXPECT_EQ(career, career_before);
    detail::parse_career_lab_workspaces(document, career);
    EXPECT_EQ(career, CareerLabWorkspaces{});
    EXPECT_EQ(recent, recent_perturbed());

    // Each writer replaces only its own keys.
    json again = document;
    // By now career equals what the document already holds, so writing it again must change
    // nothing, neither its own keys nor the perturbed recent groups beside them.
    detail::serialize_career_lab_workspaces(again, career);
    EXPECT_EQ(again, document);
}

// An odd input between 4 and 12 lies exactly midway between two lengths, and the table fixes which
// one wins: 5 gives 4, 7 gives 8, 9 gives 8 and 11 gives 10. The ties do not all go the same way,
// so a plain round-up or round-down would fail. The INT32 rows need a distance that does not
// overflow int: INT32_MIN minus 4 has no 32-bit result.
TEST(RecentWave, MatchLengthTakesTheNearestAllowedLengthWithoutOverflow) {
    const struct {
        int minutes, length;
    } cases[] = {{5, 4},   {6, 6},  {7, 8},  {9, 8},         {11, 10},       {100, 12},
                 {-3, 4},  {0, 4},  {12, 12}, {INT32_MIN, 4}, {INT32_MAX, 12}};
    for (const auto& c : cases)
        EXPECT_EQ(MoraleTutorialClockWorkspaceSnapshot::normalize_match_length(c.minutes), c.length) << c.minutes;
    // The same rule reached through the reader. 18446744073709551615 is 2^64 - 1, which would turn
    // into -1 and then 4 if cast to a signed type, so 12 shows that it is held at the top. The
    // quoted "10" is a string, not a number, and leaves the 6 set beforehand.
    const struct {
        const char* value;
        int length;
    } read_cases[] = {{"7.9", 8}, {"1e300", 12}, {"-1e300", 4}, {"18446744073709551615", 12}, {"\"10\"", 6}};
    for (const auto& c : read_cases) {
        RecentLabWorkspaces r;
        r.morale_tutorial_clock.match_length_minutes = 6;
        // The value is spliced in as text so that the JSON parser decides its type: floating
        // point, unsigned integer or string.
        detail::parse_recent_lab_workspaces(
            json::parse(std::string(R"({"moraleTutorialClock": {"matchLengthMinutes": )") + c.value + "}}"), r);
        EXPECT_EQ(r.morale_tutorial_clock.match_length_minutes, c.length) << c.value;
    }
}

TEST(RecentWave, ReadingRulesOfSingleFields) {
    // Each row reads one key into a default record. Fractions are cut, not rounded: week 7.9 gives
    // 7. The manager name takes 47 bytes up to its S, and the two-byte letter after that is
    // dropped whole, never split. A probeShotY of 1e300 does not fit a float and becomes the lower
    // bound -34, not the upper one. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    const struct {
        const char* group;
        const char* body;
        bool (*check)(const RecentLabWorkspaces&);
    } cases[] = {
        {"moraleTutorialClock", R"({"fixtureId": ""})", [](const RecentLabWorkspaces& r) { return r.morale_tutorial_clock.fixture_id == "lg-w12-cm-cv"; }},
        {"moraleTutorialClock", R"({"season": -0.5})", [](const RecentLabWorkspaces& r) { return r.morale_tutorial_clock.season == 1; }},
        {"moraleTutorialClock", R"({"week": 7.9})", [](const RecentLabWorkspaces& r) { return r.morale_tutorial_clock.week == 7; }},
        {"moraleTutorialClock", R"({"matchState": "replay"})", [](const RecentLabWorkspaces& r) { return r.morale_tutorial_clock.match_state == "replay"; }},
        {"coachCoverage", R"({"defensiveDepth": 64.9})", [](const RecentLabWorkspaces& r) { return r.coach_coverage.defensive_depth == 64; }},
        {"coachCoverage", R"({"defensiveDepth": "7"})", [](const RecentLabWorkspaces& r) { return r.coach_coverage.defensive_depth == 64; }},
        {"coachCoverage", R"({"clubName": ""})", [](const RecentLabWorkspaces& r) { return r.coach_coverage.club_name == "Dada VA"; }},
        {"coachCoverage", "{\"managerName\": \"" "\\u00c7" "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRS" "\\u00e7" "\"}",
         [](const RecentLabWorkspaces& r) { return r.coach_coverage.manager_name == "\xc3\x87" "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRS"; }},
        {"realismReplay", R"({"replayAngle": "behindGoal"})", [](const RecentLabWorkspaces& r) { return r.realism_replay.replay_angle == "behindGoal"; }},
        {"realismReplay", R"({"probeShotY": 1e300})", [](const RecentLabWorkspaces& r) { return r.realism_replay.probe_shot_y == -34.0f; }},
        {"realismReplay", R"({"replayLoops": 4294967301})", [](const RecentLabWorkspaces& r) { return r.realism_replay.replay_loops == 4; }},
    };
    for (const auto& c : cases) {
        RecentLabWorkspaces r;
        // nlohmann turns a braced list of string-and-value pairs into an object, so this document
        // has the one group as its single key and the reader finds the other four missing.
        detail::parse_recent_lab_workspaces(json{{c.group, json::parse(c.body)}}, r);
        EXPECT_TRUE(c.check(r)) << c.group << " " << c.body;
    }
    // A group that is not an object leaves only its own record unchanged.
    RecentLabWorkspaces r = recent_perturbed();
    // The null group must not stop the read: the group after it is still applied, taking
    // replay_loops from 4 to 1.
    detail::parse_recent_lab_workspaces(json::parse(R"({"coachCoverage": null, "realismReplay": {"replayLoops": 1}})"), r);
    EXPECT_EQ(r.coach_coverage, recent_perturbed().coach_coverage);
    EXPECT_EQ(r.realism_replay.replay_loops, 1);
}

TEST(RecentWave, RoutesFallBack) {
    RecentLabWorkspaces r = recent_perturbed();
    // The club in this route does not come from the coach group, whose club_name is a run of k's
    // here. The space is percent-encoded.
    EXPECT_EQ(r.morale_tutorial_clock.build_tutorial_bootstrap_route(),
              "index.html#training?type=tutorial&tutorial=1&club=Dada%20VA");
    EXPECT_EQ(r.coach_coverage.build_coach_coverage_route(), "index.html#career-squad?tactics=v3&physics=engine&depth=1");
    // Fields are set directly here, without the reader, so the route builders themselves must cope
    // with bad values. Words match by exact case, so "Engine" falls back to realistic, and a depth
    // of 500 is held at 100.
    r.coach_coverage.ball_flight_model = "Engine";
    r.coach_coverage.defensive_depth = 500;
    EXPECT_EQ(r.coach_coverage.build_coach_coverage_route(),
              "index.html#career-squad?tactics=v3&physics=realistic&depth=100");
    EXPECT_EQ(r.realism_replay.build_realism_match_route(),
              "index.html#game?realism=1&profile=park-the-bus&replayAngle=behindGoal");
    EXPECT_EQ(r.player_skill_set_piece.build_skill_setpiece_route(),
              "index.html#career-squad?setpiece=corner-right-attack&role=GK");
    // Neither case folding nor prefix matching applies: "gk" becomes FW, and "corner" does not
    // find "corner-right-attack" but falls back to free-kick-near.
    r.player_skill_set_piece.role = "gk";
    r.player_skill_set_piece.active_routine = "corner";
    EXPECT_EQ(r.player_skill_set_piece.build_skill_setpiece_route(),
              "index.html#career-squad?setpiece=free-kick-near&role=FW");
    EXPECT_EQ(r.goal_net_physics.build_goal_net_route(),
              "index.html#game?goalStyle=championship&netSystem=hex&time=night&weather=rain-heavy");
    r.goal_net_physics.goal_style = "arena";
    r.goal_net_physics.net_system = "Hex";
    r.goal_net_physics.time_of_day = "dusk";
    r.goal_net_physics.weather = "fog";
    EXPECT_EQ(r.goal_net_physics.build_goal_net_route(),
              "index.html#game?goalStyle=broadcast&netSystem=balanced&time=afternoon&weather=sunny");
    r.realism_replay.profile_id = "arcade";
    // One lower-case letter is enough to lose the match with "behindGoal" and fall back to
    // broadcast.
    r.realism_replay.replay_angle = "behindgoal";
    EXPECT_EQ(r.realism_replay.build_realism_match_route(),
              "index.html#game?realism=1&profile=wyscout-pro&replayAngle=broadcast");
}

// JSON has no NaN or infinity, and nlohmann would print either as null, so the writer has to put a
// finite number in their place. Positive infinity also goes to the lower bound: the response rate
// becomes 2.0, not the top of its range.
TEST(RecentWave, NonFiniteFractionsAreWrittenAsTheirLowerBound) {
    RecentLabWorkspaces r;
    r.realism_replay.probe_shot_y = std::numeric_limits<float>::quiet_NaN();
    r.morale_tutorial_clock.input_response_rate = std::numeric_limits<float>::infinity();
    json document = json::object();
    detail::serialize_recent_lab_workspaces(document, r);
    EXPECT_EQ(document["realismReplay"]["probeShotY"], -34.0);
    EXPECT_EQ(document["moraleTutorialClock"]["inputResponseRate"], 2.0);
}

}  // namespace
}  // namespace quor::jov
