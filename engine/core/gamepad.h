// Merges the first connected gamepad into a frame's input, through a small device interface.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/gameplay_input.h"

namespace quor {

/// Axes the poller reads; raw values are signed 16-bit (triggers 0..32767).
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
/// Buttons the poller reads.
enum class GamepadButton : std::uint8_t { South, East, North, RightShoulder };
/// Controller families as the device layer reports them.
enum class GamepadType : std::uint8_t { Unknown, Standard, Xbox360, XboxOne, PS3, PS4, PS5, SwitchPro, JoyconLeft, JoyconRight, JoyconPair };

/// The device operations the poller needs; one gamepad open at a time.
class GamepadBackend {
public:
    virtual ~GamepadBackend() = default;
    /// Ids of the connected gamepads; empty when none (or the device layer is unavailable).
    virtual std::vector<std::uint32_t> list_gamepads() = 0;
    /// Opens a gamepad by id; false when it cannot be opened.
    virtual bool open(std::uint32_t id) = 0;
    /// Whether a gamepad is open.
    virtual bool is_open() const = 0;
    /// Whether the open gamepad is still connected; false when none is open.
    virtual bool connected() = 0;
    /// Closes the open gamepad, if any.
    virtual void close() = 0;
    /// Name of the open gamepad; empty when the device gives none.
    virtual std::optional<std::string> name() = 0;
    /// Raw axis value of the open gamepad; 0 when none is open.
    virtual std::int16_t axis(GamepadAxis axis) = 0;
    /// Whether a button of the open gamepad is held; false when none is open.
    virtual bool button(GamepadButton button) = 0;
    /// Type of the open gamepad; Unknown when none is open.
    virtual GamepadType type() = 0;
};

/// Input family for a controller type: 1 PlayStation, 3 Nintendo, 2 every other type.
std::uint8_t gamepad_device_family(GamepadType type);

/// Axis value scaled to -1..1 (raw / 32767, held to the range) with the 0.14 dead zone applied.
float gamepad_axis_with_dead_zone(std::int16_t raw);

/// Reads the first connected gamepad each frame and merges it into a GameplayInput.
class GamepadPoller {
public:
    /// Dead zone below which a stick axis counts as 0.
    static constexpr float kDeadZone = 0.14f;

    /// Takes a device layer; a null backend polls nothing.
    explicit GamepadPoller(std::unique_ptr<GamepadBackend> backend);
    /// Closes the gamepad when one is open.
    virtual ~GamepadPoller();
    GamepadPoller(const GamepadPoller&) = delete;
    GamepadPoller& operator=(const GamepadPoller&) = delete;

    /// Drops a disconnected gamepad and opens the first listed one when none is open.
    void refresh_connection();
    /// Merges the gamepad into `input`; sets *camera_button on a right-shoulder press. False when no
    /// gamepad is open or it produced no input this frame.
    bool poll_into(GameplayInput& input, bool* camera_button = nullptr);
    /// Name of the open gamepad ("Gamepad" when it has none); empty when none is open.
    const std::string& name() const { return name_; }
    /// Whether a gamepad is open.
    bool is_open() const { return backend_ && backend_->is_open(); }

private:
    std::unique_ptr<GamepadBackend> backend_;
    std::string name_;
    bool north_was_down_ = false;
    bool shoulder_was_down_ = false;
};

}  // namespace quor
