/*
 * Finds controls on a built lab page by their labels and runs their callbacks, so a test can use
 * the page without drawing it. Lookups walk the page's items and compare what label_of gives; the
 * setters go through find_control, while press does its own search because it also covers presets,
 * actions and table rows. The page is taken as const, so callers build it again to see what a
 * callback changed. A failed press, table lookup or find_control_item is reported as a test
 * failure, whereas find_item just returns null.
 */
#include "tests/lab_tabs/page_probe.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace quor::editor::lab::testing {

// Any kind with a label member takes the first branch. The others fall back to a tooltip or an id,
// and kinds with neither, such as plain lines, give an empty string.
std::string label_of(const PageItem& item) {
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

std::vector<std::string> page_lines(const LabPage& page) {
    std::vector<std::string> out;
    if (!page.header.text.empty()) out.push_back(page.header.text);
    for (const PageLine& l : page.summary) out.push_back(l.text);
    if (page.status)
        if (const auto s = page_status_line(*page.status, page.status_form)) {
            // The note is added only when there is a status line for it to follow.
            out.push_back(s->text);
            if (!page.status_note.empty()) out.push_back(page.status_note);
        }
    const auto add = [&](const PageItem& item) {
        if (const auto* l = std::get_if<PageLine>(&item.what)) out.push_back(l->text);
    };
    for (const PageSection& s : page.sections) {
        // Added even when empty, so a section without a heading still leaves an entry in the list.
        out.push_back(s.heading);
        walk_items(s.items, add);
    }
    walk_items(page.results, add);
    return out;
}

std::vector<std::string> page_labels(const LabPage& page) {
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

// Returns the first match in walk order, or null without reporting a failure, so it can also check
// that something is absent. The pointer is into the page and lasts no longer than it.
const PageItem* find_item(const LabPage& page, std::string_view label) {
    const PageItem* found = nullptr;
    walk_page(page, [&](const PageItem& item) {
        if (found == nullptr && label_of(item) == label) found = &item;
    });
    return found;
}

// Presets are tried first, then actions, then the items, so a label used twice goes to the earlier
// group. A match without a callback still counts as pressed and returns true.
bool press(const LabPage& page, std::string_view label) {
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
    // The callback is copied out and run only after the walk, so it can't change anything the walk
    // is still going through.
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
                    // Either name works here, while label_of gives a swatch's id only when its
                    // tooltip is empty.
                    if (w.id == label || w.tooltip == label) found = true, action = w.press;
                } else if constexpr (std::is_same_v<W, PageTable>) {
                    for (const PageTableRow& row : w.rows) {
                        // found is tested again for each row because the walk's own check runs
                        // once per item, and a table holds many rows. A row answers to its first
                        // cell only if it can be pressed.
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

std::vector<PageTableRow> table_rows(const LabPage& page, std::string_view id) {
    std::vector<PageTableRow> rows;
    bool found = false;
    walk_page(page, [&](const PageItem& item) {
        if (const auto* t = std::get_if<PageTable>(&item.what); t != nullptr && !found && t->id == id) {
            found = true;
            // Copied, so the rows outlive the page they came from; a missing table gives an empty
            // list.
            rows = t->rows;
        }
    });
    if (!found) ADD_FAILURE() << "no table \"" << id << "\"";
    return rows;
}

LabPage row_page(const PageTableRow& row) {
    LabPage page;
    // Each cell becomes a section of its own without a heading, which lets the lookups here search
    // a single table row.
    for (const PageItems& cell : row.item_cells) page.sections.push_back(PageSection{{}, {}, cell});
    return page;
}

void set_check(const LabPage& page, std::string_view label, bool value) {
    if (const auto* w = find_control<PageCheck>(page, label); w != nullptr && w->change) w->change(value);
}

// The value is passed on unchecked, so a test can send one outside the slider's range to see it
// held.
void set_slider(const LabPage& page, std::string_view label, double value) {
    if (const auto* w = find_control<PageSlider>(page, label); w != nullptr && w->change) w->change(value);
}

void set_number(const LabPage& page, std::string_view label, std::int64_t value) {
    if (const auto* w = find_control<PageNumber>(page, label); w != nullptr && w->change) w->change(value);
}

void set_text(const LabPage& page, std::string_view label, std::string value) {
    if (const auto* w = find_control<PageTextField>(page, label); w != nullptr && w->change) w->change(std::move(value));
}

void pick(const LabPage& page, std::string_view label, std::size_t row) {
    if (const auto* w = find_control<PageCombo>(page, label); w != nullptr && w->pick) w->pick(row);
}

void click_canvas(const LabPage& page, std::string_view id, const CanvasPlace& place, Vec2 mouse) {
    // A single frame with the three flags set and no release after it; a full drag needs further
    // calls to use.
    if (const auto* c = find_control<PageCanvas>(page, id); c != nullptr && c->use)
        c->use(place, CanvasInput{mouse, true, true, true});
}

const PageItem* find_control_item(const LabPage& page, std::string_view label, std::size_t kind) {
    const PageItem* found = nullptr;
    walk_page(page, [&](const PageItem& item) {
        if (found != nullptr) return;
        // kind is the position of the control's type in the item variant, so a button and a slider
        // with the same label aren't mixed up.
        if (item.what.index() == kind && label_of(item) == label) found = &item;
    });
    if (found == nullptr) ADD_FAILURE() << "no such control labelled \"" << label << "\"";
    return found;
}

}  // namespace quor::editor::lab::testing
