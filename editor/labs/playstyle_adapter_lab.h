// The play styles and affinity adapter lab as a module: its place in the bar, the director it tunes and its page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/tactics/play_style_adapter_director.h"

namespace quor::editor::labs {

struct PlaystyleAdapterModule {
    static constexpr LabPlace place{32, "PlayStyles & Affinity", "PlayStyle & Mevki Adaptörü"};
    using Director = jov::PlayerPlayStyleAdapterDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/playstyle_adapter_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
