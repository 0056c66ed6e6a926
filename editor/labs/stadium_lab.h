// The stadium lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct StadiumModule {
    static constexpr LabPlace place{9, "Stadium, Pitch & Net Lab", "Saha, Kale Ağı & Atmosfer"};
    /// Builds the page (editor/lab_tabs/stadium_tab.cpp) over the stadium environment, the nets and the scene.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
