// The command palette's own texts in both languages.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/texts/ui_texts.h"

namespace quor::editor {

enum class PaletteText : std::uint8_t { Title, SearchHint, NoMatch, OpenPluginManager };
/// The palette's own texts in the language.
std::string_view palette_text(PaletteText key, Language language);

}  // namespace quor::editor
