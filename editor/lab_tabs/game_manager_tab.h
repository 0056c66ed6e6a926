// The game manager's bar as rules: the seventy lab slots in their fixed order with their labels, counts and stable
// ids, the two segments of its status line, and the pending sub-tab request of the plugins' open commands that
// brings a slot to the front once. The bar itself is drawn in editor/app/game_manager_panel.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"

namespace quor::jov {
struct LiveGameTelemetry;
}

namespace quor::editor {

struct FootballFeatures;
class LabSet;

/// One lab sub-tab slot of the bar, taken from the lab's module.
struct LabSubTabSlot {
    int position;  ///< 5..74 in the bar; the request that selects it is position − 1
    lab::LabText label;
    SubTabCount count = SubTabCount::None;
};

/// The seventy slots in bar order: one per registered lab.
std::span<const LabSubTabSlot> lab_sub_tab_slots();
/// The slot at a bar position, or null.
const LabSubTabSlot* lab_sub_tab_slot(int position);
/// The stable tab id of a position ("###JovTacticsV3Schema5Tab"), from the plugins' open commands.
std::string_view lab_sub_tab_id(int position);

/// Builds the page of the lab in bar slot `slot` (0-based, the slots' order) over `ctx` and passes its controls
/// through the context's door (lab::pass_through_studio_door). One function for every slot: a file that draws the bar
/// reads no lab's type.
void build_lab_slot_page(LabSet& labs, std::size_t slot, LabPageContext& ctx, lab::LabPage& page);

/// The catalogue counts the counted labels show.
struct SubTabCounts {
    std::size_t v3_flags = 0, clubs = 0, zavoni_clips = 0, choreo_entries = 0;
};
SubTabCounts sub_tab_counts(const FootballFeatures& features);

/// The slot's label: its text in the language, " (<count>)" for a counted slot, then its "###" id.
std::string lab_sub_tab_label(const LabSubTabSlot& slot, Language lang, const SubTabCounts& counts);

/// The first segment of the status line, from the live game's telemetry.
lab::StatusLine live_bridge_status(const jov::LiveGameTelemetry& telemetry, Language lang);
/// The second segment: the football status message in the language (lab::status_text_in), in green or red by its flag
/// alone; none when empty.
std::optional<lab::StatusLine> football_status_segment(const lab::LabStatus& status, Language lang = Language::English);

/// Whether the request asks for the slot at `index` (position − 1) this frame.
bool sub_tab_requested(std::int32_t request, int index);
/// The slot's content is drawn: a request for it is used up.
void take_sub_tab_request(std::int32_t& request, int index);

}  // namespace quor::editor
