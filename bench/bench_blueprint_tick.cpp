// One Tick firing of a 1,000-node fully linked blueprint (every node linked to every later one):
// prints the time per firing (goal: under 5 ms) and the one-off time to index the loaded graph.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <vector>

#include "bench/bench_command_line.h"
#include "engine/gameplay/blueprint.h"

namespace {

// Builds a dense acyclic graph, indexes it once under its own timer, then fires Tick fifty times
// into one reused command list and times each firing alone. Indexing must come before the first
// firing, and the mean firing time decides the exit code.
constexpr std::string_view kProgram = "bench_blueprint_tick";

void print_usage(std::ostream& out) {
    out << "Usage: bench_blueprint_tick\n"
        << "       bench_blueprint_tick --help | --version\n"
        << "One Tick firing of a 1,000-node fully linked blueprint (every node linked to every later one):\n"
        << "prints the time per firing (goal: under 5 ms) and the one-off time to index the loaded graph.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 0);
    if (args.exit_code) return *args.exit_code;
    using Clock = std::chrono::steady_clock;
    constexpr int kNodes = 1000;
    quor::BlueprintGraph g;
    g.add_node(quor::BlueprintNodeKind::OnTick);
    // Nodes 9, 19, up to 999 emit sparks, which makes 100 of them; the other 899 after the Tick
    // node do arithmetic.
    for (int i = 1; i < kNodes; ++i)
        g.add_node(i % 10 == 9 ? quor::BlueprintNodeKind::EmitSparks : quor::BlueprintNodeKind::ArithmeticOp, 0, 0, 1.0f);
    // Links run from a lower to a higher index, so there is no cycle: 1000 * 999 / 2 = 499,500
    // links.
    for (int a = 0; a < kNodes; ++a)
        for (int b = a + 1; b < kNodes; ++b)
            g.links.push_back({static_cast<std::uint32_t>(g.links.size() + 1), g.nodes[a].id, g.nodes[b].id, false, 0});
    // Links were appended directly with ids from 1, so the next free id is set by hand to 499,501.
    g.next_link_id = g.links.size() + 1;

    const auto t0 = Clock::now();
    g.reindex();
    const double index_ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();

    std::vector<quor::BlueprintCommand> out;
    double best = 1e300, total = 0;
    constexpr int kRuns = 50;
    for (int i = 0; i < kRuns; ++i) {
        // Clearing outside the timer keeps the list's capacity and leaves the final size as one
        // firing's commands.
        out.clear();
        const auto s = Clock::now();
        g.fire_event(quor::BlueprintEventKind::Tick, {}, 1.0f, i * 0.016, out);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - s).count();
        best = std::min(best, ms);
        total += ms;
    }
    std::printf("blueprint: %d nodes, %zu links; index built once in %.2f ms\n", kNodes, g.links.size(), index_ms);
    std::printf("Tick firing: best %.3f ms, mean %.3f ms per firing (goal < 5 ms), %zu commands per firing\n", best,
                total / kRuns, out.size());
    // The mean decides, not the best run; exactly 5 ms fails.
    return total / kRuns < 5.0 ? 0 : 1;
}
