// The command palette's own state.
#pragma once

#include <string>

namespace quor::editor {

struct PaletteView {
    bool open = false;
    /// The query field takes the keyboard on the next frame.
    bool focus_request = false;
    std::string query;
};

}  // namespace quor::editor
