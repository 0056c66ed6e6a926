/*
 * Turns a strike kind, a progress value, a power and shape weights into the angles and hip lift of
 * one frame, keeping no state between calls. The kind picks a contact point from a table, and
 * eased ramps and a bell curve are placed around that point. A branch per pose family then mixes
 * these curves. The kind's number serves both as table index and as branch selector, so the enum,
 * the table and the branches have to change together.
 */
#include "jov/motion/aerial_strike.h"

#include <cmath>

namespace quor::jov {

namespace {

constexpr float kPi = 3.14159265358979323846f;

struct KindRow {
    std::string_view id;
    float contact;
};
// Rows follow the enum's numeric order because the kind is used as the index; the bound 4 in the
// lookups is the last row.
constexpr KindRow kKinds[] = {{"volley", 0.39f}, {"half_volley", 0.41f}, {"scissor", 0.46f}, {"bicycle", 0.49f},
                              {"header", 0.52f}};

float smooth(float x) { return x * x * (3.0f - 2.0f * x); }

// min(x, hi) then max(…, lo): a NaN becomes hi.
float clampf(float x, float lo, float hi) {
    const float a = (x < hi) ? x : hi;
    const float b = (a > lo) ? a : lo;
    return std::isnan(x) ? hi : b;
}

// Eased step from 0 at a to 1 at b. For any number x the early returns also settle a == b, so no
// zero width is divided by.
float ramp(float a, float b, float x) {
    if (x <= a) return 0.0f;
    if (x >= b) return 1.0f;
    return smooth((x - a) / (b - a));
}

}  // namespace

std::string_view aerial_strike_kind_id(AerialStrikeKind kind) {
    const auto v = static_cast<std::uint8_t>(kind);
    return v <= 4 ? kKinds[v].id : kKinds[0].id;
}

AerialStrikeKind aerial_strike_kind_from_id(std::string_view id) {
    if (id == "header") return AerialStrikeKind::Header;
    if (id == "scissor") return AerialStrikeKind::Scissor;
    if (id == "bicycle") return AerialStrikeKind::Bicycle;
    if (id == "half_volley") return AerialStrikeKind::HalfVolley;
    return AerialStrikeKind::Volley;
}

float aerial_strike_contact_progress(AerialStrikeKind kind) {
    const auto v = static_cast<std::uint8_t>(kind);
    return v <= 4 ? kKinds[v].contact : kKinds[0].contact;
}

AerialStrikeFrame evaluate_aerial_strike_frame(AerialStrikeKind kind, float progress, float power,
                                               const AerialStrikeShape& shape) {
    AerialStrikeFrame f;
    f.kind = kind;
    const float h = clampf(progress, 0.0f, 1.0f);
    const float l = aerial_strike_contact_progress(kind);
    // The swing starts 0.18 before contact and ends 0.055 after it, so it is still rising at
    // contact: 0.18 / 0.235 eased gives about 0.86.
    const float m = l - 0.18f;
    const float o = l + 0.055f;
    // Stays 1 up to progress 0.72, then eases to 0 at 1, which returns the terms it scales to
    // rest.
    const float d = 1.0f - ramp(0.72f, 1.0f, h);
    const float t = ramp(m, o, h) * d;
    const float q = (h - l) / 0.105f;
    // Bell curve that is 1 at contact and about 0.37 at 0.105 to either side; it adds the short
    // accent of the hit.
    const float a = std::exp(-(q * q));
    f.progress = h;
    f.contact_progress = l;
    const auto v = static_cast<std::uint8_t>(kind);
    if (v == 4) {
        f.active_bone_count = 13;
        const float i = std::sin(clampf((h - 0.08f) / 0.8f, 0.0f, 1.0f) * kPi) * d;
        const float j = std::sin(clampf(h / 0.2f, 0.0f, 1.0f) * kPi);
        const float dd = ramp(0.9f, 0.985f, h);
        const float e = ramp(0.76f, 0.9f, h) * (1.0f - dd);
        const float g = clampf(shape.w5, 0.0f, 1.0f);
        const float hh = clampf(shape.w1, 0.0f, 1.0f);
        const float ll = clampf(shape.w3, 0.0f, 1.0f);
        const float ap = a * (0.5f + 0.7f * ll) * 1.55f;
        const float c = ramp(l, 0.86f, h);
        const float mm = d * (1.0f - c) * 1.55f * 1.4f;
        f.neck_pitch = -17.0f * ap - 6.0f * mm;
        f.torso_pitch = 11.0f * ap + 5.0f * mm;
        f.thigh_lift = (0.55f + 0.45f * g) * i * (14.0f + 30.0f * g);
        // The last bracket lowers the hips twice: j during the first 0.2 of progress, e between
        // 0.76 and 0.985. With w1 0.72 and w5 0.78 at contact both are practically zero, and the
        // lift is about 0.236.
        f.hip_lift_ratio = 0.85f * i * (0.043f + 0.24f * g + 0.07f * hh) - (0.052f * j + 0.068f * e);
    } else if (v == 2) {
        f.active_bone_count = 10;
        const float g = std::sin(clampf((h - 0.18f) / 0.72f, 0.0f, 1.0f) * kPi);
        f.neck_pitch = 0.0f;
        f.torso_pitch = -15.0f * t;
        f.thigh_lift = 92.0f * t + 14.0f * a;
        f.hip_lift_ratio = 0.13f * g * d;
    } else if (v == 3 || v > 4) {
        // Values above 4 are posed here too, though their contact point is the volley's 0.39.
        f.active_bone_count = 15;
        const float g = std::sin(clampf((h - 0.12f) / 0.8f, 0.0f, 1.0f) * kPi) * d;
        f.neck_pitch = -24.0f * g;
        f.torso_pitch = 96.0f * g;
        f.thigh_lift = 104.0f * t + 16.0f * a;
        f.hip_lift_ratio = 0.24f * g;
    } else {
        f.active_bone_count = 13;
        const bool half = v == 1;
        const float base = half ? 0.35f : 1.0f;
        const float p = clampf(shape.w1, 0.0f, 1.0f);
        const float qq = clampf(shape.w2, 0.0f, 1.0f);
        const float gv = base * clampf(shape.w5, 0.0f, 1.0f);
        const float n = 0.62f + 0.38f * clampf(power, 0.35f, 1.0f);
        // Sampled 0.05 ahead of the leg's ramp, so the torso leans before the thigh rises.
        const float g = ramp(m, o, clampf(h + 0.05f, 0.0f, 1.0f));
        f.neck_pitch = 0.0f;
        f.torso_pitch = -(2.0f + 22.0f * p) * (0.62f + 0.52f * qq) * n * d * g;
        f.thigh_lift = half ? n * t * (p * 44.0f + 30.0f) : n * t * (p * 62.0f + 36.0f);
        f.hip_lift_ratio = (0.025f * p + 0.114f * gv) * a + t * 0.036f * gv;
    }
    return f;
}

}  // namespace quor::jov
