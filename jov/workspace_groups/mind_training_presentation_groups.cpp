#include "jov/workspace_groups/mind_training_presentation_groups.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "jov/rules/presentation_labs/club_code.h"
#include "jov/workspace_groups/group_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace detail;
using detail::one_of;

// The groups' field rows, fields in record order.

namespace mind_manager_tactical {
using R = MindManagerTacticalWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("signalName", &R::signal_name, whole_text(1, 40)),
    field("signalValue", &R::signal_value, fraction(0.0f, 1.0f)),
    field("signalStrength", &R::signal_strength, fraction(0.0f, 1.0f)),
    field("appliedDelta", &R::applied_delta, fraction(-0.5f, 0.5f)),
    field("managerAction", &R::manager_action, word(&R::is_valid_action)),
    field("workloadPlan", &R::workload_plan, word(&R::is_valid_workload)),
    field("squadReadiness", &R::squad_readiness, fraction(0.0f, 1.0f)),
    field("productionScale", &R::production_scale, fraction(0.68f, 1.32f)),
    field("playerStat99", &R::player_stat99, truncated(40, 99)),
    field("matchFormScale", &R::match_form_scale, fraction(0.8f, 1.15f)),
    field("managerComm", &R::manager_comm, fraction(0.0f, 1.0f)),
    field("sourceSchema", &R::source_schema, truncated(3, 5)),
    field("targetSchema", &R::target_schema, truncated(3, 5)),
    field("planRevision", &R::plan_revision, truncated(1, 999999)),
    field("formationId", &R::formation_id, word(&R::is_valid_formation)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace mind_manager_tactical

namespace training_team_ai_fl {
using R = TrainingTeamAiFlWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("stationId", &R::station_id, word(&R::is_valid_station)),
    field("stationFlow", &R::station_flow, word(&R::is_valid_flow)),
    field("role", &R::role, word(&R::is_valid_role)),
    field("offensivenessBias", &R::offensiveness_bias, fraction(0.0f, 1.0f)),
    field("trapOffsetXM", &R::trap_offset_xm, fraction(20.0f, 30.0f)),
    field("markingQuality", &R::marking_quality, fraction(0.0f, 1.0f)),
    field("playerModel", &R::player_model, word(&R::is_valid_player_model)),
    field("authorityLocked", &R::authority_locked, on_off()),
    field("effectiveFixedFrameMs", &R::effective_fixed_frame_ms, truncated(0, 100)),
    field("shotInputBufferMs", &R::shot_input_buffer_ms, truncated(0, 600)),
    field("zavoniKicksVersion", &R::zavoni_kicks_version, truncated_through(&one_or_two)),
    field("fullSprintTouchScale", &R::full_sprint_touch_scale, fraction(1.0f, 1.125f)),
    field("defenceJockeyGapM", &R::defence_jockey_gap_m, fraction(0.5f, 4.0f)),
    field("forcedShotType", &R::forced_shot_type, truncated(0, 4)),
    field("trackingReplayActive", &R::tracking_replay_active, on_off()),
    field("savedReplaySlots", &R::saved_replay_slots, truncated(0, 32)),
    field("crowdSpectators", &R::crowd_spectators, truncated(0, 120000)),
};
// A locked authority runs without a fixed frame, whatever the group says.
void finish(const json&, R& r) {
    if (r.authority_locked) r.effective_fixed_frame_ms = 0;
}
constexpr GroupRows<R> kRows{kFields, &finish};
}  // namespace training_team_ai_fl

namespace gfx_anim_tactical_audio {
using R = GfxAnimTacticalAudioWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("gfxProfile", &R::gfx_profile, word(&R::is_valid_profile)),
    field("renderStyle", &R::render_style, word(&R::is_valid_render_style)),
    field("colorStyle", &R::color_style, word(&R::is_valid_color_style)),
    field("effectiveSharpening", &R::effective_sharpening, fraction(0.0f, 1.0f)),
    field("shadowMapSize", &R::shadow_map_size, truncated_through(&R::snap_shadow_map_size)),
    field("crowdRenderCount", &R::crowd_render_count, truncated(0, 120000)),
    field("animClipKey", &R::anim_clip_key, word(&R::is_valid_clip_key)),
    field("animScopeId", &R::anim_scope_id, truncated(0, 14)),
    field("animJointId", &R::anim_joint_id, truncated(0, 12)),
    field("animDegrees", &R::anim_degrees, fraction(-18.0f, 18.0f)),
    field("tacTargetRole", &R::tac_target_role, word(&R::is_valid_role)),
    field("tacFamiliarity", &R::tac_familiarity, fraction(0.2f, 1.0f)),
    field("tacRoleSuitability", &R::tac_role_suitability, fraction(0.88f, 1.0f)),
    field("tacPressTriggerMask", &R::tac_press_trigger_mask, truncated(0, 15)),
    field("announcerLang", &R::announcer_lang, word(&R::is_valid_lang)),
    field("announcerPriority", &R::announcer_priority, truncated(1, 10)),
    field("varCancelActive", &R::var_cancel_active, on_off()),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace gfx_anim_tactical_audio

namespace career_dev_sim_staff {
using R = CareerDevSimStaffWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("devFocus", &R::dev_focus, word(&R::is_valid_focus)),
    field("devIntensity", &R::dev_intensity, word(&R::is_valid_intensity)),
    field("playerAge", &R::player_age, truncated(15, 45)),
    field("dailyDevRate", &R::daily_dev_rate, fraction(0.0f, 2.39f)),
    field("uncoachedDays", &R::uncoached_days, truncated(0, 365)),
    field("tacticalIdentity", &R::tactical_identity, word(&R::is_valid_tactical_identity)),
    field("homePossessionPct", &R::home_possession_pct, fraction(34.0f, 66.0f)),
    field("expectedShots", &R::expected_shots, fraction(4.2f, 20.5f)),
    field("injuryRiskPct", &R::injury_risk_pct, fraction(4.5f, 19.0f)),
    field("playerMatchRating", &R::player_match_rating, fraction(3.5f, 10.0f)),
    field("staffRoleId", &R::staff_role_id, whole_text(1, 40)),
    field("staffPayPeriod", &R::staff_pay_period, word(&R::is_valid_pay_period)),
    field("staffQuality", &R::staff_quality, truncated(42, 94)),
    field("staffRoleCapacity", &R::staff_role_capacity, truncated(0, 12)),
    field("staffWorkInfluence", &R::staff_work_influence, fraction(0.72f, 1.28f)),
    field("severanceWeeks", &R::severance_weeks, fraction(1.0f, 3.25f)),
    field("effectiveImpactDelta", &R::effective_impact_delta, fraction(0.0f, 0.18f)),
    field("projectedCycleDays", &R::projected_cycle_days, truncated(1, 200)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace career_dev_sim_staff

namespace sound_stadium_mud_pet {
using R = SoundStadiumMudPetWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("runtimeMuted", &R::runtime_muted, on_off()),
    field("announcerDucked", &R::announcer_ducked, on_off()),
    field("crowdIntensity", &R::crowd_intensity, fraction(0.5f, 1.6f)),
    field("crowdLoopVolume", &R::crowd_loop_volume, fraction(0.0f, 1.0f)),
    field("postClangVolume", &R::post_clang_volume, fraction(0.34f, 0.74f)),
    field("clubCode", &R::club_code, text_through(&R::sanitize_club_code)),
    field("stadiumTextureCount", &R::stadium_texture_count, truncated(1, 32)),
    field("stadiumTotalTexels", &R::stadium_total_texels, truncated(1024, 16777216)),
    field("seatVariants", &R::seat_variants, truncated(1, 16)),
    field("mudIntensity", &R::mud_intensity, word(&R::is_valid_mud_intensity)),
    field("mudWaterPockets", &R::mud_water_pockets, truncated(0, 64)),
    field("mudStudClusters", &R::mud_stud_clusters, truncated(0, 512)),
    field("petSpecies", &R::pet_species, word(&R::is_valid_pet_species)),
    field("petAdopted", &R::pet_adopted, on_off()),
    field("petLoyalty", &R::pet_loyalty, truncated(0, 100)),
    field("petMoraleBonus", &R::pet_morale_bonus, fraction(0.0f, 15.0f)),
    field("petWanderRadiusM", &R::pet_wander_radius_m, fraction(0.5f, 20.0f)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace sound_stadium_mud_pet

bool is_migration_source(std::string_view source) {
    return one_of(source, {"v7-backup", "v6-converted-backup", "corrupt-v7-failclosed", "empty"});
}

namespace zuzadere_vivi_online_session {
using R = ZuzadereViviOnlineSessionWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("migrationSource", &R::migration_source, word(&is_migration_source)),
    field("position", &R::position, word(&R::is_valid_position)),
    field("homeTier", &R::home_tier, word(&R::is_valid_home_tier)),
    field("canonicalEurBalance", &R::canonical_eur_balance, truncated(0, 10000000)),
    field("failClosedBlocked", &R::fail_closed_blocked, on_off()),
    field("sessionPurpose", &R::session_purpose, word(&R::is_valid_session_purpose)),
    field("reservedPhysicsTicks", &R::reserved_physics_ticks, truncated(1, 360000)),
    field("browserAuthorityBound", &R::browser_authority_bound, on_off()),
    field("verificationStatus", &R::verification_status, word(&R::is_valid_verification_status)),
    field("repoStatus", &R::repo_status, word(&R::is_valid_repo_status)),
    field("profileRevision", &R::profile_revision, truncated(1, 9999)),
    field("supersedeActiveSession", &R::supersede_active_session, on_off()),
    field("resolvedImportRace", &R::resolved_import_race, on_off()),
    field("onlineMode", &R::online_mode, word(&R::is_valid_online_mode)),
    field("onlinePhase", &R::online_phase, word(&R::is_valid_online_phase)),
    field("onlineEndReason", &R::online_end_reason, word(&R::is_valid_online_end_reason)),
    field("dualEngineBarrierOpen", &R::dual_engine_barrier_open, on_off()),
    field("liveRouteValid", &R::live_route_valid, on_off()),
    field("heartbeatSilenceMs", &R::heartbeat_silence_ms, truncated(0, 90000)),
    field("peerRttMs", &R::peer_rtt_ms, truncated(0, 1000)),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace zuzadere_vivi_online_session

namespace crowd_char_net_globe {
using R = CrowdCharNetGlobeWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("crowdStyle", &R::crowd_style, word(&R::is_valid_crowd_style)),
    field("adBoardsHd", &R::ad_boards_hd, on_off()),
    field("clubCode", &R::club_code, text_through(&SoundStadiumMudPetWorkspaceSnapshot::sanitize_club_code)),
    field("sloganVariant", &R::slogan_variant, truncated(0, 4)),
    field("shirtNumber", &R::shirt_number, truncated(1, 99)),
    field("darkInkOnShirt", &R::dark_ink_on_shirt, on_off()),
    field("customHairMaskVersion", &R::custom_hair_mask_version, truncated(0, 999)),
    field("goalArchitecture", &R::goal_architecture, word(&R::is_valid_goal_architecture)),
    field("netWeave", &R::net_weave, word(&R::is_valid_net_weave)),
    field("damagedNet", &R::damaged_net, on_off()),
    field("survivingTriangles", &R::surviving_triangles, truncated(1000, 5536)),
    field("countryKey", &R::country_key, text_through(&R::sanitize_country_key)),
    field("usingPhotoTexture", &R::using_photo_texture, on_off()),
    field("targetLatDeg", &R::target_lat_deg, fraction(-75.0f, 75.0f)),
    field("targetLonDeg", &R::target_lon_deg, fraction(-180.0f, 180.0f)),
    field("pinVisible", &R::pin_visible, on_off()),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace crowd_char_net_globe

std::string presentation_route_word(const std::string& value, bool (*valid)(std::string_view), std::string_view fallback) {
    return detail::percent_encode(valid(value) ? std::string_view(value) : fallback);
}

}  // namespace

// --- mind manager tactical ---------------------------------------------------------------------------------

bool MindManagerTacticalWorkspaceSnapshot::is_valid_preset(std::string_view id) {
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
std::string MindManagerTacticalWorkspaceSnapshot::build_mind_manager_tactical_route() const {
    return "index.html#game?from=studio&centennial=1&action=" +
           presentation_route_word(manager_action, &is_valid_action, "baseline") +
           "&formation=" + presentation_route_word(formation_id, &is_valid_formation, "4-3-3") +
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
bool TrainingTeamAiFlWorkspaceSnapshot::is_valid_role(std::string_view role) {
    return one_of(role, {"GK", "CB", "LB", "RB", "DM", "CM", "LM", "RM", "AM", "CF"});
}
bool TrainingTeamAiFlWorkspaceSnapshot::is_valid_player_model(std::string_view model) {
    return one_of(model, {"fullbody", "jov"});
}
std::string TrainingTeamAiFlWorkspaceSnapshot::build_training_teamai_fl_route() const {
    return "index.html#game?from=studio&trAiFl=1&station=" + presentation_route_word(station_id, &is_valid_station, "target") +
           "&role=" + presentation_route_word(role, &is_valid_role, "CF") +
           "&model=" + presentation_route_word(player_model, &is_valid_player_model, "jov");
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
bool GfxAnimTacticalAudioWorkspaceSnapshot::is_valid_role(std::string_view role) {
    return TrainingTeamAiFlWorkspaceSnapshot::is_valid_role(role);
}
bool GfxAnimTacticalAudioWorkspaceSnapshot::is_valid_lang(std::string_view lang) {
    return one_of(lang, {"tr-browser", "tr", "en", "es"});
}

bool GfxAnimTacticalAudioWorkspaceSnapshot::is_valid_clip_key(std::string_view key) {
    if (key.empty() || key.size() > 256) return false;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (blank(key.front()) || blank(key.back())) return false;
    for (const char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return false;
    }
    constexpr std::string_view kAuthored = "authored:";
    constexpr std::string_view kAutogen = "autogen:";
    const bool authored = key.starts_with(kAuthored);
    if (!authored && !key.starts_with(kAutogen)) return false;
    const std::string_view rest = key.substr(authored ? kAuthored.size() : kAutogen.size());
    if (rest.empty() || rest.find('\\') != std::string_view::npos) return false;
    if (key.ends_with("_mirror")) return false;
    if (!authored) return true;
    // An authored key names a path below the animation folder.
    if (rest.starts_with('/')) return false;
    constexpr std::string_view kRoot = "media/animations";
    if (rest == kRoot || rest.starts_with("media/animations/")) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = rest.find('/', start);
        const std::string_view part = rest.substr(start, slash == std::string_view::npos ? rest.npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

int GfxAnimTacticalAudioWorkspaceSnapshot::snap_shadow_map_size(int size) {
    // Distances in 64 bits: any int is accepted without overflow. Only a strictly nearer size moves the choice.
    const auto distance = [size](int to) { return std::llabs(static_cast<long long>(to) - size); };
    int choice = 512;
    for (const int candidate : {1024, 2048, 4096})
        if (distance(candidate) < distance(choice)) choice = candidate;
    return choice;
}

std::string GfxAnimTacticalAudioWorkspaceSnapshot::build_gfx_anim_tactical_audio_route() const {
    return "index.html#game?from=studio&gata=1&gfx=" + presentation_route_word(gfx_profile, &is_valid_profile, "broadcast120") +
           "&role=" + presentation_route_word(tac_target_role, &is_valid_role, "CF") +
           "&lang=" + presentation_route_word(announcer_lang, &is_valid_lang, "tr");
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
std::string CareerDevSimStaffWorkspaceSnapshot::build_career_dev_sim_staff_route() const {
    return "index.html#career-club?from=studio&cdss=1&focus=" + presentation_route_word(dev_focus, &is_valid_focus, "attack") +
           "&style=" + presentation_route_word(tactical_identity, &is_valid_tactical_identity, "pressing") +
           "&pay=" + presentation_route_word(staff_pay_period, &is_valid_pay_period, "monthly");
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
std::string SoundStadiumMudPetWorkspaceSnapshot::sanitize_club_code(std::string_view text) {
    return quor::jov::sanitize_club_code(text);
}
std::string SoundStadiumMudPetWorkspaceSnapshot::build_sound_stadium_mud_pet_route() const {
    return "index.html#game?from=studio&ssmp=1&mud=" + presentation_route_word(mud_intensity, &is_valid_mud_intensity, "heavy") +
           "&club=" + detail::percent_encode(sanitize_club_code(club_code)) +
           "&pet=" + presentation_route_word(pet_species, &is_valid_pet_species, "dog");
}

// --- online session of the life mode -----------------------------------------------------------------------

bool ZuzadereViviOnlineSessionWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"v7-training-live-lockstep", "v6-legacy-euro-migration", "corrupt-v7-failclosed-ended",
                       "cas-supersede-import-race"});
}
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
std::string ZuzadereViviOnlineSessionWorkspaceSnapshot::build_football_life_online_session_route() const {
    return "index.html#football-life?from=studio&flos=1&pos=" + presentation_route_word(position, &is_valid_position, "CF") +
           "&purpose=" + presentation_route_word(session_purpose, &is_valid_session_purpose, "training") +
           "&phase=" + presentation_route_word(online_phase, &is_valid_online_phase, "connecting");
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
std::string CrowdCharNetGlobeWorkspaceSnapshot::sanitize_country_key(std::string_view text) {
    std::string key;
    for (const char ch : text) {
        if (ch >= 'a' && ch <= 'z')
            key.push_back(static_cast<char>(ch - 'a' + 'A'));
        else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-')
            key.push_back(ch);
        else
            continue;
        if (key.size() == 8) break;
    }
    return key.size() < 2 ? std::string("TR") : key;
}
std::string CrowdCharNetGlobeWorkspaceSnapshot::build_crowd_char_net_globe_route() const {
    return "index.html#menu?from=studio&ccng=1&crowd=" + presentation_route_word(crowd_style, &is_valid_crowd_style, "v2") +
           "&goal=" + presentation_route_word(goal_architecture, &is_valid_goal_architecture, "broadcast-tower") +
           "&country=" + detail::percent_encode(sanitize_country_key(country_key));
}

namespace detail {

constexpr GroupEntry<MindTrainingPresentationLabWorkspaces> kMindTrainingPresentationGroups[] = {
    group<&MindTrainingPresentationLabWorkspaces::mind_manager_tactical, mind_manager_tactical::kRows>("mindManagerTactical"),
    group<&MindTrainingPresentationLabWorkspaces::training_team_ai_fl, training_team_ai_fl::kRows>("trainingTeamAiFl"),
    group<&MindTrainingPresentationLabWorkspaces::gfx_anim_tactical_audio, gfx_anim_tactical_audio::kRows>("gfxAnimTacticalAudio"),
    group<&MindTrainingPresentationLabWorkspaces::career_dev_sim_staff, career_dev_sim_staff::kRows>("careerDevSimStaff"),
    group<&MindTrainingPresentationLabWorkspaces::sound_stadium_mud_pet, sound_stadium_mud_pet::kRows>("soundStadiumMudPet"),
    group<&MindTrainingPresentationLabWorkspaces::zuzadere_vivi_online_session, zuzadere_vivi_online_session::kRows>("zuzadereViviOnlineSession"),
    group<&MindTrainingPresentationLabWorkspaces::crowd_char_net_globe, crowd_char_net_globe::kRows>("crowdCharNetGlobe"),
};

void write_mind_training_presentation_groups(json& document, const MindTrainingPresentationLabWorkspaces& records) {
    write_groups(kMindTrainingPresentationGroups, records, document);
}

void read_mind_training_presentation_groups(const json& document, MindTrainingPresentationLabWorkspaces& records) {
    read_groups(kMindTrainingPresentationGroups, document, records);
}

}  // namespace detail
}  // namespace quor::jov
