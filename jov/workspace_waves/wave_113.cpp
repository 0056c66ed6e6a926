/*
 * Moves seven workspace records to and from named JSON groups, and turns each record into an HTML
 * page address with parameters. Saving builds one JSON object per record; loading looks the groups
 * up by the same names and reads them field by field into records the caller already holds. The
 * static is_valid functions hold the accepted words and serve both the readers and the route
 * builders. Writers copy nearly every field unchecked, so the route builders test or clamp what
 * they put in an address and do not count on an earlier load. JSON names, preset ids and number
 * limits are repeated between these parts and have to change together.
 */
#include "jov/workspace_waves/wave_113.h"
#include "engine/core/text_util.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "jov/workspace_waves/wave_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using detail::one_of;

// Binds the limit 64 so that the check fits the one-argument predicate w113_value expects. The key
// has no fixed word list, so this one check covers it both when it is loaded and when the route is
// built.
bool is_choreo_key(std::string_view key) { return detail::is_identifier(key, 64); }
// The limit handed to is_identifier is 48 here, not the 64 of the choreography key. Mesh names use
// 48 too, but through their own function, so one limit can change without moving the other.
bool is_draft_id(std::string_view id) { return detail::is_identifier(id, 48); }
bool is_mesh_name(std::string_view name) { return detail::is_identifier(name, 48); }

// Accepts two or three capital letters, so GK and CDM pass while gk, G and CDMF fail. It checks
// the shape only: ZZ passes as well, because no list of positions is consulted.
bool is_squad_position_code(std::string_view code) {
    // Also turns away empty text, which the letter test alone would accept, because std::all_of
    // returns true for an empty range.
    if (code.size() < 2 || code.size() > 3) return false;
    // Comparing with the letters directly, and not through std::isupper, keeps the result
    // independent of the locale and makes a negative char value simply fail the test.
    return std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The reader of cupTeamCount lists the same four sizes again, so change both together. The cup
// route uses this check to replace other sizes: 12 or 64 becomes 16.
bool is_cup_team_count(int count) { return count == 4 || count == 8 || count == 16 || count == 32; }

// Writers and readers of the groups, fields in record order.

json write_group(const ChoreoZavoniMenuApiWorkspaceSnapshot& r) {
    // nlohmann::json turns a braced list into an object only when every entry is a pair that
    // starts with a string; one entry of another shape would turn the whole list into an array.
    // Its default object type keeps keys sorted, so the order written here helps comparison with
    // the reader but does not set the order in the output.
    return json{{"presetId", r.preset_id},
                {"choreoKey", r.choreo_key},
                {"choreoVariantIndex", r.choreo_variant_index},
                {"choreoBoneMode", r.choreo_bone_mode},
                {"choreoAutoLoop", r.choreo_auto_loop},
                {"zavoniLibraryMode", r.zavoni_library_mode},
                {"zavoniCategory", r.zavoni_category},
                {"zavoniMirror", r.zavoni_mirror},
                {"zavoniCelebrationPending", r.zavoni_celebration_pending},
                {"menuScene", r.menu_scene},
                {"menuTacticsTab", r.menu_tactics_tab},
                {"menuClubId", r.menu_club_id},
                {"menuClubName", r.menu_club_name},
                {"menuDraftId", r.menu_draft_id},
                {"careerApiAuthenticated", r.career_api_authenticated},
                {"careerApiHttpStatus", r.career_api_http_status},
                {"careerApiPerPage", r.career_api_per_page},
                {"careerApiSeverity", r.career_api_severity}};
}

// Overloaded on the record type, so apply_w113_group can call it for whichever record it is given.
// The record is edited in place and arrives with the values the caller left in it. Fields are read
// one at a time, with no check of one against another.
void read_group(const json& g, ChoreoZavoniMenuApiWorkspaceSnapshot& r) {
    using namespace detail;
    using R = ChoreoZavoniMenuApiWorkspaceSnapshot;
    // The preset id later selects the page in the route builder, so a new preset needs an entry in
    // is_valid_preset and, unless the default page suits it, a branch there.
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "choreoKey", r.choreo_key, &is_choreo_key);
    // The lower limit is -1, so one negative index counts as in range. Code that uses this field
    // to index an array has to test for it first.
    read_truncated_int(g, "choreoVariantIndex", r.choreo_variant_index, -1, 15);
    read_switch(g, "choreoBoneMode", r.choreo_bone_mode);
    read_switch(g, "choreoAutoLoop", r.choreo_auto_loop);
    read_enum(g, "zavoniLibraryMode", r.zavoni_library_mode, &R::is_valid_zavoni_library_mode);
    read_enum(g, "zavoniCategory", r.zavoni_category, &R::is_valid_zavoni_category);
    read_switch(g, "zavoniMirror", r.zavoni_mirror);
    read_switch(g, "zavoniCelebrationPending", r.zavoni_celebration_pending);
    read_enum(g, "menuScene", r.menu_scene, &R::is_valid_menu_scene);
    read_enum(g, "menuTacticsTab", r.menu_tactics_tab, &R::is_valid_menu_tactics_tab);
    // The two club texts have different limits: 0 and 32 for the id, 1 and 64 for the name.
    // Neither has a word list, so these numbers are the only rule stated here for them.
    read_whole_text(g, "menuClubId", r.menu_club_id, 0, 32);
    read_whole_text(g, "menuClubName", r.menu_club_name, 1, 64);
    read_enum(g, "menuDraftId", r.menu_draft_id, &is_draft_id);
    read_switch(g, "careerApiAuthenticated", r.career_api_authenticated);
    // Takes two steps because the accepted codes have gaps that a range cannot express. The number
    // goes into a local first and reaches the record only if it is on the list: 422 is stored,
    // while 404 is dropped and the field keeps its earlier value. Reading straight into the field
    // would lose that value before the check.
    if (int status = 0; read_truncated_number(g, "careerApiHttpStatus", status) &&
                        R::is_valid_career_api_http_status(status))
        r.career_api_http_status = status;
    // The career-notifications route clamps to the same 1 to 100. If only one of the two changes,
    // the address can carry a page size that differs from the loaded one.
    read_truncated_int(g, "careerApiPerPage", r.career_api_per_page, 1, 100);
    read_enum(g, "careerApiSeverity", r.career_api_severity, &R::is_valid_career_api_severity);
}

// Copies the fields as they stand, so a value set in memory outside the reader's limits is still
// saved. A builder_owned_count of 40 is written as 40, although the reader names 32 as its upper
// limit.
json write_group(const FigureHubBuilderFacilitiesWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"figureMeshName", r.figure_mesh_name},
                {"figureGkArchetype", r.figure_gk_archetype},
                {"figureLoop", r.figure_loop},
                {"hubCareerId", r.hub_career_id},
                {"hubRevision", r.hub_revision},
                {"hubSeasonSyncState", r.hub_season_sync_state},
                {"hubStoredReceipts", r.hub_stored_receipts},
                {"builderOwnedCount", r.builder_owned_count},
                {"builderPrimaryKitIndex", r.builder_primary_kit_index},
                {"builderSecondaryKitIndex", r.builder_secondary_kit_index},
                {"builderNameErrorKind", r.builder_name_error_kind},
                {"facilitiesTargetId", r.facilities_target_id},
                {"facilitiesClubBudget", r.facilities_club_budget},
                {"facilitiesTerminationDue", r.facilities_termination_due},
                {"facilitiesVacancyDays", r.facilities_vacancy_days}};
}

// The JSON names have to match those in the writer above letter for letter. Nothing ties the two
// at compile time: a misspelt name still builds, and the reader then asks for a key that the
// writer does not produce.
void read_group(const json& g, FigureHubBuilderFacilitiesWorkspaceSnapshot& r) {
    using namespace detail;
    using R = FigureHubBuilderFacilitiesWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    // Mesh names are checked by form and not against a list, so a new mesh needs no change here.
    read_enum(g, "figureMeshName", r.figure_mesh_name, &is_mesh_name);
    read_enum(g, "figureGkArchetype", r.figure_gk_archetype, &R::is_valid_gk_archetype);
    read_switch(g, "figureLoop", r.figure_loop);
    // As with the choreography variant, -1 is inside the range, while the revision below starts at
    // 0.
    read_truncated_int(g, "hubCareerId", r.hub_career_id, -1, 999999);
    read_truncated_int(g, "hubRevision", r.hub_revision, 0, 99999);
    read_enum(g, "hubSeasonSyncState", r.hub_season_sync_state, &R::is_valid_season_sync_state);
    read_truncated_int(g, "hubStoredReceipts", r.hub_stored_receipts, 0, 96);
    read_truncated_int(g, "builderOwnedCount", r.builder_owned_count, 0, 32);
    // Both kit indexes have the range 0 to 7 and are read independently. Nothing here compares
    // them, so a record may hold the same index twice, for example 3 and 3.
    read_truncated_int(g, "builderPrimaryKitIndex", r.builder_primary_kit_index, 0, 7);
    read_truncated_int(g, "builderSecondaryKitIndex", r.builder_secondary_kit_index, 0, 7);
    read_enum(g, "builderNameErrorKind", r.builder_name_error_kind, &R::is_valid_name_error_kind);
    read_enum(g, "facilitiesTargetId", r.facilities_target_id, &R::is_valid_facility_id);
    read_truncated_int(g, "facilitiesClubBudget", r.facilities_club_budget, 0, 9999999);
    read_truncated_int(g, "facilitiesTerminationDue", r.facilities_termination_due, 0, 9999999);
    // This count and the two amounts above share a floor of 0, so a negative number is outside the
    // range for each of them.
    read_truncated_int(g, "facilitiesVacancyDays", r.facilities_vacancy_days, 0, 90);
}

json write_group(const MilestonesTacticsBootProbeWorkspaceSnapshot& r) {
    using detail::finite_within;
    // The two probe floats are the only fields of this writer that pass through a helper, with the
    // same limits the reader uses. JSON has no form for NaN or infinity, and nlohmann::json dumps
    // such a float as null, so writing the raw value could put something other than a number in
    // the document.
    return json{{"presetId", r.preset_id},
                {"flWeeklyDrillId", r.fl_weekly_drill_id},
                {"flMedicalTreatmentId", r.fl_medical_treatment_id},
                {"flFatiguePct", r.fl_fatigue_pct},
                {"flBalance", r.fl_balance},
                {"tacticsFormation", r.tactics_formation},
                {"tacticsDefensiveDepth", r.tactics_defensive_depth},
                {"tacticsPlayerStat", r.tactics_player_stat},
                {"tacticsOutOfPosition", r.tactics_out_of_position},
                {"bootRouteMode", r.boot_route_mode},
                {"bootDraftCorrupted", r.boot_draft_corrupted},
                {"bootFramePerfFrames", r.boot_frame_perf_frames},
                {"probeRosterMismatches", r.probe_roster_mismatches},
                {"probeCadenceTicks", r.probe_cadence_ticks},
                {"probeInspectFov", finite_within(r.probe_inspect_fov, 10.0f, 90.0f)},
                {"probeRainIntensity", finite_within(r.probe_rain_intensity, 0.0f, 2.0f)}};
}

// The boot route mode read here, and not the preset, later decides which page this record's route
// opens. That makes bootRouteMode the field to look at first when a loaded record leads to an
// unexpected page.
void read_group(const json& g, MilestonesTacticsBootProbeWorkspaceSnapshot& r) {
    using namespace detail;
    using R = MilestonesTacticsBootProbeWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "flWeeklyDrillId", r.fl_weekly_drill_id, &R::is_valid_weekly_drill);
    read_enum(g, "flMedicalTreatmentId", r.fl_medical_treatment_id, &R::is_valid_medical_treatment);
    read_truncated_int(g, "flFatiguePct", r.fl_fatigue_pct, 0, 100);
    read_truncated_int(g, "flBalance", r.fl_balance, 0, 1000000);
    read_enum(g, "tacticsFormation", r.tactics_formation, &R::is_valid_formation);
    // The floor is 1 here but 0 for the player stat below, and the ceilings differ too, 100
    // against 99. The two ranges are easy to mistake for one another when lines are copied.
    read_truncated_int(g, "tacticsDefensiveDepth", r.tactics_defensive_depth, 1, 100);
    read_truncated_int(g, "tacticsPlayerStat", r.tactics_player_stat, 0, 99);
    read_switch(g, "tacticsOutOfPosition", r.tactics_out_of_position);
    read_enum(g, "bootRouteMode", r.boot_route_mode, &R::is_valid_boot_route_mode);
    read_switch(g, "bootDraftCorrupted", r.boot_draft_corrupted);
    // The floor of 128 puts 0 frames out of range. The training route clamps to the same 128 and
    // 7200, so both places have to move together.
    read_truncated_int(g, "bootFramePerfFrames", r.boot_frame_perf_frames, 128, 7200);
    read_truncated_int(g, "probeRosterMismatches", r.probe_roster_mismatches, 0, 16);
    read_truncated_int(g, "probeCadenceTicks", r.probe_cadence_ticks, 0, 100000);
    // Keep 10 to 90 here, and 0 to 2 below, equal to the limits given to finite_within in the
    // writer. If they drift apart, one side works to a range that the other does not share.
    read_signed_fraction(g, "probeInspectFov", r.probe_inspect_fov, 10.0f, 90.0f);
    read_signed_fraction(g, "probeRainIntensity", r.probe_rain_intensity, 0.0f, 2.0f);
}

json write_group(const PhoneSquadsSettingsLockerWorkspaceSnapshot& r) {
    // Both colours are written exactly as the record holds them; this writer applies no case
    // change of its own. Locale, app and position are not checked here either, so unlisted words
    // reach the document.
    return json{{"presetId", r.preset_id},
                {"phoneLocale", r.phone_locale},
                {"phoneActiveApp", r.phone_active_app},
                {"phoneUnread", r.phone_unread},
                {"phoneSocialAvailable", r.phone_social_available},
                {"squadsTacticalIdentity", r.squads_tactical_identity},
                {"squadsPlayerPosition", r.squads_player_position},
                {"squadsPlayerOvr", r.squads_player_ovr},
                {"squadsViewMode", r.squads_view_mode},
                {"settingsHomeShirtHex", r.settings_home_shirt_hex},
                {"settingsHomeShortsHex", r.settings_home_shorts_hex},
                {"settingsPaletteChanged", r.settings_palette_changed},
                {"settingsOfflineAi", r.settings_offline_ai},
                {"lockerTeamChemistry", r.locker_team_chemistry},
                {"lockerCoachTrust", r.locker_coach_trust},
                {"lockerTeammateId", r.locker_teammate_id}};
}

void read_group(const json& g, PhoneSquadsSettingsLockerWorkspaceSnapshot& r) {
    using namespace detail;
    using R = PhoneSquadsSettingsLockerWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "phoneLocale", r.phone_locale, &R::is_valid_phone_locale);
    read_enum(g, "phoneActiveApp", r.phone_active_app, &R::is_valid_phone_app);
    read_truncated_int(g, "phoneUnread", r.phone_unread, 0, 999);
    read_switch(g, "phoneSocialAvailable", r.phone_social_available);
    read_enum(g, "squadsTacticalIdentity", r.squads_tactical_identity, &R::is_valid_tactical_identity);
    // Uses the shape check from the top of the file, because the record has no word list for
    // positions. The tactical identity and the view mode around it are tied to lists.
    read_enum(g, "squadsPlayerPosition", r.squads_player_position, &is_squad_position_code);
    // The range starts at 40, not 0, so a zero left in the data counts as out of range and not as
    // a low rating.
    read_truncated_int(g, "squadsPlayerOvr", r.squads_player_ovr, 40, 99);
    read_enum(g, "squadsViewMode", r.squads_view_mode, &R::is_valid_view_mode);
    // Colours have a reader of their own because any hex value may occur and a list of words would
    // not fit. Shirt and shorts are read separately and are not compared, so both may hold the
    // same colour.
    read_hex_color_lowered(g, "settingsHomeShirtHex", r.settings_home_shirt_hex);
    read_hex_color_lowered(g, "settingsHomeShortsHex", r.settings_home_shorts_hex);
    read_switch(g, "settingsPaletteChanged", r.settings_palette_changed);
    read_switch(g, "settingsOfflineAi", r.settings_offline_ai);
    read_truncated_int(g, "lockerTeamChemistry", r.locker_team_chemistry, 0, 100);
    read_truncated_int(g, "lockerCoachTrust", r.locker_coach_trust, 0, 100);
    read_enum(g, "lockerTeammateId", r.locker_teammate_id, &R::is_valid_teammate_id);
}

json write_group(const ContractHairLaunchPenaltyWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"contractSquadRole", r.contract_squad_role},
                {"contractWeeklyWage", r.contract_weekly_wage},
                {"contractDurationYears", r.contract_duration_years},
                {"contractFreeAgent", r.contract_free_agent},
                {"hairBaseMode", r.hair_base_mode},
                {"hairActiveTool", r.hair_active_tool},
                {"hairBrushPx", r.hair_brush_px},
                {"hairPartCount", r.hair_part_count},
                {"launchNativeLab", r.launch_native_lab},
                {"launchSideSelectMode", r.launch_side_select_mode},
                {"launchOnlineCareerLive", r.launch_online_career_live},
                {"launchFlAuthority", r.launch_fl_authority},
                {"penaltyRole", r.penalty_role},
                {"penaltyPlayerScore", r.penalty_player_score},
                {"penaltyOpponentScore", r.penalty_opponent_score},
                {"penaltySuddenDeath", r.penalty_sudden_death}};
}

// Covers four unrelated areas in one flat group, kept apart only by the prefix of each JSON name.
// A new field should carry its area's prefix so that it cannot collide with another key in the
// same object.
void read_group(const json& g, ContractHairLaunchPenaltyWorkspaceSnapshot& r) {
    using namespace detail;
    using R = ContractHairLaunchPenaltyWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "contractSquadRole", r.contract_squad_role, &R::is_valid_squad_role);
    read_truncated_int(g, "contractWeeklyWage", r.contract_weekly_wage, 0, 500000);
    // A contract length of 0 is out of range, even when contractFreeAgent is on: the two fields
    // are read separately, and neither changes the other.
    read_truncated_int(g, "contractDurationYears", r.contract_duration_years, 1, 5);
    read_switch(g, "contractFreeAgent", r.contract_free_agent);
    read_enum(g, "hairBaseMode", r.hair_base_mode, &R::is_valid_hair_base);
    read_enum(g, "hairActiveTool", r.hair_active_tool, &R::is_valid_hair_tool);
    // The hair route repeats 6 and 48 when it clamps the brush, so a wider brush range has to be
    // entered in both places.
    read_truncated_int(g, "hairBrushPx", r.hair_brush_px, 6, 48);
    read_truncated_int(g, "hairPartCount", r.hair_part_count, 0, 64);
    read_enum(g, "launchNativeLab", r.launch_native_lab, &R::is_valid_native_lab);
    read_enum(g, "launchSideSelectMode", r.launch_side_select_mode, &R::is_valid_side_select_mode);
    read_switch(g, "launchOnlineCareerLive", r.launch_online_career_live);
    read_switch(g, "launchFlAuthority", r.launch_fl_authority);
    read_enum(g, "penaltyRole", r.penalty_role, &R::is_valid_penalty_role);
    // Each score has its own range of 0 to 20, and sudden death below is a plain switch. No rule
    // links the three, so a record may hold sudden death at 0 to 0.
    read_truncated_int(g, "penaltyPlayerScore", r.penalty_player_score, 0, 20);
    read_truncated_int(g, "penaltyOpponentScore", r.penalty_opponent_score, 0, 20);
    read_switch(g, "penaltySuddenDeath", r.penalty_sudden_death);
}

json write_group(const TrophiesFinancesFriendlyMediaWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"trophiesUnlocked", r.trophies_unlocked},
                {"trophiesMilestones", r.trophies_milestones},
                {"trophiesBallonDorRank", r.trophies_ballon_dor_rank},
                {"trophiesAfterlifePath", r.trophies_afterlife_path},
                {"financesSeasonGross", r.finances_season_gross},
                {"financesOpDue", r.finances_op_due},
                {"financesSimLocked", r.finances_sim_locked},
                {"financesOpWaiting", r.finances_op_waiting},
                {"friendlyStatus", r.friendly_status},
                {"friendlyRole", r.friendly_role},
                {"friendlyEntryFee", r.friendly_entry_fee},
                {"friendlyHttpStatus", r.friendly_http_status},
                {"mediaChapterId", r.media_chapter_id},
                {"mediaFanReputation", r.media_fan_reputation},
                {"mediaPostId", r.media_post_id},
                {"mediaDocPremiered", r.media_doc_premiered}};
}

// Several limits here come back in the route builder: 0 to 7 for trophies, 1 to 5 for the rank, 0
// to 10000 for the fee and 0 to 100 for the reputation. Change them in pairs.
void read_group(const json& g, TrophiesFinancesFriendlyMediaWorkspaceSnapshot& r) {
    using namespace detail;
    using R = TrophiesFinancesFriendlyMediaWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_truncated_int(g, "trophiesUnlocked", r.trophies_unlocked, 0, 7);
    read_truncated_int(g, "trophiesMilestones", r.trophies_milestones, 0, 8);
    // Ranks count from 1, so 0 cannot stand for "no rank" within this range.
    read_truncated_int(g, "trophiesBallonDorRank", r.trophies_ballon_dor_rank, 1, 5);
    read_enum(g, "trophiesAfterlifePath", r.trophies_afterlife_path, &R::is_valid_afterlife_path);
    // Both money ceilings are 50000000. Even their sum, 100000000, stays well below the 2147483647
    // that a 32-bit int can hold.
    read_truncated_int(g, "financesSeasonGross", r.finances_season_gross, 0, 50000000);
    read_truncated_int(g, "financesOpDue", r.finances_op_due, 0, 50000000);
    read_switch(g, "financesSimLocked", r.finances_sim_locked);
    read_switch(g, "financesOpWaiting", r.finances_op_waiting);
    read_enum(g, "friendlyStatus", r.friendly_status, &R::is_valid_friendly_status);
    read_enum(g, "friendlyRole", r.friendly_role, &R::is_valid_friendly_role);
    read_truncated_int(g, "friendlyEntryFee", r.friendly_entry_fee, 0, 10000);
    // A plain range is enough here, so 409 and 429 both fit. This differs from
    // careerApiHttpStatus, which takes only six listed codes and would drop either of them.
    read_truncated_int(g, "friendlyHttpStatus", r.friendly_http_status, 200, 599);
    read_enum(g, "mediaChapterId", r.media_chapter_id, &R::is_valid_chapter_id);
    read_truncated_int(g, "mediaFanReputation", r.media_fan_reputation, 0, 100);
    read_enum(g, "mediaPostId", r.media_post_id, &R::is_valid_post_id);
    read_switch(g, "mediaDocPremiered", r.media_doc_premiered);
}

json write_group(const CupReplayBridgeChoreoWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"cupTeamCount", r.cup_team_count},
                {"cupHumanCount", r.cup_human_count},
                {"cupPreviewMode", r.cup_preview_mode},
                {"cupFeaturedRating", r.cup_featured_rating},
                {"replayStingerMode", r.replay_stinger_mode},
                {"replayFoulEnabled", r.replay_foul_enabled},
                {"replayHalftimeEnabled", r.replay_halftime_enabled},
                {"replayCutStyle", r.replay_cut_style},
                {"bridgeOnlineLockstep", r.bridge_online_lockstep},
                {"bridgeFlAuthority", r.bridge_fl_authority},
                {"bridgeSlidingVersion", r.bridge_sliding_version},
                {"bridgeJointTuning", r.bridge_joint_tuning},
                {"choreoEase", r.choreo_ease},
                {"choreoBallMode", r.choreo_ball_mode},
                {"choreoLeftFootMirror", r.choreo_left_foot_mirror},
                {"choreoPhaseDisabled", r.choreo_phase_disabled}};
}

void read_group(const json& g, CupReplayBridgeChoreoWorkspaceSnapshot& r) {
    using namespace detail;
    using R = CupReplayBridgeChoreoWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    // Team counts are a set and not a range: a range of 4 to 32 would also admit sizes such as 5
    // or 30. The set must stay equal to the one in is_cup_team_count, which the route relies on.
    read_truncated_choice(g, "cupTeamCount", r.cup_team_count, {4, 8, 16, 32});
    // Read without regard to the team count. The ranges already fit together, since at most 4
    // humans meet at least 4 teams.
    read_truncated_int(g, "cupHumanCount", r.cup_human_count, 1, 4);
    read_enum(g, "cupPreviewMode", r.cup_preview_mode, &R::is_valid_preview_mode);
    read_truncated_int(g, "cupFeaturedRating", r.cup_featured_rating, 1, 100);
    read_enum(g, "replayStingerMode", r.replay_stinger_mode, &R::is_valid_stinger_mode);
    read_switch(g, "replayFoulEnabled", r.replay_foul_enabled);
    read_switch(g, "replayHalftimeEnabled", r.replay_halftime_enabled);
    read_truncated_int(g, "replayCutStyle", r.replay_cut_style, 0, 2);
    read_switch(g, "bridgeOnlineLockstep", r.bridge_online_lockstep);
    read_switch(g, "bridgeFlAuthority", r.bridge_fl_authority);
    // Only versions 1 and 2 are offered here. The route builder makes the same split, but treats
    // every value other than 1 as version 2, so a third version would need a change in both
    // places.
    read_truncated_choice(g, "bridgeSlidingVersion", r.bridge_sliding_version, {1, 2});
    read_switch(g, "bridgeJointTuning", r.bridge_joint_tuning);
    read_enum(g, "choreoEase", r.choreo_ease, &R::is_valid_choreo_ease);
    read_enum(g, "choreoBallMode", r.choreo_ball_mode, &R::is_valid_choreo_ball_mode);
    read_switch(g, "choreoLeftFootMirror", r.choreo_left_foot_mirror);
    read_switch(g, "choreoPhaseDisabled", r.choreo_phase_disabled);
}

// One template serves all seven records; the type of the record picks the read_group overload. It
// has to stay below those overloads: ordinary name lookup for the call looks only at what is
// declared before the template, and argument-dependent lookup does not search the unnamed
// namespace they live in.
template <class Record>
void apply_w113_group(const json& document, std::string_view key, Record& record) {
    // A null pointer means there is no group to read, and the record then keeps all its values.
    // The pointer is used only inside this statement, so it cannot outlive the document it refers
    // to.
    if (const json* group = detail::find_group(document, key)) read_group(*group, record);
}

/// The value when valid, else the fallback, as it is (every candidate is a fixed word).
std::string_view w113_word(const std::string& value, bool (*valid)(std::string_view), std::string_view fallback) {
    // The result is a view of either the record's own string or the fallback, so it has to be used
    // before that string changes. Callers wrap it in std::string because operator+ for strings
    // does not take a string_view in C++20 and earlier. The fallback is returned unchecked, so it
    // must itself be a word the check accepts.
    return valid(value) ? std::string_view(value) : fallback;
}

/// The value when valid, else the fallback, percent-encoded.
std::string w113_value(const std::string& value, bool (*valid)(std::string_view), std::string_view fallback) {
    // Suited to values with an open form, such as the choreography key. The result is a string of
    // its own, so callers can join it directly and need not care how long the record lives.
    return detail::percent_encode(w113_word(value, valid, fallback));
}

// Out-of-range numbers move to the nearest limit and are not replaced by a default: with limits 0
// and 100, 250 gives "100" and -3 gives "0". lo must not be greater than hi, since std::clamp is
// undefined in that case.
std::string w113_number(int value, int lo, int hi) { return std::to_string(std::clamp(value, lo, hi)); }

}  // namespace

// --- choreography, Zavoni, menu and career API -------------------------------------------------------------

bool ChoreoZavoniMenuApiWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    // The route builder below compares against two of these ids as literals. Renaming one here
    // alone would still compile, but the renamed preset would then fall through to the menu page.
    return one_of(id, {"choreo-freekick-zavoni-menu-ok", "bone-edit-running-v3-tactics-draft",
                       "sliding-probe-street-408-timeout", "setpieces-online-422-rejected"});
}
bool ChoreoZavoniMenuApiWorkspaceSnapshot::is_valid_zavoni_library_mode(std::string_view mode) {
    // Library modes and the categories below are separate vocabularies that share only the word
    // sliding. A mode such as falls is not a category; the nearest word there is tackle-fall.
    return one_of(mode, {"zavoni", "running", "sliding", "falls", "reactions", "kicks", "setpieces"});
}
bool ChoreoZavoniMenuApiWorkspaceSnapshot::is_valid_zavoni_category(std::string_view category) {
    return one_of(category, {"locomotion", "ball", "goalkeeper", "celebration", "sliding", "tackle-fall",
                             "tackle-reaction", "other"});
}
bool ChoreoZavoniMenuApiWorkspaceSnapshot::is_valid_menu_scene(std::string_view scene) {
    // standard is also the fallback of the menu route. If it left this list, the route would send
    // a scene that this check refuses.
    return one_of(scene, {"standard", "home", "league", "cup", "nations", "street", "online-friendly", "penalty",
                          "training", "gamepad", "graphics", "audio"});
}
bool ChoreoZavoniMenuApiWorkspaceSnapshot::is_valid_menu_tactics_tab(std::string_view tab) {
    return one_of(tab, {"match", "lineup", "tactics", "environment"});
}
bool ChoreoZavoniMenuApiWorkspaceSnapshot::is_valid_career_api_http_status(int status) {
    // The codes are compared one by one, so neighbours such as 201 or 502 fail. The loader above
    // is the caller that depends on this to keep an earlier status.
    for (const int allowed : {200, 401, 408, 422, 500, 503})
        if (status == allowed) return true;
    return false;
}
bool ChoreoZavoniMenuApiWorkspaceSnapshot::is_valid_career_api_severity(std::string_view severity) {
    return one_of(severity, {"info", "success", "warning", "danger"});
}
std::string ChoreoZavoniMenuApiWorkspaceSnapshot::build_choreo_zavoni_menu_api_route() const {
    // In this address the parameters follow the # and so belong to the fragment, which a browser
    // does not send to the server; only script in the page can read them. The choreography editor
    // address below has them before any #, as a true query.
    if (preset_id == "setpieces-online-422-rejected")
        return "index.html#career-notifications?from=studio&czma=1&perPage=" + w113_number(career_api_per_page, 1, 100);
    // The brackets around the conditional are needed, because + binds tighter than ?: and would
    // otherwise join the text first and then test the result.
    if (preset_id == "choreo-freekick-zavoni-menu-ok")
        return "choreoedit.html?from=studio&czma=1&choreo=" +
               w113_value(choreo_key, &is_choreo_key, "ball_place_freekick") +
               "&bone=" + (choreo_bone_mode ? "1" : "0");
    // Reached by the two remaining presets and by any unknown id. The checks are passed as plain
    // function pointers, which works only while the is_valid functions are static. An unlisted
    // scene, tab or library mode is replaced on its own, without touching the other two.
    return "index.html#menu?from=studio&czma=1&scene=" + w113_value(menu_scene, &is_valid_menu_scene, "standard") +
           "&tab=" + w113_value(menu_tactics_tab, &is_valid_menu_tactics_tab, "lineup") +
           "&zavoni=" + w113_value(zavoni_library_mode, &is_valid_zavoni_library_mode, "zavoni");
}

// --- figure, hub, builder and facilities -------------------------------------------------------------------

bool FigureHubBuilderFacilitiesWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"figure-dive-hub-builder-ok", "figure-gk-mirror-kit-clash", "figure-one-on-one-builder-cap32",
                       "figure-boots-local-hub-place-only"});
}
bool FigureHubBuilderFacilitiesWorkspaceSnapshot::is_valid_gk_archetype(std::string_view archetype) {
    // none is an accepted word and so is kept as it is: the mirror route then says gk=none. The
    // fallback dive appears only for words outside the list. Words of two parts are joined with
    // underscores here, while facility ids use hyphens.
    return one_of(archetype, {"none", "dive", "spread", "smother", "kick_save", "high_parry", "central_block",
                              "penalty_center"});
}
bool FigureHubBuilderFacilitiesWorkspaceSnapshot::is_valid_season_sync_state(std::string_view state) {
    return one_of(state, {"ready", "sync_failed", "not_advanced", "schedule_incomplete"});
}
bool FigureHubBuilderFacilitiesWorkspaceSnapshot::is_valid_name_error_kind(std::string_view kind) {
    return one_of(kind, {"none", "forbidden", "place_only", "exact_taken", "similar_taken"});
}
bool FigureHubBuilderFacilitiesWorkspaceSnapshot::is_valid_facility_id(std::string_view id) {
    // These ids also go into the address of the career-club page, so a changed spelling affects
    // both saved documents and that link.
    return one_of(id, {"stadium", "training-ground", "gym", "doctor", "coach", "gk-coach", "def-coach", "atk-coach",
                       "talent-scout", "cleaner", "tv", "console"});
}
std::string FigureHubBuilderFacilitiesWorkspaceSnapshot::build_figure_hub_builder_facilities_route() const {
    // Each of the first three branches uses one field that matters to its page and ignores the
    // rest of the record. A changed facility, for example, does not alter this address.
    if (preset_id == "figure-gk-mirror-kit-clash")
        return "character-studio.html?from=studio&fhbf=1&gk=" +
               w113_value(figure_gk_archetype, &is_valid_gk_archetype, "dive");
    if (preset_id == "figure-boots-local-hub-place-only")
        return "index.html#career-club?from=studio&fhbf=1&facility=" +
               w113_value(facilities_target_id, &is_valid_facility_id, "stadium");
    // The clamp repeats the reader's 0 to 32, so an owned count of 40 set in memory gives
    // owned=32.
    if (preset_id == "figure-one-on-one-builder-cap32")
        return "index.html#career-builder?from=studio&fhbf=1&owned=" + w113_number(builder_owned_count, 0, 32);
    // Default for figure-dive-hub-builder-ok and for unknown presets. Revision and receipts are
    // clamped separately, so a revision of 120000 with 10 receipts gives rev=99999 and
    // receipts=10.
    return "index.html#career?from=studio&fhbf=1&rev=" + w113_number(hub_revision, 0, 99999) +
           "&receipts=" + w113_number(hub_stored_receipts, 0, 96);
}

// --- milestones, tactics, boot and probe -------------------------------------------------------------------

bool MilestonesTacticsBootProbeWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    // These ids are checked on load, but the route builder of this record does not look at them. A
    // new preset therefore needs no branch there.
    return one_of(id, {"fl-drill-tactics-boot-ok", "fl-hyperbaric-oop-penalty", "fl-reload-fence-draft-corrupt",
                       "tactics-transient-rain-probe"});
}
bool MilestonesTacticsBootProbeWorkspaceSnapshot::is_valid_weekly_drill(std::string_view drill) {
    return one_of(drill, {"drill_rondo", "drill_slalom", "drill_aerial", "drill_freekick"});
}
bool MilestonesTacticsBootProbeWorkspaceSnapshot::is_valid_medical_treatment(std::string_view treatment) {
    return one_of(treatment,
                  {"ice_bath", "sports_massage", "physio_therapy", "nutrition_diet", "hyperbaric_chamber"});
}
bool MilestonesTacticsBootProbeWorkspaceSnapshot::is_valid_formation(std::string_view formation) {
    // Formations are compared as text, so the hyphens are part of the word and 433 is not accepted
    // for 4-3-3.
    return one_of(formation, {"4-3-3", "4-4-2", "4-2-3-1", "3-5-2", "5-3-2"});
}
bool MilestonesTacticsBootProbeWorkspaceSnapshot::is_valid_boot_route_mode(std::string_view mode) {
    return one_of(mode, {"game", "menu", "training", "fl_recovery"});
}
std::string MilestonesTacticsBootProbeWorkspaceSnapshot::build_milestones_tactics_boot_probe_route() const {
    // Worked out once because two of the four addresses, menu and game, need it; the recovery and
    // training pages leave it unused.
    const std::string formation = w113_value(tactics_formation, &is_valid_formation, "4-3-3");
    // Pages are chosen by boot_route_mode, so two records with the same preset can lead to
    // different addresses. This address opens with view=development and carries no from=studio,
    // unlike the other three.
    if (boot_route_mode == "fl_recovery")
        return "index.html#football-life?view=development&mtbp=1&drill=" +
               w113_value(fl_weekly_drill_id, &is_valid_weekly_drill, "drill_freekick");
    if (boot_route_mode == "training")
        return "index.html#training?from=studio&mtbp=1&frames=" + w113_number(boot_frame_perf_frames, 128, 7200);
    if (boot_route_mode == "menu") return "index.html#menu?from=studio&mtbp=1&formation=" + formation;
    // Serves the mode game and any mode not matched above, so a bad mode still gives a usable
    // address. A cadence of -5 is sent as 0.
    return "index.html#game?from=studio&mtbp=1&formation=" + formation +
           "&cadence=" + w113_number(probe_cadence_ticks, 0, 100000);
}

// --- phone, squads, settings and locker --------------------------------------------------------------------

bool PhoneSquadsSettingsLockerWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"phone-squads-settings-locker-ok", "phone-badge99-kit-clash-blocked",
                       "all-white-classic-auto-third-kit", "locker-risk-pep-talk-es-phone"});
}
bool PhoneSquadsSettingsLockerWorkspaceSnapshot::is_valid_phone_locale(std::string_view locale) {
    // The fallback of the settings route is tr, not en. Removing a locale here also changes how
    // that route treats records that already hold it.
    return one_of(locale, {"tr", "en", "es", "zh"});
}
bool PhoneSquadsSettingsLockerWorkspaceSnapshot::is_valid_phone_app(std::string_view app) {
    return one_of(app, {"home", "club", "staff", "store", "social", "stadium", "notifications"});
}
bool PhoneSquadsSettingsLockerWorkspaceSnapshot::is_valid_tactical_identity(std::string_view identity) {
    return one_of(identity, {"balanced", "pressing", "possession", "counter", "direct"});
}
bool PhoneSquadsSettingsLockerWorkspaceSnapshot::is_valid_view_mode(std::string_view mode) {
    return one_of(mode, {"list", "pitch"});
}
bool PhoneSquadsSettingsLockerWorkspaceSnapshot::is_valid_teammate_id(std::string_view id) {
    return one_of(id, {"winger_ostav", "playmaker_lirbo", "captain_tessun", "keeper_quendo"});
}
std::string PhoneSquadsSettingsLockerWorkspaceSnapshot::build_phone_squads_settings_locker_route() const {
    // This page also goes without from=studio. A chemistry of 130 is clamped to 100 and not
    // replaced by a default, so the address still reflects the direction of the value.
    if (preset_id == "locker-risk-pep-talk-es-phone")
        return "index.html#football-life?view=locker&pssl=1&chem=" + w113_number(locker_team_chemistry, 0, 100);
    // w113_word is used without encoding because the app list holds plain letters only. An app
    // name containing a space or an ampersand would need w113_value to keep the address intact.
    if (preset_id == "all-white-classic-auto-third-kit")
        return "index.html#team-facility?from=studio&pssl=1&app=" +
               std::string(w113_word(phone_active_app, &is_valid_phone_app, "home"));
    if (preset_id == "phone-badge99-kit-clash-blocked")
        return "index.html#career-settings?from=studio&pssl=1&locale=" +
               std::string(w113_word(phone_locale, &is_valid_phone_locale, "tr"));
    // The fallbacks are pressing and pitch, although balanced and list come first in their lists;
    // the order of a list has no bearing on the default.
    return "index.html#career-opponents?from=studio&pssl=1&identity=" +
           std::string(w113_word(squads_tactical_identity, &is_valid_tactical_identity, "pressing")) +
           "&view=" + std::string(w113_word(squads_view_mode, &is_valid_view_mode, "pitch"));
}

// --- contract, hair, launch and penalty --------------------------------------------------------------------

bool ContractHairLaunchPenaltyWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"contract-hair-launch-penalty-ok", "contract-rejected-hair-strip-versus-blocked",
                       "contract-review-online-live-sudden-death", "free-agent-hair-clear-route-recover-watch-only"});
}
bool ContractHairLaunchPenaltyWorkspaceSnapshot::is_valid_squad_role(std::string_view role) {
    return one_of(role, {"star", "important", "prospect", "rotation"});
}
bool ContractHairLaunchPenaltyWorkspaceSnapshot::is_valid_hair_base(std::string_view base) {
    return one_of(base, {"short", "bald"});
}
bool ContractHairLaunchPenaltyWorkspaceSnapshot::is_valid_hair_tool(std::string_view tool) {
    // removePart is the one tool in camel case. It is matched and sent to the hair page in exactly
    // this spelling.
    return one_of(tool, {"box", "cone", "disc", "paint", "erase", "strip", "sphere", "cylinder", "removePart"});
}
bool ContractHairLaunchPenaltyWorkspaceSnapshot::is_valid_native_lab(std::string_view lab) {
    return one_of(lab, {"none", "kit", "setpiece", "gk-press", "role-profile", "tactical-phase"});
}
bool ContractHairLaunchPenaltyWorkspaceSnapshot::is_valid_side_select_mode(std::string_view mode) {
    // none is a real choice and differs from the fallback: a record with none gives sides=none,
    // while an unlisted word gives sides=free.
    return one_of(mode, {"none", "free", "versus"});
}
bool ContractHairLaunchPenaltyWorkspaceSnapshot::is_valid_penalty_role(std::string_view role) {
    return one_of(role, {"kick", "save"});
}
std::string ContractHairLaunchPenaltyWorkspaceSnapshot::build_contract_hair_launch_penalty_route() const {
    // The std::string wrapper is required, since both the literal and the chosen "1" or "0" are
    // character pointers, and two pointers cannot be added.
    if (preset_id == "contract-review-online-live-sudden-death")
        return std::string("index.html#team-facility?from=studio&chlp=1&minigame=consolePenalty&sd=") +
               (penalty_sudden_death ? "1" : "0");
    // Tool and brush are treated differently: an unlisted tool becomes paint, while a brush of 2
    // is moved up to 6 and one of 100 down to 48.
    if (preset_id == "free-agent-hair-clear-route-recover-watch-only")
        return "character-studio.html?from=studio&chlp=1&hairTool=" +
               std::string(w113_word(hair_active_tool, &is_valid_hair_tool, "paint")) +
               "&brush=" + w113_number(hair_brush_px, 6, 48);
    if (preset_id == "contract-rejected-hair-strip-versus-blocked")
        return "index.html#career-transfers?from=studio&chlp=1&role=" +
               std::string(w113_word(contract_squad_role, &is_valid_squad_role, "star"));
    // Default page for contract-hair-launch-penalty-ok and for unknown ids. The fallback for the
    // lab is none, so the lab parameter is present even when no lab applies.
    return "index.html#game?from=studio&chlp=1&sides=" +
           std::string(w113_word(launch_side_select_mode, &is_valid_side_select_mode, "free")) +
           "&lab=" + std::string(w113_word(launch_native_lab, &is_valid_native_lab, "none"));
}

// --- trophies, finances, friendly and media ----------------------------------------------------------------

bool TrophiesFinancesFriendlyMediaWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"trophies-finances-friendly-media-ok", "finances-sim-lock-409-friendly-terminal-422",
                       "friendly-retryable-429-draw-refund-academy", "trophies-complete-hof-doc-premiere-national"});
}
bool TrophiesFinancesFriendlyMediaWorkspaceSnapshot::is_valid_afterlife_path(std::string_view path) {
    return one_of(path, {"none", "pundit", "manager", "academy", "director"});
}
bool TrophiesFinancesFriendlyMediaWorkspaceSnapshot::is_valid_friendly_status(std::string_view status) {
    // in_progress is the fallback of the friendly route and is written with an underscore; the
    // hyphenated form would not match and would be replaced by that same fallback.
    return one_of(status, {"open", "ready", "waiting", "settled", "expired", "cancelled", "in_progress"});
}
bool TrophiesFinancesFriendlyMediaWorkspaceSnapshot::is_valid_friendly_role(std::string_view role) {
    return one_of(role, {"host", "none", "guest", "challenger"});
}
bool TrophiesFinancesFriendlyMediaWorkspaceSnapshot::is_valid_chapter_id(std::string_view id) {
    return one_of(id, {"ch1_street", "ch2_scout", "ch3_academy", "ch4_senior_debut", "ch5_league_glory",
                       "ch6_national"});
}
bool TrophiesFinancesFriendlyMediaWorkspaceSnapshot::is_valid_post_id(std::string_view id) {
    return one_of(id, {"post_focus", "post_celebration", "post_night_training"});
}
std::string TrophiesFinancesFriendlyMediaWorkspaceSnapshot::build_trophies_finances_friendly_media_route() const {
    // Either flag is enough to report a lock: with finances_sim_locked off and finances_op_waiting
    // on, the address says locked=1. No extra brackets are needed inside, because || binds tighter
    // than ?:. The leading std::string again avoids adding two character pointers.
    if (preset_id == "finances-sim-lock-409-friendly-terminal-422")
        return std::string("index.html#career-finances?from=studio&tffm=1&locked=") +
               (finances_sim_locked || finances_op_waiting ? "1" : "0");
    // The chapter is replaced when it is not on the list, but the reputation is only clamped, so
    // an unlisted chapter with a reputation of 120 gives ch5_league_glory and rep=100.
    if (preset_id == "trophies-complete-hof-doc-premiere-national")
        return "index.html#football-life?view=media&tffm=1&chapter=" +
               std::string(w113_word(media_chapter_id, &is_valid_chapter_id, "ch5_league_glory")) +
               "&rep=" + w113_number(media_fan_reputation, 0, 100);
    // The preset name mentions a status code, but the address takes friendly_status and the fee
    // from the record, and friendly_http_status is not part of it.
    if (preset_id == "friendly-retryable-429-draw-refund-academy")
        return "index.html#career-online?from=studio&tffm=1&status=" +
               std::string(w113_word(friendly_status, &is_valid_friendly_status, "in_progress")) +
               "&fee=" + w113_number(friendly_entry_fee, 0, 10000);
    // The two numbers have different floors: 0 trophies stay 0, while a rank of 0 becomes 1.
    return "index.html#football-life?view=trophies&tffm=1&trophies=" + w113_number(trophies_unlocked, 0, 7) +
           "&rank=" + w113_number(trophies_ballon_dor_rank, 1, 5);
}

// --- cup, replay, bridge and choreography ------------------------------------------------------------------

bool CupReplayBridgeChoreoWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"cup-replay-bridge-choreo-ok", "cup-32-pad-limit-online-lockstep-blocked",
                       "cup-groups-fl-authority-stinger-off-choreo-disabled",
                       "cup-league-14w-qa-halftime-override-choreo-explicit"});
}
bool CupReplayBridgeChoreoWorkspaceSnapshot::is_valid_preview_mode(std::string_view mode) {
    return one_of(mode, {"bracket", "groups", "league"});
}
bool CupReplayBridgeChoreoWorkspaceSnapshot::is_valid_stinger_mode(std::string_view mode) {
    return one_of(mode, {"off", "auto", "curtain"});
}
bool CupReplayBridgeChoreoWorkspaceSnapshot::is_valid_choreo_ease(std::string_view ease) {
    return one_of(ease, {"out", "linear", "smooth"});
}
bool CupReplayBridgeChoreoWorkspaceSnapshot::is_valid_choreo_ball_mode(std::string_view mode) {
    // hand_r and hands are separate words, as are hand_l and both_hands, so each form must be kept
    // as spelled. hand_r is also the fallback in the editor route.
    return one_of(mode, {"free", "head", "hands", "chest", "ground", "hand_r", "hand_l", "foot_r", "foot_l",
                         "both_hands"});
}
std::string CupReplayBridgeChoreoWorkspaceSnapshot::build_cup_replay_bridge_choreo_route() const {
    // An unsupported size becomes 16 and is not moved to the nearest allowed size: 30 gives 16,
    // not 32. The text is used by the league and cup addresses only.
    const std::string teams = std::to_string(is_cup_team_count(cup_team_count) ? cup_team_count : 16);
    // The slide version is written as v1 only for exactly 1; 2 and any stray number such as 0 give
    // v2.
    if (preset_id == "cup-32-pad-limit-online-lockstep-blocked")
        return "index.html#game?from=studio&crbc=1&set-piece-stinger=" +
               std::string(w113_word(replay_stinger_mode, &is_valid_stinger_mode, "auto")) +
               "&slide=v" + (bridge_sliding_version == 1 ? "1" : "2");
    if (preset_id == "cup-groups-fl-authority-stinger-off-choreo-disabled")
        return "choreoedit.html?from=studio&crbc=1&ball=" +
               std::string(w113_word(choreo_ball_mode, &is_valid_choreo_ball_mode, "hand_r")) +
               "&ease=" + std::string(w113_word(choreo_ease, &is_valid_choreo_ease, "smooth"));
    // No std::string wrapper is needed at the start, since joining the literal with teams already
    // yields a string.
    if (preset_id == "cup-league-14w-qa-halftime-override-choreo-explicit")
        return "index.html#league?from=studio&crbc=1&teams=" + teams + "&halftime=" +
               (replay_halftime_enabled ? "1" : "0");
    // Default cup page for the first preset and for unknown ids. The human count is clamped, so 9
    // gives humans=4, while an unlisted preview mode is replaced with bracket.
    return "index.html#cup?from=studio&crbc=1&teams=" + teams + "&humans=" + w113_number(cup_human_count, 1, 4) +
           "&mode=" + std::string(w113_word(cup_preview_mode, &is_valid_preview_mode, "bracket"));
}

namespace detail {

// Each assignment replaces the whole group of that name and leaves other keys of the document
// alone, so several writers can share one document. The document must be an object or null:
// nlohmann::json makes a null value an object on the first named access and throws for other
// types.
void serialize_w113_lab_workspaces(json& document, const W113LabWorkspaces& records) {
    document["choreoZavoniMenuApi"] = write_group(records.choreo_zavoni_menu_api);
    document["figureHubBuilderFacilities"] = write_group(records.figure_hub_builder_facilities);
    document["milestonesTacticsBootProbe"] = write_group(records.milestones_tactics_boot_probe);
    document["phoneSquadsSettingsLocker"] = write_group(records.phone_squads_settings_locker);
    document["contractHairLaunchPenalty"] = write_group(records.contract_hair_launch_penalty);
    document["trophiesFinancesFriendlyMedia"] = write_group(records.trophies_finances_friendly_media);
    document["cupReplayBridgeChoreo"] = write_group(records.cup_replay_bridge_choreo);
}

// Updates records that the caller has already filled, so a document holding only some of the
// groups acts as a partial change. The group names must equal those used when saving, as nothing
// else connects the two functions.
void parse_w113_lab_workspaces(const json& document, W113LabWorkspaces& records) {
    // A document that is an array, a number or null leaves every record untouched and raises no
    // error, so the caller gets no sign that nothing was read.
    if (!document.is_object()) return;
    // The groups do not depend on one another: if this one is missing, the six below are still
    // read. A new record needs a line here and one in the serializer, plus its own read_group and
    // write_group overloads.
    apply_w113_group(document, "choreoZavoniMenuApi", records.choreo_zavoni_menu_api);
    apply_w113_group(document, "figureHubBuilderFacilities", records.figure_hub_builder_facilities);
    apply_w113_group(document, "milestonesTacticsBootProbe", records.milestones_tactics_boot_probe);
    apply_w113_group(document, "phoneSquadsSettingsLocker", records.phone_squads_settings_locker);
    apply_w113_group(document, "contractHairLaunchPenalty", records.contract_hair_launch_penalty);
    apply_w113_group(document, "trophiesFinancesFriendlyMedia", records.trophies_finances_friendly_media);
    apply_w113_group(document, "cupReplayBridgeChoreo", records.cup_replay_bridge_choreo);
}

}  // namespace detail
}  // namespace quor::jov
