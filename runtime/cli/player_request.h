// What the command line hands to the windowed player, and the entry the program plugs in for it (the
// command-line library itself never opens a window).
#pragma once

#include <iosfwd>
#include <string>

#include "engine/core/target_platform.h"

namespace quor::runtime {

/// One windowed play of an archive.
struct WindowedPlayerRequest {
    std::string archive_path;                              ///< the .quorpak to boot
    TargetPlatform platform = TargetPlatform::MacosArm64;  ///< the platform the session plays as
    std::string program_path;                              ///< the program's first argument (finds the shaders)
};

/// Plays the archive in a window until the player quits; returns the exit code, failure lines on `err`.
using WindowedPlayerEntry = int (*)(const WindowedPlayerRequest& request, std::ostream& err);

}  // namespace quor::runtime
