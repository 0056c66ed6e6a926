/*
 * Runs an immediate-mode editor for the scene's node graph: a frame clears the recorded item
 * rectangles, then draws the toolbar, the canvas and the inspector over the same graph and view.
 * The graph belongs to the editor state, while selection, pan, zoom and a half-drawn link sit in
 * one view object that outlives the frame, so a link begun at one pin can be finished at another
 * many frames later. Adding nodes, joining pins and changing variables are wrapped as scene
 * changes, and a node drag is wrapped as one gesture. Widgets act in the order they are drawn, so
 * an early edit is already visible to the parts below it.
 */
#include "editor/app/blueprint_tab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "editor/app/font_text.h"
#include "editor/app/modal_keys.h"
#include "editor/app/tracked_edit.h"
#include "editor/editor_state.h"
#include "editor/rules/palette_operations.h"
#include "editor/commands/palette_rows.h"
#include "editor/operations/blueprint_canvas_model.h"
#include "editor/draw_kit/row_flow.h"
#include "imgui.h"

namespace quor::editor {
namespace {

ImVec2 im_vec2(Vec2 v) { return ImVec2(v.x, v.y); }
ImU32 col(Rgba8 c) { return c.packed(); }

// Stores the screen rectangle of the item submitted last, so it has to directly follow that item.
// A second use of a key in one frame overwrites the first.
void note(const std::string& key) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 size = ImGui::GetItemRectSize();
    blueprint_item_rects()[key] = UiRect{min.x, min.y, size.x, size.y};
}

// Draws the row of buttons and the counts under it. Before each item that may wrap, the
// same_line_if_fits call gets that item's label or width, because the decision to stay on the line
// comes before the item is drawn.
void draw_blueprint_toolbar(EditorState& s, BlueprintView& v, const RendererLink* renderer) {
    BlueprintGraph& g = s.gameplay.blueprint;
    const Language lang = s.language;
    // The toolbar's items flow onto the next line in a narrow dock.
    ImGui::Checkbox("VM", &g.enabled);
    const std::string fire_label(blueprint_text(BlueprintText::FireTest, lang));
    same_line_if_fits(fire_label.c_str());
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.14f, 0.56f, 0.80f, 1.0f));
    // The press is kept in a variable so that the colour is popped and the rectangle recorded
    // before the event runs.
    const bool fire = ImGui::SmallButton(fire_label.c_str());
    ImGui::PopStyleColor();
    note("fire");
    if (fire) fire_blueprint_test_event(s, renderer);
    struct Sample {
        const char* label;
        BlueprintSample sample;
    };
    for (const Sample& sample : {Sample{"Score & If/Else", BlueprintSample::ScoreIfElse}, Sample{"JOV Pyro", BlueprintSample::JovPyro},
                                 Sample{"City Surge", BlueprintSample::CitySurge}}) {
        same_line_if_fits(sample.label);
        if (ImGui::SmallButton(sample.label)) load_blueprint_sample(s, v, sample.sample);
    }
    same_line_if_fits(170.0f);
    // The combo takes 170 pixels, or what is left of the line when that is less.
    ImGui::SetNextItemWidth(std::min(170.0f, ImGui::GetContentRegionAvail().x));
    // The stored index is clamped to the 25 kinds, 0 to 24, before it becomes an enum value. An
    // index of 30 would show the label of kind 24, with no entry marked in the list, as the list
    // compares the unclamped index.
    const auto add_kind = static_cast<BlueprintNodeKind>(std::clamp(v.add_kind, 0, 24));
    if (begin_fitted_combo("##AddBpKind", blueprint_node_label(add_kind))) {
        for (int k = 0; k < 25; ++k) {
            if (ImGui::Selectable(blueprint_node_label(static_cast<BlueprintNodeKind>(k)), k == v.add_kind)) v.add_kind = k;
        }
        ImGui::EndCombo();
    }
    const std::string add_label(blueprint_text(BlueprintText::AddNode, lang));
    same_line_if_fits(add_label.c_str());
    // The graph is saved with the scene: every edit of it passes the scene's door.
    if (ImGui::SmallButton(add_label.c_str())) change_scene(s.document, [&] { add_blueprint_node(g, v); });
    note("add");
    const std::string reset_label(blueprint_text(BlueprintText::ResetView, lang));
    same_line_if_fits(reset_label.c_str());
    if (ImGui::SmallButton(reset_label.c_str())) reset_blueprint_view(v);
    same_line_if_fits("Save JSON");
    if (ImGui::SmallButton("Save JSON")) save_blueprint_json(s);
    ImGui::TextDisabled("%.0f%% | N:%zu L:%zu V:%zu", static_cast<double>(v.zoom * 100.0f), g.nodes.size(), g.links.size(),
                        g.variables.size());
    ImGui::Separator();
}

// An 18 x 18 button centred on a pin; true when clicked.
bool pin_button(const char* id, Vec2 pin, const std::string& key) {
    // Half of 18 is taken off each coordinate to centre the button. Its size does not follow the
    // zoom, so at zoom 0.5 the drawn circle has a radius of 3 pixels but the clickable square
    // still reaches 9 from the centre.
    ImGui::SetCursorScreenPos(ImVec2(pin.x - 9.0f, pin.y - 9.0f));
    const bool clicked = ImGui::InvisibleButton(id, ImVec2(18.0f, 18.0f));
    note(key);
    return clicked;
}

// Handles zoom and pan first, so that all positions computed afterwards use this frame's view. The
// drawing then goes from back to front: background, grid, links, the pending link and the nodes,
// since later shapes in the draw list cover earlier ones.
void draw_canvas(EditorState& s, BlueprintView& v) {
    BlueprintGraph& g = s.gameplay.blueprint;
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 o{ImGui::GetWindowPos().x, ImGui::GetWindowPos().y};
    const ImVec2 size = ImGui::GetWindowSize();
    blueprint_item_rects()["canvas"] = UiRect{o.x, o.y, size.x, size.y};
    // While a node is held, its button is the active item and a plain hover test would fail. The
    // flag keeps the canvas hovered then, so Alt and a left drag can pan even when they begin on a
    // node.
    const bool hovered = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
    const Vec2 mouse{io.MousePos.x, io.MousePos.y};
    if (hovered) {
        zoom_blueprint_view(v, o, mouse, io.MouseWheel);
        // A threshold of 0 makes the pan follow from the first pixel. The node drag below tests
        // for Alt being up, so one left drag cannot pan and move a node together.
        if (ImGui::IsMouseDragging(ImGuiMouseButton_Middle, 0.0f) || (ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f) && io.KeyAlt)) {
            v.pan.x += io.MouseDelta.x;
            v.pan.y += io.MouseDelta.y;
        }
    }
    const float z = v.zoom;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(im_vec2(o), ImVec2(o.x + size.x, o.y + size.y), col(kBpCanvas));
    const float step = blueprint_grid_step(z);
    // The pan is passed in as the offset of the lines, which makes the grid travel with the nodes.
    for (float t : blueprint_grid_lines(v.pan.x, step, size.x))
        dl->AddLine(ImVec2(o.x + t, o.y), ImVec2(o.x + t, o.y + size.y), col(kBpGrid), 1.0f);
    for (float t : blueprint_grid_lines(v.pan.y, step, size.y))
        dl->AddLine(ImVec2(o.x, o.y + t), ImVec2(o.x + size.x, o.y + t), col(kBpGrid), 1.0f);

    // Links, and the one under the mouse.
    std::uint32_t hovered_link = 0;
    for (const BlueprintLink& link : g.links) {
        const BlueprintNode* from = g.find_node(link.from);
        const BlueprintNode* to = g.find_node(link.to);
        // A link with a missing end has no place to be drawn, so both passes skip it and it cannot
        // be hovered.
        if (from == nullptr || to == nullptr) continue;
        const Vec2 a = blueprint_link_start(blueprint_node_corner(v, o, *from), z, *from, link.false_branch);
        const Vec2 b = blueprint_input_pin(blueprint_node_corner(v, o, *to), z);
        if (hovered && blueprint_link_distance(a, b, z, mouse) <= kBlueprintLinkHoverPx) hovered_link = link.id;
    }
    for (const BlueprintLink& link : g.links) {
        const BlueprintNode* from = g.find_node(link.from);
        const BlueprintNode* to = g.find_node(link.to);
        if (from == nullptr || to == nullptr) continue;
        const Vec2 a = blueprint_link_start(blueprint_node_corner(v, o, *from), z, *from, link.false_branch);
        const Vec2 b = blueprint_input_pin(blueprint_node_corner(v, o, *to), z);
        const float d = blueprint_link_control(a, b, z);
        const bool lit = link.id == hovered_link || link.id == v.selected_link;
        // The two inner control points are moved sideways by d, to the right of the start and to
        // the left of the end, so the curve leaves and enters the pins horizontally.
        dl->AddBezierCubic(im_vec2(a), ImVec2(a.x + d, a.y), ImVec2(b.x - d, b.y), im_vec2(b), col(blueprint_link_colour(link, lit)),
                           blueprint_link_width(link, lit, z));
    }

    // Link actions: a right click first ends a pending link; Delete wins over a right-click removal.
    bool right_used = false;
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Right) && v.pending_source != 0) {
        v.pending_source = 0;
        v.pending_from_false = false;
        right_used = true;
    }
    // A node drawn over the link gets the same click later in this function and clears
    // selected_link again, so the node wins.
    if (hovered_link != 0 && ImGui::IsMouseClicked(ImGuiMouseButton_Left)) v.selected_link = hovered_link;
    // The keys are ignored while a text field wants them; otherwise a Backspace typed in the
    // inspector would remove the selected link.
    const bool remove_key = !io.WantTextInput && keys_reach_current_window(s) && (ImGui::IsKeyPressed(ImGuiKey_Delete, true) || ImGui::IsKeyPressed(ImGuiKey_Backspace, true));
    if (v.selected_link != 0 && remove_key) {
        remove_blueprint_link(s, v, v.selected_link);
        right_used = true;
    } else if (hovered_link != 0 && !right_used && ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
        remove_blueprint_link(s, v, hovered_link);
        right_used = true;
    }

    // The link being drawn follows the mouse.
    if (v.pending_source != 0) {
        // The source is looked up again each frame by its id. If that node is gone, no line is
        // drawn.
        if (const BlueprintNode* from = g.find_node(v.pending_source)) {
            const Vec2 c = blueprint_node_corner(v, o, *from);
            const Vec2 a = v.pending_from_false && from->kind == BlueprintNodeKind::Branch ? blueprint_false_pin(c, z)
                                                                                           : blueprint_true_pin(c, z, from->kind);
            dl->AddBezierCubic(im_vec2(a), ImVec2(a.x + 60.0f, a.y), ImVec2(mouse.x - 60.0f, mouse.y), im_vec2(mouse),
                               col(blueprint_pending_colour(v.pending_from_false)), 2.6f);
        }
    }

    // Nodes, later ones over earlier ones. The list may change (a click connects), so walk by index over ids.
    std::vector<std::uint32_t> ids;
    for (const BlueprintNode& n : g.nodes) ids.push_back(n.id);
    for (std::uint32_t id : ids) {
        BlueprintNode* node = g.find_node(id);
        if (node == nullptr) continue;
        const Vec2 p = blueprint_node_corner(v, o, *node);
        const ImVec2 end(p.x + kBlueprintNodeWidth * z, p.y + kBlueprintNodeHeight * z);
        const bool selected = v.selected_node == id;
        dl->AddRectFilled(im_vec2(p), end, col(kBpNodeBody), 7.0f * z);
        // The header covers the top 22 units of the body and rounds just its upper corners, so its
        // lower edge meets the body in a straight line.
        dl->AddRectFilled(im_vec2(p), ImVec2(end.x, p.y + 22.0f * z), col(blueprint_header_colour(node->kind)), 7.0f * z,
                          ImDrawFlags_RoundCornersTop);
        dl->AddRect(im_vec2(p), end, col(blueprint_border_colour(*node, selected)), 7.0f * z, 0, blueprint_border_width(*node, selected));
        dl->AddText(ImVec2(p.x + 8.0f * z, p.y + 4.0f * z), col(kBpTitle), node->title.c_str());
        const std::string detail = blueprint_node_detail(*node);
        dl->AddText(ImVec2(p.x + 8.0f * z, p.y + 30.0f * z), col(kBpDetail), detail.c_str());

        // The widgets below have the same names in each node; the pushed id tells them apart.
        ImGui::PushID(static_cast<int>(id));
        ImGui::SetCursorScreenPos(im_vec2(p));
        // The body button is submitted before the pins that lie on it. Without this permission it
        // would take the mouse and the pins could not be clicked.
        ImGui::SetNextItemAllowOverlap();
        if (ImGui::InvisibleButton("##NodeDrag", ImVec2(kBlueprintNodeWidth * z, kBlueprintNodeHeight * z))) {
            v.selected_node = id;
            v.selected_link = 0;
        }
        note("node:" + std::to_string(id));
        // Selection happens on the press, so a node is already selected while it is dragged, and
        // the undo gesture opens before the first movement.
        if (ImGui::IsItemActivated()) {
            v.selected_node = id;
            v.selected_link = 0;
            begin_gesture(s.document);  // a drag of the node is one step, none when it lands where it began
        }
        if (ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f) && !io.KeyAlt &&
            (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f)) {
            // Mouse pixels are divided by the zoom to get graph units: at zoom 0.5, 10 pixels move
            // the node by 20. The floor of 0.25 limits the step to four units per pixel.
            node->x += io.MouseDelta.x / std::max(z, 0.25f);
            node->y += io.MouseDelta.y / std::max(z, 0.25f);
            gesture_moved(s.document);
        }
        // Closes the gesture begun on activation, whether or not the node moved.
        if (ImGui::IsItemDeactivated()) end_gesture(s.document);
        // From here the loop body works with this copy, the id and the corner, and no longer reads
        // node, because the input pin click below may change the graph.
        const BlueprintNodeKind kind = node->kind;
        const float r = 6.0f * z;
        if (!blueprint_node_is_event(kind)) {
            const Vec2 pin = blueprint_input_pin(p, z);
            dl->AddCircleFilled(im_vec2(pin), r, col(v.pending_source != 0 ? kBpPinHighlight : kBpInputPin));
            // pin_button stands first in the condition so that the button is submitted and its
            // rectangle recorded even when no link is pending.
            if (pin_button("##PinIn", pin, "in:" + std::to_string(id)) && v.pending_source != 0)
                change_scene(s.document, [&] { click_blueprint_input_pin(g, v, id); });
        }
        if (!blueprint_node_is_action(kind)) {
            const Vec2 pin = blueprint_true_pin(p, z, kind);
            const bool pending = v.pending_source == id && !v.pending_from_false;
            dl->AddCircleFilled(im_vec2(pin), r, col(pending ? kBpPinHighlight : kBpTruePin));
            if (kind == BlueprintNodeKind::Branch) dl->AddText(ImVec2(pin.x - 16.0f * z, pin.y - 7.0f), col(kBpLetterT), "T");
            // Starting a link changes the view alone, so it is not wrapped as a scene change the
            // way finishing one is.
            if (pin_button("##PinOutTrue", pin, "true:" + std::to_string(id))) click_blueprint_output_pin(v, id, false);
        }
        if (blueprint_node_has_false_pin(kind)) {
            const Vec2 pin = blueprint_false_pin(p, z);
            const bool pending = v.pending_source == id && v.pending_from_false;
            dl->AddCircleFilled(im_vec2(pin), r, col(pending ? kBpPinHighlight : kBpFalsePin));
            dl->AddText(ImVec2(pin.x - 16.0f * z, pin.y - 7.0f), col(kBpLetterF), "F");
            if (pin_button("##PinOutFalse", pin, "false:" + std::to_string(id))) click_blueprint_output_pin(v, id, true);
        }
        ImGui::PopID();
    }

    // The context menu over the empty canvas.
    static Vec2 menu_at{};
    // Opens for a right click that nothing else has used: no link under the mouse, no pending link
    // and no item such as a node or pin hovered.
    if (hovered && !right_used && hovered_link == 0 && v.pending_source == 0 && ImGui::IsMouseClicked(ImGuiMouseButton_Right) &&
        !ImGui::IsAnyItemHovered()) {
        menu_at = mouse;
        ImGui::OpenPopup("##BpCanvasCtx");
    }
    if (ImGui::BeginPopup("##BpCanvasCtx")) {
        for (int m = 0; m < 3; ++m) {
            const auto menu = static_cast<BlueprintMenu>(m);
            const bool open = ImGui::BeginMenu(std::string(blueprint_menu_title(menu, s.language)).c_str());
            note("sub:" + std::to_string(m));
            // EndMenu may be called only after BeginMenu returned true, so a closed sub-menu is
            // left here.
            if (!open) continue;
            for (const BlueprintMenuItem& item : blueprint_menu_items(menu)) {
                if (ImGui::MenuItem(blueprint_node_label(item.kind)))
                    change_scene(s.document, [&] { add_blueprint_menu_node(g, v, item, o, menu_at); });
                note("menu:" + std::to_string(static_cast<int>(item.kind)));
            }
            ImGui::EndMenu();
        }
        ImGui::EndPopup();
    }
}

// Edits the selected node, then lists the graph's variables and a row for adding one. With nothing
// selected, or an id that is no longer in the graph, the upper part shows the help text instead.
void draw_blueprint_inspector(EditorState& s, BlueprintView& v) {
    BlueprintGraph& g = s.gameplay.blueprint;
    const Language lang = s.language;
    ImGui::TextColored(ImVec4(0.30f, 0.85f, 1.0f, 1.0f), "%s", std::string(blueprint_text(BlueprintText::Inspector, lang)).c_str());
    ImGui::Separator();
    if (BlueprintNode* node = v.selected_node != 0 ? g.find_node(v.selected_node) : nullptr) {
        ImGui::TextWrapped("%s (#%u)", node->title.c_str(), node->id);
        char signal[96] = {};
        std::snprintf(signal, sizeof signal, "%s | Signal: %.2f", blueprint_node_category(node->kind),
                      static_cast<double>(node->last_signal));
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
        fitted_text_line(signal);
        ImGui::PopStyleColor();
        // Labels that do not fit beside their fields in a narrow inspector go above them.
        tracked_edit(s.document, node->param_a, [&] {
            return ImGui::DragFloat(label_beside_or_above("Param A").c_str(), &node->param_a, 0.1f, -100.0f, 500.0f, "%.3f");
        });
        tracked_edit(s.document, node->param_b, [&] {
            return ImGui::DragFloat(label_beside_or_above("Param B").c_str(), &node->param_b, 0.25f, -100.0f, 500.0f, "%.3f");
        });
        // The field edits a local copy. The zeroed array and the limit of 127 copied bytes keep it
        // terminated.
        char text[128] = {};
        std::strncpy(text, node->text.c_str(), sizeof text - 1);
        const std::string text_label(blueprint_text_label(node->kind));
        const bool typed = ImGui::InputText(label_beside_or_above(text_label.c_str()).c_str(), text, sizeof text);
        // IsItemActivated asks about the item submitted last, so no other widget may come between
        // the text field and this call.
        tracked_copy_edit(s.document, ImGui::IsItemActivated(), typed, [&] { node->text = text; });
        note("text");
        // Nothing below may use node after this press, since the deletion can leave the pointer
        // stale.
        if (ImGui::SmallButton(std::string(blueprint_text(BlueprintText::DeleteNode, lang)).c_str()))
            change_scene(s.document, [&] { delete_blueprint_node(g, v, node->id); });
        note("delete");
    } else {
        ImGui::TextWrapped("%s", std::string(blueprint_text(BlueprintText::Help, lang)).c_str());
    }
    ImGui::Spacing();
    ImGui::Separator();
    ImGui::TextColored(ImVec4(0.34f, 0.96f, 0.72f, 1.0f), "%s (%zu)",
                       std::string(blueprint_text(BlueprintText::Variables, lang)).c_str(), g.variables.size());
    // The name to remove is kept until the loop is over, because erasing inside it would break the
    // iteration. An empty string means that no button was pressed.
    std::string erase;
    for (auto& [name, value] : g.variables) {
        ImGui::PushID(name.c_str());
        // The value field's lower and upper limits are both 0, which ImGui takes as no limit.
        ImGui::SetNextItemWidth(105.0f);
        // The variables are saved with the scene: their edits pass its door like the nodes'.
        tracked_edit(s.document, value, [&] { return ImGui::DragFloat("##value", &value, 0.5f, 0.0f, 0.0f, "%.3f"); });
        note("var:" + name);
        // A long name is shortened with "..." to what the row leaves beside the value and the remove button.
        ImGui::SameLine();
        // The remove button and one gap are set aside first: with 200 pixels left, a 20 pixel
        // button and a gap of 8, the name gets 172.
        const std::string shown = fit_text(name, ImGui::GetContentRegionAvail().x - button_width("x") -
                                                     ImGui::GetStyle().ItemSpacing.x);
        ImGui::TextUnformatted(shown.c_str());
        if (shown != name && ImGui::IsItemHovered(ImGuiHoveredFlags_ForTooltip)) ImGui::SetTooltip("%s", name.c_str());
        same_line_if_fits("x");
        if (ImGui::SmallButton("x")) erase = name;
        ImGui::PopID();
    }
    if (!erase.empty()) change_scene(s.document, [&] { g.variables.erase(erase); });
    // The unfinished name lives in the view between frames; this buffer is refilled from it and
    // written back when the text changes.
    char name[48] = {};
    std::strncpy(name, v.new_variable_name.c_str(), sizeof name - 1);
    ImGui::SetNextItemWidth(112.0f);
    if (ImGui::InputTextWithHint("##NewVarName", std::string(blueprint_text(BlueprintText::VariableHint, lang)).c_str(), name,
                                 sizeof name))
        v.new_variable_name = name;
    ImGui::SameLine();
    ImGui::SetNextItemWidth(58.0f);
    ImGui::DragFloat("##NewVarVal", &v.new_variable_value, 1.0f, -999.0f, 999.0f, "%.0f");
    same_line_if_fits("+");
    if (ImGui::SmallButton("+")) change_scene(s.document, [&] { add_blueprint_variable(g, v); });
    note("var+");
}

}  // namespace

// Created on the first call and then shared, so the same selection, pan and zoom come back when
// the tab is shown again.
BlueprintView& blueprint_view_state() {
    static BlueprintView view;
    return view;
}

// The returned map is the live one: note writes to it and draw_blueprint_tab empties it, so a
// rectangle read from it lasts until the next draw.
std::map<std::string, UiRect>& blueprint_item_rects() {
    static std::map<std::string, UiRect> rects;
    return rects;
}

// Clearing the rectangles first drops those of nodes and menus that are no longer drawn.
void draw_blueprint_tab(EditorState& s, const RendererLink* renderer) {
    BlueprintView& v = blueprint_view_state();
    blueprint_item_rects().clear();
    draw_blueprint_toolbar(s, v, renderer);
    // The canvas and the inspector side by side; a dock too narrow for both stacks them, the canvas as wide as
    // the dock, the inspector below it as tall as its fields.
    constexpr float kLeastCanvasWidth = 320.0f, kGap = 8.0f;
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const bool side_by_side = fits_on_line(kLeastCanvasWidth, kGap, kBlueprintInspectorWidth, avail.x);
    // A height of 0 lets the canvas take what remains of the dock. When stacked it gets 60% of the
    // height but at least 240: of 300 pixels, 60% is 180, so it is raised to 240.
    const ImVec2 canvas = side_by_side ? ImVec2(avail.x - kBlueprintInspectorWidth - kGap, 0.0f)
                                       : ImVec2(avail.x, std::max(avail.y * 0.6f, 240.0f));
    // Scrolling is switched off so that the wheel is left for zooming and nodes outside the view
    // do not shift the canvas.
    ImGui::BeginChild("##QuorBpCanvas", canvas, ImGuiChildFlags_Border,
                      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    draw_canvas(s, v);
    ImGui::EndChild();
    if (side_by_side) ImGui::SameLine();
    ImGui::BeginChild("##QuorBpInsp", ImVec2(side_by_side ? kBlueprintInspectorWidth : avail.x, 0.0f),
                      ImGuiChildFlags_Border | (side_by_side ? 0 : ImGuiChildFlags_AutoResizeY));
    draw_blueprint_inspector(s, v);
    ImGui::EndChild();
}

}  // namespace quor::editor
