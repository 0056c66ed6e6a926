// Choreography reading against a plain json::parse of the same text, for documents of 1,000 to 100,000
// phases: the reader must grow as the parse does (linearly), so the ratio stays flat as the document grows.
// Prints best-of-5 times per size, the ratio to the anchor, and the growth per tenfold size.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bench/bench_command_line.h"
#include "jov/motion/choreography.h"

namespace {

// Thread CPU time: on a shared machine it leaves out the time the thread waits for a core.
double now_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A document of `count` phases with one keyed channel each, written by the project's writer.
std::string document(int count) {
    quor::jov::ChoreoSequence s = quor::jov::ChoreoSequence::preset_by_id("ball_place_freekick");
    const quor::jov::ChoreoPhase model = s.phases.empty() ? quor::jov::ChoreoPhase{} : s.phases.front();
    s.phases.assign(static_cast<std::size_t>(count), model);
    return s.to_json_pretty();
}

constexpr std::string_view kProgram = "bench_choreography_read";

void print_usage(std::ostream& out) {
    out << "Usage: bench_choreography_read\n"
        << "       bench_choreography_read --help | --version\n"
        << "Choreography reading against a plain json::parse of the same text, for documents of 1,000 to 100,000\n"
        << "phases: the reader must grow as the parse does (linearly), so the ratio stays flat as the document grows.\n"
        << "Prints best-of-5 times per size, the ratio to the anchor, and the growth per tenfold size.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 0);
    if (args.exit_code) return *args.exit_code;
    const int sizes[] = {1000, 10000, 100000};
    double last_read = 0.0, last_parse = 0.0;
    for (const int n : sizes) {
        const std::string text = document(n);
        double best_read = 1e300, best_parse = 1e300;
        std::size_t phases = 0;
        for (int run = 0; run < 5; ++run) {
            double t0 = now_ms();
            const auto seq = quor::jov::ChoreoSequence::from_json(text);
            best_read = std::min(best_read, now_ms() - t0);
            phases = seq ? seq->phases.size() : 0;
            t0 = now_ms();
            const nlohmann::json doc = nlohmann::json::parse(text);
            best_parse = std::min(best_parse, now_ms() - t0);
            if (!doc.is_object()) return 1;
        }
        std::printf("%6d phases, %7.2f MB | from_json %9.2f ms | anchor json::parse %9.2f ms | ratio %.2fx | "
                    "phases kept %zu",
                    n, text.size() / 1e6, best_read, best_parse, best_read / best_parse, phases);
        if (last_read > 0.0)
            std::printf(" | growth x10 size: reader %.1fx, parse %.1fx (linear: about 10x)", best_read / last_read,
                        best_parse / last_parse);
        std::printf("\n");
        last_read = best_read;
        last_parse = best_parse;
    }
    return 0;
}
