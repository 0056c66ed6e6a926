#include "editor/lab_tabs/game_manager_tab.h"

#include <array>
#include <cstdio>

#include "editor/editor_state.h"
#include "editor/lab_tabs/cockpit_tabs.h"
#include "editor/lab_tabs/lab_frame_ui.h"
#include "editor/lab_tabs/tab_body.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/registered_labs.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_lab_context.h"
#include "editor/shell/studio_shell.h"
#include "imgui.h"
#include "jov/live/live_bridge_state.h"
#include "plugins/builtin_studio_plugins.h"

namespace quor::editor {
namespace {

// A slot's drawing: the page of the studio's module of that lab, built as data and drawn by the studio's page
// drawer; a lab that still draws itself is called with the tab context.
template <class Lab>
void draw_lab_slot(LabTabContext& ctx) {
    Lab& lab = ctx.state.labs->get<Lab>();
    if constexpr (requires(LabPageContext& c, lab::LabPage& p) { lab.page(c, p); }) {
        LabPageContext page_ctx = studio_lab_context(ctx.state, ctx.shell, ctx.renderer, ctx.runner);
        page_ctx.launch_venue_live = [&ctx] {
            launch_jov_venue_live(ctx.state, ctx.shell, ctx.renderer != nullptr ? ctx.renderer->settings : nullptr);
        };
        lab::LabPage page;
        lab.page(page_ctx, page);
        if (ctx.draw_page != nullptr) ctx.draw_page(page);  // the actions run here, while the context stands
    } else {
        lab.page(ctx);
    }
}

// The bar's slots, one per registered lab in its order.
constexpr auto kSlots = [] {
    std::array<LabSubTabSlot, kLabCount> slots{};
    std::size_t next = 0;
    for_each_lab([&]<class Lab>() {
        slots[next++] =
            LabSubTabSlot{Lab::place.position, {Lab::place.en, Lab::place.tr}, Lab::place.count, &draw_lab_slot<Lab>};
    });
    return slots;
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
    return label + std::string(lab_sub_tab_id(slot.position));
}

lab::StatusLine live_bridge_status(const jov::LiveGameTelemetry& t, Language lang) {
    char buf[512];
    if (t.connected) {
        std::snprintf(buf, sizeof buf, "\xE2\x97\x8F %s (%d FPS \xC2\xB7 P95 %.1fms \xC2\xB7 %s)",
                      std::string(lab::pick(kConnected, lang)).c_str(), t.fps, static_cast<double>(t.p95_frame_ms),
                      t.page.c_str());
        return lab::StatusLine{buf, kConnectedColour};
    }
    std::snprintf(buf, sizeof buf, "\xE2\x97\x8B %s", std::string(lab::pick(kReady, lang)).c_str());
    return lab::StatusLine{buf, kReadyColour};
}

std::optional<lab::StatusLine> football_status_segment(const lab::LabStatus& status) {
    if (status.text.empty()) return std::nullopt;
    return lab::StatusLine{status.text, status.ok ? kFootballOkColour : kFootballFailColour};
}

bool sub_tab_requested(std::int32_t request, int index) { return request >= 4 && request == index; }

void take_sub_tab_request(std::int32_t& request, int index) {
    if (sub_tab_requested(request, index)) request = -1;
}

void draw_jov_game_manager_tab(EditorState& state, StudioShell& shell, const RendererLink* renderer,
                               ProjectBuildRunner* runner, lab::DrawPage draw_page) {
    const Language tr = state.language;
    const lab::StatusLine bridge = live_bridge_status(state.features.live_server.latest_telemetry(), tr);
    lab::ui::coloured_line(bridge.text, bridge.colour);
    if (const auto segment = football_status_segment(lab::studio_status(shell))) {
        ImGui::SameLine();
        ImGui::TextDisabled("|");
        ImGui::SameLine();
        lab::ui::coloured_line(segment->text, segment->colour);
    }
    // Scrolling keeps every label readable; the list button reaches a tab scrolled out of view.
    if (!ImGui::BeginTabBar("##JovManagerSubTabs", ImGuiTabBarFlags_FittingPolicyScroll | ImGuiTabBarFlags_TabListPopupButton))
        return;
    LabTabContext ctx{state, shell, renderer, runner, draw_page};
    draw_jov_manager_core_tabs(ctx);
    const SubTabCounts counts = sub_tab_counts(state.features);
    std::int32_t& request = state.plugins.requested_game_manager_subtab;
    for (const LabSubTabSlot& slot : kSlots) {
        if (slot.draw == nullptr) continue;
        const int index = slot.position - 1;
        const std::string label = lab_sub_tab_label(slot, tr, counts);
        const ImGuiTabItemFlags flags = sub_tab_requested(request, index) ? ImGuiTabItemFlags_SetSelected : 0;
        const bool open = ImGui::BeginTabItem(label.c_str(), nullptr, flags);
        lab::ui::note_item();
        if (!open) continue;
        take_sub_tab_request(request, index);
        if (lab::ui::begin_tab_body("##JovManagerSubTabBody")) slot.draw(ctx);
        lab::ui::end_tab_body();
        ImGui::EndTabItem();
    }
    ImGui::EndTabBar();
}

}  // namespace quor::editor
