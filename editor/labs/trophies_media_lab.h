// The trophies, finances, friendlies and media lab as a module: its place in the bar, the director it tunes and its
// page.
#pragma once

#include "editor/labs/lab_module.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_director.h"

namespace quor::editor::labs {

struct TrophiesFinancesFriendlyMediaModule {
    static constexpr LabPlace place{73, "Trophies, Career Finances, Online Friendly & Media/RodOzovi (73 · 100 WASM ★)", "Kupa Müzesi, Kariyer Finans, Online Dostluk & Medya/RodOzovi (73 · 100 WASM ★)"};
    using Director = jov::TrophiesFinancesFriendlyMediaDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// Draws the page (editor/lab_tabs/trophies_media_tab.cpp), over this module's `director`.
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
