/*
 * Names the command modifier for the build platform and puts it into chords and longer texts.
 */
#include "editor/texts/shortcut_labels.h"

namespace quor::editor {

ModifierNames host_modifier_names() {
#if defined(__APPLE__)
    return ModifierNames::Cmd;
#else
    return ModifierNames::Ctrl;
#endif
}

std::string shortcut_label(std::string_view chord, ModifierNames names) {
    std::string label = names == ModifierNames::Cmd ? "Cmd+" : "Ctrl+";
    return label.append(chord);
}

std::string platform_shortcut_text(std::string_view text, ModifierNames names) {
    const std::string_view modifier = names == ModifierNames::Cmd ? "Cmd+" : "Ctrl+";
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find("Cmd+", at);
        // With no further match the count is huge, and substr clamps it to the rest of the text.
        out.append(text.substr(at, found - at));
        if (found == std::string_view::npos) return out;
        out.append(modifier);
        // Skips the four characters of "Cmd+" in the source, so text already written to out is not
        // searched again.
        at = found + 4;
    }
}

std::string with_shortcut(std::string_view text, std::string_view chord, ModifierNames names) {
    return std::string(text) + " (" + shortcut_label(chord, names) + ")";
}

}  // namespace quor::editor
