// The Pro Tools tab: input presets, the profile export and the bindings table on the left; the proximity scanner,
// the one-click gameplans, the architecture props and the momentum chart on the right.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/app/dock_widgets.h"
#include "editor/app/imgui_draw_sink.h"
#include "editor/features/football_features.h"
#include "editor/rules/pro_tools_rules.h"
#include "engine/core/input_map.h"
#include "engine/gameplay/player_economy.h"
#include "engine/scene/spatial_hash.h"
#include "imgui.h"
#include "jov/match/match_analytics.h"
#include "jov/match/tactics_simulator.h"

namespace quor::editor {
namespace {

using ProKey = ProToolsText;

// Copies the looked-up text into an owned string, so callers can take c_str() or append to it. A
// pointer from a temporary result lasts only to the end of the full expression that made it, as in
// the button calls below.
std::string pro_text(const EditorState& s, ProKey key) { return std::string(pro_tools_text(key, s.language)); }
// Call this before the button it makes room for and with the same label, since the width handed to
// the flow is measured from that text. The first button of a group skips it and so starts its own
// row.
void pro_flow_button(const std::string& label) { dock_flow(dock_button_width(label.c_str())); }

// Edits the live input map in place through a reference. Presets and the export go through service
// calls, while the sliders and the checkbox write their fields directly. The table comes last
// because a closed table ends the function early.
void draw_input_section(EditorState& s) {
    InputMap& map = s.services.input_map;
    dock_heading(ImVec4(0.28f, 0.88f, 1.0f, 1.0f), pro_text(s, ProKey::InputTitle));
    // A copy taken before the loop: a press that changes the map's preset halfway through the row
    // can't make a second button light up in the same frame.
    const InputPreset active = map.preset;
    // The preset is cast from the loop number, so the range 0 to 2 has to match the values of
    // InputPreset.
    for (std::uint8_t p = 0; p < 3; ++p) {
        const auto preset = static_cast<InputPreset>(p);
        const std::string label(input_preset_label(preset));
        if (p != 0) pro_flow_button(label);
        const bool highlighted = preset == active;
        // The push and the pop both test the same stored flag, which keeps ImGui's style stack
        // balanced. The press is acted on only after the pop, so the highlight colour can't leak
        // into anything the preset call does.
        if (highlighted) ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.18f, 0.56f, 0.78f, 1.0f));
        const bool pressed = dock_small_button(label.c_str());
        if (highlighted) ImGui::PopStyleColor();
        if (pressed) apply_input_preset(s.services, preset);
    }
    pro_flow_button(pro_text(s, ProKey::ExportJson));
    if (dock_small_button(pro_text(s, ProKey::ExportJson).c_str())) export_input_profile(s.services);

    ImGui::SetNextItemWidth(120.0f);
    ImGui::SliderFloat("Deadzone", &map.analog_deadzone, 0.02f, 0.4f, "%.2f");
    tools_dock_items().note("Deadzone");
    dock_slider_beside("Sensitivity", &map.mouse_sensitivity, 0.25f, 3.0f, "%.2fx", 120.0f);
    ImGui::SameLine();
    dock_checkbox("Invert Y", &map.invert_y);

    // The three key columns keep their widths: a dock narrower than them and the least action column scrolls the
    // table sideways.
    constexpr ImGuiTableFlags flags =
        ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH | ImGuiTableFlags_ScrollY | ImGuiTableFlags_ScrollX;
    // The fixed columns add up to 269 and the least table width to 359. A dock 300 wide gets a 359
    // wide table that scrolls sideways by about 59; a dock 500 wide gets 500, and the action
    // column takes what the keys leave.
    constexpr float kKeyColumns = 82.0f + 82.0f + 105.0f, kLeastActionColumn = 90.0f;
    // Passed as the table's inner width. With ScrollX on, a stretch column has no width of its own
    // to fill unless this is given.
    const float width = std::max(ImGui::GetContentRegionAvail().x, kKeyColumns + kLeastActionColumn);
    // EndTable may be called only after BeginTable returned true, so a clipped table leaves here.
    // Anything added after the table would be skipped with it.
    if (!ImGui::BeginTable("InputMapTbl", 4, flags, ImVec2(0.0f, 128.0f), width)) return;
    ImGui::TableSetupColumn(pro_text(s, ProKey::ColumnAction).c_str(), ImGuiTableColumnFlags_WidthStretch);
    ImGui::TableSetupColumn("Primary", ImGuiTableColumnFlags_WidthFixed, 82.0f);
    ImGui::TableSetupColumn("Alt", ImGuiTableColumnFlags_WidthFixed, 82.0f);
    ImGui::TableSetupColumn("Gamepad", ImGuiTableColumnFlags_WidthFixed, 105.0f);
    ImGui::TableHeadersRow();
    for (const ActionBinding& b : map.bindings) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(std::string(game_action_label(b.action, is_turkish(s.language))).c_str());
        ImGui::TableNextColumn();
        // Binding names go in as arguments of "%s", so a percent sign in a name is printed and not
        // read as a format.
        ImGui::TextColored(ImVec4(0.35f, 0.94f, 1.0f, 1.0f), "%s", b.primary.c_str());
        ImGui::TableNextColumn();
        ImGui::TextDisabled("%s", b.secondary.empty() ? "-" : b.secondary.c_str());
        ImGui::TableNextColumn();
        ImGui::TextDisabled("%s", b.gamepad.c_str());
    }
    ImGui::EndTable();
}

// Runs the scan anew on each draw, around the camera's target, with the radius and tag that the
// controls above have just set. No hit list is kept between frames.
void draw_scanner(EditorState& s) {
    DockView& view = s.dock;
    dock_heading(ImVec4(0.32f, 0.98f, 0.66f, 1.0f), pro_text(s, ProKey::ScannerTitle));
    // Comes before the scan below, so a rebuild is already seen by the hits of the same frame.
    if (dock_small_button(pro_text(s, ProKey::RebuildIndex).c_str())) rebuild_spatial_index(s.document, s.services);
    dock_slider_beside("Scan R (m)", &view.scan_radius, 10.0f, 120.0f, "%.0fm", 100.0f);
    dock_flow(105.0f);
    ImGui::SetNextItemWidth(105.0f);
    // The clamp only guards this lookup: a stored 9 shows entry 5 and a stored -1 shows entry 0,
    // while the stored index stays as it is.
    const std::string current(kScanTags[static_cast<std::size_t>(std::clamp(view.scan_tag_index, 0, 5))]);
    if (ImGui::BeginCombo("##ScanTag", current.c_str())) {
        for (std::int32_t i = 0; i < static_cast<std::int32_t>(kScanTags.size()); ++i) {
            if (ImGui::Selectable(std::string(kScanTags[static_cast<std::size_t>(i)]).c_str(), i == view.scan_tag_index))
                view.scan_tag_index = i;
        }
        ImGui::EndCombo();
    }
    tools_dock_items().note("scan_tag");

    const std::vector<SpatialHit> hits = run_proximity_scan(s.services.spatial_grid, s.document.scene,
                                                            s.viewport.camera.target, view.scan_radius, view.scan_tag_index);
    dock_hint(scan_stats_line(s.services.spatial_grid.stats(), hits.size()));
    // EndChild has to be called whatever BeginChild returns, unlike tables and combos, so the
    // result isn't tested.
    ImGui::BeginChild("##SpatialHits", ImVec2(-1.0f, 64.0f), ImGuiChildFlags_Border);
    const std::vector<ScanRow> rows = scan_rows(hits, s.document.scene);
    // Zero stands for no click, so a row with id 0 could not be focused. The id is kept until the
    // list is closed, because focusing gets the document and the viewport to work on while the
    // rows are still being drawn.
    std::uint64_t clicked = 0;
    for (const ScanRow& row : rows) {
        // PushID takes an int: the mask keeps the low 31 bits, so the cast never gives a negative
        // number. For example 0x80000005 becomes 5.
        ImGui::PushID(static_cast<int>(row.id & 0x7fffffff));
        const bool selected = s.document.selected_entity && *s.document.selected_entity == row.id;
        // Taken before the selectable moves the cursor, so that the text can start at the same x.
        // SameLine reads an offset of 0 as "right after the last item", so the real position is
        // needed.
        const float x = ImGui::GetCursorPosX();
        if (ImGui::Selectable("##hit", selected, ImGuiSelectableFlags_AllowOverlap)) clicked = row.id;
        tools_dock_items().note("hit:" + std::to_string(row.id));
        ImGui::SameLine(x);  // the row's text over its selectable, never read as a format
        fitted_text_line(row.text);
        ImGui::PopID();
    }
    if (rows.empty()) dock_hint(pro_text(s, ProKey::NoHits));
    ImGui::EndChild();
    ImGui::Separator();
    if (clicked != 0) focus_scan_hit(s.document, s.services, s.viewport, clicked);
}

// Three groups one below the other: tactical presets, props to spawn and, only when there is
// momentum data, its chart.
void draw_gameplan_kit(EditorState& s) {
    dock_heading(ImVec4(1.0f, 0.84f, 0.3f, 1.0f), pro_text(s, ProKey::KitTitle));
    for (std::uint8_t p = 0; p < 4; ++p) {
        const std::string label(jov::jov_tactical_preset_label(p, is_turkish(s.language)));
        if (p != 0) pro_flow_button(label);
        if (dock_small_button(label.c_str())) apply_home_gameplan(s.features, s.services, s.language, p);
    }
    // The props come from a range without an index, so a flag marks the first one, which starts a
    // new row below the presets.
    bool first = true;
    for (const ArchitectureProp& prop : architecture_props()) {
        const std::string label(is_turkish(s.language) ? prop.turkish : prop.english);
        if (!first) pro_flow_button(label);
        first = false;
        if (dock_small_button(label.c_str())) s.spawn_prop_mesh(std::string(prop.mesh), prop.with_light);
    }
    const auto& momentum = s.features.tactics_sim.analytics.momentum;
    // Without data neither the heading nor the chart takes up room. This works as an early exit
    // only while the chart is the last thing in the section.
    if (momentum.empty()) return;
    dock_hint(pro_text(s, ProKey::MomentumTitle) + " (" + std::to_string(momentum.size()) + " bars)");
    // The chart is painted straight into the window's draw list, which works in screen coordinates
    // and doesn't move the layout cursor. The position is therefore read first.
    const ImVec2 p = ImGui::GetCursorScreenPos();
    // 300 of free width gives a chart of 292; 150 would give 142 and is raised to 180. The floor
    // also keeps the size of the invisible button above zero, which ImGui requires.
    const float w = std::max(ImGui::GetContentRegionAvail().x - 8.0f, 180.0f);
    ImDrawListSink sink(ImGui::GetWindowDrawList());
    draw_momentum_chart(sink, Vec2{p.x, p.y}, w, momentum);
    // Takes up the chart's area in the layout, so that later items go below the picture and not
    // over it.
    ImGui::InvisibleButton("##MomentumChart", ImVec2(w, 36.0f));
    tools_dock_items().note("momentum_chart");
}

// The economy is held by reference, so the upgrade labels, built after the loot button, show what
// a roll has changed. The title is built before it and follows on the next frame.
void draw_upgrade_shop(EditorState& s) {
    PlayerEconomy& economy = s.gameplay.economy;
    dock_heading(ImVec4(1.0f, 0.84f, 0.3f, 1.0f), shop_title(economy.credits, s.language));
    if (dock_small_button(pro_text(s, ProKey::RollLoot).c_str())) roll_shop_loot(s.services, s.gameplay);
    for (std::uint8_t k = 0; k < 4; ++k) {
        const auto kind = static_cast<UpgradeKind>(k);
        // Shortened labels can turn out equal, and ImGui tells buttons apart by label; the pushed
        // index keeps each one its own.
        ImGui::PushID(k);
        const std::string label = upgrade_button_label(economy, kind, s.language);
        const std::string shown = fit_button_label(label.c_str(), ImGui::GetContentRegionAvail().x);
        const bool pressed = ImGui::SmallButton(shown.c_str());
        tools_dock_items().note("upgrade:" + std::to_string(k));
        // Gets both forms of the label, so the full text can be offered when the column was too
        // narrow for it.
        tooltip_when_shortened(shown, label.c_str());
        ImGui::PopID();
        // Bought after PopID, so the ID stack is back in order before the game state changes. The
        // label drawn above is still the one from before the purchase.
        if (pressed) buy_upgrade(s.services, s.gameplay, s.language, kind);
    }
}

void draw_scene_comparison(EditorState& s) {
    dock_heading(ImVec4(0.78f, 0.56f, 1.0f, 1.0f), pro_text(s, ProKey::DiffTitle));
    if (dock_small_button(pro_text(s, ProKey::CaptureSnapshot).c_str())) capture_scene_snapshot(s.document, s.services);
    pro_flow_button(pro_text(s, ProKey::DiffLive));
    if (dock_small_button(pro_text(s, ProKey::DiffLive).c_str())) diff_live_scene(s.document, s.services, s.language);
    // Tested after both buttons, so a result stored by a press is shown in the same frame. Until
    // there is one, the hint takes its place.
    if (s.document.scene_diff) {
        fitted_text_line(scene_diff_line(*s.document.scene_diff));
    } else {
        dock_hint(pro_text(s, ProKey::DiffHint));
    }
}

}  // namespace

// Each table is closed only if it was opened, and if the first one doesn't open the second is
// still drawn.
void draw_pro_tools_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    // Two bordered columns side by side; a table keeps the right one at the top whatever the left one holds.
    if (begin_dock_columns("ProToolsCols", 2, ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_Resizable) > 0) {
        ImGui::TableNextColumn();
        draw_input_section(s);
        ImGui::TableNextColumn();
        // Both of these share the right cell: no new column is started between them, so the
        // gameplans follow below the scanner.
        draw_scanner(s);
        draw_gameplan_kit(s);
        ImGui::EndTable();
    }
    ImGui::Separator();
    if (begin_dock_columns("EconDiffCols", 2, ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_Resizable) > 0) {
        ImGui::TableNextColumn();
        draw_upgrade_shop(s);
        ImGui::TableNextColumn();
        draw_scene_comparison(s);
        ImGui::EndTable();
    }
}

}  // namespace quor::editor
