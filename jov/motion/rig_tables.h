// The 14-part tuning rig: constant tables, labels, mirroring, tuning window maths and clip audiences.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace quor::jov {

/// Number of rig parts (0..12 tunable joints, 13 the player base).
inline constexpr int kRigPartCount = 14;
/// Number of tunable joints.
inline constexpr int kRigJointCount = 13;

/// Window on the normalised clip time in which tuning applies, with soft edges.
struct TuningWindowRange {
    double start = 0.0;  ///< window start
    double end = 1.0;    ///< window end
    double fade = 0.05;  ///< fade width
    friend bool operator==(const TuningWindowRange&, const TuningWindowRange&) = default;
};

/// One planned write of an axis value.
struct SymmetryAxisWrite {
    std::int32_t joint = 0;  ///< joint index
    double value = 0.0;      ///< value to store
    friend bool operator==(const SymmetryAxisWrite&, const SymmetryAxisWrite&) = default;
};

/// Parent of each part (−1 for the root).
const std::array<std::int32_t, kRigPartCount>& skeleton_part_parents();
/// Rest offset of each part from its parent, metres, rig frame (z up, left at +x).
const std::array<DVec3, kRigPartCount>& skeleton_part_rest_offsets();
/// Order in which world positions are built (each part after its parent).
const std::array<std::int32_t, kRigPartCount>& skeleton_world_build_order();
/// English or Turkish short label; "Joint" outside 0..13.
std::string_view skeleton_joint_short_label(int joint, bool turkish);
/// "left" (even 2..10), "right" (odd 3..11), else "center".
std::string_view skeleton_joint_side(int joint);
/// Bilingual label of an AI motion class 1..13; other values give the short run label.
std::string_view ai_motion_class_label(int motion_class, bool turkish);
/// The mirror partner when mirrored and the joint is in 2..11; else the joint.
int resolve_mirrored_canonical_joint(int joint, bool mirrored);
/// −value when mirrored and axis is not 0; else value.
double to_visible_axis_value(double value, int axis, bool mirrored);
/// Inverse of to_visible_axis_value (the same rule).
double to_canonical_axis_value(double value, int axis, bool mirrored);
/// {joint, value}, plus {partner, ±value} when symmetric and the joint has a partner.
std::vector<SymmetryAxisWrite> resolve_symmetry_axis_writes(int joint, int axis, double value, bool symmetric);
/// Weight 0..1 of the tuning at clip time t (smoothstep edges of the fade width).
double compute_tuning_envelope(const TuningWindowRange& window, double t);
/// ±0.1 around the touch frame with fade 0.04, or the whole clip with fade 0.05.
TuningWindowRange compute_touch_focus_window(int touch_frame, int frame_count);
/// (frame + delta) wrapped into 0..frame_count−1 (64-bit, no overflow); 0 when frame_count < 1.
int step_frame_wrapped(int frame, int delta, int frame_count);
/// "goalkeeper" for the goalkeeper clip folders (prefix at position 0), else "player".
std::string_view resolve_clip_audience(std::string_view clip_path);

}  // namespace quor::jov
