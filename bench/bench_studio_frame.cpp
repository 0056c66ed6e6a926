// Frames per second of the studio's idle frame on the stadium template at 1480 x 920 (events, the headless
// frame steps, the scene drawn into the viewport's target, the UI built and drawn into the window and
// presented), next to the windowed player's frame on the same scene exported into a game archive (its
// whole loop at 1280 x 720). The difference is the share of a studio frame that the UI and the studio's own
// steps take.
// Run under a display, e.g.: xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/bench_studio_frame [frames]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_stats.h"
#include "editor/app/studio_app.h"
#include "editor/editor_state.h"
#include "engine/project/export.h"
#include "engine/world/scene_templates.h"
#include "engine/world/world_streamer.h"
#include "runtime/player/windowed_player.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWarmUpFrames = 10;

using quor::bench::mean_ms;
using quor::bench::median_ms;

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
    const fs::path dir = fs::temp_directory_path() / ("quor_bench_studio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ::setenv("HOME", dir.c_str(), 1);

    // The studio, idle on the stadium template (a fresh home: no last project).
    std::vector<double> studio_ms;
    std::uint32_t draw_calls = 0;
    Clock::time_point last{};
    quor::editor::StudioHooks hooks;
    hooks.before_frame = [&](quor::editor::StudioFrameProbe& probe) {
        const auto now = Clock::now();
        if (probe.frame > kWarmUpFrames) studio_ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        draw_calls = probe.ui_draw_calls;
        if (probe.frame == static_cast<std::uint64_t>(kWarmUpFrames + frames)) quor::editor::push_studio_quit_request();
    };
    std::ostringstream studio_err;
    const int studio_code = quor::editor::run_studio(argv[0], studio_err, &hooks);
    if (studio_code != 0) {
        std::fprintf(stderr, "studio exited with %d: %s", studio_code, studio_err.str().c_str());
        return 1;
    }

    // The player on the same scene.
    quor::WorldStreamer streamer;
    const quor::Scene scene = quor::build_project_template(quor::ProjectTemplate::FootballStadium, streamer);
    quor::ExportRequest request;
    request.project_name = "Bench Stadium";
    request.version = "1.0.0";
    request.bundle_id = "com.quorgamestudio.bench";
    request.platform = quor::TargetPlatform::LinuxX64;
    request.output_dir = dir / "export";
    std::string error;
    const auto report = quor::export_project(request, scene, streamer.chunk_size_m, &error);
    if (!report) {
        std::fprintf(stderr, "export failed: %s\n", error.c_str());
        return 1;
    }
    std::vector<double> player_ms;
    quor::runtime::PlayerHooks player_hooks;
    player_hooks.before_frame = [&](quor::runtime::PlayerFrameProbe& probe) {
        const auto now = Clock::now();
        if (probe.frame > kWarmUpFrames) player_ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        if (probe.frame == static_cast<std::uint64_t>(kWarmUpFrames + frames)) quor::runtime::push_player_close_request();
    };
    const quor::runtime::WindowedPlayerRequest play{report->archive_path.string(), quor::TargetPlatform::LinuxX64, argv[0]};
    const int player_code = quor::runtime::run_windowed_player(play, std::cerr, &player_hooks);
    fs::remove_all(dir);
    if (player_code != 0) {
        std::fprintf(stderr, "player exited with %d\n", player_code);
        return 1;
    }

    const double studio_mean = mean_ms(studio_ms);
    const double player_mean = mean_ms(player_ms);
    std::printf("studio idle frame vs windowed player, stadium template, %zu frames each\n", studio_ms.size());
    std::printf("  studio frame (1480x920 window, %u UI draw calls): mean %.2f ms  median %.2f ms  (%.1f frames/s)\n",
                draw_calls, studio_mean, median_ms(studio_ms), studio_mean > 0.0 ? 1000.0 / studio_mean : 0.0);
    std::printf("  player frame (1280x720 window):                 mean %.2f ms  median %.2f ms  (%.1f frames/s)\n",
                player_mean, median_ms(player_ms), player_mean > 0.0 ? 1000.0 / player_mean : 0.0);
    std::printf("  ratio studio / player: %.2f   studio share beyond the player's frame: %.0f %%\n",
                player_mean > 0.0 ? studio_mean / player_mean : 0.0,
                studio_mean > 0.0 ? 100.0 * (studio_mean - player_mean) / studio_mean : 0.0);
    return 0;
}
