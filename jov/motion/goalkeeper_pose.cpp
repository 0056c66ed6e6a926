/*
 * Provides goalkeeper helpers: text ids for action enums, a small body pose and a two-joint arm
 * solver. Id conversions index fixed tables by enum value and fall back to a default for anything
 * unknown. The pose evaluator turns phase progress, readiness and effort into a hand height and a
 * both-hands flag. The arm solver moves the target to a reachable place, then turns the forearm
 * and the whole arm toward it in two passes, keeping both bone lengths. The functions share no
 * mutable state.
 */
#include "jov/motion/goalkeeper_pose.h"

#include <algorithm>
#include <cmath>

namespace quor::jov {

namespace {

// Indexed by the enum's numeric value, so these tables must follow the enumerator order, and the
// bounds in the functions below must match their lengths.
constexpr std::string_view kArchetypes[] = {"none",   "dive",      "central_block", "penalty_center",
                                            "spread", "kick_save", "smother",       "high_parry"};
constexpr std::string_view kPhases[] = {"plant", "launch", "reach", "impact", "land", "recover"};
constexpr std::string_view kReady[] = {"none", "track", "rush", "set", "spread", "smother"};
// Parallel to kReady: the entry at index 3, "set", scales effort by 0.82.
constexpr float kReadiness[] = {0.0f, 0.28f, 0.48f, 0.82f, 1.0f, 1.0f};

// Smoothstep: expects x in 0..1 and has zero slope at both ends, so ramps start and stop without a
// jerk.
float keeper_smooth(float x) { return x * x * (3.0f - 2.0f * x); }

Vec3 sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 add(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 scale(const Vec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float length(const Vec3& a) { return std::sqrt(dot(a, a)); }
Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 normalized_or_up(const Vec3& v) {
    const float l = length(v);
    return l <= 1e-6f ? Vec3{0.0f, 1.0f, 0.0f} : scale(v, 1.0f / l);
}

// Rodrigues' rotation of v about the unit axis k by angle.
Vec3 rotate(const Vec3& v, const Vec3& k, float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    return add(add(scale(v, c), scale(cross(k, v), s)), scale(k, dot(k, v) * (1.0f - c)));
}

// Turns end about pivot toward target. The cap applies before the gain, so the largest turn is
// gain * max_angle. Being a pure rotation, it keeps the distance from pivot to end; companion gets
// the same turn and so moves rigidly with it.
void ccd_step(const Vec3& pivot, Vec3& end, Vec3* companion, const Vec3& target, float gain, float max_angle) {
    Vec3 u = sub(end, pivot);
    Vec3 v = sub(target, pivot);
    // Within about 0.0001 of the pivot a direction has no meaning, so the joint is left alone.
    if (dot(u, u) < 1e-8f || dot(v, v) < 1e-8f) return;
    u = normalized_or_up(u);
    v = normalized_or_up(v);
    // Rounding can push the dot product just past 1, where acos would return NaN.
    const float angle = std::acos(std::clamp(dot(u, v), -1.0f, 1.0f));
    if (angle <= 1e-5f) return;
    Vec3 axis = cross(u, v);
    const float al = length(axis);
    // Opposite directions have no usable cross product, so z serves as the axis.
    axis = al < 1e-6f ? Vec3{0.0f, 0.0f, 1.0f} : scale(axis, 1.0f / al);
    const float turn = gain * std::min(max_angle, angle);
    end = add(pivot, rotate(sub(end, pivot), axis, turn));
    if (companion) *companion = add(pivot, rotate(sub(*companion, pivot), axis, turn));
}

}  // namespace

std::string_view gk_archetype_id(GkActionArchetype a) {
    const auto v = static_cast<std::uint8_t>(a);
    return v <= 7 ? kArchetypes[v] : "dive";
}

// An unknown id becomes Dive, so the result alone can't tell a bad id from "dive".
GkActionArchetype gk_archetype_from_id(std::string_view id) {
    for (std::uint8_t v = 0; v < 8; ++v)
        if (kArchetypes[v] == id) return static_cast<GkActionArchetype>(v);
    return GkActionArchetype::Dive;
}

std::string_view gk_action_phase_id(GkActionPhase p) {
    const auto v = static_cast<std::uint8_t>(p);
    return v <= 5 ? kPhases[v] : "reach";
}

GkActionPhase gk_action_phase_from_id(std::string_view id) {
    for (std::uint8_t v = 0; v < 6; ++v)
        if (kPhases[v] == id) return static_cast<GkActionPhase>(v);
    return GkActionPhase::Reach;
}

std::string_view gk_ready_phase_id(GkReadyPhase r) {
    const auto v = static_cast<std::uint8_t>(r);
    return v <= 5 ? kReady[v] : "set";
}

GkBodyPose evaluate_gk_body_pose(GkActionArchetype archetype, GkReadyPhase ready, GkActionPhase phase,
                                 float phase_progress, float effort, bool both_hands) {
    const float p0 = (phase_progress < 1.0f) ? phase_progress : 1.0f;
    // NaN progress counts as a completed phase.
    const float p = std::isnan(phase_progress) ? 1.0f : ((p0 > 0.0f) ? p0 : 0.0f);
    const auto rv = static_cast<std::uint8_t>(ready);
    float c = effort * (rv <= 5 ? kReadiness[rv] : 0.0f);
    c = std::isnan(c) ? 0.0f : std::clamp(c, 0.0f, 1.0f);
    // Ramps over p 0.04..0.72, a span of 0.68: p=0.38 is halfway and gives 0.5.
    const float launch = p <= 0.04f ? 0.0f : (p >= 0.72f ? 1.0f : keeper_smooth((p - 0.04f) / 0.68f));
    float settle = 1.0f;
    if (phase == GkActionPhase::Land)
        settle = p <= 0.28f ? 1.0f : (p >= 1.0f ? 0.0f : 1.0f - keeper_smooth((p - 0.28f) / 0.72f));
    else if (phase == GkActionPhase::Recover)
        settle = p <= 0.02f ? 1.0f : (p >= 0.92f ? 0.0f : 1.0f - keeper_smooth((p - 0.02f) / 0.9f));
    // Used only by HighParry: h=0.5 puts the hand at 1.49, midway between 0.9 and 2.08.
    const float h = std::clamp(launch * settle, 0.0f, 1.0f);
    GkBodyPose pose;
    pose.archetype = archetype;
    pose.phase = phase;
    if (archetype == GkActionArchetype::Smother)
        pose.hand_height = 0.45f;
    else if (archetype == GkActionArchetype::HighParry)
        pose.hand_height = 2.08f * h + 0.9f * (1.0f - h);
    else
        pose.hand_height = 1.22f - 0.48f * c;
    // Three archetypes force both hands; for the others the caller's flag decides.
    pose.uses_both_hands = archetype == GkActionArchetype::Smother || archetype == GkActionArchetype::CentralBlock ||
                           archetype == GkActionArchetype::PenaltyCenter || both_hands;
    return pose;
}

GkArmIkSolution solve_gk_arm_ccd_2pass(const Vec3& shoulder, const Vec3& elbow, const Vec3& wrist, const Vec3& target,
                                       float stiffness) {
    GkArmIkSolution s;
    s.elbow = elbow;
    s.wrist = wrist;
    s.upper_arm_length = length(sub(elbow, shoulder));
    s.forearm_length = length(sub(wrist, elbow));
    // The negated test also catches NaN stiffness. On this exit the joints stay as given and the
    // error is measured to the raw target.
    if (!(stiffness > 0.001f) || s.upper_arm_length < 0.08f || s.forearm_length < 0.08f) {
        s.residual_error = length(sub(target, wrist));
        return s;
    }
    Vec3 t = target;
    const Vec3 to_shoulder = sub(shoulder, t);
    // Pulls the goal 0.105 toward the shoulder, unless it practically coincides with the shoulder
    // and has no direction to follow.
    if (dot(to_shoulder, to_shoulder) > 1e-6f) t = add(t, scale(to_shoulder, 0.105f / length(to_shoulder)));
    const Vec3 from_wrist = sub(t, wrist);
    const float dw = length(from_wrist);
    // Limits how far one solve may ask the wrist to travel: a goal 1.16 away is brought to half
    // that distance.
    if (dw > 0.58f) {
        t = add(wrist, scale(from_wrist, 0.58f / dw));
        s.target_limited = true;
    }
    const Vec3 ray = sub(t, shoulder);
    const float g = length(ray);
    if (g > 1e-6f) {
        // Keeps the goal between a fully folded and a fully straight arm. Bones of 0.30 and 0.26
        // allow 0.065 to about 0.552 from the shoulder. This runs last, so the reach limits win
        // over the travel limit.
        const float lo = std::fabs(s.upper_arm_length - s.forearm_length) + 0.025f;
        const float hi = (s.upper_arm_length + s.forearm_length) * 0.985f;
        const float limited = std::max(std::min(g, hi), lo);
        if (std::fabs(limited - g) > 1e-4f) s.clamped_by_reach = true;
        t = add(shoulder, scale(ray, limited / g));
    }
    const float k = std::min(stiffness, 1.0f);
    for (int pass = 0; pass < 2; ++pass) {
        // The forearm bends first about the elbow, by at most 0.32 rad a pass; then the shoulder
        // turns elbow and wrist together, by at most 0.232 rad.
        ccd_step(s.elbow, s.wrist, nullptr, t, 0.64f * k, 0.5f);
        ccd_step(shoulder, s.wrist, &s.elbow, t, 0.58f * k, 0.4f);
    }
    // Measured to the adjusted goal, so it can be near 0 while the wrist is still away from the
    // caller's target.
    s.residual_error = length(sub(t, s.wrist));
    return s;
}

}  // namespace quor::jov
