// The facility mind and business lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/club/facility_mind_director.h"

namespace quor::editor::labs {

struct FacilityMindModule {
    static constexpr LabPlace place{46, "Facility Clock, Mind, Businesses & Focus", "Tesis Saati, Zihin Kanıtı, İşletme & Odak"};
    using Director = jov::FacilityMindBusinessFocusDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/facility_mind_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
