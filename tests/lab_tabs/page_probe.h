// Lab pages used as a user would, without drawing them: find a control by its label anywhere on the page (presets,
// sections, nested groups, results, actions), press it or give it a value, and read every line the page shows.
// A probe does what the drawer does for the same input: it runs the control's action or change function. The probes are
// compiled once, in page_probe.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "editor/lab_tabs/lab_page.h"

namespace quor::editor::lab::testing {

/// Calls `f(item)` for every item of the list, groups' items after the group and a table's item cells after the
/// table, row by row.
template <class F>
void walk_items(const PageItems& list, F& f) {
    for (const PageItem& item : list.items()) {
        f(item);
        if (const auto* g = std::get_if<PageGroup>(&item.what))
            for (const PageItems& part : g->parts) walk_items(part, f);
        if (const auto* t = std::get_if<PageTable>(&item.what))
            for (const PageTableRow& row : t->rows)
                for (const PageItems& cell : row.item_cells) walk_items(cell, f);
    }
}

/// Calls `f(item)` for every item of the page in drawing order: sections, then results (presets and actions are
/// reached through `press`).
template <class F>
void walk_page(const LabPage& page, F&& f) {
    for (const PageSection& s : page.sections) walk_items(s.items, f);
    walk_items(page.results, f);
}

/// The label a control is found by (an empty text for lines and the like).
std::string label_of(const PageItem& item);

/// Every text the page shows as a line: header, summary, the status as drawn, section headings, lines, in order.
std::vector<std::string> page_lines(const LabPage& page);

/// The labels of every control of the page: presets, section items, results and actions.
std::vector<std::string> page_labels(const LabPage& page);

/// The first item of the page whose label is `label`, or null.
const PageItem* find_item(const LabPage& page, std::string_view label);

/// Presses the preset, action, button, radio, selectable, swatch, table row (by its first cell) or table row's button
/// labelled `label`, as a click would; false (and a test failure) when the page has none.
bool press(const LabPage& page, std::string_view label);

/// The index of W among the kinds of item a page item can be.
template <class W, class... Kinds>
constexpr std::size_t item_kind_index(const std::variant<Kinds...>*) {
    std::size_t i = 0;
    (void)((!std::is_same_v<W, Kinds> && (++i, true)) && ...);
    return i;
}

/// The first item of the page of kind `kind` (its index among the kinds of item) labelled `label`, or null (and a
/// test failure).
const PageItem* find_control_item(const LabPage& page, std::string_view label, std::size_t kind);

/// The control labelled `label` of type W, or null (and a test failure).
template <class W>
const W* find_control(const LabPage& page, std::string_view label) {
    constexpr std::size_t kind = item_kind_index<W>(static_cast<const decltype(PageItem::what)*>(nullptr));
    static_assert(kind < std::variant_size_v<decltype(PageItem::what)>, "not a kind of page item");
    const PageItem* item = find_control_item(page, label, kind);
    return item != nullptr ? std::get_if<W>(&item->what) : nullptr;
}

/// The rows of the page's table `id` (none, and a test failure, when the page has no such table).
std::vector<PageTableRow> table_rows(const LabPage& page, std::string_view id);

/// One table row's item cells as a page of their own, so that the functions here press and set the controls of
/// that row alone.
LabPage row_page(const PageTableRow& row);

/// Sets the check box, slider, number field, text field or colour labelled `label` as the user would.
void set_check(const LabPage& page, std::string_view label, bool value);

void set_slider(const LabPage& page, std::string_view label, double value);

void set_number(const LabPage& page, std::string_view label, std::int64_t value);

void set_text(const LabPage& page, std::string_view label, std::string value);

/// Picks item `row` of the combo labelled `label`.
void pick(const LabPage& page, std::string_view label, std::size_t row);

/// Clicks the canvas with the id `id` at `mouse` as the drawer would, the canvas laid out at `place`: its `use` runs
/// with the pointer over it and the button gone down this frame.
void click_canvas(const LabPage& page, std::string_view id, const CanvasPlace& place, Vec2 mouse);

}  // namespace quor::editor::lab::testing
