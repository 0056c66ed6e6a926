#include "editor/services/studio_log.h"

#include <utility>

namespace quor::editor {

void StudioLog::add(std::string text) {
    lines.push_front(std::move(text));
    while (lines.size() > kLogLimit) lines.pop_back();
}

void StudioLog::toast(std::string text) {
    toast_text = text;
    toast_en.clear();
    toast_tr.clear();
    toast_time_left = kToastSeconds;
    add(std::move(text));
}

void StudioLog::toast_in_both(std::string en, std::string tr, bool turkish) {
    toast(turkish ? tr : en);
    toast_en = std::move(en);
    toast_tr = std::move(tr);
}

std::string_view StudioLog::toast_in(bool turkish) const {
    if (toast_en.empty() || toast_tr.empty()) return toast_text;
    if (toast_text != toast_en && toast_text != toast_tr) return toast_text;  // written over since
    return turkish ? toast_tr : toast_en;
}

}  // namespace quor::editor
