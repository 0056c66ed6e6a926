// The ball group's field rows: the workspace document writes and reads the ball's tuning through them, beside the
// model, which the group holds as a word and its own writer and reader handle.
#pragma once

#include "jov/lab/ball_physics.h"
#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The group's rows, fields in record order. The model ("realistic" or "classic") is written and read by hand.
inline constexpr Field<BallPhysicsConfig> kBallFields[] = {
    field<&BallPhysicsConfig::drag_coeff_base>("dragCoeffBase")
        .in_group(fraction(0.05f, 0.55f))
        .derived_from("ballTraining.ballStyle"),
    field<&BallPhysicsConfig::magnus_scale>("magnusScale").in_group(fraction(0.0f, 0.25f)),
    field<&BallPhysicsConfig::turf_restitution>("turfRestitution")
        .in_group(fraction(0.15f, 0.9f))
        .derived_from("ballTraining.ballStyle"),
    field<&BallPhysicsConfig::turf_roll_drag>("turfRollDrag")
        .in_group(fraction(0.2f, 4.0f))
        .derived_from("stadiumEnvironment"),
};

}  // namespace quor::jov
