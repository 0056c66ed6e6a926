// The lab pages' shared texts in both languages: what the page model adds to a control on its own.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/texts/ui_texts.h"

namespace quor::editor {

enum class LabPageText : std::uint8_t {
    NotReadBack,  ///< the tooltip of a control whose group row the pull does not take back
};
/// The text of `key` in `language`.
std::string_view lab_page_text(LabPageText key, Language language);

}  // namespace quor::editor
