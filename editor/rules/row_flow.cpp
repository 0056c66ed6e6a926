/*
 * Answers whether items fit by comparing plain widths, so a caller can choose between wrapping,
 * stacking and columns before it draws.
 */
#include "editor/rules/row_flow.h"

namespace quor::editor {

bool fits_on_line(float line_end, float spacing, float next_width, float right_edge) {
    return line_end + spacing + next_width <= right_edge;
}

bool label_fits_beside(float label_width, float room) { return label_width <= room; }

int columns_that_fit(float region_width, int wanted, float min_column_width) {
    if (wanted < 1) return 1;
    if (!(min_column_width > 0.0f)) return wanted;
    const float fit = region_width / min_column_width;
    if (!(fit >= 1.0f)) return 1;  // also a region of no width (or NaN)
    // With 800 of width and a minimum of 300 the ratio is 2.67, so 2 of 3 wanted columns fit.
    // Comparing before the cast keeps a huge or infinite ratio from being converted to int.
    return fit >= static_cast<float>(wanted) ? wanted : static_cast<int>(fit);
}

}  // namespace quor::editor
