/*
 * Converts the ball model between its number and its word in the group, under the key both steps
 * take from kBallModelRow.
 */
#include "jov/workspace/ball_fields.h"

#include <string>

#include <nlohmann/json.hpp>

namespace quor::jov {

void write_ball_model(const BallPhysicsConfig& ball, nlohmann::json& group) {
    group[std::string(kBallModelRow.group.key)] = ball.model != 0 ? "classic" : "realistic";
}

void read_ball_model(const nlohmann::json& group, BallPhysicsConfig& ball) {
    const auto it = group.find(std::string(kBallModelRow.group.key));
    // Must precede get_ref, which throws when the value is not a string.
    if (it == group.end() || !it->is_string()) return;
    const std::string& model = it->get_ref<const std::string&>();
    ball.model = model == "classic" || model == "engine" ? 1 : 0;
}

}  // namespace quor::jov
