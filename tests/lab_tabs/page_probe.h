// Lab pages used as a user would, without drawing them: find a control by its label anywhere on the page (presets,
// sections, nested groups, results, actions), press it or give it a value, and read every line the page shows.
// A probe does what the drawer does for the same input: it runs the control's action or change function.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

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
inline std::string label_of(const PageItem& item) {
    return std::visit(
        [](const auto& w) -> std::string {
            using W = std::decay_t<decltype(w)>;
            if constexpr (requires { w.label; }) return w.label;
            else if constexpr (std::is_same_v<W, PageSwatch>) return w.tooltip.empty() ? w.id : w.tooltip;
            else if constexpr (std::is_same_v<W, PageCanvas> || std::is_same_v<W, PageTable>) return w.id;
            else if constexpr (std::is_same_v<W, PageGroup>) return w.id;
            else return {};
        },
        item.what);
}

/// Every text the page shows as a line: header, summary, the status as drawn, section headings, lines, in order.
inline std::vector<std::string> page_lines(const LabPage& page) {
    std::vector<std::string> out;
    if (!page.header.text.empty()) out.push_back(page.header.text);
    for (const PageLine& l : page.summary) out.push_back(l.text);
    if (page.status)
        if (const auto s = page_status_line(*page.status, page.status_form)) {
            out.push_back(s->text);
            if (!page.status_note.empty()) out.push_back(page.status_note);
        }
    const auto add = [&](const PageItem& item) {
        if (const auto* l = std::get_if<PageLine>(&item.what)) out.push_back(l->text);
    };
    for (const PageSection& s : page.sections) {
        out.push_back(s.heading);
        walk_items(s.items, add);
    }
    walk_items(page.results, add);
    return out;
}

/// The labels of every control of the page: presets, section items, results and actions.
inline std::vector<std::string> page_labels(const LabPage& page) {
    std::vector<std::string> out(page.presets.labels.begin(), page.presets.labels.end());
    walk_page(page, [&](const PageItem& item) {
        if (std::holds_alternative<PageLine>(item.what) || std::holds_alternative<PageSeparator>(item.what) ||
            std::holds_alternative<PageSpacing>(item.what) || std::holds_alternative<PageProgress>(item.what))
            return;
        out.push_back(label_of(item));
    });
    for (const PageButton& b : page.actions) out.push_back(b.label);
    return out;
}

/// The first item of the page whose label is `label`, or null.
inline const PageItem* find_item(const LabPage& page, std::string_view label) {
    const PageItem* found = nullptr;
    walk_page(page, [&](const PageItem& item) {
        if (found == nullptr && label_of(item) == label) found = &item;
    });
    return found;
}

/// Presses the preset, action, button, radio, selectable, swatch, table row (by its first cell) or table row's button
/// labelled `label`, as a click would; false (and a test failure) when the page has none.
inline bool press(const LabPage& page, std::string_view label) {
    for (std::size_t i = 0; i < page.presets.labels.size(); ++i)
        if (page.presets.labels[i] == label) {
            if (page.presets.pick) page.presets.pick(i);
            return true;
        }
    for (const PageButton& b : page.actions)
        if (b.label == label) {
            if (b.press) b.press();
            return true;
        }
    std::function<void()> action;
    bool found = false;
    walk_page(page, [&](const PageItem& item) {
        if (found) return;
        std::visit(
            [&](const auto& w) {
                using W = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<W, PageButton> || std::is_same_v<W, PageRadio> ||
                              std::is_same_v<W, PageSelectable>) {
                    if (w.label == label) found = true, action = w.press;
                } else if constexpr (std::is_same_v<W, PageSwatch>) {
                    if (w.id == label || w.tooltip == label) found = true, action = w.press;
                } else if constexpr (std::is_same_v<W, PageTable>) {
                    for (const PageTableRow& row : w.rows) {
                        if (!found && row.press && !row.cells.empty() && row.cells.front() == label)
                            found = true, action = row.press;
                        if (!found && !row.button.empty() && row.button == label)
                            found = true, action = row.button_press;
                    }
                }
            },
            item.what);
    });
    if (!found) {
        ADD_FAILURE() << "nothing to press labelled \"" << label << "\"";
        return false;
    }
    if (action) action();
    return true;
}

/// The control labelled `label` of type W, or null (and a test failure).
template <class W>
const W* find_control(const LabPage& page, std::string_view label) {
    const W* found = nullptr;
    walk_page(page, [&](const PageItem& item) {
        if (found != nullptr) return;
        if (const auto* w = std::get_if<W>(&item.what); w != nullptr && label_of(item) == label) found = w;
    });
    if (found == nullptr) ADD_FAILURE() << "no such control labelled \"" << label << "\"";
    return found;
}

/// The rows of the page's table `id` (none, and a test failure, when the page has no such table).
inline std::vector<PageTableRow> table_rows(const LabPage& page, std::string_view id) {
    std::vector<PageTableRow> rows;
    bool found = false;
    walk_page(page, [&](const PageItem& item) {
        if (const auto* t = std::get_if<PageTable>(&item.what); t != nullptr && !found && t->id == id) {
            found = true;
            rows = t->rows;
        }
    });
    if (!found) ADD_FAILURE() << "no table \"" << id << "\"";
    return rows;
}

/// One table row's item cells as a page of their own, so that the functions here press and set the controls of
/// that row alone.
inline LabPage row_page(const PageTableRow& row) {
    LabPage page;
    for (const PageItems& cell : row.item_cells) page.sections.push_back(PageSection{{}, {}, cell});
    return page;
}

/// Sets the check box, slider, number field, text field or colour labelled `label` as the user would.
inline void set_check(const LabPage& page, std::string_view label, bool value) {
    if (const auto* w = find_control<PageCheck>(page, label); w != nullptr && w->change) w->change(value);
}
inline void set_slider(const LabPage& page, std::string_view label, double value) {
    if (const auto* w = find_control<PageSlider>(page, label); w != nullptr && w->change) w->change(value);
}
inline void set_number(const LabPage& page, std::string_view label, std::int64_t value) {
    if (const auto* w = find_control<PageNumber>(page, label); w != nullptr && w->change) w->change(value);
}
inline void set_text(const LabPage& page, std::string_view label, std::string value) {
    if (const auto* w = find_control<PageTextField>(page, label); w != nullptr && w->change) w->change(std::move(value));
}
/// Picks item `row` of the combo labelled `label`.
inline void pick(const LabPage& page, std::string_view label, std::size_t row) {
    if (const auto* w = find_control<PageCombo>(page, label); w != nullptr && w->pick) w->pick(row);
}

/// Clicks the canvas with the id `id` at `mouse` as the drawer would, the canvas laid out at `place`: its `use` runs
/// with the pointer over it and the button gone down this frame.
inline void click_canvas(const LabPage& page, std::string_view id, const CanvasPlace& place, Vec2 mouse) {
    if (const auto* c = find_control<PageCanvas>(page, id); c != nullptr && c->use)
        c->use(place, CanvasInput{mouse, true, true, true});
}

}  // namespace quor::editor::lab::testing
