// How menus, hints and reference texts name a shortcut on the platform the studio was built for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::editor {

/// How menus and hints name the command modifier: "Cmd" on macOS, "Ctrl" on the other platforms, where
/// the studio's shortcuts take Control.
enum class ModifierNames : std::uint8_t { Ctrl, Cmd };
/// The names of the platform the studio was built for.
ModifierNames host_modifier_names();
/// A shortcut as menus show it: the command modifier, "+" and the rest of the chord ("Shift+N" gives
/// "Ctrl+Shift+N" or "Cmd+Shift+N").
std::string shortcut_label(std::string_view chord, ModifierNames names = host_modifier_names());
/// A reference text written with "Cmd+" for the command modifier, with the platform's name for it in its place.
std::string platform_shortcut_text(std::string_view text, ModifierNames names = host_modifier_names());
/// The text followed by the shortcut in parentheses: "Save (Ctrl+S)".
std::string with_shortcut(std::string_view text, std::string_view chord, ModifierNames names = host_modifier_names());

}  // namespace quor::editor
