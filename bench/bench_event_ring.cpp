// Gameplay event ring: 60,000 pushes into a ring of 20,000, timed in three slices of 20,000 (the first
// fills the ring, the others overwrite the oldest), against appending the same events to a growing vector
// (the anchor). Filling costs what the vector does; after that every push costs the same, whatever the
// capacity.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_command_line.h"
#include "jov/rules/online/gamepad_settlement_rules.h"

namespace {

using Clock = std::chrono::steady_clock;
using quor::jov::GameplayProgressEventSpec;

GameplayProgressEventSpec event(int serial) {
    return GameplayProgressEventSpec{"kick", serial, "shoot", "goal", serial % 7, "free-kick"};
}

double ns_per(Clock::time_point start, int count) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / count;
}

constexpr std::string_view kProgram = "bench_event_ring";

void print_usage(std::ostream& out) {
    out << "Usage: bench_event_ring\n"
        << "       bench_event_ring --help | --version\n"
        << "Gameplay event ring: 60,000 pushes into a ring of 20,000, timed in three slices of 20,000 (the first\n"
        << "fills the ring, the others overwrite the oldest), against appending the same events to a growing vector\n"
        << "(the anchor). Filling costs what the vector does; after that every push costs the same, whatever the\n"
        << "capacity.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 0);
    if (args.exit_code) return *args.exit_code;
    constexpr int kSlice = 20000;
    double slice_ns[3] = {1e300, 1e300, 1e300};
    double anchor_ns = 1e300, small_ns = 1e300;
    bool kept_right = true;
    for (int round = 0; round < 3; ++round) {
        std::vector<GameplayProgressEventSpec> plain;  // grows as the ring does while it fills
        auto t0 = Clock::now();
        for (int i = 0; i < kSlice; ++i) plain.push_back(event(i));
        anchor_ns = std::min(anchor_ns, ns_per(t0, kSlice));

        quor::jov::BoundedGameplayEventRing ring(kSlice);
        for (int s = 0; s < 3; ++s) {
            t0 = Clock::now();
            for (int i = 0; i < kSlice; ++i) ring.push(event(s * kSlice + i));
            slice_ns[s] = std::min(slice_ns[s], ns_per(t0, kSlice));
        }
        const auto kept = ring.drain();
        kept_right = kept_right && kept.size() == static_cast<std::size_t>(kSlice) && kept.front().serial == 2 * kSlice &&
                     kept.back().serial == 3 * kSlice - 1;

        quor::jov::BoundedGameplayEventRing small(200);
        t0 = Clock::now();
        for (int i = 0; i < 3 * kSlice; ++i) small.push(event(i));
        small_ns = std::min(small_ns, ns_per(t0, 3 * kSlice));
    }
    std::printf("append 20,000 events to a vector:                 %8.1f ns/event (anchor)\n", anchor_ns);
    const char* names[3] = {"fill", "overwrite", "overwrite"};
    for (int s = 0; s < 3; ++s)
        std::printf("ring of 20,000, pushes %5d-%5d (%s):%*s%8.1f ns/push (%.2fx the anchor)\n", s * kSlice + 1,
                    (s + 1) * kSlice, names[s], s == 0 ? 6 : 1, "", slice_ns[s], slice_ns[s] / anchor_ns);
    std::printf("ring of 200, 60,000 pushes:                       %8.1f ns/push (%.2fx the anchor)\n", small_ns,
                small_ns / anchor_ns);
    std::printf("last slice / second slice: %.2fx (constant per push: 1.0)\n", slice_ns[2] / slice_ns[1]);
    std::printf("ring keeps pushes 40,001-60,000 in order: %s\n", kept_right ? "yes" : "NO");
    return kept_right ? 0 : 1;
}
