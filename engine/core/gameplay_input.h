// One frame of player input, filled by the host from the keyboard and then the gamepad.
#pragma once

#include <cstdint>

namespace quor {

/// One frame of player input; a plain value.
struct GameplayInput {
    float throttle = 0.0f;        // -1..1, forward positive
    float steer = 0.0f;           // -1..1, positive turns right
    float look_x = 0.0f;          // right-stick look, accumulated
    float look_y = 0.0f;
    bool jump_handbrake = false;
    bool boost_sprint = false;
    bool interact = false;        // set for one frame on the enter/leave button edge
    std::uint8_t device_family = 0;  // 0 none/keyboard, 1 PlayStation, 2 Xbox or other, 3 Nintendo
};

}  // namespace quor
