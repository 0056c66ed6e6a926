// The command palette's own texts in both languages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/texts/shortcut_labels.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {

enum class PaletteText : std::uint8_t { Title, SearchHint, NoMatch, OpenPluginManager };
/// The palette's own texts in the language, the command modifier named as the platform names it.
std::string palette_text(PaletteText key, Language language, ModifierNames names = host_modifier_names());

}  // namespace quor::editor
