/*
 * Finds the text by key and language, then swaps its "Cmd+" for the platform's modifier.
 */
#include "editor/texts/palette_texts.h"

namespace quor::editor {
namespace {

// Rows are written with "Cmd+" in both languages. Some literals break after \x9F because a
// following "a" or "e" is a hex digit and would join the escape.
constexpr auto kPaletteTexts = text_table<PaletteText>({
    {PaletteText::Title, "QuorGameStudio Command Palette (Cmd+K | ESC: Close)",
     "QuorGameStudio Komut Paleti (Cmd+K | ESC: Kapat)"},
    {PaletteText::SearchHint, "Search commands, templates, shaders, or entities...",
     "Komut, \xC5\x9F" "ablon, efekt veya entity ara..."},
    {PaletteText::NoMatch, "No matching command or entity.", "E\xC5\x9Fle\xC5\x9F" "en komut veya entity bulunamad\xC4\xB1."},
    {PaletteText::OpenPluginManager, "Open Plugin Manager", "Eklenti Y\xC3\xB6neticisini A\xC3\xA7 (Plugins)"},
});

}  // namespace

std::string palette_text(PaletteText key, Language language, ModifierNames names) {
    return platform_shortcut_text(kPaletteTexts(key, language), names);
}

}  // namespace quor::editor
