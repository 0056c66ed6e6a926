/*
 * Joins shown text, mark and id into one label.
 */
#include "editor/texts/keyed_label.h"

namespace quor::editor {

std::string keyed_label(std::string_view shown, std::string_view id) {
    // Stripped so that "###A" does not become "######A" after the append.
    if (id.starts_with(kLabelIdMark)) id.remove_prefix(kLabelIdMark.size());
    std::string label;
    label.reserve(shown.size() + kLabelIdMark.size() + id.size());
    label.append(shown).append(kLabelIdMark).append(id);
    return label;
}

}  // namespace quor::editor
