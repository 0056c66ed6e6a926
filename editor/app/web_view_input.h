// The viewport's mouse, wheel and keys turned into input records for a web view the studio draws.
#pragma once

struct ImVec2;

namespace quor::editor {

class EmbeddedGameViewport;

/// Forwards this frame's input over the view's area (`pos`, `size` in UI points; `pixel_scale` page pixels
/// per point): pointer motion, buttons and wheel while `hovered` (a press also gives the page the
/// keyboard; a release reaches the page wherever it happens after a press on it), keys and typed text
/// while the page has the keyboard and `focused` (the viewport window has the UI's focus).
void forward_web_view_input(EmbeddedGameViewport& view, const ImVec2& pos, const ImVec2& size, float pixel_scale,
                            bool hovered, bool focused);

}  // namespace quor::editor
