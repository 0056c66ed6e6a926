// The development and GPU budget lab as a module: its place in the bar, the selected player and the render settings
// it edits without a renderer, and its page.
#pragma once

#include <cstdint>

#include "editor/labs/lab_module.h"
#include "engine/render/render_settings.h"

namespace quor::editor {

/// The lab's own values for the life of the process (never saved).
struct DevelopmentTabState {
    std::int32_t sel_idx = 0;  ///< the selected player of the development squad
    /// The level-of-detail bias and viewport size the lab edits and reads while the studio runs without a renderer.
    RenderSettings headless_render;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct DevelopmentBudgetModule {
    static constexpr LabPlace place{24, "Development & GPU Budget", "Gelişim & GPU Bütçesi"};
    DevelopmentTabState tab;
    /// Builds the page (editor/lab_tabs/development_budget_tab.cpp): it reports on the studio's shared status line.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
