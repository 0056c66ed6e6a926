// The studio's UI frame: menu bar, toolbar strip, dock host with the five main windows and the modals.
#pragma once

#include "editor/app/studio_ui_context.h"

struct ImFontAtlas;

namespace quor::editor {

/// Applies the studio's theme, then loads DejaVu Sans (Turkish letters) with Symbola merged in for the symbols and
/// pictographs of the texts, each when installed; without DejaVu Sans keeps the default font. Builds the atlas.
void setup_studio_fonts_and_style(float content_scale);
/// The fonts alone, built into `atlas`: needs no UI context, so it may run on another thread while the window and
/// the device start; a context made with the atlas then takes the theme with apply_studio_style().
void build_studio_fonts(ImFontAtlas& atlas, float content_scale);
/// The studio's theme on the current UI context.
void apply_studio_style();

/// Builds the frame's UI (between NewFrame and Render).
void draw_studio_ui(StudioUiContext& ctx);

}  // namespace quor::editor
