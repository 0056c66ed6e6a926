// Animation state change policy: locomotion set, time scale, fades, holds, one-shot locks, fallbacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// The name without a final "__M" (names of at least 3 characters).
std::string base_animation_state(std::string_view state);
/// Whether the full name is a locomotion state.
bool is_locomotion_state(std::string_view state);
/// First clip frame of the base name (131 for the trimmed clip, else 0).
int animation_start_frame(std::string_view state);
/// Last clip frame of the base name (229 for the trimmed clip, else −1 = clip end).
int animation_end_frame(std::string_view state);
/// Playback time scale of the full name against a reference state.
float state_time_scale(std::string_view state, std::string_view reference);
/// Cross-fade seconds into the state (base name in the one-shot branch).
float state_fade_seconds(std::string_view state, std::string_view from_state, bool once);
/// Minimum hold of the full name, seconds.
float state_min_hold_seconds(std::string_view state);
/// One-shot lock of the base name, seconds.
float animation_once_lock_seconds(std::string_view state);
/// Names to try in order when the base name's clip is missing; never empty.
std::vector<std::string> resolve_animation_fallback_chain(std::string_view state);

}  // namespace quor::jov
