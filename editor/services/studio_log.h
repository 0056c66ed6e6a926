// The studio's log and toast: the newest 160 lines first, and the one toast shown over the viewport.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace quor::editor {

/// The log lines and the toast with its remaining time.
struct StudioLog {
    /// Newest first; at most kLogLimit lines.
    std::deque<std::string> lines;
    std::string toast_text;
    float toast_time_left = 0.0f;
    /// The toast in English and in Turkish when its writer gave both (else empty).
    std::string toast_en;
    std::string toast_tr;
    /// The toast shown names where data went (`toast_lasting`): no other takes its place before its time is up.
    bool toast_lasts = false;
    /// The newest toast written while a lasting one shows: it follows when that one's time is up.
    struct WaitingToast {
        std::string text, en, tr;
    };
    std::optional<WaitingToast> waiting_toast;

    static constexpr std::size_t kLogLimit = 160;
    static constexpr float kToastSeconds = 3.2f;

    /// Adds a line at the front, dropping the oldest beyond kLogLimit.
    void add(std::string text);
    /// Shows the text as the toast for kToastSeconds and logs it; while a lasting toast shows, the text waits for it
    /// (logged at once, and only the newest waits).
    void toast(std::string text);
    /// `toast` of the text in the language (Turkish when `turkish`), keeping both, so that a language switch while it
    /// shows does not leave it in the other language (the log keeps the line as it was written).
    void toast_in_both(std::string en, std::string tr, bool turkish);
    /// `toast_in_both` of a toast that names where data went (a file written, a folder): it shows its whole time
    /// over what comes after it, taking the place of any toast but another lasting one.
    void toast_lasting(std::string en, std::string tr, bool turkish);
    /// Counts the toast's time down by `dt` seconds; when a lasting toast's time is up, the toast that waited shows
    /// for its own time.
    void step_toast(float dt);
    /// The toast in the language (Turkish when `turkish`): its writer's version in it while `toast_text` is still one
    /// of the two, else `toast_text`.
    std::string_view toast_in(bool turkish) const;
};

}  // namespace quor::editor
