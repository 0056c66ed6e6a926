// The UI / HUD Canvas tab: the toolbar with the add and preset buttons, the 16:9 design stage where widgets are
// moved and resized (with the 5 % snap), the widget inspector and the broadcast HUD options.
#include <algorithm>
#include <array>
#include <string>

#include "editor/app/dock_widgets.h"
#include "editor/lab_tabs/imgui_draw_sink.h"
#include "editor/tools_dock/hud_canvas_model.h"
#include "imgui.h"

namespace quor::editor {
namespace {

constexpr std::array<const char*, 7> kBindingRows = {"", "player_hp", "player_shield", "player_speed",
                                                     "score", "fps", "bp:score"};

HudBindingSources binding_sources(const EditorState& s) {
    return HudBindingSources{s.services.fps, s.services.missions.score, &s.gameplay.player_health, &s.document.scene,
                             &s.gameplay.blueprint};
}

bool colour_field(const char* label, HudColor& c, ImGuiColorEditFlags flags = 0) {
    return ImGui::ColorEdit4(label, c.data(), ImGuiColorEditFlags_NoInputs | flags);
}

void draw_toolbar(EditorState& s) {
    HudCanvasLayout& canvas = s.document.scene.hud_canvas;
    ImGui::Checkbox(dock_tr(s, "Canvas Visible", "HUD Katman\xC4\xB1 Aktif"), &canvas.visible);
    ImGui::SameLine();
    ImGui::Checkbox(dock_tr(s, "Snap 5%", "Izgara (%5)"), &s.viewport.hud_snap);
    ImGui::SameLine();
    ImGui::TextDisabled("|");
    for (const HudAddButton& b : hud_add_buttons()) {
        ImGui::SameLine();
        const std::string label(is_turkish(s.language) ? b.turkish : b.english);
        if (dock_small_button(label.c_str())) {
            s.push_undo();
            s.viewport.hud_selected_widget = hud_add_widget(canvas, b);
        }
    }
    ImGui::SameLine();
    ImGui::TextDisabled("|");
    ImGui::SameLine();
    const auto load = [&s, &canvas](HudCanvasLayout next, const char* toast) {
        s.push_undo();
        canvas = std::move(next);
        s.viewport.hud_selected_widget = canvas.widgets.empty() ? 0 : canvas.widgets.front().id;
        s.toast(toast);
    };
    if (dock_small_button(dock_tr(s, "Preset: Action RPG", "\xC5\x9E" "ablon: Aksiyon RPG")))
        load(HudCanvasLayout::action_rpg_hud(),
             dock_tr(s, "Loaded Action RPG HUD template into scene", "Aksiyon RPG HUD \xC5\x9F" "ablonu sahneye y\xC3\xBCklendi"));
    ImGui::SameLine();
    if (dock_small_button(dock_tr(s, "Preset: Racing", "\xC5\x9E" "ablon: Yar\xC4\xB1\xC5\x9F")))
        load(HudCanvasLayout::racing_telemetry_hud(),
             dock_tr(s, "Loaded Racing Telemetry HUD template", "Yar\xC4\xB1\xC5\x9F Telemetri HUD \xC5\x9F" "ablonu y\xC3\xBCklendi"));
    ImGui::SameLine();
    if (dock_small_button(dock_tr(s, "Clear", "Temizle"))) {
        s.push_undo();
        canvas.clear();
        s.viewport.hud_selected_widget = 0;
    }
}

/// The widget the current drag on the stage has moved (0 for none).
std::uint32_t moved_widget = 0;

void draw_stage(EditorState& s) {
    HudCanvasLayout& canvas = s.document.scene.hud_canvas;
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const HudStage stage = hud_stage(Vec2{cursor.x, cursor.y}, Vec2{avail.x, avail.y});
    ImDrawListSink sink(ImGui::GetWindowDrawList());
    draw_hud_stage_background(sink, stage, canvas.widgets.empty(), s.language);
    const HudBindingSources sources = binding_sources(s);
    const ImGuiIO& io = ImGui::GetIO();
    // Ids, not positions: an edit may reorder nothing, but a delete in the inspector must not shift a drag.
    std::vector<std::uint32_t> ids;
    for (const HudWidget& w : canvas.widgets) ids.push_back(w.id);
    for (const std::uint32_t id : ids) {
        HudWidget* w = canvas.find_widget(id);
        if (w == nullptr) continue;
        const HudStageRect r = hud_stage_widget_rect(stage, *w);
        render_hud_widget(sink, *w, evaluate_widget_binding(sources, *w), r.min, r.max,
                          w->id == s.viewport.hud_selected_widget);
        ImGui::PushID(static_cast<int>(w->id));
        ImGui::SetCursorScreenPos(ImVec2(r.max.x - 10.0f, r.max.y - 10.0f));
        ImGui::InvisibleButton("##ResizeW", ImVec2(14.0f, 14.0f));
        tools_dock_items().note("resize:" + w->name);
        if (ImGui::IsItemHovered() || ImGui::IsItemActive()) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeNWSE);
        if (ImGui::IsItemActivated()) {
            s.viewport.hud_selected_widget = w->id;
            s.push_undo();
            w = canvas.find_widget(id);
        }
        if (w != nullptr && ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f) &&
            (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
            hud_resize_widget(*w, stage, Vec2{io.MouseDelta.x, io.MouseDelta.y});
            s.mark_scene_dirty();
        }
        if (w == nullptr) {
            ImGui::PopID();
            continue;
        }
        const Vec2 size{std::max(r.max.x - r.min.x - 8.0f, 12.0f), std::max(r.max.y - r.min.y - 8.0f, 10.0f)};
        ImGui::SetCursorScreenPos(ImVec2(r.min.x, r.min.y));
        ImGui::InvisibleButton("##MoveW", ImVec2(size.x, size.y));
        tools_dock_items().note("move:" + w->name);
        if (ImGui::IsItemClicked(ImGuiMouseButton_Left)) s.viewport.hud_selected_widget = w->id;
        if (ImGui::IsItemActivated()) {
            s.push_undo();
            w = canvas.find_widget(id);
        }
        if (w != nullptr && ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f) &&
            (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
            hud_move_widget(*w, stage, Vec2{io.MouseDelta.x, io.MouseDelta.y});
            s.mark_scene_dirty();
            moved_widget = w->id;
        }
        // The button lets go in the frame the mouse is released: a widget moved in this drag lands on the grid.
        if (ImGui::IsItemDeactivated() && moved_widget == id) {
            moved_widget = 0;
            if (w != nullptr && s.viewport.hud_snap) {
                w->norm_x = hud_snap_anchor(w->norm_x);
                w->norm_y = hud_snap_anchor(w->norm_y);
            }
        }
        ImGui::PopID();
    }
}

void draw_inspector(EditorState& s) {
    ImGui::TextColored(ImVec4(0.3f, 0.88f, 1.0f, 1.0f), "%s", dock_tr(s, "Widget Inspector", "Bile\xC5\x9Fen \xC3\x96zellikleri"));
    ImGui::Separator();
    HudCanvasLayout& canvas = s.document.scene.hud_canvas;
    HudWidget* w = canvas.find_widget(s.viewport.hud_selected_widget);
    if (s.viewport.hud_selected_widget == 0 || w == nullptr) {
        ImGui::TextWrapped("%s", dock_tr(s,
                                         "Click and drag any widget on the 16:9 stage to move it, or drag its "
                                         "bottom-right handle to resize.",
                                         "Tuvalde bir bile\xC5\x9Fene t\xC4\xB1klay\xC4\xB1p s\xC3\xBCr\xC3\xBCkleyerek "
                                         "konumland\xC4\xB1r\xC4\xB1n, sa\xC4\x9F-alt k\xC3\xB6\xC5\x9F" "esinden "
                                         "boyutland\xC4\xB1r\xC4\xB1n."));
        return;
    }
    const std::string kind(hud_widget_kind_name(w->kind));
    ImGui::TextDisabled("%s (#%u)", kind.c_str(), static_cast<unsigned>(w->id));
    ImGui::Checkbox(dock_tr(s, "Visible", "G\xC3\xB6r\xC3\xBCn\xC3\xBCr"), &w->visible);
    bool edited = false;
    edited |= dock_text_field(dock_tr(s, "Name", "Ad"), w->name, 63);
    edited |= dock_text_field(dock_tr(s, "Text", "Metin"), w->text, 127);
    edited |= ImGui::SliderFloat("X (%)", &w->norm_x, 0.0f, 0.96f, "%.2f");
    edited |= ImGui::SliderFloat("Y (%)", &w->norm_y, 0.0f, 0.96f, "%.2f");
    edited |= ImGui::DragFloat("Width", &w->width_px, 2.0f, 24.0f, 960.0f, "%.0f px");
    edited |= ImGui::DragFloat("Height", &w->height_px, 2.0f, 16.0f, 540.0f, "%.0f px");
    if (w->kind == HudWidgetKind::Bar)
        ImGui::SliderFloat(dock_tr(s, "Preview Value", "\xC3\x96rnek De\xC4\x9Fer"), &w->value, 0.0f, 1.0f, "%.3f");
    const std::string preview = w->binding.empty() ? "(Static)" : w->binding;
    if (ImGui::BeginCombo(dock_tr(s, "Live Binding", "Canl\xC4\xB1 Veri"), preview.c_str())) {
        for (const char* row : kBindingRows) {
            const bool current = w->binding == row;
            if (ImGui::Selectable(row[0] == '\0' ? "(Static)" : row, current)) {
                w->binding = row;
                edited = true;
            }
        }
        ImGui::EndCombo();
    }
    edited |= dock_text_field(dock_tr(s, "Custom Bind", "\xC3\x96zel Ba\xC4\x9F (bp:var)"), w->binding, 63);
    if (w->kind == HudWidgetKind::Button)
        edited |= dock_text_field(dock_tr(s, "Blueprint Event", "Blueprint Tu\xC5\x9F/Olay"), w->blueprint_event, 63);
    colour_field(dock_tr(s, "Accent", "Vurgu"), w->accent_color);
    ImGui::SameLine();
    colour_field(dock_tr(s, "Bg", "Arka Plan"), w->bg_color);
    ImGui::SameLine();
    colour_field(dock_tr(s, "Text##colour", "Yaz\xC4\xB1##colour"), w->text_color);
    if (edited) s.mark_scene_dirty();
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.68f, 0.2f, 0.22f, 1.0f));
    if (dock_small_button(dock_tr(s, "Delete Widget", "Bile\xC5\x9Feni Sil"))) {
        const std::uint32_t id = w->id;
        s.push_undo();
        s.document.scene.hud_canvas.remove_widget(id);
        s.viewport.hud_selected_widget = 0;
    }
    ImGui::PopStyleColor();
}

void draw_broadcast_options(EditorState& s) {
    BroadcastHudState& b = s.features.broadcast_hud;
    if (!ImGui::CollapsingHeader(dock_tr(s, "Broadcast HUD Presets", "Yay\xC4\xB1n / JOV Broadcast HUD"))) return;
    ImGui::Checkbox("Match Scoreboard", &b.show_scoreboard);
    ImGui::SameLine();
    ImGui::Checkbox("Vehicle Speed & HP", &b.show_vehicle);
    ImGui::SameLine();
    ImGui::Checkbox("2D Tactical Radar", &b.show_radar);
    ImGui::SameLine();
    ImGui::Checkbox("Broadcast Lower-Third", &b.show_lower_third);
    float accent[3] = {b.accent_color.x, b.accent_color.y, b.accent_color.z};
    if (ImGui::ColorEdit3("Accent##broadcast", accent, ImGuiColorEditFlags_NoInputs))
        b.accent_color = Vec3{accent[0], accent[1], accent[2]};
    ImGui::SameLine();
    dock_text_field("Banner", b.lower_third_text, 127);
}

}  // namespace

void draw_hud_editor_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    draw_toolbar(s);
    ImGui::Separator();
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const float height = std::max(avail.y - ImGui::GetFrameHeightWithSpacing() - 4.0f, 140.0f);
    const ImGuiWindowFlags stage_flags = ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
    if (ImGui::BeginChild("##HudDesignStage", ImVec2(std::max(avail.x - 275.0f - 10.0f, 260.0f), height),
                          ImGuiChildFlags_Border, stage_flags))
        draw_stage(s);
    ImGui::EndChild();
    ImGui::SameLine();
    if (ImGui::BeginChild("##HudWidgetInspector", ImVec2(275.0f, height), ImGuiChildFlags_Border)) draw_inspector(s);
    ImGui::EndChild();
    ImGui::Spacing();
    draw_broadcast_options(s);
}

}  // namespace quor::editor
