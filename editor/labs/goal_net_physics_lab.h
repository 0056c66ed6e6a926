// The goal-net physics and pitch lighting lab as a module: its place in the bar, the director it tunes, its tab state
// and its page.
#pragma once

#include <optional>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_physics/goal_net_atmosphere_director.h"
#include "jov/rules/match_physics/goal_net_cloth.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line and the last cloth impact.
struct GoalNetPhysicsTabState {
    lab::LabStatus status;
    /// The last cloth impact, simulated on the first page and again only by the actions that change the shot.
    std::optional<jov::GoalNetImpactTelemetry> impact;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct GoalNetPhysicsModule {
    static constexpr LabPlace place{40, "Goal Net Cloth & Lighting (40)", "Kale Ağı Fiziği & Stadyum Işık (40)"};
    using Director = jov::GoalNetPhysicsAtmosphereDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group = lab::config_group(
        jov::kGoalNetPhysicsGroup, &jov::JovProjectWorkspace::goal_net_physics);
    GoalNetPhysicsTabState tab;
    /// Builds the page (editor/lab_tabs/goal_net_physics_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::GoalNetPhysicsAtmosphereDirector> {
    using type = labs::GoalNetPhysicsModule;
};

}  // namespace quor::editor
