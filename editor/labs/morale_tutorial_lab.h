// The morale, tutorial and match clock lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/tactics/morale_tutorial_director.h"

namespace quor::editor::labs {

struct MoraleTutorialModule {
    static constexpr LabPlace place{36, "Morale, Tutorial & Clock", "Moral, Eğitim, Saat & Birikinti"};
    using Director = jov::MoraleTutorialClockDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Before staging: the heavy-rain puddles shown.
    void prepare_staging() { director.config.show_heavy_rain_puddles = true; }
    /// Draws the page (editor/lab_tabs/morale_tutorial_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
