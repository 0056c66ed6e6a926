// The quick headless lab match: two lab squads played from the pluggable rule modules (ball, minds,
// referee, carrier decisions) for a number of ticks with a seeded random source; the report is the
// "QUORJOV_LAB1" document.
#pragma once

#include <cstdint>
#include <string>

#include "jov/lab/ball_physics.h"
#include "jov/lab/lab_referee.h"
#include "jov/lab/lab_squads.h"

namespace quor::jov {

/// What one lab match produced.
struct ModularLabMatchReport {
    std::string home_club;
    std::string away_club;
    std::uint8_t ball_model = 0;
    std::uint8_t home_goals = 0;
    std::uint8_t away_goals = 0;
    std::uint32_t home_shots = 0;
    std::uint32_t away_shots = 0;
    std::uint32_t home_passes = 0;
    std::uint32_t away_passes = 0;
    std::uint32_t home_fouls = 0;
    std::uint32_t away_fouls = 0;
    std::uint32_t offsides = 0;
    float home_xg = 0.0f;
    float away_xg = 0.0f;
    float avg_mind_delta = 0.0f;  ///< mean |mind delta| over the carrier decisions
    std::string last_ai_explanation;

    /// The "QUORJOV_LAB1" document (sorted keys, two-space indentation, no final newline).
    std::string to_json_pretty() const;
};

/// Ticks and seed the editor and the runtime use.
inline constexpr std::int32_t kLabMatchTicks = 900;
inline constexpr std::uint32_t kLabMatchSeed = 2027;

/// Chance that the carrier keeps the ball against a challenge: 0.5 + 0.011 x strength advantage, held to
/// 0.18..0.85.
double lab_possession_keep(float strength_advantage);
/// Expected goals of a lab shot from `distance_to_line` metres (along x) by a shooter rated `shooting`:
/// base 0.45 - 0.013 d (0.437 within 1 m) plus 0.005 x (shooting - 70), held to 0.04..0.72.
float lab_shot_xg(float distance_to_line, float shooting);

/// The four draws of a lab shot, in the order they are drawn, each 0..1.
struct LabShotDraws {
    double aim = 0.5;        ///< across the goal: (aim - 0.5) x 6.8 m
    double loft = 0.0;       ///< upward speed 2.6 + 2.2 x loft m/s
    double spin = 0.5;       ///< spin about the vertical (spin - 0.5) x 14 rad/s
    double on_target = 1.0;  ///< on target when below 0.85 x xG
};

/// Kicks the ball from where it lies at the goal the side attacks (home: +x), with `shooting` 0..100 and
/// the shot's xG. On target, the ball is put just in front of the goal line inside the goal, so that the
/// next ball step scores, and the result is true. A miss (false) is aimed off target so that it cannot
/// score: the misses drawn nearest the target over the bar, the others wide of the post on the side the
/// spin curls the ball away to.
bool launch_lab_shot(BallState& ball, const BallPhysicsConfig& config, bool home_side, std::int32_t shooting, float xg,
                     const LabShotDraws& draws);

/// Plays one match (60 ticks at least; seed 0 plays as 2027). The squads are copies: their minds change
/// during the match, the caller's do not. The same inputs give the same report.
ModularLabMatchReport run_modular_lab_match(ClubSquad home, ClubSquad away, const BallPhysicsConfig& ball,
                                            const AiDecisionWeights& weights, const RefereeConfig& referee,
                                            std::int32_t ticks, std::uint32_t seed);

}  // namespace quor::jov
