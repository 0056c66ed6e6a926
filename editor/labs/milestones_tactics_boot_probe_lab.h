// The milestones, tactics overlay, boot and roster probe lab as a module: its place in the bar, the director it tunes,
// its tab state and its page.
#pragma once

#include <string>
#include <string_view>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The note the lab's status line shows until the first action.
inline constexpr std::string_view kMilestonesProbeReadyNote =
    "\xE2\x9C\x93 Hazir \xE2\x80\x94 TARIHI 70. ALT SEKME \xE2\x98\x85 (Wave 115 \xC2\xB7 115K+ Sub-1K \xC2\xB7 97/97 "
    "WASM \xC2\xB7 310/310 CTest \xC2\xB7 4.187L Port!)";

/// The lab's own values for the life of the process (never saved): its status text, the ready note at first.
struct MilestonesProbeTabState {
    lab::LabStatus status{true, std::string(kMilestonesProbeReadyNote)};
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct MilestonesTacticsBootProbeModule {
    static constexpr LabPlace place{70, "FL Milestones, Tactics Overlay, Main Boot & Roster/Cadence Probe (70 ★)", "FL Dönüm Noktaları, Taktik Overlay, Ana Boot & Kadro/Tempo Probu (70 ★)"};
    using Director = jov::MilestonesTacticsBootProbeDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(
            jov::kMilestonesTacticsBootProbeGroup, &jov::JovProjectWorkspace::milestones_tactics_boot_probe);
    MilestonesProbeTabState tab;
    /// Builds the page (editor/lab_tabs/milestones_tactics_boot_probe_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::MilestonesTacticsBootProbeDirector> {
    using type = labs::MilestonesTacticsBootProbeModule;
};

}  // namespace quor::editor
