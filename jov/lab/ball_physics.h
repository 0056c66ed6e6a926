// The lab match's ball: a tunable flight model (realistic aerodynamic or classic arcade), its
// "QUORBALLCFG1" document, and one integration step with bounces, goal-frame hits and goals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace quor::jov {

/// Flight models of the lab ball.
enum class BallFlightModel : std::uint8_t { Realistic = 0, Classic = 1 };

/// Ball and pitch numbers of the lab match. x runs along the pitch (home attacks +x), y up, z across.
struct BallPhysicsConfig {
    std::uint8_t model = 0;             ///< 0 realistic, 1 classic
    float gravity_mps2 = 9.81f;
    float ball_radius_m = 0.22f;        ///< centre height at rest; used at least 0.05
    float air_density = 1.225f;
    float drag_coeff_base = 0.22f;
    float magnus_scale = 0.072f;
    float turf_restitution = 0.54f;
    float turf_roll_drag = 1.38f;       ///< rolling damping per second
    float air_spin_decay = 0.25f;       ///< per second in flight
    float ground_spin_decay = 2.4f;     ///< per second on the ground
    float half_length_m = 52.5f;        ///< goal line distance from the centre
    float half_width_m = 34.0f;         ///< carried and written; the step does not read it
    float goal_half_width_m = 3.66f;
    float crossbar_height_m = 2.44f;

    /// The "QUORBALLCFG1" document (sorted keys, two-space indentation, no final newline).
    std::string to_json_pretty() const;
    /// Reads a "QUORBALLCFG1" document: model, then gravity, drag, spin curve, restitution and roll
    /// drag, each clamped. False without change for anything but an object with that exact tag; false
    /// after a key of the wrong type, with the keys before it applied.
    bool apply_json(std::string_view text);

    friend bool operator==(const BallPhysicsConfig&, const BallPhysicsConfig&) = default;
};

/// Position, velocity and angular velocity of the ball.
struct BallState {
    Vec3 position;
    Vec3 velocity;
    Vec3 spin;
};

/// What one step reports.
struct BallStepResult {
    bool bounced = false;          ///< hit the ground fast enough to bounce
    bool hit_frame = false;        ///< struck a post or the crossbar
    std::int32_t scorer_side = -1; ///< -1 none, 0 goal at the +x end (home), 1 goal at the -x end (away)
};

/// Advances the ball by dt (held to 0.0005..0.05 s); cannot fail. Posts, crossbar and goals are judged
/// where the ball crosses a goal line from the field during the step (the same at any step length); a
/// ball wide, high or behind the goal scores nothing.
BallStepResult step_ball_physics(BallState& state, const BallPhysicsConfig& config, float dt);

/// "realistic" or "classic" (any value but 1 is realistic).
std::string_view ball_flight_model_id(std::uint8_t model);

}  // namespace quor::jov
