// The character motion lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/motion/character_motion_director.h"

namespace quor::editor::labs {

struct CharacterMotionModule {
    static constexpr LabPlace place{35, "Morph 122, Anim FSM & GK IK", "Morph 122, Anim FSM & GK IK"};
    using Director = jov::CharacterMotionMorphDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/character_motion_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
