// The benchmark's frame count, its delta saving and the exact text of its four report lines.
#include <gtest/gtest.h>

#include <climits>

#include "runtime/cli/headless_benchmark.h"

namespace quor::runtime {
namespace {

TEST(HeadlessBenchmark, FrameCountIsHeldToThirtyThroughFiveThousand) {
    const struct {
        int requested;
        int frames;
    } rows[] = {{INT_MIN, 30}, {-5, 30}, {0, 30}, {10, 30}, {30, 30}, {31, 31},
                {300, 300}, {5000, 5000}, {5001, 5000}, {100000, 5000}, {INT_MAX, 5000}};
    // Both ends are checked with their neighbours: 30 and 31, 5000 and 5001. The int extremes show
    // that no arithmetic overflows on the way.
    for (const auto& row : rows) EXPECT_EQ(benchmark_frame_count(row.requested), row.frames) << row.requested;
}

TEST(HeadlessBenchmark, DeltaSavingIsTheShareOfTheFullSnapshotNotSentAndNeverNegative) {
    // 16 of 1136 bytes sent saves about 98.6 percent. A delta of 2000 would come to about -76
    // percent and is held at 0, and an empty full snapshot gives 0 instead of a division by zero.
    const struct {
        std::uint64_t delta;
        std::uint64_t full;
        double percent;
    } rows[] = {{16, 1136, (1.0 - 16.0 / 1136.0) * 100.0}, {568, 1136, 50.0}, {1136, 1136, 0.0},
                {2000, 1136, 0.0}, {16, 0, 0.0}, {0, 0, 0.0}, {0, 16, 100.0}};
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(delta_saved_percent(row.delta, row.full), row.percent) << row.delta << "/" << row.full;
}

TEST(HeadlessBenchmark, ReportPrintsFourLinesInTheFixedFormat) {
    // The passes and xG fields are not set, so the last line prints their defaults.
    HeadlessBenchmarkReport r;
    r.frames = 300;
    r.total_ms = 1234.5678;
    r.average_ms = 4.1152;
    r.capacity_fps = 242.999;
    r.entities = 412;
    r.spatial_cells = 57;
    r.spatial_hits = 23;
    r.nav_width = 72;
    r.nav_height = 72;
    r.job_workers = 7;
    r.delta_saved_percent = 98.5915;
    // The number of decimals differs by field: 1234.5678 prints as 1234.57, 4.1152 as 4.115,
    // 242.999 as 243 and 98.5915 as 98.6.
    EXPECT_EQ(format_headless_benchmark(r),
              "QuorGameStudio v4.92.5 C++20 Headless Engine Benchmark (300 frames)\n"
              "  Total: 1234.57 ms | Avg: 4.115 ms/frame | Sim Capacity: 243 FPS\n"
              "  Entities: 412 | SpatialCells: 57 (35m hits=23) | NavGrid: 72x72 | JobWorkers: 7\n"
              "  JOV Passes: 0-0 | xG: 0.00-0.00 | QUORNET1 Delta Saved: 98.6%\n");
}

}  // namespace
}  // namespace quor::runtime
