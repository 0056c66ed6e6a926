// Frame time of the windowed player on the stadium template exported into a game archive: the whole loop
// (events, simulation, particles, drawing into the window and presenting) at 1280 x 720. Anchor: the same
// scene drawn offscreen by the renderer alone at the same size, each frame waited for on the GPU; beside it
// the session's own tick (simulation only) on the same archive.
// Run under a display, e.g.: xvfb-run -a -s "-screen 0 1280x800x24" build/bench/bench_player_frame [frames]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_command_line.h"
#include "bench/bench_stadium_export.h"
#include "bench/bench_stats.h"
#include "engine/core/target_platform.h"
#include "engine/session/game_session.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"
#include "platform/webgpu/webgpu.h"
#include "runtime/player/windowed_player.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWarmUpFrames = 10;

using quor::bench::mean_ms;
using quor::bench::median_ms;

constexpr std::string_view kProgram = "bench_player_frame";

void print_usage(std::ostream& out) {
    out << "Usage: bench_player_frame [frames]\n"
        << "       bench_player_frame --help | --version\n"
        << "[frames]: frames measured, 1 to 100000 (default 200).\n"
        << "Frame time of the windowed player on the stadium template exported into a game archive: the whole loop\n"
        << "(events, simulation, particles, drawing into the window and presenting) at 1280 x 720. Anchor: the same\n"
        << "scene drawn offscreen by the renderer alone at the same size, each frame waited for on the GPU; beside it\n"
        << "the session's own tick (simulation only) on the same archive.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args =
        quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 1);
    if (args.exit_code) return *args.exit_code;
    const std::optional<std::int64_t> frames_read = args.whole_number(0, kProgram, "[frames]", "frames", 1, 100000, 200);
    if (!frames_read) return quor::runtime::kExitUsage;
    const int frames = static_cast<int>(*frames_read);
    const fs::path dir = fs::temp_directory_path() / ("quor_bench_player_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ::setenv("HOME", dir.c_str(), 1);

    const std::optional<fs::path> archive = quor::bench::export_bench_stadium(dir);
    if (!archive) return 1;

    // The player: time between the starts of consecutive frames.
    std::vector<double> player_ms;
    Clock::time_point last{};
    quor::runtime::PlayerHooks hooks;
    hooks.before_frame = [&](quor::runtime::PlayerFrameProbe& probe) {
        const auto now = Clock::now();
        if (probe.frame > kWarmUpFrames)
            player_ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        if (probe.frame == static_cast<std::uint64_t>(kWarmUpFrames + frames)) quor::runtime::push_player_close_request();
    };
    const quor::runtime::WindowedPlayerRequest play{archive->string(), quor::TargetPlatform::LinuxX64, argv[0]};
    const int code = quor::runtime::run_windowed_player(play, std::cerr, &hooks);
    if (code != 0) {
        std::fprintf(stderr, "player exited with %d\n", code);
        return 1;
    }

    // The anchor: the booted scene drawn offscreen by the renderer alone.
    std::string error;
    auto session = quor::GameSession::from_quorpak_file(*archive, quor::TargetPlatform::LinuxX64, false, &error);
    quor::gpu::Context context;
    if (!session || !context.create(quor::gpu::ContextSettings{}, &error)) {
        std::fprintf(stderr, "anchor set-up failed: %s\n", error.c_str());
        return 1;
    }
    std::vector<double> anchor_ms;
    {
        quor::WgpuRenderer renderer(context.device(), context.queue(), WGPUTextureFormat_BGRA8Unorm,
                                    quor::resolve_shader_directory(argv[0]), 1280, 720);
        for (const auto& [name, set] : session->textures) renderer.upload_pbr_texture(name, set);
        quor::ViewportCamera camera;
        for (int i = 0; i < kWarmUpFrames + frames; ++i) {
            const auto t0 = Clock::now();
            renderer.render_scene(session->scene, session->assets, camera, session->streamer.origin.origin, std::nullopt,
                                  quor::ShadingMode::Pbr, nullptr);
            quor::gpu::wait_for_device(context.device(), std::chrono::seconds(20));
            if (i >= kWarmUpFrames)
                anchor_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
    }
    // The simulation alone: the session's tick at 1/60 s.
    std::vector<double> tick_ms;
    {
        const quor::GameplayInput idle;
        for (int i = 0; i < kWarmUpFrames + frames; ++i) {
            const auto t0 = Clock::now();
            session->tick(1.0f / 60.0f, idle);
            if (i >= kWarmUpFrames) tick_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
    }
    fs::remove_all(dir);

    const double player_mean = mean_ms(player_ms);
    const double anchor_mean = mean_ms(anchor_ms);
    std::printf("windowed player, stadium template, 1280x720, %zu frames\n", player_ms.size());
    std::printf("  player frame:   mean %.2f ms  median %.2f ms  (%.1f frames/s)\n", player_mean, median_ms(player_ms),
                player_mean > 0.0 ? 1000.0 / player_mean : 0.0);
    std::printf("  anchor (offscreen render_scene + GPU wait): mean %.2f ms  median %.2f ms\n", anchor_mean,
                median_ms(anchor_ms));
    std::printf("  session tick alone: mean %.2f ms\n", mean_ms(tick_ms));
    std::printf("  ratio player / anchor: %.2f\n", anchor_mean > 0.0 ? player_mean / anchor_mean : 0.0);
    return 0;
}
