// Which of the viewport's boxes are up in a state of the studio, with the sizes their texts ask for, and the one
// layout of them over the image that every drawer of the frame draws its box at.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/rules/viewport_hud_layout.h"

namespace quor::editor {

class EditorState;

/// Measures a text's width in the font the boxes draw with.
using HudTextMeasure = std::function<float(std::string_view)>;

/// The boxes the state shows over an image of `size`, each as wide as its text asks (a box with a set width takes
/// the table's).
std::vector<HudBoxWanted> viewport_hud_boxes_up(const EditorState& state, Vec2 size, const HudTextMeasure& measure);

/// Where the scene's own HUD widgets lie over the image (none in photo mode or with the canvas hidden): the boxes
/// give way to them.
std::vector<UiRect> viewport_hud_widget_rects(const EditorState& state, Vec2 origin, Vec2 size);

/// The layout of the boxes that are up, around the scene's HUD widgets.
HudLayout viewport_hud_layout(const EditorState& state, Vec2 origin, Vec2 size, const HudTextMeasure& measure);

/// The texts some boxes show, as their drawers show them (the box sizes follow from them).
std::string viewport_toast_text(const EditorState& state);
std::string viewport_ticker_text(const EditorState& state);

}  // namespace quor::editor
