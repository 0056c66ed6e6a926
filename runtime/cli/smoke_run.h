// The smoke run: boots a game archive headless, plays a fixed number of frames with the throttle held and
// prints one summary line.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/core/target_platform.h"

namespace quor {
struct GameSessionTelemetry;
}

namespace quor::runtime {

/// Exit code of a smoke run whose archive does not boot.
inline constexpr int kExitBootError = 4;

/// The "SMOKE OK | ..." line (without its line break) for a run of `frames` frames on `platform`.
std::string smoke_summary_line(TargetPlatform platform, int frames, const GameSessionTelemetry& telemetry);

/// Boots the archive without audio, ticks it `frames` times at 1/60 s with forward 1 and boost held, and
/// writes the summary line to `out`; returns 0, or 4 with "Boot error: <reason>" on `err`. Fewer than one
/// frame counts as one.
int run_smoke(const std::string& archive_path, TargetPlatform platform, int frames, std::ostream& out,
              std::ostream& err);

}  // namespace quor::runtime
