/*
 * Turns what the window reports each frame into values for the engine: held keys into input,
 * elapsed time into a bounded step, and a window size into a yes or no. The functions keep no
 * state between calls.
 */
#include "runtime/player/player_frame.h"

#include <algorithm>

#include "engine/core/input_map.h"

namespace quor::runtime {

// Merged field by field, so a key added to HeldKeys must be added here too or it is lost.
HeldKeys HeldKeys::operator|(const HeldKeys& o) const {
    HeldKeys k;
    k.w = w || o.w;
    k.up = up || o.up;
    k.s = s || o.s;
    k.down = down || o.down;
    k.a = a || o.a;
    k.left = left || o.left;
    k.d = d || o.d;
    k.right = right || o.right;
    k.space = space || o.space;
    k.left_shift = left_shift || o.left_shift;
    k.right_shift = right_shift || o.right_shift;
    return k;
}

GameplayInput keyboard_gameplay_input(const HeldKeys& keys, bool interact) {
    return gameplay_input_from_actions(keys.w || keys.up, keys.s || keys.down, keys.a || keys.left,
                                       keys.d || keys.right, keys.space, keys.left_shift || keys.right_shift,
                                       interact);
}

float player_time_step(std::uint64_t elapsed_ns) {
    // Computed in double until the end: 5,000,000 ns gives 0.005 s, 0 is raised to 0.001 and 200
    // ms is cut to 0.05.
    const double seconds = static_cast<double>(elapsed_ns) * 1e-9;
    return static_cast<float>(std::clamp(seconds, static_cast<double>(kPlayerMinStep),
                                         static_cast<double>(kPlayerMaxStep)));
}

bool surface_needs_resize(int window_width, int window_height, std::uint32_t configured_width,
                          std::uint32_t configured_height) {
    // Must come before the casts, which would turn -1 into 4294967295.
    if (window_width < 1 || window_height < 1) return false;
    return static_cast<std::uint32_t>(window_width) != configured_width ||
           static_cast<std::uint32_t>(window_height) != configured_height;
}

}  // namespace quor::runtime
