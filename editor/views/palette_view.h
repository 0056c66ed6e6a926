// The command palette's own state.
#pragma once

#include <cstddef>
#include <string>

namespace quor::editor {

struct PaletteView {
    bool open = false;
    /// The query field takes the keyboard on the next frame.
    bool focus_request = false;
    std::string query;
    /// The shown row the arrow keys picked, drawn selected (0, the first, when none was picked): Enter runs it.
    /// Another query starts from the first row again.
    std::size_t picked = 0;
};

}  // namespace quor::editor
