// The studio's UI frame: menu bar, toolbar strip, dock host with the five main windows and the modals.
#pragma once

#include "editor/app/studio_ui_context.h"

namespace quor::editor {

/// Applies the studio's theme, then loads DejaVu Sans (Turkish letters) with Symbola merged in for the symbols and
/// pictographs of the texts, each when installed; without DejaVu Sans keeps the default font. Builds the atlas.
void setup_studio_fonts_and_style(float content_scale);

/// Builds the frame's UI (between NewFrame and Render).
void draw_studio_ui(StudioUiContext& ctx);

}  // namespace quor::editor
