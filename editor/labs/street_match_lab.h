// The street match and surface physics lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/street_match_surface_director.h"

namespace quor::editor::labs {

struct StreetMatchModule {
    static constexpr LabPlace place{34, "Street & Surface Physics", "Halı Saha & Zemin Fiziği"};
    using Director = jov::StreetMatchSurfaceDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/street_match_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
