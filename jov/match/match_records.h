// The live match as the studio and the game hold it: one match frame of ball and players, the skeleton pose of
// the 22 players, the referee's state with its latest events, and the wire values of their actions, restarts,
// periods, cards and counters. The datagrams that carry them (jov/live/live_datagrams.h) pack exactly these.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/math.h"

namespace quor::jov {

/// Player slots: 0..10 home, 11..21 away.
inline constexpr std::size_t kJovSlots = 22;
inline constexpr std::size_t kJovSlotsPerSide = 11;
/// "No player" slot and "no team" byte.
inline constexpr std::uint8_t kJovNone = 255;
/// Pose bones per player: rig joints 1..13 (joint 0 is the player root).
inline constexpr std::size_t kJovPoseBones = 13;
/// Most referee events one state datagram carries.
inline constexpr std::size_t kJovStateEvents = 8;
/// Most goals a side's score counts (the scoreboard's two digits): a goal over it leaves the score there.
inline constexpr std::uint8_t kJovMostGoals = 99;

/// A side's score after one more goal of that side, at most `kJovMostGoals`: every score that counts a goal counts it
/// so, the demo match's and the studio's alike.
constexpr std::uint8_t score_after_goal(std::uint8_t score) {
    return score >= kJovMostGoals ? kJovMostGoals : static_cast<std::uint8_t>(score + 1);
}

/// One player of a match frame.
struct JovPlayerPose {
    std::uint8_t team = 0;   ///< 0 home, 1 away
    std::uint8_t shirt = 1;  ///< shirt number
    Vec3 position;           ///< metres; y is the height above the pitch
    float heading = 0.0f;    ///< yaw about +y, radians
    float speed = 0.0f;      ///< normalised ground speed, 0 standing .. 1 full speed
    bool has_ball = false;   ///< owns or strikes the ball
    friend bool operator==(const JovPlayerPose&, const JovPlayerPose&) = default;
};

/// One frame of a football match (from the live receiver or the demo match).
struct JovMatchFrame {
    double clock = 0.0;  ///< match clock, seconds
    std::uint8_t home_score = 0;
    std::uint8_t away_score = 0;
    Vec3 ball_position;  ///< ball centre, metres, y up
    Vec3 ball_velocity;  ///< metres per second
    std::array<JovPlayerPose, kJovSlots> players{};
    std::uint8_t player_count = 0;  ///< players in play, 0..22
    friend bool operator==(const JovMatchFrame&, const JovMatchFrame&) = default;
};

/// Actions of a posed player (wire values).
enum class JovAction : std::uint8_t {
    None = 0, Movement, BallControl, Trap, ShortPass, LongPass, HighPass, Header, Shot, Deflect, Catch,
    Interfere, TripOrFall, SlidingTackle, Special
};
/// Restart kinds (0 while the ball is in open play).
enum class JovGameMode : std::uint8_t { OpenPlay = 0, KickOff, GoalKick, FreeKick, Corner, ThrowIn, Penalty };
/// Periods of a match.
enum class JovMatchPhase : std::uint8_t { PreMatch = 0, FirstHalf, HalfTime, SecondHalf, FullTime };
/// Card of a player; 2 or more means sent off.
enum class JovCard : std::uint8_t { None = 0, Yellow, SecondYellow, Red, RedAfterYellow };
/// Team statistic counters, index of `JovMatchState::team_stats[team]`.
enum class JovTeamStat : std::uint8_t {
    Fouls = 0, Offsides, YellowCards, RedCards, Corners, FreeKicks, Penalties, ThrowIns
};
/// Referee event kinds; 0 is never stored.
enum class JovRefereeEventKind : std::uint8_t {
    None = 0, Goal, Foul, Offside, Card, RestartAwarded, HalfTimeWhistle, SecondHalfUnderWay, FullTimeWhistle
};
inline constexpr std::uint8_t kJovActionCount = 15;
inline constexpr std::uint8_t kJovGameModeCount = 7;
inline constexpr std::uint8_t kJovPhaseCount = 5;
inline constexpr std::uint8_t kJovCardCount = 5;
inline constexpr std::uint8_t kJovTeamStatCount = 8;

/// One posed player of a pose frame.
struct JovPosePlayer {
    bool valid = false;
    Vec3 position;
    float heading = 0.0f;
    std::uint8_t action = 0;  ///< JovAction
    std::uint8_t gait = 0;    ///< 0..3, 0 not moving
    /// Carried unchanged, never interpreted; the last one is read as signed by the sender.
    std::array<std::uint16_t, 4> motion_words{0, 0, 0, 0xFFFF};
    std::array<Quat, kJovPoseBones> bones{};  ///< rig bones 1..13, unit rotations
    friend bool operator==(const JovPosePlayer&, const JovPosePlayer&) = default;
};

/// Skeleton pose of the 22 players for one frame.
struct JovPoseFrame {
    std::uint32_t frame_sequence = 0;  ///< sequence of the frame datagram this pose belongs to
    std::uint32_t rig_hash = 0;        ///< jov_rig_hash of the sender's rig
    double sim_time = 0.0;             ///< sender's running time, carried unchanged
    std::array<JovPosePlayer, kJovSlots> players{};
    friend bool operator==(const JovPoseFrame&, const JovPoseFrame&) = default;
};

/// One referee event.
struct JovMatchEvent {
    std::uint32_t serial = 0;  ///< from 1, rising
    float clock = 0.0f;
    std::uint8_t kind = 0;  ///< JovRefereeEventKind
    std::uint8_t minute = 1;
    std::uint8_t added_minute = 0;
    std::uint8_t team = kJovNone;
    std::uint8_t player = kJovNone;
    std::uint8_t other_player = kJovNone;  ///< the fouled player of a foul
    std::uint8_t game_mode = 0;            ///< restart events
    std::uint8_t card = 0;                 ///< foul and card events
    bool penalty = false;                  ///< foul events: the foul gave a penalty
    bool own_goal = false;                 ///< goal events
    Vec3 position;                         ///< y always 0
    friend bool operator==(const JovMatchEvent&, const JovMatchEvent&) = default;
};

/// Referee state of the live match.
struct JovMatchState {
    std::uint32_t frame_sequence = 0;
    double sim_time = 0.0;
    float clock = 0.0f;
    float aux_clock = 0.0f;
    std::uint8_t phase = 0;      ///< JovMatchPhase
    std::uint8_t game_mode = 0;  ///< JovGameMode of the current restart
    std::uint8_t set_piece_team = kJovNone;
    std::uint8_t set_piece_taker = kJovNone;
    Vec3 restart_position;  ///< y always 0
    bool in_play = false;
    bool stoppage_time = false;
    std::uint8_t added_minutes = 0;
    std::int8_t direction_sign = -1;
    std::uint8_t home_score = 0;
    std::uint8_t away_score = 0;
    std::array<std::uint8_t, kJovSlots> cards{};  ///< JovCard per slot
    std::array<std::array<std::uint8_t, kJovTeamStatCount>, 2> team_stats{};  ///< [team][JovTeamStat]
    std::uint32_t latest_event_serial = 0;
    std::uint8_t event_count = 0;  ///< valid entries in `events`
    std::array<JovMatchEvent, kJovStateEvents> events{};  ///< most recent first-to-last, oldest first
    friend bool operator==(const JovMatchState&, const JovMatchState&) = default;
};

}  // namespace quor::jov
