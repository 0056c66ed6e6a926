// The choreography, Zavoni library, menu and career API lab as a module: its place in the bar, the director it tunes
// and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/online/choreo_zavoni_menu_api_director.h"

namespace quor::editor::labs {

struct ChoreoZavoniMenuApiModule {
    static constexpr LabPlace place{68, "Choreo Editor, Zavoni Rig Lab, Main Menu & Career API (68 ★)", "Koreografi Editörü, Zavoni Rig Labı, Ana Menü & Kariyer API (68 ★)"};
    using Director = jov::ChoreoZavoniMenuApiDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/choreo_menu_api_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
