// The tactics-board demo match: a small, deterministic football match of 11 (stadium) or 5 (cage) a
// side with formations, mentalities, tactical presets, custom painted formations, set pieces and its
// own xorshift32 random state. It feeds its match analytics every step.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "jov/match/match_analytics.h"
#include "jov/match/match_records.h"
#include "jov/match/tactical_overlay.h"

namespace quor::jov {

/// 0 stadium 11v11, 1 cage 5v5 (any other value plays as the stadium).
enum class JovArenaMode : std::uint8_t { Stadium = 0, Cage = 1 };
/// 0 4-3-3 Attack, 1 4-4-2 Classic, 2 3-5-2 Wingbacks, 3 4-2-3-1 Pressing.
enum class JovFormation : std::uint8_t { Attack433 = 0, Classic442 = 1, Wingbacks352 = 2, Pressing4231 = 3 };
/// 0 Park The Bus, 1 Balanced, 2 Gegenpress, 3 All-Out Attack.
enum class JovMentality : std::uint8_t { ParkTheBus = 0, Balanced = 1, Gegenpress = 2, AllOutAttack = 3 };
/// 0 High Press 4-3-3, 1 Counter-Attack 4-4-2, 2 Total Football 3-5-2, 3 Fortress Block 4-2-3-1.
enum class JovTacticalPreset : std::uint8_t { HighPress = 0, CounterAttack = 1, TotalFootball = 2, FortressBlock = 3 };
/// 0 penalty kick, 1 free kick, 2 corner kick.
enum class JovSetPieceKind : std::uint8_t { Penalty = 0, FreeKick = 1, Corner = 2 };

/// What one step returns.
struct JovSimStepResult {
    JovMatchFrame frame;
    JovTacticalOverlay overlay;
    std::int32_t goal_team = -1;  ///< -1 none, 0 home scored, 1 away scored
    bool kick_event = false;      ///< a pass or shot left a foot
    bool rebound_event = false;   ///< the ball hit a cage wall
};

/// How far a kicked ball travels from its kick point before anyone may claim it during the lockout:
/// the longest reach at which a player takes the ball.
inline constexpr float kKickClearanceM = 1.65f;

/// Seed of the demo match's random state.
inline constexpr std::uint32_t kJovTacticsSeed = 0x2027F007u;

/// The demo match. Player indices 0..10 home (0 the goalkeeper), 11..21 away (11 the goalkeeper); in
/// cage mode only 0..4 and 11..15 play.
struct JovTacticsSimulator {
    std::uint8_t arena_mode = 0;
    std::uint8_t home_formation = 0;
    std::uint8_t away_formation = 3;
    std::uint8_t home_mentality = 1;
    std::uint8_t away_mentality = 1;
    float tempo = 1.0f;             ///< used held to 0.25..2.5
    float press_intensity = 0.65f;  ///< 0..1
    bool home_custom_active = false;
    bool away_custom_active = false;
    std::array<Vec3, 11> home_custom{};
    std::array<Vec3, 11> away_custom{};  ///< already mirrored to the away half
    JovMatchFrame frame;
    JovTacticalOverlay overlay;
    JovMatchAnalytics analytics;
    std::array<Vec3, 22> velocities{};
    std::array<float, 22> stamina{};
    Vec3 ball_spin;
    float action_cooldown = 0.25f;
    float goal_pause = 0.0f;
    std::int32_t last_kicker = -1;
    float kick_lockout = 0.0f;
    /// Where the last pass, shot, set piece or launch left from. While `kick_lockout` runs nobody
    /// claims the ball within kKickClearanceM of it, so a pass is not taken off the passer's foot by
    /// whoever was pressing him.
    Vec3 kick_point;
    std::uint32_t rng_state = kJovTacticsSeed;

    /// Kick-off: ball at the centre moving (5.5, 0, 1.8), fresh legs, players on their anchors.
    JovTacticsSimulator();

    /// Back to kick-off with that score; the clock, offside lines, kick points and random state stay.
    void reset_kickoff(std::uint8_t home_score, std::uint8_t away_score);
    /// A goal given from outside the play: the side's score rises by one (at most 99, as a goal of the play's own)
    /// and play goes on where it is.
    void count_goal(bool home);
    /// Next random number in [0, 1): one xorshift32 step, (s & 0xFFFFFF) / 2^24.
    float rand01();
    /// Paints the side's formation from points normalised over the pitch as that side sees it (x 0 at
    /// its own goal line); an empty list changes nothing, more than 11 points use the first 11.
    void set_custom_formation_from_norm(bool home, const std::vector<Vec2>& points);
    /// The side plays its table formation again.
    void clear_custom_formation(bool home);
    /// Puts every player on its formation spot (parked players at (0, -20, 0)).
    void place_formation_players();
    /// Mean stamina of the side's active players in per cent.
    float team_avg_stamina_pct(bool home) const;
    /// All 22 stamina values back to 1.
    void restore_fresh_subs();
    /// Kicks the ball from outside: position, velocity and spin; ends a goal pause.
    void launch_ball(Vec3 position, Vec3 velocity, Vec3 spin);
    /// Stages a penalty, free kick or corner for the side (home attacks +x); returns the frame.
    JovMatchFrame trigger_set_piece(std::uint8_t kind, bool home);
    /// Advances the match by dt (held to 0.001..0.05 s) times the tempo. A goal is the ball crossing a
    /// goal line from the field between the posts and under the bar, judged where it crossed during the
    /// step (the same at any frame rate); the end walls leave that goal mouth open.
    JovSimStepResult step(float dt);
    /// Sets the side's formation and mentality and the match-wide tempo and pressing (values above 3: no change).
    void apply_tactical_preset(bool home, std::uint8_t preset);
};

std::string_view jov_arena_mode_label(std::uint8_t mode, bool turkish);
std::string_view jov_formation_label(std::uint8_t formation);
std::string_view jov_mentality_label(std::uint8_t mentality);
std::string_view jov_tactical_preset_label(std::uint8_t preset, bool turkish);
std::string_view jov_set_piece_label(std::uint8_t kind);
/// Line shift toward the opponent in metres; 0 above 3.
float jov_mentality_line_shift_m(std::uint8_t mentality);
/// Pressing bonus; 0 above 3.
float jov_mentality_press_bonus(std::uint8_t mentality);
/// The 11 formation spots of a side (mirrored for away; a value above 3 gives formation 3).
std::array<Vec3, 11> jov_formation_anchors(std::uint8_t formation, bool home);
/// The 5 cage spots of a side (mirrored for away; a value above 3 gives formation 0).
std::array<Vec3, 5> jov_5v5_anchors(std::uint8_t formation, bool home);

}  // namespace quor::jov
