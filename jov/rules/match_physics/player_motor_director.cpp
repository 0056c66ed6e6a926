/*
 * Turns a handful of lab settings into a motor step, a collision duel, a ball rendezvous and a
 * frame-time summary, then presents them as a scene preview, an audit document or a workspace
 * record. The evaluations are const and keep nothing, so a result follows from the current
 * settings alone and each consumer works it out afresh. The settings come from a preset, from
 * direct writes to the members, or from a record, where the preset has to go in before the single
 * values that override it.
 */
#include "jov/rules/match_physics/player_motor_director.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/preset_table.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_physics/preview_values.h"

namespace quor::jov {
namespace {

// The presets in the order of kPlayerMotorPresetIds; the first is the member defaults. A preset sets every
// member but the acceptance run id.
const std::array<PlayerMotorBallPerfDirector, 4>& motor_presets() {
    // The ids are taken from kPlayerMotorPresetIds by index, so reordering that list would attach
    // them to other rows' values. The empty first row relies on the member initialisers in the
    // header, and changing one of those changes this preset too. Designated initialisers must
    // follow the declaration order of the members.
    static const std::array<PlayerMotorBallPerfDirector, 4> rows{{
        {},
        {.preset_id = std::string(kPlayerMotorPresetIds[1]), .dribble_mode = "close", .target_speed_mps = 1.95,
         .turn_angle_deg = 152.0, .opponent_distance_m = 0.64, .opponent_mass_ratio = 1.15,
         .rendezvous_distance_m = 0.95, .contact_interval_sec = 0.26, .target_p95_frame_ms = 8.33},
        {.preset_id = std::string(kPlayerMotorPresetIds[2]), .dribble_mode = "shield", .target_speed_mps = 4.2,
         .turn_angle_deg = 42.0, .opponent_distance_m = 0.42, .opponent_mass_ratio = 1.6,
         .rendezvous_distance_m = 1.3, .contact_interval_sec = 0.3, .target_p95_frame_ms = 11.11},
        {.preset_id = std::string(kPlayerMotorPresetIds[3]), .dribble_mode = "normal", .target_speed_mps = 5.3,
         .turn_angle_deg = 32.0, .opponent_distance_m = 0.9, .opponent_mass_ratio = 1.0,
         .rendezvous_distance_m = 2.15, .contact_interval_sec = 0.36, .target_p95_frame_ms = 7.9},
    }};
    return rows;
}

constexpr double kDegToRad = std::numbers::pi / 180.0;
// Goes into the audit document only. The preview halo has its own literal scale of 5.2, twice this
// radius, so a change here needs one there.
constexpr double kPossessionRadiusM = 2.6;
constexpr std::int32_t kSchedulerTraceCapacity = 512;

// Shared by the rendezvous and the audit document, so the damping, resistance and restitution
// printed there are the ones the carry was computed with. The half sizes describe a pitch of 105
// by 68 m centred on the origin.
BallSolverSpec director_ball_spec() {
    BallSolverSpec spec;
    spec.roll_damping = 0.62;
    spec.fibre_resistance_mps2 = 0.28;
    spec.rest_speed_mps = 0.08;
    spec.half_length_m = 52.5;
    spec.half_width_m = 34.0;
    spec.boundary_margin_m = 2.5;
    spec.boundary_restitution = 0.45;
    return spec;
}

// The body stands on the x axis at rest with heading 0, facing +x; a caller that wants motion sets
// the velocity afterwards. The radius repeats the default capsule_radius_m of the kinematics spec,
// which is the value the audit document prints.
PlayerMotorBodyState body(std::uint32_t id, double x, double mass) {
    PlayerMotorBodyState b;
    b.id = id;
    b.x = x;
    b.mass = mass;
    b.capsule_radius_m = 0.34;
    return b;
}


}  // namespace

bool PlayerMotorBallPerfDirector::apply_preset(std::string_view id) {
    using D = PlayerMotorBallPerfDirector;
    const D* row = find_preset(motor_presets(), id);
    // Leaves before the assignment below, so a failed lookup cannot half-apply a preset.
    if (row == nullptr) return false;
    *this = overlay_preset(*row, *this, &D::acceptance_run_id);
    return true;
}

// Steps a throwaway body, so repeated calls with the same settings give the same report and no
// gait phase carries over from one call to the next.
PlayerMotorStepReport PlayerMotorBallPerfDirector::evaluate_motor_kinematics() const {
    const PlayerMotorKinematicsSpec spec;
    // The pivot preset enters the step slowly: its 1.95 m/s target is cut to 1.8, under the spec's
    // pivot_max_speed_mps of 2.4, while its 152 degree turn exceeds pivot_angle_deg of 145. Other
    // presets start at the target speed, so the step shows the turn rather than a run-up from
    // rest. The test is on the preset id, so it still holds after the speed or turn has been
    // edited.
    const double start = preset_id == "close-control-pivot" ? std::min(1.8, target_speed_mps) : target_speed_mps;
    PlayerMotorBodyState b = body(9, 0.0, 1.0);
    b.vx = start;
    // A phase below 0.5 begins in the half of the gait cycle that is labelled "left".
    b.locomotion_phase = 0.15;
    // The body faces +x, so this angle is also the turn asked of it. 0 degrees gives the direction
    // (1, 0), straight ahead, while 152 degrees gives about (-0.88, 0.47), mostly backwards.
    const double a = turn_angle_deg * kDegToRad;
    return step_player_motor_kinematics(b, std::cos(a), std::sin(a), target_speed_mps, 0.05, spec);
}

// Both bodies are local copies that the solver moves; just the report leaves. The order of the
// arguments matters for the tie-break angle: by the formula in player_motor.h ids 9 and 4 give
// 5.09 rad, swapped they would give 3.79.
PlayerCollisionReport PlayerMotorBallPerfDirector::evaluate_collision_duel() const {
    const PlayerMotorKinematicsSpec spec;
    PlayerMotorBodyState a = body(9, 0.0, 1.0);
    // A negative distance becomes 0, which puts both centres on one point, where the positions
    // give no direction to push along. Of the preset distances, 0.42 and 0.64 lie under 0.68, the
    // sum of the two capsule radii, while 0.72 and 0.9 lie above it.
    PlayerMotorBodyState b =
        body(4, std::max(opponent_distance_m, 0.0), std::clamp(opponent_mass_ratio, 0.25, 3.0));
    return solve_player_collision_pair(a, b, spec);
}

BallRendezvousReport PlayerMotorBallPerfDirector::evaluate_ball_rendezvous() const {
    const BallSolverSpec spec = director_ball_spec();
    BallRendezvousReport r;
    r.pocket_mode = dribble_mode;
    r.pocket_distance_m = ball_pocket_distance_for_mode(dribble_mode);
    // The held values, not the raw settings, feed the launch speed, the predicted travel and the
    // check roll, and the report carries this interval so that readers see the one used.
    const double t = std::clamp(contact_interval_sec, 0.22, 0.62);
    const double distance = std::clamp(rendezvous_distance_m, 0.3, 12.0);
    r.contact_interval_sec = t;
    r.required_launch_speed_mps = ball_launch_speed_for_distance(distance, t, spec);
    r.predicted_travel_m = ball_travel_distance(r.required_launch_speed_mps, t, spec);

    // These sample times are fixed and do not scale with the contact interval. With the default
    // 0.42 s the last arc point, at 0.50 s, lies beyond the moment of contact, so it need not
    // match predicted_travel_m.
    constexpr std::array<double, 4> kTimes = {0.0, 0.15, 0.30, 0.50};
    // The arc bends by a quarter of the wished turn, spread evenly over the points: 152 degrees
    // sweeps 38, with the points at 0, 12.7, 25.3 and 38 degrees.
    const double a = turn_angle_deg * kDegToRad * 0.25;
    for (std::size_t k = 0; k < 4; ++k) {
        const double angle = a * static_cast<double>(k) / 3.0;
        const double travel = ball_travel_distance(r.required_launch_speed_mps, kTimes[k], spec);
        r.path_x_m[k] = std::cos(angle) * travel;
        r.path_z_m[k] = std::sin(angle) * travel;
    }

    BallRollState ball;
    ball.vx = r.required_launch_speed_mps;
    // Ten equal steps cover exactly the contact interval. The roll supplies the final speed alone;
    // the travel above comes from ball_travel_distance and not from this ball's position.
    for (int i = 0; i < 10; ++i) step_ball_solver(ball, t / 10.0, spec);
    r.final_ball_speed_mps = std::sqrt(ball.vx * ball.vx + ball.vz * ball.vz);
    return r;
}

// The samples are made up from the target, no frame is timed. Nineteen rise evenly from 0.78 to
// 0.996 of it and one lies above at 1.03; for 8.33 ms that is 6.50 to 8.30 ms and then 8.58 ms.
// The target itself is not among them.
FramePerformanceSummary PlayerMotorBallPerfDirector::evaluate_frame_budget() const {
    const double base = std::clamp(target_p95_frame_ms, 4.0, 20.0);
    std::vector<double> samples;
    samples.reserve(20);
    for (int i = 0; i < 19; ++i) samples.push_back(base * (0.78 + 0.012 * i));
    samples.push_back(base * 1.03);
    return summarize_frame_performance_ms(samples);
}

StagingPlan PlayerMotorBallPerfDirector::staging_plan() const {
    StagingPlan plan;
    // Clearing the tag is what lets a new plan replace the earlier preview instead of adding to
    // it.
    plan.clear_tag(kPlayerMotorTag);
    const PlayerCollisionReport duel = evaluate_collision_duel();
    const BallRendezvousReport carry = evaluate_ball_rendezvous();
    const FramePerformanceSummary frames = evaluate_frame_budget();

    const Rgb none{0.0f, 0.0f, 0.0f};
    const auto spawn = [&](std::string name, MeshKind kind, const DVec3& pos, const Vec3& scale, const Rgba& base,
                           float metallic, float roughness, const Rgb& emissive) {
        // Every entity gets the tag that the plan clears; one added under another tag would be
        // left behind at the next rebuild.
        plan.add(std::move(name), staging_transform(pos, scale), builtin_mesh(kind),
                     staging_material(base, metallic, roughness, emissive), kPlayerMotorTag);
    };
    // The players are drawn evenly about the origin, so 0.73 m puts them at x = -0.365 and 0.365.
    // Just the distance of the duel is shown, not the direction in which the bodies were pushed.
    const double d = duel.final_distance_m;
    // The scale 0.68 is twice the capsule radius of 0.34, and the rings' 1.56 is twice the soft
    // avoidance radius of 0.78. They are literals, so they do not follow a change of the spec.
    spawn("Motor_PlayerA_Capsule", MeshKind::Capsule, {-d / 2, 0.9, 0.0}, preview_vec3(0.68, 1.8, 0.68),
          preview_rgba(0.14, 0.86, 0.98), 0.1f, 0.55f, none);
    spawn("Motor_PlayerA_SoftRing", MeshKind::Cylinder, {-d / 2, 0.04, 0.0}, preview_vec3(1.56, 0.04, 1.56),
          preview_rgba(0.18, 0.78, 0.96), 0.1f, 0.25f, preview_rgb(0.36, 1.56, 1.92));
    spawn("Motor_PlayerB_Capsule", MeshKind::Capsule, {d / 2, 0.9, 0.0}, preview_vec3(0.68, 1.8, 0.68),
          preview_rgba(0.96, 0.36, 0.28), 0.1f, 0.55f, none);
    spawn("Motor_PlayerB_SoftRing", MeshKind::Cylinder, {d / 2, 0.04, 0.0}, preview_vec3(1.56, 0.04, 1.56),
          preview_rgba(0.96, 0.42, 0.24), 0.1f, 0.25f, preview_rgb(1.92, 0.84, 0.48));
    for (std::size_t k = 0; k < 4; ++k)
        spawn("Motor_CarryArc_" + std::to_string(k), MeshKind::Sphere, {carry.path_x_m[k], 0.14, carry.path_z_m[k]},
              preview_vec3(0.18, 0.18, 0.18), preview_rgba(0.28, 0.95, 0.56), 0.1f, 0.25f,
              preview_rgb(0.56, 1.9, 1.12));
    // Sits at the last arc point, the ball's place after 0.50 s, whatever the contact interval is.
    spawn("Motor_BallSolver_Sphere", MeshKind::Sphere, {carry.path_x_m[3], 0.22, carry.path_z_m[3]},
          preview_vec3(0.24, 0.24, 0.24), preview_rgba(0.98, 0.98, 0.98), 0.1f, 0.55f, none);
    spawn("Motor_DribblePocket_Ring", MeshKind::Cylinder, {carry.pocket_distance_m, 0.03, 0.0},
          preview_vec3(0.42, 0.04, 0.42), preview_rgba(0.98, 0.82, 0.24), 0.1f, 0.25f, preview_rgb(1.96, 1.64, 0.48));
    spawn("Motor_PossessionHalo_2m6", MeshKind::Cylinder, {0.0, 0.02, 0.0}, preview_vec3(5.2, 0.02, 5.2),
          preview_rgba(0.18, 0.32, 0.42), 0.85f, 0.25f, none);
    // The beacon turns green when the summary meets the 120 FPS budget and amber when it does not.
    const bool met = frames.meets_120fps_budget;
    spawn("Motor_FrameBudget_Beacon", MeshKind::Cube, {0.0, 2.55, -3.2}, preview_vec3(0.35, 1.4, 0.35),
          met ? preview_rgba(0.22, 0.96, 0.62) : preview_rgba(0.98, 0.72, 0.22), 0.1f, 0.25f,
          met ? preview_rgb(0.44, 1.92, 1.24) : preview_rgb(1.96, 1.44, 0.44));
    return plan;
}

// The specs are built the same way as inside the evaluations, so the constants printed next to the
// results are the ones behind them.
std::string PlayerMotorBallPerfDirector::to_player_motor_perf_audit_json() const {
    const PlayerMotorKinematicsSpec spec;
    const BallSolverSpec ball_spec = director_ball_spec();
    const PlayerMotorStepReport motor = evaluate_motor_kinematics();
    const PlayerCollisionReport duel = evaluate_collision_duel();
    const BallRendezvousReport carry = evaluate_ball_rendezvous();
    const FramePerformanceSummary frames = evaluate_frame_budget();

    // nlohmann::json keeps object keys sorted, so the order of the entries here does not affect
    // the text.
    nlohmann::json carry_doc = {
        {"boundaryRestitution", ball_spec.boundary_restitution},
        {"contactIntervalSec", carry.contact_interval_sec},
        {"fibreResistance", ball_spec.fibre_resistance_mps2},
        {"finalBallSpeedMps", carry.final_ball_speed_mps},
        {"pocketDistanceM", carry.pocket_distance_m},
        {"pocketMode", carry.pocket_mode},
        {"possessionRadiusM", kPossessionRadiusM},
        {"predictedTravelM", carry.predicted_travel_m},
        {"requiredLaunchSpeedMps", carry.required_launch_speed_mps},
        {"restSpeedMps", ball_spec.rest_speed_mps},
        {"rollDamping", ball_spec.roll_damping},
    };
    nlohmann::json collision = {
        {"capsuleRadiusM", spec.capsule_radius_m},
        {"finalDistanceM", duel.final_distance_m},
        {"hardCapsuleSeparated", duel.hard_capsule_separated},
        {"initialDistanceM", duel.initial_distance_m},
        {"iterations", spec.iterations},
        {"softAvoidanceApplied", duel.soft_avoidance_applied},
        {"softAvoidanceRadiusM", spec.soft_avoidance_radius_m},
        {"tieBreakAngleRad", duel.tie_break_angle_rad},
    };
    // The run id itself is not written, just whether it is valid; an invalid one does not stop the
    // document.
    nlohmann::json frame_doc = {
        {"acceptanceRunIdValid", is_valid_career_acceptance_run_id(acceptance_run_id)},
        {"counterCount", static_cast<std::int64_t>(all_frame_performance_counters().size())},
        {"maximumMs", frames.maximum_ms},
        {"medianMs", frames.median_ms},
        {"meets120FpsBudget", frames.meets_120fps_budget},
        {"p95Ms", frames.p95_ms},
        {"sampleCount", frames.sample_count},
        {"schedulerTraceCapacity", kSchedulerTraceCapacity},
    };
    nlohmann::json motor_doc = {
        {"bodyLean", motor.body_lean},
        {"gait", motor.gait},
        {"locomotionPhase", motor.locomotion_phase},
        {"maxTurnRateDeg", motor.max_turn_rate_deg},
        {"pivotActive", motor.pivot_active},
        {"plantedFoot", motor.planted_foot},
        {"speedMps", motor.speed_mps},
        {"strideLengthM", motor.stride_length_m},
        {"walkJogRunSprintMps",
         {spec.walk_speed_mps, spec.jog_speed_mps, spec.run_speed_mps, spec.sprint_speed_mps}},
    };
    // The four parts are moved in to spare a deep copy and must not be read after this.
    nlohmann::json doc = {
        {"ballCarry", std::move(carry_doc)},
        {"collision", std::move(collision)},
        {"framePerf", std::move(frame_doc)},
        {"motor", std::move(motor_doc)},
        {"presetId", preset_id},
        {"schema", "QUORMOTORPERF1"},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

void capture_player_motor_perf_record(const PlayerMotorBallPerfDirector& director, PlayerMotorPerfRecord& record) {
    record.preset_id = director.preset_id;
    record.dribble_mode = director.dribble_mode;
    record.target_speed_mps = static_cast<float>(director.target_speed_mps);
    record.turn_angle_deg = static_cast<float>(director.turn_angle_deg);
}

// Leaves the preset, pocket, speed and turn of the record alone. After a change of settings both
// capture steps are needed, or the record pairs new settings with old results.
void capture_player_motor_perf_results(const PlayerMotorBallPerfDirector& director, PlayerMotorPerfRecord& record) {
    const PlayerMotorStepReport motor = director.evaluate_motor_kinematics();
    const PlayerCollisionReport duel = director.evaluate_collision_duel();
    const BallRendezvousReport carry = director.evaluate_ball_rendezvous();
    const FramePerformanceSummary frames = director.evaluate_frame_budget();
    record.gait = motor.gait;
    record.pivot_active = motor.pivot_active;
    record.capsule_separated = duel.hard_capsule_separated;
    record.final_duel_distance_m = static_cast<float>(duel.final_distance_m);
    record.pocket_distance_m = static_cast<float>(carry.pocket_distance_m);
    record.ball_launch_speed_mps = static_cast<float>(carry.required_launch_speed_mps);
    record.frame_p95_ms = static_cast<float>(frames.p95_ms);
    record.meets120_fps_budget = frames.meets_120fps_budget;
}

// The preset goes first because it overwrites the three settings assigned below. A record with
// "capsule-collision-duel" and 3.0 m/s ends with that speed instead of the preset's 4.2, but keeps
// its opponent distance of 0.42. With an unknown id the director keeps its other settings and
// still takes these three.
void take_player_motor_perf_record(const PlayerMotorPerfRecord& record, PlayerMotorBallPerfDirector& director) {
    (void)director.apply_preset(record.preset_id);
    director.dribble_mode = record.dribble_mode;
    // The value has been through a 32-bit float, so 7.6 comes back as about 7.5999999; do not
    // compare it exactly with a preset's double.
    director.target_speed_mps = record.target_speed_mps;
    director.turn_angle_deg = record.turn_angle_deg;
}

}  // namespace quor::jov
