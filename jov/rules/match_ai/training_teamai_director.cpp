#include "jov/rules/match_ai/training_teamai_director.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

constexpr std::string_view kTeamAiPropTag = "JovTrainingTeamAiFl3D";
constexpr std::string_view kAuthorityProtocol = "jov-fl-engine-runtime-authority";
constexpr int kModMultiplierCount = 10;

// Rows in button order; the first is the default. Each names what it changes from the record's defaults.
const std::array<TrainingTeamAiFlConfig, 4>& training_presets() {
    static const std::array<TrainingTeamAiFlConfig, 4> rows{{
        TrainingTeamAiFlConfig{.preset_id = "target-drill-fl-authority", .match_elapsed_ms = 900000.0},
        TrainingTeamAiFlConfig{.preset_id = "freekick-teamai-offside-trap", .station_id = "freekick", .role = "CB",
            .own_goals = 0, .opponent_goals = 1, .match_elapsed_ms = 4500000.0, .possession_balance_60s = -0.3,
            .user_tactics = 0.72, .marking_defender_x = -22.0, .marking_defender_y = 3.0, .marking_target_x = -19.5,
            .marking_target_y = 3.2, .authority_locked = false, .shot_input_buffer_ms = 220,
            .defence_jockey_gap_m = 1.55, .forced_shot_type = 1, .saved_replay_slots = 3,
            .crowd_spectators = 38500},
        TrainingTeamAiFlConfig{.preset_id = "wing-cross-dribble-lab", .station_id = "wing-right", .role = "LB",
            .own_goals = 1, .opponent_goals = 1, .match_elapsed_ms = 3200000.0, .possession_balance_60s = 0.25,
            .user_tactics = 0.65, .authority_locked = false, .fixed_frame_ms = 10, .shot_input_buffer_ms = 160,
            .full_sprint_touch_scale = 1.1, .defence_jockey_gap_m = 1.85, .forced_shot_type = 2,
            .saved_replay_slots = 5, .crowd_spectators = 31200},
        TrainingTeamAiFlConfig{.preset_id = "tracking-replay-crowd-audit", .station_id = "tutorial", .role = "AM",
            .own_goals = 2, .opponent_goals = 1, .match_elapsed_ms = 5100000.0, .possession_balance_60s = 0.4,
            .user_tactics = 0.4, .player_model = "fullbody", .player_skeleton = "player", .authority_locked = false,
            .zavoni_kicks_version = 1, .tracking_replay_active = true, .tracking_frame_count = 1800,
            .saved_replay_slots = 6, .crowd_spectators = 42000, .pose_weight = 0.88},
    }};
    return rows;
}

/// One cube prop; lit props glow at 1.6 times their colour.
void spawn_prop(StagingPlan& plan, const std::string& name, double x, double y, double z, const Vec3& scale,
                const Vec3& colour, bool lit) {
    const float glow = lit ? 1.6f : 0.0f;
    const MaterialPbr material = staging_material({colour.x, colour.y, colour.z, 1.0f}, 0.1f, lit ? 0.25f : 0.55f,
                                                  {colour.x * glow, colour.y * glow, colour.z * glow});
    plan.add(name, staging_transform({x, y, z}, scale), builtin_mesh(MeshKind::Cube), material,
                 kTeamAiPropTag);
}

}  // namespace

TrainingTeamAiFlReplayDirector::TrainingTeamAiFlReplayDirector() { apply_preset(kTrainingTeamAiFlPresetIds[0]); }

std::span<const TrainingTeamAiFlConfig> TrainingTeamAiFlReplayDirector::preset_rows() { return training_presets(); }

TrainingTeamAiFlResults TrainingTeamAiFlReplayDirector::shown() const {
    const TrAiFlTeamAiSummary ai = active_team_ai_summary();
    TrainingTeamAiFlResults r;
    r.station_flow = active_training_station().flow;
    r.offensiveness_bias = static_cast<float>(ai.offensiveness_bias);
    r.trap_offset_xm = static_cast<float>(ai.trap_offset_x_m);
    r.marking_quality = static_cast<float>(ai.marking_quality);
    r.effective_fixed_frame_ms = active_authority_summary().effective_fixed_frame_ms;
    return r;
}

TrAiFlTrainingStationSpec TrainingTeamAiFlReplayDirector::active_training_station() const {
    return tr_ai_fl_training_station(config.station_id);
}

TrAiFlTeamAiSummary TrainingTeamAiFlReplayDirector::active_team_ai_summary() const {
    TrAiFlTeamAiSummary s;
    s.role = tr_ai_fl_is_valid_role(config.role) ? config.role : "CF";
    const double B = tr_ai_fl_offensiveness_bias(config.own_goals, config.opponent_goals, config.match_elapsed_ms,
                                                 config.possession_balance_60s, config.is_left_team);
    s.offensiveness_bias = B;
    s.live_offense_depth = tr_ai_fl_live_tactic_value("position_offense_depth_factor", config.user_tactics, s.role);
    s.live_defense_depth = tr_ai_fl_live_tactic_value("position_defense_depth_factor", config.user_tactics, s.role);
    s.live_offense_width = tr_ai_fl_live_tactic_value("position_offense_width_factor", config.user_tactics, s.role);
    s.live_offense_own_half = tr_ai_fl_live_tactic_value("position_offense_ownhalf_factor", config.user_tactics, s.role);
    s.live_defense_own_half = tr_ai_fl_live_tactic_value("position_defense_ownhalf_factor", config.user_tactics, s.role);
    s.trap_start_distance_m = std::fma(B, 20.0, 30.0);
    s.trap_offset_x_m = std::fma(1.0 - B, 10.0, 20.0);
    s.trap_ball_future_ms = 700;
    s.marking_quality = tr_ai_fl_marking_quality(config.marking_defender_x, config.marking_defender_y,
                                                 config.marking_target_x, config.marking_target_y,
                                                 config.is_left_team ? -55.0 : 55.0);
    s.marked_opponents_cap = 3;
    s.attacking_run_duration_ms = 4000;
    s.attacking_run_ahead_m = 26.0;
    return s;
}

TrAiFlAuthoritySummary TrainingTeamAiFlReplayDirector::active_authority_summary() const {
    TrAiFlAuthoritySummary s;
    s.protocol = kAuthorityProtocol;
    s.version = 1;
    s.player_model = config.player_model;
    s.player_skeleton = config.player_skeleton;
    s.model_pair_valid = tr_ai_fl_is_valid_model_pair(config.player_model, config.player_skeleton);
    s.authority_locked = config.authority_locked;
    s.effective_fixed_frame_ms = tr_ai_fl_effective_fixed_frame_ms(config.fixed_frame_ms, config.authority_locked);
    s.host_lifecycle_enabled = tr_ai_fl_host_lifecycle_enabled(config.authority_locked);
    s.fixed_point_valid = tr_ai_fl_validate_fixed_point(config.fixed_point_value, 0.0, 4.0);
    const TrAiFlTrainingStationSpec station = active_training_station();
    s.target_drill_valid = station.station_id == "target" && std::abs(station.trainee_x - 33.0) <= 1e-6 &&
                           std::abs(station.trainee_y + 9.0) <= 1e-6;
    return s;
}

TrAiFlLabReplaySummary TrainingTeamAiFlReplayDirector::active_lab_replay_summary() const {
    TrAiFlLabReplaySummary s;
    s.shot_input_buffer_ms = std::clamp(config.shot_input_buffer_ms, 0, 600);
    s.zavoni_kicks_version = config.zavoni_kicks_version < 2 ? 1 : 2;
    s.full_sprint_touch_scale = clamp_non_finite_low(config.full_sprint_touch_scale, 1.0, 1.125);
    s.defence_jockey_gap_m = clamp_non_finite_low(config.defence_jockey_gap_m, 0.5, 4.0);
    s.forced_shot_type = std::clamp(config.forced_shot_type, 0, 4);
    s.tracking_replay_active = config.tracking_replay_active;
    s.tracking_frame_count = std::clamp(config.tracking_frame_count, 0, 120000);
    s.saved_replay_slots = std::clamp(config.saved_replay_slots, 0, 32);
    s.crowd_spectators = std::clamp(config.crowd_spectators, 0, 120000);
    s.pose_active = config.pose_weight > 0.05;
    return s;
}

StagingPlan TrainingTeamAiFlReplayDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kTeamAiPropTag);
    const TrAiFlTrainingStationSpec S = active_training_station();
    const TrAiFlTeamAiSummary T = active_team_ai_summary();
    const TrAiFlAuthoritySummary authority = active_authority_summary();
    const double tx = clamp_non_finite_low(S.trainee_x, -52.0, 52.0);
    const double ty = clamp_non_finite_low(S.trainee_y, -33.0, 33.0);

    spawn_prop(plan, "TrAiFl_TraineeBeacon", tx, 1.1, ty, {0.9f, 2.2f, 0.9f}, {0.18f, 0.94f, 0.64f}, true);
    spawn_prop(plan, "TrAiFl_BallSpotMarker", clamp_non_finite_low(S.ball_x, -52.0, 52.0), 0.35,
               clamp_non_finite_low(S.ball_y, -33.0, 33.0), {0.55f, 0.55f, 0.55f}, {0.98f, 0.96f, 0.92f}, true);
    spawn_prop(plan, "TrAiFl_KeeperOpponent", 52.5, 1.05, 0.0, {0.85f, 2.1f, 0.85f}, {0.96f, 0.42f, 0.24f}, false);
    spawn_prop(plan, "TrAiFl_TrainingBoxPillar", 38.5, 1.2, -20.15, {0.6f, 2.4f, 0.6f}, {0.26f, 0.78f, 0.98f}, false);
    spawn_prop(plan, "TrAiFl_OffsideTrapLine", clamp_non_finite_low(T.trap_offset_x_m - 55.0, -45.0, 25.0), 0.2, 0.0,
               {0.35f, 0.35f, 44.0f}, {0.98f, 0.78f, 0.2f}, true);
    spawn_prop(plan, "TrAiFl_AttackRunFocus", clamp_non_finite_low(tx + 13.0, -45.0, 48.0), 0.95, 0.6 * ty,
               {0.8f, 1.9f, 0.8f}, {0.36f, 0.86f, 1.0f}, true);
    spawn_prop(plan, "TrAiFl_ManMarkDefender", clamp_non_finite_low(config.marking_defender_x, -48.0, 48.0), 0.95,
               clamp_non_finite_low(config.marking_defender_y, -30.0, 30.0), {0.75f, 1.9f, 0.75f}, {0.24f, 0.66f, 0.98f}, false);
    spawn_prop(plan, "TrAiFl_ManMarkTarget", clamp_non_finite_low(config.marking_target_x, -48.0, 48.0), 0.95,
               clamp_non_finite_low(config.marking_target_y, -30.0, 30.0), {0.75f, 1.9f, 0.75f}, {0.98f, 0.28f, 0.38f}, false);
    spawn_prop(plan, "TrAiFl_AuthorityGate", 0.0, 2.0, -31.0, {1.4f, 4.0f, 1.0f},
               authority.authority_locked ? Vec3{0.22f, 0.96f, 0.56f} : Vec3{0.98f, 0.68f, 0.24f}, true);
    spawn_prop(plan, "TrAiFl_TargetDrillReticle", 33.0, 0.3, -9.0, {1.6f, 0.3f, 1.6f}, {0.96f, 0.32f, 0.84f}, true);

    const float console_h = static_cast<float>(std::clamp(config.shot_input_buffer_ms, 0, 600)) / 300.0f + 1.5f;
    spawn_prop(plan, "TrAiFl_Lab102Console", -12.0, console_h / 2.0f, -31.0, {1.2f, console_h, 1.0f},
               {0.42f, 0.88f, 0.96f}, false);
    const float mast_h = static_cast<float>(std::clamp(config.crowd_spectators, 0, 120000)) / 25000.0f + 1.4f;
    const bool replay = config.tracking_replay_active;
    spawn_prop(plan, "TrAiFl_ReplayCrowdMast", 12.0, mast_h / 2.0f, -31.0, {1.2f, mast_h, 1.0f},
               replay ? Vec3{0.98f, 0.88f, 0.28f} : Vec3{0.54f, 0.66f, 0.82f}, replay);
    return plan;
}

std::string TrainingTeamAiFlReplayDirector::to_training_teamai_fl_audit_json() const {
    const TrAiFlTrainingStationSpec station = active_training_station();
    const TrAiFlTeamAiSummary team = active_team_ai_summary();
    const TrAiFlAuthoritySummary authority = active_authority_summary();
    const TrAiFlLabReplaySummary lab = active_lab_replay_summary();

    // The library sorts keys, so "zuzadereViviAuthority" prints last although the lab lists it first.
    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORTRAIFL1";
    doc["presetId"] = config.preset_id;
    doc["wave"] = 101;
    doc["zuzadereViviAuthority"] = {
        {"authorityLocked", authority.authority_locked},
        {"effectiveFixedFrameMs", authority.effective_fixed_frame_ms},
        {"fixedPointValid", authority.fixed_point_valid},
        {"hostLifecycleEnabled", authority.host_lifecycle_enabled},
        {"modelPairValid", authority.model_pair_valid},
        {"nativeLeftTeamId", authority.native_left_team_id},
        {"nativeRightTeamId", authority.native_right_team_id},
        {"playerModel", authority.player_model},
        {"playerSkeleton", authority.player_skeleton},
        {"protocol", authority.protocol},
        {"tacticsOverrideKeys", authority.tactics_override_keys},
        {"targetDrillValid", authority.target_drill_valid},
        {"totalPropertyKeys", authority.total_property_keys},
        {"version", authority.version},
    };
    doc["gameplayLabReplay"] = {
        {"crowdMetrics", lab.crowd_metrics},
        {"crowdSpectators", lab.crowd_spectators},
        {"defenceJockeyGapM", lab.defence_jockey_gap_m},
        {"forcedShotType", lab.forced_shot_type},
        {"fullSprintTouchScale", lab.full_sprint_touch_scale},
        {"knobCount", lab.knob_count},
        {"poseActive", lab.pose_active},
        {"savedReplaySlots", lab.saved_replay_slots},
        {"shotInputBufferMs", lab.shot_input_buffer_ms},
        {"snowMetrics", lab.snow_metrics},
        {"trackingFields", lab.tracking_fields},
        {"trackingFrameCount", lab.tracking_frame_count},
        {"trackingReplayActive", lab.tracking_replay_active},
        {"zavoniKicksVersion", lab.zavoni_kicks_version},
    };
    doc["teamAiController"] = {
        {"attackingRunAheadM", team.attacking_run_ahead_m},
        {"attackingRunDurationMs", team.attacking_run_duration_ms},
        {"liveDefenseDepth", team.live_defense_depth},
        {"liveDefenseOwnHalf", team.live_defense_own_half},
        {"liveOffenseDepth", team.live_offense_depth},
        {"liveOffenseOwnHalf", team.live_offense_own_half},
        {"liveOffenseWidth", team.live_offense_width},
        {"markedOpponentsCap", team.marked_opponents_cap},
        {"markingQuality", team.marking_quality},
        {"modMultiplierCount", kModMultiplierCount},
        {"offensivenessBias", team.offensiveness_bias},
        {"role", team.role},
        {"tacticsFieldCount", kTrainingTacticFieldCount},
        {"trapBallFutureMs", team.trap_ball_future_ms},
        {"trapOffsetXM", team.trap_offset_x_m},
        {"trapStartDistanceM", team.trap_start_distance_m},
    };
    doc["trainingStation"] = {
        {"ballNormX", station.ball_norm_x},
        {"ballNormY", station.ball_norm_y},
        {"continuousCount", kTrainingContinuousStationCount},
        {"disableMatchLifecycle", station.disable_match_lifecycle},
        {"disableTacticalPlans", station.disable_tactical_plans},
        {"flow", station.flow},
        {"hasExplicitBall", station.has_explicit_ball},
        {"leftControllableCount", station.left_controllable_count},
        {"leftCount", station.left_count},
        {"repeatingCount", kTrainingRepeatingStationCount},
        {"rightCount", station.right_count},
        {"scenarioCount", kTrainingStationCount},
        {"sessionSteps", station.session_steps},
        {"stationId", station.station_id},
        {"traineeX", station.trainee_x},
        {"traineeY", station.trainee_y},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
