// Waves 100, 107 and 113: default groups and routes against hand-written texts, round trips of default and
// fully non-default records, a hostile document per wave, and the waves sharing one document.
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/jov/workspace_waves/wave_test_files.h"

#include "jov/workspace_waves/career_wave.h"
#include "jov/workspace_waves/recent_wave.h"
#include "jov/workspace_waves/wave_100.h"
#include "jov/workspace_waves/wave_107.h"
#include "jov/workspace_waves/wave_113.h"

namespace quor::jov {
namespace {

using nlohmann::json;

/// The three late waves together, each with its writer and reader.
struct LateWaves {
    W100LabWorkspaces w100;
    W107LabWorkspaces w107;
    W113LabWorkspaces w113;
    // Compares wave by wave through each wave's own ==. The tests use it when the claim covers all
    // three at once, for example that nothing in any wave moved.
    bool operator==(const LateWaves&) const = default;
};

// The three overloads share one name so that expect_round_trips can be written once for any wave.
// Each starts from an empty object, so the text holds this wave's keys and nothing else, and the
// number of root keys equals the number of groups.
std::string written(const W100LabWorkspaces& r) {
    json d = json::object();
    detail::serialize_w100_lab_workspaces(d, r);
    return wave_test::print(d);
}
std::string written(const W107LabWorkspaces& r) {
    json d = json::object();
    detail::serialize_w107_lab_workspaces(d, r);
    return wave_test::print(d);
}
std::string written(const W113LabWorkspaces& r) {
    json d = json::object();
    detail::serialize_w113_lab_workspaces(d, r);
    return wave_test::print(d);
}
// Reading works in place: the record passed in is the starting state, and what the document does
// not supply keeps the value it had before the call. The tests rely on this by choosing a starting
// record that makes an untouched field visible.
void read_into(const json& d, W100LabWorkspaces& r) { detail::parse_w100_lab_workspaces(d, r); }
void read_into(const json& d, W107LabWorkspaces& r) { detail::parse_w107_lab_workspaces(d, r); }
void read_into(const json& d, W113LabWorkspaces& r) { detail::parse_w113_lab_workspaces(d, r); }

// One valid non-default value in every field.
LateWaves late_perturbed() {
    // The brace lists below are positional. A field added, removed or moved in a group needs the
    // same change in its list here, in the field counts and in the golden texts.
    LateWaves w;
    // Sixteen values for the sixteen fields that GroupsHoldTheirDocumentedFieldCounts expects of
    // mindManagerTactical; the other lists pair up with their counts in the same way.
    w.w100.mind_manager_tactical = {"schema3-to-5-rebase", std::string(40, 's'), 0.0f, 1.0f, -0.5f, "improve-attack",
                                    "protect-structure", 1.0f, 0.68f, 40, 1.15f, 0.01f, 3, 4, 999999, "5-3-2"};
    w.w100.training_team_ai_fl = {"freekick-teamai-offside-trap", "free-practice", "continuous", "GK", 1.0f, 20.0f,
                                  0.0f, "fullbody", false, 100, 600, 1, 1.125f, 4.0f, 4, true, 32, 120000};
    w.w100.gfx_anim_tactical_audio = {"ultra-cinematic-4k-grade", "custom", "classic", "neutral", 1.0f, 4096, 120000,
                                      "autogen:locomotion_sprint_turn", 14, 12, -18.0f, "GK", 0.2f, 0.88f, 15,
                                      "tr-browser", 1, true};
    // The staff title carries a non-ASCII letter, so the round trip also covers multi-byte UTF-8:
    // bytes C3 87 are one letter. The literal is split after \x87 because a hex escape takes every
    // hex digit that follows, and the next letter, e, is one; joined, it would read as \x87e,
    // which does not fit a char.
    w.w100.career_dev_sim_staff = {"uncoached-regression-severance", "goalkeeper", "rest", 45, 2.39f, 365, "possession",
                                   66.0f, 4.2f, 19.0f, 3.5f, "Head of \xC3\x87" "ekirdek", "annual", 42, 12, 1.28f,
                                   1.0f, 0.18f, 200};
    w.w100.sound_stadium_mud_pet = {"clean-training-bullseye", true, true, 0.5f, 1.0f, 0.74f, "ABC", 32, 16777216, 16,
                                    "extreme", 64, 512, "other", false, 0, 15.0f, 20.0f};
    w.w100.zuzadere_vivi_online_session = {
        "cas-supersede-import-race", "corrupt-v7-failclosed", "CMF", "penthouse", 10000000, true, "weekly_objective",
        360000, false, "verification_unavailable", "authentication-required", 9999, true, true, "ai", "expired",
        "live_disabled", false, false, 90000, 1000};
    w.w100.crowd_char_net_globe = {"neighborhood-scrap-torn-net", "v1", false, "JOV", 4, 99, true, 999, "jov-trapezoid",
                                   "braided", true, 1000, "DE-BY_1", false, -75.0f, 180.0f, false};
    w.w107.route_menu_pad_dialogue = {"career-facility-staff-fire", "football-life", "nations-cup", 6, "development",
                                      false, "career", 2, true, 12, "custom", "dpad", true, 999, "zh", "encourage",
                                      "challenge", 0, 100, -12, 90};
    w.w107.live_match_runtime = {"online-pause-tutorial-complete", 0, 100000, 3, true, true, -1, true, true, true,
                                 "4-2-3-1", 9999, 5, false, true, "pressured_through_pass", 16, 3};
    w.w107.match_loop_lab_pause = {"kit-lab-split-keyboard-replay", "classic", "low", 0, 50, true, true, true, true, 8,
                                   "goalkeeper-press", true, true, true, true, "split", 1800, 12};
    w.w107.devtools_diag_anim_editor = {"gameplay-lab-conflict-locked", false, "scope", 2, true, false, 12, 32, false,
                                        14, 7, false, 5, true, true, false, 1, 600, 25};
    w.w107.master_host_orchestrator = {"startup-aborted-career-retry", "none", 100000, true, true, 8, "starting",
                                       "skipped", true, -1, 63, "story_dialog", "transfers", "CMF", "zh", "", false,
                                       99, 60, 503, true};
    w.w107.career_tactics_fl_training = {"insurance-lapsed-429-quota-unavailable", "#career-incoming-offers", 4, 25, 6,
                                         0, true, "premium-overdue", "", "environment", "5-3-2", true, 1, 5,
                                         "practice_1v1", "pace", "free-practice", "verification_rejected", 0,
                                         "continental-cup", "goals", "due", 365, true};
    // The long strings use different fill letters, k, n and d. Two of them have the same length,
    // 64, so the letter is what tells them apart if a reader stores one in the other's field.
    w.w113.choreo_zavoni_menu_api = {"setpieces-online-422-rejected", std::string(64, 'k'), 15, true, false,
                                     "setpieces", "tackle-reaction", true, true, "audio", "environment", "", std::string(64, 'n'),
                                     std::string(48, 'd'), false, 503, 100, "danger"};
    w.w113.figure_hub_builder_facilities = {"figure-boots-local-hub-place-only", std::string(48, 'm'), "penalty_center",
                                            false, -1, 99999, "schedule_incomplete", 96, 32, 7, 0, "similar_taken",
                                            "console", 9999999, 0, 90};
    w.w113.milestones_tactics_boot_probe = {"tactics-transient-rain-probe", "drill_rondo", "hyperbaric_chamber", 100,
                                            1000000, "5-3-2", 1, 0, true, "fl_recovery", true, 7200, 16, 100000,
                                            89.5f, 2.0f};
    w.w113.phone_squads_settings_locker = {"locker-risk-pep-talk-es-phone", "zh", "notifications", 999, false, "direct",
                                           "CDM", 99, "list", "#000000", "#abcdef", true, true, 0, 100,
                                           "playmaker_lirbo"};
    w.w113.contract_hair_launch_penalty = {"free-agent-hair-clear-route-recover-watch-only", "rotation", 500000, 5,
                                           true, "short", "removePart", 48, 64, "tactical-phase", "versus", true,
                                           true, "save", 20, 20, true};
    w.w113.trophies_finances_friendly_media = {"trophies-complete-hof-doc-premiere-national", 7, 8, 5, "director",
                                               50000000, 0, true, true, "expired", "challenger", 10000, 599,
                                               "ch6_national", 100, "post_night_training", true};
    w.w113.cup_replay_bridge_choreo = {"cup-league-14w-qa-halftime-override-choreo-explicit", 32, 4, "league", 100,
                                       "curtain", false, false, 2, true, true, 1, false, "linear", "both_hands", true,
                                       true};
    return w;
}

// Compares whole texts, so a renamed key, a changed default or a different number format each
// fails. The round trips cannot stand in for this: a writer and a reader that agree on a wrong key
// would still pass there.
TEST(LateWaves, DefaultGroupsAndRoutesMatchTheHandWrittenTexts) {
    const LateWaves w;
    EXPECT_EQ(written(w.w100), wave_test::golden("w100_default.json"));
    EXPECT_EQ(written(w.w107), wave_test::golden("w107_default.json"));
    EXPECT_EQ(written(w.w113), wave_test::golden("w113_default.json"));
    // Joins twenty routes in a fixed order, seven from wave 100, six from wave 107 and seven from
    // wave 113. Each one ends with a newline, the last included, so the expected text must end
    // with one too. A new group's route belongs at the matching place in both.
    const std::string routes = w.w100.mind_manager_tactical.build_mind_manager_tactical_route() + "\n" +
                               w.w100.training_team_ai_fl.build_training_teamai_fl_route() + "\n" +
                               w.w100.gfx_anim_tactical_audio.build_gfx_anim_tactical_audio_route() + "\n" +
                               w.w100.career_dev_sim_staff.build_career_dev_sim_staff_route() + "\n" +
                               w.w100.sound_stadium_mud_pet.build_sound_stadium_mud_pet_route() + "\n" +
                               w.w100.zuzadere_vivi_online_session.build_football_life_online_session_route() + "\n" +
                               w.w100.crowd_char_net_globe.build_crowd_char_net_globe_route() + "\n" +
                               w.w107.route_menu_pad_dialogue.build_route_menu_pad_dialogue_route() + "\n" +
                               w.w107.live_match_runtime.build_live_match_runtime_route() + "\n" +
                               w.w107.match_loop_lab_pause.build_match_loop_lab_pause_route() + "\n" +
                               w.w107.devtools_diag_anim_editor.build_devtools_diag_anim_editor_route() + "\n" +
                               w.w107.master_host_orchestrator.build_master_host_orchestrator_route() + "\n" +
                               w.w107.career_tactics_fl_training.build_career_tactics_fl_training_route() + "\n" +
                               w.w113.choreo_zavoni_menu_api.build_choreo_zavoni_menu_api_route() + "\n" +
                               w.w113.figure_hub_builder_facilities.build_figure_hub_builder_facilities_route() + "\n" +
                               w.w113.milestones_tactics_boot_probe.build_milestones_tactics_boot_probe_route() + "\n" +
                               w.w113.phone_squads_settings_locker.build_phone_squads_settings_locker_route() + "\n" +
                               w.w113.contract_hair_launch_penalty.build_contract_hair_launch_penalty_route() + "\n" +
                               w.w113.trophies_finances_friendly_media.build_trophies_finances_friendly_media_route() +
                               "\n" + w.w113.cup_replay_bridge_choreo.build_cup_replay_bridge_choreo_route() + "\n";
    EXPECT_EQ(routes, wave_test::golden("late_default_routes.txt"));
}

// Counts the fields in the written documents rather than in the structs, so a field that the
// writer leaves out lowers its group's count and fails here.
TEST(LateWaves, GroupsHoldTheirDocumentedFieldCounts) {
    const LateWaves w;
    // Each row pairs the text of a default wave with the groups expected in it and the number of
    // fields in each.
    const struct {
        std::string text;
        std::vector<std::pair<std::string, std::size_t>> groups;
    } waves[] = {
        {written(w.w100),
         {{"mindManagerTactical", 16}, {"trainingTeamAiFl", 18}, {"gfxAnimTacticalAudio", 18}, {"careerDevSimStaff", 19},
          {"soundStadiumMudPet", 18}, {"zuzadereViviOnlineSession", 21}, {"crowdCharNetGlobe", 17}}},
        {written(w.w107),
         {{"routeMenuPadDialogue", 21}, {"liveMatchRuntime", 18}, {"matchLoopLabPause", 18},
          {"devtoolsDiagAnimEditor", 19}, {"masterHostOrchestrator", 21}, {"careerTacticsFlTraining", 24}}},
        {written(w.w113),
         {{"choreoZavoniMenuApi", 18}, {"figureHubBuilderFacilities", 16}, {"milestonesTacticsBootProbe", 16},
          {"phoneSquadsSettingsLocker", 16}, {"contractHairLaunchPenalty", 17}, {"trophiesFinancesFriendlyMedia", 17},
          {"cupReplayBridgeChoreo", 17}}},
    };
    std::size_t fields = 0;
    for (const auto& wave : waves) {
        const json d = json::parse(wave.text);
        // Equal sizes here, together with the contains check on every distinct key below, prove
        // that the document has exactly the listed groups and no extra one.
        ASSERT_EQ(d.size(), wave.groups.size());
        for (const auto& [key, count] : wave.groups) {
            // This has to be an ASSERT that ends the test: d is const, and the const operator[] of
            // nlohmann::json has undefined behaviour for a key that is absent.
            ASSERT_TRUE(d.contains(key)) << key;
            EXPECT_EQ(d[key].size(), count) << key;
            fields += count;
        }
    }
    // The sum is taken from the table above, not from the documents, so it guards the table
    // itself: 127 for wave 100, 121 for wave 107 and 117 for wave 113 make 365. Changing a count
    // in a row means changing this total as well.
    EXPECT_EQ(fields, 365u);
}

// Needs two records that differ in every field. Each is written and then read over a copy of the
// other, so a field the reader skips keeps the opposite value and breaks the equality. Reading
// over a record that already equals the source would hide such a miss.
template <class Wave>
void expect_round_trips(const Wave& defaults, const Wave& perturbed) {
    // Both directions are needed: defaults read over perturbed values show that a default in the
    // document really overwrites, and perturbed values read over defaults show that non-default
    // values arrive.
    for (const auto& [from, into] : {std::pair{defaults, perturbed}, std::pair{perturbed, defaults}}) {
        const std::string text = written(from);
        Wave read = into;
        read_into(json::parse(text), read);
        EXPECT_EQ(read, from);
        // Writing the result once more must give the same text, so saving and loading repeatedly
        // does not drift.
        EXPECT_EQ(written(read), text);
    }
}

TEST(LateWaves, RoundTripsReproduceEveryField) {
    const LateWaves defaults;
    const LateWaves perturbed = late_perturbed();
    // Every field of the perturbed records differs from its default, so a field a writer or reader misses shows.
    const json d = json::parse(written(defaults.w100)), p = json::parse(written(perturbed.w100));
    // A failure here points at late_perturbed, not at the reader: the named field has the same
    // value in both records, and the round trips below could then miss it. The loop visits only
    // keys that were written; a field absent from the text shows up later, when the record read
    // back differs from its source.
    for (const auto& [group, fields] : d.items())
        for (const auto& [key, value] : fields.items()) EXPECT_NE(value, p[group][key]) << group << "." << key;
    const json d7 = json::parse(written(defaults.w107)), p7 = json::parse(written(perturbed.w107));
    for (const auto& [group, fields] : d7.items())
        for (const auto& [key, value] : fields.items()) EXPECT_NE(value, p7[group][key]) << group << "." << key;
    const json d13 = json::parse(written(defaults.w113)), p13 = json::parse(written(perturbed.w113));
    for (const auto& [group, fields] : d13.items())
        for (const auto& [key, value] : fields.items()) EXPECT_NE(value, p13[group][key]) << group << "." << key;

    // These calls depend on the differences checked above, since a field that is equal in both
    // records would pass whether or not it was read.
    expect_round_trips(defaults.w100, perturbed.w100);
    expect_round_trips(defaults.w107, perturbed.w107);
    expect_round_trips(defaults.w113, perturbed.w113);
}

// Each record starts with its defaults, so a field the reader leaves alone must appear with its
// default in the expected text. json::parse throws on malformed text, so the hostile inputs have
// to be well-formed JSON with the trouble in their structure or values.
TEST(LateWaves, HostileDocumentsReadToTheHandDerivedGroups) {
    W100LabWorkspaces w100;
    read_into(json::parse(wave_test::golden("w100_hostile.json")), w100);
    EXPECT_EQ(written(w100), wave_test::golden("w100_hostile_expected.json"));
    W107LabWorkspaces w107;
    read_into(json::parse(wave_test::golden("w107_hostile.json")), w107);
    EXPECT_EQ(written(w107), wave_test::golden("w107_hostile_expected.json"));
    W113LabWorkspaces w113;
    read_into(json::parse(wave_test::golden("w113_hostile.json")), w113);
    EXPECT_EQ(written(w113), wave_test::golden("w113_hostile_expected.json"));
}

// Older waves are written with defaults and late ones with perturbed values. That contrast lets
// the checks below tell whose data ended up under a key.
TEST(LateWaves, WavesOnOneRootLeaveEachOthersRecordsAlone) {
    const LateWaves perturbed = late_perturbed();
    json document = json::object();
    detail::serialize_career_lab_workspaces(document, CareerLabWorkspaces{});
    detail::serialize_recent_lab_workspaces(document, RecentLabWorkspaces{});
    // Taken before the late waves write, so the check below does not depend on how many keys the
    // older waves have.
    const std::size_t older = document.size();
    detail::serialize_w100_lab_workspaces(document, perturbed.w100);
    detail::serialize_w107_lab_workspaces(document, perturbed.w107);
    detail::serialize_w113_lab_workspaces(document, perturbed.w113);
    // Seven, six and seven groups must add twenty new keys. A late group sharing its key with an
    // older or another late group would replace that entry instead, and the size would come out
    // smaller.
    EXPECT_EQ(document.size(), older + 7u + 6u + 7u);

    // Each reader fills its own records only.
    LateWaves read;
    // The readers run one at a time on the full document. After this call the other two records
    // must still be defaults, although the document already holds perturbed values for them.
    read_into(document, read.w100);
    EXPECT_EQ(read.w100, perturbed.w100);
    EXPECT_EQ(read.w107, W107LabWorkspaces{});
    EXPECT_EQ(read.w113, W113LabWorkspaces{});
    read_into(document, read.w107);
    EXPECT_EQ(read.w107, perturbed.w107);
    EXPECT_EQ(read.w113, W113LabWorkspaces{});
    read_into(document, read.w113);
    EXPECT_EQ(read, perturbed);
    CareerLabWorkspaces career;
    RecentLabWorkspaces recent;
    // The older records went in as defaults, so they must come back as defaults. A late writer
    // that touched one of their keys could show up here as a changed value.
    detail::parse_career_lab_workspaces(document, career);
    detail::parse_recent_lab_workspaces(document, recent);
    EXPECT_EQ(career, CareerLabWorkspaces{});
    EXPECT_EQ(recent, RecentLabWorkspaces{});

    // Each writer replaces only its own keys, whatever the others wrote.
    json again = document;
    // Writes default values over a copy whose wave 107 groups are perturbed, so those six groups
    // must change while every other key stays equal to the original document.
    detail::serialize_w107_lab_workspaces(again, W107LabWorkspaces{});
    for (const auto& [key, value] : document.items()) {
        // The keys of wave 107 are listed by hand. A group added to that wave must be added here
        // too, or it falls into the else branch and fails for having changed.
        if (key == "routeMenuPadDialogue" || key == "liveMatchRuntime" || key == "matchLoopLabPause" ||
            key == "devtoolsDiagAnimEditor" || key == "masterHostOrchestrator" || key == "careerTacticsFlTraining")
            EXPECT_NE(again[key], value) << key;
        else
            EXPECT_EQ(again[key], value) << key;
    }
}

// Starts from perturbed records because a reader that reset its groups to defaults on bad input
// would go unnoticed if they began as defaults.
TEST(LateWaves, RootsAndGroupsThatAreNotObjectsChangeNothing) {
    const LateWaves perturbed = late_perturbed();
    // The last root is an array holding an object with a real group key. It must be ignored as
    // well: readers look for groups on the root itself, not inside its elements.
    for (const char* root : {"[]", "\"text\"", "null", "7", "[{\"mindManagerTactical\": {\"playerStat99\": 50}}]"}) {
        LateWaves w = perturbed;
        read_into(json::parse(root), w.w100);
        read_into(json::parse(root), w.w107);
        read_into(json::parse(root), w.w113);
        EXPECT_EQ(w, perturbed) << root;
    }
    // An empty object is a valid group without fields, so it too must leave the record as it was.
    for (const char* value : {"null", "[]", "\"x\"", "3", "true", "{}"}) {
        json document = json::object();
        // A sample of groups, three from wave 100 and two from each of the others. The remaining
        // keys are absent from the document, so the comparison below also covers groups that are
        // missing altogether.
        for (const char* key : {"mindManagerTactical", "careerDevSimStaff", "crowdCharNetGlobe", "liveMatchRuntime",
                                "careerTacticsFlTraining", "choreoZavoniMenuApi", "cupReplayBridgeChoreo"})
            document[key] = json::parse(value);
        LateWaves w = perturbed;
        read_into(document, w.w100);
        read_into(document, w.w107);
        read_into(document, w.w113);
        EXPECT_EQ(w, perturbed) << value;
    }
    // A partly read group keeps the rest of its values.
    LateWaves w = perturbed;
    // The document gives one field of one group. The value 100 is stored as 94, so the reader
    // adjusts this number instead of taking it as given or dropping it.
    read_into(json::parse(R"({"careerDevSimStaff": {"staffQuality": 100}})"), w.w100);
    // Copying the perturbed group and changing one field makes the comparison cover the other
    // eighteen, which must be untouched.
    CareerDevSimStaffWorkspaceSnapshot expected = perturbed.w100.career_dev_sim_staff;
    expected.staff_quality = 94;
    EXPECT_EQ(w.w100.career_dev_sim_staff, expected);
}

// JSON has no infinity or NaN, and nlohmann::json prints such floats as null. The writer must
// therefore replace them before the text is made, or the number would be lost on the next load.
TEST(LateWaves, NonFiniteFloatsAreWrittenAsTheValueTheReaderStores) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    LateWaves w;
    // Covers positive infinity, negative infinity and NaN, spread over groups of two waves,
    // because the replacement depends on the field and not just on the kind of bad value.
    w.w100.mind_manager_tactical.applied_delta = inf;
    w.w100.career_dev_sim_staff.home_possession_pct = nan;
    w.w100.crowd_char_net_globe.target_lon_deg = -inf;
    w.w113.milestones_tactics_boot_probe.probe_inspect_fov = inf;
    w.w113.milestones_tactics_boot_probe.probe_rain_intensity = nan;
    const json d100 = json::parse(written(w.w100));
    // Exact comparison is fine here: -0.5 and the other expected numbers are represented exactly
    // in both float and double. Had the writer left a null, get<double>() would throw instead of
    // returning a number.
    EXPECT_EQ(d100["mindManagerTactical"]["appliedDelta"].get<double>(), -0.5);
    EXPECT_EQ(d100["careerDevSimStaff"]["homePossessionPct"].get<double>(), 34.0);
    EXPECT_EQ(d100["crowdCharNetGlobe"]["targetLonDeg"].get<double>(), -180.0);
    const json d113 = json::parse(written(w.w113));
    EXPECT_EQ(d113["milestonesTacticsBootProbe"]["probeInspectFov"].get<double>(), 90.0);
    EXPECT_EQ(d113["milestonesTacticsBootProbe"]["probeRainIntensity"].get<double>(), 0.0);
    // Searches the whole text, so it also covers fields not checked above. It relies on no key or
    // string value in these records containing the letters null.
    EXPECT_EQ(written(w.w100).find("null"), std::string::npos);
    EXPECT_EQ(written(w.w113).find("null"), std::string::npos);
}

}  // namespace
}  // namespace quor::jov
