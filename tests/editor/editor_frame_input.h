// Shared by the editor tests that run studio frames: the input of one frame of a given length.
#pragma once

#include "editor/editor_state.h"

namespace quor::editor::testing {

/// The input of one frame that took `dt` seconds.
inline EditorFrameInput frame_of(float dt) {
    EditorFrameInput in;
    in.raw_frame_time = dt;
    return in;
}

}  // namespace quor::editor::testing
