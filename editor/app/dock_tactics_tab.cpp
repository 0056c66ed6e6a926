// The Tactics & NavGrid tab: the demo match's desk on the left (formations, mentalities, tempo, pressing, stats,
// stamina, set pieces, overlays, exports and the heat panel); the navigation grid, the agent editor, test spawns,
// the stamp brush, the network test and the inventory strip on the right.
#include <cstdint>
#include <cstdio>
#include <string>

#include "editor/app/dock_picture.h"
#include "editor/app/dock_widgets.h"
#include "editor/app/imgui_draw_sink.h"
#include "editor/app/tracked_edit.h"
#include "editor/features/football_features.h"
#include "editor/overlays/gameplay_overlay_cards.h"
#include "editor/rules/tactics_nav_rules.h"
#include "engine/gameplay/inventory.h"
#include "imgui.h"
#include "jov/match/tactics_simulator.h"

namespace quor::editor {
namespace {

using NavKey = TacticsNavText;

// Returns an owned copy, so a caller may pass its `c_str()` straight into a widget call: the
// temporary lives until that whole expression ends. Don't keep the pointer in a variable of its
// own.
std::string nav_text(const EditorState& s, NavKey key) { return std::string(tactics_nav_text(key, s.language)); }

// Goes before the widget it makes room for: `width` is what the next widget will take, and that
// widget joins the last item's line if it fits or starts a new line if not. A row that begins
// without this call always starts on a line of its own.
void nav_flow(float width) { dock_flow(width); }
float nav_checkbox_width(const std::string& label) { return dock_checkbox_width(label.c_str()); }
void nav_flow_button(const char* label) { dock_flow(dock_button_width(label)); }
void nav_flow_button(const std::string& label) { dock_flow(dock_button_width(label.c_str())); }

// Shortens the label to the room left at the cursor, so the caller must have called `nav_flow`
// first if the checkbox is to share a line. The item is noted under its full label, so the
// recorded name doesn't depend on the dock's width, though it does follow the interface language.
bool nav_checkbox(const std::string& label, bool& value) {
    const std::string shown = fit_checkbox_label(label.c_str(), ImGui::GetContentRegionAvail().x);
    const bool changed = ImGui::Checkbox(shown.c_str(), &value);
    tools_dock_items().note(label);
    tooltip_when_shortened(shown, label.c_str());
    return changed;
}

// The width of a combo with its label at the right: frame, inner gap, label text. `field` has to
// equal the width the combo itself sets, 165 in `nav_choice_combo` and 180 in `draw_stamp_combo`,
// or the wrap is decided for the wrong size.
float nav_combo_width(const char* label, float field = 165.0f) {
    return field + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::CalcTextSize(label).x;
}

/// A combo over values 0..3 labelled by `label_of`; the chosen value, or -1.
template <typename LabelOf>
int nav_choice_combo(const char* label, std::uint8_t current, LabelOf label_of) {
    // Stays -1 in a frame without a pick. Clicking the row that is already current still returns
    // its value, so the caller's action runs again for it.
    int chosen = -1;
    ImGui::SetNextItemWidth(165.0f);
    if (begin_fitted_combo(label, std::string(label_of(current)).c_str())) {
        // The bound is the number of choices `label_of` is asked to name. A fifth formation or
        // mentality needs it raised here for both, since the two share this loop.
        for (std::uint8_t v = 0; v < 4; ++v) {
            if (ImGui::Selectable(std::string(label_of(v)).c_str(), v == current)) chosen = v;
        }
        // Dear ImGui wants `EndCombo` only after a begin that returned true, so it stays inside
        // the branch.
        ImGui::EndCombo();
    }
    tools_dock_items().note(label);
    return chosen;
}

// Draws the controls and carries out their clicks in the same pass. Checkboxes and sliders write
// straight into the state they show, while formations, mentalities, resets and exports go through
// functions that also receive the editor's services.
void draw_match_desk(EditorState& s) {
    jov::JovTacticsSimulator& sim = s.features.tactics_sim;
    dock_heading(ImVec4(0.35f, 0.95f, 0.65f, 1.0f), nav_text(s, NavKey::Title));
    nav_checkbox(nav_text(s, NavKey::LiveMatch), s.features.match_demo_enabled);
    nav_flow(nav_checkbox_width(nav_text(s, NavKey::VarOverlay)));
    nav_checkbox(nav_text(s, NavKey::VarOverlay), s.viewport.show_tactical_overlay);

    // Zero is a real choice, so the test is `v >= 0` and not plain truth: picking the first row
    // gives 0 and calls `choose_formation` with 0, while an untouched combo gives -1 and is
    // skipped. The bool argument is true for home and false for away.
    if (const int v = nav_choice_combo("Home Formation", sim.home_formation, jov::jov_formation_label); v >= 0)
        choose_formation(s.features, s.services, true, static_cast<std::uint8_t>(v));
    nav_flow(nav_combo_width("Away Formation"));
    if (const int v = nav_choice_combo("Away Formation", sim.away_formation, jov::jov_formation_label); v >= 0)
        choose_formation(s.features, s.services, false, static_cast<std::uint8_t>(v));
    // There is no flow call before this combo, so the mentalities start a new line under the
    // formations.
    if (const int v = nav_choice_combo("Home Mentality", sim.home_mentality, jov::jov_mentality_label); v >= 0)
        choose_mentality(s.features, s.services, true, static_cast<std::uint8_t>(v));
    nav_flow(nav_combo_width("Away Mentality"));
    if (const int v = nav_choice_combo("Away Mentality", sim.away_mentality, jov::jov_mentality_label); v >= 0)
        choose_mentality(s.features, s.services, false, static_cast<std::uint8_t>(v));

    fit_field_width(155.0f, "Tempo");
    ImGui::SliderFloat("Tempo", &sim.tempo, 0.35f, 2.0f, "%.2fx");
    tools_dock_items().note("Tempo");
    // Measured with the same 155 that `fit_field_width` gets on the next line; change the two
    // together.
    nav_flow(155.0f + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::CalcTextSize("Pressing").x);
    fit_field_width(155.0f, "Pressing");
    ImGui::SliderFloat("Pressing", &sim.press_intensity, 0.0f, 1.0f, "%.2f");
    tools_dock_items().note("Pressing");
    nav_flow_button("Kickoff Reset");
    if (dock_button("Kickoff Reset")) kickoff_reset(s.features, s.services);

    // Both lines are built after the controls above have run, so they read the simulator as this
    // frame's clicks left it.
    dock_hint(match_stats_line(sim));
    dock_hint(stamina_line(sim));
    nav_flow_button(nav_text(s, NavKey::FreshSubs));
    if (dock_small_button(nav_text(s, NavKey::FreshSubs).c_str())) fresh_subs(s.features, s.services, s.language);

    if (dock_small_button("Penalty (11m)")) s.launch_jov_set_piece(jov::JovSetPieceKind::Penalty, true);
    nav_flow_button("Free Kick (Magnus)");
    if (dock_small_button("Free Kick (Magnus)")) s.launch_jov_set_piece(jov::JovSetPieceKind::FreeKick, true);
    nav_flow_button("Corner Cross");
    if (dock_small_button("Corner Cross")) s.launch_jov_set_piece(jov::JovSetPieceKind::Corner, true);

    nav_checkbox(nav_text(s, NavKey::Heatmap), s.viewport.show_pitch_heatmap);
    nav_flow(nav_checkbox_width(nav_text(s, NavKey::PlayerNumbers)));
    nav_checkbox(nav_text(s, NavKey::PlayerNumbers), s.viewport.show_player_numbers);
    nav_flow(nav_checkbox_width(nav_text(s, NavKey::MotionTrails)));
    nav_checkbox(nav_text(s, NavKey::MotionTrails), s.gameplay.motion_trails);
    nav_flow(nav_checkbox_width(nav_text(s, NavKey::Commentary)));
    nav_checkbox(nav_text(s, NavKey::Commentary), s.viewport.show_commentary);
    nav_flow_button("Export Match Analytics JSON");
    if (dock_small_button("Export Match Analytics JSON")) export_tab_match_analytics(s.features, s.services, s.session);
    nav_flow_button("Export Match Log JSON");
    if (dock_small_button("Export Match Log JSON")) export_tab_commentary_log(s.features, s.services, s.session);

    // The invisible button reserves the panel's place in the layout and returns the scale that
    // fits it to the column. The picture is then painted over that rectangle through the window's
    // draw list, which takes no layout space itself.
    const float scale = dock_picture_button("##HeatPanel", "heat_panel", kHeatPanelSize.x, kHeatPanelSize.y);
    // Refers to the last submitted item, so it must be read before another widget is added.
    const ImVec2 at = ImGui::GetItemRectMin();
    ImDrawListSink list(ImGui::GetWindowDrawList());
    // The sink and the panel get the same corner. The panel is not told the scale; the sink
    // carries it, so the drawing matches the button's reduced rectangle.
    ScaledDrawSink sink(list, Vec2{at.x, at.y}, scale);
    draw_heat_panel(sink, Vec2{at.x, at.y}, sim.analytics);
}

// Shows nothing unless an entity is selected, still found in the scene and has a navigation agent.
// The lookup is repeated each frame, so no entity pointer is kept between frames.
void draw_agent_editor(EditorState& s) {
    if (!s.document.selected_entity) return;
    Entity* e = s.document.scene.get(*s.document.selected_entity);
    if (e == nullptr || !e->nav_agent) return;
    NavAgentComponent& agent = *e->nav_agent;
    // The drags work on float copies of the goal. `set_goal` captures both by reference and writes
    // them as a pair: dragging X from 3 to 3.5 while Z is 7 sends 3.5 and 7.
    float x = static_cast<float>(agent.goal.x);
    float z = static_cast<float>(agent.goal.z);
    // The agent is saved with the scene: each field is an edit through the scene's door, a drag one gesture.
    const auto set_goal = [&] { set_nav_agent_goal(s.services.nav_grid, *e, x, z); };
    fit_field_width(110.0f, "Goal X");
    // Equal limits of 0 and 0 mean an unbounded drag in Dear ImGui, so a goal may be negative. The
    // step is 0.5 per pixel of mouse travel.
    const bool moved_x = ImGui::DragFloat("Goal X", &x, 0.5f, 0.0f, 0.0f, "%.3f");
    // `IsItemActivated` is true in the frame the drag begins and speaks of the last item, so this
    // call has to follow its own drag field directly.
    tracked_copy_edit(s.document, ImGui::IsItemActivated(), moved_x, set_goal);
    tools_dock_items().note("Goal X");
    nav_flow(110.0f + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::CalcTextSize("Goal Z").x);
    fit_field_width(110.0f, "Goal Z");
    const bool moved_z = ImGui::DragFloat("Goal Z", &z, 0.5f, 0.0f, 0.0f, "%.3f");
    tracked_copy_edit(s.document, ImGui::IsItemActivated(), moved_z, set_goal);
    tools_dock_items().note("Goal Z");
    nav_flow(95.0f + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::CalcTextSize("Speed").x);
    fit_field_width(95.0f, "Speed");
    // Unlike the goal fields, this drag writes the component in place. The widget is therefore
    // passed as a callback and runs inside `tracked_edit`, not ahead of it.
    tracked_edit(s.document, agent.speed_mps,
                 [&] { return ImGui::DragFloat("Speed", &agent.speed_mps, 0.25f, 1.0f, 35.0f, "%.1f m/s"); });
    tools_dock_items().note("Speed");
}

void draw_stamp_combo(ViewportView& viewport) {
    ImGui::SetNextItemWidth(180.0f);
    if (begin_fitted_combo("Level Stamp Brush", std::string(level_brush_label(viewport.level_brush)).c_str())) {
        // The bound is inclusive: 0 to 13 gives 14 rows. A further stamp kind needs this limit
        // raised as well as a label.
        for (std::uint8_t kind = 0; kind <= 13; ++kind) {
            if (ImGui::Selectable(std::string(level_brush_label(kind)).c_str(), kind == viewport.level_brush))
                choose_level_stamp(viewport, kind);
        }
        ImGui::EndCombo();
    }
    tools_dock_items().note("Level Stamp Brush");
}

void draw_inventory_strip(EditorState& s, const RendererLink* renderer) {
    InventoryStore& inventory = s.gameplay.inventory;
    // The title is drawn ahead of the crate button, so units granted by a click show in it from
    // the next frame. The empty check below comes after the click and sees its result at once.
    dock_heading(ImVec4(0.95f, 0.82f, 0.32f, 1.0f),
                 inventory_title(inventory.total_units(), inventory.total_value_credits(), s.language));
    nav_flow_button(nav_text(s, NavKey::SupplyCrate));
    if (dock_small_button(nav_text(s, NavKey::SupplyCrate).c_str())) grant_supply_crate(s.services, s.gameplay, s.language);
    if (inventory.items.empty()) {
        dock_hint_beside(nav_text(s, NavKey::InventoryEmpty));
        return;
    }
    // The clicked id is copied and acted on after the loop, because using an item may change
    // `inventory.items` while the loop still holds a reference into it.
    std::string used;
    for (const InventoryItem& item : inventory.items) {
        const std::string label = inventory_button_label(item, s.language);
        nav_flow_button(label);
        // Called directly, not through `dock_small_button`, so that the item is noted by id
        // instead of by its translated label: an id of "repair_kit" is recorded as
        // "use:repair_kit".
        if (ImGui::SmallButton(label.c_str())) used = item.id;
        tools_dock_items().note("use:" + item.id);
    }
    if (!used.empty()) s.use_inventory_item(used, renderer);
}

void draw_navigation_desk(EditorState& s, const RendererLink* renderer) {
    dock_heading(ImVec4(0.3f, 0.85f, 1.0f, 1.0f), nav_text(s, NavKey::NavTitle));
    // Baking comes before the grid line is built, so the text beside the button already describes
    // the new grid.
    if (dock_button(nav_text(s, NavKey::Bake).c_str())) bake_nav_grid_and_reroute(s.document, s.services, s.viewport);
    const std::string grid_line = nav_grid_line(s.services.nav_grid, s.language);
    dock_hint_beside(grid_line);

    if (dock_button("+ Spawn Boost Trigger Pad")) s.spawn_quick_trigger(TriggerVolumeKind::SpeedBoost);
    nav_flow_button("+ Spawn Shockwave Trap");
    if (dock_button("+ Spawn Shockwave Trap")) s.spawn_quick_trigger(TriggerVolumeKind::ShockwaveTrap);
    nav_flow_button("+ Scatter 100 3D Trees");
    if (dock_button("+ Scatter 100 3D Trees")) s.scatter_gpu_instances(100, 42.0f, "stylized_tree");
    nav_flow_button("Clear Scatter");
    if (dock_small_button("Clear Scatter")) s.clear_scattered_instances();

    // Both spline buttons use one function; false gives the S-curve and true the oval.
    if (dock_small_button("+ Spline S-Curve")) s.spawn_spline_road(false, renderer);
    nav_flow_button("+ Spline Drift Oval");
    if (dock_small_button("+ Spline Drift Oval")) s.spawn_spline_road(true, renderer);
    nav_flow_button("+ Destructible Wall");
    if (dock_small_button("+ Destructible Wall")) s.spawn_destructible_wall();
    nav_flow_button("+ Pendulum Joint");
    if (dock_small_button("+ Pendulum Joint")) s.spawn_physics_pendulum();
    nav_flow_button("+ Hinge Gate");
    if (dock_small_button("+ Hinge Gate")) s.spawn_hinge_gate();
    nav_flow_button("+ 3D Audio Beacon");
    if (dock_small_button("+ 3D Audio Beacon")) s.spawn_audio_beacon();
    nav_flow(nav_checkbox_width(nav_text(s, NavKey::DynamicWeather)));
    nav_checkbox(nav_text(s, NavKey::DynamicWeather), s.gameplay.dynamic_weather);
    nav_flow_button("+ AI Guard (FSM)");
    if (dock_small_button("+ AI Guard (FSM)")) s.spawn_ai_guard(true);
    nav_flow_button("+ 3D Loot Pickup");
    if (dock_small_button("+ 3D Loot Pickup")) s.spawn_quick_pickup("repair_kit");
    nav_flow_button("+ Street Lamp (Lit)");
    if (dock_small_button("+ Street Lamp (Lit)")) s.spawn_prop_mesh("street_lamp", true);
    nav_flow_button("+ Stadium Arch");
    if (dock_small_button("+ Stadium Arch")) s.spawn_prop_mesh("stadium_arch", false);
    nav_flow_button("Dialogue");
    if (dock_small_button("Dialogue")) s.open_active_dialogue();
    nav_flow_button(nav_text(s, NavKey::StartQuest));
    if (dock_small_button(nav_text(s, NavKey::StartQuest).c_str())) s.start_template_quest();
    // Passes 180 in place of the default 165 to match the frame width in `draw_stamp_combo`.
    nav_flow(nav_combo_width("Level Stamp Brush", 180.0f));
    draw_stamp_combo(s.viewport);
    nav_flow_button("QUORNET1 Delta Test");
    if (dock_small_button("QUORNET1 Delta Test")) s.run_loopback_net_sync_test();
    // A sequence of 0 hides the figure, so the line takes no room until the packer's sequence has
    // moved. A result of 61.7 is shown as "NetSync saved 62%".
    if (s.gameplay.net_packer.sequence != 0) {
        char saved[48];
        std::snprintf(saved, sizeof saved, "NetSync saved %.0f%%", static_cast<double>(net_sync_saved_pct(s.gameplay.net_packer)));
        dock_disabled_line_beside(saved);
    }
    nav_flow_button(nav_text(s, NavKey::AddAgent));
    if (dock_button(nav_text(s, NavKey::AddAgent).c_str())) add_nav_agent_and_route(s.document, s.services, s.viewport, s.language);

    // Drawn after the buttons above, so it reads the selection as their clicks left it.
    draw_agent_editor(s);
    ImGui::Separator();
    draw_inventory_strip(s, renderer);
}

}  // namespace

// Fills the first column with the match desk and the second with the navigation desk. If the table
// is not drawn, it returns before any cell or `EndTable` call, which Dear ImGui allows only after
// a successful begin.
void draw_tactics_and_nav_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    // Two bordered columns side by side; a table keeps the right one at the top whatever the left one holds.
    if (begin_dock_columns("TacticsNavCols", 2, ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_Resizable) == 0) return;
    ImGui::TableNextColumn();
    draw_match_desk(s);
    ImGui::TableNextColumn();
    draw_navigation_desk(s, ctx.link);
    ImGui::EndTable();
}

}  // namespace quor::editor
