// The gamepad slots, friendly projection and settlement lab as a module: its place in the bar, the director it tunes,
// its tab state and its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/online/gamepad_settlement_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line.
struct GamepadSettlementTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct GamepadSettlementModule {
    static constexpr LabPlace place{43, "12-Slot Gamepad, Friendly & Settlement", "12-Yuva Gamepad, Dostluk & Eleme Yerleşimi"};
    using Director = jov::GamepadFriendlySettlementDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kGamepadFriendlySettlementGroup, &jov::JovProjectWorkspace::gamepad_friendly_settlement);
    GamepadSettlementTabState tab;
    /// Builds the page (editor/lab_tabs/gamepad_settlement_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::GamepadFriendlySettlementDirector> {
    using type = labs::GamepadSettlementModule;
};

}  // namespace quor::editor
