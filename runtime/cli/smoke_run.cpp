/*
 * Boots a game archive without audio, advances it by a fixed number of equal steps under constant
 * input and reports the final telemetry as one line. run_smoke owns the session for the whole run
 * and passes its telemetry to smoke_summary_line after the last tick.
 */
#include "runtime/cli/smoke_run.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "engine/core/gameplay_input.h"
#include "engine/session/game_session.h"
#include "runtime/cli/cli_output.h"

namespace quor::runtime {

std::string smoke_summary_line(TargetPlatform platform, int frames, const GameSessionTelemetry& telemetry) {
    constexpr const char* kFormat =
        "SMOKE OK | platform=%s | frames=%d | entities=%zu | chunks=%zu | speed=%.1f km/h | hp=%.0f%% | "
        "pos=(%.1f, %.1f, %.1f)";
    const std::string slug(platform_slug(platform));
    // Called twice with the same arguments, so the counted length matches the text written. The
    // casts match the types that the format expects; a health of 87.6 prints as 88%.
    const auto print = [&](char* buffer, std::size_t size) {
        return std::snprintf(buffer, size, kFormat, slug.c_str(), frames,
                             static_cast<std::size_t>(telemetry.entity_count),
                             static_cast<std::size_t>(telemetry.loaded_chunks),
                             static_cast<double>(telemetry.vehicle_speed_kmh),
                             static_cast<double>(telemetry.vehicle_health), telemetry.player_pos.x,
                             telemetry.player_pos.y, telemetry.player_pos.z);
    };
    // Far positions print hundreds of digits: size the text from a first, counting pass.
    const int length = print(nullptr, 0);
    // snprintf returns a negative value on failure, which gives an empty line here.
    if (length <= 0) return {};
    // One extra byte holds the terminator snprintf writes: a length of 120 needs 121 bytes, cut
    // back to 120 below.
    std::string line(static_cast<std::size_t>(length) + 1, '\0');
    print(line.data(), line.size());
    line.resize(static_cast<std::size_t>(length));
    return line;
}

int run_smoke(const std::string& archive_path, TargetPlatform platform, int frames, std::ostream& out,
              std::ostream& err) {
    // Clamped before use, so the summary reports the frames really played.
    frames = std::max(frames, 1);
    std::string error;
    const auto session = GameSession::from_quorpak_file(archive_path, platform, /*init_audio=*/false, &error);
    if (!session) {
        err << "Boot error: " << one_line(error) << '\n';
        err.flush();
        return kExitBootError;
    }
    // Asset warnings do not fail the run.
    for (const std::string& warning : session->asset_warnings) err << warning << '\n';
    err.flush();
    GameplayInput input;
    input.throttle = 1.0f;
    input.boost_sprint = true;
    // The step is independent of real time: 120 frames advance the game by 2 seconds.
    for (int i = 0; i < frames; ++i) session->tick(1.0f / 60.0f, input);
    out << smoke_summary_line(platform, frames, session->telemetry()) << '\n';
    out.flush();
    return kExitOk;
}

}  // namespace quor::runtime
