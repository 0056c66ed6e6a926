// Frames per second of the studio's idle frame at 1480 x 920 (events, the headless
// frame steps, the viewport's image, the UI built and drawn into the window and presented): with the viewport's
// image kept while nothing in it changes, against the anchor of the same studio drawing it every frame, and the
// interactive frame (the camera turning, so the image is drawn every frame) on the stadium template, whose idle
// frame changes every frame as well (its players animate). Next to it the windowed player's
// frame on the same scene exported into a game archive (its whole loop at 1280 x 720): the share of an
// interactive studio frame that the UI and the studio's own steps take.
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
#include "editor/studio_shell.h"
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

    // The studio on the stadium template (a fresh home: no last project): idle with the viewport's image kept while
    // nothing in it changes, idle with the image drawn every frame, and interactive (the camera turning a little
    // every frame, so the image is drawn every frame).
    enum class Run { Idle, IdleRedrawn, Interactive, Stadium };
    std::uint32_t draw_calls = 0;
    std::uint64_t reused = 0;
    Clock::time_point last{};
    const auto run_studio_frames = [&](Run run, std::vector<double>& ms) {
        quor::editor::StudioHooks hooks;
        hooks.redraw_viewport_every_frame = run == Run::IdleRedrawn;
        hooks.before_frame = [&](quor::editor::StudioFrameProbe& probe) {
            const auto now = Clock::now();
            if (probe.frame > kWarmUpFrames) ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            if (probe.frame == kWarmUpFrames) reused = probe.viewport_frames_reused;
            last = now;
            draw_calls = probe.ui_draw_calls;
            // The stadium's players play their idle clips and its demo match moves them: a view that changes every
            // frame. The still view is the blank sandbox, loaded as a user would.
            if (probe.frame == 1 && (run == Run::Idle || run == Run::IdleRedrawn)) probe.shell->guard.runners.load_template(quor::ProjectTemplate::BlankSandbox);
            if (run == Run::Interactive) probe.state->viewport.camera.yaw += 0.004f;
            if (probe.frame == static_cast<std::uint64_t>(kWarmUpFrames + frames)) {
                reused = probe.viewport_frames_reused - reused;
                quor::editor::push_studio_quit_request();
            }
        };
        std::ostringstream err;
        const int code = quor::editor::run_studio(argv[0], err, &hooks);
        if (code != 0) std::fprintf(stderr, "studio exited with %d: %s", code, err.str().c_str());
        return code == 0;
    };
    std::vector<double> studio_ms, redrawn_ms, interactive_ms;
    if (!run_studio_frames(Run::Idle, studio_ms)) return 1;
    const std::uint64_t idle_reused = reused;
    if (!run_studio_frames(Run::IdleRedrawn, redrawn_ms)) return 1;
    if (!run_studio_frames(Run::Interactive, interactive_ms)) return 1;
    const std::uint64_t interactive_reused = reused;
    std::vector<double> stadium_ms;
    if (!run_studio_frames(Run::Stadium, stadium_ms)) return 1;
    const std::uint64_t stadium_reused = reused;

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
    const double redrawn_mean = mean_ms(redrawn_ms);
    const double interactive_mean = mean_ms(interactive_ms);
    const double player_mean = mean_ms(player_ms);
    const auto fps = [](double ms) { return ms > 0.0 ? 1000.0 / ms : 0.0; };
    std::printf("studio idle frame, viewport image kept vs drawn every frame, blank sandbox, %zu frames each\n",
                studio_ms.size());
    std::printf("  idle, image kept while unchanged (%llu reused): mean %.2f ms  median %.2f ms  (%.1f frames/s)\n",
                static_cast<unsigned long long>(idle_reused), studio_mean, median_ms(studio_ms), fps(studio_mean));
    std::printf("  idle, image drawn every frame (anchor):      mean %.2f ms  median %.2f ms  (%.1f frames/s)\n",
                redrawn_mean, median_ms(redrawn_ms), fps(redrawn_mean));
    std::printf("  interactive, camera turning (%llu reused):     mean %.2f ms  median %.2f ms  (%.1f frames/s)\n",
                static_cast<unsigned long long>(interactive_reused), interactive_mean, median_ms(interactive_ms),
                fps(interactive_mean));
    std::printf("  idle speed-up against the anchor: %.2fx (goal 5x)\n", studio_mean > 0.0 ? redrawn_mean / studio_mean : 0.0);
    const double stadium_mean = mean_ms(stadium_ms);
    std::printf("  idle on the stadium, players animating (%llu reused): mean %.2f ms  (%.1f frames/s)\n",
                static_cast<unsigned long long>(stadium_reused), stadium_mean, fps(stadium_mean));
    std::printf("interactive studio frame vs windowed player, stadium template\n");
    std::printf("  studio frame (1480x920 window, %u UI draw calls): mean %.2f ms  median %.2f ms  (%.1f frames/s)\n",
                draw_calls, interactive_mean, median_ms(interactive_ms), fps(interactive_mean));
    std::printf("  player frame (1280x720 window):                 mean %.2f ms  median %.2f ms  (%.1f frames/s)\n",
                player_mean, median_ms(player_ms), player_mean > 0.0 ? 1000.0 / player_mean : 0.0);
    std::printf("  ratio studio / player: %.2f   studio share beyond the player's frame: %.0f %%\n",
                player_mean > 0.0 ? interactive_mean / player_mean : 0.0,
                interactive_mean > 0.0 ? 100.0 * (interactive_mean - player_mean) / interactive_mean : 0.0);
    return 0;
}
