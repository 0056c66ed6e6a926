// Tutorial steps and boot route, short-match clock, stick input filters and the heavy-rain puddles.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "jov/rules/common/text_cut.h"

namespace quor::jov {

/// A planar stick value.
struct PlanarStickInput {
    float x = 0.0f;  ///< horizontal
    float y = 0.0f;  ///< vertical
};

/// One heavy-rain puddle along a touchline.
struct HeavyRainPuddleSpot {
    float x;         ///< metres
    float z;         ///< metres
    float extent_x;  ///< half size along x
    float extent_z;  ///< half size along z
    float yaw;       ///< radians about the vertical axis
};

/// Number of tutorial steps.
inline constexpr int kTutorialStepCount = 16;
/// The route the tutorial audit checks, built from the sample club.
std::string tutorial_audit_route();

/// The 16 step ids in order.
const std::array<std::string_view, kTutorialStepCount>& all_game_tutorial_steps();
/// Index of a step id, or −1.
int game_tutorial_step_index(std::string_view id);
/// Whether the route boots the native tutorial (type=tutorial, tutorial=1, optional sample club).
bool is_native_tutorial_bootstrap_route(std::string_view route);
/// "+" → blank, "%hh" → byte; a broken escape stays literal.
std::string url_decode_simple(std::string_view text);
/// Snaps to 4, 6, 8, 10 or 12 (non-finite → 8; ties 5→4, 7→8, 9→8, 11→10).
int normalize_match_length_minutes(double minutes);
/// The next length of the cycle 4 → 6 → 8 → 10 → 12 → 4.
int next_match_length_minutes(int minutes);
/// 30 seconds per snapped minute.
double match_half_duration_seconds(int minutes);
/// Half duration / 45.
double simulation_seconds_per_football_minute(int minutes);
/// False for "replay" and "halftime", otherwise not paused.
bool should_advance_match_clock(std::string_view match_state, bool paused);
/// Football seconds from engine seconds (second half from 2700, not capped).
double football_clock_seconds(double engine_elapsed, int minutes, std::optional<double> second_half_start,
                              bool second_half);
/// Radial dead zone (0..0.95) remap; never longer than 1.
PlanarStickInput remap_radial_deadzone(float x, float y, float deadzone);
/// Exponential smoothing toward the target; tiny components become 0.
PlanarStickInput smooth_planar_input(PlanarStickInput current, PlanarStickInput target, float rate, float dt);
/// A digital diagonal longer than 1 scaled to length 1.
PlanarStickInput normalize_digital_diagonal(float x, float y);
/// The ten puddles.
const std::array<HeavyRainPuddleSpot, 10>& all_heavy_rain_puddles();

}  // namespace quor::jov
