// The ball group's field rows and its group in the workspace document: the ball's tuning through its rows, and the
// model, a number the group holds as a word ("realistic" or "classic"), through the write and read steps beside them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/lab/ball_physics.h"
#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The group's rows, fields in record order, then the model's key (written and read by the steps below).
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
    step_row<BallPhysicsConfig>("model"),
};

/// The model's key.
inline constexpr const Field<BallPhysicsConfig>& kBallModelRow = row_named(kBallFields, "model");

/// The write step: the model as its word, "classic" for any model but 0, else "realistic".
void write_ball_model(const BallPhysicsConfig& ball, nlohmann::json& group);
/// The read step: "classic" or "engine" is the classic model (1), any other word the realistic (0); a model that is
/// no text leaves it.
void read_ball_model(const nlohmann::json& group, BallPhysicsConfig& ball);

/// The group in the workspace document.
inline constexpr auto kBallGroup = document_group<kBallFields, &read_ball_model, nullptr, &write_ball_model>("ball");

}  // namespace quor::jov
