// The rig and animation tuning lab as a module: its place in the bar, the director it tunes, its tab state and its
// page.
#pragma once

#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/motion/rig_tuning_director.h"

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
    AnimTuningTabState tab;
    /// Builds the page (editor/lab_tabs/anim_tuning_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
