// The animated figure, career hub, squad builder and club facilities lab as a module: its place in the bar, the
// director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"

namespace quor::editor::labs {

struct FigureHubBuilderFacilitiesModule {
    static constexpr LabPlace place{69, "3D AnimatedFigure, Career Hub, Builder 32 & Facilities (69 ★)", "3B AnimatedFigure, Kariyer Hub, Takım Kurucu 32 & Tesis/Fesih (69 ★)"};
    using Director = jov::FigureHubBuilderFacilitiesDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/figure_hub_builder_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
