// The sweep "every row of a page's group has one control on that page, of the row's kind", over the document's own
// groups: every lab's page is built, and a page that shows a document group (one of its controls is built from a row
// of the group) shows every row of that group that has an editor hint, once, as the hint's kind (a row of buttons:
// one button per labelled word, a combo: one item per labelled word), and every row of a document group with a hint
// is shown on some page. The rows come from the document's leaves, so a row that gains a hint is swept at once, and a
// page that loses a row's control, or builds it by hand, fails naming the row.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editor/labs/lab_page_context.h"
#include "editor/labs/registered_labs.h"
#include "jov/workspace/workspace_group_leaves.h"
#include "tests/lab_tabs/lab_page_fixture.h"
#include "tests/lab_tabs/lab_refs.h"
#include "tests/lab_tabs/page_probe.h"

namespace quor::editor::row_control_sweep {
namespace {

/// A row of a document group with an editor hint: its group, its leaf.
struct HintedRow {
    std::string group;
    jov::GroupLeaf leaf;
    std::string name() const { return group + "." + leaf.path(); }
};

/// Every row of the document's own groups (not a lab's) that a page edits, by its address.
std::map<const void*, HintedRow> hinted_document_rows() {
    std::set<std::string_view> lab_groups;
    for_each_lab([&]<class M>() {
        if constexpr (LabWithGroup<M>) lab_groups.insert(M::group.key);
    });
    std::map<const void*, HintedRow> rows;
    for (const jov::GroupLeaves& g : jov::workspace_group_leaves()) {
        if (lab_groups.count(g.key) != 0) continue;
        for (const jov::GroupLeaf& l : g.leaves)
            if (l.hint.widget != jov::EditorWidget::kNone) rows.emplace(l.row, HintedRow{std::string(g.key), l});
    }
    return rows;
}

/// What is wrong with the controls a page built from the row, measured against its hint; empty when nothing is.
std::string kind_fault(const jov::EditorHint& hint, const std::vector<const lab::PageItem*>& items) {
    const auto all = [&](auto holds) {
        for (const lab::PageItem* item : items)
            if (!holds(*item)) return false;
        return true;
    };
    switch (hint.widget) {
    case jov::EditorWidget::kButtons:
        if (items.size() != hint.labels.size())
            return std::to_string(items.size()) + " buttons for " + std::to_string(hint.labels.size()) + " words";
        return all([](const lab::PageItem& i) { return std::holds_alternative<lab::PageButton>(i.what); })
                   ? ""
                   : "not a row of buttons";
    case jov::EditorWidget::kSlider:
    case jov::EditorWidget::kCheckBox:
    case jov::EditorWidget::kCombo:
    case jov::EditorWidget::kColour: {
        if (items.size() != 1) return std::to_string(items.size()) + " controls";
        const lab::PageItem& item = *items.front();
        if (hint.widget == jov::EditorWidget::kSlider && !std::holds_alternative<lab::PageSlider>(item.what))
            return "not a slider";
        if (hint.widget == jov::EditorWidget::kCheckBox && !std::holds_alternative<lab::PageCheck>(item.what))
            return "not a check box";
        if (hint.widget == jov::EditorWidget::kColour && !std::holds_alternative<lab::PageColour>(item.what))
            return "not a colour";
        if (hint.widget == jov::EditorWidget::kCombo) {
            const auto* combo = std::get_if<lab::PageCombo>(&item.what);
            if (combo == nullptr) return "not a combo";
            if (!hint.labels.empty() && combo->items.size() != hint.labels.size())
                return std::to_string(combo->items.size()) + " items for " + std::to_string(hint.labels.size()) +
                       " words";
        }
        return "";
    }
    case jov::EditorWidget::kNone: break;
    }
    return "a row without a hint";
}

class EveryRowControl : public testing::LabPageTest {};

TEST_F(EveryRowControl, EveryHintedRowOfAShownDocumentGroupHasOneControlOfItsKind) {
    const std::map<const void*, HintedRow> rows = hinted_document_rows();
    ASSERT_GT(rows.size(), 50u);
    std::set<const void*> shown_anywhere;
    std::set<std::string> pages_showing;
    for (const testing::LabRef& ref : testing::lab_refs()) {
        const std::string lab(ref.name);
        const lab::LabPage built = page(ref);
        std::map<const void*, std::vector<const lab::PageItem*>> controls;
        lab::testing::walk_page(built, [&](const lab::PageItem& item) {
            if (item.row != nullptr) controls[item.row].push_back(&item);
        });
        std::set<std::string> groups;
        for (const auto& [row, items] : controls)
            if (const auto it = rows.find(row); it != rows.end()) groups.insert(it->second.group);
        for (const auto& [row, hinted] : rows) {
            if (groups.count(hinted.group) == 0) continue;
            pages_showing.insert(lab);
            const auto found = controls.find(row);
            if (found == controls.end()) {
                ADD_FAILURE() << lab << ": " << hinted.name() << " has no control on the page that shows its group";
                continue;
            }
            shown_anywhere.insert(row);
            const std::string fault = kind_fault(hinted.leaf.hint, found->second);
            EXPECT_TRUE(fault.empty()) << lab << ": " << hinted.name() << ": " << fault;
        }
    }
    for (const auto& [row, hinted] : rows)
        EXPECT_EQ(shown_anywhere.count(row), 1u) << hinted.name() << " has a hint but no page shows its group";
    EXPECT_GE(pages_showing.size(), 1u);
}

}  // namespace
}  // namespace quor::editor::row_control_sweep
