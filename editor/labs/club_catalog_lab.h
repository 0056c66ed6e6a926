// The club catalogue lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct ClubCatalogModule {
    static constexpr LabPlace place{6, "Club Catalog", "Kulüp Kataloğu", SubTabCount::Clubs};
    /// Draws the page (editor/lab_tabs/club_catalog_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
