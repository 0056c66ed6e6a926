// The studio's log and toast: the newest 160 lines first, and the one toast shown over the viewport.
#pragma once

#include <deque>
#include <string>

namespace quor::editor {

/// The log lines and the toast with its remaining time.
struct StudioLog {
    /// Newest first; at most kLogLimit lines.
    std::deque<std::string> lines;
    std::string toast_text;
    float toast_time_left = 0.0f;

    static constexpr std::size_t kLogLimit = 160;
    static constexpr float kToastSeconds = 3.2f;

    /// Adds a line at the front, dropping the oldest beyond kLogLimit.
    void add(std::string text);
    /// Shows the text as the toast for kToastSeconds and logs it.
    void toast(std::string text);
};

}  // namespace quor::editor
