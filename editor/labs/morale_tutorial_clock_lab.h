// The morale, tutorial and match clock lab as a module: its place in the bar, the director it tunes, its tab state and
// its page.
#pragma once

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/tactics/morale_tutorial_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved): its status line.
struct MoraleTutorialTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct MoraleTutorialClockModule {
    static constexpr LabPlace place{36, "Morale, Tutorial & Clock", "Moral, Eğitim, Saat & Birikinti"};
    using Director = jov::MoraleTutorialClockDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    static constexpr auto group =
        lab::config_group(jov::kMoraleTutorialClockGroup, &jov::JovProjectWorkspace::morale_tutorial_clock);
    /// Before staging: the heavy-rain puddles shown.
    void prepare_staging() { director.config.show_heavy_rain_puddles = true; }
    MoraleTutorialTabState tab;
    /// Builds the page (editor/lab_tabs/morale_tutorial_clock_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::MoraleTutorialClockDirector> {
    using type = labs::MoraleTutorialClockModule;
};

}  // namespace quor::editor
