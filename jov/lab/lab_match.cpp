#include "jov/lab/lab_match.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"

namespace quor::jov {
namespace {

// Kick-off spots of the home side (x, z); the away side stands at (-x, -z).
constexpr float kLabKickoffSpots[11][2] = {
    {-49.0f, 0.0f}, {-34.0f, -21.0f}, {-36.0f, -8.0f}, {-36.0f, 8.0f}, {-34.0f, 21.0f}, {-18.0f, 0.0f},
    {-14.0f, -13.0f}, {-12.0f, 13.0f}, {10.0f, -20.0f}, {18.0f, 0.0f}, {10.0f, 20.0f},
};

constexpr MindChannelCaps kLabMindCaps{{0.16f, 0.14f, 0.15f, 0.22f, 0.18f}};
constexpr int kLabDecisionEvery = 12;
constexpr float kLabTickSec = 0.05f;
constexpr float kLabClockScale = 4.0f;

// The match's own xorshift32 stream; each draw is (s & 0xFFFF) / 65535.
struct LabDraws {
    std::uint32_t state;
    double next() {
        state = xorshift32_step(state);
        return static_cast<double>(state & 0xFFFFu) / 65535.0;
    }
};

std::uint8_t add_goal(std::uint8_t goals) { return goals == UINT8_MAX ? goals : static_cast<std::uint8_t>(goals + 1); }

}  // namespace

double lab_possession_keep(float strength_advantage) {
    return clamp_non_finite_low(0.5 + 0.011 * static_cast<double>(strength_advantage), 0.18, 0.85);
}

float lab_shot_xg(float distance_to_line, float shooting) {
    const float quality = distance_to_line > 1.0f ? 0.45f - 0.013f * distance_to_line : 0.437f;
    return clamp_non_finite_low_f(quality + 0.005f * (shooting - 70.0f), 0.04f, 0.72f);
}

std::string ModularLabMatchReport::to_json_pretty() const {
    using nlohmann::json;
    json doc = json::object();
    doc["format"] = "QUORJOV_LAB1";
    doc["home_club"] = home_club;
    doc["away_club"] = away_club;
    doc["ball_model"] = ball_model == 0 ? "Realistic Aero" : "Classic Arcade";
    doc["score"] = json{{"home", home_goals}, {"away", away_goals}};
    doc["shots"] = json{{"home", home_shots}, {"away", away_shots}};
    doc["passes"] = json{{"home", home_passes}, {"away", away_passes}};
    doc["fouls"] = json{{"home", home_fouls}, {"away", away_fouls}};
    doc["offsides"] = offsides;
    doc["xg"] = json{{"home", widened_or(home_xg)}, {"away", widened_or(away_xg)}};
    doc["avg_mind_delta"] = widened_or(avg_mind_delta);
    doc["last_ai_explanation"] = last_ai_explanation;
    return quor::detail::json_dump_pretty(doc, 0.0);
}

ModularLabMatchReport run_modular_lab_match(ClubSquad home, ClubSquad away, const BallPhysicsConfig& ball_config,
                                            const AiDecisionWeights& weights, const RefereeConfig& referee_config,
                                            std::int32_t ticks, std::uint32_t seed) {
    ModularLabMatchReport report;
    report.home_club = home.name;
    report.away_club = away.name;
    report.ball_model = ball_config.model;

    BallState ball;
    ball.position = Vec3{0.0f, 0.22f, 0.0f};
    RefereeEngine referee;
    referee.config = referee_config;
    referee.reset();
    referee.phase = static_cast<std::uint8_t>(MatchPhase::OpenPlay);

    std::array<Vec3, 22> positions{};
    for (std::size_t s = 0; s < 11; ++s) {
        positions[s] = Vec3{kLabKickoffSpots[s][0], 0.0f, kLabKickoffSpots[s][1]};
        positions[11 + s] = Vec3{-kLabKickoffSpots[s][0], 0.0f, -kLabKickoffSpots[s][1]};
    }
    LabDraws draws{seed == 0 ? kLabMatchSeed : seed};

    const float home_strength = home.average_overall();
    const float away_strength = away.average_overall();
    const int tick_count = ticks <= 60 ? 60 : ticks;
    const float ball_radius = ball_config.ball_radius_m;

    auto player_of = [&](int index) -> PlayerProfile& {
        return index < 11 ? home.players[static_cast<std::size_t>(index)]
                          : away.players[static_cast<std::size_t>(index - 11)];
    };

    int carrier = 9;
    std::uint64_t decision_count = 0;
    double mind_delta_sum = 0.0;

    for (int tick = 0; tick < tick_count; ++tick) {
        referee.step_clock(kLabTickSec, kLabClockScale);
        const BallStepResult step = step_ball_physics(ball, ball_config, kLabTickSec);
        if (step.scorer_side == 0 || step.scorer_side == 1) {
            const bool home_scored = step.scorer_side == 0;
            if (home_scored) report.home_goals = add_goal(report.home_goals);
            else report.away_goals = add_goal(report.away_goals);
            player_of(home_scored ? 9 : 20).mind.apply_event(static_cast<int>(JovMindEvent::GoalScored));
            player_of(home_scored ? 11 : 0).mind.apply_event(static_cast<int>(JovMindEvent::GoalConceded));
            ball = BallState{};
            ball.position = Vec3{0.0f, 0.22f, 0.0f};
            carrier = home_scored ? 20 : 9;
        } else if (step.bounced || step.hit_frame) {
            ball.position.x = clamp_non_finite_low_f(ball.position.x, -46.0f, 46.0f);
            ball.position.z = clamp_non_finite_low_f(ball.position.z, -30.0f, 30.0f);
            ball.velocity = Vec3{ball.velocity.x * -0.35f, ball.velocity.y * -0.35f, ball.velocity.z * -0.35f};
        }
        if (tick % kLabDecisionEvery != 0) continue;

        const bool carrier_home = carrier < 11;
        const int opp_base = carrier_home ? 11 : 0;

        // Possession duel.
        const float advantage = carrier_home ? home_strength - away_strength : away_strength - home_strength;
        const double keep = lab_possession_keep(advantage);
        if (draws.next() > keep) {
            const int defender = opp_base + (tick % 9) + 1;
            PlayerProfile& def = player_of(defender);
            const PlayerMindChannels def_ch = def.mind.compile_effective_channels(def.channels);
            const float intensity = static_cast<float>(draws.next() * 0.72);
            const RefereeDecision call =
                referee.evaluate_duel_foul(defender, !carrier_home, intensity, def_ch.channels[3],
                                           positions[static_cast<std::size_t>(carrier)], false, referee.clock);
            if (call.stoppage) def.mind.apply_event(static_cast<int>(JovMindEvent::FoulCommitted));
            else carrier = defender;
        }

        // Advance the carrier and put the ball on it.
        const bool home_side = carrier < 11;
        PlayerProfile& me = player_of(carrier);
        Vec3& pos = positions[static_cast<std::size_t>(carrier)];
        const float run = static_cast<float>(me.pace) / 100.0f * 9.5f;
        pos.x = clamp_non_finite_low_f(pos.x + (home_side ? run : -run), -45.0f, 45.0f);
        pos.z = clamp_non_finite_low_f(pos.z + static_cast<float>((draws.next() - 0.5) * 8.0), -26.0f, 26.0f);
        ball.position = Vec3{pos.x, ball_radius, pos.z};

        const CarrierDecision decision =
            evaluate_carrier_decision(carrier, home_side, me, positions, weights, kLabMindCaps);
        report.last_ai_explanation = decision.explanation;
        const int deciding = carrier;
        const int opposing_slot1 = home_side ? 12 : 1;

        if (decision.action == static_cast<std::uint8_t>(AiActionKind::Shoot)) {
            const float goal_x = home_side ? 52.5f : -52.5f;
            const float d = std::fabs(goal_x - ball.position.x);
            const float xg = lab_shot_xg(d, static_cast<float>(me.shooting));
            if (home_side) {
                ++report.home_shots;
                report.home_xg += xg;
            } else {
                ++report.away_shots;
                report.away_xg += xg;
            }
            const Vec3 aim{home_side ? 53.5f : -53.5f, 1.3f, static_cast<float>((draws.next() - 0.5) * 6.8)};
            Vec3 dir{aim.x - ball.position.x, aim.y - ball.position.y, aim.z - ball.position.z};
            const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
            if (len > 1e-6f) dir = Vec3{dir.x / len, dir.y / len, dir.z / len};
            const float speed = 24.0f + 9.0f * static_cast<float>(me.shooting) / 100.0f;
            const float loft = static_cast<float>(2.6 + 2.2 * draws.next());
            ball.velocity = Vec3{dir.x * speed, loft, dir.z * speed};
            ball.spin = Vec3{0.0f, static_cast<float>((draws.next() - 0.5) * 14.0), 0.0f};
            if (draws.next() < 0.85 * static_cast<double>(xg)) {
                ball.position = Vec3{home_side ? 52.6f : -52.6f, 1.2f, clamp_non_finite_low_f(0.55f * aim.z, -3.1f, 3.1f)};
            } else {
                me.mind.apply_event(static_cast<int>(JovMindEvent::ShotMissed));
                carrier = opposing_slot1;
            }
        } else if ((decision.action == static_cast<std::uint8_t>(AiActionKind::Pass) ||
                    decision.action == static_cast<std::uint8_t>(AiActionKind::ThroughBall)) &&
                   decision.target >= 0 && decision.target < 22) {
            const Vec3 receiver = positions[static_cast<std::size_t>(decision.target)];
            const RefereeDecision call =
                referee.check_offside(home_side, decision.target, receiver, ball.position, positions, referee.clock);
            if (call.stoppage) {
                me.mind.apply_event(static_cast<int>(JovMindEvent::CaughtOffside));
                carrier = opposing_slot1;
            } else {
                if (home_side) ++report.home_passes;
                else ++report.away_passes;
                me.mind.apply_event(static_cast<int>(JovMindEvent::PassCompleted));
                carrier = decision.target;
                ball.position = Vec3{receiver.x, ball_radius, receiver.z};
            }
        }

        player_of(deciding).mind.step_decay(0.6f);
        ++decision_count;
        mind_delta_sum += std::fabs(static_cast<double>(decision.mind_delta));
    }

    report.home_fouls = referee.home_fouls;
    report.away_fouls = referee.away_fouls;
    report.offsides = referee.offsides;
    report.avg_mind_delta =
        decision_count == 0 ? 0.0f : static_cast<float>(mind_delta_sum / static_cast<double>(decision_count));
    return report;
}

}  // namespace quor::jov
