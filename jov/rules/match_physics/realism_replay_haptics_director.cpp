/*
 * Turns one flat set of lab settings into scores, xG and pass figures, a replay plan, a rumble, a
 * preview scene and an audit document. The evaluating methods are const and work from the current
 * members on each call, so no result is cached and they need no order among themselves. The audit
 * document gathers their answers, while the scene plan shares only the replay orbit with them and
 * asks the xG model directly for its pads. Two free functions carry eleven of the settings to and
 * from the workspace record.
 */
#include "jov/rules/match_physics/realism_replay_haptics_director.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/preset_table.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_physics/preview_values.h"
#include "jov/rules/match_physics/realism_card.h"
#include "jov/rules/match_physics/shot_pass_models.h"

namespace quor::jov {
namespace {

constexpr double kGoalX = 105.0;
constexpr double kHalfPitch = 52.5;

// The presets in the order of kRealismPresetIds; the first (the member defaults) is also the fallback for an
// unknown id. A preset sets every member but the VAR depth and the stride pair.
const std::array<MatchRealismReplayHapticsDirector, 4>& realism_presets() {
    // Built once, on the first call. A member left out of a row takes its default from the class,
    // so applying the second row also resets replay_loops to 2 and probe_is_header to false.
    // Designators must follow the order in which the class declares its members, and changing a
    // default there changes the first preset too.
    static const std::array<MatchRealismReplayHapticsDirector, 4> rows{{
        {},
        {.profile_id = std::string(kRealismPresetIds[1]), .probe_shot_x = 76.0, .probe_shot_y = 14.0,
         .probe_pass_kind = 2, .replay_plan_index = 3, .replay_angle = "low", .near_miss_lateral_m = 5.4,
         .near_miss_height_m = 1.6, .haptic_event = "goalpost", .haptic_intensity = 0.92},
        {.profile_id = std::string(kRealismPresetIds[2]), .probe_shot_x = 89.0, .probe_shot_y = 0.0,
         .probe_is_header = true, .probe_pass_kind = 5, .replay_plan_index = 5, .replay_angle = "behindGoal",
         .near_miss_lateral_m = 1.2, .near_miss_height_m = 3.25, .haptic_event = "foul", .haptic_intensity = 0.85},
        {.profile_id = std::string(kRealismPresetIds[3]), .real_timebase = true, .probe_shot_x = 96.5,
         .probe_shot_y = -3.8, .probe_pass_kind = 3, .replay_plan_index = 1, .replay_loops = 3,
         .replay_angle = "trail", .near_miss_lateral_m = 4.6, .near_miss_height_m = 3.3,
         .haptic_event = "sprint_stride", .haptic_intensity = 0.72},
    }};
    return rows;
}

struct XgSpot {
    std::string_view name;
    double x, y;
};
// Pitch coordinates, so the distance out is 105 minus x when y is 0: XG_PenSpot is 11 m out and
// XG_Long25m is 25 m out. Each name gets the prefix "Realism_" and becomes an entity name.
constexpr std::array<XgSpot, 8> kSpots = {{
    {"XG_6Yard", 100.5, 0.0},
    {"XG_PenSpot", 94.0, 0.0},
    {"XG_LeftCh", 93.0, 9.5},
    {"XG_RightCh", 93.0, -9.5},
    {"XG_BoxEdge", 87.5, 0.0},
    {"XG_ArcLeft", 84.5, 8.0},
    {"XG_ArcRight", 84.5, -8.0},
    {"XG_Long25m", 80.0, 0.0},
}};


}  // namespace

// The whole director is assigned at once; the current one goes in beside the preset row to supply
// the three members listed here. A new member that presets should leave alone has to join this
// list, or the row's value, often just the default, replaces it.
void MatchRealismReplayHapticsDirector::apply_preset(std::string_view id) {
    using D = MatchRealismReplayHapticsDirector;
    *this = overlay_preset(preset_or_first(realism_presets(), id, &D::profile_id), *this, &D::var_offside_depth_m,
                           &D::stride_speed_mps, &D::stride_boost);
}

// Only the profile id and the timebase switch matter here; the probe, replay and haptic settings
// do not move the score. "wyscout-pro" is not one of the observation builder's special profiles,
// so it is scored on the base observation, as an unknown id would be.
RealismScoreReport MatchRealismReplayHapticsDirector::evaluate_realism() const {
    return evaluate_wyscout_v1_realism(build_realism_profile_observation(profile_id, real_timebase));
}

double MatchRealismReplayHapticsDirector::evaluate_probe_xg() const {
    return real_xg_open_play_at(probe_shot_x, probe_shot_y, probe_is_header, kGoalX);
}

// Free kicks are rated by distance alone, so the header flag has no effect and two probe points
// equally far from goal give the same value.
double MatchRealismReplayHapticsDirector::evaluate_probe_free_kick_xg() const {
    return real_xg_free_kick(real_shot_distance_m(probe_shot_x, probe_shot_y, kGoalX));
}

// The probe point is the target of the pass as well as the origin of the shot, so moving it
// changes both answers.
double MatchRealismReplayHapticsDirector::evaluate_probe_pass_prob() const {
    return real_pass_success(62.0, -8.0, probe_shot_x, probe_shot_y, probe_pass_kind, kGoalX);
}

std::vector<std::string> MatchRealismReplayHapticsDirector::resolve_active_replay_plan() const {
    return resolve_replay_director_plan(replay_plan_index, replay_loops, "insideGoal");
}

ReplayOrbit MatchRealismReplayHapticsDirector::active_replay_orbit() const { return replay_orbit_preset(replay_angle); }

// 3.66 is half the 7.32 m goal width, so the lateral value is measured from the middle of the
// goal. The default 4.15 lies 0.49 m outside the post and, at 1.95 m, below the bar.
std::string MatchRealismReplayHapticsDirector::active_near_miss_angle() const {
    return resolve_near_miss_angle(near_miss_lateral_m, near_miss_height_m, 3.66, 2.44);
}

HapticRumble MatchRealismReplayHapticsDirector::evaluate_active_haptic() const {
    const double c = std::clamp(haptic_intensity, 0.0, 1.0);
    if (haptic_event == "shot_left") return compute_kick_contact_haptic(true, false, 12.0 + 24.0 * c, "left");
    if (haptic_event == "header") return compute_kick_contact_haptic(true, true, 9.0 + 16.0 * c, "right");
    if (haptic_event == "foul") return compute_foul_impact_haptic(c);
    if (haptic_event == "goalpost") return compute_goalpost_impact_haptic(5.0 + 18.0 * c);
    if (haptic_event == "dribble_heavy") return compute_dribble_touch_haptic(c, true);
    if (haptic_event == "sprint_stride")
        return compute_turf_stride_haptic(std::clamp(stride_speed_mps / 7.5, 0.0, 1.0), stride_boost);
    return compute_kick_contact_haptic(true, false, 12.0 + 24.0 * c, "right");
}

StagingPlan MatchRealismReplayHapticsDirector::staging_plan() const {
    StagingPlan plan;
    // Each entity below carries this same tag, which is what lets a later plan clear this preview
    // before adding its own.
    plan.clear_tag(kRealismReplayTag);
    const auto spawn = [&](std::string name, MeshKind kind, const DVec3& pos, const Vec3& scale,
                           const MaterialPbr& material) {
        plan.add(std::move(name), staging_transform(pos, scale), builtin_mesh(kind), material,
                     kRealismReplayTag);
    };

    // The pads stay on fixed spots whatever the probe point is, but they follow the header flag,
    // so switching it recolours and resizes them.
    for (const XgSpot& spot : kSpots) {
        const double xg = real_xg_open_play_at(spot.x, spot.y, probe_is_header, kGoalX);
        // Red grows with xG, blue fades, and green peaks around 0.16. An xG of 0.16 gives r 0.384,
        // g 0.95, b 0.488 and size 1.552; an xG of 0.5 hits the limits with r 1.0, g 0.15, b 0.1
        // and has size 2.3.
        const double r = std::clamp(2.4 * xg, 0.15, 1.0);
        const double g = std::clamp(1.0 - 3.5 * std::abs(xg - 0.16), 0.15, 0.95);
        const double b = std::clamp(1.0 - 3.2 * xg, 0.1, 0.95);
        const double size = 1.2 + 2.2 * xg;
        spawn("Realism_" + std::string(spot.name), MeshKind::Sphere, {spot.x - kHalfPitch, 0.09, spot.y},
              preview_vec3(size, 0.08, size),
              staging_material(preview_rgba(r, g, b), 0.1f, 0.25f, preview_rgb(1.15 * r, 1.15 * g, 1.15 * b)));
    }

    // The clamp affects only where the marker stands; the xG and pass figures use the unclamped
    // point. A probe at x 105 shows its beacon at 104, scene x 51.5. Height 2.2 centred at 1.1
    // puts its foot on the ground.
    spawn("Realism_ShotProbeBeacon", MeshKind::Cube,
          {std::clamp(probe_shot_x, 5.0, 104.0) - kHalfPitch, 1.1, std::clamp(probe_shot_y, -32.0, 32.0)},
          preview_vec3(0.65, 2.2, 0.65),
          staging_material(preview_rgba(1.0, 0.85, 0.18), 0.1f, 0.25f, preview_rgb(1.8, 1.53, 0.324)));

    // Spherical offset from the probe point, shrunk to 0.45 of the orbit distance across the
    // ground and 0.55 in height, so the marker shows the direction of the camera but not its true
    // distance. The floor of 1.5 keeps it above the pitch at flat or negative pitch angles.
    const ReplayOrbit orbit = active_replay_orbit();
    const double d = orbit.distance_m;
    spawn("Realism_ReplayOrbitCam", MeshKind::Cube,
          {probe_shot_x - kHalfPitch + 0.45 * d * std::cos(orbit.yaw_rad) * std::cos(orbit.pitch_rad),
           std::max(0.55 * d * std::sin(orbit.pitch_rad), 1.5),
           probe_shot_y + 0.45 * d * std::sin(orbit.yaw_rad) * std::cos(orbit.pitch_rad)},
          preview_vec3(1.4, 0.9, 1.8),
          staging_material(preview_rgba(0.24, 0.86, 1.0), 0.1f, 0.25f, preview_rgb(0.384, 1.376, 1.6)));

    // Depth counts back from the goal line: 14 gives scene x 38.5, which is pitch x 91. The hold
    // to 2..48 keeps the strip between the goal line and the halfway line.
    spawn("Realism_VarOffsideLine", MeshKind::Cube,
          {kHalfPitch - std::clamp(var_offside_depth_m, 2.0, 48.0), 0.06, 0.0}, preview_vec3(0.18, 0.05, 64.0),
          staging_material(preview_rgba(0.95, 0.22, 0.36), 0.1f, 0.25f, preview_rgb(1.425, 0.33, 0.54)));
    return plan;
}

std::string MatchRealismReplayHapticsDirector::to_realism_audit_json() const {
    const RealismScoreReport report = evaluate_realism();
    const std::vector<std::string> plan = resolve_active_replay_plan();
    const ReplayOrbit orbit = active_replay_orbit();
    const HapticRumble haptic = evaluate_active_haptic();

    nlohmann::json haptics = {
        {"channel", haptic.channel},
        {"durationMs", haptic.duration_ms},
        {"event", haptic_event},
        {"strideStepM", stride_step_distance_m(stride_speed_mps)},
        {"strongMag", haptic.strong_mag},
        {"triggered", haptic.triggered},
        {"weakMag", haptic.weak_mag},
    };
    // Both xG models are asked about the same probe point, so the document shows open play and
    // free kick side by side. The fallbacks for shotX and shotY repeat the member defaults and
    // must be kept in step with them.
    nlohmann::json models = {
        {"freeKickXg", evaluate_probe_free_kick_xg()},
        {"goalAngleRad", real_goal_angle_rad(probe_shot_x, probe_shot_y, kGoalX)},
        {"openPlayXg", evaluate_probe_xg()},
        {"passKind", std::string(real_pass_kind_name(probe_pass_kind))},
        {"passSuccessProb", evaluate_probe_pass_prob()},
        {"penaltyXg", kPenaltyXg},
        {"shotDistanceM", real_shot_distance_m(probe_shot_x, probe_shot_y, kGoalX)},
        {"shotX", finite_or(probe_shot_x, 93.0)},
        {"shotY", finite_or(probe_shot_y, 4.2)},
    };
    nlohmann::json replay = {
        {"angle", replay_angle},
        {"nearMissAngle", active_near_miss_angle()},
        {"orbitDistanceM", orbit.distance_m},
        {"orbitPitch", orbit.pitch_rad},
        {"orbitYaw", orbit.yaw_rad},
        {"plan", plan},
        {"varHoldSeconds", 2.2},
        {"varOrbitDistanceM", resolve_offside_replay_orbit(var_offside_depth_m).distance_m},
    };
    // totalMetrics counts each row of the report, including the information-only ones, so it can
    // exceed scoredMetrics.
    nlohmann::json scores = {
        {"decision", report.decision},
        {"inPlayMinPerMatch", report.in_play_min_per_match},
        {"overall", report.overall},
        {"press", report.press},
        {"releaseDwellMedianS", report.release_dwell_median_s},
        {"scoredMetrics", report.scored_metrics},
        {"shape", report.shape},
        {"stats", report.stats},
        {"totalMetrics", static_cast<std::int64_t>(report.rows.size())},
    };
    // nlohmann::json sorts object keys, so the order of entries here does not reach the output.
    // The four sections are moved in and must not be read afterwards.
    nlohmann::json doc = {
        {"cardChecksumAll", wyscout_v1_card_checksum()},
        {"format", "QUORREALISM1"},
        {"hapticsAndStride", std::move(haptics)},
        {"populationModelsV1", std::move(models)},
        {"profile", profile_id},
        {"realTimebase", real_timebase},
        {"reference", report.model_id},
        {"replayDirector", std::move(replay)},
        {"scores", std::move(scores)},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

void capture_realism_replay_record(const MatchRealismReplayHapticsDirector& director, RealismReplayRecord& record) {
    record.profile_id = director.profile_id;
    record.real_timebase = director.real_timebase;
    // Runs the whole realism evaluation on each capture, from the director's own profile and
    // timebase, so a score already in the record is overwritten and not reused.
    record.overall_score = static_cast<float>(director.evaluate_realism().overall);
    record.probe_shot_x = static_cast<float>(director.probe_shot_x);
    record.probe_shot_y = static_cast<float>(director.probe_shot_y);
    record.probe_is_header = director.probe_is_header;
    record.probe_pass_kind = director.probe_pass_kind;
    record.replay_angle = director.replay_angle;
    record.replay_loops = director.replay_loops;
    record.var_offside_depth_m = static_cast<float>(director.var_offside_depth_m);
    record.haptic_event = director.haptic_event;
    record.haptic_intensity = static_cast<float>(director.haptic_intensity);
}

void take_realism_replay_record(const RealismReplayRecord& record, MatchRealismReplayHapticsDirector& director) {
    director.profile_id = record.profile_id;
    director.real_timebase = record.real_timebase;
    director.probe_shot_x = record.probe_shot_x;
    director.probe_shot_y = record.probe_shot_y;
    director.probe_is_header = record.probe_is_header;
    director.probe_pass_kind = record.probe_pass_kind;
    director.replay_angle = record.replay_angle;
    director.replay_loops = record.replay_loops;
    director.var_offside_depth_m = record.var_offside_depth_m;
    director.haptic_event = record.haptic_event;
    director.haptic_intensity = record.haptic_intensity;
}

}  // namespace quor::jov
