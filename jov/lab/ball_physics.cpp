/*
 * Moves the lab ball one step at a time and reads and writes its tuning document. A step either
 * damps a ball on the turf or applies gravity, drag and spin curve in the air, then moves it,
 * settles ground contact and last judges the goal end from the step's start and end positions. No
 * state is kept between steps beyond the caller's BallState. One table of number fields serves
 * both the writer and the reader, so a row added there reaches both.
 */
#include "jov/lab/ball_physics.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/vec_ops.h"
#include "jov/lab/lab_config_reader.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/goal_line.h"

namespace quor::jov {
namespace {

// Row order matters: reading stops at a key of the wrong type, and the rows before it stay
// applied.
constexpr lab_detail::LabNumberField<BallPhysicsConfig> kBallNumberFields[] = {
    {"gravity_mps2", &BallPhysicsConfig::gravity_mps2, 2.0f, 25.0f},
    {"drag_coeff_base", &BallPhysicsConfig::drag_coeff_base, 0.02f, 0.8f},
    {"magnus_scale", &BallPhysicsConfig::magnus_scale, 0.0f, 0.3f},
    {"turf_restitution", &BallPhysicsConfig::turf_restitution, 0.1f, 0.92f},
    {"turf_roll_drag", &BallPhysicsConfig::turf_roll_drag, 0.2f, 5.0f},
};

}  // namespace

std::string_view ball_flight_model_id(std::uint8_t model) { return model == 1 ? "classic" : "realistic"; }

std::string BallPhysicsConfig::to_json_pretty() const {
    const BallPhysicsConfig defaults;
    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORBALLCFG1";
    doc["model"] = std::string(ball_flight_model_id(model));
    for (const auto& row : kBallNumberFields) doc[row.key] = widened_or(this->*row.member, defaults.*row.member);
    doc["half_length_m"] = widened_or(half_length_m, defaults.half_length_m);
    doc["half_width_m"] = widened_or(half_width_m, defaults.half_width_m);
    return detail::json_dump_pretty(doc, 0.0);
}

bool BallPhysicsConfig::apply_json(std::string_view text) {
    const auto doc = lab_detail::parse_tagged_object(text, "QUORBALLCFG1");
    if (!doc) return false;
    // A document without "model" resets to realistic instead of keeping the current model. The
    // model is stored before the numbers are read, so it stays changed when a number then fails.
    const auto it = doc->find("model");
    if (it == doc->end()) {
        model = 0;
    } else {
        if (!it->is_string()) return false;
        model = it->get_ref<const std::string&>() == "classic" ? 1 : 0;
    }
    return lab_detail::apply_number_fields(*doc, *this, kBallNumberFields);
}

BallStepResult step_ball_physics(BallState& state, const BallPhysicsConfig& config, float dt) {
    using quor::detail::cross;
    using quor::detail::length;
    BallStepResult result;
    // A dt of 0.2 advances only 0.05 s, so a caller with longer frames must step several times to
    // keep pace.
    const float h = clamp_non_finite_low_f(dt, 0.0005f, 0.05f);
    const float r = std::max(config.ball_radius_m, 0.05f);
    Vec3& p = state.position;
    Vec3& v = state.velocity;
    Vec3& w = state.spin;
    // Taken by value, because p refers to the caller's position and is overwritten before the goal
    // line test needs the old one.
    const Vec3 start = p;

    // A ball moving up faster than 0.02 m/s takes the flight branch even at turf height, so a kick
    // can lift off. Falling speed is left alone here, so contact below can still bounce it.
    if (p.y <= r + 0.015f && v.y <= 0.02f) {
        const float roll = std::max(0.0f, 1.0f - h * config.turf_roll_drag);
        v.x *= roll;
        v.z *= roll;
        // Damping alone only shrinks the speed by a factor; below 0.05 m/s (0.0025 squared) the
        // ball is stopped outright.
        if (v.x * v.x + v.z * v.z < 0.0025f) v.x = v.z = 0.0f;
        const float spin_keep = std::max(0.0f, 1.0f - h * config.ground_spin_decay);
        w = Vec3{w.x * spin_keep, w.y * spin_keep, w.z * spin_keep};
    } else {
        v.y -= h * config.gravity_mps2;
        const float s = length(v);
        if (s > 0.05f) {
            if (config.model != 1) {
                // Drag factor falls with speed: 1.28 up to 11 m/s, 1.0 at 16, 0.72 from 21 on.
                const float crisis = 1.28f - 0.56f * clamp_non_finite_low_f((s - 11.0f) / 10.0f, 0.0f, 1.0f);
                const float keep =
                    std::max(0.0f, 1.0f - 0.044f * config.air_density * config.drag_coeff_base * crisis * s * h);
                v = Vec3{v.x * keep, v.y * keep, v.z * keep};
                // The 1.5 floor keeps a slow, fast-spinning ball from getting an outsized ratio.
                // Lift then levels off: a ratio of 0.28 gives half of magnus_scale * 2.1.
                const float ratio = clamp_non_finite_low_f(length(w) * 0.11f / std::max(s, 1.5f), 0.0f, 0.85f);
                const float lift = config.magnus_scale * 2.1f * ratio / (ratio + 0.28f);
                const Vec3 curve = cross(w, v);
                v = Vec3{v.x + h * lift * curve.x, v.y + h * lift * curve.y, v.z + h * lift * curve.z};
            } else {
                const Vec3 curve = cross(w, v);
                const float keep = std::max(0.0f, 1.0f - 0.16f * h);
                const float k = h * config.magnus_scale;
                v = Vec3{keep * (v.x + k * curve.x), keep * (v.y + k * curve.y), keep * (v.z + k * curve.z)};
            }
        }
        const float spin_keep = std::max(0.0f, 1.0f - h * config.air_spin_decay);
        w = Vec3{w.x * spin_keep, w.y * spin_keep, w.z * spin_keep};
    }

    p = Vec3{p.x + v.x * h, p.y + v.y * h, p.z + v.z * h};

    if (p.y < r) {
        p.y = r;
        // Slower impacts lose their vertical speed, which ends the run of ever smaller hops. At
        // restitution 0.54, a 4 m/s drop rebounds at 2.16.
        if (v.y < -0.95f) {
            v.y = -v.y * config.turf_restitution;
            v.x *= 0.9f;
            v.z = 0.9f * v.z + 0.06f * w.y;
            result.bounced = true;
        } else {
            v.y = 0.0f;
        }
    }

    // Goal end: judged where the ball crossed a goal line from the field during this step. A ball that
    // is already behind the line (wide or high last step, or rolling along behind the goal) meets no
    // frame and scores nothing: there are no side or end walls.
    const GoalLineCrossing line = goal_line_crossing(start, p, config.half_length_m);
    if (line.end != 0) {
        const float az = std::fabs(line.z);
        // The frame is tested before the goal because the two overlap: with default sizes, a low
        // ball at z = 3.5 is inside the mouth but within 0.24 of the post, so it rebounds.
        const bool post = line.y <= config.crossbar_height_m + 0.24f && std::fabs(az - config.goal_half_width_m) < 0.24f;
        const bool bar = std::fabs(line.y - config.crossbar_height_m) < 0.22f && az <= config.goal_half_width_m + 0.22f;
        if (post || bar) {
            // Put back on the field side of the line, so the rebound does not start behind it.
            p.x = static_cast<float>(line.end) * (config.half_length_m - 0.18f);
            v.x *= -0.62f;
            v.y += 1.4f;
            result.hit_frame = true;
        } else if (az < config.goal_half_width_m && line.y < config.crossbar_height_m + 0.12f) {
            result.scorer_side = line.end > 0 ? 0 : 1;
        }
    }
    return result;
}

}  // namespace quor::jov
