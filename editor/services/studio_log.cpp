#include "editor/services/studio_log.h"

#include <utility>

#include "engine/core/text_util.h"

namespace quor::editor {

void StudioLog::add(std::string text) {
    // Lines repeat names from outside (files, plugins, keys): each stays one line of the log.
    lines.push_front(detail::printable_text(text));
    while (lines.size() > kLogLimit) lines.pop_back();
}

void StudioLog::toast(std::string text) {
    toast_text = detail::printable_text(text);
    toast_en.clear();
    toast_tr.clear();
    toast_time_left = kToastSeconds;
    add(std::move(text));
}

void StudioLog::toast_in_both(std::string en, std::string tr, bool turkish) {
    toast(turkish ? tr : en);
    toast_en = detail::printable_text(en);
    toast_tr = detail::printable_text(tr);
}

std::string_view StudioLog::toast_in(bool turkish) const {
    if (toast_en.empty() || toast_tr.empty()) return toast_text;
    if (toast_text != toast_en && toast_text != toast_tr) return toast_text;  // written over since
    return turkish ? toast_tr : toast_en;
}

}  // namespace quor::editor
