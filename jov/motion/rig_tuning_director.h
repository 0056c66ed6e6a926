// Tuning of one clip on the 14-part rig: offsets, window, AI motion settings, undo/redo, FK and audit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "jov/motion/rig_tables.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// The whole editable tuning state, copied into the histories.
struct SkeletalTuningSnapshot {
    std::array<std::array<double, 3>, kRigJointCount> joint_offsets{};  ///< radians per joint and axis, −1..1
    TuningWindowRange window;          ///< window in which the offsets apply
    bool ai_motion_enabled = true;     ///< micro-variation switch
    double ai_motion_amount = 0.65;    ///< micro-variation strength 0..1
    std::int32_t ai_motion_seed = 0;   ///< micro-variation seed
    std::int32_t ai_motion_class = 2;  ///< AI motion class 1..13
    friend bool operator==(const SkeletalTuningSnapshot&, const SkeletalTuningSnapshot&) = default;
};

/// One solved part: index, English short label and world position.
struct SkeletalJointPose3D {
    std::int32_t joint = 0;  ///< part index
    std::string label;       ///< English short label
    DVec3 position;          ///< world position
};

/// Most entries either history holds.
inline constexpr std::size_t kRigHistoryLimit = 32;

/// Tuning director: one snapshot plus undo and redo histories.
class SkeletalAnimTuningDirector {
public:
    SkeletalTuningSnapshot state;                ///< current tuning
    std::vector<SkeletalTuningSnapshot> undo_history;  ///< oldest first, at most 32
    std::vector<SkeletalTuningSnapshot> redo_history;  ///< oldest first, at most 32

    /// Neutral snapshot and empty histories.
    SkeletalAnimTuningDirector() = default;
    /// Neutral snapshot, histories emptied, no undo entry.
    void reset_neutral();
    /// Records the given snapshot as the newest undo entry (oldest dropped past 32); empties redo.
    void push_undo_snapshot(const SkeletalTuningSnapshot& snapshot);
    /// Records an undo entry, zeroes offsets and window, then applies "sprint", "strike" or "gk_dive"
    /// (any other id: class 1, no offsets). AI enabled, amount and seed stay.
    void apply_pose_preset(std::string_view id);
    /// Sets one offset (limited to −1..1, non-finite → −1), optionally mirrored and symmetric; a joint
    /// outside 0..12 or an axis outside 0..2 changes nothing.
    void set_joint_axis_offset(int joint, int axis, double value, bool mirrored_view, bool symmetric, bool push_undo);
    /// Sets the window: start 0..0.99, end at most 1 and above start + 0.01, fade 0..0.5.
    void set_window(const TuningWindowRange& window, bool push_undo);
    /// Records an undo entry, then focuses the window on the touch frame.
    void focus_window_on_touch_frame(int touch_frame, int frame_count);
    /// Steps back one entry; false with an empty undo history.
    bool undo();
    /// Steps forward one entry; false with an empty redo history.
    bool redo();
    /// Forward kinematics of the 14 parts at the phase (0..1), optionally mirrored, around origin.
    std::array<SkeletalJointPose3D, kRigPartCount> solve_world_joint_positions(double phase, bool mirrored,
                                                                               const DVec3& origin) const;
    /// Plan: places the 14 "AnimRigJoint_NN" markers (moved when there, else added).
    StagingPlan mannequin_plan(double phase, bool mirrored, const DVec3& origin) const;
    /// How many of the 39 offsets exceed 1e-6 in magnitude.
    int active_offset_count() const;
    /// The hand-written QUORRIG1 document (texts escaped, no final newline).
    std::string to_rig_audit_json(std::string_view preset, double phase, bool mirrored) const;
};

/// QUORRIG1 of a fresh director after apply_pose_preset(preset), at phase 0.5, not mirrored.
std::string rig_audit_document(std::string_view preset);

}  // namespace quor::jov
