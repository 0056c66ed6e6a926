// The Tactics & NavGrid tab: the demo match's desk on the left (formations, mentalities, tempo, pressing, stats,
// stamina, set pieces, overlays, exports and the heat panel); the navigation grid, the agent editor, test spawns,
// the stamp brush, the network test and the inventory strip on the right.
#include <cstdint>
#include <string>

#include "editor/app/dock_widgets.h"
#include "editor/lab_tabs/imgui_draw_sink.h"
#include "editor/overlays/gameplay_overlay_cards.h"
#include "editor/tactics_nav_rules.h"
#include "engine/gameplay/inventory.h"
#include "imgui.h"
#include "jov/match/tactics_simulator.h"

namespace quor::editor {
namespace {

using T = TacticsNavText;

std::string tx(const EditorState& s, T key) { return std::string(tactics_nav_text(key, s.language)); }

bool checkbox(const std::string& label, bool& value) {
    const bool changed = ImGui::Checkbox(label.c_str(), &value);
    tools_dock_items().note(label);
    return changed;
}

/// A combo over values 0..3 labelled by `label_of`; the chosen value, or -1.
template <typename LabelOf>
int choice_combo(const char* label, std::uint8_t current, LabelOf label_of) {
    int chosen = -1;
    ImGui::SetNextItemWidth(165.0f);
    if (ImGui::BeginCombo(label, std::string(label_of(current)).c_str())) {
        for (std::uint8_t v = 0; v < 4; ++v) {
            if (ImGui::Selectable(std::string(label_of(v)).c_str(), v == current)) chosen = v;
        }
        ImGui::EndCombo();
    }
    tools_dock_items().note(label);
    return chosen;
}

void draw_match_desk(EditorState& s) {
    jov::JovTacticsSimulator& sim = s.features.tactics_sim;
    ImGui::TextColored(ImVec4(0.35f, 0.95f, 0.65f, 1.0f), "%s", tx(s, T::Title).c_str());
    checkbox(tx(s, T::LiveMatch), s.features.match_demo_enabled);
    ImGui::SameLine();
    checkbox(tx(s, T::VarOverlay), s.viewport.show_tactical_overlay);

    if (const int v = choice_combo("Home Formation", sim.home_formation, jov::jov_formation_label); v >= 0)
        choose_formation(s, true, static_cast<std::uint8_t>(v));
    ImGui::SameLine();
    if (const int v = choice_combo("Away Formation", sim.away_formation, jov::jov_formation_label); v >= 0)
        choose_formation(s, false, static_cast<std::uint8_t>(v));
    if (const int v = choice_combo("Home Mentality", sim.home_mentality, jov::jov_mentality_label); v >= 0)
        choose_mentality(s, true, static_cast<std::uint8_t>(v));
    ImGui::SameLine();
    if (const int v = choice_combo("Away Mentality", sim.away_mentality, jov::jov_mentality_label); v >= 0)
        choose_mentality(s, false, static_cast<std::uint8_t>(v));

    ImGui::SetNextItemWidth(155.0f);
    ImGui::SliderFloat("Tempo", &sim.tempo, 0.35f, 2.0f, "%.2fx");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(155.0f);
    ImGui::SliderFloat("Pressing", &sim.press_intensity, 0.0f, 1.0f, "%.2f");
    ImGui::SameLine();
    if (dock_button("Kickoff Reset")) kickoff_reset(s);

    ImGui::TextDisabled("%s", match_stats_line(sim).c_str());
    ImGui::TextDisabled("%s", stamina_line(sim).c_str());
    ImGui::SameLine();
    if (dock_small_button(tx(s, T::FreshSubs).c_str())) fresh_subs(s);

    if (dock_small_button("Penalty (11m)")) s.launch_jov_set_piece(jov::JovSetPieceKind::Penalty, true);
    ImGui::SameLine();
    if (dock_small_button("Free Kick (Magnus)")) s.launch_jov_set_piece(jov::JovSetPieceKind::FreeKick, true);
    ImGui::SameLine();
    if (dock_small_button("Corner Cross")) s.launch_jov_set_piece(jov::JovSetPieceKind::Corner, true);

    checkbox(tx(s, T::Heatmap), s.viewport.show_pitch_heatmap);
    ImGui::SameLine();
    checkbox(tx(s, T::PlayerNumbers), s.viewport.show_player_numbers);
    ImGui::SameLine();
    checkbox(tx(s, T::MotionTrails), s.gameplay.motion_trails);
    ImGui::SameLine();
    checkbox(tx(s, T::Commentary), s.viewport.show_commentary);
    ImGui::SameLine();
    if (dock_small_button("Export Match Analytics JSON")) export_tab_match_analytics(s);
    ImGui::SameLine();
    if (dock_small_button("Export Match Log JSON")) export_tab_commentary_log(s);

    const ImVec2 at = ImGui::GetCursorScreenPos();
    ImDrawListSink sink(ImGui::GetWindowDrawList());
    draw_heat_panel(sink, Vec2{at.x, at.y}, sim.analytics);
    ImGui::InvisibleButton("##HeatPanel", ImVec2(kHeatPanelSize.x, kHeatPanelSize.y));
    tools_dock_items().note("heat_panel");
}

void draw_agent_editor(EditorState& s) {
    if (!s.document.selected_entity) return;
    Entity* e = s.document.scene.get(*s.document.selected_entity);
    if (e == nullptr || !e->nav_agent) return;
    NavAgentComponent& agent = *e->nav_agent;
    float x = static_cast<float>(agent.goal.x);
    float z = static_cast<float>(agent.goal.z);
    ImGui::SetNextItemWidth(110.0f);
    bool moved = ImGui::DragFloat("Goal X", &x, 0.5f, 0.0f, 0.0f, "%.3f");
    tools_dock_items().note("Goal X");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(110.0f);
    moved |= ImGui::DragFloat("Goal Z", &z, 0.5f, 0.0f, 0.0f, "%.3f");
    tools_dock_items().note("Goal Z");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(95.0f);
    ImGui::DragFloat("Speed", &agent.speed_mps, 0.25f, 1.0f, 35.0f, "%.1f m/s");
    tools_dock_items().note("Speed");
    if (moved) set_nav_agent_goal(s.services.nav_grid, *e, x, z);
}

void draw_stamp_combo(EditorState& s) {
    ImGui::SetNextItemWidth(180.0f);
    if (ImGui::BeginCombo("Level Stamp Brush", std::string(level_brush_label(s.viewport.level_brush)).c_str())) {
        for (std::uint8_t kind = 0; kind <= 13; ++kind) {
            if (ImGui::Selectable(std::string(level_brush_label(kind)).c_str(), kind == s.viewport.level_brush))
                choose_level_stamp(s.viewport, kind);
        }
        ImGui::EndCombo();
    }
    tools_dock_items().note("Level Stamp Brush");
}

void draw_inventory_strip(EditorState& s, const RendererLink* renderer) {
    InventoryStore& inventory = s.gameplay.inventory;
    ImGui::TextColored(ImVec4(0.95f, 0.82f, 0.32f, 1.0f), "%s",
                       inventory_title(inventory.total_units(), inventory.total_value_credits(), s.language).c_str());
    ImGui::SameLine();
    if (dock_small_button(tx(s, T::SupplyCrate).c_str())) grant_supply_crate(s);
    if (inventory.items.empty()) {
        ImGui::SameLine();
        ImGui::TextDisabled("%s", tx(s, T::InventoryEmpty).c_str());
        return;
    }
    std::string used;
    for (const InventoryItem& item : inventory.items) {
        ImGui::SameLine();
        const std::string label = inventory_button_label(item, s.language);
        if (ImGui::SmallButton(label.c_str())) used = item.id;
        tools_dock_items().note("use:" + item.id);
    }
    if (!used.empty()) s.use_inventory_item(used, renderer);
}

void draw_navigation_desk(EditorState& s, const RendererLink* renderer) {
    ImGui::TextColored(ImVec4(0.3f, 0.85f, 1.0f, 1.0f), "%s", tx(s, T::NavTitle).c_str());
    if (dock_button(tx(s, T::Bake).c_str())) bake_nav_grid_and_reroute(s);
    ImGui::SameLine();
    ImGui::TextDisabled("%s", nav_grid_line(s.services.nav_grid, s.language).c_str());

    if (dock_button("+ Spawn Boost Trigger Pad")) s.spawn_quick_trigger(TriggerVolumeKind::SpeedBoost);
    ImGui::SameLine();
    if (dock_button("+ Spawn Shockwave Trap")) s.spawn_quick_trigger(TriggerVolumeKind::ShockwaveTrap);
    ImGui::SameLine();
    if (dock_button("+ Scatter 100 3D Trees")) s.scatter_gpu_instances(100, 42.0f, "stylized_tree");
    ImGui::SameLine();
    if (dock_small_button("Clear Scatter")) s.clear_scattered_instances();

    if (dock_small_button("+ Spline S-Curve")) s.spawn_spline_road(false, renderer);
    ImGui::SameLine();
    if (dock_small_button("+ Spline Drift Oval")) s.spawn_spline_road(true, renderer);
    ImGui::SameLine();
    if (dock_small_button("+ Destructible Wall")) s.spawn_destructible_wall();
    ImGui::SameLine();
    if (dock_small_button("+ Pendulum Joint")) s.spawn_physics_pendulum();
    ImGui::SameLine();
    if (dock_small_button("+ Hinge Gate")) s.spawn_hinge_gate();
    ImGui::SameLine();
    if (dock_small_button("+ 3D Audio Beacon")) s.spawn_audio_beacon();
    ImGui::SameLine();
    checkbox(tx(s, T::DynamicWeather), s.gameplay.dynamic_weather);
    ImGui::SameLine();
    if (dock_small_button("+ AI Guard (FSM)")) s.spawn_ai_guard(true);
    ImGui::SameLine();
    if (dock_small_button("+ 3D Loot Pickup")) s.spawn_quick_pickup("repair_kit");
    ImGui::SameLine();
    if (dock_small_button("+ Street Lamp (Lit)")) s.spawn_prop_mesh("street_lamp", true);
    ImGui::SameLine();
    if (dock_small_button("+ Stadium Arch")) s.spawn_prop_mesh("stadium_arch", false);
    ImGui::SameLine();
    if (dock_small_button("Dialogue")) s.open_active_dialogue();
    ImGui::SameLine();
    if (dock_small_button(tx(s, T::StartQuest).c_str())) s.start_template_quest();
    ImGui::SameLine();
    draw_stamp_combo(s);
    ImGui::SameLine();
    if (dock_small_button("QUORNET1 Delta Test")) s.run_loopback_net_sync_test();
    if (s.gameplay.net_packer.sequence != 0) {
        ImGui::SameLine();
        ImGui::TextDisabled("NetSync saved %.0f%%", static_cast<double>(net_sync_saved_pct(s.gameplay.net_packer)));
    }
    ImGui::SameLine();
    if (dock_button(tx(s, T::AddAgent).c_str())) add_nav_agent_and_route(s);

    draw_agent_editor(s);
    ImGui::Separator();
    draw_inventory_strip(s, renderer);
}

}  // namespace

void draw_tactics_and_nav_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    // Two bordered columns side by side; a table keeps the right one at the top whatever the left one holds.
    if (!ImGui::BeginTable("TacticsNavCols", 2, ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_Resizable)) return;
    ImGui::TableNextColumn();
    draw_match_desk(s);
    ImGui::TableNextColumn();
    draw_navigation_desk(s, ctx.link);
    ImGui::EndTable();
}

}  // namespace quor::editor
