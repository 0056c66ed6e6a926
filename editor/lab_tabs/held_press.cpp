/*
 * Wraps a page's presses so that one which parks a template load with the guard leaves its lab
 * slot and label behind, and later finds that control again by label and presses it. The page is
 * rebuilt in between, so the label is the only link: it must be the same before and after the
 * load.
 */
#include "editor/lab_tabs/held_press.h"

#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace quor::editor::lab {
namespace {

/// The press run, then remembered when it parked a template load with the guard.
PageAction remembering(PageAction press, UnsavedChangesGuard& guard, std::size_t lab, std::string label) {
    // An empty press stays empty, so a control without an action does not gain one.
    if (!press) return press;
    return [press = std::move(press), &guard, lab, label = std::move(label)] {
        // A changed request count shows that this press asked the guard; the pending action alone
        // could be left from an earlier one.
        const std::uint64_t before = guard.requests;
        press();
        if (guard.requests != before && guard.pending_action == PendingDirtyAction::LoadTemplate)
            guard.held_press = HeldLabPress{lab, label, false};
    };
}

// Groups nest, so their parts are visited recursively.
template <class Visit>
void visit_buttons(PageItems& items, Visit& visit) {
    for (PageItem& item : items.items()) {
        if (auto* b = std::get_if<PageButton>(&item.what)) visit(b->label, b->press);
        if (auto* g = std::get_if<PageGroup>(&item.what))
            for (PageItems& part : g->parts) visit_buttons(part, visit);
    }
}

/// Calls visit(label, press) for the page's presets (one press each), buttons in its sections and results, and its
/// action row.
template <class Visit>
void visit_presses(LabPage& page, Visit&& visit) {
    for (PageSection& s : page.sections) visit_buttons(s.items, visit);
    visit_buttons(page.results, visit);
    for (PageButton& b : page.actions) visit(b.label, b.press);
}

}  // namespace

void remember_held_presses(LabPage& page, UnsavedChangesGuard& guard, std::size_t lab) {
    visit_presses(page, [&](const std::string& label, PageAction& press) {
        press = remembering(std::move(press), guard, lab, label);
    });
    if (page.presets.pick) {
        std::function<void(std::size_t)> pick = std::move(page.presets.pick);
        page.presets.pick = [pick = std::move(pick), &guard, lab, labels = page.presets.labels](std::size_t row) {
            const std::uint64_t before = guard.requests;
            pick(row);
            if (guard.requests != before && guard.pending_action == PendingDirtyAction::LoadTemplate && row < labels.size())
                guard.held_press = HeldLabPress{lab, labels[row], false};
        };
    }
}

bool resume_held_press(LabPage& page, UnsavedChangesGuard& guard, std::size_t lab) {
    if (!guard.held_press || !guard.held_press->load_done || guard.held_press->lab != lab) return false;
    // The record is cleared before pressing, because the press may park another load and store a
    // new record that must survive.
    const std::string label = std::move(guard.held_press->label);
    guard.held_press.reset();
    PageAction found;
    visit_presses(page, [&](const std::string& l, PageAction& press) {
        // With equal labels the first one visited wins.
        if (!found && l == label) found = press;
    });
    if (found) {
        found();
        return true;
    }
    for (std::size_t row = 0; row < page.presets.labels.size(); ++row)
        if (page.presets.labels[row] == label && page.presets.pick) {
            page.presets.pick(row);
            return true;
        }
    // Nothing matched; the record is already gone, so the press is not tried again.
    return false;
}

}  // namespace quor::editor::lab
