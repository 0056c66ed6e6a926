/*
 * Holds the geometry, styling, menu data and edit actions of the blueprint canvas, apart from any
 * drawing. Node positions are stored in graph units; zoom scales them and pan, kept in screen
 * pixels, shifts them, so corners, pins, link curves and hit distances all follow from one
 * BlueprintView. The actions change the graph and keep the view's ids in step with it. In those
 * ids 0 means nothing is selected or pending.
 */
#include "editor/operations/blueprint_canvas_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "editor/editor_state.h"
#include "engine/core/atomic_file.h"

namespace quor::editor {
namespace {

// The Turkish texts are UTF-8 bytes written as hex escapes. A hex escape takes in every hex digit
// that follows, so the ResetView literal is split before its "f"; joined, that letter would become
// part of the escape.
constexpr auto kTexts = text_table<BlueprintText>({
    {BlueprintText::FireTest, "Fire Test", "Test Ate\xC5\x9Fle"},
    {BlueprintText::AddNode, "+ Node", "+ D\xC3\xBC\xC4\x9F\xC3\xBCm"},
    {BlueprintText::ResetView, "Reset View", "G\xC3\xB6r\xC3\xBCn\xC3\xBCm S\xC4\xB1" "f\xC4\xB1rla"},
    {BlueprintText::Inspector, "Node Inspector", "D\xC3\xBC\xC4\x9F\xC3\xBCm \xC3\x96zellikleri"},
    {BlueprintText::Help, "RMB canvas: Add node \xC2\xB7 MMB/Alt drag: Pan \xC2\xB7 Wheel: Zoom \xC2\xB7 RMB cable: Disconnect.",
     "Sa\xC4\x9F t\xC4\xB1kla d\xC3\xBC\xC4\x9F\xC3\xBCm ekle \xC2\xB7 Orta tu\xC5\x9F/Alt s\xC3\xBCr\xC3\xBCkle: Pan \xC2\xB7 "
     "Tekerlek: Zoom \xC2\xB7 Kabloya sa\xC4\x9F t\xC4\xB1k: Sil."},
    {BlueprintText::Variables, "Graph Variables", "Graf De\xC4\x9Fi\xC5\x9Fkenleri"},
    {BlueprintText::VariableHint, "var name...", "de\xC4\x9Fi\xC5\x9Fken..."},
    {BlueprintText::DeleteNode, "Delete Node", "D\xC3\xBC\xC4\x9F\xC3\xBCm\xC3\xBC Sil"},
    {BlueprintText::Disconnected, "Disconnected Blueprint link", "Kablo ba\xC4\x9Flant\xC4\xB1s\xC4\xB1 kesildi"},
});

constexpr auto kMenuTitles = text_table<BlueprintMenu>({
    {BlueprintMenu::Events, "+ Event", "+ Olay (Event)"},
    {BlueprintMenu::FlowVariables, "+ Flow & Variables", "+ Ak\xC4\xB1\xC5\x9F & De\xC4\x9Fi\xC5\x9Fken"},
    {BlueprintMenu::EntityActions, "+ Entity Actions", "+ Sahne / Varl\xC4\xB1k Aksiyonu"},
});

using K = BlueprintNodeKind;
// The two numbers and the text of a row are the starting param_a, param_b and text of the node
// that add_blueprint_menu_node creates.
constexpr BlueprintMenuItem kEventItems[] = {
    {K::OnKeyPressed, 1.0f, 0.0f, "J"}, {K::ManualFire, 1.0f, 0.0f, ""}, {K::OnTriggerHit, 1.0f, 0.0f, ""},
    {K::OnCollision, 1.0f, 0.0f, ""},   {K::OnGoalScored, 1.0f, 0.0f, ""}, {K::OnTick, 1.0f, 0.0f, ""},
};
constexpr BlueprintMenuItem kFlowItems[] = {
    {K::Branch, 10.0f, 0.0f, "score"},       {K::SetAddVariable, 10.0f, 1.0f, "score"}, {K::GetVariable, 0.0f, 0.0f, "score"},
    {K::ArithmeticOp, 2.0f, 100.0f, "add"}, {K::DelayTimer, 0.5f, 0.0f, ""},          {K::CooldownGate, 1.0f, 0.0f, ""},
};
constexpr BlueprintMenuItem kEntityItems[] = {
    {K::MoveOffset, 0.0f, 1.5f, ""},    {K::RotateYaw, 45.0f, 0.0f, ""},     {K::SpawnProp, 2.5f, 0.0f, "Cube"},
    {K::ToggleVisibility, 0.0f, 0.0f, ""}, {K::SetGlowTint, 2.0f, 0.0f, ""}, {K::BroadcastToast, 1.0f, 0.0f, "Blueprint Fired!"},
    {K::EmitSparks, 1.8f, 10.0f, ""},   {K::PlaySound3d, 0.9f, 90.0f, "Explosion"},
};

Vec2 bezier_point(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1.0f - t;
    // The four weights add up to 1 for any t; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const float a = u * u * u, b = 3.0f * u * u * t, c = 3.0f * u * t * t, d = t * t * t;
    return Vec2{a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

float segment_distance(Vec2 a, Vec2 b, Vec2 p) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // t is where the point projects onto the line through a and b. A segment of zero length takes
    // t = 0, which avoids the division and measures to a; the clamp below makes points beyond an
    // end measure to that end.
    float t = len2 > 0.0f ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y;
    return std::sqrt(qx * qx + qy * qy);
}

// One threshold for nodes and links, so that the last trace of a fading glow no longer counts as
// fired.
bool fired(float glow) { return glow > 0.05f; }

}  // namespace

std::string_view blueprint_text(BlueprintText key, Language language) { return kTexts(key, language); }

// Only the node's own position is scaled. With origin 100, pan 12, node x 50 and zoom 0.92 the
// corner is at 100 + 12 + 46 = 158.
Vec2 blueprint_node_corner(const BlueprintView& view, Vec2 origin, const BlueprintNode& node) {
    return Vec2{origin.x + view.pan.x + node.x * view.zoom, origin.y + view.pan.y + node.y * view.zoom};
}

Vec2 blueprint_input_pin(Vec2 corner, float zoom) {
    return Vec2{corner.x, corner.y + kBlueprintNodeHeight * zoom * 0.58f};
}

Vec2 blueprint_true_pin(Vec2 corner, float zoom, BlueprintNodeKind kind) {
    // A Branch has two output pins, so its true pin moves up to make room: at zoom 1 it sits 29.9
    // below the corner and the false pin 53.0. Other kinds have it at 39.4, level with the input
    // pin.
    const float f = kind == BlueprintNodeKind::Branch ? 0.44f : 0.58f;
    return Vec2{corner.x + kBlueprintNodeWidth * zoom, corner.y + kBlueprintNodeHeight * zoom * f};
}

Vec2 blueprint_false_pin(Vec2 corner, float zoom) {
    return Vec2{corner.x + kBlueprintNodeWidth * zoom, corner.y + kBlueprintNodeHeight * zoom * 0.78f};
}

Vec2 blueprint_link_start(Vec2 source_corner, float zoom, const BlueprintNode& source, bool false_branch) {
    // The false flag counts only on a Branch; on another kind the link starts at the single output
    // pin.
    if (false_branch && source.kind == BlueprintNodeKind::Branch) return blueprint_false_pin(source_corner, zoom);
    return blueprint_true_pin(source_corner, zoom, source.kind);
}

void zoom_blueprint_view(BlueprintView& view, Vec2 origin, Vec2 mouse, float wheel) {
    // Written as a negated comparison so that a NaN wheel value is also turned away.
    if (!(std::fabs(wheel) > 0.01f)) return;
    const float z = view.zoom;
    const float next = std::clamp(z * (1.0f + 0.1f * wheel), kBlueprintMinZoom, kBlueprintMaxZoom);
    const Vec2 local{mouse.x - origin.x, mouse.y - origin.y};
    // Scales the distance from the pan offset to the mouse by the real zoom change. With zoom 1,
    // pan 12, mouse at 112 and wheel 1, the zoom becomes 1.1 and the pan 112 - 100 * 1.1 = 2, so
    // graph point 100 stays under the mouse. The ratio uses the clamped zoom, so at a limit it is
    // 1 and the pan doesn't drift.
    view.pan = Vec2{local.x - (local.x - view.pan.x) * (next / z), local.y - (local.y - view.pan.y) * (next / z)};
    view.zoom = next;
}

float blueprint_grid_step(float zoom) { return std::max(28.0f * zoom, 12.0f); }

std::vector<float> blueprint_grid_lines(float pan, float step, float extent) {
    std::vector<float> lines;
    // A step of zero or less would keep the loop below from ever reaching the extent.
    if (!(step > 0.0f)) return lines;
    float t = std::fmod(pan, step);
    // fmod keeps the sign of the pan, so a negative remainder moves up one step to the first
    // visible line. Pan -10 with step 28 gives 18, then 46 and 74 for an extent of 100.
    if (t < 0.0f) t += step;
    for (; t < extent; t += step) lines.push_back(t);
    return lines;
}

float blueprint_link_control(Vec2 start, Vec2 end, float zoom) {
    // The minimum keeps a visible bend when the pins are nearly above each other: at zoom 1 a span
    // of 50 gives 40, while a span of 300 gives 156. The absolute value lets links that run
    // backwards bend as well.
    return std::max(40.0f * zoom, 0.52f * std::fabs(end.x - start.x));
}

float blueprint_link_distance(Vec2 start, Vec2 end, float zoom, Vec2 point) {
    const float d = blueprint_link_control(start, end, zoom);
    // The control points lie level with their pins, so the curve leaves the source to the right
    // and enters the target from the left. Drawing has to use the same control distance, or
    // hovering won't match the visible curve.
    const Vec2 c1{start.x + d, start.y};
    const Vec2 c2{end.x - d, end.y};
    float best = segment_distance(start, bezier_point(start, c1, c2, end, 1.0f / 16.0f), point);
    Vec2 previous = bezier_point(start, c1, c2, end, 1.0f / 16.0f);
    for (int i = 2; i <= 16; ++i) {
        const Vec2 next = bezier_point(start, c1, c2, end, static_cast<float>(i) / 16.0f);
        best = std::min(best, segment_distance(previous, next, point));
        previous = next;
    }
    return best;
}

Vec2 blueprint_new_node_position(std::size_t count) {
    // Both coordinates wrap, which keeps x in 100..519 and y in 36..215. Five nodes give (320,
    // 36): 220 + 100, and 180 wraps to 0 before 36 is added.
    return Vec2{static_cast<float>((44 * count) % 420 + 100), static_cast<float>((36 * count) % 180 + 36)};
}

std::string blueprint_node_detail(const BlueprintNode& node) {
    char line[72];
    if (!node.text.empty()) {
        // The precision limits the text to its first 18 bytes, and snprintf keeps the line within
        // the buffer with its terminator.
        std::snprintf(line, sizeof line, "\"%.18s\" (%.1f)", node.text.c_str(), static_cast<double>(node.param_a));
    } else {
        std::snprintf(line, sizeof line, "A:%.2f B:%.1f [%.1f]", static_cast<double>(node.param_a),
                      static_cast<double>(node.param_b), static_cast<double>(node.last_signal));
    }
    return line;
}

Rgba8 blueprint_header_colour(BlueprintNodeKind kind) {
    if (blueprint_node_is_event(kind)) return Rgba8{185, 58, 72, 240};
    // The first matching test decides, so these three kinds keep their own colour whatever the
    // action test below would say of them.
    if (kind == K::ArithmeticOp || kind == K::GetVariable || kind == K::SetAddVariable) return Rgba8{34, 152, 114, 240};
    if (blueprint_node_is_action(kind)) return Rgba8{26, 134, 188, 240};
    return Rgba8{126, 68, 198, 240};
}

Rgba8 blueprint_border_colour(const BlueprintNode& node, bool selected) {
    // Firing is tested before selection, so a selected node still flashes when it runs. The width
    // is the same for both states; only the colour tells them apart.
    if (fired(node.glow)) return Rgba8{255, 224, 92, 255};
    if (selected) return Rgba8{82, 232, 255, 255};
    return Rgba8{65, 98, 135, 200};
}

float blueprint_border_width(const BlueprintNode& node, bool selected) {
    return fired(node.glow) || selected ? 2.4f : 1.2f;
}

Rgba8 blueprint_link_colour(const BlueprintLink& link, bool hovered_or_selected) {
    // Hover or selection hides the glow and branch colours, and a fired link looks the same on
    // either branch until its glow fades.
    if (hovered_or_selected) return Rgba8{255, 86, 98, 255};
    if (fired(link.glow)) return Rgba8{255, 230, 96, 255};
    if (link.false_branch) return Rgba8{255, 140, 68, 215};
    return Rgba8{64, 198, 238, 195};
}

float blueprint_link_width(const BlueprintLink& link, bool hovered_or_selected, float zoom) {
    // Links stop thinning below zoom 0.75: at 0.45 an idle link is 2.2 * 0.75 = 1.65 wide. A full
    // glow at zoom 1 gives 4.6, wider than the 3.4 of a hovered link.
    const float scale = std::max(zoom, 0.75f);
    if (hovered_or_selected) return 3.4f * scale;
    return (2.2f + 2.4f * std::clamp(link.glow, 0.0f, 1.0f)) * scale;
}

Rgba8 blueprint_pending_colour(bool from_false) {
    return from_false ? Rgba8{255, 145, 72, 240} : Rgba8{255, 224, 80, 240};
}

std::string_view blueprint_menu_title(BlueprintMenu menu, Language language) {
    return kMenuTitles(menu, language);
}

// The spans point at the constant tables above, so callers may keep them. A value outside the enum
// gives an empty span.
std::span<const BlueprintMenuItem> blueprint_menu_items(BlueprintMenu menu) {
    switch (menu) {
        case BlueprintMenu::Events: return kEventItems;
        case BlueprintMenu::FlowVariables: return kFlowItems;
        case BlueprintMenu::EntityActions: return kEntityItems;
    }
    return {};
}

std::uint32_t add_blueprint_menu_node(BlueprintGraph& graph, BlueprintView& view, const BlueprintMenuItem& item,
                                      Vec2 origin, Vec2 screen) {
    // The inverse of blueprint_node_corner, which puts the new node's corner at the clicked point.
    // The lower bound keeps the division away from zero.
    const float z = std::max(view.zoom, 0.25f);
    const std::uint32_t id = graph.add_node(item.kind, (screen.x - origin.x - view.pan.x) / z,
                                            (screen.y - origin.y - view.pan.y) / z, item.param_a, item.param_b, item.text);
    // An id of 0 means no node was added, and the earlier selection then stays.
    if (id != 0) view.selected_node = id;
    return id;
}

void load_blueprint_sample(EditorState& state, BlueprintView& view, BlueprintSample sample) {
    // Opened before the graph is replaced and held until the function returns, so the whole
    // replacement falls inside one scene change.
    const SceneChangeScope change(state.document);  // the graph is saved with the scene
    BlueprintGraph& graph = state.gameplay.blueprint;
    switch (sample) {
        case BlueprintSample::ScoreIfElse:
            graph = BlueprintGraph::interactive_door_and_score();
            view.pan = Vec2{12.0f, 12.0f};
            view.zoom = 0.92f;
            break;
        case BlueprintSample::JovPyro: graph = BlueprintGraph::jov_goal_pyrotechnics(); break;
        case BlueprintSample::CitySurge: graph = BlueprintGraph::city_trigger_surge(); break;
    }
    // These ids belong to the replaced graph and could match unrelated nodes or links in the new
    // one.
    view.selected_node = 0;
    view.selected_link = 0;
    view.pending_source = 0;
    state.toast("Loaded Blueprint: " + graph.name);
}

std::uint32_t add_blueprint_node(BlueprintGraph& graph, BlueprintView& view) {
    const Vec2 at = blueprint_new_node_position(graph.nodes.size());
    // The kind is a plain int in the view, so it is limited to 0..24 before the cast.
    const auto kind = static_cast<BlueprintNodeKind>(std::clamp(view.add_kind, 0, 24));
    const std::uint32_t id = graph.add_node(kind, at.x, at.y, 1.0f, 0.0f, {});
    if (id != 0) view.selected_node = id;
    return id;
}

void reset_blueprint_view(BlueprintView& view) {
    view.zoom = 1.0f;
    view.pan = Vec2{12.0f, 12.0f};
}

bool save_blueprint_json(EditorState& state) {
    const std::filesystem::path path =
        state.session.export_dir.parent_path() / "Blueprints" / "active_graph.quorbp.json";
    std::string error;
    // On failure the writer's reason goes into the toast and the caller gets false.
    if (!atomic_write_text(path, state.gameplay.blueprint.to_json_pretty(), &error)) {
        state.toast("Blueprint save error: " + error);
        return false;
    }
    state.toast("Blueprint saved: " + path.filename().string());
    return true;
}

void click_blueprint_output_pin(BlueprintView& view, std::uint32_t node, bool false_pin) {
    // Both the node and the pin must match to cancel. On a Branch with its true pin pending, a
    // click on its false pin moves the pending link there instead.
    if (view.pending_source == node && view.pending_from_false == false_pin) {
        view.pending_source = 0;
        view.pending_from_false = false;
        return;
    }
    view.pending_source = node;
    view.pending_from_false = false_pin;
}

void click_blueprint_input_pin(BlueprintGraph& graph, BlueprintView& view, std::uint32_t node) {
    if (view.pending_source == 0) return;
    // The pending link ends whether or not the graph accepts the connection, so another try starts
    // again from an output pin.
    graph.connect(view.pending_source, node, view.pending_from_false);
    view.pending_source = 0;
    view.pending_from_false = false;
}

void remove_blueprint_link(EditorState& state, BlueprintView& view, std::uint32_t link) {
    change_scene(state.document, [&] { state.gameplay.blueprint.disconnect(link); });
    // Only the removed link is deselected; a different selected link stays selected.
    if (view.selected_link == link) view.selected_link = 0;
    state.toast(std::string(blueprint_text(BlueprintText::Disconnected, state.language)));
}

void delete_blueprint_node(BlueprintGraph& graph, BlueprintView& view, std::uint32_t node) {
    graph.remove_node(node);
    if (view.selected_node == node) view.selected_node = 0;
    // Otherwise the next click on an input pin would try to connect from a node that is gone.
    if (view.pending_source == node) view.pending_source = 0;
}

bool add_blueprint_variable(BlueprintGraph& graph, const BlueprintView& view) {
    if (view.new_variable_name.empty()) return false;
    // The view is read only, so the typed name and value stay in the fields after adding.
    graph.set_variable(view.new_variable_name, view.new_variable_value);
    return true;
}

std::string_view blueprint_text_label(BlueprintNodeKind kind) {
    if (kind == K::OnKeyPressed) return "Key (J/E/Space)";
    // Tested before the action check, so these kinds get the variable label even if they also
    // count as actions.
    if (kind == K::Branch || kind == K::GetVariable || kind == K::SetAddVariable) return "Var Name";
    if (kind == K::ArithmeticOp) return "Op (add/sub/mul/div)";
    if (blueprint_node_is_action(kind)) return "Entity / Text";
    return "Text";
}

}  // namespace quor::editor
