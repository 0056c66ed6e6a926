// Rules of the graphics, animation, tactical and announcer lab: the broadcast graphics leaf, animation
// clip keys and joint offsets, the tactical slot adapter and the announcer priority rows.
#pragma once

#include <string_view>

namespace quor::jov {

// --- graphics leaf and animation tuning -----------------------------------------------------------

/// True only for the render style "broadcast2027" at exactly 120 frames per second.
bool gata_is_broadcast120_target(std::string_view render_style, int target_fps);
/// Sharpening after upscaling, 0..1 to thousandths; a non-finite sharpening counts as 0.
double gata_effective_sharpening(double sharpening, double upscale_ratio);
/// Crowd figures drawn: 0 below 1, 90 % (at least 1) for "reduced", 0 for "off", else the count.
int gata_crowd_render_count(int crowd_count, std::string_view crowd_style);
/// Whether the key is a valid "authored:<relative path>" or "autogen:<name>" clip key.
bool gata_is_valid_anim_clip_key(std::string_view clip_key);
/// Joint offset held to -18..18 degrees, to thousandths; non-finite gives 0.
double gata_clamp_anim_degrees(double degrees);

// --- tactical adapter and announcer ---------------------------------------------------------------

/// Low four bits of the mask over 15.
double gata_press_trigger_norm(int press_trigger_mask);
/// Pitch x (0..1) to engine x (-1..1).
double gata_engine_pos_x(double pitch_x);
/// Pitch y (0..1) to engine y (+-1/2.36); a pitch y of 0.5 gives negative zero.
double gata_engine_pos_y(double pitch_y);
/// Familiarity of a player position in a target role, raised to the floor when the floor index is >= 0.
/// An unknown role or an empty position gives 1.0; goalkeeper mismatches give 0.2 without floor.
double gata_position_familiarity(std::string_view target_role, std::string_view player_position,
                                 int floor_index);
/// 1.0 for an unknown style or the style's first role, 0.96 for a later role, else 0.88.
double gata_playing_style_suitability(std::string_view playing_style, std::string_view role_id);
/// 0.95 from priority 8 up, else 0.85.
double gata_announcer_priority_volume(int priority);
/// 700 ms from priority 8, 2200 ms from 5, else 6000 ms.
int gata_announcer_min_gap_ms(int priority);
/// 900 ms from priority 8, 1600 ms from 5, else 3200 ms.
int gata_announcer_quiet_window_ms(int priority);

}  // namespace quor::jov
