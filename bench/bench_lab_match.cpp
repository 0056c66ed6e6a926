// Headless lab matches on one core: matches per second at 900 ticks each (goal: at least 1,000 per
// second per core), and the time per match at 450, 900 and 1,800 ticks to show it grows linearly.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string_view>

#include "bench/bench_command_line.h"
#include "jov/lab/lab_match.h"

namespace {

// Best-of-three wall time of `matches` lab matches of `ticks` each, in seconds; `checksum` keeps the
// results alive.
double time_matches(int matches, int ticks, unsigned& checksum) {
    using Clock = std::chrono::steady_clock;
    using namespace quor::jov;
    const ClubSquad home = ClubSquad::castelmar_5star();
    const ClubSquad away = ClubSquad::lowmere_1star();
    const BallPhysicsConfig ball;
    const AiDecisionWeights weights;
    const RefereeConfig referee;
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        for (int m = 0; m < matches; ++m) {
            const ModularLabMatchReport r =
                run_modular_lab_match(home, away, ball, weights, referee, ticks, static_cast<std::uint32_t>(m + 1));
            checksum += r.home_goals + r.away_goals + r.home_passes;
        }
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

constexpr std::string_view kProgram = "bench_lab_match";

void print_usage(std::ostream& out) {
    out << "Usage: bench_lab_match\n"
        << "       bench_lab_match --help | --version\n"
        << "Headless lab matches on one core: matches per second at 900 ticks each (goal: at least 1,000 per\n"
        << "second per core), and the time per match at 450, 900 and 1,800 ticks to show it grows linearly.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 0);
    if (args.exit_code) return *args.exit_code;
    constexpr int kMatches = 2000;
    unsigned checksum = 0;
    const double t900 = time_matches(kMatches, 900, checksum);
    const double per_second = kMatches / t900;
    std::printf("lab match, 900 ticks: %.1f us per match, %.0f matches per second on one core (goal >= 1000, %.1fx)\n",
                t900 / kMatches * 1e6, per_second, per_second / 1000.0);
    const double t450 = time_matches(kMatches, 450, checksum);
    const double t1800 = time_matches(kMatches, 1800, checksum);
    std::printf("time per match against 900 ticks: 450 ticks %.2fx, 900 ticks 1.00x, 1800 ticks %.2fx (linear: 0.50, 2.00)\n",
                t450 / t900, t1800 / t900);
    std::printf("(checksum %u)\n", checksum);
    return per_second >= 1000.0 ? 0 : 1;
}
