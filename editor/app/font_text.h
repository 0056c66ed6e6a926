// Texts shown through the studio's font: symbols the loaded font has no glyph for (the emoji at the start of
// some labels) are left out of what is drawn instead of showing as a question mark; rows of buttons wrap, lines
// are shortened and fields put their label above them instead of running past the window's edge.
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
/// After a `SameLine`, moves an item `width` wide that would run past the region's right edge (the window's, or
/// the table column's) to the start of the next line; does nothing on a fresh line. The dock's buttons call it,
/// so their rows wrap in a narrow dock.
void wrap_if_past_edge(float width);
/// The label a button shows in `room`: the label itself when it fits, else its visible text shortened with "..."
/// followed by "###" and the whole label (so the button keeps one id whatever it shows).
std::string fit_button_label(const char* label, float room);
/// The same for a checkbox's label.
std::string fit_checkbox_label(const char* label, float room);
/// The same for a selectable row's label.
std::string fit_selectable_label(const char* label, float room);
/// Sets the next field's width to `wanted`, or less so that the field and its label end inside the region.
void fit_field_width(float wanted, const char* label);
/// A tooltip with the whole visible text of `label` while the last item, drawn as `shown`, is hovered and
/// `shown` is a shortened form of it.
void tooltip_when_shortened(const std::string& shown, const char* label);
/// A text in the current colour wrapped at the region's edge, broken only at its spaces (and at its line breaks)
/// so that figures such as "0.35x" or "22.0m" stay whole on one line; a word wider than the region is shortened
/// with "..." on a line of its own, the whole text in a tooltip then. Drawn as one item.
void wrapped_text(std::string_view text);
/// A line of text (a value shown to the user) in the current colour, shortened with "..." to the room left on
/// the line, its whole text in a tooltip when shortened.
void fitted_text_line(const std::string& text);
/// The same beside the last item when it fits there, else on the next line.
void same_line_text_if_fits(const std::string& text);
/// The same, the place chosen for `laid_out_for` (the widest text the line may show), so that it stays while
/// the text changes.
void same_line_text_if_fits(const std::string& text, const std::string& laid_out_for);
/// The label to give the next field: the label itself when it fits beside the field at its width and the field
/// there still shows its content whole (`content_width`, one of the widths below), else the label is drawn on a
/// line of its own above a field as wide as the region, and the field gets a hidden label. A hidden label ("##id")
/// stays as it is.
std::string label_beside_or_above(const char* label, float content_width = 0.0f);
/// The width a field needs to show `value` whole: the text and the frame's padding on both sides.
float value_field_width(const char* value);
/// The width a combo needs to show `preview` whole: the text, the frame's padding and the arrow button.
float combo_field_width(const char* preview);
/// The width `count` number fields side by side need to show `widest` whole in each.
float number_fields_width(int count, const char* widest);
/// The widest number a field of `format` (a float format, or an integer one when `integer`) is laid out for: the
/// wider end of its range when it has one (`lo` < `hi`), else a signed value of four whole digits; `value` only
/// when it is wider still. A panel's layout so stands still while a running game or animation moves the values.
std::string laid_out_number(const char* format, double lo, double hi, double value, bool integer = false);
/// The width a colour edit with `channels` number fields (0 to 255) beside its swatch needs to show each number.
float colour_edit_width(int channels);
/// Begins a combo with its label beside it or above it (as `label_beside_or_above` for its preview) and its
/// preview shortened with "..." to the frame, the whole preview in a tooltip then. True while its list is open
/// (then end it with EndCombo).
bool begin_fitted_combo(const char* label, const char* preview);
/// The same, the label's place chosen for `laid_out_for` (the widest preview the combo may show) rather than the
/// preview of the moment, so that it stays while a running game changes the choice.
bool begin_fitted_combo(const char* label, const char* preview, const char* laid_out_for);
/// The width of a button with this label, and of a checkbox with it.
float button_width(const char* label);
float checkbox_width(const char* label);
/// The next field takes the window's width but for its own label (rows of three numbers need the room).
void fit_next_to_label(const char* label);

}  // namespace quor::editor
