#include "editor/services/studio_log.h"

#include <utility>

namespace quor::editor {

void StudioLog::add(std::string text) {
    lines.push_front(std::move(text));
    while (lines.size() > kLogLimit) lines.pop_back();
}

void StudioLog::toast(std::string text) {
    toast_text = text;
    toast_time_left = kToastSeconds;
    add(std::move(text));
}

}  // namespace quor::editor
