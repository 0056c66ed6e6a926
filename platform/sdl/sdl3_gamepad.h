// SDL3 gamepad device for the engine's gamepad poller (the only place that includes SDL).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/gamepad.h"

struct SDL_Gamepad;

namespace quor {

/// Gamepad device on SDL3; keeps the SDL gamepad subsystem initialised while it lives.
class Sdl3GamepadBackend : public GamepadBackend {
public:
    /// Initialises SDL's gamepad subsystem; when that fails every query reports no gamepad.
    Sdl3GamepadBackend();
    /// Closes the gamepad and releases the subsystem.
    ~Sdl3GamepadBackend() override;
    Sdl3GamepadBackend(const Sdl3GamepadBackend&) = delete;
    Sdl3GamepadBackend& operator=(const Sdl3GamepadBackend&) = delete;

    /// Whether SDL's gamepad subsystem came up.
    bool available() const { return initialised_; }

    std::vector<std::uint32_t> list_gamepads() override;
    bool open(std::uint32_t id) override;
    bool is_open() const override { return pad_ != nullptr; }
    bool connected() override;
    void close() override;
    std::optional<std::string> name() override;
    std::int16_t axis(GamepadAxis axis) override;
    bool button(GamepadButton button) override;
    GamepadType type() override;

private:
    ::SDL_Gamepad* pad_ = nullptr;
    bool initialised_ = false;
};

/// The gamepad poller on SDL3: reads the first connected gamepad each frame.
class Sdl3GamepadPoller : public GamepadPoller {
public:
    /// Starts with no gamepad open; the first poll opens one.
    Sdl3GamepadPoller();
};

}  // namespace quor
