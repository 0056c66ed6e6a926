// Where the next item of a row goes in a narrow window: beside the last one when it still fits, else at the start
// of the next line; whether a field's label fits beside the field, and where a value's caption ends; how far a
// picture shrinks to the room it has; and where a text breaks into lines.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace quor::editor {

/// True when an item `next_width` wide, placed `spacing` after a line that ends at `line_end`, still ends at or
/// before `right_edge`; false starts it on the next line. An item wider than the whole region is still kept beside
/// the first item of a line only when it fits, so it always gets the next line's full width.
bool fits_on_line(float line_end, float spacing, float next_width, float right_edge);

/// True when a label `label_width` wide fits in `room`, the width a field leaves on its right for its label.
bool label_fits_beside(float label_width, float room);

/// True when the label fits beside its field (as `label_fits_beside`) and the field, `field_width` wide there, shows
/// its content whole: its value, its preview, or its numbers side by side, `content_width` in all. False puts the
/// label on a line of its own above a field as wide as the region.
bool label_and_content_fit_beside(float label_width, float room, float field_width, float content_width);

/// How many of `wanted` side-by-side columns a region `region_width` wide holds when each needs at least
/// `min_column_width`: at least one (the columns then stack), at most `wanted`.
int columns_that_fit(float region_width, int wanted, float min_column_width);

/// A value format's caption and its value part: "Drag Cd: %.2f" is "Drag Cd:" and "%.2f". The caption ends at the
/// last ": " before the format's first conversion (a "%" that is not "%%"); a format without a conversion, or
/// without a ": " before it, has no caption and is all value.
struct CaptionAndValue {
    std::string_view caption;
    std::string_view value;
};
CaptionAndValue caption_and_value(std::string_view format);

/// The least scale a picture is drawn at: past it a narrower region cuts the picture instead of shrinking it more.
inline constexpr float kLeastPictureScale = 0.25f;
/// The scale a picture `natural_width` wide is drawn at in a region `room` wide, its height scaled alike: 1 when it
/// fits, else room / natural_width, never below kLeastPictureScale (nor for a room of no width or NaN).
float picture_scale(float natural_width, float room);

/// The text broken at its spaces into lines that each measure at most `width` as `measure` sizes texts (no line
/// starts or ends with the space it broke at); a word wider than `width` takes a line of its own and stays
/// whole. An empty text gives no line.
std::vector<std::string_view> wrapped_lines(std::string_view text, float width,
                                            const std::function<float(std::string_view)>& measure);

}  // namespace quor::editor
