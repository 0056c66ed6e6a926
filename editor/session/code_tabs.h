// The project's open code files as tabs, with the code editor tab's view values kept between frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/views/text_buffer.h"

namespace quor::editor {

/// One open project file.
struct OpenCodeTab {
    std::string path;          ///< relative to the project root; identifies the tab
    std::uint8_t layer = 0;    ///< project layer of the index entry with the same path, else 0
    std::string text;
    bool read_only = false;    ///< longer than kCodePreviewLimit: only its start is loaded, never saved
    bool modified = false;
};

/// Largest part of a file the code tabs load (512 KiB).
inline constexpr std::uint64_t kCodePreviewLimit = 524288;
/// Tabs kept open while clean tabs exist.
inline constexpr std::size_t kMaxCleanCodeTabs = 16;

/// The code editor tab's values.
struct CodeEditorView {
    bool syntax_view = false;          ///< the coloured read-only view instead of the editable text
    bool find_open = false;            ///< the find and replace row is shown
    bool find_focus_request = false;   ///< the find field takes the keyboard on the next frame
    TextBuffer<128> find_text{};
    TextBuffer<128> replace_text{};
    bool case_sensitive = false;
    int current_match = 0;
    int go_to_line = 1;
    TextBuffer<256> new_file_path = make_text_buffer<256>("scripts/gameplay.ts");
};

/// The open code files and the code editor tab's view.
struct CodeTabs {
    std::vector<OpenCodeTab> tabs;
    int active = -1;
    /// The older single-file editor's fields, mirroring the active tab.
    OpenCodeTab legacy;
    /// Code editor tab: display mode, find bar, go-to line and new-file path.
    CodeEditorView view;
};

}  // namespace quor::editor
