// The club builder and store lab as a module: its place in the bar, its status line and market filters, and its
// page.
#pragma once

#include <cstdint>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/club/club_builder_fields.h"
#include "jov/rules/club/club_builder_record.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct ClubBuilderTabState {
    lab::LabStatus status;
    std::int32_t role = 0;  ///< row of `club_builder_roles()`
    std::int32_t sort = 0;  ///< 0 OVR (high), 1 price (low), 2 age (young)
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct ClubBuilderModule {
    static constexpr LabPlace place{27, "Club Builder & Store", "Takım Kurucu & Mağaza"};
    static constexpr auto group = lab::shared_record_group(
        jov::kClubBuilderGroup, &jov::JovProjectWorkspace::club_builder,
        &jov::take_club_builder_record, &jov::capture_club_builder_record,
        [](auto& shared) -> auto& { return shared.club_builder_director; });
    ClubBuilderTabState tab;
    /// Builds the page (editor/lab_tabs/club_builder_tab.cpp) over the shared club builder director.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
