/*
 * Steps a stadium scene for a bounded number of frames, times that loop and prints the figures.
 * Each frame writes the match simulator's result into the scene and then steps play physics on it,
 * with a delta packet packed every sixth frame. Scene building, the navigation bake and the full
 * snapshot come before the clock starts, and the spatial grid after it stops, so none of them
 * counts in the frame time. Measuring and formatting are split, with the report value as their
 * only link.
 */
#include "runtime/cli/headless_benchmark.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <ostream>
#include <vector>

#include "engine/core/job_system.h"
#include "engine/core/text_util.h"
#include "engine/core/gameplay_input.h"
#include "engine/gameplay/navigation.h"
#include "engine/gameplay/net_snapshot.h"
#include "engine/gameplay/play_movers.h"
#include "engine/physics/physics_simulation.h"
#include "engine/scene/scene.h"
#include "engine/scene/spatial_hash.h"
#include "engine/world/scene_templates.h"
#include "engine/world/world_streamer.h"
#include "jov/live/live_scene.h"
#include "jov/match/tactics_simulator.h"
#include "runtime/cli/cli_output.h"

namespace quor::runtime {
namespace {

// Simulated time per frame, whatever the wall clock says: 300 frames are 5 seconds of play however
// long they take to compute.
constexpr float kFrameStep = 1.0f / 60.0f;
constexpr float kNavHalfExtentM = 72.0f;
constexpr float kNavCellM = 2.0f;
constexpr float kNavMarginM = 0.7f;
constexpr float kFullSnapshotThresholdM = 0.02f;
constexpr float kDeltaThresholdM = 0.05f;
constexpr int kDeltaEveryFrames = 6;
constexpr float kSpatialCellM = 16.0f;
constexpr float kSpatialQueryRadiusM = 35.0f;

}  // namespace

int benchmark_frame_count(int requested) {
    return std::clamp(requested, kBenchmarkLeastFrames, kBenchmarkMostFrames);
}

double delta_saved_percent(std::uint64_t delta_bytes, std::uint64_t full_bytes) {
    if (full_bytes == 0) return 0.0;
    // For example, 250 delta bytes against 1000 full bytes save 75 percent; 1200 against 1000
    // would give -20 and is reported as 0.
    const double saved = (1.0 - static_cast<double>(delta_bytes) / static_cast<double>(full_bytes)) * 100.0;
    return saved > 0.0 ? saved : 0.0;
}

HeadlessBenchmarkReport measure_headless_benchmark(int frames) {
    HeadlessBenchmarkReport report;
    report.frames = benchmark_frame_count(frames);

    WorldStreamer streamer;
    Scene scene = build_project_template(ProjectTemplate::FootballStadium, streamer);
    jov::JovTacticsSimulator match;
    NavGrid2D nav;
    const NavBakeReport nav_report =
        nav.bake_from_scene(scene, DVec3{0.0, 0.0, 0.0}, kNavHalfExtentM, kNavCellM, kNavMarginM);
    report.nav_width = nav_report.width;
    report.nav_height = nav_report.height;
    PhysicsSimulation physics;
    NetSnapshotPacker packer;
    // Packed from the scene before its first step, this size is what the last delta is compared
    // with at the end.
    const std::uint64_t full_bytes = packer.pack_delta(scene, kFullSnapshotThresholdM, true).size();
    std::uint64_t last_bytes = full_bytes;

    GameplayInput input;
    input.throttle = 1.0f;

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < report.frames; ++i) {
        // The match frame goes into the scene first, so the physics step and any delta packed this
        // frame work on the updated scene.
        jov::apply_jov_frame_to_scene(match.step(kFrameStep).frame, scene);
        step_play_frame(physics, kFrameStep, scene, input, streamer.origin);
        // Frame 0 packs too, and each packet replaces the size before it. With 30 frames the packs
        // fall on 0, 6, 12, 18 and 24, and the saving reported is that of frame 24 alone, not an
        // average. The packing time is part of the measured loop.
        if (i % kDeltaEveryFrames == 0) last_bytes = packer.pack_delta(scene, kDeltaThresholdM, false).size();
    }
    const auto stop = std::chrono::steady_clock::now();

    // Counting in nanoseconds keeps the fraction: 1,500,000 ns become 1.5 ms, where a cast to
    // whole milliseconds would give 1.
    report.total_ms = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(stop - start).count()) / 1e6;
    // The clamp leaves at least 30 frames, so this never divides by zero. A total of 600 ms over
    // 300 frames gives 2 ms and a capacity of 500 FPS.
    report.average_ms = report.total_ms / report.frames;
    report.capacity_fps = report.average_ms > 0.0001 ? 1000.0 / report.average_ms : 0.0;

    // Filled from the scene as the last frame left it, so the cell and hit counts describe the end
    // of the run.
    SpatialHashGrid grid(kSpatialCellM);
    report.spatial_cells = static_cast<std::size_t>(grid.rebuild(scene).cells);
    report.spatial_hits = grid.query_radius(scene, DVec3{0.0, 0.0, 0.0}, kSpatialQueryRadiusM, {}).size();
    report.entities = scene.entities.size();
    report.job_workers = JobSystem::global().worker_count();
    report.delta_saved_percent = delta_saved_percent(last_bytes, full_bytes);
    report.home_passes = match.overlay.home_passes;
    report.away_passes = match.overlay.away_passes;
    report.home_xg = match.analytics.home_xg;
    report.away_xg = match.analytics.away_xg;
    return report;
}

std::string format_headless_benchmark(const HeadlessBenchmarkReport& r) {
    // Real numbers go through the "C"-locale formatter; integers are plain decimal.
    using std::to_string;
    std::string text;
    text += "QuorGameStudio v" + std::string(kRuntimeVersion) + " C++20 Headless Engine Benchmark (" +
            to_string(r.frames) + " frames)\n";
    text += "  Total: " + detail::format_c("%.2f", r.total_ms) + " ms | Avg: " + detail::format_c("%.3f", r.average_ms) +
            " ms/frame | Sim Capacity: " + detail::format_c("%.0f", r.capacity_fps) + " FPS\n";
    // The "35m" is fixed text and has to follow kSpatialQueryRadiusM when that changes.
    text += "  Entities: " + to_string(r.entities) + " | SpatialCells: " + to_string(r.spatial_cells) +
            " (35m hits=" + to_string(r.spatial_hits) + ") | NavGrid: " + to_string(r.nav_width) + "x" +
            to_string(r.nav_height) + " | JobWorkers: " + to_string(r.job_workers) + "\n";
    text += "  JOV Passes: " + to_string(r.home_passes) + "-" + to_string(r.away_passes) +
            " | xG: " + detail::format_c("%.2f", r.home_xg) + "-" + detail::format_c("%.2f", r.away_xg) +
            " | QUORNET1 Delta Saved: " + detail::format_c("%.1f", r.delta_saved_percent) + "%\n";
    return text;
}

int run_headless_benchmark(int frames, std::ostream& out) {
    out << format_headless_benchmark(measure_headless_benchmark(frames));
    out.flush();
    return kExitOk;
}

}  // namespace quor::runtime
