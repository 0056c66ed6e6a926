// The milestones, tactics overlay, boot and roster probe lab as a module: its place in the bar, the director it tunes
// and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"

namespace quor::editor::labs {

struct MilestonesTacticsBootProbeModule {
    static constexpr LabPlace place{70, "FL Milestones, Tactics Overlay, Main Boot & Roster/Cadence Probe (70 ★)", "FL Dönüm Noktaları, Taktik Overlay, Ana Boot & Kadro/Tempo Probu (70 ★)"};
    using Director = jov::MilestonesTacticsBootProbeDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/milestones_probe_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
