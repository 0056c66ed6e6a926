// The club catalogue lab as a module: its place in the bar, the table's filters and its page.
#pragma once

#include <string>

#include "editor/labs/lab_module.h"

namespace quor::editor {

/// The table's filters, kept for the life of the process and never saved.
struct ClubCatalogTabState {
    std::string search;  ///< at most 95 bytes, as typed
    std::string league;  ///< the league id listed; empty lists every league
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct ClubCatalogModule {
    static constexpr LabPlace place{6, "Club Catalog", "Kulüp Kataloğu", SubTabCount::Clubs};
    ClubCatalogTabState tab;
    /// Builds the page (editor/lab_tabs/club_catalog_tab.cpp) over the catalogue, the venue match and the lab squads.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
