// The media, press and sponsors lab as a module: its place in the bar and its page.
#pragma once

#include "editor/labs/lab_module.h"

namespace quor::editor::labs {

struct MediaPressModule {
    static constexpr LabPlace place{23, "Media, Press & Sponsors", "Medya, Basın & Sponsor"};
    /// Draws the page (editor/lab_tabs/media_press_tab.cpp).
    void page(LabTabContext& ctx);
};

}  // namespace quor::editor::labs
