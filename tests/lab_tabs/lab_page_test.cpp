// Lab pages as data: a bound control changes its field only when its change runs (as the drawer runs it after the
// page is drawn) and then runs its follow-up; a double is edited through its 32-bit copy; combos over fixed texts
// and options store what was picked; a row of buttons and the status line follow one rule for every page; a bar
// chart draws its bars held to its range.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/draw_kit/recording_draw_sink.h"
#include "editor/lab_tabs/lab_page.h"
#include "engine/scene/scene.h"
#include "tests/lab_tabs/page_probe.h"
#include "tests/lab_tabs/recorded_link.h"

namespace quor::editor::lab {
namespace {

using testing::find_control;
using testing::page_labels;
using testing::page_lines;
using testing::press;
using quor::editor::testing::contains;

TEST(LabPage, BoundControlsChangeTheirFieldOnlyWhenTheirChangeRunsAndThenFollowUp) {
    struct Fields {
        bool on = false;
        int count = 3;
        float gain = 0.5f;
        double speed = 0.1;
        std::int32_t typed = 7;
        std::uint32_t seed = 11;
        std::string name = "a";
    } f;
    std::vector<std::string> followed;
    LabPage page;
    PageItems& s = page.section("one", {});
    s.check("On", f.on, [&] { followed.push_back("on=" + std::to_string(f.on)); });
    s.slider_int("Count", f.count, 1, 5, "%d", [&] { followed.push_back("count=" + std::to_string(f.count)); });
    s.slider("Gain", f.gain, 0.0f, 1.0f);
    s.slider("Speed", f.speed, 0.0f, 2.0f);
    s.int_input("Typed", f.typed);
    s.u32_input("Seed", f.seed);
    s.text_input("Name", "hint", f.name, 8);

    // Building the page changes nothing; the double shows its 32-bit copy.
    EXPECT_EQ(find_control<PageSlider>(page, "Speed")->value, double(0.1f));
    EXPECT_EQ(f.speed, 0.1);
    EXPECT_TRUE(followed.empty());

    testing::set_check(page, "On", true);
    testing::set_slider(page, "Count", 4);
    testing::set_slider(page, "Gain", 0.25);
    testing::set_slider(page, "Speed", 1.3);
    testing::set_number(page, "Typed", -2);
    testing::set_number(page, "Seed", 99);
    testing::set_text(page, "Name", "bc");
    EXPECT_TRUE(f.on);
    EXPECT_EQ(f.count, 4);
    EXPECT_EQ(f.gain, 0.25f);
    EXPECT_EQ(f.speed, double(1.3f));  // written back as the slider's float
    EXPECT_EQ(f.typed, -2);
    EXPECT_EQ(f.seed, 99u);
    EXPECT_EQ(f.name, "bc");
    EXPECT_EQ(followed, (std::vector<std::string>{"on=1", "count=4"}));
}

TEST(LabPage, CombosShowWhatTheyHoldAndStoreWhatWasPicked) {
    constexpr std::string_view kItems[] = {"bracket", "league", "groups"};
    constexpr LabOption kOptions[] = {{"home", {"Home", "Ev"}}, {"away", {"Away", "Deplasman"}}};
    std::string format = "knockout";  // none of the items: the fallback is shown, the text kept
    std::string side = "away";
    std::size_t index = 1;
    std::string chosen = "custom";  // none of the items: shown as it is
    int chosen_after = 0;
    LabPage page;
    PageItems& s = page.section("one", {});
    s.text_combo("Format", format, kItems, 0);
    s.option_combo("Side", side, kOptions, Language::Turkish);
    s.combo("Index", index, {"x", "y", "z"});
    s.choice_combo("Choice", "league", kItems, [&](std::size_t row) { format = std::string(kItems[row]); });
    s.choice_combo("Bound choice", chosen, kItems, [&] { ++chosen_after; });

    EXPECT_EQ(find_control<PageCombo>(page, "Format")->preview, "bracket");
    EXPECT_EQ(format, "knockout");
    EXPECT_EQ(find_control<PageCombo>(page, "Side")->preview, "Deplasman");
    EXPECT_EQ(find_control<PageCombo>(page, "Side")->selected, std::optional<std::size_t>(1));
    EXPECT_EQ(find_control<PageCombo>(page, "Index")->preview, "y");
    EXPECT_EQ(find_control<PageCombo>(page, "Choice")->selected, std::optional<std::size_t>(1));

    testing::pick(page, "Format", 2);
    testing::pick(page, "Side", 0);
    testing::pick(page, "Index", 2);
    EXPECT_EQ(format, "groups");
    EXPECT_EQ(side, "home");
    EXPECT_EQ(index, 2u);
    testing::pick(page, "Choice", 1);
    EXPECT_EQ(format, "league");
    EXPECT_EQ(find_control<PageCombo>(page, "Bound choice")->preview, "custom");
    EXPECT_EQ(find_control<PageCombo>(page, "Bound choice")->selected, std::nullopt);
    testing::pick(page, "Bound choice", 3);  // past the items: nothing
    EXPECT_EQ(chosen, "custom");
    EXPECT_EQ(chosen_after, 0);
    testing::pick(page, "Bound choice", 2);
    EXPECT_EQ(chosen, "groups");
    EXPECT_EQ(chosen_after, 1);
}

TEST(LabPage, PresetsButtonsAndRowsAreFoundByLabelAndSectionsStayWhereTheyWere) {
    std::vector<std::string> pressed;
    LabPage page;
    page.presets = {{"first", "second"}, 1, [&](std::size_t row) { pressed.push_back("preset " + std::to_string(row)); }};
    PageItems& left = page.section("left", {});
    PageItems& right = page.section("right", {});  // the first section's items stay where they were
    left.line("a line");
    const std::vector<std::string> row{"x", "y"};
    left.small_button_row(row, [&](std::size_t i) { pressed.push_back("row " + std::to_string(i)); }, 1);
    right.same_line().button("go", [&] { pressed.push_back("go"); });
    PageItems& box = right.child("box", 40.0f);
    box.selectable("pick me", false, [&] { pressed.push_back("picked"); });
    PageTable table{"t", {{"#"}, {"club"}}, {{{"1", "A"}, false, [&] { pressed.push_back("row A"); }}}};
    right.table(table);
    page.action("Audit", [&] { pressed.push_back("audit"); });

    for (const char* label : {"second", "y", "go", "pick me", "1", "Audit"}) EXPECT_TRUE(press(page, label)) << label;
    EXPECT_EQ(pressed, (std::vector<std::string>{"preset 1", "row 1", "go", "picked", "row A", "audit"}));
    // The row's second button goes on the line of the first; the highlight marks the highlighted one only.
    const auto items = page.sections[0].items.items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[1].same_line);
    EXPECT_TRUE(items[2].same_line);
    EXPECT_FALSE(std::get<PageButton>(items[1].what).highlight.has_value());
    EXPECT_TRUE(std::get<PageButton>(items[2].what).highlight.has_value());
    EXPECT_EQ(page_labels(page), (std::vector<std::string>{"first", "second", "x", "y", "go", "box", "pick me", "t", "Audit"}));
    EXPECT_EQ(page_lines(page), (std::vector<std::string>{"left", "a line", "right"}));
}

// A table row may end with a button of its own and colour some of its cells; a bar may have its own colour.
TEST(LabPage, ATableRowsButtonIsPressedByItsLabelAndBarsAndCellsKeepTheirColours) {
    std::vector<std::string> pressed;
    const LabColour gold{1.0f, 0.8f, 0.2f, 1.0f};
    LabPage page;
    PageItems& s = page.section("market", {});
    PageTable market{"m", {{"Player"}, {"OVR"}, {""}}, {}};
    for (const char* id : {"a", "b"}) {
        PageTableRow row;
        row.cells = {std::string("player ") + id, "70"};
        row.colours = {std::nullopt, gold};
        row.button = std::string("Draft##") + id;
        row.button_press = [&pressed, id] { pressed.push_back(std::string("draft ") + id); };
        market.rows.push_back(std::move(row));
    }
    s.table(std::move(market));
    s.progress(0.4f, "Trust: 40/100", gold);
    s.progress(0.5f, "plain");

    EXPECT_TRUE(press(page, "Draft##b"));
    EXPECT_TRUE(press(page, "Draft##a"));
    EXPECT_EQ(pressed, (std::vector<std::string>{"draft b", "draft a"}));
    const auto items = page.sections[0].items.items();
    EXPECT_EQ(std::get<PageTable>(items[0].what).rows[1].colours[1], std::optional(gold));
    EXPECT_EQ(std::get<PageProgress>(items[1].what).colour, std::optional(gold));
    EXPECT_FALSE(std::get<PageProgress>(items[2].what).colour.has_value());
}

TEST(LabPage, TableRowsOfControlsAreReachedRowByRowAndTheirLinesRead) {
    std::vector<std::string> pressed;
    bool off = false;
    LabPage page;
    PageTable table;
    table.id = "##flags";
    table.columns = {{"Flag"}, {"State"}};
    for (const char* name : {"gk", "press"}) {
        PageTableRow& row = table.rows.emplace_back();
        row.item_cells.resize(2);
        row.item_cells[0].coloured(name, {});
        row.item_cells[1].small_button("ON", [&pressed, name] { pressed.push_back(name); });
        row.item_cells[1].same_line().check("OFF", off, [&off](bool v) { off = v; });
    }
    page.results.table(std::move(table));
    page.results.progress(0.5f, "half", LabColour{1, 0, 0, 1});

    const std::vector<PageTableRow> rows = testing::table_rows(page, "##flags");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(press(testing::row_page(rows[1]), "ON"));
    EXPECT_TRUE(press(page, "ON"));  // the first row's, on the whole page
    EXPECT_EQ(pressed, (std::vector<std::string>{"press", "gk"}));
    testing::set_check(testing::row_page(rows[0]), "OFF", true);
    EXPECT_TRUE(off);
    EXPECT_EQ(page_lines(page), (std::vector<std::string>{"gk", "press"}));
    const auto& bar = std::get<PageProgress>(page.results.items()[1].what);
    EXPECT_EQ(bar.colour, (LabColour{1, 0, 0, 1}));
}

TEST(LabPage, TheStatusLineFollowsOneRuleForEveryPage) {
    const LabColour ok = kStatusOkColour, failed = kStatusFailColour;
    constexpr StatusForm mark = StatusForm::MarkUnlessMarked, alone = StatusForm::TextAlone;
    struct Row {
        StatusForm form;
        bool ok;
        std::string text;
        std::string shown;
        LabColour colour;
    };
    for (const Row& row : {Row{mark, true, "Synced to the live game", "✓ Synced to the live game", ok},
                           Row{mark, false, "Failed to save workspace", "! Failed to save workspace", failed},
                           Row{mark, true, "✓ Profil uygulandi [09:05:03] -> a", "✓ Profil uygulandi [09:05:03] -> a", ok},
                           Row{mark, false, "! QUORCRBC1 UYARI · Sync=ERR", "! QUORCRBC1 UYARI · Sync=ERR", failed},
                           Row{mark, false, "✗ Workspace save failed", "✗ Workspace save failed", failed},
                           Row{mark, false, "⚠ Failed to save workspace", "⚠ Failed to save workspace", failed},
                           Row{mark, true, "i Bilgi [09:05:03]", "i Bilgi [09:05:03]", ok},
                           Row{mark, true, "ilk adim", "✓ ilk adim", ok},
                           Row{mark, true, "[09:05:03] Preset applied: a", "✓ [09:05:03] Preset applied: a", ok},
                           // A page whose messages carry their own marks after the stamp shows the text alone.
                           Row{alone, true, "[09:05:03] Preset applied: a", "[09:05:03] Preset applied: a", ok},
                           Row{alone, false, "[09:05:03] ✗ Blocked: x", "[09:05:03] ✗ Blocked: x", failed},
                           Row{alone, true, "✓ Opened route: r", "✓ Opened route: r", ok}}) {
        const auto line = page_status_line(LabStatus{row.ok, row.text}, row.form);
        ASSERT_TRUE(line.has_value()) << row.text;
        EXPECT_EQ(line->text, row.shown);
        EXPECT_EQ(line->colour, row.colour) << row.text;
    }
    for (const StatusForm form : {mark, alone}) EXPECT_FALSE(page_status_line(LabStatus{true, ""}, form).has_value());
}

// A histogram is a canvas as wide as its region: the frame, one bar per value held to lo..hi from the bottom (none for
// a value at or below lo, or NaN), the overlay centred at the top.
TEST(LabPage, AHistogramDrawsABarPerValueHeldToItsRange) {
    const float values[] = {0.125f, 0.5f, 0.0f, std::numeric_limits<float>::quiet_NaN()};
    LabPage page;
    page.section("one", {}).histogram("##env", values, 0.0f, 0.25f, "Envelope", 48.0f);
    const auto* canvas = find_control<PageCanvas>(page, "##env");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->width, 0.0f);
    EXPECT_EQ(canvas->height, 48.0f);
    RecordingDrawSink sink;
    canvas->draw(sink, CanvasPlace{{10.0f, 20.0f}, {116.0f, 48.0f}});
    const auto& drawn = sink.commands();
    ASSERT_EQ(drawn.size(), 4u);  // frame, two bars, overlay
    EXPECT_EQ(drawn[0].op, DrawOp::RectFilled);
    EXPECT_EQ(drawn[0].points, (std::vector<Vec2>{{10.0f, 20.0f}, {126.0f, 68.0f}}));
    // The inner area is 100 x 39 from (18, 24.5): four bars of 25 px with a pixel between them.
    EXPECT_EQ(drawn[1].points, (std::vector<Vec2>{{18.0f, 24.5f + 19.5f}, {42.0f, 63.5f}}));
    EXPECT_EQ(drawn[2].points, (std::vector<Vec2>{{43.0f, 24.5f}, {67.0f, 63.5f}}));
    EXPECT_EQ(drawn[3].op, DrawOp::Text);
    EXPECT_EQ(drawn[3].text, "Envelope");
    EXPECT_EQ(drawn[3].points.front(), (Vec2{10.0f + (116.0f - 56.0f) * 0.5f, 24.5f}));
}

}  // namespace
}  // namespace quor::editor::lab
