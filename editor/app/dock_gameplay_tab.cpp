// The Save & Time-Trial tab: the save slots and the time-trial circuit on the left; gameplay props and flash tests,
// the shot map and pass links, the penalty shoot-out, the arena waves and the arrange tools on the right.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/app/dock_widgets.h"
#include "editor/features/football_features.h"
#include "editor/services/renderer_link.h"
#include "editor/rules/gameplay_saves_rules.h"
#include "editor/operations/shootout_operations.h"
#include "engine/gameplay/save_slots.h"
#include "imgui.h"
#include "jov/match/match_analytics.h"

namespace quor::editor {
namespace {

using SavesKey = GameplayTabText;

// Binds the language once so that the drawing functions can ask for a text by key alone. It
// returns a string by value: a c_str() taken straight from a call lasts until the end of that
// statement, long enough for an ImGui call but not for a stored pointer.
struct SavesTexts {
    Language language;
    std::string operator()(SavesKey key) const { return std::string(gameplay_tab_text(key, language)); }
};

void saves_title(ImVec4 colour, const std::string& text) { dock_heading(colour, text); }

bool saves_button(const std::string& label) { return dock_button(label.c_str()); }
bool saves_small_button(const std::string& label) { return dock_small_button(label.c_str()); }
// Goes before a button, with the same label that button will use, because the label's width is
// what dock_flow gets to place it. If the two labels differ, the flow is worked out for the wrong
// width.
void saves_flow_button(const std::string& label) { dock_flow(dock_button_width(label.c_str())); }

// Draws one row for each save slot, with a load and a delete button. The caller handles the empty
// list, so at least one row is expected here.
void draw_slot_table(EditorState& s, const SavesTexts& tx) {
    // A delete in a row lists the slots again; this frame keeps drawing the rows it started with.
    const std::vector<SaveSlotSummary> rows = s.gameplay.save_slots;
    // The slot, score and action columns keep their widths: a dock narrower than them and the least scene column
    // scrolls the table sideways, the table as tall as its rows and the scroll bar.
    constexpr ImGuiTableFlags flags = ImGuiTableFlags_SizingStretchProp | ImGuiTableFlags_RowBg |
                                      ImGuiTableFlags_BordersInnerH | ImGuiTableFlags_ScrollX;
    // The fixed widths add up to 268, and with the least scene column to 304. They repeat the
    // widths given to TableSetupColumn below, so a change to one must be made in both places.
    constexpr float kFixedColumns = 92.0f + 68.0f + 108.0f, kLeastSceneColumn = 36.0f;
    const ImGuiStyle& style = ImGui::GetStyle();
    // The extra row is the header. With 3 slots, a 13 pixel text line, cell padding of 2 and a 14
    // pixel scroll bar, this gives 4 * 17 + 14 + 2 = 84 pixels.
    const float height =
        static_cast<float>(rows.size() + 1) * (ImGui::GetTextLineHeight() + 2.0f * style.CellPadding.y) + style.ScrollbarSize + 2.0f;
    // This is the table's inner width, which ImGui needs for a stretch column inside a
    // horizontally scrolling table. With 250 pixels available it becomes 304 and the table
    // scrolls; with 500 it stays 500 and the scene column takes the rest.
    const float width = std::max(ImGui::GetContentRegionAvail().x, kFixedColumns + kLeastSceneColumn);
    if (!ImGui::BeginTable("SaveSlotTbl", 4, flags, ImVec2(0.0f, height), width)) return;
    ImGui::TableSetupColumn(tx(SavesKey::ColumnSlot).c_str(), ImGuiTableColumnFlags_WidthFixed, 92.0f);
    ImGui::TableSetupColumn(tx(SavesKey::ColumnScene).c_str(), ImGuiTableColumnFlags_WidthStretch);
    ImGui::TableSetupColumn(tx(SavesKey::ColumnScore).c_str(), ImGuiTableColumnFlags_WidthFixed, 68.0f);
    ImGui::TableSetupColumn(tx(SavesKey::ColumnAction).c_str(), ImGuiTableColumnFlags_WidthFixed, 108.0f);
    ImGui::TableHeadersRow();
    const std::string load = tx(SavesKey::LoadSlot);
    for (const SaveSlotSummary& slot : rows) {
        // The load and X labels are the same in every row, so the slot name on the ID stack is
        // what tells one row's buttons from another's. Slot names must differ for this to work.
        ImGui::PushID(slot.slot_name.c_str());
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(slot.slot_name.c_str());
        tools_dock_items().note("slot:" + slot.slot_name);
        ImGui::TableNextColumn();
        const std::string scene = save_slot_scene_cell(slot);
        ImGui::TextUnformatted(scene.c_str());
        ImGui::TableNextColumn();
        ImGui::Text("%u", slot.mission_score);
        ImGui::TableNextColumn();
        const bool load_pressed = ImGui::SmallButton(load.c_str());
        tools_dock_items().note("load:" + slot.slot_name);
        ImGui::SameLine();
        const bool delete_pressed = ImGui::SmallButton("X");
        tools_dock_items().note("delete:" + slot.slot_name);
        // Both buttons are drawn before either action runs, so the row is complete whatever was
        // pressed. The name comes from the local copy and stays valid while the slot list changes.
        if (load_pressed) s.quick_load_slot(slot.slot_name);
        if (delete_pressed) s.delete_save_slot(slot.slot_name);
        ImGui::PopID();
    }
    ImGui::EndTable();
}

// Draws the save buttons, the name field and the slot list. Quick save and quick load share the
// fixed slot name "quicksave", so the two literals must match; a named save uses whatever the
// field holds.
void draw_save_slots(EditorState& s, const SavesTexts& tx) {
    saves_title(ImVec4(0.28f, 0.88f, 1.0f, 1.0f), tx(SavesKey::SlotsTitle));
    if (saves_button(tx(SavesKey::QuickSave))) s.quick_save_slot("quicksave");
    saves_flow_button(tx(SavesKey::QuickLoad));
    if (saves_button(tx(SavesKey::QuickLoad))) s.quick_load_slot("quicksave");
    saves_flow_button(tx(SavesKey::Refresh));
    if (saves_button(tx(SavesKey::Refresh))) s.refresh_save_slots();
    ImGui::SetNextItemWidth(150.0f);
    dock_text_field("##SaveSlotName", s.gameplay.save_slot_name, 47);
    tools_dock_items().note("slot_name");
    saves_flow_button(tx(SavesKey::SaveNamed));
    if (saves_button(tx(SavesKey::SaveNamed))) s.quick_save_slot(s.gameplay.save_slot_name);
    // Tested after the buttons, so the list drawn is the one they left behind in this frame.
    if (s.gameplay.save_slots.empty()) {
        dock_hint(tx(SavesKey::NoSlots));
    } else {
        draw_slot_table(s, tx);
    }
}

// An empty gate list means there is no course. The spawn button stays available in both states,
// while restart and clear need gates.
void draw_time_trial(EditorState& s, const SavesTexts& tx) {
    ImGui::Separator();
    saves_title(ImVec4(1.0f, 0.84f, 0.30f, 1.0f), tx(SavesKey::TrialTitle));
    if (saves_button(tx(SavesKey::SpawnCircuit))) s.spawn_time_trial_course();
    // A reference to the live tracker, so the tests below see gates added or cleared by the
    // buttons of this same frame.
    TimeTrialTracker& trial = s.gameplay.time_trial;
    if (trial.gates.empty()) {
        dock_hint_beside(tx(SavesKey::NoCourse));
        return;
    }
    saves_flow_button(tx(SavesKey::RestartRun));
    if (saves_button(tx(SavesKey::RestartRun))) restart_time_trial(s.services, s.gameplay, s.language);
    saves_flow_button(tx(SavesKey::ClearCourse));
    if (saves_button(tx(SavesKey::ClearCourse))) trial.clear();
    if (trial.gates.empty()) return;  // cleared this frame
    wrapped_text(time_trial_status_line(trial));
}

// The settings pointer is null when the dock has no renderer link, and it is passed on to the
// flash tests as it is.
void draw_props_and_flashes(EditorState& s, const SavesTexts& tx, RenderSettings* settings) {
    saves_title(ImVec4(0.78f, 0.48f, 1.0f, 1.0f), tx(SavesKey::PropsTitle));
    if (saves_button(tx(SavesKey::PortalGate))) s.spawn_quick_trigger(TriggerVolumeKind::Teleport);
    saves_flow_button(tx(SavesKey::JumpPad));
    if (saves_button(tx(SavesKey::JumpPad))) s.spawn_quick_trigger(TriggerVolumeKind::SpeedBoost);
    if (saves_small_button(tx(SavesKey::DamageFlash))) test_damage_flash(settings, s.viewport.camera);
    saves_flow_button(tx(SavesKey::BoostFlash));
    if (saves_small_button(tx(SavesKey::BoostFlash))) test_boost_flash(s.services, settings);
}

void draw_shot_map(EditorState& s, const SavesTexts& tx) {
    ImGui::Separator();
    saves_title(ImVec4(0.25f, 0.95f, 0.62f, 1.0f), tx(SavesKey::AnalyticsTitle));
    dock_checkbox(tx(SavesKey::ShotMapOverlay).c_str(), &s.viewport.show_xg_shot_map);
    ImGui::SameLine();
    dock_checkbox(tx(SavesKey::PassNetworkOverlay).c_str(), &s.viewport.show_passing_network);
    const jov::JovMatchAnalytics& analytics = s.features.tactics_sim.analytics;
    // One list for each side, true being home. The summary line takes the size of both lists,
    // while only the first link of each is written out below.
    const auto home = analytics.top_pass_links(true, kTopLinkMinPasses, kTopLinkCount);
    const auto away = analytics.top_pass_links(false, kTopLinkMinPasses, kTopLinkCount);
    wrapped_text(shot_summary_line(analytics, home.size(), away.size()));
    // front() on an empty vector is undefined, so a side without a listed link gets no line.
    if (!home.empty()) dock_heading(ImVec4(0.28f, 0.88f, 1.0f, 1.0f), top_pass_link_line(home.front(), true));
    if (!away.empty()) dock_heading(ImVec4(1.0f, 0.45f, 0.38f, 1.0f), top_pass_link_line(away.front(), false));
}

// Draws shoot-out, wave and decal buttons in one flowing run. Which buttons appear depends on the
// active flags, read after the shoot-out buttons so that a shoot-out started in this frame shows
// its reset button at once.
void draw_shootout_and_waves(EditorState& s, const SavesTexts& tx, ToolsDockContext& ctx) {
    ImGui::Separator();
    saves_title(ImVec4(1.0f, 0.84f, 0.28f, 1.0f), tx(SavesKey::ShootoutTitle));
    if (saves_small_button(tx(SavesKey::StartShootout))) start_penalty_shootout(s, ctx.shell, ctx.link);
    saves_flow_button(tx(SavesKey::TakeKick));
    if (saves_small_button(tx(SavesKey::TakeKick))) take_penalty_kick(s, ctx.shell, ctx.link);
    // Decides whether the wave button joins the current line. Without a shoot-out it flows on
    // after the kick button; with one, the flow call is left out and ImGui's default layout puts
    // the wave button on a new line below the reset button.
    bool first_on_line = false;
    if (s.features.shootout.active) {
        saves_flow_button("Reset##SO");
        // ImGui hides the part from ## on and uses it for the widget's ID, so the button reads
        // "Reset".
        if (saves_small_button("Reset##SO")) s.features.shootout.reset();
        first_on_line = true;  // the waves start the next line
    }
    if (s.gameplay.waves.active) {
        // Waves running: only the stop saves_button and their line.
        if (!first_on_line) saves_flow_button(tx(SavesKey::StopWaves));
        if (saves_small_button(tx(SavesKey::StopWaves))) stop_wave_survival(s.document, s.services, s.gameplay);
        same_line_text_if_fits(wave_status_line(s.gameplay.waves));
    } else {
        if (!first_on_line) saves_flow_button(tx(SavesKey::StartWaves));
        if (saves_small_button(tx(SavesKey::StartWaves))) start_wave_survival(s.services, s.gameplay, s.viewport, s.language);
    }
    saves_flow_button(tx(SavesKey::ClearDecals));
    if (saves_small_button(tx(SavesKey::ClearDecals))) s.gameplay.decals.clear();
}

// Draws one button per arrange operation from a small table of label and operation. To add a tool,
// add a row; the layout follows by itself.
void draw_arrange_tools(EditorState& s, const SavesTexts& tx) {
    struct Tool {
        SavesKey label;
        SceneOperation op;
    };
    bool first = true;
    for (const Tool tool : {Tool{SavesKey::AlignGrid, SceneOperation::AlignToGrid}, Tool{SavesKey::DropGround, SceneOperation::DropToGround},
                            Tool{SavesKey::Distribute, SceneOperation::DistributeLinear},
                            Tool{SavesKey::Circle, SceneOperation::ArrangeCircle}}) {
        // The first button starts a new line and the other three flow after it, so the flow call
        // must be skipped exactly once.
        if (!first) saves_flow_button(tx(tool.label));
        first = false;
        if (saves_small_button(tx(tool.label))) run_arrange_tool(s.document, s.services, s.viewport, s.language, tool.op);
    }
}

}  // namespace

// Entry point of the tab. The texts are bound to the current language on each draw, so a language
// change shows the next time the tab is drawn.
void draw_gameplay_and_saves_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    const SavesTexts tx{s.language};
    // The link may be null, so it is tested before its settings are read.
    RenderSettings* settings = ctx.link != nullptr ? ctx.link->settings : nullptr;
    // Two bordered columns side by side; a table keeps the right one at the top whatever the left one holds.
    if (begin_dock_columns("GameplaySavesCols", 2, ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_Resizable) == 0) return;
    ImGui::TableNextColumn();
    draw_save_slots(s, tx);
    draw_time_trial(s, tx);
    ImGui::TableNextColumn();
    draw_props_and_flashes(s, tx, settings);
    draw_shot_map(s, tx);
    draw_shootout_and_waves(s, tx, ctx);
    draw_arrange_tools(s, tx);
    // Reached only when the table was opened; the early return above leaves it out, as ImGui
    // requires.
    ImGui::EndTable();
}

}  // namespace quor::editor
