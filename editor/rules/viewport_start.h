// When the viewport's renderer sets up and first draws while the studio starts, beside a shader warm-up that may
// still be compiling the driver's shaders on devices of its own.
#pragma once

#include <cstdint>

#include "editor/rules/studio_layout.h"

namespace quor::editor {

/// Where the start stands at a frame.
struct ViewportStartState {
    bool set_up_pending = false;        ///< the renderer's set-up has not run yet
    bool warm_up_running = false;       ///< a shader warm-up still draws on devices of its own
    bool warm_up_set_up_cached = true;  ///< that warm-up's first renderer is set up: its views' compiles are cached
    bool first_frame_done = false;      ///< a frame has shown the studio
};

/// What the frame does with the renderer.
struct ViewportStartStep {
    bool set_up = false;  ///< runs the renderer's set-up before the scene render
    bool draw = false;    ///< may draw the viewport's image (when the renderer can)
};

/// Without a running warm-up the renderer sets up at once and the same frame draws the image, the first frame too.
/// While one runs, the first frame shows the studio without the image; the set-up waits for the warm-up's first
/// renderer (so that it finds the views' compiles in the driver's cache) and the drawing for the whole warm-up (so
/// that it finds every shader compiled instead of compiling it again on the studio's own device).
ViewportStartStep viewport_start_step(const ViewportStartState& state);

/// A size of the viewport's image in pixels.
struct ViewportTargetSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The size the first frame's viewport panel asks for, known before it lays the windows out, so that the first
/// image is drawn at it: the viewport's window of the default layout (the whole dock host in photo mode) in a main
/// viewport of `window` (points) with `pixel_scale` pixels a point, below its title bar (`frame_height`, the UI's
/// frame height, which also sets the host's top offset), without the live game's bar.
ViewportTargetSize first_viewport_target_size(const UiRect& window, float frame_height, float pixel_scale, bool photo);

}  // namespace quor::editor
