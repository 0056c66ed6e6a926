/*
 * Appends ImGui's last drawn item to one ledger shared by the whole program; nothing here empties
 * it, so entries pile up across frames.
 */
#include "editor/app/item_ledger.h"

#include "imgui.h"

namespace quor::editor::lab::ui {

IdLedger& id_ledger() {
    static IdLedger ledger;
    return ledger;
}

void note_item(std::string_view label) {
    IdLedger& ledger = id_ledger();
    // Reads ImGui's last-item state, so the call must directly follow its widget, before another
    // item replaces it.
    if (!ledger.on || ImGui::GetItemID() == 0) return;
    ledger.ids.push_back(ImGui::GetItemID());
    const ImVec2 lo = ImGui::GetItemRectMin(), hi = ImGui::GetItemRectMax();
    ledger.items.push_back(LedgerItem{std::string(label), lo.x, lo.y, hi.x, hi.y});
}

}  // namespace quor::editor::lab::ui
