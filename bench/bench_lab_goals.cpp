// Football figures of the lab match over 1,000 seeded matches of 900 ticks for each pairing and ball
// model the runtime plays: goals and shots per match, goals per shot and goals per expected goal. The
// anchor is the shot model: a shot is on target, and scores, with chance 0.85 x xG, so goals per xG should
// sit at 0.85 within the draw's noise (shown in standard deviations); a missed shot that scored anyway or
// an on-target shot that failed to would move it. Real football's band is goals = xG within 15 %.
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string_view>

#include "bench/bench_command_line.h"
#include "jov/lab/lab_match.h"

namespace {

struct Totals {
    unsigned long goals = 0;
    unsigned long shots = 0;
    double xg = 0.0;
};

Totals play_seeds(const quor::jov::ClubSquad& home, const quor::jov::ClubSquad& away, std::uint8_t model, int matches) {
    using namespace quor::jov;
    BallPhysicsConfig ball;
    ball.model = model;
    Totals t;
    for (int m = 1; m <= matches; ++m) {
        const ModularLabMatchReport r = run_modular_lab_match(home, away, ball, AiDecisionWeights{}, RefereeConfig{},
                                                              kLabMatchTicks, static_cast<std::uint32_t>(m));
        t.goals += r.home_goals + r.away_goals;
        t.shots += r.home_shots + r.away_shots;
        t.xg += static_cast<double>(r.home_xg) + static_cast<double>(r.away_xg);
    }
    return t;
}

constexpr std::string_view kProgram = "bench_lab_goals";

void print_usage(std::ostream& out) {
    out << "Usage: bench_lab_goals\n"
        << "       bench_lab_goals --help | --version\n"
        << "Football figures of the lab match over 1,000 seeded matches of 900 ticks for each pairing and ball\n"
        << "model the runtime plays: goals and shots per match, goals per shot and goals per expected goal. The\n"
        << "anchor is the shot model: a shot is on target, and scores, with chance 0.85 x xG, so goals per xG should\n"
        << "sit at 0.85 within the draw's noise (shown in standard deviations); a missed shot that scored anyway or\n"
        << "an on-target shot that failed to would move it. Real football's band is goals = xG within 15 %.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args = quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 0);
    if (args.exit_code) return *args.exit_code;
    using namespace quor::jov;
    constexpr int kMatches = 1000;
    struct Row {
        const char* label;
        ClubSquad away;
        std::uint8_t model;
    };
    const Row rows[] = {
        {"power, realistic", ClubSquad::lowmere_1star(), 0},
        {"power, classic", ClubSquad::lowmere_1star(), 1},
        {"balanced, realistic", ClubSquad::fc_corvana_5star(), 0},
        {"balanced, classic", ClubSquad::fc_corvana_5star(), 1},
    };
    Totals all;
    std::printf("lab match, %d seeds (1..%d) of %d ticks per row\n", kMatches, kMatches, kLabMatchTicks);
    for (const Row& row : rows) {
        const Totals t = play_seeds(ClubSquad::castelmar_5star(), row.away, row.model, kMatches);
        // Binomial noise of the goal count, with the mean on-target chance standing for every shot's.
        const double expected = 0.85 * t.xg;
        const double chance = t.shots > 0 ? expected / static_cast<double>(t.shots) : 0.0;
        const double sigma = std::sqrt(static_cast<double>(t.shots) * chance * (1.0 - chance));
        std::printf("%-20s goals %5lu  shots %5lu  xG %7.1f | per match %.2f goals, %.1f shots | goals/shot %.3f | "
                    "goals/xG %.3f (0.850 expected, %+.1f sd)\n",
                    row.label, t.goals, t.shots, t.xg, static_cast<double>(t.goals) / kMatches,
                    static_cast<double>(t.shots) / kMatches,
                    t.shots > 0 ? static_cast<double>(t.goals) / static_cast<double>(t.shots) : 0.0,
                    t.xg > 0.0 ? static_cast<double>(t.goals) / t.xg : 0.0,
                    sigma > 0.0 ? (static_cast<double>(t.goals) - expected) / sigma : 0.0);
        all.goals += t.goals;
        all.shots += t.shots;
        all.xg += t.xg;
    }
    std::printf("all rows: goals/shot %.3f, goals/xG %.3f\n",
                static_cast<double>(all.goals) / static_cast<double>(all.shots), static_cast<double>(all.goals) / all.xg);
    return 0;
}
