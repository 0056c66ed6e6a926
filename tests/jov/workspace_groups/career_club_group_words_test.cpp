// The career and club labs' groups: non-finite fractions written as their lower bound, the word fields and their
// validators, and a cut UTF-8 label's print and reload.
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

// Puts values into a CareerClubBlock that a group may not hold as given, sends it through the
// group writer or reader, and compares the JSON or the record that comes out. The first test goes
// from record to document, so the writer alone has to make the numbers finite. The word test reads
// a one-key document into a new block and writes the block back, because what the reader kept
// shows in the written text. The last test chains read, strict print, parse and second read, then
// compares whole blocks. The tests share no state and build their own blocks, so their order does
// not matter.
TEST(CareerClubGroups, NonFiniteFractionsAreWrittenAsTheirLowerBound) {
    CareerClubBlock r;
    r.broadcast_analytics.home_xg = std::numeric_limits<float>::quiet_NaN();
    // Positive infinity is not treated as a very large rating: it is expected as 3.5, the bottom
    // of the range, the same way NaN is.
    r.broadcast_analytics.mvp_rating = std::numeric_limits<float>::infinity();
    r.online_netcode.jitter_ms = -std::numeric_limits<float>::infinity();
    r.player_development.render_lod_bias = std::numeric_limits<float>::quiet_NaN();
    // The writer gives 0.1 here. The replay route handles the same value differently:
    // build_calendar_replay_route is expected to print an infinite speed as 2.00, so the two paths
    // must not be merged without a decision on this case.
    r.calendar_replay.replay_speed = std::numeric_limits<float>::infinity();
    // The playback speed is picked from a set that also holds 0.25 and 0.5, yet a non-finite speed
    // is expected as 1.0 and not as the smallest of them.
    r.anim_tuning.speed = std::numeric_limits<float>::quiet_NaN();
    // The window's two ends have different fallbacks. A NaN end is written as 1.0 and an infinite
    // start as 0.0, so the pair comes out as the window from 0 to 1 and not as an empty one.
    r.anim_tuning.window_end = std::numeric_limits<float>::quiet_NaN();
    r.anim_tuning.window_start = std::numeric_limits<float>::infinity();
    r.set_piece_probe.sidespin_rad_s = std::numeric_limits<float>::infinity();
    r.match_labs.gk_line_distance_bias = std::numeric_limits<float>::quiet_NaN();
    r.character_motion_morph.aerial_power = -std::numeric_limits<float>::infinity();
    json document = json::object();
    // The block goes straight from the assignments to the writer. No reader has run, so a range
    // check done on reading cannot help here.
    group_test::write_career_club_groups(document, r);
    EXPECT_EQ(document["broadcastAnalytics"]["homeXg"], 0.0);
    EXPECT_EQ(document["broadcastAnalytics"]["mvpRating"], 3.5);
    EXPECT_EQ(document["onlineNetcode"]["jitterMs"], 0.0);
    // JSON numbers are doubles, and 0.4f widened to double is about 0.400000006, which is not
    // equal to the double literal 0.4. The cast repeats the writer's widening; 3.5 and -60.0 are
    // exact in both types and need none.
    EXPECT_EQ(document["playerDevelopment"]["renderLodBias"], static_cast<double>(0.4f));
    EXPECT_EQ(document["calendarReplay"]["replaySpeed"], static_cast<double>(0.1f));
    EXPECT_EQ(document["animTuning"]["speed"], 1.0);
    EXPECT_EQ(document["animTuning"]["windowEnd"], 1.0);
    EXPECT_EQ(document["animTuning"]["windowStart"], 0.0);
    // For a signed range the lower bound is negative, so positive infinity turns into -60 and not
    // into 0 or 60.
    EXPECT_EQ(document["setPieceProbe"]["sidespinRadS"], -60.0);
    EXPECT_EQ(document["matchLabs"]["gkLineDistanceBias"], -2.0);
    EXPECT_EQ(document["characterMotionMorph"]["aerialPower"], static_cast<double>(0.35f));
    // The JSON library prints a non-finite number as null. Searching the whole text therefore also
    // covers the float fields that have no expectation of their own above.
    EXPECT_EQ(group_test::print(document).find("null"), std::string::npos);
}

// Each word field reads every word of its list as given and refuses a near miss (another case), and the record's
// validator accepts exactly the same words: the group's rule and the validator read one list.
TEST(CareerClubGroups, WordFieldsTakeTheirListAndTheValidatorAgrees) {
    // One row holds a field's place in the document, its full word list, one word to refuse and
    // the validator. The validator column is a plain function pointer, so lambdas without captures
    // and static member functions fit side by side; a lambda with a capture would not convert. The
    // refused word differs by case, except for networkScope, where direct_lan has an underscore in
    // place of the hyphen. The side row has a null validator, so it tests the reader alone.
    const struct {
        const char* group;
        const char* key;
        std::vector<std::string> words;
        const char* refused;
        bool (*valid)(std::string_view);
    } cases[] = {
        {"competitionKit", "format", {"league", "cup", "nations"}, "Cup", [](std::string_view w) { return detail::is_listed(kCompetitionKitFormats, w); }},
        {"facilityCampus", "presidentOfficeTier", {"normal", "basic", "ultra"}, "Ultra", [](std::string_view w) { return detail::is_listed(kFacilityPresidentTiers, w); }},
        {"zuzadereVivi", "chapterId", {"ch1_street", "ch2_scout", "ch3_academy", "ch4_senior_debut", "ch5_league_glory", "ch6_national_pride"}, "CH1_STREET", [](std::string_view w) { return detail::is_listed(kFootballLifeChapterIds, w); }},
        {"zuzadereVivi", "trainingFocus", {"pace", "passing", "stamina", "dribbling", "finishing"}, "Pace", [](std::string_view w) { return detail::is_listed(kFootballLifeTrainingFocuses, w); }},
        {"clubEconomy", "activeDepartment", {"board", "medical", "technical", "operations", "recruitment", "communications"}, "Board", [](std::string_view w) { return detail::is_listed(kClubEconomyDepartments, w); }},
        {"clubEconomy", "careerScreen", {"hub", "club", "squad", "store", "stadium", "finances", "training"}, "Hub", [](std::string_view w) { return detail::is_listed(kClubEconomyCareerScreens, w); }},
        {"transferScout", "scoutRoleId", {"chief-scout", "youth-scout", "regional-scout", "international-scout"}, "Chief-Scout", [](std::string_view w) { return detail::is_listed(kTransferScoutRoles, w); }},
        {"transferScout", "regionFocus", {"global", "turkey", "europe", "africa", "south-america"}, "Europe", [](std::string_view w) { return detail::is_listed(kTransferScoutRegionFocuses, w); }},
        {"transferScout", "marketScreen", {"squad", "scouting", "transfers", "incoming-offers"}, "Transfers", [](std::string_view w) { return detail::is_listed(kTransferScoutMarketScreens, w); }},
        {"playerDevelopment", "focus", {"attack", "defense", "physical", "goalkeeper"}, "Attack", [](std::string_view w) { return detail::is_listed(kPlayerDevelopmentFocusAreas, w); }},
        {"playerDevelopment", "intensity", {"rest", "light", "balanced", "intense"}, "Balanced", [](std::string_view w) { return detail::is_listed(kPlayerDevelopmentIntensities, w); }},
        {"playerDevelopment", "coachTemperament", {"mentor", "balanced", "specialist", "disciplinarian"}, "Mentor", [](std::string_view w) { return detail::is_listed(kPlayerDevelopmentTemperaments, w); }},
        {"playerDevelopment", "targetScreen", {"training", "development"}, "Training", [](std::string_view w) { return detail::is_listed(kPlayerDevelopmentTargets, w); }},
        {"careerSim", "homeIdentity", {"balanced", "possession", "pressing", "counter", "direct"}, "Direct", [](std::string_view w) { return detail::is_listed(kCareerSimIdentities, w); }},
        {"careerSim", "awayIdentity", {"balanced", "possession", "pressing", "counter", "direct"}, "Pressing", [](std::string_view w) { return detail::is_listed(kCareerSimIdentities, w); }},
        {"careerSim", "targetScreen", {"hub", "fixtures", "league-table"}, "Fixtures", [](std::string_view w) { return detail::is_listed(kCareerSimTargets, w); }},
        {"onlineNetcode", "impairmentPreset", {"lan_zero", "fiber_eu", "wifi_home", "mobile_4g", "intercontinental", "congested_3g", "custom"}, "Custom", &OnlineNetcodeWorkspaceSnapshot::is_valid_preset},
        {"onlineNetcode", "networkScope", {"direct-lan", "configured-relay"}, "direct_lan", &OnlineNetcodeWorkspaceSnapshot::is_valid_network_scope},
        {"onlineNetcode", "controlMode", {"player", "manager"}, "Manager", &OnlineNetcodeWorkspaceSnapshot::is_valid_control_mode},
        {"onlineNetcode", "side", {"home", "away"}, "Away", nullptr},
        {"onlineNetcode", "targetScreen", {"latency", "career-online"}, "Latency", &OnlineNetcodeWorkspaceSnapshot::is_valid_target_screen},
        {"broadcastAnalytics", "stingerVariant", {"slash", "split", "shutter", "diamond"}, "Diamond", &BroadcastAnalyticsWorkspaceSnapshot::is_valid_stinger_variant},
        {"broadcastAnalytics", "venueMode", {"stadium", "halisaha"}, "Halisaha", &BroadcastAnalyticsWorkspaceSnapshot::is_valid_venue_mode},
    };
    for (const auto& c : cases) {
        // What an untouched block writes is the yardstick for the refused word below. The lambda
        // is called on the spot so that the document can be filled and still be const.
        const json defaults = [] {
            json d = json::object();
            group_test::write_career_club_groups(d, CareerClubBlock{});
            return d;
        }();
        for (const std::string& word : c.words) {
            // A new block for each word keeps an earlier accepted word from standing in for a
            // later one. Every list has at least two words and the default can equal just one of
            // them, so a reader that ignored the key would fail on another.
            CareerClubBlock r;
            // The nested braces build an object with one group and one key, such as
            // {"competitionKit": {"format": "cup"}}. Other keys are absent and keep their
            // defaults.
            group_test::read_career_club_groups(json{{c.group, {{c.key, word}}}}, r);
            json document = json::object();
            group_test::write_career_club_groups(document, r);
            EXPECT_EQ(document[c.group][c.key], word) << c.group << " " << c.key;
            if (c.valid) {
                EXPECT_TRUE(c.valid(word)) << word;
            }
        }
        // The refused word also gets a new block. Reusing one from the loop above would leave the
        // last accepted word in the field, and the comparison with the defaults would fail.
        CareerClubBlock r;
        group_test::read_career_club_groups(json{{c.group, {{c.key, c.refused}}}}, r);
        json document = json::object();
        group_test::write_career_club_groups(document, r);
        // A refused word is dropped and not repaired: the field keeps the value it had before the
        // read, which is the default here.
        EXPECT_EQ(document[c.group][c.key], defaults[c.group][c.key]) << c.group << " " << c.key;
        if (c.valid) {
            EXPECT_FALSE(c.valid(c.refused)) << c.refused;
        }
    }
}

TEST(CareerClubGroups, AUtf8CutLabelPrintsAndReloadsIdentically) {
    // The label is 47 + 2 = 49 bytes, one over the limit. A plain cut after 48 bytes would keep
    // 0xC3 without its second byte, which is not valid UTF-8.
    std::string label(47, 'x');
    label += "\xc3\xa7";  // a two-byte character cut by the 48-byte limit
    CareerClubBlock r;
    group_test::read_career_club_groups(json{{"competitionKit", {{"competitionLabel", label}}}}, r);
    // The cut moves back to the start of the character, so 47 bytes remain and not 48.
    EXPECT_EQ(r.competition_kit.competition_label, std::string(47, 'x'));
    json document = json::object();
    group_test::write_career_club_groups(document, r);
    const std::string strict = document.dump(2);  // strict printing: raises on an invalid UTF-8 text
    CareerClubBlock again;
    // The second read gets a label already below the limit, so it must change nothing. Comparing
    // whole blocks also shows that the strict text carried the other fields through.
    group_test::read_career_club_groups(group_test::parse(strict), again);
    EXPECT_EQ(again, r);
}

}  // namespace
}  // namespace quor::jov
