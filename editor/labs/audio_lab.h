// The audio lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct AudioModule {
    static constexpr LabPlace place{12, "Audio, Announcer & PA", "Ses, Spiker & PA Yankı"};
    /// Draws the page (editor/lab_tabs/audio_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
