/*
 * A config chosen from presets is turned into three results: a few live values, a staged 3D
 * preview and a JSON audit document. Each is computed on request from the config as it stands, so
 * a config change needs no refresh call. Shot speed depends on the surface physics, and the net
 * impact depends on that speed, so ball, pitch and weather reach the cloth through the speed. The
 * impact simulation is the costly step, and its last result is kept in a mutable member that the
 * const methods share.
 */
#include "jov/rules/match_physics/goal_net_atmosphere_director.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_physics/goal_frames.h"
#include "jov/rules/match_physics/match_environment.h"
#include "jov/rules/match_physics/preview_values.h"

namespace quor::jov {
namespace {

// Rows in button order; the first is the default.
const std::array<GoalNetPhysicsAtmosphereConfig, 4>& goal_net_presets() {
    // Rows are positional aggregates, so a new config field has to go into each row at its
    // declared place. The array is a function-local static, which keeps the span handed out by
    // preset_rows valid after the call returns.
    static const std::array<GoalNetPhysicsAtmosphereConfig, 4> rows{{
        GoalNetPhysicsAtmosphereConfig{"power-top-bins", "broadcast", "balanced", "back", "power", 0.94, 0.95, true,
            2.15, 2.65, "modern-match", "pristine", "broadcast", "stadium", "white", "afternoon", "sunny"},
        GoalNetPhysicsAtmosphereConfig{"wet-finesse-curl", "championship", "hex", "side", "finesse", 0.84, 0.80,
            false, 1.65, 3.25, "modern-match", "muddy-heavy", "diagonal", "hybrid", "ivory", "night", "rain-heavy"},
        GoalNetPhysicsAtmosphereConfig{"futsal-street-low", "street", "heavy", "back", "driven", 0.80, 0.90, false,
            0.55, -1.8, "futsal", "firm", "classic", "community", "yellow", "afternoon", "sunny"},
        GoalNetPhysicsAtmosphereConfig{"snow-retro-chip", "retro", "diamond", "top", "chip", 0.78, 0.72, false, 2.3,
            0.4, "retro-leather", "muddy-extreme", "checker", "worn", "orange", "day", "snow-heavy"},
    }};
    return rows;
}

// Splits 0xRRGGBB into channels from 0 to 1: 0xD8D1BB becomes 216/255, 209/255 and 187/255, about
// 0.847, 0.820 and 0.733.
Rgba rgba_hex(std::uint32_t c) {
    return preview_rgba(((c >> 16) & 0xFFu) / 255.0, ((c >> 8) & 0xFFu) / 255.0, (c & 0xFFu) / 255.0);
}
// There is no clamp, so a factor above 1 can give channels above 1; the callers use that for
// emission colours.
Rgb scaled(const Rgba& c, double k) {
    return {static_cast<float>(c[0] * k), static_cast<float>(c[1] * k), static_cast<float>(c[2] * k)};
}

// Indices into the 13-entry back bulge profile, so each must stay within 0 to 12.
constexpr std::array<int, 4> kBulgeColumns = {2, 5, 8, 10};
constexpr std::array<std::string_view, 4> kTowerNames = {"JovGoalNet3D_FloodNW", "JovGoalNet3D_FloodNE",
                                                         "JovGoalNet3D_FloodSW", "JovGoalNet3D_FloodSE"};
// Paired with kTowerNames by index; the four towers sit at mirrored corners around the origin.
constexpr std::array<DVec3, 4> kTowerPositions = {{{-58, 22, -40}, {58, 22, -40}, {-58, 22, 40}, {58, 22, 40}}};

}  // namespace

GoalNetPhysicsAtmosphereDirector::GoalNetPhysicsAtmosphereDirector() { apply_preset(kGoalNetPresetIds[0]); }

std::span<const GoalNetPhysicsAtmosphereConfig> GoalNetPhysicsAtmosphereDirector::preset_rows() {
    return goal_net_presets();
}

// Reads the surface factors afresh, so changing the ball, pitch condition or weather can change
// the speed, and with it the simulated impact, even when the shot settings stay the same.
double GoalNetPhysicsAtmosphereDirector::current_shot_speed_mps() const {
    return football_shot_speed_mps(config.shot_power01, config.strike_quality01, config.shot_kind,
                                   config.power_boost) *
           evaluate_surface_physics().kick_speed_scale;
}

BallSurfaceCombinedPhysics GoalNetPhysicsAtmosphereDirector::evaluate_surface_physics() const {
    return combine_ball_surface_physics_v2(config.ball_physics_id, config.pitch_condition, config.weather, "v3-aero");
}

PitchAtmosphereSolution GoalNetPhysicsAtmosphereDirector::evaluate_atmosphere() const {
    return solve_pitch_lighting_atmosphere(config.time_of_day, config.weather);
}

// Copies the shot-related config into a parameter set that serves both as simulation input and as
// cache key. Strength and duration are fixed, so they never cause a new run.
GoalNetImpactTelemetry GoalNetPhysicsAtmosphereDirector::simulate_current_net_impact() const {
    GoalNetImpactParams p;
    p.goal_style = config.goal_style;
    p.net_system = config.net_system;
    p.contact_panel = config.contact_panel;
    p.shot_speed_mps = current_shot_speed_mps();
    p.impact_height_m = config.impact_height_m;
    p.impact_lateral_m = config.impact_lateral_m;
    p.impact_strength = 1.0;
    p.duration_s = 1.8;
    // Simulates again when nothing is cached or the parameters differ. A new net system forces a
    // run, while a new grass style does not, because it is no part of the parameters. Anything new
    // that influences the cloth has to enter the parameters, or a stale impact would be returned.
    if (!last_impact_ || !(last_impact_->shot == p)) last_impact_ = LastImpact{p, simulate_goal_net_impact(p)};
    return last_impact_->impact;
}

GoalNetPhysicsShown GoalNetPhysicsAtmosphereDirector::shown() const {
    return GoalNetPhysicsShown{static_cast<float>(current_shot_speed_mps()),
                               static_cast<float>(simulate_current_net_impact().peak_pocket_bulge_m),
                               evaluate_atmosphere().floodlights_active};
}

// Gathers the style, impact and lighting first, then lists the entities with the goal frame first
// and the towers last. The clear comes before the adds, so applying the plan again replaces the
// previous preview instead of stacking a second one on it.
StagingPlan GoalNetPhysicsAtmosphereDirector::staging_plan() const {
    StagingPlan plan;
    plan.clear_tag(kGoalNetTag);
    const GoalStyleSpec style = goal_style_spec(config.goal_style);
    const GoalNetImpactTelemetry impact = simulate_current_net_impact();
    const PitchAtmosphereSolution sky = solve_pitch_lighting_atmosphere(config.time_of_day, config.weather);

    // Tags each entity with kGoalNetTag, the tag the plan clears at its start; an entity added
    // without it would outlive the next plan.
    const auto spawn = [&](std::string name, const MeshRef& mesh, const DVec3& pos, const Vec3& scale,
                           const MaterialPbr& material) {
        plan.add(std::move(name), staging_transform(pos, scale), mesh, material, kGoalNetTag);
    };
    constexpr double h = kGoalHeightM;
    constexpr double w = kGoalHalfWidthM;
    const Rgb none{0.0f, 0.0f, 0.0f};
    const MaterialPbr frame = staging_material(rgba_hex(style.post_color), static_cast<float>(style.metallic),
                                               static_cast<float>(style.roughness), none);
    const MaterialPbr stanchion = staging_material(preview_rgba(0.82, 0.87, 0.9), 0.85f, 0.3f, none);

    spawn("JovGoalNet3D_PostNorth", builtin_mesh(MeshKind::Cylinder), {kGoalLineX, h / 2, -w},
          preview_vec3(0.12, h, 0.12), frame);
    spawn("JovGoalNet3D_PostSouth", builtin_mesh(MeshKind::Cylinder), {kGoalLineX, h / 2, w},
          preview_vec3(0.12, h, 0.12), frame);
    spawn("JovGoalNet3D_Crossbar", builtin_mesh(MeshKind::Cube), {kGoalLineX, h, 0.0}, preview_vec3(0.14, 0.14, 2 * w),
          frame);
    // Stanchions stand at the net's ground depth behind the line: for "box" that is 52.5 + 2.16 =
    // 54.66.
    spawn("JovGoalNet3D_StanchionN", builtin_mesh(MeshKind::Cube), {kGoalLineX + style.bottom_depth_m, h / 2, -w},
          preview_vec3(0.09, h, 0.09), stanchion);
    spawn("JovGoalNet3D_StanchionS", builtin_mesh(MeshKind::Cube), {kGoalLineX + style.bottom_depth_m, h / 2, w},
          preview_vec3(0.09, h, 0.09), stanchion);

    // One depth serves all four markers, because the bulge profile is taken along a single row of
    // the back panel, its middle one.
    const double mid_depth = goal_net_depth_at_height(h / 2, config.goal_style);
    const Rgba bulge_colour = preview_rgba(0.28, 0.92, 1.0);
    for (std::size_t i = 0; i < kBulgeColumns.size(); ++i) {
        const int c = kBulgeColumns[i];
        // The largest displacement this column reached during the whole run, as a magnitude, so it
        // is never negative and need not share its moment with the other columns.
        const double b = impact.back_bulge_profile[static_cast<std::size_t>(c)];
        // Column c of 0 to 12 maps across the mouth from -w to w: column 2 lands at z = -2.58 and
        // column 10 at 2.58. The marker moves back by the bulge and also stretches with it, so a
        // bulge of 0.4 m gives an x scale of 0.38.
        spawn("JovGoalNet3D_Bulge_" + std::to_string(i), builtin_mesh(MeshKind::Sphere),
              {kGoalLineX + mid_depth + b, h / 2, c / 12.0 * (2 * w) - w}, preview_vec3(0.24 + 0.35 * b, 0.24, 0.24),
              staging_material(bulge_colour, 0.1f, 0.25f, scaled(bulge_colour, 1.35)));
    }

    const Rgba ball_colour = preview_rgba(1.0, 0.82, 0.22);
    // The ball sits past the resting net by 60% of the peak bulge: a depth of 1.5 m and a bulge of
    // 0.5 m put it 1.8 m behind the line.
    spawn("JovGoalNet3D_ImpactBall", builtin_mesh(MeshKind::Sphere),
          {kGoalLineX + impact.depth_at_impact_m + 0.6 * impact.peak_pocket_bulge_m, config.impact_height_m,
           config.impact_lateral_m},
          preview_vec3(0.34, 0.34, 0.34), staging_material(ball_colour, 0.1f, 0.25f, scaled(ball_colour, 1.75)));

    MeshRef tower;
    tower.kind = MeshKind::Imported;
    tower.asset_id = std::string(kFloodlightTowerAssetId);
    const Rgba light = rgba_hex(sky.floodlight_color);
    // Both branches use the floodlight colour, but the towers get emission only while the lights
    // are on; otherwise they take a more metallic, unlit finish.
    const MaterialPbr tower_material = sky.floodlights_active
                                           ? staging_material(light, 0.1f, 0.25f, scaled(light, 1.5))
                                           : staging_material(light, 0.85f, 0.35f, none);
    for (std::size_t i = 0; i < kTowerNames.size(); ++i)
        spawn(std::string(kTowerNames[i]), tower, kTowerPositions[i], preview_vec3(1, 1, 1), tower_material);
    return plan;
}

// Collects the model results once, then writes one JSON object per subject. nlohmann::json sorts
// object keys by default, so the order of the entries below does not affect the output.
std::string GoalNetPhysicsAtmosphereDirector::to_goal_net_audit_json() const {
    const PitchAtmosphereSolution sky = evaluate_atmosphere();
    const BallSurfaceCombinedPhysics surface = evaluate_surface_physics();
    const GoalNetImpactTelemetry impact = simulate_current_net_impact();
    const GoalStyleSpec style = goal_style_spec(config.goal_style);
    const GoalNetSystemSpec net = goal_net_system_spec(config.net_system);
    const double speed = current_shot_speed_mps();

    nlohmann::json atmosphere = {
        {"fatigueMultiplier", sky.fatigue_multiplier},
        {"floodlightIntensity", sky.floodlight_intensity},
        {"floodlightsActive", sky.floodlights_active},
        {"floodlightsCastShadow", sky.floodlights_cast_shadow},
        {"fogFarM", sky.fog_far_m},
        {"fogNearM", sky.fog_near_m},
        {"playerShadowLengthRatio", sky.player_shadow_length_ratio},
        {"rainIntensity", sky.rain_intensity},
        {"skyHorizonHex", sky.sky_horizon_hex},
        {"skyMidHex", sky.sky_mid_hex},
        {"skyTopHex", sky.sky_top_hex},
        {"sunElevationDeg", sky.sun_elevation_deg},
        {"sunIntensity", sky.sun_intensity},
        {"sunVisible", sky.sun_visible},
        {"timeOfDay", sky.time_of_day},
        {"weather", sky.weather},
    };
    // Bounce damping and roll drag are sampled at fixed inputs, so the damping varies between
    // configs only through bounce_scale and the roll drag does not vary at all. Grass and pitch
    // styles are written in normalised form rather than as configured.
    nlohmann::json ball = {
        {"airDragScale", surface.air_drag_scale},
        {"ballPhysicsId", surface.ball_physics_id},
        {"bounceScale", surface.bounce_scale},
        {"bouncePlanarDamping", football_ground_bounce_planar_damping(6.0, 14.0, surface.bounce_scale)},
        {"curveScale", surface.curve_scale},
        {"grassStyle", normalize_grass_style_env(config.grass_style)},
        {"gripScale", surface.grip_scale},
        {"kickSpeedScale", surface.kick_speed_scale},
        {"massGrams", surface.mass_grams},
        {"pitchCondition", surface.pitch_condition},
        {"pitchLineHex", pitch_line_color_hex_env(config.pitch_line_color)},
        {"pitchStyle", normalize_pitch_style_env(config.pitch_style)},
        {"rollDragAt12Mps", football_ground_roll_drag(12.0)},
        {"rollResistanceScale", surface.roll_resistance_scale},
        {"weather", surface.weather},
    };
    // The speed written here is the director's own value. The cloth model limits its input to 0.5
    // to 55 m/s, so a shot outside that range is reported unclamped beside an impact computed at
    // the limit. The factor 3.6 turns 30 m/s into 108 km/h.
    nlohmann::json cloth = {
        {"activePanelCount", impact.active_panel_count},
        {"contactPanel", impact.contact_panel},
        {"impactEnergy01", impact.impact_energy01},
        {"peakBackDispM", impact.peak_back_disp_m},
        {"peakBottomDispM", impact.peak_bottom_disp_m},
        {"peakPocketBulgeM", impact.peak_pocket_bulge_m},
        {"peakSideFarDispM", impact.peak_side_far_disp_m},
        {"peakSideNearDispM", impact.peak_side_near_disp_m},
        {"peakSwayM", impact.peak_sway_m},
        {"peakTopDispM", impact.peak_top_disp_m},
        {"settleTimeS", impact.settle_time_s},
        {"shotKind", config.shot_kind},
        {"shotSpeedKmh", speed * 3.6},
        {"shotSpeedMps", speed},
        {"totalVertices", impact.total_vertices},
    };
    // The id comes from the resolved row, so an unknown configured style appears as "broadcast"
    // with that row's measurements.
    nlohmann::json goal = {
        {"architecture", std::string(style.architecture)},
        {"bottomDepthM", style.bottom_depth_m},
        {"depthAtImpactM", impact.depth_at_impact_m},
        {"goalHalfWidthM", kGoalHalfWidthM},
        {"goalHeightM", kGoalHeightM},
        {"id", std::string(style.id)},
        {"postShape", std::string(style.post_shape)},
        {"topDepthM", style.top_depth_m},
    };
    nlohmann::json net_system = {
        {"cellSizeM", net.cell_size_m},
        {"damping", net.damping},
        {"id", std::string(net.id)},
        {"pattern", std::string(net.pattern)},
        {"restForce", net.rest_force},
        {"springStiffness", net.spring_stiffness},
    };
    // The section objects are moved into the document and must not be read after this point.
    nlohmann::json doc = {
        {"atmosphere", std::move(atmosphere)},
        {"ballSurfacePhysics", std::move(ball)},
        {"clothImpact", std::move(cloth)},
        {"format", "QUORNET1"},
        {"goalStyle", std::move(goal)},
        {"netSystem", std::move(net_system)},
        {"presetId", config.preset_id},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
