// Venue texture and goal-net costs: 512 x 512 turf and kit sets on one worker (the anchor) and on four,
// and one second of a struck goal net at 60 Hz. Prints milliseconds per call.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string_view>

#include "bench/bench_command_line.h"
#include "engine/core/job_system.h"
#include "engine/physics/cloth_net_solver.h"
#include "engine/world/kit_textures.h"
#include "engine/world/turf_textures.h"

namespace {

// Calls fn once untimed so that first-use costs stay out of the result, then takes the mean of the
// timed calls on a clock that cannot run backwards. calls must be at least 1 because it divides
// the total: 5 calls lasting 40 ms give 8.
template <typename Fn>
double ms_per_call(int calls, Fn&& fn) {
    fn();  // warm-up
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) fn();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count() / calls;
}

constexpr std::string_view kProgram = "bench_venue_textures";

void print_usage(std::ostream& out) {
    out << "Usage: bench_venue_textures [calls]\n"
        << "       bench_venue_textures --help | --version\n"
        << "[calls]: calls timed per row, 1 to 1000 (default 5).\n"
        << "Venue texture and goal-net costs: 512 x 512 turf and kit sets on one worker (the anchor) and on four,\n"
        << "and one second of a struck goal net at 60 Hz. Prints milliseconds per call.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args =
        quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 1);
    if (args.exit_code) return *args.exit_code;
    // The range of 1 to 1000 keeps the divisor in ms_per_call above zero and lets the value fit an
    // int in the cast below.
    const std::optional<std::int64_t> calls_read = args.whole_number(0, kProgram, "[calls]", "calls", 1, 1000, 5);
    if (!calls_read) return quor::runtime::kExitUsage;
    const int calls = static_cast<int>(*calls_read);
    // Both job systems are built before the first row, so starting their workers is not part of a
    // timing.
    quor::JobSystem one(1);
    quor::JobSystem four(4);

    quor::PitchSurfaceParams turf;
    turf.texture_size = 512;
    turf.condition = "muddy-extreme";
    turf.weather = "snow-light";
    quor::TeamKitDesign kit;
    kit.texture_size = 512;
    kit.pattern_index = 13;

    // Each pair of rows shares one parameter set, so the printed ratio compares worker counts on
    // equal work.
    const double turf_one = ms_per_call(calls, [&] { (void)quor::generate_pitch_surface_pbr(turf, one); });
    const double turf_four = ms_per_call(calls, [&] { (void)quor::generate_pitch_surface_pbr(turf, four); });
    const double kit_one = ms_per_call(calls, [&] { (void)quor::generate_procedural_kit_pbr(kit, one); });
    const double kit_four = ms_per_call(calls, [&] { (void)quor::generate_procedural_kit_pbr(kit, four); });
    // Each call builds a new solver, so a run starts from an unstruck net instead of the last
    // one's motion. Its construction is therefore timed too.
    const double net = ms_per_call(calls, [] {
        quor::ClothNetSolver solver;
        solver.apply_ball_impact({2.0f, 1.2f, 0.0f}, {25.0f, 0.0f, 0.0f}, 0.11f);
        for (int frame = 0; frame < 60; ++frame) solver.step(1.0f / 60.0f);
    });

    std::printf("turf 512, 1 worker:   %8.2f ms (anchor)\n", turf_one);
    std::printf("turf 512, 4 workers:  %8.2f ms (%.2fx faster)\n", turf_four, turf_one / turf_four);
    std::printf("kit 512, 1 worker:    %8.2f ms\n", kit_one);
    std::printf("kit 512, 4 workers:   %8.2f ms (%.2fx faster)\n", kit_four, kit_one / kit_four);
    // A net time of 6 ms is 0.1 ms per frame, which is 0.6% of the 16.67 ms a 60 Hz frame lasts.
    std::printf("goal net, 60 frames:  %8.3f ms (%.3f ms per frame, %.2f%% of a 60 Hz frame)\n", net, net / 60.0,
                net / 60.0 / (1000.0 / 60.0) * 100.0);
    return 0;
}
