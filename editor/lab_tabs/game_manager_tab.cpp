/*
 * Supplies the game manager's bar with its lab slots, their labels and ids, two status texts and
 * the handling of a pending tab request. Two tables are filled at compile time by the same walk
 * over the registered labs, so one index names the same lab in the slot table and in the page
 * builder table. A caller takes a slot, has its label made from a set of counts and builds its
 * page by that index. A request is tested against an index, then cleared once it has been served.
 */
#include "editor/lab_tabs/game_manager_tab.h"

#include <array>
#include <cstdio>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/studio_lab_page.h"
#include "editor/labs/registered_labs.h"
#include "editor/texts/keyed_label.h"
#include "jov/live/live_bridge_state.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor::editor {
namespace {

// The bar's slots, one per registered lab in its order.
constexpr auto kSlots = [] {
    std::array<LabSubTabSlot, kLabCount> slots{};
    std::size_t next = 0;
    for_each_lab([&]<class Lab>() {
        slots[next++] = LabSubTabSlot{Lab::place.position, {Lab::place.en, Lab::place.tr}, Lab::place.count};
    });
    return slots;
}();

// The slots' pages, in bar order: each lab's module builds its page.
using SlotPage = void (*)(LabSet&, LabPageContext&, lab::LabPage&);
constexpr auto kSlotPages = [] {
    std::array<SlotPage, kLabCount> pages{};
    std::size_t next = 0;
    for_each_lab([&]<class Lab>() {
        // A lambda that captures nothing converts to a plain function pointer, so labs of
        // different types fit one table; each entry fixes its own lab type.
        pages[next++] = [](LabSet& labs, LabPageContext& ctx, lab::LabPage& page) { labs.get<Lab>().page(ctx, page); };
    });
    return pages;
}();

constexpr lab::LabText kConnected{"QuorJOV LIVE CONNECTED", "QuorJOV CANLI BAĞLI"};
constexpr lab::LabText kReady{"QuorJOV Live Bridge Ready (Open embedded game)",
                              "QuorJOV Canlı Köprü Hazır (Gömülü oyunu açın)"};
constexpr lab::LabColour kConnectedColour{0.28f, 0.96f, 0.66f, 1.0f};
constexpr lab::LabColour kReadyColour{0.96f, 0.78f, 0.30f, 1.0f};
constexpr lab::LabColour kFootballOkColour{0.34f, 0.96f, 0.66f, 1.0f};
constexpr lab::LabColour kFootballFailColour{1.0f, 0.42f, 0.42f, 1.0f};

}  // namespace

std::span<const LabSubTabSlot> lab_sub_tab_slots() { return kSlots; }

// The pointer leads into the static table, so it stays valid for the whole run.
const LabSubTabSlot* lab_sub_tab_slot(int position) {
    for (const LabSubTabSlot& slot : kSlots)
        if (slot.position == position) return &slot;
    return nullptr;
}

std::string_view lab_sub_tab_id(int position) {
    for (const BuiltinLabOpener& opener : builtin_lab_openers())
        if (opener.sub_tab == position) return opener.tab_id;
    return {};
}

SubTabCounts sub_tab_counts(const FootballFeatures& f) {
    return SubTabCounts{f.v3_mechanism_catalog.entries.size(), f.jov_club_catalog.clubs.size(),
                        f.jov_zavoni_catalog.items.size(), f.jov_choreo_catalog.entries.size()};
}

// A counted slot shows its brackets even at zero: a label "X" counting 12 clubs becomes "X (12)"
// before keyed_label joins the id.
std::string lab_sub_tab_label(const LabSubTabSlot& slot, Language lang, const SubTabCounts& counts) {
    std::string label(lab::pick(slot.label, lang));
    std::size_t count = 0;
    switch (slot.count) {
        case SubTabCount::None: break;
        case SubTabCount::V3Flags: count = counts.v3_flags; break;
        case SubTabCount::Clubs: count = counts.clubs; break;
        case SubTabCount::ZavoniClips: count = counts.zavoni_clips; break;
        case SubTabCount::ChoreoEntries: count = counts.choreo_entries; break;
    }
    if (slot.count != SubTabCount::None) label += " (" + std::to_string(count) + ")";
    return keyed_label(label, lab_sub_tab_id(slot.position));
}

lab::StatusLine live_bridge_status(const jov::LiveGameTelemetry& t, Language lang) {
    char buf[512];
    if (t.connected) {
        // The picked text is copied into a std::string because %s needs a terminating zero; the
        // copy lives until the call ends. snprintf cuts a line that would overrun the buffer.
        std::snprintf(buf, sizeof buf, "\xE2\x97\x8F %s (%d FPS \xC2\xB7 P95 %.1fms \xC2\xB7 %s)",
                      std::string(lab::pick(kConnected, lang)).c_str(), t.fps, static_cast<double>(t.p95_frame_ms),
                      t.page.c_str());
        return lab::StatusLine{buf, kConnectedColour};
    }
    std::snprintf(buf, sizeof buf, "\xE2\x97\x8B %s", std::string(lab::pick(kReady, lang)).c_str());
    return lab::StatusLine{buf, kReadyColour};
}

std::optional<lab::StatusLine> football_status_segment(const lab::LabStatus& status, Language lang) {
    const std::string_view text = lab::status_text_in(status, lang);
    if (text.empty()) return std::nullopt;
    return lab::StatusLine{std::string(text), status.ok ? kFootballOkColour : kFootballFailColour};
}

// The slot must be below kLabCount, since the table is read without a check. The page is built
// first because the door works on the controls it then holds.
void build_lab_slot_page(LabSet& labs, std::size_t slot, LabPageContext& ctx, lab::LabPage& page) {
    kSlotPages[slot](labs, ctx, page);
    lab::pass_through_studio_door(ctx, page);
}

bool sub_tab_requested(std::int32_t request, int index) { return request >= 4 && request == index; }

// The value -1 lies below 4, the lowest request accepted, so it matches no slot. With request 9,
// index 8 changes nothing and index 9 resets it.
void take_sub_tab_request(std::int32_t& request, int index) {
    if (sub_tab_requested(request, index)) request = -1;
}

}  // namespace quor::editor
