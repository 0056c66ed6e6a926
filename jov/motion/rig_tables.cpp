/*
 * Supplies the fixed data of the tuning rig and the small pure functions that read it. The tables
 * share one part index, in which the paired joints sit at 2..11, even on the left and odd on the
 * right; sides, mirroring and symmetric edits rest on that numbering. The director walks build
 * order, parents and rest offsets to place the parts, and scales its offsets by the envelope of
 * the tuning window. No mutable state is kept, so calls may come in any order.
 */
#include "jov/motion/rig_tables.h"

#include <algorithm>
#include <cmath>

namespace quor::jov {

namespace {

struct RigPartRow {
    std::string_view label_en;
    std::string_view label_tr;
};

constexpr RigPartRow kRigParts[kRigPartCount] = {
    {"Torso", "Gövde"},
    {"Neck / Head", "Boyun / Kafa"},
    {"L Thigh", "Sol Üst Bacak"},
    {"R Thigh", "Sağ Üst Bacak"},
    {"L Knee", "Sol Diz"},
    {"R Knee", "Sağ Diz"},
    {"L Ankle", "Sol Ayak Bileği"},
    {"R Ankle", "Sağ Ayak Bileği"},
    {"L Shoulder", "Sol Omuz"},
    {"R Shoulder", "Sağ Omuz"},
    {"L Elbow", "Sol Dirsek"},
    {"R Elbow", "Sağ Dirsek"},
    {"Body Root", "Kök (Pelvis)"},
    {"Player Base", "Oyuncu Taban"},
};

// Values are part indices: the left ankle (6) hangs on 4, then 2, 12 and 13, whose −1 ends the
// chain. A changed parent also needs a matching rest offset and build order.
constexpr std::array<std::int32_t, kRigPartCount> kParents = {12, 0, 12, 12, 2, 3, 4, 5, 0, 0, 8, 9, 13, -1};
// Changing one offset shifts the whole branch below it. Summed heights for the left ankle: 0.96 −
// 0.01 − 0.42 − 0.44 = 0.09 m.
constexpr std::array<DVec3, kRigPartCount> kRestOffsets = {{
    {0, 0, 0.15},       {0, -0.03, 0.5},   {0.087, 0, -0.01}, {-0.087, 0, -0.01}, {0, 0, -0.42},
    {0, 0, -0.42},      {0, -0.04, -0.44}, {0, -0.04, -0.44}, {0.16, -0.01, 0.48}, {-0.16, -0.01, 0.48},
    {-0.01, 0, -0.33},  {0.01, 0, -0.33},  {0, 0, 0.96},      {0, 0, 0},
}};
// A part placed before its parent would be built from the parent's still-zero position and angles.
constexpr std::array<std::int32_t, kRigPartCount> kBuildOrder = {13, 12, 0, 1, 8, 10, 9, 11, 2, 4, 6, 3, 5, 7};
// Partners of joints 2..11.
constexpr int kMirror[10] = {3, 2, 5, 4, 7, 6, 9, 8, 11, 10};

struct MotionClassRow {
    std::string_view en;
    std::string_view tr;
};
constexpr MotionClassRow kMotionClasses[13] = {
    {"1 · Idle stance (breath & weight)", "1 · Boşta duruş (nefes & ağırlık)"},
    {"2 · Run / locomotion (arm rhythm)", "2 · Koşu / hareket (kol ritmi)"},
    {"3 · Ball control (shielding)", "3 · Top kontrolü (gövde koruma)"},
    {"4 · Pass (shoulder prep)", "4 · Pas (omuz hazırlığı)"},
    {"5 · Shot / header (intent)", "5 · Şut / kafa (gövde niyeti)"},
    {"6 · Goalkeeper (contact-safe)", "6 · Kaleci (temas korumalı)"},
    {"7 · Misc motion (micro)", "7 · Diğer hareket (mikro varyasyon)"},
    {"8 · Walk (soft swing)", "8 · Yürüyüş (yumuşak salınım)"},
    {"9 · Sprint (power drive)", "9 · Sprint (güçlü kol & diz)"},
    {"10 · Dribble run (asymmetric)", "10 · Top sürme koşusu (asimetrik)"},
    {"11 · Set-piece control", "11 · Duran top kontrolü"},
    {"12 · Walk ball control", "12 · Yürürken top kontrolü"},
    {"13 · Sprint ball control", "13 · Sprint top kontrolü"},
};

// The closing slash keeps a sibling folder such as "deflected/" from matching.
constexpr std::string_view kGoalkeeperPrefixes[] = {"deflect/", "movement/goalkeeper/", "movement_special/",
                                                    "zavoni_gk_saves_v2/"};

// Infinity also gives 0, not 1, since the finite test comes before the clamp.
double clamp01_nan0(double v) {
    if (!std::isfinite(v)) return 0.0;
    return std::clamp(v, 0.0, 1.0);
}

}  // namespace

const std::array<std::int32_t, kRigPartCount>& skeleton_part_parents() { return kParents; }
const std::array<DVec3, kRigPartCount>& skeleton_part_rest_offsets() { return kRestOffsets; }
const std::array<std::int32_t, kRigPartCount>& skeleton_world_build_order() { return kBuildOrder; }

std::string_view skeleton_joint_short_label(int joint, bool turkish) {
    if (joint < 0 || joint >= kRigPartCount) return "Joint";
    return turkish ? kRigParts[joint].label_tr : kRigParts[joint].label_en;
}

std::string_view skeleton_joint_side(int joint) {
    if (joint < 2 || joint > 11) return "center";
    return joint % 2 == 0 ? "left" : "right";
}

std::string_view ai_motion_class_label(int motion_class, bool turkish) {
    if (motion_class < 1 || motion_class > 13) return turkish ? "2 · Koşu / hareket" : "2 · Run / locomotion";
    const MotionClassRow& r = kMotionClasses[motion_class - 1];
    return turkish ? r.tr : r.en;
}

int resolve_mirrored_canonical_joint(int joint, bool mirrored) {
    if (mirrored && joint >= 2 && joint <= 11) return kMirror[joint - 2];
    return joint;
}

// Mirroring flips x, which reverses turns about y and z but leaves a turn about x as it is.
// Negating twice restores the value, so one rule serves both directions.
double to_visible_axis_value(double value, int axis, bool mirrored) { return mirrored && axis != 0 ? -value : value; }

double to_canonical_axis_value(double value, int axis, bool mirrored) {
    return to_visible_axis_value(value, axis, mirrored);
}

// A symmetric edit of joint 8, axis 1, value −0.35 yields {8, −0.35} and {9, 0.35}; on axis 0 both
// keep the same sign.
std::vector<SymmetryAxisWrite> resolve_symmetry_axis_writes(int joint, int axis, double value, bool symmetric) {
    std::vector<SymmetryAxisWrite> writes{{joint, value}};
    if (symmetric && joint >= 2 && joint <= 11) {
        const int partner = kMirror[joint - 2];
        if (partner != joint) writes.push_back({partner, axis == 0 ? value : -value});
    }
    return writes;
}

double compute_tuning_envelope(const TuningWindowRange& window, double t) {
    if (t < window.start) return 0.0;
    if (t > window.end) return 0.0;
    // Hard edges: the weight is 1 across the window, both ends included. The test also avoids a
    // division by zero below.
    if (window.fade <= 0.0) return 1.0;
    const double rise = clamp01_nan0((t - window.start) / window.fade);
    const double fall = clamp01_nan0((window.end - t) / window.fade);
    // The nearer edge sets the weight. With 0..1 and fade 0.05, t = 0.025 gives rise 0.5 and
    // weight 0.25 × 2 = 0.5. A fade wider than half the window keeps the peak below 1: 0.4..0.6
    // with fade 0.2 reaches 0.5 in the middle.
    double m = fall < rise ? fall : rise;
    m = clamp01_nan0(m);
    return m * m * (3.0 - 2.0 * m);
}

TuningWindowRange compute_touch_focus_window(int touch_frame, int frame_count) {
    // Two frames are the least for which the divisor frame_count − 1 is not zero. Frame 30 of 61
    // gives f = 0.5 and the window 0.4..0.6.
    if (touch_frame >= 0 && frame_count >= 2) {
        const double f = static_cast<double>(touch_frame) / static_cast<double>(frame_count - 1);
        return {std::max(f - 0.1, 0.0), std::min(f + 0.1, 1.0), 0.04};
    }
    return {0.0, 1.0, 0.05};
}

int step_frame_wrapped(int frame, int delta, int frame_count) {
    if (frame_count < 1) return 0;
    const std::int64_t n = frame_count;
    const std::int64_t sum = static_cast<std::int64_t>(frame) + delta;
    // A C++ remainder keeps the dividend's sign, so n is added before the second one: frame 0,
    // delta −1, count 10 gives −1, then 9.
    return static_cast<int>(((sum % n) + n) % n);
}

std::string_view resolve_clip_audience(std::string_view clip_path) {
    for (const std::string_view prefix : kGoalkeeperPrefixes)
        if (clip_path.substr(0, prefix.size()) == prefix && clip_path.size() >= prefix.size()) return "goalkeeper";
    return "player";
}

}  // namespace quor::jov
