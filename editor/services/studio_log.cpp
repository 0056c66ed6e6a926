/*
 * Keeps a capped log and one toast with a single place behind it. The three toast writers all go
 * through `toast`, which logs the text at once and either shows it or, while a lasting toast has
 * time left, parks it in `waiting_toast`. `step_toast` runs the time down and moves the parked
 * toast up without logging it a second time.
 */
#include "editor/services/studio_log.h"

#include <utility>

#include "engine/core/text_util.h"

namespace quor::editor {

void StudioLog::add(std::string text) {
    // Lines repeat names from outside (files, plugins, keys): each stays one line of the log.
    lines.push_front(detail::printable_text(text));
    while (lines.size() > kLogLimit) lines.pop_back();
}

namespace {

bool lasting_shown(const StudioLog& log) { return log.toast_lasts && log.toast_time_left > 0.0f; }

}  // namespace

void StudioLog::toast(std::string text) {
    if (lasting_shown(*this)) {
        waiting_toast = WaitingToast{detail::printable_text(text), {}, {}};
        add(std::move(text));
        return;
    }
    toast_text = detail::printable_text(text);
    toast_en.clear();
    toast_tr.clear();
    toast_lasts = false;
    toast_time_left = kToastSeconds;
    add(std::move(text));
}

void StudioLog::toast_in_both(std::string en, std::string tr, bool turkish) {
    toast(turkish ? tr : en);
    // A toast can still be waiting from before while `toast_lasting` has just put a new one on
    // show, so both checks are needed: without the second, the new pair would be written onto the
    // older waiting toast.
    if (waiting_toast && lasting_shown(*this)) {
        waiting_toast->en = detail::printable_text(en);
        waiting_toast->tr = detail::printable_text(tr);
        return;
    }
    toast_en = detail::printable_text(en);
    toast_tr = detail::printable_text(tr);
}

void StudioLog::toast_lasting(std::string en, std::string tr, bool turkish) {
    toast_lasts = false;  // a newer place to name takes the place of the one shown
    toast_in_both(std::move(en), std::move(tr), turkish);
    // Set last, because `toast` clears the flag on the toast it shows.
    toast_lasts = true;
}

void StudioLog::step_toast(float dt) {
    if (toast_time_left > 0.0f) toast_time_left = toast_time_left > dt ? toast_time_left - dt : 0.0f;
    if (toast_time_left > 0.0f || !toast_lasts) return;
    toast_lasts = false;
    if (!waiting_toast) return;
    WaitingToast next = std::move(*waiting_toast);
    waiting_toast.reset();
    toast_text = std::move(next.text);
    toast_en = std::move(next.en);
    toast_tr = std::move(next.tr);
    toast_time_left = kToastSeconds;
}

std::string_view StudioLog::toast_in(bool turkish) const {
    if (toast_en.empty() || toast_tr.empty()) return toast_text;
    if (toast_text != toast_en && toast_text != toast_tr) return toast_text;  // written over since
    return turkish ? toast_tr : toast_en;
}

}  // namespace quor::editor
