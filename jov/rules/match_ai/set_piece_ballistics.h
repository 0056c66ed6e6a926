// Set-piece vocabulary (kinds, wall bands, goal-kick restarts), the support-foot window check of a kick
// clip, and the ballistic solver that flies a kicked ball with drag, spin and bounces to a verdict.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace quor::jov {

/// Kind of restart; the numbers are the web game's native mode numbers.
enum class NativeSetPieceKind : std::uint8_t {
    Kickoff = 1,
    GoalKick = 2,
    FreeKick = 3,
    Corner = 4,
    ThrowIn = 5,
    Penalty = 6,
};

/// Distance band of a defensive wall.
enum class NativeWallBand : std::uint8_t { Close = 0, Medium = 1, Long = 2, OwnHalf = 3 };

/// How a goalkeeper restarts from a goal kick.
enum class GoalKickRestartMode : std::uint8_t { Short = 0, Flanks = 1, Target = 2, Mixed = 3 };

/// Pitch frame of the probe: goal lines at x = +-52.5, y up, goal centred on z = 0.
inline constexpr double kSetPieceGoalLineX = 52.5;
inline constexpr double kSetPieceBallRadius = 0.11;
/// Distance of the wall from the kick spot.
inline constexpr double kSetPieceWallDistance = 9.15;
/// Number of points the solution samples along the flight.
inline constexpr std::size_t kSetPieceArcSamples = 24;

/// One kick to fly.
struct SetPieceBallisticConfig {
    NativeSetPieceKind kind = NativeSetPieceKind::FreeKick;
    bool attacks_positive_x = true;  ///< target goal at +52.5 when true, -52.5 otherwise
    double ball_x_m = 0.0;           ///< kick spot; the ball starts at height 0.11
    double ball_z_m = 0.0;
    double launch_speed_mps = 0.0;      ///< held to 8..40 by the solver
    double launch_elevation_deg = 0.0;  ///< held to 1..55
    double aim_offset_deg = 0.0;        ///< added to the heading towards the goal centre, held to -35..35
    double sidespin_rad_s = 0.0;
    double topspin_rad_s = 0.0;
    std::int32_t wall_count = 0;  ///< players in the wall
    double wall_height_m = 1.88;

    friend bool operator==(const SetPieceBallisticConfig&, const SetPieceBallisticConfig&) = default;
};

/// The flight of one kick and how it meets the wall and the goal.
struct SetPieceArcSolution {
    std::array<DVec3, kSetPieceArcSamples> samples{};  ///< first = kick spot, last = final point
    double distance_m = 0.0;                           ///< kick spot to goal centre on the ground
    NativeWallBand wall_band = NativeWallBand::Medium;
    double peak_height_m = 0.0;
    double height_at_wall_m = 0.0;  ///< 0 when the ball never got 9.15 m away
    bool clears_wall = true;
    double lateral_bend_m = 0.0;  ///< 0 when the ball never met the goal plane
    double goal_plane_y_m = 0.0;  ///< where the ball met the goal plane, or where it ended
    double goal_plane_z_m = 0.0;
    double flight_time_s = 0.0;
    bool on_target = false;
    std::string verdict;  ///< "wall_blocked", "on_target", "top_corner", "crossbar" or "wide"
    std::size_t path_points = 0;  ///< points of the full path the samples were taken from
};

/// The 13-frame support-foot window around a kick clip's contact frame.
struct KickProbeSupportWindow {
    std::int32_t contact_frame = 24;
    std::int32_t first_frame = 18;
    std::int32_t last_frame = 30;
    std::int32_t sample_count = 13;
    std::string support_foot = "left";
    double correction_m = 0.04;
    double first_error_m = 0.0012;
    double second_error_m = 0.0009;
    bool verified = true;
};

/// The native mode with the kind's number.
int native_set_piece_mode_for_kind(NativeSetPieceKind kind);
/// "kickoff" .. "penalty"; a value outside 1..6 gives "free-kick".
std::string_view set_piece_kind_id(NativeSetPieceKind kind);
/// Kind of an id (underscore spellings and corner sides accepted); any other text is a free kick.
NativeSetPieceKind set_piece_kind_from_id(std::string_view id);

/// The native wall band (same numbering).
NativeWallBand native_wall_band_variant(NativeWallBand band);
/// "close" .. "own-half"; a value above 3 gives "medium".
std::string_view wall_band_id(NativeWallBand band);
/// Band of a kick distance; a non-finite distance is medium.
NativeWallBand wall_band_for_distance_m(double distance_m);

/// "short", "flanks", "target" or "mixed" (any value above 2).
std::string_view goal_kick_restart_id(GoalKickRestartMode mode);
/// Mode of an id; any other text is mixed.
GoalKickRestartMode goal_kick_restart_from_id(std::string_view id);

/// Default probe distance in metres of an action at a range.
double kick_probe_default_distance_m(std::string_view action, std::string_view range);

/// The support window around a contact frame (held at 6 or more) and whether the foot plant held.
KickProbeSupportWindow verify_kick_probe_support_window(int contact_frame, bool right_foot, double correction_m,
                                                        double first_error_m, double second_error_m);

/// Flies the kick in 8 ms steps (at most 240) and judges it at the wall and the goal.
SetPieceArcSolution solve_set_piece_ballistics(const SetPieceBallisticConfig& config);

}  // namespace quor::jov
