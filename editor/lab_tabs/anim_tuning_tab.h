// The rig and animation tuning lab tab: the 13 tunable joints of the 14-part rig bent by pitch, roll and yaw with
// symmetry, a mirrored (left-foot) view and 32-deep undo and redo, four pose presets, the tuning window over the
// clip phase with touch-frame focus, the AI micro-motion settings, a 14-marker mannequin in the 3D scene on a
// football venue, the workspace's animation tuning group, the "apply_anim_tuning" command and the animation editor
// page. Its page is built as data (editor/lab_tabs/lab_page.h).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/anim_tuning_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::jov {
class SkeletalAnimTuningDirector;
struct AnimTuningRecord;
struct TuningWindowRange;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct AnimTuningLab {
    jov::SkeletalAnimTuningDirector& director;
    jov::AnimTuningRecord& record;  ///< its workspace group record
};

/// One pose preset: its id and its label in both languages.
struct AnimPose {
    std::string_view id;
    lab::LabText label;
};
std::span<const AnimPose> anim_tuning_poses();

/// Copies the director's AI motion settings, window and active offset count into the group record
/// (jov::capture_anim_tuning_record), then the two toggles; the clip path and speed are left as loaded.
void copy_anim_tuning(const AnimTuningLab& lab, const AnimTuningTabState& tab);
/// The payload of "apply_anim_tuning" from the group record: its twelve rows, as the group writes them.
std::string anim_tuning_payload(const jov::AnimTuningRecord& record);
/// The summary line: active offsets, envelope at the clip phase, head height of the solved pose, history sizes.
std::string anim_tuning_summary(const jov::SkeletalAnimTuningDirector& director, const AnimTuningTabState& tab,
                                Language lang);
/// The joint combo's item for a joint: "<index> · <label> [<side>]".
std::string anim_joint_item(int joint, Language lang);
/// What the three axis sliders show: the edited joint's (its partner's while mirrored) offsets as seen.
std::array<double, 3> anim_axis_values(const jov::SkeletalAnimTuningDirector& director, const AnimTuningTabState& tab);

/// Places the 14 markers of the pose on the scene while a football venue is loaded; otherwise nothing. The count.
std::size_t refresh_anim_mannequin(const AnimTuningLab& lab, const AnimTuningTabState& tab, lab::LabStageTarget& target);
/// A pose button: the preset (an undo entry), the copy, the mannequin, its label reported.
void press_anim_pose(const AnimTuningLab& lab, AnimTuningTabState& tab, lab::LabStageTarget& target, std::size_t row,
                     Language lang);
/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps anim_tuning_steps(const AnimTuningLab& lab, const AnimTuningTabState& tab);
/// An axis slider moved to `value`: the director's edit (mirror and symmetry as toggled, one undo entry), the copy,
/// the mannequin.
void edit_anim_axis(const AnimTuningLab& lab, const AnimTuningTabState& tab, lab::LabStageTarget& target, int axis,
                    double value);
/// Undo, Redo and Reset Neutral with their reports ("!" on an empty stack); no mannequin refresh. Whether it acted.
bool undo_anim_edit(const AnimTuningLab& lab, AnimTuningTabState& tab, Language lang);
bool redo_anim_edit(const AnimTuningLab& lab, AnimTuningTabState& tab, Language lang);
void reset_anim_neutral(const AnimTuningLab& lab, AnimTuningTabState& tab, Language lang);
/// The window sliders moved: the director takes the window (clamped, no undo entry), then the copy.
void set_anim_window(const AnimTuningLab& lab, const AnimTuningTabState& tab, const jov::TuningWindowRange& window);
/// "Focus Touch": the window around the touch frame of a 60-frame clip (an undo entry), the clip phase set to the
/// frame / 59 without a clamp, the copy, the report.
void focus_anim_touch(const AnimTuningLab& lab, AnimTuningTabState& tab, Language lang);

/// The page: the poses as presets, the joint section (toggles, joint, axes, history), the envelope and AI motion
/// section, then the mannequin stage, sync and open actions.
lab::LabPage anim_tuning_page(const AnimTuningLab& lab, AnimTuningTabState& tab, const lab::LabLiveLink& link,
                              const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
