/*
 * Turns the seven lab records of this wave into JSON groups and back, and builds for each record a
 * relative address that opens the web game on it. Serializing calls the write_group overload of
 * each record and stores the result under a fixed key. Parsing looks the same keys up and hands a
 * group that was found to the matching read_group, which goes through it field by field with a
 * word list or a range. The word lists are static members of the records and serve twice: the
 * readers use them on input, and the route builders use them again before a word enters an
 * address. Nothing is shared between the groups beyond the role list and the club code normaliser,
 * so they can be read in any order.
 */
#include "jov/workspace_waves/wave_100.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "jov/rules/presentation_labs/club_code.h"
#include "jov/workspace_waves/wave_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using detail::finite_or;
using detail::one_of;

// Writers and readers of the groups, fields in record order. A fraction that is not finite is written as its
// lower bound, the value the reader would store for it.

json write_group(const MindManagerTacticalWorkspaceSnapshot& r) {
    // A braced list whose entries are all pairs starting with a string becomes a JSON object in
    // nlohmann/json. That object keeps its keys sorted, so the order written here follows the
    // record for the reader's benefit and does not show in the output. NaN or infinity would be
    // dumped as null, which finite_or avoids by putting the lower bound in its place.
    return json{{"presetId", r.preset_id},
                {"signalName", r.signal_name},
                {"signalValue", finite_or(r.signal_value, 0.0f)},
                {"signalStrength", finite_or(r.signal_strength, 0.0f)},
                {"appliedDelta", finite_or(r.applied_delta, -0.5f)},
                {"managerAction", r.manager_action},
                {"workloadPlan", r.workload_plan},
                {"squadReadiness", finite_or(r.squad_readiness, 0.0f)},
                {"productionScale", finite_or(r.production_scale, 0.68f)},
                {"playerStat99", r.player_stat99},
                {"matchFormScale", finite_or(r.match_form_scale, 0.8f)},
                {"managerComm", finite_or(r.manager_comm, 0.0f)},
                {"sourceSchema", r.source_schema},
                {"targetSchema", r.target_schema},
                {"planRevision", r.plan_revision},
                {"formationId", r.formation_id}};
}

// Each key must be spelled exactly as in the write_group above, and each lower bound must equal
// the finite_or fallback there. If one side changes alone, a value is lost between saving and
// loading, or a non-finite number loads as something other than what was saved. The validators are
// passed as function pointers, so a new word needs adding just in the record's list.
void read_group(const json& g, MindManagerTacticalWorkspaceSnapshot& r) {
    using namespace detail;
    using R = MindManagerTacticalWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    // Free text: no word list applies, just the bounds 1 and 40. The route builder does not use
    // it, so it has no fallback word either.
    read_whole_text(g, "signalName", r.signal_name, 1, 40);
    read_fraction(g, "signalValue", r.signal_value, 0.0f, 1.0f);
    read_fraction(g, "signalStrength", r.signal_strength, 0.0f, 1.0f);
    // This range runs on both sides of zero, and the fallback is its lower end, not its middle. A
    // non-finite delta is therefore written as -0.5, the strongest negative value, and not as 0.
    read_fraction(g, "appliedDelta", r.applied_delta, -0.5f, 0.5f);
    read_enum(g, "managerAction", r.manager_action, &R::is_valid_action);
    read_enum(g, "workloadPlan", r.workload_plan, &R::is_valid_workload);
    read_fraction(g, "squadReadiness", r.squad_readiness, 0.0f, 1.0f);
    // The range is 1 plus or minus 0.32, so a non-finite scale falls to 0.68 and not to the
    // neutral 1. The form scale further down is not symmetric: it may drop 0.2 below 1 but rise
    // just 0.15 above it.
    read_fraction(g, "productionScale", r.production_scale, 0.68f, 1.32f);
    read_truncated_int(g, "playerStat99", r.player_stat99, 40, 99);
    read_fraction(g, "matchFormScale", r.match_form_scale, 0.8f, 1.15f);
    read_fraction(g, "managerComm", r.manager_comm, 0.0f, 1.0f);
    // Source and target have the same range, 3 to 5, and are read independently of each other. The
    // route builder clamps the target once more with the same two numbers, so a new schema number
    // means changing both places.
    read_truncated_int(g, "sourceSchema", r.source_schema, 3, 5);
    read_truncated_int(g, "targetSchema", r.target_schema, 3, 5);
    read_truncated_int(g, "planRevision", r.plan_revision, 1, 999999);
    read_enum(g, "formationId", r.formation_id, &R::is_valid_formation);
}

// Whole numbers and switches go out as the record holds them, without a range check. The ranges
// are applied in the reader, so the text can carry a number that loading then changes.
json write_group(const TrainingTeamAiFlWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"stationId", r.station_id},
                {"stationFlow", r.station_flow},
                {"role", r.role},
                {"offensivenessBias", finite_or(r.offensiveness_bias, 0.0f)},
                {"trapOffsetXM", finite_or(r.trap_offset_xm, 20.0f)},
                {"markingQuality", finite_or(r.marking_quality, 0.0f)},
                {"playerModel", r.player_model},
                {"authorityLocked", r.authority_locked},
                {"effectiveFixedFrameMs", r.effective_fixed_frame_ms},
                {"shotInputBufferMs", r.shot_input_buffer_ms},
                {"zavoniKicksVersion", r.zavoni_kicks_version},
                {"fullSprintTouchScale", finite_or(r.full_sprint_touch_scale, 1.0f)},
                {"defenceJockeyGapM", finite_or(r.defence_jockey_gap_m, 0.5f)},
                {"forcedShotType", r.forced_shot_type},
                {"trackingReplayActive", r.tracking_replay_active},
                {"savedReplaySlots", r.saved_replay_slots},
                {"crowdSpectators", r.crowd_spectators}};
}

// Two fields here need more than a word list or a range: the frame time, which depends on the
// authority switch, and the kicks version, which is folded to one of two values. The others are
// independent of their neighbours.
void read_group(const json& g, TrainingTeamAiFlWorkspaceSnapshot& r) {
    using namespace detail;
    using R = TrainingTeamAiFlWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "stationId", r.station_id, &R::is_valid_station);
    read_enum(g, "stationFlow", r.station_flow, &R::is_valid_flow);
    read_enum(g, "role", r.role, &R::is_valid_role);
    read_fraction(g, "offensivenessBias", r.offensiveness_bias, 0.0f, 1.0f);
    read_fraction(g, "trapOffsetXM", r.trap_offset_xm, 20.0f, 30.0f);
    read_fraction(g, "markingQuality", r.marking_quality, 0.0f, 1.0f);
    read_enum(g, "playerModel", r.player_model, &R::is_valid_player_model);
    // Has to come before the frame time, because the test below looks at the switch in the record
    // and not in the JSON.
    read_switch(g, "authorityLocked", r.authority_locked);
    read_truncated_int(g, "effectiveFixedFrameMs", r.effective_fixed_frame_ms, 0, 100);
    // A locked authority always goes with a frame time of 0. With the switch on and 16 in the
    // group, the line above stores a value and this one sets it back to 0. It also runs when the
    // group has no frame time at all, so an earlier value in the record cannot outlive the lock.
    if (r.authority_locked) r.effective_fixed_frame_ms = 0;
    read_truncated_int(g, "shotInputBufferMs", r.shot_input_buffer_ms, 0, 600);
    // Folds any number to version 1 or 2 instead of clamping against a range: -3, 0 and 1 give 1,
    // while 2 and 7 give 2. The local variable keeps the raw number out of the record, and when no
    // number is read the record keeps the version it had.
    if (int version = 0; read_truncated_number(g, "zavoniKicksVersion", version))
        r.zavoni_kicks_version = version < 2 ? 1 : 2;
    read_fraction(g, "fullSprintTouchScale", r.full_sprint_touch_scale, 1.0f, 1.125f);
    read_fraction(g, "defenceJockeyGapM", r.defence_jockey_gap_m, 0.5f, 4.0f);
    read_truncated_int(g, "forcedShotType", r.forced_shot_type, 0, 4);
    read_switch(g, "trackingReplayActive", r.tracking_replay_active);
    read_truncated_int(g, "savedReplaySlots", r.saved_replay_slots, 0, 32);
    read_truncated_int(g, "crowdSpectators", r.crowd_spectators, 0, 120000);
}

json write_group(const GfxAnimTacticalAudioWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"gfxProfile", r.gfx_profile},
                {"renderStyle", r.render_style},
                {"colorStyle", r.color_style},
                {"effectiveSharpening", finite_or(r.effective_sharpening, 0.0f)},
                {"shadowMapSize", r.shadow_map_size},
                {"crowdRenderCount", r.crowd_render_count},
                {"animClipKey", r.anim_clip_key},
                {"animScopeId", r.anim_scope_id},
                {"animJointId", r.anim_joint_id},
                {"animDegrees", finite_or(r.anim_degrees, -18.0f)},
                {"tacTargetRole", r.tac_target_role},
                {"tacFamiliarity", finite_or(r.tac_familiarity, 0.2f)},
                {"tacRoleSuitability", finite_or(r.tac_role_suitability, 0.88f)},
                {"tacPressTriggerMask", r.tac_press_trigger_mask},
                {"announcerLang", r.announcer_lang},
                {"announcerPriority", r.announcer_priority},
                {"varCancelActive", r.var_cancel_active}};
}

// Follows the same pattern as the readers above, apart from the shadow map size, which must land
// on one of four sizes and so cannot go through a plain range.
void read_group(const json& g, GfxAnimTacticalAudioWorkspaceSnapshot& r) {
    using namespace detail;
    using R = GfxAnimTacticalAudioWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "gfxProfile", r.gfx_profile, &R::is_valid_profile);
    read_enum(g, "renderStyle", r.render_style, &R::is_valid_render_style);
    read_enum(g, "colorStyle", r.color_style, &R::is_valid_color_style);
    read_fraction(g, "effectiveSharpening", r.effective_sharpening, 0.0f, 1.0f);
    // A clamp to 512 and 4096 would let sizes such as 1500 through. Snapping gives 1024 for it,
    // since 1500 is 476 away from 1024 and 548 away from 2048. The record changes just when a
    // number was actually read.
    if (int size = 0; read_truncated_number(g, "shadowMapSize", size))
        r.shadow_map_size = R::snap_shadow_map_size(size);
    read_truncated_int(g, "crowdRenderCount", r.crowd_render_count, 0, 120000);
    // The clip key is checked by a set of path and character rules instead of a word list, but it
    // is passed in like any other validator.
    read_enum(g, "animClipKey", r.anim_clip_key, &R::is_valid_clip_key);
    read_truncated_int(g, "animScopeId", r.anim_scope_id, 0, 14);
    read_truncated_int(g, "animJointId", r.anim_joint_id, 0, 12);
    // Another range around zero: the fallback for a non-finite angle is -18, the end of the range,
    // and not the rest position 0.
    read_fraction(g, "animDegrees", r.anim_degrees, -18.0f, 18.0f);
    read_enum(g, "tacTargetRole", r.tac_target_role, &R::is_valid_role);
    read_fraction(g, "tacFamiliarity", r.tac_familiarity, 0.2f, 1.0f);
    read_fraction(g, "tacRoleSuitability", r.tac_role_suitability, 0.88f, 1.0f);
    // The bounds 0 and 15 admit exactly the sixteen combinations of the four lowest bits. A fifth
    // trigger bit would need the upper bound raised to 31. The value is treated as one number, not
    // bit by bit.
    read_truncated_int(g, "tacPressTriggerMask", r.tac_press_trigger_mask, 0, 15);
    read_enum(g, "announcerLang", r.announcer_lang, &R::is_valid_lang);
    read_truncated_int(g, "announcerPriority", r.announcer_priority, 1, 10);
    read_switch(g, "varCancelActive", r.var_cancel_active);
}

json write_group(const CareerDevSimStaffWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"devFocus", r.dev_focus},
                {"devIntensity", r.dev_intensity},
                {"playerAge", r.player_age},
                {"dailyDevRate", finite_or(r.daily_dev_rate, 0.0f)},
                {"uncoachedDays", r.uncoached_days},
                {"tacticalIdentity", r.tactical_identity},
                {"homePossessionPct", finite_or(r.home_possession_pct, 34.0f)},
                {"expectedShots", finite_or(r.expected_shots, 4.2f)},
                {"injuryRiskPct", finite_or(r.injury_risk_pct, 4.5f)},
                {"playerMatchRating", finite_or(r.player_match_rating, 3.5f)},
                {"staffRoleId", r.staff_role_id},
                {"staffPayPeriod", r.staff_pay_period},
                {"staffQuality", r.staff_quality},
                {"staffRoleCapacity", r.staff_role_capacity},
                {"staffWorkInfluence", finite_or(r.staff_work_influence, 0.72f)},
                {"severanceWeeks", finite_or(r.severance_weeks, 1.0f)},
                {"effectiveImpactDelta", finite_or(r.effective_impact_delta, 0.0f)},
                {"projectedCycleDays", r.projected_cycle_days}};
}

// No field is derived from another here. Rates, risk, rating and impact are stored as given within
// their ranges, even if the age, the focus or the staff quality beside them would lead to other
// figures.
void read_group(const json& g, CareerDevSimStaffWorkspaceSnapshot& r) {
    using namespace detail;
    using R = CareerDevSimStaffWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "devFocus", r.dev_focus, &R::is_valid_focus);
    read_enum(g, "devIntensity", r.dev_intensity, &R::is_valid_intensity);
    read_truncated_int(g, "playerAge", r.player_age, 15, 45);
    // The lower bound of most fractions in this group is not zero, so the fallback in write_group
    // differs from line to line. Compare the two lists pair by pair when a range moves: 34, 4.2,
    // 4.5, 3.5, 0.72 and 1 each appear in both.
    read_fraction(g, "dailyDevRate", r.daily_dev_rate, 0.0f, 2.39f);
    read_truncated_int(g, "uncoachedDays", r.uncoached_days, 0, 365);
    read_enum(g, "tacticalIdentity", r.tactical_identity, &R::is_valid_tactical_identity);
    read_fraction(g, "homePossessionPct", r.home_possession_pct, 34.0f, 66.0f);
    read_fraction(g, "expectedShots", r.expected_shots, 4.2f, 20.5f);
    read_fraction(g, "injuryRiskPct", r.injury_risk_pct, 4.5f, 19.0f);
    read_fraction(g, "playerMatchRating", r.player_match_rating, 3.5f, 10.0f);
    // Any text within the bounds 1 and 40 is accepted, unlike the pay period below, which has to
    // be one of the listed words. The role is not put into the route.
    read_whole_text(g, "staffRoleId", r.staff_role_id, 1, 40);
    read_enum(g, "staffPayPeriod", r.staff_pay_period, &R::is_valid_pay_period);
    read_truncated_int(g, "staffQuality", r.staff_quality, 42, 94);
    read_truncated_int(g, "staffRoleCapacity", r.staff_role_capacity, 0, 12);
    read_fraction(g, "staffWorkInfluence", r.staff_work_influence, 0.72f, 1.28f);
    read_fraction(g, "severanceWeeks", r.severance_weeks, 1.0f, 3.25f);
    read_fraction(g, "effectiveImpactDelta", r.effective_impact_delta, 0.0f, 0.18f);
    read_truncated_int(g, "projectedCycleDays", r.projected_cycle_days, 1, 200);
}

json write_group(const SoundStadiumMudPetWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"runtimeMuted", r.runtime_muted},
                {"announcerDucked", r.announcer_ducked},
                {"crowdIntensity", finite_or(r.crowd_intensity, 0.5f)},
                {"crowdLoopVolume", finite_or(r.crowd_loop_volume, 0.0f)},
                {"postClangVolume", finite_or(r.post_clang_volume, 0.34f)},
                {"clubCode", r.club_code},
                {"stadiumTextureCount", r.stadium_texture_count},
                {"stadiumTotalTexels", r.stadium_total_texels},
                {"seatVariants", r.seat_variants},
                {"mudIntensity", r.mud_intensity},
                {"mudWaterPockets", r.mud_water_pockets},
                {"mudStudClusters", r.mud_stud_clusters},
                {"petSpecies", r.pet_species},
                {"petAdopted", r.pet_adopted},
                {"petLoyalty", r.pet_loyalty},
                {"petMoraleBonus", finite_or(r.pet_morale_bonus, 0.0f)},
                {"petWanderRadiusM", finite_or(r.pet_wander_radius_m, 0.5f)}};
}

/// A string always stored through its normaliser, so an unusable text becomes the normaliser's fallback.
void read_w100_code(const json& g, std::string_view key, std::string& field,
                    std::string (*sanitize)(std::string_view)) {
    // The type test has to come first, because get_ref throws when the value is not a string. A
    // missing key or a value of another type leaves the field as it was, whereas a string replaces
    // it even if nothing in it is usable. The reference avoids copying the text before it is
    // normalised.
    if (const auto it = g.find(key); it != g.end() && it->is_string())
        field = sanitize(it->get_ref<const std::string&>());
}

// The club code is the one field here that is repaired instead of accepted or refused. The pet's
// loyalty, bonus and radius are read whether or not the pet is adopted, so switching adoption off
// does not wipe them.
void read_group(const json& g, SoundStadiumMudPetWorkspaceSnapshot& r) {
    using namespace detail;
    using R = SoundStadiumMudPetWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_switch(g, "runtimeMuted", r.runtime_muted);
    read_switch(g, "announcerDucked", r.announcer_ducked);
    read_fraction(g, "crowdIntensity", r.crowd_intensity, 0.5f, 1.6f);
    read_fraction(g, "crowdLoopVolume", r.crowd_loop_volume, 0.0f, 1.0f);
    read_fraction(g, "postClangVolume", r.post_clang_volume, 0.34f, 0.74f);
    read_w100_code(g, "clubCode", r.club_code, &R::sanitize_club_code);
    read_truncated_int(g, "stadiumTextureCount", r.stadium_texture_count, 1, 32);
    // Texture count and texel total are checked separately, each against its own range. Nothing
    // here compares the total with the count.
    read_truncated_int(g, "stadiumTotalTexels", r.stadium_total_texels, 1024, 16777216);
    read_truncated_int(g, "seatVariants", r.seat_variants, 1, 16);
    read_enum(g, "mudIntensity", r.mud_intensity, &R::is_valid_mud_intensity);
    read_truncated_int(g, "mudWaterPockets", r.mud_water_pockets, 0, 64);
    read_truncated_int(g, "mudStudClusters", r.mud_stud_clusters, 0, 512);
    read_enum(g, "petSpecies", r.pet_species, &R::is_valid_pet_species);
    read_switch(g, "petAdopted", r.pet_adopted);
    read_truncated_int(g, "petLoyalty", r.pet_loyalty, 0, 100);
    read_fraction(g, "petMoraleBonus", r.pet_morale_bonus, 0.0f, 15.0f);
    read_fraction(g, "petWanderRadiusM", r.pet_wander_radius_m, 0.5f, 20.0f);
}

json write_group(const ZuzadereViviOnlineSessionWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"migrationSource", r.migration_source},
                {"position", r.position},
                {"homeTier", r.home_tier},
                {"canonicalEurBalance", r.canonical_eur_balance},
                {"failClosedBlocked", r.fail_closed_blocked},
                {"sessionPurpose", r.session_purpose},
                {"reservedPhysicsTicks", r.reserved_physics_ticks},
                {"browserAuthorityBound", r.browser_authority_bound},
                {"verificationStatus", r.verification_status},
                {"repoStatus", r.repo_status},
                {"profileRevision", r.profile_revision},
                {"supersedeActiveSession", r.supersede_active_session},
                {"resolvedImportRace", r.resolved_import_race},
                {"onlineMode", r.online_mode},
                {"onlinePhase", r.online_phase},
                {"onlineEndReason", r.online_end_reason},
                {"dualEngineBarrierOpen", r.dual_engine_barrier_open},
                {"liveRouteValid", r.live_route_valid},
                {"heartbeatSilenceMs", r.heartbeat_silence_ms},
                {"peerRttMs", r.peer_rtt_ms}};
}

// This word list is local to this file, while the other lists of the online record are static
// members. Code elsewhere cannot call it, so the check is applied just when a group is read.
bool is_migration_source(std::string_view source) {
    return one_of(source, {"v7-backup", "v6-converted-backup", "corrupt-v7-failclosed", "empty"});
}

// The switches, the phase and the end reason are restored one by one as saved. No rule ties them
// together here, so a combination such as the phase "live" with the live route switched off is
// kept.
void read_group(const json& g, ZuzadereViviOnlineSessionWorkspaceSnapshot& r) {
    using namespace detail;
    using R = ZuzadereViviOnlineSessionWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "migrationSource", r.migration_source, &is_migration_source);
    read_enum(g, "position", r.position, &R::is_valid_position);
    read_enum(g, "homeTier", r.home_tier, &R::is_valid_home_tier);
    // The upper bound of ten million is far below the limit of a 32-bit int, so the balance fits
    // its field without a wider type.
    read_truncated_int(g, "canonicalEurBalance", r.canonical_eur_balance, 0, 10000000);
    read_switch(g, "failClosedBlocked", r.fail_closed_blocked);
    read_enum(g, "sessionPurpose", r.session_purpose, &R::is_valid_session_purpose);
    // The range starts at 1, as it does for the profile revision below, so 0 is not a value either
    // field can take from its range. The two time fields at the end do allow 0.
    read_truncated_int(g, "reservedPhysicsTicks", r.reserved_physics_ticks, 1, 360000);
    read_switch(g, "browserAuthorityBound", r.browser_authority_bound);
    read_enum(g, "verificationStatus", r.verification_status, &R::is_valid_verification_status);
    read_enum(g, "repoStatus", r.repo_status, &R::is_valid_repo_status);
    read_truncated_int(g, "profileRevision", r.profile_revision, 1, 9999);
    read_switch(g, "supersedeActiveSession", r.supersede_active_session);
    read_switch(g, "resolvedImportRace", r.resolved_import_race);
    read_enum(g, "onlineMode", r.online_mode, &R::is_valid_online_mode);
    read_enum(g, "onlinePhase", r.online_phase, &R::is_valid_online_phase);
    read_enum(g, "onlineEndReason", r.online_end_reason, &R::is_valid_online_end_reason);
    read_switch(g, "dualEngineBarrierOpen", r.dual_engine_barrier_open);
    read_switch(g, "liveRouteValid", r.live_route_valid);
    read_truncated_int(g, "heartbeatSilenceMs", r.heartbeat_silence_ms, 0, 90000);
    read_truncated_int(g, "peerRttMs", r.peer_rtt_ms, 0, 1000);
}

json write_group(const CrowdCharNetGlobeWorkspaceSnapshot& r) {
    return json{{"presetId", r.preset_id},
                {"crowdStyle", r.crowd_style},
                {"adBoardsHd", r.ad_boards_hd},
                {"clubCode", r.club_code},
                {"sloganVariant", r.slogan_variant},
                {"shirtNumber", r.shirt_number},
                {"darkInkOnShirt", r.dark_ink_on_shirt},
                {"customHairMaskVersion", r.custom_hair_mask_version},
                {"goalArchitecture", r.goal_architecture},
                {"netWeave", r.net_weave},
                {"damagedNet", r.damaged_net},
                {"survivingTriangles", r.surviving_triangles},
                {"countryKey", r.country_key},
                {"usingPhotoTexture", r.using_photo_texture},
                {"targetLatDeg", finite_or(r.target_lat_deg, -75.0f)},
                {"targetLonDeg", finite_or(r.target_lon_deg, -180.0f)},
                {"pinVisible", r.pin_visible}};
}

// Two codes in this group are normalised on reading, the club and the country, each by its own
// function. The other words are checked against lists.
void read_group(const json& g, CrowdCharNetGlobeWorkspaceSnapshot& r) {
    using namespace detail;
    using R = CrowdCharNetGlobeWorkspaceSnapshot;
    read_enum(g, "presetId", r.preset_id, &R::is_valid_preset);
    read_enum(g, "crowdStyle", r.crowd_style, &R::is_valid_crowd_style);
    read_switch(g, "adBoardsHd", r.ad_boards_hd);
    // Borrows the normaliser of the sound and stadium record, so the same text gives the same club
    // code in both groups. The country key uses this record's own function.
    read_w100_code(g, "clubCode", r.club_code, &SoundStadiumMudPetWorkspaceSnapshot::sanitize_club_code);
    read_truncated_int(g, "sloganVariant", r.slogan_variant, 0, 4);
    read_truncated_int(g, "shirtNumber", r.shirt_number, 1, 99);
    read_switch(g, "darkInkOnShirt", r.dark_ink_on_shirt);
    read_truncated_int(g, "customHairMaskVersion", r.custom_hair_mask_version, 0, 999);
    read_enum(g, "goalArchitecture", r.goal_architecture, &R::is_valid_goal_architecture);
    read_enum(g, "netWeave", r.net_weave, &R::is_valid_net_weave);
    read_switch(g, "damagedNet", r.damaged_net);
    // The range holds whether or not the net is marked as damaged. The switch above neither resets
    // this count nor is set by it.
    read_truncated_int(g, "survivingTriangles", r.surviving_triangles, 1000, 5536);
    read_w100_code(g, "countryKey", r.country_key, &R::sanitize_country_key);
    read_switch(g, "usingPhotoTexture", r.using_photo_texture);
    // Latitude stops 15 degrees short of either pole, while longitude covers the full circle, with
    // -180 and 180 both allowed although they are the same meridian. A non-finite pair is written
    // as -75 and -180, not as 0 and 0.
    read_fraction(g, "targetLatDeg", r.target_lat_deg, -75.0f, 75.0f);
    read_fraction(g, "targetLonDeg", r.target_lon_deg, -180.0f, 180.0f);
    read_switch(g, "pinVisible", r.pin_visible);
}

// Overload resolution picks the read_group that fits Record. The overloads live in an unnamed
// namespace, which argument-dependent lookup does not search, so each must be declared above this
// template. A reader for a new record placed below it would not be found.
template <class Record>
void apply_w100_group(const json& document, std::string_view key, Record& record) {
    // A null pointer means there is no usable group under this key, and the record then keeps
    // whatever it held before the call.
    if (const json* group = detail::find_group(document, key)) read_group(*group, record);
}

// Gives the text of one route parameter: the value if its validator accepts it, otherwise the
// fallback, percent-encoded in both cases. The fallback is not checked itself, so it has to be a
// word from the validator's own list. If a word is dropped from a list, look through the route
// builders for it.
std::string w100_value(const std::string& value, bool (*valid)(std::string_view), std::string_view fallback) {
    // The branch without the copy matters little for speed, but both arms must be views for the
    // conditional to have one type. The view points into value or into a literal, and both outlive
    // the call.
    return detail::percent_encode(valid(value) ? std::string_view(value) : fallback);
}

}  // namespace

// --- mind manager tactical ---------------------------------------------------------------------------------

bool MindManagerTacticalWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    // The preset word is kept for the workspace alone: none of the seven route builders puts it
    // into an address.
    return one_of(id, {"protect-tired-lead", "sweeper-keeper-mind", "schema3-to-5-rebase", "centennial-elite-chase"});
}
bool MindManagerTacticalWorkspaceSnapshot::is_valid_action(std::string_view action) {
    return one_of(action, {"chase", "protect", "baseline", "stabilise", "improve-attack"});
}
bool MindManagerTacticalWorkspaceSnapshot::is_valid_workload(std::string_view plan) {
    return one_of(plan, {"protect-structure", "normal"});
}
bool MindManagerTacticalWorkspaceSnapshot::is_valid_formation(std::string_view formation) {
    return one_of(formation, {"4-2-3-1", "4-3-3", "4-4-2", "3-5-2", "5-3-2"});
}
// The parameters stand after the '#', so a browser keeps them on its side and does not send them
// to the server. Words are checked again here because a record can be filled in code without
// passing through the reader. With the action "attack" and the schema 9, the route carries
// action=baseline and schema=5.
std::string MindManagerTacticalWorkspaceSnapshot::build_mind_manager_tactical_route() const {
    return "index.html#game?from=studio&centennial=1&action=" +
           w100_value(manager_action, &is_valid_action, "baseline") +
           "&formation=" + w100_value(formation_id, &is_valid_formation, "4-3-3") +
           "&schema=" + std::to_string(std::clamp(target_schema, 3, 5));
}

// --- training and team AI ----------------------------------------------------------------------------------

bool TrainingTeamAiFlWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"wing-cross-dribble-lab", "target-drill-fl-authority", "tracking-replay-crowd-audit",
                       "freekick-teamai-offside-trap"});
}
bool TrainingTeamAiFlWorkspaceSnapshot::is_valid_station(std::string_view station) {
    return one_of(station, {"1v1", "target", "corner", "penalty", "freekick", "goalkick", "tutorial", "dribbling",
                            "defending", "long-shot", "wing-left", "goalkeeper", "wing-right", "ground-shot",
                            "free-practice"});
}
bool TrainingTeamAiFlWorkspaceSnapshot::is_valid_flow(std::string_view flow) {
    return one_of(flow, {"repeating-restart", "continuous"});
}
// The graphics and tactics record uses this same list through its own is_valid_role, so a role
// added or removed here changes what both groups accept and what both routes can carry.
bool TrainingTeamAiFlWorkspaceSnapshot::is_valid_role(std::string_view role) {
    return one_of(role, {"GK", "CB", "LB", "RB", "DM", "CM", "LM", "RM", "AM", "CF"});
}
bool TrainingTeamAiFlWorkspaceSnapshot::is_valid_player_model(std::string_view model) {
    return one_of(model, {"fullbody", "jov"});
}
// Station, role and model are the three fields that reach the address. The authority lock, the
// timings and the replay settings stay in the workspace.
std::string TrainingTeamAiFlWorkspaceSnapshot::build_training_teamai_fl_route() const {
    return "index.html#game?from=studio&trAiFl=1&station=" + w100_value(station_id, &is_valid_station, "target") +
           "&role=" + w100_value(role, &is_valid_role, "CF") +
           "&model=" + w100_value(player_model, &is_valid_player_model, "jov");
}

// --- graphics, animation, tactics and audio ----------------------------------------------------------------

bool GfxAnimTacticalAudioWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"classic-low-fallback", "tactical-v2-var-cancel", "broadcast120-studio-live",
                       "ultra-cinematic-4k-grade"});
}
bool GfxAnimTacticalAudioWorkspaceSnapshot::is_valid_profile(std::string_view profile) {
    return one_of(profile, {"low", "high", "ultra", "normal", "custom", "broadcast120"});
}
bool GfxAnimTacticalAudioWorkspaceSnapshot::is_valid_render_style(std::string_view style) {
    return one_of(style, {"broadcast2027", "classic"});
}
bool GfxAnimTacticalAudioWorkspaceSnapshot::is_valid_color_style(std::string_view style) {
    return one_of(style, {"vivid", "broadcast", "cinematic", "neutral"});
}
// Forwards to the training record so that there is one list of roles to maintain, not two that
// could drift apart.
bool GfxAnimTacticalAudioWorkspaceSnapshot::is_valid_role(std::string_view role) {
    return TrainingTeamAiFlWorkspaceSnapshot::is_valid_role(role);
}
bool GfxAnimTacticalAudioWorkspaceSnapshot::is_valid_lang(std::string_view lang) {
    return one_of(lang, {"tr-browser", "tr", "en", "es"});
}

// Accepts a key of the form "authored:" plus a relative path, or "autogen:" plus a name. General
// checks on length and characters come first, then the prefix, then path rules that apply to
// authored keys alone. "authored:walk/run" passes; "authored:/walk", "authored:walk/../run" and
// "walk/run" do not.
bool GfxAnimTacticalAudioWorkspaceSnapshot::is_valid_clip_key(std::string_view key) {
    // The limit counts bytes, prefix included, which leaves 247 for an authored path and 248 for
    // an autogen name. Ruling out the empty key here is also what allows front() and back() to be
    // called below.
    if (key.empty() || key.size() > 256) return false;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // Blanks are refused at the two ends; a space inside the key is fine. A tab inside is caught
    // by the loop below, as are line breaks anywhere.
    if (blank(key.front()) || blank(key.back())) return false;
    for (const char ch : key) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would count as
        // smaller than 0x20. The cast keeps them at 0x80 and above, so accented names are not
        // mistaken for control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return false;
    }
    constexpr std::string_view kAuthored = "authored:";
    constexpr std::string_view kAutogen = "autogen:";
    // One flag is enough to remember which prefix matched, because the next line returns for a key
    // that has neither. The flag then selects how many characters to cut off: 9 for "authored:"
    // and 8 for "autogen:".
    const bool authored = key.starts_with(kAuthored);
    if (!authored && !key.starts_with(kAutogen)) return false;
    const std::string_view rest = key.substr(authored ? kAuthored.size() : kAutogen.size());
    // A bare prefix names nothing. Backslashes are refused for both kinds, so the '/' split
    // further down sees every separator a path could use.
    if (rest.empty() || rest.find('\\') != std::string_view::npos) return false;
    // The suffix is refused for both kinds, and just at the very end: "autogen:kick_mirror" fails,
    // while "autogen:kick_mirror_2" passes.
    if (key.ends_with("_mirror")) return false;
    // An autogen key is finished at this point; the path rules below do not apply to it.
    if (!authored) return true;
    // An authored key names a path below the animation folder.
    if (rest.starts_with('/')) return false;
    // The path must not repeat the root folder. The test with the trailing slash matches whole
    // folder names, so "media/animations/run" is refused while "media/animations2/run" is not.
    constexpr std::string_view kRoot = "media/animations";
    if (rest == kRoot || rest.starts_with("media/animations/")) return false;
    std::size_t start = 0;
    // Walks through the parts between slashes and refuses one that is exactly "..", which would
    // climb out of the folder. Comparing whole parts lets a name such as "run..v2" through, which
    // a plain search for ".." would reject.
    while (true) {
        const std::size_t slash = rest.find('/', start);
        const std::string_view part = rest.substr(start, slash == std::string_view::npos ? rest.npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) return true;
        // After a trailing slash, start equals the length of the text. Both find and substr accept
        // that position, so the last part is empty and the loop ends on the next pass.
        start = slash + 1;
    }
}

// Returns the nearest of 512, 1024, 2048 and 4096 for any int, including zero and negative
// numbers, which give 512.
int GfxAnimTacticalAudioWorkspaceSnapshot::snap_shadow_map_size(int size) {
    // Distances in 64 bits: any int is accepted without overflow. Only a strictly nearer size moves the choice.
    const auto distance = [size](int to) { return std::llabs(static_cast<long long>(to) - size); };
    int choice = 512;
    // The sizes are tried in rising order, so a tie stays with the smaller one: 768 is 256 away
    // from both 512 and 1024 and gives 512, and 3072 gives 2048. Reordering the list would change
    // these results.
    for (const int candidate : {1024, 2048, 4096})
        if (distance(candidate) < distance(choice)) choice = candidate;
    return choice;
}

// The render style, colours, animation and mask stay in the workspace; the address carries the
// profile, the target role and the announcer's language.
std::string GfxAnimTacticalAudioWorkspaceSnapshot::build_gfx_anim_tactical_audio_route() const {
    return "index.html#game?from=studio&gata=1&gfx=" + w100_value(gfx_profile, &is_valid_profile, "broadcast120") +
           "&role=" + w100_value(tac_target_role, &is_valid_role, "CF") +
           "&lang=" + w100_value(announcer_lang, &is_valid_lang, "tr");
}

// --- career development, simulation and staff --------------------------------------------------------------

bool CareerDevSimStaffWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"u21-specialist-dev-surge", "derby-poisson-high-tempo", "medical-recovery-headroom",
                       "uncoached-regression-severance"});
}
bool CareerDevSimStaffWorkspaceSnapshot::is_valid_focus(std::string_view focus) {
    return one_of(focus, {"attack", "defense", "physical", "goalkeeper"});
}
bool CareerDevSimStaffWorkspaceSnapshot::is_valid_intensity(std::string_view intensity) {
    return one_of(intensity, {"rest", "light", "balanced", "intense"});
}
bool CareerDevSimStaffWorkspaceSnapshot::is_valid_tactical_identity(std::string_view identity) {
    return one_of(identity, {"balanced", "pressing", "counter", "direct", "possession"});
}
bool CareerDevSimStaffWorkspaceSnapshot::is_valid_pay_period(std::string_view period) {
    return one_of(period, {"hourly", "daily", "weekly", "monthly", "annual"});
}
// This route opens the career club screen, not the match that the four routes around it with
// "#game" lead to. The numbers of the simulation are not part of it.
std::string CareerDevSimStaffWorkspaceSnapshot::build_career_dev_sim_staff_route() const {
    return "index.html#career-club?from=studio&cdss=1&focus=" + w100_value(dev_focus, &is_valid_focus, "attack") +
           "&style=" + w100_value(tactical_identity, &is_valid_tactical_identity, "pressing") +
           "&pay=" + w100_value(staff_pay_period, &is_valid_pay_period, "monthly");
}

// --- sound, stadium, mud and pet ---------------------------------------------------------------------------

bool SoundStadiumMudPetWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"broadcast-derby-heavy-mud", "muted-acceptance-shelter", "extreme-mud-ducked-var",
                       "clean-training-bullseye"});
}
bool SoundStadiumMudPetWorkspaceSnapshot::is_valid_mud_intensity(std::string_view intensity) {
    return one_of(intensity, {"normal", "heavy", "extreme"});
}
bool SoundStadiumMudPetWorkspaceSnapshot::is_valid_pet_species(std::string_view species) {
    return one_of(species, {"dog", "cat", "other"});
}
// The qualified name is needed. Inside the class, a plain sanitize_club_code would find this
// member again and call itself without end.
std::string SoundStadiumMudPetWorkspaceSnapshot::sanitize_club_code(std::string_view text) {
    return quor::jov::sanitize_club_code(text);
}
// Mud and pet fall back to a fixed word when they are not in their lists. The club code has no
// list to be checked against, so it goes through its normaliser again, which covers a record whose
// code was set without the reader.
std::string SoundStadiumMudPetWorkspaceSnapshot::build_sound_stadium_mud_pet_route() const {
    return "index.html#game?from=studio&ssmp=1&mud=" + w100_value(mud_intensity, &is_valid_mud_intensity, "heavy") +
           "&club=" + detail::percent_encode(sanitize_club_code(club_code)) +
           "&pet=" + w100_value(pet_species, &is_valid_pet_species, "dog");
}

// --- online session of the life mode -----------------------------------------------------------------------

bool ZuzadereViviOnlineSessionWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"v7-training-live-lockstep", "v6-legacy-euro-migration", "corrupt-v7-failclosed-ended",
                       "cas-supersede-import-race"});
}
// These position codes are not the roles of the training record. "CF" is the one word the two
// lists share, so a value cannot simply be passed from one record to the other.
bool ZuzadereViviOnlineSessionWorkspaceSnapshot::is_valid_position(std::string_view position) {
    return one_of(position, {"CF", "RWF", "LWF", "AMF", "CMF"});
}
bool ZuzadereViviOnlineSessionWorkspaceSnapshot::is_valid_home_tier(std::string_view tier) {
    return one_of(tier, {"none", "studio", "apartment", "villa", "penthouse"});
}
bool ZuzadereViviOnlineSessionWorkspaceSnapshot::is_valid_session_purpose(std::string_view purpose) {
    return one_of(purpose, {"training", "first_1v1", "practice_1v1", "weekly_objective"});
}
bool ZuzadereViviOnlineSessionWorkspaceSnapshot::is_valid_verification_status(std::string_view status) {
    return one_of(status, {"verified", "verification_pending", "verification_rejected", "verification_unavailable"});
}
bool ZuzadereViviOnlineSessionWorkspaceSnapshot::is_valid_repo_status(std::string_view status) {
    return one_of(status,
                  {"idle", "loading", "ready", "offline", "conflict", "error", "authentication-required"});
}
bool ZuzadereViviOnlineSessionWorkspaceSnapshot::is_valid_online_mode(std::string_view mode) {
    return one_of(mode, {"ai", "live"});
}
bool ZuzadereViviOnlineSessionWorkspaceSnapshot::is_valid_online_phase(std::string_view phase) {
    return one_of(phase, {"connecting", "loading", "live", "finishing", "completed", "cancelled", "expired"});
}
bool ZuzadereViviOnlineSessionWorkspaceSnapshot::is_valid_online_end_reason(std::string_view reason) {
    return one_of(reason, {"", "participant_left", "participants_completed", "participant_timeout",
                           "participant_authority_changed", "session_timeout", "completion_timeout",
                           "completion_mismatch", "replaced_by_new_practice", "native_preparation_required",
                           "live_disabled"});
}
// Position, purpose and phase are sent. The mode, the end reason and the switches are not, so the
// address by itself does not tell how a session ended.
std::string ZuzadereViviOnlineSessionWorkspaceSnapshot::build_football_life_online_session_route() const {
    return "index.html#football-life?from=studio&flos=1&pos=" + w100_value(position, &is_valid_position, "CF") +
           "&purpose=" + w100_value(session_purpose, &is_valid_session_purpose, "training") +
           "&phase=" + w100_value(online_phase, &is_valid_online_phase, "connecting");
}

// --- crowd, character, net and globe -----------------------------------------------------------------------

bool CrowdCharNetGlobeWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"broadcast-v2-derby-globe", "retro-aframe-tokyo-globe", "championship-suspended-hex",
                       "neighborhood-scrap-torn-net"});
}
bool CrowdCharNetGlobeWorkspaceSnapshot::is_valid_crowd_style(std::string_view style) {
    return one_of(style, {"v1", "v2"});
}
bool CrowdCharNetGlobeWorkspaceSnapshot::is_valid_goal_architecture(std::string_view architecture) {
    return one_of(architecture, {"broadcast-tower", "classic-sloped", "continental-curve", "championship-suspended",
                                 "neighborhood-scrap", "retro-a-frame", "minimal-cable", "foldaway", "rigid-box",
                                 "portable-wheel", "jov-trapezoid"});
}
bool CrowdCharNetGlobeWorkspaceSnapshot::is_valid_net_weave(std::string_view weave) {
    return one_of(weave, {"square", "diamond", "hexagonal", "braided"});
}
// Keeps ASCII letters, digits, '_' and '-', turns small letters into capitals and drops everything
// else. "new zealand" becomes "NEWZEALA", and "türkiye" in UTF-8 becomes "TRKIYE", because both
// bytes of the "ü" are dropped. A cleaned key passes through unchanged, so cleaning it twice does
// no harm.
std::string CrowdCharNetGlobeWorkspaceSnapshot::sanitize_country_key(std::string_view text) {
    std::string key;
    for (const char ch : text) {
        if (ch >= 'a' && ch <= 'z')
            key.push_back(static_cast<char>(ch - 'a' + 'A'));
        else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-')
            key.push_back(ch);
        else
            continue;
        // The limit counts kept characters, not those of the input, so leading spaces or symbols
        // do not use it up.
        if (key.size() == 8) break;
    }
    // Empty text, text without a usable character and a single character all give "TR". The length
    // is tested after the cleaning, so "f!" counts as one character.
    return key.size() < 2 ? std::string("TR") : key;
}
// Cleans the country key again instead of using the field as it is, so the address holds a key of
// 2 to 8 permitted characters even when the record was changed in code.
std::string CrowdCharNetGlobeWorkspaceSnapshot::build_crowd_char_net_globe_route() const {
    return "index.html#menu?from=studio&ccng=1&crowd=" + w100_value(crowd_style, &is_valid_crowd_style, "v2") +
           "&goal=" + w100_value(goal_architecture, &is_valid_goal_architecture, "broadcast-tower") +
           "&country=" + detail::percent_encode(sanitize_country_key(country_key));
}

namespace detail {

// The document must be an object or null; null turns into an object at the first key, and any
// other type makes operator[] throw. An existing group is replaced as a whole, so members in it
// that write_group does not know are gone afterwards, while other keys of the document stay.
void serialize_w100_lab_workspaces(json& document, const W100LabWorkspaces& records) {
    document["mindManagerTactical"] = write_group(records.mind_manager_tactical);
    document["trainingTeamAiFl"] = write_group(records.training_team_ai_fl);
    document["gfxAnimTacticalAudio"] = write_group(records.gfx_anim_tactical_audio);
    document["careerDevSimStaff"] = write_group(records.career_dev_sim_staff);
    document["soundStadiumMudPet"] = write_group(records.sound_stadium_mud_pet);
    document["zuzadereViviOnlineSession"] = write_group(records.zuzadere_vivi_online_session);
    document["crowdCharNetGlobe"] = write_group(records.crowd_char_net_globe);
}

// Uses the same seven keys as the function above, and a key renamed in one place must be renamed
// in the other. Records without a group keep what the caller put into them, so passing fresh
// records means their defaults fill the gaps.
void parse_w100_lab_workspaces(const json& document, W100LabWorkspaces& records) {
    // A document that is an array, a number or null holds no groups, so it leaves all the records
    // as they were instead of raising an error.
    if (!document.is_object()) return;
    apply_w100_group(document, "mindManagerTactical", records.mind_manager_tactical);
    apply_w100_group(document, "trainingTeamAiFl", records.training_team_ai_fl);
    apply_w100_group(document, "gfxAnimTacticalAudio", records.gfx_anim_tactical_audio);
    apply_w100_group(document, "careerDevSimStaff", records.career_dev_sim_staff);
    apply_w100_group(document, "soundStadiumMudPet", records.sound_stadium_mud_pet);
    apply_w100_group(document, "zuzadereViviOnlineSession", records.zuzadere_vivi_online_session);
    apply_w100_group(document, "crowdCharNetGlobe", records.crowd_char_net_globe);
}

}  // namespace detail
}  // namespace quor::jov
