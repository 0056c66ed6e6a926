// The HUD canvas as the viewport and the HUD editor tab show it: what a widget's live binding reads, how each
// widget kind is drawn, the overlay over the viewport image (whose button widgets fire blueprint key events), the
// editor's 16:9 design stage with its move, resize and 5 % snap, and the widget add buttons.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/texts/ui_texts.h"
#include "editor/draw_kit/draw_sink.h"
#include "engine/scene/hud_canvas.h"

namespace quor {
class BlueprintGraph;
class Scene;
struct HealthShieldPool;
}  // namespace quor

namespace quor::editor {

/// What a widget shows this frame: its text and a value 0..1.
struct LiveHudSample {
    std::string text;
    float value = 0.0f;
};

/// The live values a binding may read.
struct HudBindingSources {
    float fps = 0.0f;
    std::uint32_t score = 0;  ///< the mission score
    const HealthShieldPool* health = nullptr;
    const Scene* scene = nullptr;          ///< for the active player's vehicle
    const BlueprintGraph* blueprint = nullptr;
};
/// The widget's own text and value, or what its binding reads: "fps", "score", "player_hp" (the player vehicle's
/// health when there is one, else the health pool), "player_shield", "player_speed" or "bp:<variable>"; any other
/// binding keeps the widget's own. Texts are cut to 95 bytes at a character boundary.
LiveHudSample evaluate_widget_binding(const HudBindingSources& sources, const HudWidget& widget);

/// The name the inspector shows for a widget kind ("Label (Text)" ... "Stat Badge"; "Widget" for another value).
std::string_view hud_widget_kind_name(HudWidgetKind kind);

/// Draws one widget into the rectangle min..max; with `highlight` the selection outline and resize grip follow.
void render_hud_widget(DrawSink& sink, const HudWidget& widget, const LiveHudSample& sample, Vec2 min, Vec2 max,
                       bool highlight);

/// Draws the canvas over the viewport image (origin, size in pixels): visible widgets where hud_image_widget_rect
/// puts them. Nothing when the canvas is hidden or empty. Returns the blueprint events of
/// the button widgets under `click` (every one that lies under it, in list order; none without a click).
std::vector<std::string> draw_hud_canvas_overlay(DrawSink& sink, const HudCanvasLayout& canvas,
                                                 const HudBindingSources& sources, Vec2 origin, Vec2 size,
                                                 std::optional<Vec2> click);

/// The 16:9 design stage inside a region of `available` size whose top-left corner is `cursor`: 8 px margin, as
/// wide as fits (height 0.5625 x width), else as high as fits (at least 80), centred.
struct HudStage {
    Vec2 origin;
    Vec2 size;
};
HudStage hud_stage(Vec2 cursor, Vec2 available);
/// Per-axis scale of the stage against the 1280 x 720 canvas, at least 0.1.
Vec2 hud_stage_scale(const HudStage& stage);
/// A widget's rectangle on the stage: its 1280 x 720 rectangle scaled, never smaller than 18 x 14.
struct HudStageRect {
    Vec2 min;
    Vec2 max;
};
HudStageRect hud_stage_widget_rect(const HudStage& stage, const HudWidget& widget);
/// A widget's rectangle over the viewport image at `origin` of `size`: along a side where the image is smaller
/// than the 1280 x 720 canvas, the canvas scaled to the image as the design stage scales it (without the stage's
/// 18 x 14 floor, so widgets the canvas shows apart stay apart); along a side where it is at least the canvas's,
/// the widget keeps its pixel size and only its anchor scales with the image.
HudStageRect hud_image_widget_rect(Vec2 origin, Vec2 size, const HudWidget& widget);
/// Draws the stage: its fill, the grid of tenths with the two centre lines brighter, the border and, with no
/// widgets, the hint in the given language, centred, in as many lines as the stage's width needs.
void draw_hud_stage_background(DrawSink& sink, const HudStage& stage, bool empty, Language language);

/// An anchor snapped to the nearest multiple of 0.05 (halves away from zero).
float hud_snap_anchor(float anchor);
/// Moves a widget's anchor by a mouse movement on the stage (divided by the stage size), held to 0..0.96.
void hud_move_widget(HudWidget& widget, const HudStage& stage, Vec2 mouse_delta);
/// Grows a widget by a mouse movement on the stage (divided by the stage scale), held to 24..960 x 16..540.
void hud_resize_widget(HudWidget& widget, const HudStage& stage, Vec2 mouse_delta);

/// One add button of the HUD editor.
struct HudAddButton {
    std::string_view english;
    std::string_view turkish;
    HudWidgetKind kind;
    std::string_view name;
    std::string_view text;
    float width;
    float height;
};
/// "+ Label", "+ Bar", "+ Button", "+ Panel", "+ Badge", "+ Aim".
const std::array<HudAddButton, 6>& hud_add_buttons();
/// Room a new widget keeps from the others on the 1280 x 720 canvas: a gap on every side, and at least this
/// footprint, so that on a stage a quarter of the canvas's size (where a widget is drawn at least 18 x 14) the
/// widgets still lie apart.
inline constexpr float kHudPlacementGap = 8.0f;
inline constexpr float kHudPlacementMinWidth = 80.0f;
inline constexpr float kHudPlacementMinHeight = 64.0f;
/// Where a new widget of this size goes: the first anchor, row by row from (0.08, 0.12) in steps of 0.05, at
/// which it lies wholly on the canvas and apart from every widget there (hidden ones too); when none is free,
/// (0.08, 0.12) moved by 0.05 per widget already there (six steps, then again from the start).
Vec2 hud_free_anchor(const HudCanvasLayout& canvas, float width, float height);
/// Adds the button's widget at hud_free_anchor; a button widget gets the blueprint event "J". Returns the new id
/// (0 when none was added).
std::uint32_t hud_add_widget(HudCanvasLayout& canvas, const HudAddButton& button);

}  // namespace quor::editor
