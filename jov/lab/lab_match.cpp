#include "jov/lab/lab_match.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/goal_line.h"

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

// Share of the misses, those drawn nearest the target, that go over the bar; the rest go wide.
constexpr double kLabMissOverShare = 1.0 / 3.0;
// How far a shot that is put on target starts in front of the goal line: the next ball step carries it
// over the line inside the goal.
constexpr float kLabOnTargetLineGap = 0.1f;
// A miss is checked by flying a copy of the ball for up to this many ticks (3 s).
constexpr int kLabMissCheckTicks = 60;

// How a ball left alone would meet the goal lines: stepped on a copy exactly as the match steps it.
struct LabLinePass {
    bool crossed = false;  ///< it reached a goal line from the field within the checked time
    bool scores = false;   ///< it would score or strike the frame there
    bool landed = false;   ///< it bounced on the turf before the line
    float height = 0.0f;   ///< ball centre height on the line
};

LabLinePass follow_to_goal_line(BallState ball, const BallPhysicsConfig& config) {
    LabLinePass pass;
    for (int i = 0; i < kLabMissCheckTicks; ++i) {
        const Vec3 from = ball.position;
        const BallStepResult step = step_ball_physics(ball, config, kLabTickSec);
        const GoalLineCrossing line = goal_line_crossing(from, ball.position, config.half_length_m);
        if (step.hit_frame || step.scorer_side >= 0 || line.end != 0) {
            pass.crossed = true;
            pass.scores = step.hit_frame || step.scorer_side >= 0;
            pass.height = line.y;
            return pass;
        }
        pass.landed = pass.landed || step.bounced;
    }
    return pass;
}

// Raises the shot's loft until, under this ball model, it passes the goal line still in the air and at
// least `clearance` above the crossbar. False (velocity unchanged) when no loft of the few tried does.
bool aim_lab_over_bar(BallState& ball, const BallPhysicsConfig& config, float end, float clearance) {
    const float target = config.crossbar_height_m + clearance;
    const float line_x = end * config.half_length_m;
    const float t = std::max(std::fabs(line_x - ball.position.x) / std::max(std::fabs(ball.velocity.x), 1.0f), 0.2f);
    BallState trial = ball;
    // Without air the ball would climb to `target` at the line with this loft; drag asks for more.
    trial.velocity.y = (target - ball.position.y) / t + 0.5f * config.gravity_mps2 * t;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const LabLinePass pass = follow_to_goal_line(trial, config);
        const bool clean = pass.crossed && !pass.scores && !pass.landed;
        if (clean && pass.height >= target) {
            ball.velocity = trial.velocity;
            return true;
        }
        const float short_by = clean ? target - pass.height : target;
        trial.velocity.y += std::max(short_by / t, 0.75f);
    }
    return false;
}

// Sends the shot `wide` metres beyond the post on `side` of the goal (+1 or -1 across the pitch), with
// its speed along the ground kept. When the spin would still bend it onto the frame, it goes wider, and
// at last without spin (a straight line passes the line exactly where it was aimed).
void aim_lab_wide(BallState& ball, const BallPhysicsConfig& config, float end, float side, float wide) {
    const float line_x = end * config.half_length_m;
    const float speed = std::sqrt(ball.velocity.x * ball.velocity.x + ball.velocity.z * ball.velocity.z);
    for (int attempt = 0; attempt < 4; ++attempt) {
        const float target_z = side * (config.goal_half_width_m + wide + 1.5f * static_cast<float>(attempt));
        const float dx = line_x - ball.position.x, dz = target_z - ball.position.z;
        const float len = std::sqrt(dx * dx + dz * dz);
        if (len > 1e-6f) {
            ball.velocity.x = dx / len * speed;
            ball.velocity.z = dz / len * speed;
        }
        if (!follow_to_goal_line(ball, config).scores) return;
    }
    ball.spin = Vec3{};
}

// Re-aims a shot judged a miss so that it cannot score. `miss` (0..1) says how far off it is: the first
// third clears the bar by 0.6 to 2.4 m, the rest passes 0.5 to 3.5 m wide of the post, on the side its
// spin curls it away to (the aimed side without spin).
void aim_lab_miss(BallState& ball, const BallPhysicsConfig& config, bool home_side, float aim_z, double miss) {
    const float end = home_side ? 1.0f : -1.0f;
    if (miss < kLabMissOverShare &&
        aim_lab_over_bar(ball, config, end, 0.6f + 1.8f * static_cast<float>(miss / kLabMissOverShare)))
        return;
    // The curve pushes the ball along -(spin.y x velocity.x) across the pitch.
    const float curl = -ball.spin.y * ball.velocity.x;
    const float side = curl != 0.0f ? (curl > 0.0f ? 1.0f : -1.0f) : (aim_z < 0.0f ? -1.0f : 1.0f);
    const double wide_part = std::max(0.0, (miss - kLabMissOverShare) / (1.0 - kLabMissOverShare));
    aim_lab_wide(ball, config, end, side, 0.5f + 3.0f * static_cast<float>(wide_part));
}

std::uint8_t add_goal(std::uint8_t goals) { return goals == UINT8_MAX ? goals : static_cast<std::uint8_t>(goals + 1); }

}  // namespace

double lab_possession_keep(float strength_advantage) {
    return clamp_non_finite_low(0.5 + 0.011 * static_cast<double>(strength_advantage), 0.18, 0.85);
}

float lab_shot_xg(float distance_to_line, float shooting) {
    const float quality = distance_to_line > 1.0f ? 0.45f - 0.013f * distance_to_line : 0.437f;
    return clamp_non_finite_low_f(quality + 0.005f * (shooting - 70.0f), 0.04f, 0.72f);
}

bool launch_lab_shot(BallState& ball, const BallPhysicsConfig& config, bool home_side, std::int32_t shooting, float xg,
                     const LabShotDraws& draws) {
    const Vec3 aim{home_side ? 53.5f : -53.5f, 1.3f, static_cast<float>((draws.aim - 0.5) * 6.8)};
    Vec3 dir{aim.x - ball.position.x, aim.y - ball.position.y, aim.z - ball.position.z};
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    if (len > 1e-6f) dir = Vec3{dir.x / len, dir.y / len, dir.z / len};
    const float speed = 24.0f + 9.0f * static_cast<float>(shooting) / 100.0f;
    const float loft = static_cast<float>(2.6 + 2.2 * draws.loft);
    ball.velocity = Vec3{dir.x * speed, loft, dir.z * speed};
    ball.spin = Vec3{0.0f, static_cast<float>((draws.spin - 0.5) * 14.0), 0.0f};
    const double on_target = 0.85 * static_cast<double>(xg);
    if (draws.on_target < on_target) {
        const float line_x = config.half_length_m - kLabOnTargetLineGap;
        ball.position = Vec3{home_side ? line_x : -line_x, 1.2f, clamp_non_finite_low_f(0.55f * aim.z, -3.1f, 3.1f)};
        return true;
    }
    aim_lab_miss(ball, config, home_side, aim.z,
                 on_target < 1.0 ? clamp_non_finite_low((draws.on_target - on_target) / (1.0 - on_target), 0.0, 1.0) : 1.0);
    return false;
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
    return detail::json_dump_pretty(doc, 0.0);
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
            LabShotDraws shot;
            shot.aim = draws.next();
            shot.loft = draws.next();
            shot.spin = draws.next();
            shot.on_target = draws.next();
            if (!launch_lab_shot(ball, ball_config, home_side, me.shooting, xg, shot)) {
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
