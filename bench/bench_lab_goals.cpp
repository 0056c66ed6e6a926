// Football figures of the lab match over 1,000 seeded matches of 900 ticks for each pairing and ball
// model the runtime plays: goals per match, shots per match, goals per shot and goals per expected goal.
// The anchor is the expected-goals sum itself: goals per xG near 1.00 (a band of 0.85..1.15) means the
// physics scores what the shot model says, no more and no less.
#include <cstdio>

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

}  // namespace

int main() {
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
    bool in_band = true;
    Totals all;
    std::printf("lab match, %d seeds (1..%d) of %d ticks per row\n", kMatches, kMatches, kLabMatchTicks);
    for (const Row& row : rows) {
        const Totals t = play_seeds(ClubSquad::castelmar_5star(), row.away, row.model, kMatches);
        const double per_xg = t.xg > 0.0 ? static_cast<double>(t.goals) / t.xg : 0.0;
        std::printf("%-20s goals %6lu  shots %6lu  xG %9.1f | per match %.2f goals, %.1f shots | goals/shot %.3f | "
                    "goals/xG %.3f\n",
                    row.label, t.goals, t.shots, t.xg, static_cast<double>(t.goals) / kMatches,
                    static_cast<double>(t.shots) / kMatches,
                    t.shots > 0 ? static_cast<double>(t.goals) / static_cast<double>(t.shots) : 0.0, per_xg);
        in_band = in_band && per_xg >= 0.85 && per_xg <= 1.15;
        all.goals += t.goals;
        all.shots += t.shots;
        all.xg += t.xg;
    }
    std::printf("all rows: goals/shot %.3f, goals/xG %.3f (band 0.85..1.15: %s)\n",
                static_cast<double>(all.goals) / static_cast<double>(all.shots), static_cast<double>(all.goals) / all.xg,
                in_band ? "every row inside" : "a row outside");
    return in_band ? 0 : 1;
}
