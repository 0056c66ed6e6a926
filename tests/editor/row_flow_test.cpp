// The row rule of narrow windows: the next item stays beside the last while it fits, else starts the next line.
#include <gtest/gtest.h>

#include "editor/rules/row_flow.h"

namespace quor::editor {
namespace {

TEST(RowFlow, TheNextItemStaysOnTheLineOnlyWhileItFits) {
    struct Row {
        float line_end, spacing, next_width, right_edge;
        bool stays;
    };
    const Row rows[] = {
        {100, 8, 142, 250, true},    // ends exactly at the edge
        {100, 8, 143, 250, false},   // one pixel past it
        {100, 8, 0, 250, true},      // an empty item
        {242, 8, 0, 250, true},
        {243, 8, 0, 250, false},     // the spacing alone runs past the edge
        {20, 8, 400, 250, false},    // wider than the region: a line of its own
        {-50, 8, 100, 60, true},     // a window scrolled to the left
    };
    for (const Row& r : rows)
        EXPECT_EQ(fits_on_line(r.line_end, r.spacing, r.next_width, r.right_edge), r.stays)
            << r.line_end << " + " << r.spacing << " + " << r.next_width << " vs " << r.right_edge;
}

TEST(RowFlow, ALabelWiderThanItsRoomTakesALineOfItsOwn) {
    struct Row {
        float label_width, room;
        bool beside;
    };
    const Row rows[] = {{80, 80, true}, {80.5f, 80, false}, {0, 0, true}, {10, -5, false}};
    for (const Row& r : rows) EXPECT_EQ(label_fits_beside(r.label_width, r.room), r.beside) << r.label_width;
}

TEST(RowFlow, ColumnsStackWhenTheRegionIsTooNarrowForThemSideBySide) {
    struct Row {
        float region;
        int wanted;
        float min_width;
        int columns;
    };
    const Row rows[] = {
        {900, 3, 240, 3},   // the dock at the studio's layout: as many as asked
        {900, 2, 240, 2},
        {600, 3, 240, 2},   // room for two
        {480, 3, 240, 2},   // exactly two
        {479, 3, 240, 1},
        {234, 3, 240, 1},   // the narrowest dock: one column, the others below it
        {0, 2, 240, 1},
        {500, 0, 240, 1},   // no columns asked: still one
        {500, 4, 0, 4},     // no minimum: as asked
    };
    for (const Row& r : rows)
        EXPECT_EQ(columns_that_fit(r.region, r.wanted, r.min_width), r.columns) << r.region << " " << r.wanted;
}

}  // namespace
}  // namespace quor::editor
