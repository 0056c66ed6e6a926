/*
 * Judges offsides and duel fouls, drives the match clock and phase, and reads and writes the
 * referee's tuning as JSON. Both judgements return a decision and, when they find an offence, also
 * raise a counter, set the phase and append to a bounded log; otherwise the engine's state stays
 * as it was. The phase is shared: a foul can open an advantage, and step_clock later closes it. A
 * caller resets the engine, then steps the clock and submits duels and passes, reading stoppage to
 * see whether play halts.
 */
#include "jov/lab/lab_referee.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "jov/lab/lab_config_reader.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"

namespace quor::jov {
namespace {

// Drives both to_json_pretty and apply_json, so a row added here is written and read alike. Row
// order decides what a failed read has already changed.
constexpr lab_detail::LabNumberField<RefereeConfig> kRefereeNumberFields[] = {
    {"strictness", &RefereeConfig::strictness, 0.1f, 1.0f},
    {"advantage_window_sec", &RefereeConfig::advantage_window_sec, 0.5f, 6.0f},
    {"offside_tolerance_m", &RefereeConfig::offside_tolerance_m, 0.0f, 1.0f},
    {"yellow_severity", &RefereeConfig::yellow_severity, 0.3f, 0.95f},
    {"straight_red_severity", &RefereeConfig::straight_red_severity, 0.6f, 1.0f},
};

constexpr std::string_view kMatchPhaseLabels[11][2] = {
    {"Kick-Off", "Santra"},           {"Open Play", "Açık Oyun"},      {"Advantage", "Avantaj"},
    {"Free Kick", "Serbest Vuruş"},   {"Penalty", "Penaltı"},          {"Corner Kick", "Korner"},
    {"Goal Kick", "Kale Vuruşu"},     {"Throw-In", "Taç Atışı"},       {"Goal Celebration", "Gol Sevinci"},
    {"Half-Time", "Devre Arası"},     {"Full-Time", "Maç Sonu"},
};

constexpr std::size_t kRefereeDecisionCap = 64;

}  // namespace

std::string_view match_phase_label(int phase, bool turkish) {
    if (phase < 0 || phase > 10) return "Open Play";
    return kMatchPhaseLabels[phase][turkish ? 1 : 0];
}

std::string RefereeConfig::to_json_pretty() const {
    const RefereeConfig defaults;
    nlohmann::json doc = nlohmann::json::object();
    doc["format"] = "QUORREFCFG1";
    for (const auto& row : kRefereeNumberFields) doc[row.key] = widened_or(this->*row.member, defaults.*row.member);
    return quor::detail::json_dump_pretty(doc, 0.0);
}

// A wrong tag leaves the config untouched, but a string under yellow_severity returns false with
// strictness and the two rows after it already applied.
bool RefereeConfig::apply_json(std::string_view text) {
    const auto doc = lab_detail::parse_tagged_object(text, "QUORREFCFG1");
    if (!doc) return false;
    return lab_detail::apply_number_fields(*doc, *this, kRefereeNumberFields);
}

// Keeps config, so the tuning survives a restart. Phase 0 is the kick-off; run_modular_lab_match
// sets open play itself afterwards.
void RefereeEngine::reset() {
    phase = 0;
    clock = 0.0;
    advantage_timer = 0.0f;
    home_fouls = away_fouls = offsides = 0;
    yellow_card_counts.fill(0);
    sent_off.fill(false);
    decisions.clear();
}

void RefereeEngine::record_decision(const RefereeDecision& decision) {
    decisions.push_back(decision);
    while (decisions.size() > kRefereeDecisionCap) decisions.pop_front();
}

RefereeDecision RefereeEngine::check_offside(bool home_attacks, int receiver, Vec3 receiver_position,
                                             Vec3 ball_position, const std::array<Vec3, 22>& positions,
                                             double at_clock) {
    RefereeDecision decision;
    decision.clock = at_clock;
    const float rx = receiver_position.x;
    std::array<float, 11> xs{};
    bool offside = false;
    if (home_attacks) {
        if (rx > 0.0f && rx > ball_position.x) {
            for (int i = 0; i < 11; ++i) xs[static_cast<std::size_t>(i)] = positions[static_cast<std::size_t>(11 + i)].x;
            // Deepest defender first, keeper included, so xs[1] is the second-last one: with the
            // deepest two at 49 and 36 and a tolerance of 0.2, the receiver is offside beyond x =
            // 36.2.
            std::sort(xs.begin(), xs.end(), [](float a, float b) { return a > b; });
            offside = rx > xs[1] + config.offside_tolerance_m;
        }
    } else {
        if (rx < 0.0f && rx < ball_position.x) {
            for (int i = 0; i < 11; ++i) xs[static_cast<std::size_t>(i)] = positions[static_cast<std::size_t>(i)].x;
            std::sort(xs.begin(), xs.end());
            offside = rx < xs[1] - config.offside_tolerance_m;
        }
    }
    if (!offside) return decision;
    decision.stoppage = true;
    decision.restart = static_cast<std::uint8_t>(MatchPhase::FreeKick);
    decision.player = receiver;
    // 1 marks the home side as the offender: here the attackers, in evaluate_duel_foul the
    // tackler's side.
    decision.team = home_attacks ? 1 : 0;
    decision.position = Vec3{rx, 0.22f, receiver_position.z};
    decision.text_en = "VAR Offside: receiver ahead of 2nd-last defender";
    decision.text_tr = "VAR Ofsayt: alıcı sondan 2. savunmacının önünde";
    phase = static_cast<std::uint8_t>(MatchPhase::FreeKick);
    ++offsides;
    record_decision(decision);
    return decision;
}

RefereeDecision RefereeEngine::evaluate_duel_foul(int tackler, bool tackler_home, float intensity, MindSignal signal,
                                                  Vec3 duel_position, bool advantage_allowed, double at_clock) {
    RefereeDecision decision;
    decision.clock = at_clock;
    // At full weight, level 1 adds 0.22, level 0.5 adds nothing and level 0 takes 0.22 off; a
    // negative level counts as -1 and takes 0.66 off.
    if (signal.weight > 0.0001f) {
        const float level = signal.level < 0.0f ? -1.0f : std::min(signal.level, 1.0f);
        intensity += 0.22f * std::min(signal.weight, 1.0f) * (2.0f * level - 1.0f);
    }
    // A stricter referee whistles earlier: strictness 0.5 gives 0.55, strictness 1 gives 0.38.
    const float threshold = clamp_non_finite_low_f(0.72f - 0.34f * config.strictness, 0.3f, 0.72f);
    // The negated comparison makes a NaN intensity count as no foul.
    if (!(intensity >= threshold)) return decision;

    if (tackler_home) ++home_fouls;
    else ++away_fouls;
    decision.player = tackler;
    decision.team = tackler_home ? 1 : 0;
    decision.position = Vec3{duel_position.x, 0.22f, duel_position.z};

    if (tackler >= 0 && tackler < 22) {
        const auto slot = static_cast<std::size_t>(tackler);
        // Red is tested first because the config ranges may cross: with yellow at 0.9 and straight
        // red at 0.6, an intensity of 0.95 is a red.
        if (intensity >= config.straight_red_severity) {
            decision.card = 3;
            sent_off[slot] = true;
        } else if (intensity >= config.yellow_severity) {
            // Stops at 255, since wrapping to 0 would make the next booking look like a first
            // yellow.
            if (yellow_card_counts[slot] < UINT8_MAX) ++yellow_card_counts[slot];
            if (yellow_card_counts[slot] >= 2) {
                decision.card = 2;
                sent_off[slot] = true;
            } else {
                decision.card = 1;
            }
        }
    }
    const bool in_box = (tackler_home ? duel_position.x <= -config.penalty_area_depth_x
                                      : duel_position.x >= config.penalty_area_depth_x) &&
                        std::fabs(duel_position.z) <= config.penalty_area_half_width;

    // A card or a foul in the box stops play even when advantage is allowed. In this branch
    // stoppage is false, yet the foul is already counted and is recorded below.
    if (advantage_allowed && decision.card == 0 && !in_box) {
        decision.stoppage = false;
        decision.restart = static_cast<std::uint8_t>(MatchPhase::Advantage);
        decision.text_en = "Play On — Referee signals Advantage";
        decision.text_tr = "Oyun Devam — Hakem Avantaj Oynattı";
        phase = static_cast<std::uint8_t>(MatchPhase::Advantage);
        advantage_timer = config.advantage_window_sec;
    } else if (in_box) {
        decision.stoppage = true;
        decision.restart = static_cast<std::uint8_t>(MatchPhase::Penalty);
        decision.position = Vec3{tackler_home ? -41.5f : 41.5f, 0.22f, 0.0f};
        decision.text_en = "PENALTY KICK! Foul committed inside the penalty box";
        decision.text_tr = "PENALTI! Ceza sahası içinde faul";
        phase = static_cast<std::uint8_t>(MatchPhase::Penalty);
    } else {
        decision.stoppage = true;
        decision.restart = static_cast<std::uint8_t>(MatchPhase::FreeKick);
        if (decision.card != 0) {
            decision.text_en = "Foul + Card — Reckless challenge";
            decision.text_tr = "Faul + Kart — Sert müdahale";
        } else {
            decision.text_en = "Direct Free Kick — Late tackle";
            decision.text_tr = "Direkt Serbest Vuruş — Geç müdahale";
        }
        phase = static_cast<std::uint8_t>(MatchPhase::FreeKick);
    }
    record_decision(decision);
    return decision;
}

std::uint8_t RefereeEngine::step_clock(float dt, float time_scale) {
    if (!(dt > 0.0f) || phase == static_cast<std::uint8_t>(MatchPhase::FullTime)) return phase;
    if (phase == static_cast<std::uint8_t>(MatchPhase::Advantage)) {
        // Counts down in unscaled seconds, while the clock below runs at time_scale.
        advantage_timer = std::max(0.0f, advantage_timer - dt);
        if (advantage_timer <= 0.0f) phase = static_cast<std::uint8_t>(MatchPhase::OpenPlay);
    }
    const double before = clock;
    clock += static_cast<double>(dt) * static_cast<double>(clamp_non_finite_low_f(time_scale, 0.25f, 30.0f));
    // Comparing the clock before and after the step sets half-time just on the step that crosses
    // 2700, whatever its size. Full time is tested first, so a step past both marks ends the
    // match.
    if (clock >= 5400.0) phase = static_cast<std::uint8_t>(MatchPhase::FullTime);
    else if (before < 2700.0 && clock >= 2700.0) phase = static_cast<std::uint8_t>(MatchPhase::HalfTime);
    return phase;
}

std::uint8_t RefereeEngine::yellow_cards(int player) const {
    return player >= 0 && player < 22 ? yellow_card_counts[static_cast<std::size_t>(player)] : 0;
}

// A straight red sets this too, so yellow_cards may be 0 for a player sent off.
bool RefereeEngine::is_sent_off(int player) const {
    return player >= 0 && player < 22 && sent_off[static_cast<std::size_t>(player)];
}

}  // namespace quor::jov
