// The tournaments and kits lab as a module: its place in the bar, its tab state and its page.
#pragma once

#include <optional>

#include "editor/labs/lab_module.h"
#include "jov/workspace_groups/competition_kit_record.h"

namespace quor::editor {

/// The tab's own values for the life of the process (never saved).
struct CompetitionKitTabState {
    bool edit_away = false;  ///< the pattern combo, colour editors and presets edit the away kit
    /// The group as it was when the director last refused a rebuild: not retried while it stays so.
    std::optional<jov::CompetitionKitWorkspaceSnapshot> refused;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct CompetitionKitModule {
    static constexpr LabPlace place{15, "Tournaments & Kits", "Turnuva & Forma"};
    CompetitionKitTabState tab;
    /// Builds the page (editor/lab_tabs/competition_kit_tab.cpp): the kit forge over the competition and kit group
    /// and the competition engine over the shared competition director; it reports on the studio's status line.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
