// Where the next item of a row goes in a narrow window: beside the last one when it still fits, else at the start
// of the next line; and whether a field's label fits beside the field or takes a line of its own.
#pragma once

namespace quor::editor {

/// True when an item `next_width` wide, placed `spacing` after a line that ends at `line_end`, still ends at or
/// before `right_edge`; false starts it on the next line. An item wider than the whole region is still kept beside
/// the first item of a line only when it fits, so it always gets the next line's full width.
bool fits_on_line(float line_end, float spacing, float next_width, float right_edge);

/// True when a label `label_width` wide fits in `room`, the width a field leaves on its right for its label.
bool label_fits_beside(float label_width, float room);

/// How many of `wanted` side-by-side columns a region `region_width` wide holds when each needs at least
/// `min_column_width`: at least one (the columns then stack), at most `wanted`.
int columns_that_fit(float region_width, int wanted, float min_column_width);

}  // namespace quor::editor
