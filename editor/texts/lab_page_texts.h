// The lab pages' shared texts in both languages: what the page model adds to a control on its own.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/texts/ui_texts.h"

namespace quor::editor {

enum class LabPageText : std::uint8_t {
    NotReadBack,          ///< the tooltip of a control whose value the group keeps and the pull does not take back
    NotReadBackComputed,  ///< the tooltip of a control of which the group keeps only what is computed from it
};
/// The text of `key` in `language`.
std::string_view lab_page_text(LabPageText key, Language language);

}  // namespace quor::editor
