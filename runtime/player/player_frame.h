// Per-frame rules of the windowed player that need no window: the keyboard's gameplay input, the frame's
// time step and when the surface follows a new window size.
#pragma once

#include <cstdint>

#include "engine/core/gameplay_input.h"

namespace quor::runtime {

/// The keys the player reads as held each frame.
struct HeldKeys {
    bool w = false, up = false;
    bool s = false, down = false;
    bool a = false, left = false;
    bool d = false, right = false;
    bool space = false;
    bool left_shift = false, right_shift = false;

    /// Keys held in either set.
    HeldKeys operator|(const HeldKeys& other) const;
};

/// Shortest and longest time step of a frame, in seconds.
inline constexpr float kPlayerMinStep = 0.001f;
inline constexpr float kPlayerMaxStep = 0.05f;

/// The keyboard's input: forward +1 for W/Up, -1 for S/Down (0 when both directions are held), side
/// likewise with D/Right and A/Left, first action from Space, second from either Shift, interact as given.
GameplayInput keyboard_gameplay_input(const HeldKeys& keys, bool interact);

/// The time step of a frame from the nanoseconds since the previous one, held to 0.001..0.05 s.
float player_time_step(std::uint64_t elapsed_ns);

/// Whether the surface is configured again for the window's pixel size: both sides at least 1 (a
/// minimised window keeps its surface) and either side different from the configured one.
bool surface_needs_resize(int window_width, int window_height, std::uint32_t configured_width,
                          std::uint32_t configured_height);

}  // namespace quor::runtime
