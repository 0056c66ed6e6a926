// The mind-training, runtime-host and menu-hub lab groups: the reading rule of single fields (conversions, clamps,
// sets, mappings, text checks), the normalisers, the clip-key rule and the routes each record builds.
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

json late_document(const LateRecords& r) {
    json d = json::object();
    group_test::write_mind_training_presentation_groups(d, r.mind_training_presentation);
    group_test::write_runtime_host_devtools_groups(d, r.runtime_host_devtools);
    group_test::write_menu_hub_club_screen_groups(d, r.menu_hub_club_screen);
    return d;
}

void late_read(const json& d, LateRecords& r) {
    group_test::read_mind_training_presentation_groups(d, r.mind_training_presentation);
    group_test::read_runtime_host_devtools_groups(d, r.runtime_host_devtools);
    group_test::read_menu_hub_club_screen_groups(d, r.menu_hub_club_screen);
}

/// A float field as the document writes it.
json f(float value) { return static_cast<double>(value); }

struct FieldCase {
    const char* group;
    const char* key;
    const char* value;  ///< JSON text given under the key
    json stored;        ///< the field afterwards, as written; the default when the value is refused
};

void expect_reads(const std::vector<FieldCase>& cases) {
    const json defaults = late_document(LateRecords{});
    for (const FieldCase& c : cases) {
        LateRecords r;
        late_read(json{{c.group, {{c.key, group_test::parse(c.value)}}}}, r);
        const json after = late_document(r);
        EXPECT_EQ(after[c.group][c.key], c.stored) << c.group << "." << c.key << " given " << c.value;
        // Nothing else of the group, or of any other group, moves.
        json rest = after, rest_defaults = defaults;
        rest[c.group].erase(c.key);
        rest_defaults[c.group].erase(c.key);
        if (std::string(c.key) != "authorityLocked") {
            EXPECT_EQ(rest, rest_defaults) << c.group << "." << c.key;
        }
    }
}

TEST(CombinedLabGroupRules, WholeNumbersAreCutTowardZeroSaturatedAndClamped) {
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
    const std::string b40(40, 'b'), b41(41, 'b'), b48(48, 'c'), b49(49, 'c'), b64(64, 'k'), b65(65, 'k');
    const std::string b32(32, 'i'), b33(33, 'i');
    const auto q = [](const std::string& s) { return group_test::dumped(json(s)); };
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

TEST(CombinedLabGroupRules, ClubCodeAndCountryKeyNormalisers) {
    const struct {
        const char* text;
        const char* code;
    } codes[] = {{"abc", "ABC"}, {"a1b2c3d4", "ABC"}, {"x-y", "XY"}, {"12 34", "JOV"}, {"", "JOV"},
                 {"\xC3\xA7\xC3\xB6", "JOV"}, {"DV", "DV"}};
    for (const auto& c : codes) EXPECT_EQ(ssmp_sanitize_club_code(c.text), c.code) << c.text;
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
        w.training_team_ai_fl.shown.effective_fixed_frame_ms = 40;
        group_test::read_mind_training_presentation_groups(json{{"trainingTeamAiFl", group_test::parse(c.group)}}, w);
        EXPECT_EQ(w.training_team_ai_fl.shown.effective_fixed_frame_ms, c.frame) << c.group;
        EXPECT_EQ(w.training_team_ai_fl.config.authority_locked, c.locked) << c.group;
    }
    // Without the group the record is not touched, lock or no lock.
    MindTrainingPresentationBlock w;
    w.training_team_ai_fl.shown.effective_fixed_frame_ms = 40;
    group_test::read_mind_training_presentation_groups(json{{"trainingTeamAiFl", nullptr}}, w);
    EXPECT_EQ(w.training_team_ai_fl.shown.effective_fixed_frame_ms, 40);
}

TEST(CombinedLabGroupRules, ShadowMapSnapTiesGoToTheSmallerSize) {
    const struct {
        int size, snapped;
    } cases[] = {{768, 512},   {769, 1024},  {1536, 1024}, {1537, 2048}, {3072, 2048},
                 {3073, 4096}, {INT32_MIN, 512}, {INT32_MAX, 4096}, {0, 512}};
    for (const auto& c : cases)
        EXPECT_EQ(snap_shadow_map_size(c.size), c.snapped) << c.size;
}

TEST(CombinedLabGroupRules, MindTrainingPresentationRoutesFallBackOnUnknownValues) {
    LateRecords r;
    auto& mm = r.mind_training_presentation.mind_manager_tactical.config;
    auto& mmr = r.mind_training_presentation.mind_manager_tactical.shown;
    mmr.manager_action = "protect-lead";
    mm.formation_id = "4-1-4-1";
    mmr.target_schema = 9;
    EXPECT_EQ(build_mind_manager_tactical_route(mm, mmr),
              "index.html#game?from=studio&centennial=1&action=baseline&formation=4-3-3&schema=5");
    mmr.target_schema = -1;
    EXPECT_TRUE(build_mind_manager_tactical_route(mm, mmr).ends_with("&schema=3"));
    auto& tr = r.mind_training_presentation.training_team_ai_fl.config;
    tr.station_id = "ST";
    tr.player_model = "rig";
    EXPECT_EQ(build_training_teamai_fl_route(tr), "index.html#game?from=studio&trAiFl=1&station=target&role=CF&model=jov");
    auto& gfx = r.mind_training_presentation.gfx_anim_tactical_audio.config;
    gfx.profile_id = "cinema";
    gfx.language = "de";
    EXPECT_EQ(build_gfx_anim_tactical_audio_route(gfx),
              "index.html#game?from=studio&gata=1&gfx=broadcast120&role=CF&lang=tr");
    auto& cd = r.mind_training_presentation.career_dev_sim_staff.config;
    cd.dev_focus = "Attack";
    cd.pay_period = "fortnightly";
    EXPECT_EQ(build_career_dev_sim_staff_route(cd),
              "index.html#career-club?from=studio&cdss=1&focus=attack&style=pressing&pay=monthly");
    auto& ss = r.mind_training_presentation.sound_stadium_mud_pet.config;
    ss.club_code = "abc";
    EXPECT_EQ(build_sound_stadium_mud_pet_route(ss), "index.html#game?from=studio&ssmp=1&mud=heavy&club=ABC&pet=dog");
    EXPECT_EQ(ss.club_code, "abc");
    ss.mud_intensity = "Heavy";
    ss.pet_species = "fish";
    ss.club_code = "";
    EXPECT_EQ(build_sound_stadium_mud_pet_route(ss), "index.html#game?from=studio&ssmp=1&mud=heavy&club=JOV&pet=dog");
    auto& zv = r.mind_training_presentation.zuzadere_vivi_online_session.config;
    zv.session_purpose = "first_1v1";
    zv.position = "cf";
    EXPECT_EQ(build_football_life_online_session_route(zv),
              "index.html#football-life?from=studio&flos=1&pos=CF&purpose=first_1v1&phase=connecting");
    auto& cc = r.mind_training_presentation.crowd_char_net_globe.config;
    cc.crowd_style = "V2";
    cc.goal_architecture = "trapezoid";
    cc.country_key = "de by";
    EXPECT_EQ(build_crowd_char_net_globe_route(cc),
              "index.html#menu?from=studio&ccng=1&crowd=v2&goal=broadcast-tower&country=DEBY");
}

TEST(CombinedLabGroupRules, RuntimeHostDevtoolsRoutesFollowTheirChoosingField) {
    const struct {
        std::string (*route)(RuntimeHostDevtoolsBlock&);
        const char* expected;
    } cases[] = {
        {[](RuntimeHostDevtoolsBlock& w) { w.route_menu_pad_dialogue.config.route.route_kind = "career"; return build_route_menu_pad_dialogue_route(w.route_menu_pad_dialogue.config); },
         "index.html#team-facility?from=studio&rmpd=1&locale=tr&slots=2"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.route_menu_pad_dialogue.config;
             r.route.route_kind = "street";
             r.route.street_side_size = 9;
             r.gamepad_slot_count = 0;
             return build_route_menu_pad_dialogue_route(r);
         },
         "index.html#game?from=studio&rmpd=1&street=1&size=6&slots=1"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.route_menu_pad_dialogue.config;
             r.route.route_kind = "Career";
             r.menu_section = "settings";
             r.dialogue_locale = "de";
             return build_route_menu_pad_dialogue_route(r);
         },
         "index.html#menu?from=studio&rmpd=1&section=matches&locale=tr&slots=2"},
        {[](RuntimeHostDevtoolsBlock& w) { w.route_menu_pad_dialogue.config.route.route_kind = "game"; return build_route_menu_pad_dialogue_route(w.route_menu_pad_dialogue.config); },
         "index.html#menu?from=studio&rmpd=1&section=matches&locale=tr&slots=2"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.live_match_runtime;
             r.online_career_live = true;
             r.preset_id = "online-pause-tutorial-complete";
             return build_live_match_runtime_route(r);
         },
         "index.html#game?from=studio&lmrt=1&online=1&formation=4-3-3&v3=2"},
        {[](RuntimeHostDevtoolsBlock& w) { w.live_match_runtime.preset_id = "online-pause-tutorial-complete"; return build_live_match_runtime_route(w.live_match_runtime); },
         "index.html#training?from=studio&lmrt=1&tutorial=1&step=beat_defender"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.live_match_runtime;
             r.preset_id = "online-pause-tutorial-complete";
             r.tutorial_completed_steps = 16;
             return build_live_match_runtime_route(r);
         },
         "index.html#game?from=studio&lmrt=1&formation=4-3-3&v3=2&step=beat_defender"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.live_match_runtime;
             r.ai_v3_mode = 7;
             r.formation = "4-1-4-1";
             r.tutorial_step_id = "Shot";
             return build_live_match_runtime_route(r);
         },
         "index.html#game?from=studio&lmrt=1&formation=4-3-3&v3=2&step=beat_defender"},
        {[](RuntimeHostDevtoolsBlock& w) { w.match_loop_lab_pause.tick_loop.online_lockstep_active = true; return build_match_loop_lab_pause_route(w.match_loop_lab_pause); },
         "index.html#game?from=studio&mllp=1&gfx=broadcast120&fps=120&online=1"},
        {[](RuntimeHostDevtoolsBlock& w) { w.match_loop_lab_pause.preset_id = "native-role-profile-ab-lab"; return build_match_loop_lab_pause_route(w.match_loop_lab_pause); },
         "cppmatch.html?from=studio&mllp=1&lab=tactical-phase&gfx=broadcast120"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.match_loop_lab_pause;
             r.preset_id = "kit-lab-split-keyboard-replay";
             r.lab_runner.active_lab = "kit-lab";
             r.tick_loop.graphics_profile = "high";
             return build_match_loop_lab_pause_route(r);
         },
         "cppmatch.html?from=studio&mllp=1&lab=kit-lab&gfx=high"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.match_loop_lab_pause;
             r.tick_loop.max_fps = -5;
             r.tick_loop.graphics_profile = "medium";
             return build_match_loop_lab_pause_route(r);
         },
         "index.html#game?from=studio&mllp=1&gfx=broadcast120&fps=0"},
        {[](RuntimeHostDevtoolsBlock& w) { w.devtools_diag_anim_editor.preset_id = "mirrored-symmetry-clip-editor"; return build_devtools_diag_anim_editor_route(w.devtools_diag_anim_editor); },
         "cppanimedit.html?from=studio&ddae=1&mirror=0&speed=1&aiMotion=1&aiMotionSeed=3"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.devtools_diag_anim_editor;
             r.preset_id = "mirrored-symmetry-clip-editor";
             r.playback_speed = 0.25;
             r.tuning.mirrored_view = true;
             return build_devtools_diag_anim_editor_route(r);
         },
         "cppanimedit.html?from=studio&ddae=1&mirror=1&speed=0.25&aiMotion=1&aiMotionSeed=3"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.devtools_diag_anim_editor;
             r.preset_id = "mirrored-symmetry-clip-editor";
             r.playback_speed = 1.5;
             return build_devtools_diag_anim_editor_route(r);
         },
         "cppanimedit.html?from=studio&ddae=1&mirror=0&speed=1.5&aiMotion=1&aiMotionSeed=3"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.devtools_diag_anim_editor;
             r.debug.naturalness_enabled = false;
             r.debug.naturalness_style = 0;
             return build_devtools_diag_anim_editor_route(r);
         },
         "index.html#game?from=studio&ddae=1&aiMotion=off&aiMotionSeed=1&defAudit=1"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.master_host_orchestrator;
             r.preset_id = "fl-first-1v1-shot-complete";
             r.football_life.active_view = "arena";
             r.football_life.locale = "de";
             return build_master_host_orchestrator_route(r);
         },
         "index.html#football-life?from=studio&mho=1&view=hub&pos=CF&locale=tr"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.master_host_orchestrator;
             r.preset_id = "online-lockstep-career-401";
             r.career_season = 0;
             r.career_week = 75;
             return build_master_host_orchestrator_route(r);
         },
         "index.html#career?from=studio&mho=1&season=1&week=60&online=1"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.master_host_orchestrator;
             r.preset_id = "startup-aborted-career-retry";
             r.fl_training_purpose = "none";
             r.engine_startup_state = "aborted";
             return build_master_host_orchestrator_route(r);
         },
         "cppmatch.html?from=studio&mho=1&purpose=none&startup=aborted"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.career_tactics_fl_training.config;
             r.preset_id = "release-clause-subcap-pending";
             r.subs_used = 9;
             return build_career_tactics_fl_training_route(r);
         },
         "index.html#game?from=studio&ctft=1&tab=lineup&formation=4-3-3&subs=5"},
        {[](RuntimeHostDevtoolsBlock& w) { w.career_tactics_fl_training.config.preset_id = "insurance-lapsed-429-quota-unavailable"; return build_career_tactics_fl_training_route(w.career_tactics_fl_training.config); },
         "index.html#training?from=studio&ctft=1&type=1v1&focus=finishing"},
        {[](RuntimeHostDevtoolsBlock& w) {
             auto& r = w.career_tactics_fl_training.config;
             r.preset_id = "agent-dispute-loan-injury-hold";
             r.transfer_route = "#my-squad";
             r.negotiation_round = 0;
             r.sell_on_pct = 40;
             return build_career_tactics_fl_training_route(r);
         },
         "index.html#my-squad?from=studio&ctft=1&round=1&sellOn=25"},
        {[](RuntimeHostDevtoolsBlock& w) { w.career_tactics_fl_training.config.transfer_route = "#x?a=b&c"; return build_career_tactics_fl_training_route(w.career_tactics_fl_training.config); },
         "index.html#career-transfers?from=studio&ctft=1&round=2&sellOn=15"},
    };
    for (const auto& c : cases) {
        RuntimeHostDevtoolsBlock w;
        EXPECT_EQ(c.route(w), c.expected);
    }
}

TEST(CombinedLabGroupRules, MenuHubClubScreenRoutesFollowTheirChoosingField) {
    const struct {
        std::string (*route)(MenuHubClubScreenBlock&);
        const char* expected;
    } cases[] = {
        {[](MenuHubClubScreenBlock& w) { w.choreo_zavoni_menu_api.preset_id = "bone-edit-running-v3-tactics-draft"; w.choreo_zavoni_menu_api.menu.scene = "arcade"; return build_choreo_zavoni_menu_api_route(w.choreo_zavoni_menu_api); },
         "index.html#menu?from=studio&czma=1&scene=standard&tab=lineup&zavoni=zavoni"},
        {[](MenuHubClubScreenBlock& w) { w.choreo_zavoni_menu_api.preset_id = "setpieces-online-422-rejected"; w.choreo_zavoni_menu_api.career_api_per_page = -3; return build_choreo_zavoni_menu_api_route(w.choreo_zavoni_menu_api); },
         "index.html#career-notifications?from=studio&czma=1&perPage=1"},
        {[](MenuHubClubScreenBlock& w) { w.choreo_zavoni_menu_api.choreo_key = "a b"; w.choreo_zavoni_menu_api.choreo_bone_mode = true; return build_choreo_zavoni_menu_api_route(w.choreo_zavoni_menu_api); },
         "choreoedit.html?from=studio&czma=1&choreo=ball_place_freekick&bone=1"},
        {[](MenuHubClubScreenBlock& w) { w.figure_hub_builder_facilities.preset_id = "figure-one-on-one-builder-cap32"; w.figure_hub_builder_facilities.builder_owned_count = 40; return build_figure_hub_builder_facilities_route(w.figure_hub_builder_facilities); },
         "index.html#career-builder?from=studio&fhbf=1&owned=32"},
        {[](MenuHubClubScreenBlock& w) { w.figure_hub_builder_facilities.preset_id = "figure-gk-mirror-kit-clash"; w.figure_hub_builder_facilities.gk_archetype = "penalty_center"; return build_figure_hub_builder_facilities_route(w.figure_hub_builder_facilities); },
         "character-studio.html?from=studio&fhbf=1&gk=penalty_center"},
        {[](MenuHubClubScreenBlock& w) { w.figure_hub_builder_facilities.preset_id = "figure-gk-mirror-kit-clash"; w.figure_hub_builder_facilities.gk_archetype = "Dive"; return build_figure_hub_builder_facilities_route(w.figure_hub_builder_facilities); },
         "character-studio.html?from=studio&fhbf=1&gk=dive"},
        {[](MenuHubClubScreenBlock& w) { w.figure_hub_builder_facilities.preset_id = "figure-boots-local-hub-place-only"; w.figure_hub_builder_facilities.facilities_target_id = "moon"; return build_figure_hub_builder_facilities_route(w.figure_hub_builder_facilities); },
         "index.html#career-club?from=studio&fhbf=1&facility=stadium"},
        {[](MenuHubClubScreenBlock& w) { w.milestones_tactics_boot_probe.route_mode = "training"; w.milestones_tactics_boot_probe.frame_perf_frames = 60; return build_milestones_tactics_boot_probe_route(w.milestones_tactics_boot_probe); },
         "index.html#training?from=studio&mtbp=1&frames=128"},
        {[](MenuHubClubScreenBlock& w) { w.milestones_tactics_boot_probe.route_mode = "fl_recovery"; w.milestones_tactics_boot_probe.weekly_drill_id = "drill_rondo"; return build_milestones_tactics_boot_probe_route(w.milestones_tactics_boot_probe); },
         "index.html#football-life?view=development&mtbp=1&drill=drill_rondo"},
        {[](MenuHubClubScreenBlock& w) { w.milestones_tactics_boot_probe.route_mode = "fl_recovery"; w.milestones_tactics_boot_probe.weekly_drill_id = "drill_x"; return build_milestones_tactics_boot_probe_route(w.milestones_tactics_boot_probe); },
         "index.html#football-life?view=development&mtbp=1&drill=drill_freekick"},
        {[](MenuHubClubScreenBlock& w) { w.milestones_tactics_boot_probe.route_mode = "menu"; w.milestones_tactics_boot_probe.formation = "4-1-4-1"; return build_milestones_tactics_boot_probe_route(w.milestones_tactics_boot_probe); },
         "index.html#menu?from=studio&mtbp=1&formation=4-3-3"},
        {[](MenuHubClubScreenBlock& w) { w.milestones_tactics_boot_probe.preset_id = "tactics-transient-rain-probe"; return build_milestones_tactics_boot_probe_route(w.milestones_tactics_boot_probe); },
         "index.html#game?from=studio&mtbp=1&formation=4-3-3&cadence=120"},
        {[](MenuHubClubScreenBlock& w) { w.phone_squads_settings_locker.preset_id = "locker-risk-pep-talk-es-phone"; w.phone_squads_settings_locker.team_chemistry = 140; return build_phone_squads_settings_locker_route(w.phone_squads_settings_locker); },
         "index.html#football-life?view=locker&pssl=1&chem=100"},
        {[](MenuHubClubScreenBlock& w) { w.phone_squads_settings_locker.preset_id = "all-white-classic-auto-third-kit"; w.phone_squads_settings_locker.phone_active_app = "mail"; return build_phone_squads_settings_locker_route(w.phone_squads_settings_locker); },
         "index.html#team-facility?from=studio&pssl=1&app=home"},
        {[](MenuHubClubScreenBlock& w) { w.phone_squads_settings_locker.preset_id = "phone-badge99-kit-clash-blocked"; w.phone_squads_settings_locker.phone_locale = "zh"; return build_phone_squads_settings_locker_route(w.phone_squads_settings_locker); },
         "index.html#career-settings?from=studio&pssl=1&locale=zh"},
        {[](MenuHubClubScreenBlock& w) { w.contract_hair_launch_penalty.preset_id = "contract-review-online-live-sudden-death"; w.contract_hair_launch_penalty.sudden_death = true; return build_contract_hair_launch_penalty_route(w.contract_hair_launch_penalty); },
         "index.html#team-facility?from=studio&chlp=1&minigame=consolePenalty&sd=1"},
        {[](MenuHubClubScreenBlock& w) { w.contract_hair_launch_penalty.preset_id = "free-agent-hair-clear-route-recover-watch-only"; w.contract_hair_launch_penalty.hair.active_tool = "cone"; w.contract_hair_launch_penalty.hair.brush_px = 3; return build_contract_hair_launch_penalty_route(w.contract_hair_launch_penalty); },
         "character-studio.html?from=studio&chlp=1&hairTool=cone&brush=6"},
        {[](MenuHubClubScreenBlock& w) { w.contract_hair_launch_penalty.preset_id = "contract-rejected-hair-strip-versus-blocked"; w.contract_hair_launch_penalty.squad_role = "captain"; return build_contract_hair_launch_penalty_route(w.contract_hair_launch_penalty); },
         "index.html#career-transfers?from=studio&chlp=1&role=star"},
        {[](MenuHubClubScreenBlock& w) { w.trophies_finances_friendly_media.preset_id = "finances-sim-lock-409-friendly-terminal-422"; w.trophies_finances_friendly_media.expense_409_pending = true; return build_trophies_finances_friendly_media_route(w.trophies_finances_friendly_media); },
         "index.html#career-finances?from=studio&tffm=1&locked=1"},
        {[](MenuHubClubScreenBlock& w) { w.trophies_finances_friendly_media.preset_id = "finances-sim-lock-409-friendly-terminal-422"; return build_trophies_finances_friendly_media_route(w.trophies_finances_friendly_media); },
         "index.html#career-finances?from=studio&tffm=1&locked=0"},
        {[](MenuHubClubScreenBlock& w) { auto& r = w.trophies_finances_friendly_media; r.preset_id = "friendly-retryable-429-draw-refund-academy"; r.friendly_status = "pending"; r.friendly_entry_fee = 12000; return build_trophies_finances_friendly_media_route(r); },
         "index.html#career-online?from=studio&tffm=1&status=in_progress&fee=10000"},
        {[](MenuHubClubScreenBlock& w) { auto& r = w.trophies_finances_friendly_media; r.preset_id = "trophies-complete-hof-doc-premiere-national"; r.media_chapter_id = "ch9"; r.fan_reputation = -3; return build_trophies_finances_friendly_media_route(r); },
         "index.html#football-life?view=media&tffm=1&chapter=ch5_league_glory&rep=0"},
        {[](MenuHubClubScreenBlock& w) { w.cup_replay_bridge_choreo.cup_team_count = 12; w.cup_replay_bridge_choreo.human_player_count = 9; return build_cup_replay_bridge_choreo_route(w.cup_replay_bridge_choreo); },
         "index.html#cup?from=studio&crbc=1&teams=8&humans=1&mode=bracket"},
        {[](MenuHubClubScreenBlock& w) { w.cup_replay_bridge_choreo.preset_id = "cup-32-pad-limit-online-lockstep-blocked"; return build_cup_replay_bridge_choreo_route(w.cup_replay_bridge_choreo); },
         "index.html#game?from=studio&crbc=1&set-piece-stinger=auto&slide=v2"},
        {[](MenuHubClubScreenBlock& w) { w.cup_replay_bridge_choreo.preset_id = "cup-32-pad-limit-online-lockstep-blocked"; w.cup_replay_bridge_choreo.sliding_tackle_version = 1; return build_cup_replay_bridge_choreo_route(w.cup_replay_bridge_choreo); },
         "index.html#game?from=studio&crbc=1&set-piece-stinger=auto&slide=v1"},
        {[](MenuHubClubScreenBlock& w) { w.cup_replay_bridge_choreo.preset_id = "cup-32-pad-limit-online-lockstep-blocked"; w.cup_replay_bridge_choreo.sliding_tackle_version = 7; return build_cup_replay_bridge_choreo_route(w.cup_replay_bridge_choreo); },
         "index.html#game?from=studio&crbc=1&set-piece-stinger=auto&slide=v1"},
        {[](MenuHubClubScreenBlock& w) { auto& r = w.cup_replay_bridge_choreo; r.preset_id = "cup-groups-fl-authority-stinger-off-choreo-disabled"; r.choreo_ball_mode = "pocket"; r.choreo_ease = ""; return build_cup_replay_bridge_choreo_route(r); },
         "choreoedit.html?from=studio&crbc=1&ball=hand_r&ease=smooth"},
        {[](MenuHubClubScreenBlock& w) { auto& r = w.cup_replay_bridge_choreo; r.preset_id = "cup-league-14w-qa-halftime-override-choreo-explicit"; r.halftime_card_enabled = false; return build_cup_replay_bridge_choreo_route(r); },
         "index.html#league?from=studio&crbc=1&teams=16&halftime=0"},
    };
    for (const auto& c : cases) {
        MenuHubClubScreenBlock w;
        EXPECT_EQ(c.route(w), c.expected);
    }
}

// The cup route opens the cup the document holds: for every count and slide version, in range or not, the route
// of the config is the route of the config as its group writes it, on each of the presets that read them.
TEST(CombinedLabGroupRules, TheCupRouteReadsCountsAsTheGroupWritesThem) {
    for (const std::string_view preset : kCupReplayBridgeChoreoPresetIds) {
        for (const std::int32_t n : {-4, 0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 16, 32, 64}) {
            CupReplayBridgeChoreoConfig c;
            c.preset_id = std::string(preset);
            c.cup_team_count = n;
            c.human_player_count = n;
            c.sliding_tackle_version = n;
            EXPECT_EQ(build_cup_replay_bridge_choreo_route(c),
                      build_cup_replay_bridge_choreo_route(group_test::held_form(c)))
                << preset << " " << n;
        }
    }
}

}  // namespace
}  // namespace quor::jov
