/*
 * Turns the raw state of one gamepad into the frame's input, on top of what the caller has already
 * put there. Each poll first settles the connection, since unplugging is noticed only by asking
 * the backend, and then reads sticks, triggers and buttons. Throttle and steer replace a weaker
 * value, look adds up, and held buttons only switch flags on. Two buttons count on the press
 * alone, so their last state is kept from one poll to the next.
 */
#include "engine/core/gamepad.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quor {

namespace {

struct FamilyRow {
    GamepadType type;
    std::uint8_t family;
};

// A type without a row, a single Joy-Con among them, gets family 2.
constexpr FamilyRow kFamilies[] = {
    {GamepadType::PS3, 1},       {GamepadType::PS4, 1},        {GamepadType::PS5, 1},
    {GamepadType::SwitchPro, 3}, {GamepadType::JoyconPair, 3},
};

float clamp_unit(float v, float lo) { return std::clamp(v, lo, 1.0f); }

}  // namespace

std::uint8_t gamepad_device_family(GamepadType type) {
    for (const auto& row : kFamilies) {
        if (row.type == type) return row.family;
    }
    return 2;
}

float gamepad_axis_with_dead_zone(std::int16_t raw) {
    // The range is lopsided: raw -32768 would give slightly less than -1, so it is clamped. The
    // dead zone cuts without rescaling what lies beyond it: raw 4587 gives 0, raw 4588 about 0.14.
    const float v = clamp_unit(static_cast<float>(raw) / 32767.0f, -1.0f);
    return std::fabs(v) < GamepadPoller::kDeadZone ? 0.0f : v;
}

GamepadPoller::GamepadPoller(std::unique_ptr<GamepadBackend> backend) : backend_(std::move(backend)) {}

GamepadPoller::~GamepadPoller() {
    if (backend_ && backend_->is_open()) backend_->close();
}

void GamepadPoller::refresh_connection() {
    if (!backend_) return;
    if (backend_->is_open()) {
        if (backend_->connected()) return;
        backend_->close();
        // Control goes on from here, so another listed gamepad can be opened in the same call; if
        // none opens, the name stays empty.
        name_.clear();
    }
    const std::vector<std::uint32_t> ids = backend_->list_gamepads();
    if (ids.empty() || !backend_->open(ids.front())) return;
    auto given = backend_->name();
    name_ = given && !given->empty() ? *given : "Gamepad";
}

bool GamepadPoller::poll_into(GameplayInput& input, bool* camera_button) {
    refresh_connection();
    if (!is_open()) return false;
    GamepadBackend& pad = *backend_;

    const float steer = gamepad_axis_with_dead_zone(pad.axis(GamepadAxis::LeftX));
    // Pushing the stick up reads negative, hence the sign change that makes forward positive.
    const float stick_throttle = -clamp_unit(static_cast<float>(pad.axis(GamepadAxis::LeftY)) / 32767.0f, -1.0f);
    const float stick = std::fabs(stick_throttle) < kDeadZone ? 0.0f : stick_throttle;
    const float look_x = gamepad_axis_with_dead_zone(pad.axis(GamepadAxis::RightX));
    const float look_y = gamepad_axis_with_dead_zone(pad.axis(GamepadAxis::RightY));
    const float right = clamp_unit(static_cast<float>(pad.axis(GamepadAxis::RightTrigger)) / 32767.0f, 0.0f);
    const float left = clamp_unit(static_cast<float>(pad.axis(GamepadAxis::LeftTrigger)) / 32767.0f, 0.0f);
    // Once either trigger passes 0.08 the stick is ignored: right 0.5 and left 0.2 give 0.3, and
    // both fully pressed give 0.
    const float throttle = std::max(right, left) > 0.08f ? right - left : stick;

    // Judged by the gamepad's own values before merging, so a push weaker than the keyboard's
    // still counts as activity.
    bool active = std::fabs(throttle) > 0.05f || std::fabs(steer) > 0.05f || std::fabs(look_x) > 0.05f;

    // The gamepad overrides a keyboard axis only when it pushes further.
    if (std::fabs(throttle) > std::fabs(input.throttle)) input.throttle = throttle;
    if (std::fabs(steer) > std::fabs(input.steer)) input.steer = steer;
    input.look_x += look_x;
    input.look_y += look_y;

    if (pad.button(GamepadButton::South)) {
        input.boost_sprint = true;
        active = true;
    }
    if (pad.button(GamepadButton::East)) {
        input.jump_handbrake = true;
        active = true;
    }
    const bool north = pad.button(GamepadButton::North);
    // Only the change from up to down counts; holding the button does not repeat the interaction.
    if (north && !north_was_down_) {
        input.interact = true;
        active = true;
    }
    north_was_down_ = north;
    const bool shoulder = pad.button(GamepadButton::RightShoulder);
    // The flag is only ever raised here, so the caller clears it between polls.
    if (shoulder && !shoulder_was_down_ && camera_button) *camera_button = true;
    shoulder_was_down_ = shoulder;

    if (!active) return false;
    input.device_family = gamepad_device_family(pad.type());
    return true;
}

}  // namespace quor
