/*
 * Holds one editable kick and derives everything else from it on demand: the flight, the scene
 * plan and the audit text. A preset name is resolved to a kind, and the kind selects the row that
 * replaces the configuration. Staging and audit both run the solver afresh, so they follow direct
 * edits to the public configuration. The record functions save part of that state and rebuild a
 * director from it, using the preset as the base.
 */
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "jov/rules/common/audit_lines.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

/// A preset: the whole kick and the keeper's restart.
struct SetPiecePreset {
    SetPieceBallisticConfig config;
    GoalKickRestartMode keeper_restart = GoalKickRestartMode::Mixed;
};

// One row per kind, in the order of kSetPiecePresetNames; a name finds its row through the kind it spells.
constexpr std::array<SetPiecePreset, 6> kSetPiecePresets{{
    {{NativeSetPieceKind::FreeKick, true, 30.5, 4.2, 25.8, 17.5, -4.5, 38.0, 16.0, 4, 1.88}},
    {{NativeSetPieceKind::Corner, true, 52.0, 33.5, 24.0, 24.0, -14.0, -44.0, 10.0, 0, 1.88}},
    {{NativeSetPieceKind::Penalty, true, 41.5, 0.0, 29.0, 9.5, 12.0, 10.0, 4.0, 0, 1.88}},
    {{NativeSetPieceKind::GoalKick, true, -47.0, 2.5, 30.0, 28.0, 6.0, 8.0, 4.0, 0, 1.88},
     GoalKickRestartMode::Target},
    {{NativeSetPieceKind::ThrowIn, true, 18.0, 34.0, 16.5, 26.0, 0, 0, 0, 0, 1.88}},
    {{NativeSetPieceKind::Kickoff, true, 0.0, 0.0, 14.0, 4.0, 0, 0, 0, 0, 1.88}},
}};

// Evaluated at compile time, so a kind without a row stops the build. apply_preset relies on this
// when it dereferences its search result unchecked. The list of kinds is written by hand, so a new
// kind has to be added here as well.
constexpr bool every_kind_has_a_preset() {
    using K = NativeSetPieceKind;
    for (const K kind : {K::Kickoff, K::GoalKick, K::FreeKick, K::Corner, K::ThrowIn, K::Penalty}) {
        bool found = false;
        for (const SetPiecePreset& p : kSetPiecePresets) found = found || p.config.kind == kind;
        if (!found) return false;
    }
    return true;
}
static_assert(every_kind_has_a_preset());

constexpr int kMaxWallPlayers = 6;
constexpr double kWallSpacing = 0.62;
// Five metres below the pitch, where unused wall players are out of sight.
constexpr DVec3 kParkedWallSpot{0.0, -5.0, -40.0};

/// The first entity named "MatchBall" or "Ball", or tagged "MatchBall".
EntityPick probe_ball_pick() { return EntityPick{{"MatchBall", "Ball"}, {std::string(kMatchBallTag)}, 0, false}; }

// Colours the arc by outcome: green for on target, including the top corner, red for a blocked
// kick, and yellow for both remaining verdicts, "crossbar" and "wide".
MaterialPbr arc_material(const SetPieceArcSolution& s) {
    if (s.on_target) return staging_material({0.22f, 0.96f, 0.56f, 1.0f}, 0.1f, 0.25f, {0.198f, 0.864f, 0.504f});
    if (s.verdict == "wall_blocked") {
        return staging_material({0.98f, 0.24f, 0.24f, 1.0f}, 0.1f, 0.25f, {0.882f, 0.216f, 0.216f});
    }
    return staging_material({0.98f, 0.8f, 0.22f, 1.0f}, 0.1f, 0.25f, {0.882f, 0.72f, 0.198f});
}

}  // namespace

SetPieceKickProbeDirector::SetPieceKickProbeDirector() {
    apply_preset("free-kick");
    probe = KickProbeSupportWindow{};
}

// Replaces the whole configuration and the keeper restart, so earlier edits to either are lost.
// The support probe is left as it was.
int SetPieceKickProbeDirector::apply_preset(std::string_view name) {
    const NativeSetPieceKind kind = set_piece_kind_from_id(name);
    const auto row = std::find_if(kSetPiecePresets.begin(), kSetPiecePresets.end(),
                                  [kind](const SetPiecePreset& p) { return p.config.kind == kind; });
    config = row->config;  // every kind the name can spell has a row
    keeper_restart = row->keeper_restart;
    return static_cast<int>(kind);
}

SetPieceArcSolution SetPieceKickProbeDirector::compute_arc() const { return solve_set_piece_ballistics(config); }

KickProbeSupportWindow SetPieceKickProbeDirector::run_support_probe(int contact_frame, bool right_foot,
                                                                    double correction_m, double first_error_m,
                                                                    double second_error_m) {
    // The stored result is what later audits report, until another probe replaces it.
    probe = verify_kick_probe_support_window(contact_frame, right_foot, correction_m, first_error_m, second_error_m);
    return probe;
}

StagingPlan SetPieceKickProbeDirector::staging_plan() const {
    StagingPlan plan;
    const SetPieceArcSolution arc = compute_arc();
    plan.change(probe_ball_pick()).position = DVec3{config.ball_x_m, 0.22, config.ball_z_m};

    const MaterialPbr arc_mat = arc_material(arc);
    const MeshRef sphere = builtin_mesh(MeshKind::Sphere);
    for (std::size_t i = 0; i < kSetPieceArcSamples; ++i) {
        char name[32];
        // Two-digit padding gives the names SetPieceArc_00 to SetPieceArc_23, which sort in flight
        // order and fit the buffer.
        std::snprintf(name, sizeof name, "SetPieceArc_%02zu", i);
        plan.place(name, staging_transform(arc.samples[i], {0.14f, 0.14f, 0.14f}), sphere, arc_mat, "SetPieceArc");
    }

    // Only free kicks show a wall. The count is limited to the six named players here, while the
    // configuration keeps its own value: 9 stages six, and a corner stages none.
    const int n = config.kind == NativeSetPieceKind::FreeKick ? std::clamp(config.wall_count, 0, kMaxWallPlayers) : 0;
    const double gx = config.attacks_positive_x ? kSetPieceGoalLineX : -kSetPieceGoalLineX;
    const double dx = gx - config.ball_x_m;
    const double dz = -config.ball_z_m;
    // Avoids dividing by zero when the ball lies on the goal centre.
    const double len = std::max(std::hypot(dx, dz), 0.01);
    const double ux = dx / len;
    const double uz = dz / len;
    const MaterialPbr wall_mat = staging_material({0.18f, 0.36f, 0.88f, 1.0f}, 0.1f, 0.55f, {0.0f, 0.0f, 0.0f});
    const Vec3 wall_scale{0.42f, static_cast<float>(config.wall_height_m), 0.32f};
    const MeshRef capsule = builtin_mesh(MeshKind::Capsule);
    // Goes through all six names each time, so a plan for a smaller wall also moves away players
    // that a larger one had placed.
    for (int j = 0; j < kMaxWallPlayers; ++j) {
        const std::string name = "SetPieceWall_" + std::to_string(j);
        if (j < n) {
            // Centres the row on the line from ball to goal. Four players get offsets of -0.93,
            // -0.31, 0.31 and 0.93 m.
            const double o = (j - (n - 1) * 0.5) * kWallSpacing;
            // Starts at the ball, goes 9.15 m along the unit vector (ux, uz) towards the goal,
            // then sideways by o along its perpendicular (-uz, ux).
            const DVec3 pos{std::fma(-o, uz, std::fma(ux, kSetPieceWallDistance, config.ball_x_m)),
                            config.wall_height_m * 0.5,
                            std::fma(o, ux, std::fma(uz, kSetPieceWallDistance, config.ball_z_m))};
            plan.place(name, staging_transform(pos, wall_scale), capsule, wall_mat, "SetPieceWall");
        } else {
            EntityChange& parked = plan.change(named_pick(name), false);
            parked.transform = staging_transform(kParkedWallSpot, wall_scale);
            parked.material = wall_mat;
        }
    }
    return plan;
}

// The preset name is written as given, even when it is not a known spelling; the kind comes from
// the configuration. An unknown name can therefore appear beside "free-kick".
std::string SetPieceKickProbeDirector::to_setpiece_audit_json(std::string_view preset_name) const {
    const SetPieceArcSolution arc = compute_arc();
    AuditLineWriter w;
    w.text("format", "QUORSETPIECE1")
        .text("preset", preset_name)
        .text("kind", set_piece_kind_id(config.kind))
        .integer("native_mode", static_cast<int>(config.kind))
        .text("wall_band", wall_band_id(arc.wall_band))
        .number("distance_m", arc.distance_m)
        .number("peak_height_m", arc.peak_height_m)
        .number("height_at_wall_m", arc.height_at_wall_m)
        .boolean("clears_wall", arc.clears_wall)
        .number("lateral_bend_m", arc.lateral_bend_m)
        .boolean("on_target", arc.on_target)
        .text("verdict", arc.verdict)
        .integer("probe_samples", probe.sample_count)
        .boolean("probe_verified", probe.verified);
    return w.finish();
}

void capture_set_piece_probe_record(const SetPieceKickProbeDirector& director, SetPieceProbeRecord& record) {
    const SetPieceBallisticConfig& c = director.config;
    record.kind = std::string(set_piece_kind_id(c.kind));
    record.side = c.attacks_positive_x ? "home" : "away";
    // The band is not stored in the director, so it is obtained by solving the current kick; it
    // depends only on the distance from kick spot to goal.
    record.wall_band = std::string(wall_band_id(director.compute_arc().wall_band));
    record.keeper_restart = std::string(goal_kick_restart_id(director.keeper_restart));
    record.wall_count = c.wall_count;
    // Narrowing to float loses digits: 25.8 comes back as about 25.7999992, so a restored kick can
    // differ slightly from the one captured.
    record.launch_speed_mps = static_cast<float>(c.launch_speed_mps);
    record.sidespin_rad_s = static_cast<float>(c.sidespin_rad_s);
}

void take_set_piece_probe_record(const SetPieceProbeRecord& record, SetPieceKickProbeDirector& director) {
    (void)director.apply_preset(record.kind);
    // These assignments must follow apply_preset, which would otherwise overwrite them. The kick
    // spot, elevation, aim and topspin remain those of the preset.
    director.config.wall_count = record.wall_count;
    director.config.launch_speed_mps = static_cast<double>(record.launch_speed_mps);
    director.config.sidespin_rad_s = static_cast<double>(record.sidespin_rad_s);
    // Any side other than exactly "away", empty text included, attacks towards +x.
    director.config.attacks_positive_x = record.side != "away";
}

std::string setpiece_audit_document(std::string_view preset) {
    // A new director for each call means the audit reports the default probe and no state carries
    // over between calls.
    SetPieceKickProbeDirector director;
    director.apply_preset(preset);
    return director.to_setpiece_audit_json(preset);
}

}  // namespace quor::jov
