// The rig and animation tuning lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/motion/rig_tuning_director.h"

namespace quor::editor::labs {

struct AnimTuningModule {
    static constexpr LabPlace place{30, "3D Rig & Anim Tuning", "3B İskelet & Tuning"};
    using Director = jov::SkeletalAnimTuningDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/anim_tuning_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
