// The lab match's referee: a tunable "QUORREFCFG1" configuration and an engine that keeps the match
// clock and phase, judges offside against the second-last defender and judges duels (foul, advantage,
// cards, penalties) with a nudge from the tackler's mood, keeping its last 64 decisions.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "jov/lab/player_mind.h"

namespace quor::jov {

/// Referee tuning. The home side defends the goal at -x.
struct RefereeConfig {
    float strictness = 0.55f;             ///< lowers the foul threshold
    float advantage_window_sec = 2.6f;
    float offside_tolerance_m = 0.12f;    ///< margin in the attacker's favour
    float yellow_severity = 0.62f;
    float straight_red_severity = 0.88f;
    float penalty_area_depth_x = 36.0f;   ///< |x| beyond which a foul is inside a penalty area
    float penalty_area_half_width = 20.16f;

    /// The "QUORREFCFG1" document of the first five fields (sorted keys, no final newline).
    std::string to_json_pretty() const;
    /// Reads "QUORREFCFG1", each key clamped, a missing key keeping its value; false without change for a
    /// wrong tag, false after a key of the wrong type with the keys before it applied.
    bool apply_json(std::string_view text);

    friend bool operator==(const RefereeConfig&, const RefereeConfig&) = default;
};

/// Phases of play as the referee sees them.
enum class MatchPhase : std::uint8_t {
    KickOff = 0,
    OpenPlay = 1,
    Advantage = 2,
    FreeKick = 3,
    Penalty = 4,
    CornerKick = 5,
    GoalKick = 6,
    ThrowIn = 7,
    GoalCelebration = 8,
    HalfTime = 9,
    FullTime = 10,
};

/// English or Turkish label of a phase; any other value gives "Open Play".
std::string_view match_phase_label(int phase, bool turkish);

/// One whistle (or the empty decision when nothing was decided).
struct RefereeDecision {
    bool stoppage = false;
    std::uint8_t restart = 1;  ///< MatchPhase value
    std::uint8_t card = 0;     ///< 0 none, 1 yellow, 2 second yellow, 3 straight red
    std::int32_t player = -1;
    std::int32_t team = -1;    ///< 1 for a home offender, 0 for an away one
    Vec3 position{0.0f, 0.22f, 0.0f};
    double clock = 0.0;
    std::string text_en;
    std::string text_tr;
};

/// The referee of one lab match.
struct RefereeEngine {
    RefereeConfig config;
    std::uint8_t phase = 0;
    double clock = 0.0;
    float advantage_timer = 0.0f;
    std::uint32_t home_fouls = 0;
    std::uint32_t away_fouls = 0;
    std::uint32_t offsides = 0;
    std::array<std::uint8_t, 22> yellow_card_counts{};
    std::array<bool, 22> sent_off{};
    std::deque<RefereeDecision> decisions;  ///< at most 64, oldest first

    /// Phase, clock, timer, counters, cards and decisions back to zero; the configuration stays.
    void reset();
    /// Appends a copy; the oldest is dropped beyond 64.
    void record_decision(const RefereeDecision& decision);
    /// Offside of a pass receiver against the second-last defender (strictly beyond line + tolerance).
    RefereeDecision check_offside(bool home_attacks, int receiver, Vec3 receiver_position, Vec3 ball_position,
                                  const std::array<Vec3, 22>& positions, double at_clock);
    /// Judges a duel: no foul below the threshold, else a foul with card, advantage, penalty or free kick.
    RefereeDecision evaluate_duel_foul(int tackler, bool tackler_home, float intensity, MindSignal signal,
                                       Vec3 duel_position, bool advantage_allowed, double at_clock);
    /// Advances the clock by dt x time scale (held to 0.25..30); returns the phase.
    std::uint8_t step_clock(float dt, float time_scale);
    /// Yellow cards of a player; 0 outside 0..21.
    std::uint8_t yellow_cards(int player) const;
    /// Sending-off flag; false outside 0..21.
    bool is_sent_off(int player) const;
};

}  // namespace quor::jov
