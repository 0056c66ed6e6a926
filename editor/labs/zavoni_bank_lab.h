// The Zavoni clip bank lab as a module: its place in the bar, the table's filters and its page.
#pragma once

#include <string>

#include "editor/labs/lab_module.h"

namespace quor::editor {

/// The table's filters, kept for the life of the process and never saved.
struct ZavoniBankTabState {
    std::string search;         ///< at most 95 bytes, as typed
    bool contact_only = false;  ///< only contact-marked clips
    int category = -1;          ///< -1 every category, else a category 0..6
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct ZavoniBankModule {
    static constexpr LabPlace place{8, "Zavoni Animations", "Zavoni Animasyonlar", SubTabCount::ZavoniClips};
    ZavoniBankTabState tab;
    /// Builds the page (editor/lab_tabs/zavoni_bank_tab.cpp) over the studio's clip catalogue and demo rig.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
