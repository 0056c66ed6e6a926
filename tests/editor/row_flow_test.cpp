// The row rule of narrow windows: the next item stays beside the last while it fits, else starts the next line;
// labels beside or above their fields, pictures scaled to the room, texts broken into lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "editor/draw_kit/row_flow.h"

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

TEST(RowFlow, AFieldTooNarrowBesideItsLabelForItsContentTakesTheLabelAbove) {
    struct Row {
        float label_width, room, field_width, content_width;
        bool beside;
    };
    const Row rows[] = {
        {80, 80, 150, 150, true},     // both exactly fit
        {80, 80, 150, 150.5f, false},  // four numbers half a pixel wider than the field beside the label
        {80.5f, 80, 500, 10, false},  // the label alone does not fit
        {0, 0, 0, 0, true},           // a hidden label, a field with nothing to show
        {40, 100, 120, -1, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(label_and_content_fit_beside(r.label_width, r.room, r.field_width, r.content_width), r.beside)
            << r.label_width << " in " << r.room << ", " << r.content_width << " in " << r.field_width;
}

TEST(RowFlow, AValueFormatsCaptionEndsAtTheLastColonBeforeItsValue) {
    struct Row {
        std::string format, caption, value;
    };
    const std::vector<Row> rows = {
        {"Drag Cd: %.2f", "Drag Cd:", "%.2f"},
        {"MindSignal Scale: %.2fx (0=OFF)", "MindSignal Scale:", "%.2fx (0=OFF)"},
        {"Tactics V3 Def Depth: %d", "Tactics V3 Def Depth:", "%d"},
        {"Mode: A: %d", "Mode: A:", "%d"},                // the last colon before the value
        {"Share: 100%% of: %d", "Share: 100%% of:", "%d"},  // "%%" is a percent sign, not the value
        {"%.3f", "", "%.3f"},                             // no caption
        {"Timeline %.0f%%", "", "Timeline %.0f%%"},       // words before the value but no ": "
        {"%d: after", "", "%d: after"},                   // the colon comes after the value
        {"Label: no value", "", "Label: no value"},       // no conversion at all
        {"100%%: %d", "100%%:", "%d"},
        {"", "", ""},
    };
    for (const Row& r : rows) {
        const CaptionAndValue got = caption_and_value(r.format);
        EXPECT_EQ(got.caption, r.caption) << r.format;
        EXPECT_EQ(got.value, r.value) << r.format;
    }
}

TEST(RowFlow, APictureShrinksToItsRoomDownToAQuarter) {
    struct Row {
        float natural, room, scale;
    };
    const Row rows[] = {
        {280, 300, 1.0f},   // room to spare: drawn as it is, never enlarged
        {280, 280, 1.0f},
        {280, 210, 0.75f},  // the world map in a narrow dock
        {252, 189, 0.75f},
        {280, 70, 0.25f},   // a quarter
        {280, 50, 0.25f},   // no smaller: cut instead
        {280, 0, 0.25f},
        {280, -20, 0.25f},
        {280, NAN, 0.25f},
        {0, 100, 1.0f},     // a picture of no width
    };
    for (const Row& r : rows) EXPECT_EQ(picture_scale(r.natural, r.room), r.scale) << r.natural << " in " << r.room;
}

TEST(RowFlow, ATextBreaksAtSpacesIntoLinesThatFitAndKeepsLongWordsWhole) {
    const auto ten_per_byte = [](std::string_view t) { return 10.0f * static_cast<float>(t.size()); };
    struct Row {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {"one two three", 70, {"one two", "three"}},       // "one two" is exactly 70
        {"one two three", 69, {"one", "two", "three"}},
        {"one two three", 1000, {"one two three"}},
        {"  lead  and  trail  ", 1000, {"lead  and  trail"}},  // spaces inside a line kept, at its ends dropped
        {"enormousword x y", 30, {"enormousword", "x y"}},   // too wide alone: a line of its own, whole
        {"a b", 0, {"a", "b"}},
        {"", 100, {}},
        {"   ", 100, {}},
    };
    for (const Row& r : rows) {
        const std::vector<std::string_view> got = wrapped_lines(r.text, r.width, ten_per_byte);
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), r.lines) << "\"" << r.text << "\" in " << r.width;
    }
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
