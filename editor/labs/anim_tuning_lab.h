// The rig and animation tuning lab as a module: its place in the bar, the director it tunes, its tab state and its
// page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/motion/anim_tuning_fields.h"
#include "jov/motion/anim_tuning_record.h"
#include "jov/motion/rig_tuning_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line, the two view toggles, the edited
/// joint, the clip phase and the touch frame.
struct AnimTuningTabState {
    lab::LabStatus status;
    bool symmetry = true;   ///< an edit of a left or right joint also writes its partner
    bool mirrored = false;  ///< the skeleton viewed and edited as a left-footed player's
    int joint = 8;          ///< the joint the axis sliders edit (the left shoulder at first)
    float phase = 0.5f;     ///< clip phase of the pose and the envelope; shown unclamped
    int touch_frame = 24;   ///< frame of a 60-frame clip the window focuses on
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct AnimTuningModule {
    static constexpr LabPlace place{30, "3D Rig & Anim Tuning", "3B İskelet & Tuning"};
    using Director = jov::SkeletalAnimTuningDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// The director holds its window (the start to 0..0.99, the end past it, the fade to 0..0.5): a window
    /// row's probe moves the row to a value the director keeps as it is.
    static constexpr auto group = lab::record_group(jov::kAnimTuningGroup, &jov::JovProjectWorkspace::anim_tuning,
        &jov::take_anim_tuning_record, &jov::capture_anim_tuning_record,
        lab::moved_to("windowStart", &jov::AnimTuningRecord::window_start, 0.25f),
        lab::moved_to("windowEnd", &jov::AnimTuningRecord::window_end, 0.75f),
        lab::moved_to("windowFeather", &jov::AnimTuningRecord::window_feather, 0.25f));
    AnimTuningTabState tab;
    /// Builds the page (editor/lab_tabs/anim_tuning_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::SkeletalAnimTuningDirector> {
    using type = labs::AnimTuningModule;
};

}  // namespace quor::editor
