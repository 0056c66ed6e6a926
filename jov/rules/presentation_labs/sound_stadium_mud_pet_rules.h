// Rules of the sound, stadium, mud and pet lab: match sound filters and volumes, stadium fascia texture
// figures, muddy pitch decal counts and wear, and the facility pet's words, key check and clamps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/presentation_labs/sound_stadium_mud_pet_config.h"

namespace quor::jov {

// --- match sound and stadium textures -------------------------------------------------------------

/// Crowd loop volume 0..0.384 to 4 decimals; 0 when muted. Non-finite intensity counts as 1, gain as 0.
double ssmp_crowd_loop_volume(bool announcer_ducked, double crowd_intensity, double crowd_loop_gain,
                              bool runtime_muted);
/// Dribble low-pass cut-off, 115..305 Hz to 1 decimal; negative or non-finite gives 115.
double ssmp_dribble_lowpass_hz(double dribble_intensity);
/// Dribble body start tone, 102..124 Hz to 1 decimal; negative or non-finite gives 102.
double ssmp_dribble_body_start_hz(double dribble_intensity);
/// Turf roll band-pass centre: 0 below 1.1 m/s (or non-finite), else 620..1540 Hz to 1 decimal.
double ssmp_turf_roll_bandpass_hz(double ball_roll_speed_mps);
/// Post clang volume 0.34..0.74 to 3 decimals (smoothstep from 1.4 to 29 m/s).
double ssmp_post_clang_volume(double post_impact_speed_mps);
/// Post clang playback rate 0.93..1.03 to 3 decimals.
double ssmp_post_clang_rate(double post_impact_speed_mps);
/// 880 for "bullseye", 660 for "mid", 523 for "outer", else 220.
double ssmp_target_hit_primary_hz(std::string_view target_zone);
/// (299 R + 587 G + 114 B) / 1000 of the packed colour, to 2 decimals.
double ssmp_rgb_luma(std::uint32_t rgb);
/// The colour's luma when it reaches the target, else the target to 2 decimals (non-finite gives 0).
double ssmp_lift_luma_to(std::uint32_t rgb, double target_luma);
/// Dot columns of the text on the LED fascia: 0 for none, else 6 x bytes - 1 (saturated).
std::int32_t ssmp_dot_text_columns(std::string_view text);

// --- muddy pitch and facility pet -----------------------------------------------------------------

/// Water pockets per end: "heavy" 16, "extreme" 28, any other level 7.
std::int32_t ssmp_mud_water_pockets(std::string_view intensity);
/// Stud clusters per end: "heavy" 115, "extreme" 150, any other level 54.
std::int32_t ssmp_mud_stud_clusters(std::string_view intensity);
/// Slide scars per end: "heavy" 21, "extreme" 30, any other level 8.
std::int32_t ssmp_mud_slide_scars(std::string_view intensity);
/// Grass tufts per end: "heavy" 155, "extreme" 95, any other level 92.
std::int32_t ssmp_mud_grass_tufts(std::string_view intensity);
/// Goal-mouth patch opacity: 0.48 for exactly "normal", else 1.0.
double ssmp_mud_goal_opacity(std::string_view intensity);
/// Goal-mouth patch scale: 0.78 for exactly "normal", else 1.0.
double ssmp_mud_goal_scale(std::string_view intensity);
/// Wear weight 0..1 (4 decimals) of a pitch point; coordinates held to 0..1, non-finite counts as 0.
double ssmp_mud_traffic_weight(double x, double y);
/// "male", "female" or "unknown" from a sex word in one of the supported languages.
std::string ssmp_normalize_pet_sex(std::string_view sex);
/// Whether the key, without surrounding spaces and tabs, is 8 to 100 bytes long.
bool ssmp_is_valid_pet_idempotency_key(std::string_view key);
/// Loyalty held to 0..100 and rounded; non-finite gives 12 for an adopted pet, else 0.
std::int32_t ssmp_clamp_pet_loyalty(double loyalty, bool adopted);
/// Morale bonus held to 0..15 (non-finite gives 0), to 2 decimals.
double ssmp_clamp_pet_morale_bonus(double bonus);

}  // namespace quor::jov
