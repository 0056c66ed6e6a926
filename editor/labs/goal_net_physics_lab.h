// The goal-net physics and pitch lighting lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/match_physics/goal_net_atmosphere_director.h"

namespace quor::editor::labs {

struct GoalNetPhysicsModule {
    static constexpr LabPlace place{40, "Goal Net Cloth & Lighting (40)", "Kale Ağı Fiziği & Stadyum Işık (40)"};
    using Director = jov::GoalNetPhysicsAtmosphereDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/goal_net_physics_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
