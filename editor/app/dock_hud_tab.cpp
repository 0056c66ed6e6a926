// The UI / HUD Canvas tab: the toolbar with the add and preset buttons, the 16:9 design stage where widgets are
// moved and resized (with the 5 % snap), the widget inspector and the broadcast HUD options.
#include <algorithm>
#include <array>
#include <string>

#include "editor/app/dock_widgets.h"
#include "editor/app/imgui_draw_sink.h"
#include "editor/app/tracked_edit.h"
#include "editor/features/football_features.h"
#include "editor/tools_dock/hud_canvas_model.h"
#include "imgui.h"
#include "editor/texts/ui_texts.h"

namespace quor::editor {
namespace {

// Draws the HUD canvas editor: a toolbar, the stage and the widget inspector under it, then the
// broadcast options. The four parts run in that order within one frame and share the scene's
// hud_canvas and the id of the selected widget, so a click on the stage already decides what the
// inspector shows in the same frame. Toolbar and inspector edits go through change_scene or
// tracked_edit, while a stage drag runs from begin_gesture over gesture_moved to end_gesture. The
// snap flag, the selection and the broadcast options are written directly, outside those calls.
enum class HudText : std::uint16_t {
    CanvasVisible,
    Snap5,
    PresetActionRPG,
    LoadedActionRPGHUDTemplateInto,
    PresetRacing,
    LoadedRacingTelemetryHUDTemplate,
    Clear,
    WidgetInspector,
    ClickAndDragAnyWidgetOn,
    Visible,
    Name,
    Text,
    PreviewValue,
    LiveBinding,
    CustomBind,
    BlueprintEvent,
    Accent,
    Bg,
    TextColour,
    DeleteWidget,
    BroadcastHUDPresets,
};

// Rows are key, English, Turkish, with the non-ASCII letters as UTF-8 byte escapes. A literal is
// split where a hex digit follows an escape: without the split in "\x9E" "ablon", the a and b
// would be read as part of the escape. In "Text##colour" ImGui hides everything from ## on but
// still counts it in the id, which keeps the colour field apart from the text field labelled
// "Text".
constexpr auto kHudTexts = text_table<HudText>({
    {HudText::CanvasVisible, "Canvas Visible", "HUD Katman\xC4\xB1 Aktif"},
    {HudText::Snap5, "Snap 5%", "Izgara (%5)"},
    {HudText::PresetActionRPG, "Preset: Action RPG", "\xC5\x9E" "ablon: Aksiyon RPG"},
    {HudText::LoadedActionRPGHUDTemplateInto, "Loaded Action RPG HUD template into scene", "Aksiyon RPG HUD \xC5\x9F" "ablonu sahneye y\xC3\xBCklendi"},
    {HudText::PresetRacing, "Preset: Racing", "\xC5\x9E" "ablon: Yar\xC4\xB1\xC5\x9F"},
    {HudText::LoadedRacingTelemetryHUDTemplate, "Loaded Racing Telemetry HUD template", "Yar\xC4\xB1\xC5\x9F Telemetri HUD \xC5\x9F" "ablonu y\xC3\xBCklendi"},
    {HudText::Clear, "Clear", "Temizle"},
    {HudText::WidgetInspector, "Widget Inspector", "Bile\xC5\x9F" "en \xC3\x96zellikleri"},
    {HudText::ClickAndDragAnyWidgetOn, "Click and drag any widget on the 16:9 stage to move it, or drag its " "bottom-right handle to resize.", "Tuvalde bir bile\xC5\x9F" "ene t\xC4\xB1klay\xC4\xB1p s\xC3\xBCr\xC3\xBCkleyerek " "konumland\xC4\xB1r\xC4\xB1n, sa\xC4\x9F-alt k\xC3\xB6\xC5\x9F" "esinden " "boyutland\xC4\xB1r\xC4\xB1n."},
    {HudText::Visible, "Visible", "G\xC3\xB6r\xC3\xBCn\xC3\xBCr"},
    {HudText::Name, "Name", "Ad"},
    {HudText::Text, "Text", "Metin"},
    {HudText::PreviewValue, "Preview Value", "\xC3\x96rnek De\xC4\x9F" "er"},
    {HudText::LiveBinding, "Live Binding", "Canl\xC4\xB1 Veri"},
    {HudText::CustomBind, "Custom Bind", "\xC3\x96zel Ba\xC4\x9F (bp:var)"},
    {HudText::BlueprintEvent, "Blueprint Event", "Blueprint Tu\xC5\x9F/Olay"},
    {HudText::Accent, "Accent", "Vurgu"},
    {HudText::Bg, "Bg", "Arka Plan"},
    {HudText::TextColour, "Text##colour", "Yaz\xC4\xB1##colour"},
    {HudText::DeleteWidget, "Delete Widget", "Bile\xC5\x9F" "eni Sil"},
    {HudText::BroadcastHUDPresets, "Broadcast HUD Presets", "Yay\xC4\xB1n / JOV Broadcast HUD"},
});

// The result is used as a C string. That holds because the table is filled from string literals,
// which end in a zero and live as long as the program.
const char* ui_text(const EditorState& s, HudText key) { return kHudTexts(key, s.language).data(); }

// The empty row means no binding and is shown as "(Static)" by the inspector. The other rows are
// stored in the widget exactly as they are displayed.
constexpr std::array<const char*, 7> kBindingRows = {"", "player_hp", "player_shield", "player_speed",
                                                     "score", "fps", "bp:score"};

// Health, scene and blueprint are handed over as addresses, so the result must not outlive the
// EditorState. draw_stage builds a new one on each call.
HudBindingSources binding_sources(const EditorState& s) {
    return HudBindingSources{s.services.fps, s.services.missions.score, &s.gameplay.player_health, &s.document.scene,
                             &s.gameplay.blueprint};
}

// The colour must hold four floats in a row, since ColorEdit4 reads and writes that many. The
// return value reports an edit in this frame, which is what tracked_edit needs from its callable.
bool colour_field(const char* label, HudColor& c, ImGuiColorEditFlags flags = 0) {
    return ImGui::ColorEdit4(label, c.data(), ImGuiColorEditFlags_NoInputs | flags);
}
/// The width of a colour field without numbers: its swatch and its label.
float swatch_width(const char* label) {
    // The last argument leaves the part after ## out of the measurement, so "Text##colour" counts
    // as wide as "Text".
    return ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x + ImGui::CalcTextSize(label, nullptr, true).x;
}

void draw_hud_toolbar(EditorState& s) {
    HudCanvasLayout& canvas = s.document.scene.hud_canvas;
    // tracked_edit gets the field and a callable that draws its control and returns whether it
    // changed. The checkbox writes straight into the canvas.
    tracked_edit(s.document, canvas.visible, [&] { return dock_checkbox(ui_text(s, HudText::CanvasVisible), &canvas.visible); });
    ImGui::SameLine();
    // The snap is a viewport setting and not scene data, so ticking it is no scene edit.
    dock_checkbox(ui_text(s, HudText::Snap5), &s.viewport.hud_snap);
    dock_divider();
    for (const HudAddButton& b : hud_add_buttons()) {
        ImGui::SameLine();
        const std::string label(is_turkish(s.language) ? b.turkish : b.english);
        // The id of the new widget becomes the selection, so the inspector, drawn later in the
        // frame, opens on it at once.
        if (dock_small_button(label.c_str()))
            change_scene(s.document, [&] { s.viewport.hud_selected_widget = hud_add_widget(canvas, b); });
    }
    dock_divider();
    ImGui::SameLine();
    // The template is moved into the canvas, so the selection has to be read from the canvas
    // afterwards and not from next. It becomes the first widget's id, or 0 when the template has
    // no widgets.
    const auto load = [&s, &canvas](HudCanvasLayout next, const char* toast) {
        change_scene(s.document, [&] { canvas = std::move(next); });
        s.viewport.hud_selected_widget = canvas.widgets.empty() ? 0 : canvas.widgets.front().id;
        s.toast(toast);
    };
    if (dock_small_button(ui_text(s, HudText::PresetActionRPG)))
        load(HudCanvasLayout::action_rpg_hud(),
             ui_text(s, HudText::LoadedActionRPGHUDTemplateInto));
    ImGui::SameLine();
    if (dock_small_button(ui_text(s, HudText::PresetRacing)))
        load(HudCanvasLayout::racing_telemetry_hud(),
             ui_text(s, HudText::LoadedRacingTelemetryHUDTemplate));
    ImGui::SameLine();
    if (dock_small_button(ui_text(s, HudText::Clear))) {
        change_scene(s.document, [&] { canvas.clear(); });
        // The cleared widgets' ids mean nothing any more; 0 stands for no selection.
        s.viewport.hud_selected_widget = 0;
    }
}

/// The widest gap a widget leaves before its text on the stage.
constexpr float kWidgetTextInset = 12.0f;

/// The widget the current drag on the stage has moved (0 for none).
std::uint32_t moved_widget = 0;

// For each widget the picture is drawn first, then two invisible buttons are laid over it, one for
// resizing and one for moving. The rectangle is worked out before the drag is applied, so the
// picture follows an edit one frame later.
void draw_stage(EditorState& s) {
    HudCanvasLayout& canvas = s.document.scene.hud_canvas;
    const ImVec2 cursor = ImGui::GetCursorScreenPos();
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const HudStage stage = hud_stage(Vec2{cursor.x, cursor.y}, Vec2{avail.x, avail.y});
    ImDrawListSink sink(ImGui::GetWindowDrawList());
    // The stage is a picture of the HUD: nothing of it is drawn outside it.
    const Vec2 stage_end{stage.origin.x + stage.size.x, stage.origin.y + stage.size.y};
    // Must be matched by the pop_clip at the end; a return added in between would leave the
    // window's clip stack unbalanced.
    sink.push_clip(stage.origin, stage_end);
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
        // At the stage's scale a widget's text is often wider than the widget: it is shortened with "..." to the
        // part of the widget on the stage, or left out where not even that fits.
        LiveHudSample sample = evaluate_widget_binding(sources, *w);
        // The room ends at the widget's edge or the stage's, whichever comes first. With the stage
        // ending at 400, a widget from 360 to 460 has 400 - 360 - 12 = 28 pixels for its text, not
        // 88.
        const float room = std::min(r.max.x, stage_end.x) - r.min.x - kWidgetTextInset;
        sample.text = room >= ImGui::CalcTextSize("...").x ? fit_text(sample.text, room) : std::string();
        render_hud_widget(sink, *w, sample, r.min, r.max, w->id == s.viewport.hud_selected_widget);
        // The button labels are the same for every widget, so the widget's id on the stack is what
        // tells them apart. Every way out of the loop body from here on has to pass a PopID.
        ImGui::PushID(static_cast<int>(w->id));
        // The handle starts 10 pixels inside the corner and is 14 wide, so it reaches 4 pixels
        // beyond: for a corner at 300 it covers 290 to 304. It is submitted before the move
        // button, and ImGui gives the hover to the earlier item where the two overlap.
        ImGui::SetCursorScreenPos(ImVec2(r.max.x - 10.0f, r.max.y - 10.0f));
        ImGui::InvisibleButton("##ResizeW", ImVec2(14.0f, 14.0f));
        tools_dock_items().note("resize:" + w->name);
        if (ImGui::IsItemHovered() || ImGui::IsItemActive()) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeNWSE);
        // A drag of the handle or the widget is one gesture: one undo step, none when it lands where it began.
        if (ImGui::IsItemActivated()) {
            s.viewport.hud_selected_widget = w->id;
            begin_gesture(s.document);
            // The widget is looked up again so that no pointer taken before begin_gesture is used
            // after it. A null result is dealt with below.
            w = canvas.find_widget(id);
        }
        // The threshold of 0 lets a drag start with the first pixel instead of ImGui's default
        // distance. The test of the delta keeps a held but still mouse from counting as a move.
        if (w != nullptr && ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f) &&
            (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
            hud_resize_widget(*w, stage, Vec2{io.MouseDelta.x, io.MouseDelta.y});
            gesture_moved(s.document);
        }
        if (ImGui::IsItemDeactivated()) end_gesture(s.document);
        if (w == nullptr) {
            // The continue skips the PopID at the end of the loop, so it is done here.
            ImGui::PopID();
            continue;
        }
        // The move area stops 8 pixels short of the right and bottom edges, with a least size that
        // keeps tiny widgets easy to grab: 200 x 50 gives 192 x 42, while 16 x 14 gives 12 x 10
        // instead of 8 x 6.
        const Vec2 size{std::max(r.max.x - r.min.x - 8.0f, 12.0f), std::max(r.max.y - r.min.y - 8.0f, 10.0f)};
        ImGui::SetCursorScreenPos(ImVec2(r.min.x, r.min.y));
        ImGui::InvisibleButton("##MoveW", ImVec2(size.x, size.y));
        tools_dock_items().note("move:" + w->name);
        if (ImGui::IsItemClicked(ImGuiMouseButton_Left)) s.viewport.hud_selected_widget = w->id;
        if (ImGui::IsItemActivated()) {
            begin_gesture(s.document);
            w = canvas.find_widget(id);
        }
        if (w != nullptr && ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f) &&
            (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
            hud_move_widget(*w, stage, Vec2{io.MouseDelta.x, io.MouseDelta.y});
            gesture_moved(s.document);
            // Set by a real move and not by the click itself, so selecting a widget that lies off
            // the grid does not shift it on release.
            moved_widget = w->id;
        }
        // The button lets go in the frame the mouse is released: a widget moved in this drag lands on the grid.
        if (ImGui::IsItemDeactivated() && moved_widget == id) {
            moved_widget = 0;
            // Snapping waits for the release because rounding after each frame's small step could
            // put the widget back where it was, and a slow drag would never leave its grid line.
            if (w != nullptr && s.viewport.hud_snap) {
                w->norm_x = hud_snap_anchor(w->norm_x);
                w->norm_y = hud_snap_anchor(w->norm_y);
            }
        }
        // Comes after the snap, so the snapped position belongs to the same undo step as the drag.
        if (ImGui::IsItemDeactivated()) end_gesture(s.document);
        ImGui::PopID();
    }
    sink.pop_clip();
}

void draw_hud_inspector(EditorState& s) {
    dock_heading(ImVec4(0.3f, 0.88f, 1.0f, 1.0f), ui_text(s, HudText::WidgetInspector));
    ImGui::Separator();
    HudCanvasLayout& canvas = s.document.scene.hud_canvas;
    // The selection is an id that can outlive its widget, so it is looked up anew in each frame.
    // An id that finds nothing leads to the same hint as no selection.
    HudWidget* w = canvas.find_widget(s.viewport.hud_selected_widget);
    if (s.viewport.hud_selected_widget == 0 || w == nullptr) {
        ImGui::TextWrapped("%s", ui_text(s, HudText::ClickAndDragAnyWidgetOn));
        return;
    }
    const std::string kind(hud_widget_kind_name(w->kind));
    dock_disabled_line(kind + " (#" + std::to_string(w->id) + ")");
    // Every field is an edit of the scene's HUD through the scene's door.
    StudioDocument& d = s.document;
    tracked_edit(d, w->visible, [&] { return dock_checkbox(ui_text(s, HudText::Visible), &w->visible); });
    tracked_edit(d, w->name, [&] { return dock_text_field(ui_text(s, HudText::Name), w->name, 63); });
    tracked_edit(d, w->text, [&] { return dock_text_field(ui_text(s, HudText::Text), w->text, 127); });
    // Both sliders hold fractions: 0.25 is a quarter of the way. They stop at 0.96, short of the
    // far edge.
    tracked_edit(d, w->norm_x, [&] { return dock_slider("X (%)", &w->norm_x, 0.0f, 0.96f, "%.2f"); });
    tracked_edit(d, w->norm_y, [&] { return dock_slider("Y (%)", &w->norm_y, 0.0f, 0.96f, "%.2f"); });
    tracked_edit(d, w->width_px, [&] { return dock_drag("Width", &w->width_px, 2.0f, 24.0f, 960.0f, "%.0f px"); });
    tracked_edit(d, w->height_px, [&] { return dock_drag("Height", &w->height_px, 2.0f, 16.0f, 540.0f, "%.0f px"); });
    if (w->kind == HudWidgetKind::Bar)
        tracked_edit(d, w->value, [&] { return dock_slider(ui_text(s, HudText::PreviewValue), &w->value, 0.0f, 1.0f, "%.3f"); });
    // A binding typed by hand that is not among the rows still shows here as the combo's preview,
    // though no row is then marked as current.
    const std::string preview = w->binding.empty() ? "(Static)" : w->binding;
    if (begin_fitted_combo(ui_text(s, HudText::LiveBinding), preview.c_str())) {
        for (const char* row : kBindingRows) {
            const bool current = w->binding == row;
            // ImGui needs a visible, non-empty label for the empty row, so it is drawn as
            // "(Static)". Picking it stores the empty string and not that label.
            if (ImGui::Selectable(row[0] == '\0' ? "(Static)" : row, current))
                change_scene(d, [&] { w->binding = row; });
        }
        ImGui::EndCombo();
    }
    // Edits the same string as the combo above, so a change in one shows in the other.
    tracked_edit(d, w->binding, [&] { return dock_text_field(ui_text(s, HudText::CustomBind), w->binding, 63); });
    if (w->kind == HudWidgetKind::Button)
        tracked_edit(d, w->blueprint_event,
                     [&] { return dock_text_field(ui_text(s, HudText::BlueprintEvent), w->blueprint_event, 63); });
    tracked_edit(d, w->accent_color, [&] { return colour_field(ui_text(s, HudText::Accent), w->accent_color); });
    // The width passed is that of the field about to be drawn, so this call has to stand right
    // before it.
    same_line_if_fits(swatch_width(ui_text(s, HudText::Bg)));
    tracked_edit(d, w->bg_color, [&] { return colour_field(ui_text(s, HudText::Bg), w->bg_color); });
    same_line_if_fits(swatch_width(ui_text(s, HudText::TextColour)));
    tracked_edit(d, w->text_color, [&] { return colour_field(ui_text(s, HudText::TextColour), w->text_color); });
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.68f, 0.2f, 0.22f, 1.0f));
    if (dock_small_button(ui_text(s, HudText::DeleteWidget))) {
        // The id is copied because removing the widget changes the container that w points into.
        // After the removal w must not be used again, which is why this button comes last.
        const std::uint32_t id = w->id;
        change_scene(s.document, [&] { s.document.scene.hud_canvas.remove_widget(id); });
        s.viewport.hud_selected_widget = 0;
    }
    ImGui::PopStyleColor();
}

void draw_broadcast_options(EditorState& s) {
    BroadcastHudState& b = s.features.broadcast_hud;
    if (!dock_collapsing_header(ui_text(s, HudText::BroadcastHUDPresets))) return;
    dock_checkbox("Match Scoreboard", &b.show_scoreboard);
    ImGui::SameLine();
    dock_checkbox("Vehicle Speed & HP", &b.show_vehicle);
    ImGui::SameLine();
    dock_checkbox("2D Tactical Radar", &b.show_radar);
    ImGui::SameLine();
    dock_checkbox("Broadcast Lower-Third", &b.show_lower_third);
    // ColorEdit3 works on three floats in a row, so the colour passes through an array and is
    // written back only when it was edited.
    float accent[3] = {b.accent_color.x, b.accent_color.y, b.accent_color.z};
    if (ImGui::ColorEdit3("Accent##broadcast", accent, ImGuiColorEditFlags_NoInputs))
        b.accent_color = Vec3{accent[0], accent[1], accent[2]};
    // The banner's field stays beside the swatch while at least its label and a short field fit there.
    same_line_if_fits(ImGui::CalcTextSize("Banner").x + ImGui::GetStyle().ItemInnerSpacing.x + 100.0f);
    // The copy is taken only on an edit in this field, so typed_lower_third keeps the last typed
    // text even if lower_third_text is set elsewhere.
    if (dock_text_field("Banner", b.lower_third_text, 127)) s.features.typed_lower_third = b.lower_third_text;
}

}  // namespace

// ctx.state must be set, as it is dereferenced without a test.
void draw_hud_editor_tab(ToolsDockContext& ctx) {
    EditorState& s = *ctx.state;
    draw_hud_toolbar(s);
    ImGui::Separator();
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    // Leaves one framed row and 4 pixels for the broadcast header below, but keeps at least 140
    // pixels. With 500 available and a row of 26, the height is 470.
    const float height = std::max(avail.y - ImGui::GetFrameHeightWithSpacing() - 4.0f, 140.0f);
    const ImGuiWindowFlags stage_flags = ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
    // The stage and the widget inspector side by side; a dock too narrow for both stacks them, the stage as wide
    // as the dock and as tall as its 16:9 picture, the inspector below it as tall as its fields.
    constexpr float kInspectorWidth = 275.0f, kLeastStageWidth = 260.0f;
    // With a spacing of 8, side by side takes 260 + 8 + 275 = 543 pixels. At 800 the stage gets
    // 800 - 275 - 8 = 517; stacked at 500 it is at most 500 * 0.5625 + 16 = 297.25 tall.
    const bool side_by_side = fits_on_line(kLeastStageWidth, ImGui::GetStyle().ItemSpacing.x, kInspectorWidth, avail.x);
    const ImVec2 stage_size = side_by_side ? ImVec2(avail.x - kInspectorWidth - ImGui::GetStyle().ItemSpacing.x, height)
                                           : ImVec2(avail.x, std::min(height, avail.x * 0.5625f + 16.0f));
    if (ImGui::BeginChild("##HudDesignStage", stage_size, ImGuiChildFlags_Border, stage_flags)) draw_stage(s);
    // EndChild is due whatever BeginChild returned; only the content is skipped when the child is
    // not visible.
    ImGui::EndChild();
    if (side_by_side) ImGui::SameLine();
    const ImVec2 inspector_size = side_by_side ? ImVec2(kInspectorWidth, height) : ImVec2(avail.x, 0.0f);
    // Stacked, the inspector has a height of 0 and grows with its fields. Side by side its height
    // is fixed to the stage's.
    const ImGuiChildFlags inspector_flags = ImGuiChildFlags_Border | (side_by_side ? 0 : ImGuiChildFlags_AutoResizeY);
    if (ImGui::BeginChild("##HudWidgetInspector", inspector_size, inspector_flags)) draw_hud_inspector(s);
    ImGui::EndChild();
    ImGui::Spacing();
    draw_broadcast_options(s);
}

}  // namespace quor::editor
