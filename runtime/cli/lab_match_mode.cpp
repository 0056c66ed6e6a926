/*
 * Chooses the away squad and ball model from two words, plays a match with fixed ticks and seed,
 * and prints its JSON. The report function falls back silently on unknown words; the mode function
 * warns about them first.
 */
#include "runtime/cli/lab_match_mode.h"

#include <ostream>

#include "jov/lab/lab_match.h"
#include "runtime/cli/cli_output.h"

namespace quor::runtime {

std::string lab_match_report_text(std::string_view preset, std::string_view ball_model) {
    using namespace quor::jov;
    BallPhysicsConfig ball;
    // Every word but "classic" selects 0, which matches the "playing realistic" warning below.
    ball.model = ball_model == "classic" ? 1 : 0;
    const ClubSquad away = preset == "balanced" ? ClubSquad::fc_corvana_5star() : ClubSquad::lowmere_1star();
    return run_modular_lab_match(ClubSquad::castelmar_5star(), away, ball, AiDecisionWeights{}, RefereeConfig{},
                                 kLabMatchTicks, kLabMatchSeed)
        .to_json_pretty();
}

int run_lab_match_mode(std::string_view preset, std::string_view ball_model, std::ostream& out, std::ostream& err) {
    if (preset != "power" && preset != "balanced")
        err << "Warning: unknown lab preset " << echoed_value(preset) << " (power or balanced); playing power\n";
    if (ball_model != "realistic" && ball_model != "classic")
        err << "Warning: unknown ball model " << echoed_value(ball_model)
            << " (realistic or classic); playing realistic\n";
    // Sent out before the match is played, so the warnings do not wait for the report.
    err.flush();
    out << lab_match_report_text(preset, ball_model) << '\n';
    out.flush();
    return kExitOk;
}

}  // namespace quor::runtime
