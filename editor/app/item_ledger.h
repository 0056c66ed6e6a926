// The ledger of the widgets drawn while it is on: each widget's id and place, by the label it was given. The page
// drawer and the game manager's bar note their widgets in it; the frame tests read it to find a widget by its label
// and to catch two widgets under one id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::editor::lab::ui {

/// One widget met while the ledger is on: its label (as given to the drawer) and its screen rectangle.
struct LedgerItem {
    std::string label;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
/// Widget ids met in the frames while the ledger is on (tests use it to find two widgets with one id, and to
/// find a widget by its label to click it).
struct IdLedger {
    bool on = false;
    std::vector<std::uint32_t> ids;
    std::vector<LedgerItem> items;
};
IdLedger& id_ledger();
/// Notes the last widget's id and place in the ledger while it is on (items without an id, such as text, are
/// left out).
void note_item(std::string_view label = {});

}  // namespace quor::editor::lab::ui
