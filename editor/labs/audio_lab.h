// The audio lab as a module: its place in the bar, the cue browser's filter and search, and its page.
#pragma once

#include <string>

#include "editor/labs/lab_module.h"

namespace quor::editor {

/// The cue browser's category filter and search text, kept for the life of the process.
struct AudioTabState {
    std::string filter = "all";
    std::string search;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct AudioModule {
    static constexpr LabPlace place{12, "Audio, Announcer & PA", "Ses, Spiker & PA Yankı"};
    AudioTabState tab;
    /// Builds the page (editor/lab_tabs/audio_tab.cpp) over the studio audio profile, the engine and the cue director.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs
