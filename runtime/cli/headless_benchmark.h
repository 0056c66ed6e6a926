// The headless engine benchmark of the runtime: a football stadium scene stepped by play physics with
// network deltas, plus a navigation bake and a spatial query, reported in four lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace quor::runtime {

/// Fewest and most frames one benchmark runs.
inline constexpr int kBenchmarkLeastFrames = 30;
inline constexpr int kBenchmarkMostFrames = 5000;

/// Figures of one benchmark run; a plain value.
struct HeadlessBenchmarkReport {
    int frames = 0;
    double total_ms = 0.0;        ///< the frame loop only
    double average_ms = 0.0;      ///< per frame
    double capacity_fps = 0.0;    ///< 1000 / average, 0 for an average of 0.0001 ms or less
    std::size_t entities = 0;
    std::size_t spatial_cells = 0;  ///< occupied cells of the spatial grid
    std::size_t spatial_hits = 0;   ///< entities within 35 m of the origin
    std::int32_t nav_width = 0;
    std::int32_t nav_height = 0;
    std::size_t job_workers = 0;
    std::uint32_t home_passes = 0;
    std::uint32_t away_passes = 0;
    double home_xg = 0.0;
    double away_xg = 0.0;
    double delta_saved_percent = 0.0;
};

/// The requested frame count held to 30..5000.
int benchmark_frame_count(int requested);

/// Percent of a full snapshot that a delta packet saves: (1 - delta / full) x 100 when positive, else 0;
/// 0 when the full size is 0.
double delta_saved_percent(std::uint64_t delta_bytes, std::uint64_t full_bytes);

/// Builds the scene and runs the benchmark for the frame count held to 30..5000.
HeadlessBenchmarkReport measure_headless_benchmark(int frames);

/// The four report lines, each ending in "\n".
std::string format_headless_benchmark(const HeadlessBenchmarkReport& report);

/// Runs the benchmark and writes its report to `out`; returns 0.
int run_headless_benchmark(int frames, std::ostream& out);

}  // namespace quor::runtime
