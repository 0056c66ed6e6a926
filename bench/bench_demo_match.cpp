// Step cost of the tactics-board demo match at 1/60 s per step, for 2,500 to 20,000 steps: the time per
// step stays flat when the cost grows linearly with the number of steps. The anchor is one 60 Hz frame
// (16.7 ms): the step runs every editor frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string_view>

#include "bench/bench_command_line.h"
#include "jov/match/tactics_simulator.h"

namespace {

double time_steps(int steps, unsigned& checksum) {
    using Clock = std::chrono::steady_clock;
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        quor::jov::JovTacticsSimulator sim;
        const auto start = Clock::now();
        for (int i = 0; i < steps; ++i) checksum += static_cast<unsigned>(sim.step(1.0f / 60.0f).kick_event);
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
        checksum += sim.overlay.home_passes + sim.overlay.away_passes;
    }
    return best;
}

constexpr std::string_view kProgram = "bench_demo_match";

void print_usage(std::ostream& out) {
    out << "Usage: bench_demo_match\n"
        << "       bench_demo_match --help | --version\n"
        << "Step cost of the tactics-board demo match at 1/60 s per step, for 2,500 to 20,000 steps: the time per\n"
        << "step stays flat when the cost grows linearly with the number of steps. The anchor is one 60 Hz frame\n"
        << "(16.7 ms): the step runs every editor frame.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 0);
    if (args.exit_code) return *args.exit_code;
    unsigned checksum = 0;
    const int counts[] = {2500, 5000, 10000, 20000};
    double base = 0.0;
    for (const int steps : counts) {
        const double t = time_steps(steps, checksum);
        const double per_step_us = t / steps * 1e6;
        if (base == 0.0) base = per_step_us;
        std::printf("demo match, %5d steps: %.3f ms total, %.3f us per step (%.2fx the 2500-step cost per step, "
                    "%.5f%% of a 60 Hz frame)\n",
                    steps, t * 1e3, per_step_us, per_step_us / base, per_step_us / 16666.7 * 100.0);
    }
    std::printf("(checksum %u)\n", checksum);
    return 0;
}
