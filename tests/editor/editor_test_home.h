// Shared by the editor tests: HOME points at a fresh temporary folder for the whole run, so the
// studio folder, the preferences and the save slots never touch the user's files.
#pragma once

#include <filesystem>

#include "editor/editor_state.h"

namespace quor::editor::testing {

/// The temporary home folder of this test run (created before the first test).
const std::filesystem::path& test_home();

/// The input of one frame that took `dt` seconds.
inline EditorFrameInput frame_of(float dt) {
    EditorFrameInput in;
    in.raw_frame_time = dt;
    return in;
}

}  // namespace quor::editor::testing
