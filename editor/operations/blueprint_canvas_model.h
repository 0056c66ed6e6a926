// The visual-script editor tab without the UI toolkit: its view (zoom, pan, selection, the link being drawn),
// where nodes and pins sit on the canvas, the zoom around the mouse, the grid, the distance from the mouse to a
// link's curve, the colours and widths, the context menu's rows, and the toolbar's and pins' actions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/draw_kit/draw_sink.h"
#include "editor/texts/ui_texts.h"
#include "engine/gameplay/blueprint.h"

namespace quor::editor {

class EditorState;
struct RendererLink;

/// The tab's view, kept for the whole run and shared by every graph; never saved.
struct BlueprintView {
    int add_kind = 15;  ///< the kind "+ Node" adds (Branch at first)
    float zoom = 1.0f;  ///< 0.45..1.85
    Vec2 pan{12.0f, 12.0f};
    std::uint32_t selected_node = 0;
    std::uint32_t selected_link = 0;
    std::uint32_t pending_source = 0;  ///< node whose output pin starts a new link
    bool pending_from_false = false;
    std::string new_variable_name = "score";  ///< at most 47 bytes
    float new_variable_value = 0.0f;
};

inline constexpr float kBlueprintNodeWidth = 196.0f;
inline constexpr float kBlueprintNodeHeight = 68.0f;
inline constexpr float kBlueprintMinZoom = 0.45f;
inline constexpr float kBlueprintMaxZoom = 1.85f;
inline constexpr float kBlueprintInspectorWidth = 265.0f;
/// A link within this many pixels of the mouse is hovered.
inline constexpr float kBlueprintLinkHoverPx = 7.0f;

/// Top-left corner of a node on screen, for the canvas's top-left screen point `origin`.
Vec2 blueprint_node_corner(const BlueprintView& view, Vec2 origin, const BlueprintNode& node);
/// The pins of a node whose corner is `corner`.
Vec2 blueprint_input_pin(Vec2 corner, float zoom);
Vec2 blueprint_true_pin(Vec2 corner, float zoom, BlueprintNodeKind kind);
Vec2 blueprint_false_pin(Vec2 corner, float zoom);
/// Where a link starts: the false pin for a false-branch link from a Branch node, else the true pin.
Vec2 blueprint_link_start(Vec2 source_corner, float zoom, const BlueprintNode& source, bool false_branch);

/// Zooms by a wheel step around the mouse, so the canvas point under it stays; steps of 0.01 or less do nothing.
void zoom_blueprint_view(BlueprintView& view, Vec2 origin, Vec2 mouse, float wheel);
/// Grid step: 28 pixels times the zoom, at least 12.
float blueprint_grid_step(float zoom);
/// Offsets of the grid lines from the canvas edge along one axis, for a pan and an extent.
std::vector<float> blueprint_grid_lines(float pan, float step, float extent);

/// The Bézier control distance of a link: 40 x zoom, or 0.52 of the horizontal span when more.
float blueprint_link_control(Vec2 start, Vec2 end, float zoom);
/// Smallest distance from the point to the link's curve taken as 16 straight pieces.
float blueprint_link_distance(Vec2 start, Vec2 end, float zoom, Vec2 point);

/// Where "+ Node" puts the next node when the graph holds `count` nodes.
Vec2 blueprint_new_node_position(std::size_t count);
/// The node's second line: "\"text\" (A)" with a text, else "A:… B:… [signal]"; at most 71 bytes.
std::string blueprint_node_detail(const BlueprintNode& node);

// --- colours and widths ---------------------------------------------------------------------------------
inline constexpr Rgba8 kBpCanvas{9, 15, 26, 255};
inline constexpr Rgba8 kBpGrid{28, 48, 76, 85};
inline constexpr Rgba8 kBpNodeBody{16, 26, 44, 242};
inline constexpr Rgba8 kBpTitle{246, 250, 255, 255};
inline constexpr Rgba8 kBpDetail{180, 208, 232, 230};
inline constexpr Rgba8 kBpPinHighlight{255, 224, 92, 255};
inline constexpr Rgba8 kBpInputPin{110, 215, 255, 240};
inline constexpr Rgba8 kBpTruePin{85, 245, 165, 240};
inline constexpr Rgba8 kBpFalsePin{255, 138, 72, 245};
inline constexpr Rgba8 kBpLetterT{110, 255, 175, 240};
inline constexpr Rgba8 kBpLetterF{255, 160, 96, 240};
Rgba8 blueprint_header_colour(BlueprintNodeKind kind);
/// Border colour and width: fired (glow above 0.05), selected, or neither.
Rgba8 blueprint_border_colour(const BlueprintNode& node, bool selected);
float blueprint_border_width(const BlueprintNode& node, bool selected);
Rgba8 blueprint_link_colour(const BlueprintLink& link, bool hovered_or_selected);
float blueprint_link_width(const BlueprintLink& link, bool hovered_or_selected, float zoom);
Rgba8 blueprint_pending_colour(bool from_false);

// --- the context menu -------------------------------------------------------------------------------------
struct BlueprintMenuItem {
    BlueprintNodeKind kind;
    float param_a;
    float param_b;
    std::string_view text;
};
enum class BlueprintMenu : std::uint8_t { Events, FlowVariables, EntityActions };
/// The sub-menu's title and its items in order.
std::string_view blueprint_menu_title(BlueprintMenu menu, Language language);
std::span<const BlueprintMenuItem> blueprint_menu_items(BlueprintMenu menu);
/// Adds a menu item's node at the canvas point under `screen` (where the menu opened) and selects it.
std::uint32_t add_blueprint_menu_node(BlueprintGraph& graph, BlueprintView& view, const BlueprintMenuItem& item,
                                      Vec2 origin, Vec2 screen);

// --- actions ------------------------------------------------------------------------------------------------
enum class BlueprintSample : std::uint8_t { ScoreIfElse, JovPyro, CitySurge };
/// Replaces the graph with a sample, clears the selections and the pending link (the first sample also resets
/// the view to pan (12, 12), zoom 0.92) and toasts "Loaded Blueprint: <name>".
void load_blueprint_sample(EditorState& state, BlueprintView& view, BlueprintSample sample);
/// Adds a node of the view's add kind at the next "+ Node" place and selects it.
std::uint32_t add_blueprint_node(BlueprintGraph& graph, BlueprintView& view);
/// Zoom 1 and pan (12, 12).
void reset_blueprint_view(BlueprintView& view);
/// Writes the graph as "active_graph.quorbp.json" in "Blueprints" beside the export folder; toasts the file name,
/// or the reason it could not be written.
bool save_blueprint_json(EditorState& state);
/// A click on an output pin: the same pin again cancels the pending link, another pin starts it there.
void click_blueprint_output_pin(BlueprintView& view, std::uint32_t node, bool false_pin);
/// A click on an input pin while a link is pending: connects (the graph may refuse) and ends the pending link.
void click_blueprint_input_pin(BlueprintGraph& graph, BlueprintView& view, std::uint32_t node);
/// Removes a link, clears its selection and toasts "Disconnected Blueprint link".
void remove_blueprint_link(EditorState& state, BlueprintView& view, std::uint32_t link);
/// Removes the node with its links; the inspector then shows nothing.
void delete_blueprint_node(BlueprintGraph& graph, BlueprintView& view, std::uint32_t node);
/// "+" of the variables: sets the named variable (an empty name adds nothing).
bool add_blueprint_variable(BlueprintGraph& graph, const BlueprintView& view);
/// The label of a node's text field by its kind.
std::string_view blueprint_text_label(BlueprintNodeKind kind);

enum class BlueprintText : std::uint8_t { FireTest, AddNode, ResetView, Inspector, Help, Variables, VariableHint,
                                           DeleteNode, Disconnected };
std::string_view blueprint_text(BlueprintText key, Language language);

}  // namespace quor::editor
