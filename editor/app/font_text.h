// Texts shown through the studio's font: symbols the loaded font has no glyph for (the emoji at the start of
// some labels) are left out of what is drawn instead of showing as a question mark; rows of buttons wrap instead
// of running past the window's edge.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quor::editor {

/// The UTF-8 text without the characters the current UI font cannot draw (and one space after each of them).
/// Needs a current UI context with a built font; the text is returned unchanged without one.
std::string drawable_text(std::string_view utf8);

/// The text shortened to fit `width` as `measure` sizes texts: whole when it fits, else without its last
/// " (...)" part when that fits, else cut at a character boundary and ended with "...".
std::string fit_text(std::string_view text, float width, const std::function<float(std::string_view)>& measure);
/// The same, sized by the current UI font.
std::string fit_text(std::string_view text, float width);

/// Keeps the next item on the current line when an item `next_width` wide still fits the window, else lets it
/// start a new line (rows of buttons in narrow windows).
void same_line_if_fits(float next_width);
/// The same for a button with this label.
void same_line_if_fits(const char* next_button_label);
/// The next field takes the window's width but for its own label (rows of three numbers need the room).
void fit_next_to_label(const char* label);

}  // namespace quor::editor
