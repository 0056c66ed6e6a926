/*
 * Keeps one street match configuration, filled from a preset or changed by the setters, and works
 * out everything else from it on request. The formation and the surface physics are computed anew
 * at each call, so a changed setting shows in the next plan or audit without a refresh step. The
 * plan and the audit both start from the same formation, which keeps their player counts in
 * agreement.
 */
#include "jov/rules/match_ai/street_match_surface_director.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "jov/rules/common/audit_lines.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

// The presets as whole records in the order of kStreetMatchPresetNames (the first is the default).
const std::array<StreetMatchConfigState, 4>& street_presets() {
    using Controllers = std::vector<StreetControllerSlot>;
    // Slot 0 is the keyboard player and slot 1 the AI side; every preset gets its own copy of
    // both.
    const Controllers controllers{{0, "keyboard", -2, false}, {1, "cpu", -1, true}};
    // The rows are built on the first call and live until the program ends, which keeps the span
    // from preset_rows() valid. Members a row leaves out take the record's defaults: the keeper
    // plays, the model is "realistic", and offside and throw-ins are off in the first three. The
    // row order must follow the preset names, since a name such as "futsal" is not the venue id of
    // its row.
    static const std::array<StreetMatchConfigState, 4> rows{{
        {.side_size_outfield = 4, .venue_id = "turf-court", .goal_size = "small", .control_mode = "player",
         .ball_physics_id = "modern-match", .pitch_condition = "firm", .weather_id = "sunny",
         .controllers = controllers},
        {.side_size_outfield = 4, .venue_id = "street-cage", .goal_size = "small", .control_mode = "player",
         .ball_physics_id = "futsal", .pitch_condition = "firm", .weather_id = "sunny", .controllers = controllers},
        {.side_size_outfield = 5, .venue_id = "turf-court", .goal_size = "medium", .control_mode = "team",
         .ball_physics_id = "retro-leather", .pitch_condition = "muddy-extreme", .weather_id = "rain-heavy",
         .controllers = controllers},
        {.side_size_outfield = 6, .venue_id = "street-stadium", .goal_size = "full", .control_mode = "team",
         .offside = true, .throw_ins = true, .ball_physics_id = "modern-match", .pitch_condition = "pristine",
         .weather_id = "sunny", .controllers = controllers},
    }};
    return rows;
}

}  // namespace

StreetMatchSurfaceDirector::StreetMatchSurfaceDirector() { config = street_presets()[0]; }

std::span<const StreetMatchConfigState> StreetMatchSurfaceDirector::preset_rows() { return street_presets(); }

void StreetMatchSurfaceDirector::set_venue(std::string_view venue_id, bool apply_rules) {
    // An unknown venue leaves the whole configuration as it was, the rules included.
    if (std::find(std::begin(kStreetVenues), std::end(kStreetVenues), venue_id) == std::end(kStreetVenues)) return;
    config.venue_id = venue_id;
    // Without this step the old rules stay: going from "street-stadium" to "turf-court" keeps
    // offside and throw-ins on if they were on.
    if (apply_rules) {
        const StreetMatchRules rules = default_street_match_rules(venue_id);
        config.offside = rules.offside;
        config.throw_ins = rules.throw_ins;
    }
}

void StreetMatchSurfaceDirector::set_side_size(int outfield_players) {
    config.side_size_outfield = std::clamp(outfield_players, 1, 6);
}

std::vector<StreetFormationSpot> StreetMatchSurfaceDirector::current_formation() const {
    return build_street_formation(config.side_size_outfield, config.goalkeeper_enabled);
}

CombinedBallSurfacePhysics StreetMatchSurfaceDirector::combined_surface_physics() const {
    return combine_ball_surface_physics(config.ball_physics_id, config.pitch_condition, config.weather_id,
                                        config.physics_model);
}

int StreetMatchSurfaceDirector::total_players_per_side() const {
    // Clamps as build_street_formation does, so the result equals the size of current_formation():
    // 4 outfield players and a keeper give 5.
    return std::clamp(config.side_size_outfield, 1, 6) + (config.goalkeeper_enabled ? 1 : 0);
}

StagingPlan StreetMatchSurfaceDirector::street_plan(bool compact) const {
    const std::vector<StreetFormationSpot> spots = current_formation();
    // L and W are half extents, because the template's 0..1 range is stretched to -1..1 before it
    // is scaled.
    const double L = compact ? 20.0 : 48.0;
    const double W = compact ? 10.5 : 30.0;
    StagingPlan plan;
    for (const std::string_view tag : {kHomePlayerTag, kAwayPlayerTag}) {
        // The sign flips both axes, so the away side is the home side turned by half a circle
        // about the centre and not just mirrored.
        const double side = tag == kHomePlayerTag ? 1.0 : -1.0;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            // Spot i goes to the i-th pick of the tag, so with a keeper on, pick 0 takes the goal.
            EntityChange& e = plan.change(nth_tagged_pick(tag, i));
            // On the full pitch the keeper's 0.065 becomes -0.87 and lands at x = -41.76 for home
            // and +41.76 for away.
            e.x = side * L * std::fma(2.0, spots[i].x, -1.0);
            e.z = side * W * std::fma(2.0, spots[i].y, -1.0);
            // Shows a player again that an earlier plan for a smaller side had hidden.
            e.visible = true;
        }
        // The formation used picks 0 to size - 1, so hiding starts at size: with 5 spots, from
        // pick 5 on.
        EntityPick rest = nth_tagged_pick(tag, spots.size());
        rest.and_later = true;
        plan.change(rest, false).visible = false;
    }
    // The ball's place needs no scaling, as both pitch sizes are centred on the origin.
    plan.change(EntityPick{{}, {std::string(kMatchBallTag), std::string(kBallTag)}, 0, true}).position =
        DVec3{0.0, 0.22, 0.0};
    return plan;
}

StagingPlan StreetMatchSurfaceDirector::staging_plan() const { return street_plan(false); }

// The ball, pitch and weather ids are taken from the combined physics and not from the
// configuration, so they always name the rows behind the figures printed. The players per side
// include the keeper, while the outfield size is the configured value as it stands.
std::string StreetMatchSurfaceDirector::to_street_audit_json() const {
    const std::vector<StreetFormationSpot> spots = current_formation();
    const CombinedBallSurfacePhysics physics = combined_surface_physics();
    AuditLineWriter w;
    w.text("format", "QUORSTREET1")
        .text("venue_id", config.venue_id)
        .integer("side_size_outfield", config.side_size_outfield)
        .boolean("goalkeeper_enabled", config.goalkeeper_enabled)
        .integer("players_per_side", static_cast<std::int64_t>(spots.size()))
        .text("goal_size", config.goal_size)
        .text("control_mode", config.control_mode)
        .boolean("offside", config.offside)
        .boolean("throw_ins", config.throw_ins)
        .text("ball_physics_id", physics.ball_id)
        .integer("ball_mass_grams", physics.mass_g)
        .text("pitch_condition", physics.pitch_id)
        .text("weather_id", physics.weather_id)
        .number("combined_bounce_scale", physics.bounce_scale)
        .number("combined_roll_resistance_scale", physics.roll_resistance_scale)
        .number("combined_grip_scale", physics.grip_scale)
        .number("standard_pass_roll_dist_m", physics.standard_pass_roll_dist_m)
        .number("drop_rebound_height_m", physics.drop_rebound_height_m);
    return w.finish();
}

}  // namespace quor::jov
