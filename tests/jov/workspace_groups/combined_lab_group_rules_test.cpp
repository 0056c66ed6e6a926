// The mind-training, runtime-host and menu-hub lab groups: the reading rule of single fields (conversions, clamps,
// sets, mappings, text checks), the normalisers, the clip-key rule, the locked authority and the shadow-map snap.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/career_dev_sim_staff_route.h"
#include "jov/workspace_groups/career_tactics_fl_training_route.h"
#include "jov/workspace_groups/choreo_zavoni_menu_api_route.h"
#include "jov/workspace_groups/contract_hair_launch_penalty_route.h"
#include "jov/workspace_groups/crowd_char_net_globe_route.h"
#include "jov/workspace_groups/cup_replay_bridge_choreo_route.h"
#include "jov/workspace_groups/devtools_diag_anim_editor_route.h"
#include "jov/workspace_groups/figure_hub_builder_facilities_route.h"
#include "jov/workspace_groups/football_life_online_session_route.h"
#include "jov/workspace_groups/graphics_anim_tactical_audio_route.h"
#include "jov/workspace_groups/live_match_runtime_route.h"
#include "jov/workspace_groups/master_host_orchestrator_route.h"
#include "jov/workspace_groups/match_loop_lab_pause_route.h"
#include "jov/workspace_groups/milestones_tactics_boot_probe_route.h"
#include "jov/workspace_groups/mind_manager_tactical_route.h"
#include "jov/workspace_groups/phone_squads_settings_locker_route.h"
#include "jov/workspace_groups/route_menu_pad_dialogue_route.h"
#include "jov/workspace_groups/sound_stadium_mud_pet_route.h"
#include "jov/workspace_groups/training_teamai_route.h"
#include "jov/workspace_groups/trophies_finances_friendly_media_route.h"
#include "tests/jov/workspace_groups/group_forms.h"
#include "tests/jov/workspace_groups/group_test_files.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;

/// The three combined-lab record sets, read and written together.
struct LateRecords {
    MindTrainingPresentationBlock mind_training_presentation;
    RuntimeHostDevtoolsBlock runtime_host_devtools;
    MenuHubClubScreenBlock menu_hub_club_screen;
};

// Starts from an empty object, and the three writers add their groups to that same object. The
// result holds the full state of all three records as JSON, so a test can compare whole records
// with one equality check instead of naming each field.
json late_document(const LateRecords& r) {
    json d = json::object();
    group_test::write_mind_training_presentation_groups(d, r.mind_training_presentation);
    group_test::write_runtime_host_devtools_groups(d, r.runtime_host_devtools);
    group_test::write_menu_hub_club_screen_groups(d, r.menu_hub_club_screen);
    return d;
}

// Hands the same document to all three readers, each writing into its own record. A document that
// names a single group therefore also runs the other two readers with nothing of theirs to read,
// which is how expect_reads can see whether an absent group leaves its record alone.
void late_read(const json& d, LateRecords& r) {
    group_test::read_mind_training_presentation_groups(d, r.mind_training_presentation);
    group_test::read_runtime_host_devtools_groups(d, r.runtime_host_devtools);
    group_test::read_menu_hub_club_screen_groups(d, r.menu_hub_club_screen);
}

/// A float field as the document writes it.
json f(float value) { return static_cast<double>(value); }

// One row is one read: a single key in a single group, and what the writer gives back for it. The
// row repeats the field's default whenever the value is refused, so changing a default in a record
// means changing the matching rows here too.
struct FieldCase {
    const char* group;
    const char* key;
    const char* value;  ///< JSON text given under the key
    // Held as json so that one table can mix numbers, booleans and texts. Numbers compare by value
    // across JSON number kinds, so 40 would also match 40.0; a float field needs f() around its
    // expected value to match exactly.
    json stored;        ///< the field afterwards, as written; the default when the value is refused
};

// Runs each row as a full round trip: parse the text, read it into default records, write the
// records out and compare. Two things are checked, the field itself and the absence of side
// effects on the remaining fields.
void expect_reads(const std::vector<FieldCase>& cases) {
    const json defaults = late_document(LateRecords{});
    for (const FieldCase& c : cases) {
        // New records for each row keep the rows independent, so their order does not matter. They
        // also mean that a refused value shows up as the default, since that is what the field
        // held before the read.
        LateRecords r;
        late_read(json{{c.group, {{c.key, group_test::parse(c.value)}}}}, r);
        const json after = late_document(r);
        // The document is const, and nlohmann's const operator[] does not insert a missing key;
        // looking one up is undefined. The group and key of a row must therefore be names that the
        // writers really emit.
        EXPECT_EQ(after[c.group][c.key], c.stored) << c.group << "." << c.key << " given " << c.value;
        // Nothing else of the group, or of any other group, moves.
        json rest = after, rest_defaults = defaults;
        // The field under test is removed from both copies, because it is allowed to differ from
        // its default. What remains must match exactly, so a read that also disturbs a
        // neighbouring field or another group fails here even when its own field is right.
        rest[c.group].erase(c.key);
        rest_defaults[c.group].erase(c.key);
        // Setting the authority lock is the one read that may change a second field: it forces
        // effectiveFixedFrameMs to zero. The side-effect check would reject that, so it is skipped
        // for this key, and the lock has its own test below.
        if (std::string(c.key) != "authorityLocked") {
            EXPECT_EQ(rest, rest_defaults) << c.group << "." << c.key;
        }
    }
}

TEST(CombinedLabGroupRules, WholeNumbersAreCutTowardZeroSaturatedAndClamped) {
    // The order is cut, saturate, clamp. For choreoVariantIndex, -3.9 is cut to -3 and then raised
    // to the lower bound -1. For planRevision, 18446744073709551615 must end at 999999; keeping
    // only its low 32 bits would give -1 as a signed number, which would clamp to 1 instead. A
    // number inside quotes is not converted: phoneUnread given "3" stays 12.
    expect_reads({
        {"mindManagerTactical", "playerStat99", "120", 99},
        {"mindManagerTactical", "playerStat99", "12", 40},
        {"mindManagerTactical", "playerStat99", "66.7", 66},
        {"mindManagerTactical", "sourceSchema", "7", 5},
        {"mindManagerTactical", "sourceSchema", "1", 3},
        {"mindManagerTactical", "planRevision", "0", 1},
        {"mindManagerTactical", "planRevision", "2000000", 999999},
        // 2^32 + 99 saturates before the clamp instead of keeping its low 32 bits (99).
        {"mindManagerTactical", "planRevision", "4294967395", 999999},
        {"mindManagerTactical", "planRevision", "18446744073709551615", 999999},
        {"mindManagerTactical", "planRevision", "-9223372036854775808", 1},
        {"trainingTeamAiFl", "crowdSpectators", "1e10", 120000},
        {"trainingTeamAiFl", "crowdSpectators", "-1e10", 0},
        {"trainingTeamAiFl", "crowdSpectators", "150000", 120000},
        {"trainingTeamAiFl", "crowdSpectators", "-1", 0},
        {"trainingTeamAiFl", "savedReplaySlots", "3.9", 3},
        {"trainingTeamAiFl", "forcedShotType", "-3.9", 0},
        {"liveMatchRuntime", "aiV3Mode", "-1", 0},
        {"liveMatchRuntime", "aiV3Mode", "1.99", 1},
        {"choreoZavoniMenuApi", "choreoVariantIndex", "-3.9", -1},
        {"choreoZavoniMenuApi", "choreoVariantIndex", "3.9", 3},
        {"masterHostOrchestrator", "engineFinalizedEpisodes", "-5", -1},
        {"masterHostOrchestrator", "engineValidSlotMask", "-5", 0},
        {"masterHostOrchestrator", "engineValidSlotMask", "17.9", 17},
        {"masterHostOrchestrator", "careerWeek", "12.9", 12},
        {"contractHairLaunchPenalty", "contractWeeklyWage", "14000.9", 14000},
        {"phoneSquadsSettingsLocker", "lockerCoachTrust", "55.9", 55},
        {"phoneSquadsSettingsLocker", "phoneUnread", "\"3\"", 12},
        {"trophiesFinancesFriendlyMedia", "friendlyHttpStatus", "100", 200},
        {"trophiesFinancesFriendlyMedia", "friendlyHttpStatus", "700", 599},
        {"trophiesFinancesFriendlyMedia", "friendlyHttpStatus", "429", 429},
    });
}

TEST(CombinedLabGroupRules, MappedSnappedAndSetAcceptingWholeNumbers) {
    // Three rules meet here, and all work on the number after its fraction is cut. Versions map to
    // the nearer end, so zavoniKicksVersion 99 gives 2 and -5 gives 1. The shadow map snaps to a
    // size. A set takes only its members and otherwise yields the default: for maxFps, 60.5
    // becomes 60 and is accepted, while 59.9 becomes 59 and gives 120. Sets differ between fields,
    // so 401 passes for careerSyncHttpStatus while flHttpStatus refuses 403.
    expect_reads({
        {"trainingTeamAiFl", "zavoniKicksVersion", "0", 1},
        {"trainingTeamAiFl", "zavoniKicksVersion", "-5", 1},
        {"trainingTeamAiFl", "zavoniKicksVersion", "1.9", 1},
        {"trainingTeamAiFl", "zavoniKicksVersion", "3", 2},
        {"trainingTeamAiFl", "zavoniKicksVersion", "99", 2},
        {"gfxAnimTacticalAudio", "shadowMapSize", "768", 512},
        {"gfxAnimTacticalAudio", "shadowMapSize", "769", 1024},
        {"gfxAnimTacticalAudio", "shadowMapSize", "1536", 1024},
        {"gfxAnimTacticalAudio", "shadowMapSize", "3000", 2048},
        {"gfxAnimTacticalAudio", "shadowMapSize", "3072", 2048},
        {"gfxAnimTacticalAudio", "shadowMapSize", "5000", 4096},
        {"gfxAnimTacticalAudio", "shadowMapSize", "-10", 512},
        {"gfxAnimTacticalAudio", "shadowMapSize", "1023.9", 1024},
        {"gfxAnimTacticalAudio", "shadowMapSize", "-2147483648", 512},
        {"gfxAnimTacticalAudio", "shadowMapSize", "1e300", 4096},
        {"routeMenuPadDialogue", "contractMonthsDelta", "0", 12},
        {"routeMenuPadDialogue", "contractMonthsDelta", "3", 12},
        {"routeMenuPadDialogue", "contractMonthsDelta", "-24", 12},
        {"routeMenuPadDialogue", "contractMonthsDelta", "-6", -6},
        {"routeMenuPadDialogue", "contractMonthsDelta", "24", 24},
        {"routeMenuPadDialogue", "contractMonthsDelta", "6.9", 6},
        {"routeMenuPadDialogue", "contractPayPercent", "95", 110},
        {"routeMenuPadDialogue", "contractPayPercent", "120", 120},
        {"liveMatchRuntime", "setPieceMode", "-1", -1},
        {"liveMatchRuntime", "setPieceMode", "6", 6},
        {"liveMatchRuntime", "setPieceMode", "5", 3},
        {"liveMatchRuntime", "setPieceMode", "-2", 3},
        {"liveMatchRuntime", "setPieceMode", "4.5", 4},
        {"matchLoopLabPause", "maxFps", "0", 0},
        {"matchLoopLabPause", "maxFps", "144", 120},
        {"matchLoopLabPause", "maxFps", "60.5", 60},
        {"matchLoopLabPause", "maxFps", "59.9", 120},
        {"matchLoopLabPause", "maxFps", "-30", 120},
        // 2^32 + 60 would wrap into the set; it saturates instead and is refused.
        {"matchLoopLabPause", "maxFps", "4294967356", 120},
        {"devtoolsDiagAnimEditor", "defenseTargetPhase", "7", 1},
        {"devtoolsDiagAnimEditor", "defenseTargetPhase", "-3", 0},
        {"devtoolsDiagAnimEditor", "editorPlaybackSpeedPct", "75", 100},
        {"devtoolsDiagAnimEditor", "editorPlaybackSpeedPct", "150", 150},
        {"devtoolsDiagAnimEditor", "editorPlaybackSpeedPct", "50.0", 50},
        {"masterHostOrchestrator", "careerSyncHttpStatus", "404", 200},
        {"masterHostOrchestrator", "careerSyncHttpStatus", "401", 401},
        {"careerTacticsFlTraining", "layoutVersion", "-4", 1},
        {"careerTacticsFlTraining", "layoutVersion", "1.9", 1},
        {"careerTacticsFlTraining", "layoutVersion", "7", 2},
        {"careerTacticsFlTraining", "installmentCount", "3", 4},
        {"careerTacticsFlTraining", "installmentCount", "6", 6},
        {"careerTacticsFlTraining", "installmentCount", "-2", 4},
        {"careerTacticsFlTraining", "flHttpStatus", "0", 0},
        {"careerTacticsFlTraining", "flHttpStatus", "403", 200},
        {"choreoZavoniMenuApi", "careerApiHttpStatus", "422.0", 422},
        {"choreoZavoniMenuApi", "careerApiHttpStatus", "302", 200},
        {"cupReplayBridgeChoreo", "cupTeamCount", "8.0", 8},
        {"cupReplayBridgeChoreo", "cupTeamCount", "12", 16},
        {"cupReplayBridgeChoreo", "cupTeamCount", "-4", 16},
        {"cupReplayBridgeChoreo", "bridgeSlidingVersion", "3", 2},
        {"cupReplayBridgeChoreo", "bridgeSlidingVersion", "1", 1},
    });
}

TEST(CombinedLabGroupRules, MindTrainingFractionsTakeTheirLowerBoundWhenNotFiniteAndMenuHubFractionsTheBoundOfTheSign) {
    // 1e39 is an ordinary double but lies beyond the float range of about 3.4e38, so it is not
    // finite once narrowed. homePossessionPct then takes its lower bound 34 for either sign, while
    // probeRainIntensity takes 2 for 1e39 and 0 for -1e39. Large values that still fit a float,
    // such as 18446744073709551615, are clamped normally in both families and reach the upper
    // bound.
    expect_reads({
        {"mindManagerTactical", "appliedDelta", "-2", f(-0.5f)},
        {"mindManagerTactical", "appliedDelta", "0.25", f(0.25f)},
        {"mindManagerTactical", "productionScale", "1.32", f(1.32f)},
        {"mindManagerTactical", "productionScale", "5", f(1.32f)},
        {"mindManagerTactical", "productionScale", "18446744073709551615", f(1.32f)},
        {"mindManagerTactical", "signalValue", "1e39", f(0.0f)},
        {"mindManagerTactical", "signalValue", "\"0.5\"", f(0.86f)},
        {"careerDevSimStaff", "homePossessionPct", "1e39", f(34.0f)},
        {"careerDevSimStaff", "homePossessionPct", "-1e39", f(34.0f)},
        {"careerDevSimStaff", "dailyDevRate", "5", f(2.39f)},
        {"careerDevSimStaff", "dailyDevRate", "-1", f(0.0f)},
        {"crowdCharNetGlobe", "targetLonDeg", "1e39", f(-180.0f)},
        {"crowdCharNetGlobe", "targetLonDeg", "190", f(180.0f)},
        {"crowdCharNetGlobe", "targetLatDeg", "-90", f(-75.0f)},
        {"soundStadiumMudPet", "petWanderRadiusM", "1e39", f(0.5f)},
        {"soundStadiumMudPet", "postClangVolume", "0", f(0.34f)},
        {"trainingTeamAiFl", "trapOffsetXM", "10", f(20.0f)},
        {"gfxAnimTacticalAudio", "tacRoleSuitability", "0.5", f(0.88f)},
        {"milestonesTacticsBootProbe", "probeRainIntensity", "1e39", f(2.0f)},
        {"milestonesTacticsBootProbe", "probeRainIntensity", "-1e39", f(0.0f)},
        {"milestonesTacticsBootProbe", "probeRainIntensity", "-0.5", f(0.0f)},
        {"milestonesTacticsBootProbe", "probeRainIntensity", "3", f(2.0f)},
        {"milestonesTacticsBootProbe", "probeInspectFov", "5", f(10.0f)},
        {"milestonesTacticsBootProbe", "probeInspectFov", "120.5", f(90.0f)},
        {"milestonesTacticsBootProbe", "probeInspectFov", "60", f(60.0f)},
        {"milestonesTacticsBootProbe", "probeInspectFov", "18446744073709551615", f(90.0f)},
    });
}

TEST(CombinedLabGroupRules, FieldsTakeOnlyTheirOwnJsonKind) {
    // Several rows give the opposite of the default so that a loose conversion would show:
    // runtimeMuted starts false and is given 1, pinVisible starts true and is given 0. The numeric
    // clubCode 42 leaves the default DV because it never reaches the normaliser; the text "42" in
    // the next test does reach it and becomes JOV.
    expect_reads({
        {"trainingTeamAiFl", "trackingReplayActive", "1", false},
        {"trainingTeamAiFl", "trackingReplayActive", "\"true\"", false},
        {"trainingTeamAiFl", "trackingReplayActive", "null", false},
        {"trainingTeamAiFl", "trackingReplayActive", "true", true},
        {"soundStadiumMudPet", "runtimeMuted", "1", false},
        {"crowdCharNetGlobe", "pinVisible", "0", true},
        {"matchLoopLabPause", "paused", "0", false},
        {"cupReplayBridgeChoreo", "replayFoulEnabled", "0", true},
        {"mindManagerTactical", "managerAction", "5", "chase"},
        {"mindManagerTactical", "managerAction", "\"Chase\"", "chase"},
        {"mindManagerTactical", "managerAction", "\"protect-lead\"", "chase"},
        {"mindManagerTactical", "managerAction", "\"improve-attack\"", "improve-attack"},
        {"mindManagerTactical", "formationId", "\"4-1-4-1\"", "4-3-3"},
        {"mindManagerTactical", "presetId", "\"schema3-to-5-rebase\"", "schema3-to-5-rebase"},
        {"crowdCharNetGlobe", "countryKey", "5", "TR"},
        {"soundStadiumMudPet", "clubCode", "42", "DV"},
        {"masterHostOrchestrator", "flTrainingPurpose", "\"None\"", "weekly_objective"},
        {"liveMatchRuntime", "formation", "\"4-3-3 \"", "4-3-3"},
        {"figureHubBuilderFacilities", "hubRevision", "\"8\"", 7},
    });
}

TEST(CombinedLabGroupRules, TextsAreCheckedByLengthKeyAndColourRules) {
    // Strings come in pairs, one at the longest accepted length and one a character longer, so
    // each limit is pinned from both sides. A limit changed by one in either direction breaks a
    // row.
    const std::string b40(40, 'b'), b41(41, 'b'), b48(48, 'c'), b49(49, 'c'), b64(64, 'k'), b65(65, 'k');
    const std::string b32(32, 'i'), b33(33, 'i');
    // Turns a plain string into JSON text with its quotes, as FieldCase::value expects. The
    // returned string is a temporary and the row keeps only its c_str() pointer, which stays valid
    // until the expect_reads call ends. Building the table in a variable first would leave those
    // pointers dangling.
    const auto q = [](const std::string& s) { return group_test::dumped(json(s)); };
    // Whether an empty text is accepted depends on the field: agentMandateStatus and menuClubId
    // store it, while signalName and menuClubName fall back to the default. A shirt colour needs
    // '#' and six hex digits and is stored in lower case; "#AbCdEf" shows the lowering, because
    // "#1E3A8A" would give the same result if it were refused.
    expect_reads({
        {"mindManagerTactical", "signalName", "\"\"", "firstTimeFinishBias"},
        {"mindManagerTactical", "signalName", q(b41).c_str(), "firstTimeFinishBias"},
        {"mindManagerTactical", "signalName", q(b40).c_str(), b40},
        {"careerDevSimStaff", "staffRoleId", "\"\"", "attacking-coach"},
        {"careerDevSimStaff", "staffRoleId", q(b41).c_str(), "attacking-coach"},
        {"careerDevSimStaff", "staffRoleId", "\"Head coach / #1 & more!\"", "Head coach / #1 & more!"},
        {"careerTacticsFlTraining", "agentMandateStatus", "\"\"", ""},
        {"careerTacticsFlTraining", "agentMandateStatus", q(b48).c_str(), b48},
        {"careerTacticsFlTraining", "agentMandateStatus", q(b49).c_str(), "formal_offer_received"},
        {"careerTacticsFlTraining", "transferRoute", "\"career-transfers\"", "#career-transfers"},
        {"careerTacticsFlTraining", "transferRoute", "\"#career-squad\"", "#career-squad"},
        {"choreoZavoniMenuApi", "choreoKey", "\"free kick\"", "ball_place_freekick"},
        {"choreoZavoniMenuApi", "choreoKey", "\"\"", "ball_place_freekick"},
        {"choreoZavoniMenuApi", "choreoKey", q(b65).c_str(), "ball_place_freekick"},
        {"choreoZavoniMenuApi", "choreoKey", q(b64).c_str(), b64},
        {"choreoZavoniMenuApi", "menuDraftId", q(b48).c_str(), b48},
        {"choreoZavoniMenuApi", "menuDraftId", q(b49).c_str(), "match-01"},
        {"choreoZavoniMenuApi", "menuClubId", "\"\"", ""},
        {"choreoZavoniMenuApi", "menuClubId", q(b32).c_str(), b32},
        {"choreoZavoniMenuApi", "menuClubId", q(b33).c_str(), "42"},
        {"choreoZavoniMenuApi", "menuClubName", "\"\"", "Castelmar"},
        {"choreoZavoniMenuApi", "menuClubName", q(b64).c_str(), b64},
        {"choreoZavoniMenuApi", "zavoniLibraryMode", "\"locomotion\"", "zavoni"},
        {"figureHubBuilderFacilities", "figureMeshName", "\"ch38 shirt\"", "ch38_shirt"},
        {"figureHubBuilderFacilities", "figureMeshName", q(b49).c_str(), "ch38_shirt"},
        {"figureHubBuilderFacilities", "facilitiesTargetId", "\"atk-coach\"", "atk-coach"},
        {"phoneSquadsSettingsLocker", "squadsPlayerPosition", "\"ST\"", "ST"},
        {"phoneSquadsSettingsLocker", "squadsPlayerPosition", "\"CDM\"", "CDM"},
        {"phoneSquadsSettingsLocker", "squadsPlayerPosition", "\"cf\"", "CF"},
        {"phoneSquadsSettingsLocker", "squadsPlayerPosition", "\"C\"", "CF"},
        {"phoneSquadsSettingsLocker", "squadsPlayerPosition", "\"LCDM\"", "CF"},
        {"phoneSquadsSettingsLocker", "settingsHomeShirtHex", "\"#1E3A8A\"", "#1e3a8a"},
        {"phoneSquadsSettingsLocker", "settingsHomeShirtHex", "\"#AbCdEf\"", "#abcdef"},
        {"phoneSquadsSettingsLocker", "settingsHomeShirtHex", "\"#12345\"", "#1e3a8a"},
        {"phoneSquadsSettingsLocker", "settingsHomeShirtHex", "\"1234567\"", "#1e3a8a"},
        {"phoneSquadsSettingsLocker", "settingsHomeShirtHex", "\"#12345g\"", "#1e3a8a"},
        {"phoneSquadsSettingsLocker", "lockerTeammateId", "\"winger_ostav\"", "winger_ostav"},
        {"phoneSquadsSettingsLocker", "lockerTeammateId", "\"captain\"", "captain_tessun"},
        {"zuzadereViviOnlineSession", "onlineEndReason", "\"participant_left\"", "participant_left"},
        {"zuzadereViviOnlineSession", "onlineEndReason", "\"timeout\"", ""},
        {"zuzadereViviOnlineSession", "migrationSource", "\"empty\"", "empty"},
        {"zuzadereViviOnlineSession", "migrationSource", "\"v6\"", "v7-backup"},
        {"masterHostOrchestrator", "flTrainingReturnStatus", "\"\"", ""},
        {"masterHostOrchestrator", "flTrainingReturnStatus", "\"done\"", "complete"},
        {"soundStadiumMudPet", "clubCode", "\"42\"", "JOV"},
        {"soundStadiumMudPet", "clubCode", "\"a1b2c3d4\"", "ABC"},
        {"crowdCharNetGlobe", "clubCode", "\"\"", "JOV"},
        {"crowdCharNetGlobe", "countryKey", "\"a\"", "TR"},
        {"crowdCharNetGlobe", "countryKey", "\"united kingdom\"", "UNITEDKI"},
    });
}

// Both normalisers are called directly here, without a document. They drop characters they do not
// accept, raise letters to upper case and cut the result to length, and they fall back to a fixed
// code when too little remains.
TEST(CombinedLabGroupRules, ClubCodeAndCountryKeyNormalisers) {
    // A club code keeps ASCII letters only and at most three of them: "a1b2c3d4" reduces to ABCD
    // and is cut to ABC. Two letters are enough, as "x-y" shows. Digits and the bytes of accented
    // letters are dropped, and when nothing is left the result is JOV.
    const struct {
        const char* text;
        const char* code;
    } codes[] = {{"abc", "ABC"}, {"a1b2c3d4", "ABC"}, {"x-y", "XY"}, {"12 34", "JOV"}, {"", "JOV"},
                 {"\xC3\xA7\xC3\xB6", "JOV"}, {"DV", "DV"}};
    for (const auto& c : codes) EXPECT_EQ(ssmp_sanitize_club_code(c.text), c.code) << c.text;
    // A country key also keeps digits, '-' and '_', and is cut at eight characters, so "united
    // kingdom" loses its space and ends as UNITEDKI. Fewer than two remaining characters give TR.
    // In the last row the two bytes of the accented letter go and "z9" becomes Z9, just long
    // enough to stand.
    const struct {
        const char* text;
        const char* key;
    } keys[] = {{"tr", "TR"}, {"de-by", "DE-BY"}, {"united kingdom", "UNITEDKI"}, {"x", "TR"}, {"?", "TR"},
                {"", "TR"},   {"a_b", "A_B"},     {"\xC3\xA7z9", "Z9"}};
    for (const auto& c : keys)
        EXPECT_EQ(sanitize_country_key(c.text), c.key) << c.text;
}

TEST(CombinedLabGroupRules, ClipKeysStayBelowTheAnimationFolder) {
    const std::string authored = "authored:kick/shot_power_r";
    // A key needs the exact lower-case prefix "authored:" or "autogen:" and something after it.
    // For authored keys ".." is refused only as a whole path segment, so "..shot" passes, and the
    // same segment passes in an autogen key. The folder check also respects segment ends:
    // "media/animations" is refused but "media/animationsX" is not. Length counts the prefix: 9 +
    // 247 = 256 characters pass and 257 do not.
    const struct {
        std::string key;
        bool valid;
    } cases[] = {
        {authored, true},
        {"autogen:locomotion_sprint_turn", true},
        {"authored:kick//shot", true},
        {"authored:kick/..shot/x", true},
        {"authored:kick/", true},
        {"autogen:a/../b", true},
        {"authored:kick/\xC3\xA7", true},
        {authored + "_mirror", false},
        {"autogen:", false},
        {"authored:", false},
        {"authored:/kick/shot", false},
        {"authored:media/animations/kick", false},
        {"authored:media/animations", false},
        {"authored:media/animationsX", true},
        {"authored:kick/../shot", false},
        {"authored:..", false},
        {"authored:kick/..", false},
        {"authored:kick\\shot", false},
        {" authored:kick", false},
        {"authored:kick\t", false},
        {"authored:kick\x01", false},
        {"authored:kick\x7F", false},
        {"kick/shot_power_r", false},
        {"Authored:kick", false},
        {"authored:" + std::string(247, 'a'), true},
        {"authored:" + std::string(248, 'a'), false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_valid_gfx_clip_key(c.key), c.valid) << c.key;
}

TEST(CombinedLabGroupRules, LockedAuthorityForcesTheFixedFrameToZero) {
    // The lock that counts is the one in force after the read. Unlocking and sending 16 in one
    // document gives 16, so the old lock must not discard the new frame. A non-boolean lock value
    // is ignored and the earlier lock stays, which still forces 0. An empty group is enough to
    // apply a held lock, and an unlocked 250 is clamped to 100.
    const struct {
        bool locked_before;
        const char* group;
        int frame;
        bool locked;
    } cases[] = {
        {true, R"({"authorityLocked": true, "effectiveFixedFrameMs": 16})", 0, true},
        {true, R"({"authorityLocked": false, "effectiveFixedFrameMs": 16})", 16, false},
        {true, R"({"authorityLocked": false, "effectiveFixedFrameMs": 250})", 100, false},
        {true, R"({})", 0, true},
        {true, R"({"authorityLocked": 1, "effectiveFixedFrameMs": 16})", 0, true},
        {false, R"({"effectiveFixedFrameMs": 16})", 16, false},
        {false, R"({"authorityLocked": true})", 0, true},
    };
    for (const auto& c : cases) {
        MindTrainingPresentationBlock w;
        w.training_team_ai_fl.config.authority_locked = c.locked_before;
        // 40 matches none of the expected frames (0, 16 and 100), so a read that leaves the old
        // frame in place fails in every row.
        w.training_team_ai_fl.shown.effective_fixed_frame_ms = 40;
        group_test::read_mind_training_presentation_groups(json{{"trainingTeamAiFl", group_test::parse(c.group)}}, w);
        EXPECT_EQ(w.training_team_ai_fl.shown.effective_fixed_frame_ms, c.frame) << c.group;
        EXPECT_EQ(w.training_team_ai_fl.config.authority_locked, c.locked) << c.group;
    }
    // Without the group the record is not touched, lock or no lock.
    MindTrainingPresentationBlock w;
    w.training_team_ai_fl.shown.effective_fixed_frame_ms = 40;
    // A null group counts as absent, so 40 survives. This differs from the empty object in the
    // table above, where the group is present and the held lock is applied.
    group_test::read_mind_training_presentation_groups(json{{"trainingTeamAiFl", nullptr}}, w);
    EXPECT_EQ(w.training_team_ai_fl.shown.effective_fixed_frame_ms, 40);
}

TEST(CombinedLabGroupRules, ShadowMapSnapTiesGoToTheSmallerSize) {
    // 768, 1536 and 3072 are the midpoints between neighbouring sizes and go down; one more goes
    // up. The extreme inputs guard the distance arithmetic: the gap between INT32_MIN and 512 does
    // not fit in 32 bits, so a plain int subtraction would overflow and could pick the wrong size.
    const struct {
        int size, snapped;
    } cases[] = {{768, 512},   {769, 1024},  {1536, 1024}, {1537, 2048}, {3072, 2048},
                 {3073, 4096}, {INT32_MIN, 512}, {INT32_MAX, 4096}, {0, 512}};
    for (const auto& c : cases)
        EXPECT_EQ(snap_shadow_map_size(c.size), c.snapped) << c.size;
}

}  // namespace
}  // namespace quor::jov
