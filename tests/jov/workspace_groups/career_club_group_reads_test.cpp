// The career and club labs' groups: the team count held to the format and its normaliser, the reading rule of
// single fields, the stadium sizes and the tactics schema version.
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/anim_tuning_route.h"
#include "jov/workspace_groups/calendar_replay_route.h"
#include "jov/workspace_groups/career_sim_record.h"
#include "jov/workspace_groups/character_motion_route.h"
#include "jov/workspace_groups/club_builder_route.h"
#include "jov/workspace_groups/club_economy_record.h"
#include "jov/workspace_groups/competition_kit_record.h"
#include "jov/workspace_groups/development_budget_record.h"
#include "jov/workspace_groups/facility_record.h"
#include "jov/workspace_groups/football_life_record.h"
#include "jov/workspace_groups/manager_discipline_route.h"
#include "jov/workspace_groups/match_labs_route.h"
#include "jov/workspace_groups/media_press_route.h"
#include "jov/workspace_groups/play_style_adapter_route.h"
#include "jov/workspace_groups/set_piece_probe_route.h"
#include "jov/workspace_groups/stadium_architect_route.h"
#include "jov/workspace_groups/street_match_route.h"
#include "jov/workspace_groups/tactics_v3_route.h"
#include "jov/workspace_groups/transfer_scout_record.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/rules/common/group_read.h"
#include "tests/jov/workspace_groups/group_test_files.h"

namespace quor::jov {
namespace {

using nlohmann::json;

// Each row stores a format and a count, reads one competitionKit group over them and checks both
// results. The rows fix the order of work: the format is settled first, then the count, new or
// stored, is fitted to that format. So {"format": "league"} over a stored cup of 4 gives 8, and
// {"format": "league", "teamCount": 20} over a stored cup of 8 gives 16. The presence of the group
// is enough to start the fitting: with {} a stored cup of 5 becomes 4, although the text names
// neither field.
TEST(CareerClubGroups, TeamCountIsHeldToTheFormatWheneverTheGroupIsPresent) {
    const struct {
        // Stays in force when the text brings no usable format. With "format": "League" and
        // "teamCount": "12" both members are refused, and the stored cup of 32 comes out as it
        // went in.
        const char* stored_format;
        // Need not be a size the format allows. The rows with a cup of 5 and a league of 4 start
        // from such a count to show that a stored one is fitted as well.
        int stored_count;
        // JSON text and not a json value, so that 11.5, 1e300 and the quoted "12" pass through the
        // parser as they would from a saved document.
        const char* group;
        // Matching is case-sensitive: "League" is not taken as "league", so the stored format
        // remains and the count is fitted to that one.
        const char* format;
        // Cup counts go to the nearest of 4, 8, 16 and 32, and a tie goes down: 6 gives 4, 7 gives
        // 8, 24 gives 16 and 25 gives 32. In a league the tie at 12 goes up to 16, while 11 gives
        // 8. A fraction is rounded before the fitting: 11.5 is nearer to 8 than to 16, yet it
        // becomes 12 and so gives 16. Values far outside end at the nearest size, -3 at 4 and
        // 1e300 at 32.
        int count;
    } cases[] = {
        {"league", 16, R"({"format": "nations"})", "nations", 8},
        {"cup", 4, R"({"format": "league"})", "league", 8},
        {"cup", 5, R"({})", "cup", 4},
        {"league", 8, R"({"teamCount": 12})", "league", 16},
        {"league", 16, R"({"teamCount": 11})", "league", 8},
        {"league", 8, R"({"teamCount": 11.5})", "league", 16},
        {"cup", 8, R"({"teamCount": 6})", "cup", 4},
        {"cup", 8, R"({"teamCount": 7})", "cup", 8},
        {"cup", 8, R"({"teamCount": 13})", "cup", 16},
        {"cup", 8, R"({"teamCount": 24})", "cup", 16},
        {"cup", 8, R"({"teamCount": 25})", "cup", 32},
        {"cup", 8, R"({"teamCount": -3})", "cup", 4},
        {"cup", 8, R"({"teamCount": 1e300})", "cup", 32},
        {"cup", 32, R"({"format": "League", "teamCount": "12"})", "cup", 32},
        {"league", 4, R"({"format": "League"})", "league", 8},
        {"cup", 8, R"({"format": "league", "teamCount": 20})", "league", 16},
    };
    for (const auto& c : cases) {
        // A new block for each row, so that no row inherits what an earlier one read.
        CareerClubBlock r;
        r.competition_kit.format = c.stored_format;
        // Assigned straight to the member, past the normaliser; that is how a count that does not
        // suit the format gets into the block.
        r.competition_kit.team_count = c.stored_count;
        // The nested braces make an object with one key: nlohmann::json treats a list as an object
        // when each of its elements is a two-item list starting with a string. The other career
        // and club groups are absent from this document.
        group_test::read_career_club_groups(json{{"competitionKit", group_test::parse(c.group)}}, r);
        EXPECT_EQ(r.competition_kit.format, c.format) << c.group;
        // The EXPECT checks do not stop the test, so one run reports every failing row, and the
        // group text in the message tells the rows apart.
        EXPECT_EQ(r.competition_kit.team_count, c.count) << c.group;
    }
}

// Here the normaliser is called without the JSON reader, so nothing has refused or limited the
// arguments beforehand. "nations" gives 8 even for 32. A format outside the known names is not an
// error: "knockout" with 12 gives 8, the lower side of the tie, where a league with 12 gives 16.
TEST(CareerClubGroups, NormaliserTakesAnyIntAndAnyFormatText) {
    const struct {
        const char* format;
        // The int extremes must come out as the smallest or largest size: INT32_MIN gives 8 in a
        // league and 4 in a cup. A search for the nearest size that subtracts in int would
        // overflow there, since 4 - INT32_MIN does not fit an int.
        int count, result;
    } cases[] = {{"nations", 32, 8}, {"league", 12, 16}, {"league", INT32_MIN, 8}, {"", INT32_MAX, 32},
                 {"cup", INT32_MIN, 4}, {"knockout", 12, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(CompetitionKitWorkspaceSnapshot::normalize_team_count(c.format, c.count), c.result)
            << c.format << " " << c.count;
}

// Each row reads a single group, mostly with one member, and checks one rule. Three outcomes
// recur. A number beyond a field's limits is moved to the limit: homePattern 20 gives 13, jitterMs
// 500 gives 120. A fraction meant for a whole-number field is rounded in some groups and cut off
// in others. A text outside the accepted set, or a value of the wrong type, gives a fixed
// fallback: side "neutral" gives "home", inputDelayFrames true gives 3, and replaySpeed "0.5"
// gives 0.35 because the quoted number is not parsed.
TEST(CareerClubGroups, ReadingRulesOfSingleFields) {
    // {group, document of that group, check}
    const struct {
        // Root key in the document, which need not match the member it fills: "zuzadereVivi" is
        // read into football_life. The same holds one level down, where "sideSize" fills
        // side_size_outfield. These strings are the stored names, so renaming a C++ member must
        // leave them as they are, or existing documents lose the value.
        const char* group;
        // How a fraction becomes an int depends on the field. Some round, with halves going up:
        // startingBudget 2.5 gives 3, where rounding to even would give 2, and 12.4 gives 12.
        // Others cut off: playersInBox 3.9 gives 3, activePlayStyleCount 2.9 gives 2, sideSize 5.8
        // gives 5. Swapping one conversion for the other changes what an existing document loads
        // as. Seeds differ again: in careerSim 4294967297, which is 2^32 + 1, wraps to 1, whereas
        // a competitionKit seed of -1 gives 2027 and does not wrap.
        const char* body;
        // A plain function pointer, so the lambdas cannot capture anything and see just the block.
        // Floats are compared exactly, which is why the expected values carry the f suffix: a
        // float 0.35 widened to double does not equal the double 0.35. The row with both window
        // members writes its expectation as 0.5f + 0.01f because that sum need not equal the
        // literal 0.51f. It shows that the end is kept 0.01 after the start: 0.5 with an end of
        // 0.2 gives 0.51. A start of 1 gives 0.99, which leaves room for that gap.
        bool (*check)(const CareerClubBlock&);
    } cases[] = {
        {"competitionKit", R"({"seed": 2027.0})", [](const CareerClubBlock& r) { return r.competition_kit.seed == 2027u; }},
        {"competitionKit", R"({"seed": -1})", [](const CareerClubBlock& r) { return r.competition_kit.seed == 2027u; }},
        {"competitionKit", R"({"homePattern": 20})", [](const CareerClubBlock& r) { return r.competition_kit.home_pattern == 13; }},
        {"competitionKit", R"({"competitionLabel": ""})", [](const CareerClubBlock& r) { return r.competition_kit.competition_label == "JOV ELIT LIG"; }},
        {"facilityCampus", R"({"unlockedFloors": 4.4})", [](const CareerClubBlock& r) { return r.facility_campus.unlocked_floors == 4; }},
        {"facilityCampus", R"({"unlockedFloors": 9})", [](const CareerClubBlock& r) { return r.facility_campus.unlocked_floors == 4; }},
        {"facilityCampus", R"({"activeFloor": -1})", [](const CareerClubBlock& r) { return r.facility_campus.active_floor == 0; }},
        {"facilityCampus", R"({"cutawayFloor": 2.5})", [](const CareerClubBlock& r) { return r.facility_campus.cutaway_floor == 3; }},
        {"facilityCampus", R"({"presidentOfficeTier": "premium"})", [](const CareerClubBlock& r) { return r.facility_campus.president_office_tier == "normal"; }},
        {"facilityCampus", R"({"presidentOfficeTier": "basic"})", [](const CareerClubBlock& r) { return r.facility_campus.president_office_tier == "basic"; }},
        {"zuzadereVivi", R"({"chapterId": "ch5_league_glory"})", [](const CareerClubBlock& r) { return r.football_life.chapter_id == "ch5_league_glory"; }},
        {"zuzadereVivi", R"({"heightCm": 150})", [](const CareerClubBlock& r) { return r.football_life.height_cm == 168; }},
        {"zuzadereVivi", R"({"heightCm": 175.5})", [](const CareerClubBlock& r) { return r.football_life.height_cm == 176; }},
        {"zuzadereVivi", R"({"weightKg": 59.4})", [](const CareerClubBlock& r) { return r.football_life.weight_kg == 60; }},
        {"zuzadereVivi", R"({"playerMorale": 100.4})", [](const CareerClubBlock& r) { return r.football_life.player_morale == 100; }},
        {"zuzadereVivi", R"({"episodeId": "ep 1"})", [](const CareerClubBlock& r) { return r.football_life.episode_id == "ep_1_1_street_kickoff"; }},
        {"clubEconomy", R"({"month": 12.49})", [](const CareerClubBlock& r) { return r.club_economy.month == 12; }},
        {"clubEconomy", R"({"month": 13})", [](const CareerClubBlock& r) { return r.club_economy.month == 12; }},
        {"clubEconomy", R"({"stadiumCapacity": 2500})", [](const CareerClubBlock& r) { return r.club_economy.stadium_capacity == 2000; }},
        {"clubEconomy", R"({"stadiumCapacity": 1199.5})", [](const CareerClubBlock& r) { return r.club_economy.stadium_capacity == 1200; }},
        {"clubEconomy", R"({"teamOverall": 100})", [](const CareerClubBlock& r) { return r.club_economy.team_overall == 99; }},
        {"clubEconomy", R"({"liveMascotCount": 5})", [](const CareerClubBlock& r) { return r.club_economy.live_mascot_count == 4; }},
        {"clubEconomy", R"({"activeDepartment": "finance"})", [](const CareerClubBlock& r) { return r.club_economy.active_department == "technical"; }},
        {"clubEconomy", R"({"focusRoleId": "a/b"})", [](const CareerClubBlock& r) { return r.club_economy.focus_role_id == "head-coach"; }},
        {"clubEconomy", R"({"careerScreen": "hub"})", [](const CareerClubBlock& r) { return r.club_economy.career_screen == "hub"; }},
        {"broadcastAnalytics", R"({"stingerHoldMs": -20})", [](const CareerClubBlock& r) { return r.broadcast_analytics.stinger_hold_ms == 0; }},
        {"broadcastAnalytics", R"({"stingerHoldMs": 119.5})", [](const CareerClubBlock& r) { return r.broadcast_analytics.stinger_hold_ms == 120; }},
        {"broadcastAnalytics", R"({"homeXg": -0.2})", [](const CareerClubBlock& r) { return r.broadcast_analytics.home_xg == 0.0f; }},
        {"broadcastAnalytics", R"({"homeXg": 2})", [](const CareerClubBlock& r) { return r.broadcast_analytics.home_xg == 2.0f; }},
        {"broadcastAnalytics", R"({"mvpRating": 10.5})", [](const CareerClubBlock& r) { return r.broadcast_analytics.mvp_rating == 10.0f; }},
        {"broadcastAnalytics", R"({"mvpRating": 1e39})", [](const CareerClubBlock& r) { return r.broadcast_analytics.mvp_rating == 3.5f; }},
        {"broadcastAnalytics", R"({"stingerVariant": "diamond"})", [](const CareerClubBlock& r) { return r.broadcast_analytics.stinger_variant == "diamond"; }},
        {"broadcastAnalytics", R"({"venueMode": "Stadium"})", [](const CareerClubBlock& r) { return r.broadcast_analytics.venue_mode == "stadium"; }},
        {"onlineNetcode", R"({"baseRttMs": -10})", [](const CareerClubBlock& r) { return r.online_netcode.base_rtt_ms == 0.0f; }},
        {"onlineNetcode", R"({"baseRttMs": 1e39})", [](const CareerClubBlock& r) { return r.online_netcode.base_rtt_ms == 0.0f; }},
        {"onlineNetcode", R"({"jitterMs": 500})", [](const CareerClubBlock& r) { return r.online_netcode.jitter_ms == 120.0f; }},
        {"onlineNetcode", R"({"packetLossPct": 30})", [](const CareerClubBlock& r) { return r.online_netcode.packet_loss_pct == 25.0f; }},
        {"onlineNetcode", R"({"inputDelayFrames": 0})", [](const CareerClubBlock& r) { return r.online_netcode.input_delay_frames == 1; }},
        {"onlineNetcode", R"({"inputDelayFrames": 2.4})", [](const CareerClubBlock& r) { return r.online_netcode.input_delay_frames == 2; }},
        {"onlineNetcode", R"({"inputDelayFrames": true})", [](const CareerClubBlock& r) { return r.online_netcode.input_delay_frames == 3; }},
        {"onlineNetcode", R"({"clockSyncEnabled": false})", [](const CareerClubBlock& r) { return !r.online_netcode.clock_sync_enabled; }},
        {"onlineNetcode", R"({"side": "away"})", [](const CareerClubBlock& r) { return r.online_netcode.side == "away"; }},
        {"onlineNetcode", R"({"side": "neutral"})", [](const CareerClubBlock& r) { return r.online_netcode.side == "home"; }},
        {"onlineNetcode", R"({"impairmentPreset": "custom"})", [](const CareerClubBlock& r) { return r.online_netcode.impairment_preset == "custom"; }},
        {"transferScout", R"({"scoutQuality": 10})", [](const CareerClubBlock& r) { return r.transfer_scout.scout_quality == 40; }},
        {"transferScout", R"({"scoutQuality": 73.5})", [](const CareerClubBlock& r) { return r.transfer_scout.scout_quality == 74; }},
        {"transferScout", R"({"baseAccuracyPct": 99})", [](const CareerClubBlock& r) { return r.transfer_scout.base_accuracy_pct == 95; }},
        {"transferScout", R"({"baseCandidateCapacity": 25})", [](const CareerClubBlock& r) { return r.transfer_scout.base_candidate_capacity == 20; }},
        {"transferScout", R"({"transferBudget": -100})", [](const CareerClubBlock& r) { return r.transfer_scout.transfer_budget == 0; }},
        {"transferScout", R"({"transferBudget": "85000"})", [](const CareerClubBlock& r) { return r.transfer_scout.transfer_budget == 85000; }},
        {"transferScout", R"({"regionFocus": "south-america"})", [](const CareerClubBlock& r) { return r.transfer_scout.region_focus == "south-america"; }},
        {"stadiumArchitect", R"({"seatColorHex": "#15805C"})", [](const CareerClubBlock& r) { return r.stadium_architect.seat_color_hex == "#15805C"; }},
        {"stadiumArchitect", R"({"seatCapacity": "1200"})", [](const CareerClubBlock& r) { return r.stadium_architect.seat_capacity == 1200; }},
        {"stadiumArchitect", R"({"lineQuality": 99.5})", [](const CareerClubBlock& r) { return r.stadium_architect.line_quality == 100; }},
        {"stadiumArchitect", R"({"mascotSe": "static-eagle"})", [](const CareerClubBlock& r) { return r.stadium_architect.mascot_se == "static-eagle"; }},
        {"stadiumArchitect", R"({"mascotSe": 3})", [](const CareerClubBlock& r) { return r.stadium_architect.mascot_se == "live-eagle"; }},
        {"stadiumArchitect", R"({"targetRoute": "career-stadium"})", [](const CareerClubBlock& r) { return r.stadium_architect.target_route == "career-stadium"; }},
        {"mediaPress", R"({"clubHandle": "@jov.fc"})", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov.fc"; }},
        {"mediaPress", R"({"clubHandle": "@"})", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov_fc"; }},
        {"mediaPress", R"({"clubHandle": "jov_fc"})", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov_fc"; }},
        {"mediaPress", R"({"clubHandle": "@a-b"})", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov_fc"; }},
        {"mediaPress", R"({"clubHandle": "@a b"})", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov_fc"; }},
        {"mediaPress", "{\"clubHandle\": \"@kul\u00fcp\"}", [](const CareerClubBlock& r) { return r.media_press.club_handle == "@jov_fc"; }},
        {"mediaPress", R"({"followers": 14800.5})", [](const CareerClubBlock& r) { return r.media_press.followers == 14801; }},
        {"mediaPress", R"({"followers": -5})", [](const CareerClubBlock& r) { return r.media_press.followers == 0; }},
        {"mediaPress", R"({"verified": false})", [](const CareerClubBlock& r) { return !r.media_press.verified; }},
        {"mediaPress", R"({"notifCategory": "contracts"})", [](const CareerClubBlock& r) { return r.media_press.notif_category == "all"; }},
        {"mediaPress", R"({"latestHeadline": ""})", [](const CareerClubBlock& r) { return r.media_press.latest_headline.size() == 42; }},
        {"playerDevelopment", R"({"renderLodBias": 0})", [](const CareerClubBlock& r) { return r.player_development.render_lod_bias == 0.4f; }},
        {"playerDevelopment", R"({"renderLodBias": 3})", [](const CareerClubBlock& r) { return r.player_development.render_lod_bias == 2.2f; }},
        {"playerDevelopment", R"({"renderLodBias": 1.5})", [](const CareerClubBlock& r) { return r.player_development.render_lod_bias == 1.5f; }},
        {"playerDevelopment", R"({"renderLodBias": "1.0"})", [](const CareerClubBlock& r) { return r.player_development.render_lod_bias == 1.0f; }},
        {"playerDevelopment", R"({"coachTemperament": "balanced"})", [](const CareerClubBlock& r) { return r.player_development.coach_temperament == "balanced"; }},
        {"playerDevelopment", R"({"hasGym": true})", [](const CareerClubBlock& r) { return r.player_development.has_gym; }},
        {"careerSim", R"({"divisionLevel": 2.5})", [](const CareerClubBlock& r) { return r.career_sim.division_level == 3; }},
        {"careerSim", R"({"matchday": -1})", [](const CareerClubBlock& r) { return r.career_sim.matchday == 0; }},
        {"careerSim", R"({"seed": 4294967297})", [](const CareerClubBlock& r) { return r.career_sim.seed == 1u; }},
        {"careerSim", R"({"seed": 2027.5})", [](const CareerClubBlock& r) { return r.career_sim.seed == 2027u; }},
        {"careerSim", R"({"homeIdentity": "direct"})", [](const CareerClubBlock& r) { return r.career_sim.home_identity == "direct"; }},
        {"calendarReplay", R"({"totalMatchdays": 37.5})", [](const CareerClubBlock& r) { return r.calendar_replay.total_matchdays == 38; }},
        {"calendarReplay", R"({"elapsedDays": -1})", [](const CareerClubBlock& r) { return r.calendar_replay.elapsed_days == 0; }},
        {"calendarReplay", R"({"replaySpeed": 0})", [](const CareerClubBlock& r) { return r.calendar_replay.replay_speed == 0.1f; }},
        {"calendarReplay", R"({"replaySpeed": 1e39})", [](const CareerClubBlock& r) { return r.calendar_replay.replay_speed == 0.1f; }},
        {"calendarReplay", R"({"replaySpeed": "0.5"})", [](const CareerClubBlock& r) { return r.calendar_replay.replay_speed == 0.35f; }},
        {"calendarReplay", R"({"replayAngle": "goal_line"})", [](const CareerClubBlock& r) { return r.calendar_replay.replay_angle == "goal_line"; }},
        {"calendarReplay", R"({"targetScreen": "moment"})", [](const CareerClubBlock& r) { return r.calendar_replay.target_screen == "moment"; }},
        {"clubBuilder", R"({"clubName": ""})", [](const CareerClubBlock& r) { return r.club_builder.club_name == "Quor Athletic FC"; }},
        {"clubBuilder", R"({"startingBudget": 2.5})", [](const CareerClubBlock& r) { return r.club_builder.starting_budget == 3; }},
        {"clubBuilder", R"({"startingBudget": 12.4})", [](const CareerClubBlock& r) { return r.club_builder.starting_budget == 12; }},
        {"clubBuilder", R"({"startingBudget": 60000000})", [](const CareerClubBlock& r) { return r.club_builder.starting_budget == 50000000; }},
        {"clubBuilder", R"({"ownedCount": 40})", [](const CareerClubBlock& r) { return r.club_builder.owned_count == 32; }},
        {"clubBuilder", R"({"ownedCount": -1})", [](const CareerClubBlock& r) { return r.club_builder.owned_count == 0; }},
        {"clubBuilder", R"({"homeShirtHex": 1234567})", [](const CareerClubBlock& r) { return r.club_builder.home_shirt_hex == "#16a34a"; }},
        {"clubBuilder", R"({"targetScreen": "settings"})", [](const CareerClubBlock& r) { return r.club_builder.target_screen == "settings"; }},
        {"tacticsPlanV3", R"({"activeMoment": "defensive-transition"})", [](const CareerClubBlock& r) { return r.tactics_plan_v3.active_moment == "defensive-transition"; }},
        {"tacticsPlanV3", R"({"presetId": "low_block_counter"})", [](const CareerClubBlock& r) { return r.tactics_plan_v3.preset_id == "low_block_counter"; }},
        {"tacticsPlanV3", R"({"focusArchetype": ""})", [](const CareerClubBlock& r) { return r.tactics_plan_v3.focus_archetype == "advanced-forward"; }},
        {"tacticsPlanV3", R"({"pressingIntensity": "all-out"})", [](const CareerClubBlock& r) { return r.tactics_plan_v3.pressing_intensity == "all-out"; }},
        {"tacticsPlanV3", R"({"offsideTrap": 1})", [](const CareerClubBlock& r) { return !r.tactics_plan_v3.offside_trap; }},
        {"managerDiscipline", R"({"evidenceQuality": -0.2})", [](const CareerClubBlock& r) { return r.manager_discipline.evidence_quality == 0.0f; }},
        {"managerDiscipline", R"({"evidenceQuality": 1.4})", [](const CareerClubBlock& r) { return r.manager_discipline.evidence_quality == 1.0f; }},
        {"managerDiscipline", R"({"cooldownMs": 0})", [](const CareerClubBlock& r) { return r.manager_discipline.cooldown_ms == 30000; }},
        {"managerDiscipline", R"({"cooldownMs": 30000.9})", [](const CareerClubBlock& r) { return r.manager_discipline.cooldown_ms == 30000; }},
        {"managerDiscipline", R"({"substitutionsUsed": -1})", [](const CareerClubBlock& r) { return r.manager_discipline.substitutions_used == 0; }},
        {"managerDiscipline", R"({"lastAction": "request-substitution-review"})", [](const CareerClubBlock& r) { return r.manager_discipline.last_action == "request-substitution-review"; }},
        {"animTuning", R"({"clipPath": ""})", [](const CareerClubBlock& r) { return r.anim_tuning.clip_path == "shot/shot_right_power.anim"; }},
        {"animTuning", R"({"clipPath": "a..b"})", [](const CareerClubBlock& r) { return r.anim_tuning.clip_path == "shot/shot_right_power.anim"; }},
        {"animTuning", R"({"clipPath": "run/jog.anim"})", [](const CareerClubBlock& r) { return r.anim_tuning.clip_path == "run/jog.anim"; }},
        {"animTuning", R"({"speed": 0.50005})", [](const CareerClubBlock& r) { return r.anim_tuning.speed == 0.50005f; }},
        {"animTuning", R"({"speed": 2})", [](const CareerClubBlock& r) { return r.anim_tuning.speed == 1.0f; }},
        {"animTuning", R"({"speed": "1"})", [](const CareerClubBlock& r) { return r.anim_tuning.speed == 1.0f; }},
        {"animTuning", R"({"speed": 1e300})", [](const CareerClubBlock& r) { return r.anim_tuning.speed == 1.0f; }},
        {"animTuning", R"({"aiMotionAmount": -1})", [](const CareerClubBlock& r) { return r.anim_tuning.ai_motion_amount == 0.0f; }},
        {"animTuning", R"({"aiMotionAmount": 1e300})", [](const CareerClubBlock& r) { return r.anim_tuning.ai_motion_amount == 0.0f; }},
        {"animTuning", R"({"aiMotionClass": 20})", [](const CareerClubBlock& r) { return r.anim_tuning.ai_motion_class == 13; }},
        {"animTuning", R"({"activeOffsets": 50})", [](const CareerClubBlock& r) { return r.anim_tuning.active_offsets == 39; }},
        {"animTuning", R"({"windowStart": 1})", [](const CareerClubBlock& r) { return r.anim_tuning.window_start == 0.99f; }},
        {"animTuning", R"({"windowStart": -0.5})", [](const CareerClubBlock& r) { return r.anim_tuning.window_start == 0.0f; }},
        {"animTuning", R"({"windowStart": 1e300})", [](const CareerClubBlock& r) { return r.anim_tuning.window_start == 0.0f; }},
        {"animTuning", R"({"windowEnd": 0})", [](const CareerClubBlock& r) { return r.anim_tuning.window_end == 0.01f; }},
        {"animTuning", R"({"windowEnd": 1e300})", [](const CareerClubBlock& r) { return r.anim_tuning.window_end == 0.01f; }},
        {"animTuning", R"({"windowEnd": 1.5})", [](const CareerClubBlock& r) { return r.anim_tuning.window_end == 1.0f; }},
        {"animTuning", R"({"windowStart": 0.5, "windowEnd": 0.2})", [](const CareerClubBlock& r) { return r.anim_tuning.window_end == 0.5f + 0.01f; }},
        {"setPieceProbe", R"({"kind": "throw-in"})", [](const CareerClubBlock& r) { return r.set_piece_probe.kind == "throw-in"; }},
        {"setPieceProbe", R"({"wallCount": 7})", [](const CareerClubBlock& r) { return r.set_piece_probe.wall_count == 6; }},
        {"setPieceProbe", R"({"launchSpeedMps": 55})", [](const CareerClubBlock& r) { return r.set_piece_probe.launch_speed_mps == 40.0f; }},
        {"setPieceProbe", R"({"sidespinRadS": -1e300})", [](const CareerClubBlock& r) { return r.set_piece_probe.sidespin_rad_s == -60.0f; }},
        {"setPieceProbe", R"({"sidespinRadS": 75})", [](const CareerClubBlock& r) { return r.set_piece_probe.sidespin_rad_s == 60.0f; }},
        {"setPieceProbe", R"({"contactFrame": 400})", [](const CareerClubBlock& r) { return r.set_piece_probe.contact_frame == 180; }},
        {"setPieceProbe", R"({"keeperRestart": "flanks"})", [](const CareerClubBlock& r) { return r.set_piece_probe.keeper_restart == "flanks"; }},
        {"playStyleAdapter", R"({"formation": "4-3-3 "})", [](const CareerClubBlock& r) { return r.play_style_adapter.formation == "4-3-3"; }},
        {"playStyleAdapter", R"({"formation": "4-4-2"})", [](const CareerClubBlock& r) { return r.play_style_adapter.formation == "4-4-2"; }},
        {"playStyleAdapter", R"({"activePlayStyleCount": 2.9})", [](const CareerClubBlock& r) { return r.play_style_adapter.active_play_style_count == 2; }},
        {"playStyleAdapter", R"({"totalAffinityCost": 12.7})", [](const CareerClubBlock& r) { return r.play_style_adapter.total_affinity_cost == 12; }},
        {"playStyleAdapter", R"({"activePlayStyleCount": "5"})", [](const CareerClubBlock& r) { return r.play_style_adapter.active_play_style_count == 3; }},
        {"matchLabs", R"({"auditSeed": -5})", [](const CareerClubBlock& r) { return r.match_labs.audit_seed == 0; }},
        {"matchLabs", R"({"auditSeed": 2027.6})", [](const CareerClubBlock& r) { return r.match_labs.audit_seed == 2027; }},
        {"matchLabs", R"({"playersInBox": 3.9})", [](const CareerClubBlock& r) { return r.match_labs.players_in_box == 3; }},
        {"matchLabs", R"({"gkLineDistanceBias": 1e300})", [](const CareerClubBlock& r) { return r.match_labs.gk_line_distance_bias == -2.0f; }},
        {"matchLabs", R"({"gkLineDistanceBias": 2.5})", [](const CareerClubBlock& r) { return r.match_labs.gk_line_distance_bias == 2.0f; }},
        {"matchLabs", R"({"gkLineDistanceBias": 0.75})", [](const CareerClubBlock& r) { return r.match_labs.gk_line_distance_bias == 0.75f; }},
        {"matchLabs", R"({"runContext": "Central"})", [](const CareerClubBlock& r) { return r.match_labs.run_context == TacticalRunContext::Wide; }},
        {"matchLabs", R"({"labKind": "goalkeeper-press"})", [](const CareerClubBlock& r) { return r.match_labs.lab_kind == NativeMatchLabKind::GoalkeeperPress; }},
        {"streetMatch", R"({"sideSize": 5.8})", [](const CareerClubBlock& r) { return r.street_match.side_size_outfield == 5; }},
        {"streetMatch", R"({"sideSize": -4})", [](const CareerClubBlock& r) { return r.street_match.side_size_outfield == 1; }},
        {"streetMatch", R"({"weatherId": "snow-light"})", [](const CareerClubBlock& r) { return r.street_match.weather_id == "snow-light"; }},
        {"streetMatch", R"({"pitchCondition": "muddy-heavy"})", [](const CareerClubBlock& r) { return r.street_match.pitch_condition == "muddy-heavy"; }},
        {"characterMotionMorph", R"({"aerialPower": 0})", [](const CareerClubBlock& r) { return r.character_motion_morph.aerial_power == 0.35f; }},
        {"characterMotionMorph", R"({"smileWeight": -1e300})", [](const CareerClubBlock& r) { return r.character_motion_morph.smile_weight == -1.0f; }},
        {"characterMotionMorph", R"({"animState": "scissor_kick"})", [](const CareerClubBlock& r) { return r.character_motion_morph.anim_state == "scissor_kick"; }},
        {"characterMotionMorph", R"({"gkPhase": "land"})", [](const CareerClubBlock& r) { return r.character_motion_morph.gk_phase == "land"; }},
        {"transferScout", R"({"marketScreen": "incoming-offers"})", [](const CareerClubBlock& r) { return r.transfer_scout.market_screen == "incoming-offers"; }},
    };
    // Several rows above hold numbers that are valid doubles but exceed the largest float, about
    // 3.4e38. They are not simply moved to the upper limit: mvpRating 10.5 gives 10 but 1e39 gives
    // 3.5, gkLineDistanceBias 2.5 gives 2 but 1e300 gives -2, and windowEnd 1.5 gives 1 but 1e300
    // gives 0.01. Clamping such a number as a double, before looking at whether it fits a float,
    // would yield the upper limit and fail these rows.
    for (const auto& c : cases) {
        // Members that the body does not name keep the record's defaults, so changing a default
        // can fail a row here although the reading rule is the same. A row that expects its own
        // value back proves the read only if that value differs from the default, since a default
        // would pass unread.
        CareerClubBlock r;
        group_test::read_career_club_groups(json{{c.group, group_test::parse(c.body)}}, r);
        // The check returns a bool, so a failure says just that it was false, not which value was
        // read; the group and body in the message lead to the row. The latestHeadline row compares
        // a length of 42, which size() counts in bytes, so a letter outside ASCII would count more
        // than once.
        EXPECT_TRUE(c.check(r)) << c.group << " " << c.body;
    }
}

// Fixes the cut points between 600, 900, 1200 and 2000 seats, which lie halfway: 750, 1050 and
// 1600. A value on a cut point goes up, so 1049 gives 900 and 1050 gives 1200. Cup team counts
// send a tie down instead, so one helper for both would have to be told which way a tie goes.
TEST(CareerClubGroups, StadiumSizesSnapToTheFourCapacities) {
    const struct {
        // Text pasted into the document, because the list mixes forms that no single built-in
        // number type holds exactly, such as 749.5 and 18446744073709551615. The latter is 2^64 -
        // 1, which the parser stores as an unsigned number; taken as a signed 64-bit value it
        // would turn into -1 and give 600 instead of 2000.
        const char* value;
        // A fraction is rounded before the size is chosen: 749.5 is nearer to 600 (149.5 away)
        // than to 900 (150.5 away), yet it becomes 750 and gives 900. A huge number goes to the
        // upper end, 1e300 to 2000, unlike gkLineDistanceBias above, where it gives the lower
        // limit.
        int seats;
    } cases[] = {{"749", 600},   {"749.5", 900},  {"750", 900},  {"1049", 900}, {"1050", 1200}, {"1599", 1200},
                 {"1600", 2000}, {"50000", 2000}, {"-5", 600},   {"1e300", 2000}, {"-1e300", 600},
                 {"18446744073709551615", 2000}};
    for (const auto& c : cases) {
        CareerClubBlock r;
        // The std::string on the left is what makes + join text, as two character pointers cannot
        // be added. The value 749 ends up as {"stadiumArchitect": {"seatCapacity": 749}}.
        group_test::read_career_club_groups(group_test::parse(std::string(R"({"stadiumArchitect": {"seatCapacity": )") +
                                                        c.value + "}}"),
                                            r);
        EXPECT_EQ(r.stadium_architect.seat_capacity, c.seats) << c.value;
    }
    // The function has to hold for every int by itself, not just for numbers that the reader has
    // already rounded and limited.
    EXPECT_EQ(normalize_stadium_capacity(INT32_MIN), 600);
    EXPECT_EQ(normalize_stadium_capacity(INT32_MAX), 2000);
}

// After a read the version is not what the text claims: an object sets it to 5 even if it holds a
// schemaVersion of 9 or no member at all. When the group is missing, null or an array, the stored
// version stays.
TEST(CareerClubGroups, TacticsSchemaVersionIsSetOnlyWhenTheGroupIsAnObject) {
    const struct {
        // The whole document, not the body of one group as in the earlier tables, since the rows
        // also need a document without the group and a group that is not an object.
        const char* document;
        // A 3 means untouched. The row with [5] expects it too, so a number inside an array must
        // not be picked up as the version.
        int version;
    } cases[] = {{R"({"tacticsPlanV3": {}})", 5},          {R"({"tacticsPlanV3": {"schemaVersion": 9}})", 5},
                 {R"({"tacticsPlanV3": null})", 3},        {R"({"tacticsPlanV3": [5]})", 3},
                 {R"({})", 3}};
    for (const auto& c : cases) {
        CareerClubBlock r;
        // A start value different from the 5 that the reader sets. Starting at 5, the rows for
        // null, an array and a missing group could not tell a version left alone from one that was
        // written.
        r.tactics_plan_v3.schema_version = 3;
        group_test::read_career_club_groups(group_test::parse(c.document), r);
        // Has to run before the assignment below, which overwrites the version that was read.
        EXPECT_EQ(r.tactics_plan_v3.schema_version, c.version) << c.document;
        // Gives every row the same version, so that the 3 set above does not count as a difference
        // from the default record in the rows where the reader left it.
        r.tactics_plan_v3.schema_version = 5;
        // Covers the rest of the record: neither an empty object nor a null, an array or a lone
        // schemaVersion may change another tactics field.
        EXPECT_EQ(r.tactics_plan_v3, TacticsV3Record{}) << c.document;
    }
}

}  // namespace
}  // namespace quor::jov
