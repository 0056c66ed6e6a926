/*
 * Answers the engine's gamepad queries from one open SDL gamepad, translating between engine and
 * SDL enums through constant tables. The result of the subsystem's start gates listing and
 * opening; the other queries go by the pad pointer and give a neutral value when it is null.
 * Listing and the connection check make SDL refresh its gamepad state, while axis and button reads
 * return what the last refresh left.
 */
#include "platform/sdl/sdl3_gamepad.h"

#include <SDL3/SDL.h>

namespace quor {

namespace {

struct AxisRow {
    GamepadAxis ours;
    SDL_GamepadAxis sdl;
};
constexpr AxisRow kAxes[] = {
    {GamepadAxis::LeftX, SDL_GAMEPAD_AXIS_LEFTX},
    {GamepadAxis::LeftY, SDL_GAMEPAD_AXIS_LEFTY},
    {GamepadAxis::RightX, SDL_GAMEPAD_AXIS_RIGHTX},
    {GamepadAxis::RightY, SDL_GAMEPAD_AXIS_RIGHTY},
    {GamepadAxis::LeftTrigger, SDL_GAMEPAD_AXIS_LEFT_TRIGGER},
    {GamepadAxis::RightTrigger, SDL_GAMEPAD_AXIS_RIGHT_TRIGGER},
};

struct ButtonRow {
    GamepadButton ours;
    SDL_GamepadButton sdl;
};
// An engine button with no row here reads as released.
constexpr ButtonRow kButtons[] = {
    {GamepadButton::South, SDL_GAMEPAD_BUTTON_SOUTH},
    {GamepadButton::East, SDL_GAMEPAD_BUTTON_EAST},
    {GamepadButton::North, SDL_GAMEPAD_BUTTON_NORTH},
    {GamepadButton::RightShoulder, SDL_GAMEPAD_BUTTON_RIGHT_SHOULDER},
};

struct TypeRow {
    SDL_GamepadType sdl;
    GamepadType ours;
};
constexpr TypeRow kTypes[] = {
    {SDL_GAMEPAD_TYPE_STANDARD, GamepadType::Standard},
    {SDL_GAMEPAD_TYPE_XBOX360, GamepadType::Xbox360},
    {SDL_GAMEPAD_TYPE_XBOXONE, GamepadType::XboxOne},
    {SDL_GAMEPAD_TYPE_PS3, GamepadType::PS3},
    {SDL_GAMEPAD_TYPE_PS4, GamepadType::PS4},
    {SDL_GAMEPAD_TYPE_PS5, GamepadType::PS5},
    {SDL_GAMEPAD_TYPE_NINTENDO_SWITCH_PRO, GamepadType::SwitchPro},
    {SDL_GAMEPAD_TYPE_NINTENDO_SWITCH_JOYCON_LEFT, GamepadType::JoyconLeft},
    {SDL_GAMEPAD_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT, GamepadType::JoyconRight},
    {SDL_GAMEPAD_TYPE_NINTENDO_SWITCH_JOYCON_PAIR, GamepadType::JoyconPair},
};

}  // namespace

// SDL counts subsystem starts, so the destructor gives back a reference only if this call took
// one.
Sdl3GamepadBackend::Sdl3GamepadBackend() { initialised_ = SDL_InitSubSystem(SDL_INIT_GAMEPAD); }

Sdl3GamepadBackend::~Sdl3GamepadBackend() {
    // The pad has to go first: ending the subsystem could otherwise free it and leave the pointer
    // dangling.
    close();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_GAMEPAD);
}

std::vector<std::uint32_t> Sdl3GamepadBackend::list_gamepads() {
    std::vector<std::uint32_t> ids;
    if (!initialised_) return ids;
    // Gamepad state only changes when SDL processes its queue.
    SDL_UpdateGamepads();
    int count = 0;
    // SDL allocates this array and the caller frees it; null means the query failed and is
    // reported as no gamepads.
    SDL_JoystickID* list = SDL_GetGamepads(&count);
    if (!list) return ids;
    for (int i = 0; i < count; ++i) ids.push_back(list[i]);
    SDL_free(list);
    return ids;
}

bool Sdl3GamepadBackend::open(std::uint32_t id) {
    if (!initialised_) return false;
    // The earlier pad is released before the new one is tried, so a failed open leaves none open.
    close();
    pad_ = SDL_OpenGamepad(static_cast<SDL_JoystickID>(id));
    return pad_ != nullptr;
}

bool Sdl3GamepadBackend::connected() {
    if (!pad_) return false;
    SDL_UpdateGamepads();
    return SDL_GamepadConnected(pad_);
}

void Sdl3GamepadBackend::close() {
    if (pad_) SDL_CloseGamepad(pad_);
    pad_ = nullptr;
}

std::optional<std::string> Sdl3GamepadBackend::name() {
    if (!pad_) return std::nullopt;
    const char* text = SDL_GetGamepadName(pad_);
    if (!text) return std::nullopt;
    return std::string(text);
}

std::int16_t Sdl3GamepadBackend::axis(GamepadAxis axis) {
    if (!pad_) return 0;
    for (const auto& row : kAxes) {
        // The value is SDL's own, unscaled: -32768 to 32767 for sticks, 0 to 32767 for triggers.
        if (row.ours == axis) return SDL_GetGamepadAxis(pad_, row.sdl);
    }
    return 0;
}

bool Sdl3GamepadBackend::button(GamepadButton button) {
    if (!pad_) return false;
    for (const auto& row : kButtons) {
        if (row.ours == button) return SDL_GetGamepadButton(pad_, row.sdl);
    }
    return false;
}

GamepadType Sdl3GamepadBackend::type() {
    if (!pad_) return GamepadType::Unknown;
    const SDL_GamepadType t = SDL_GetGamepadType(pad_);
    for (const auto& row : kTypes) {
        if (row.sdl == t) return row.ours;
    }
    return GamepadType::Unknown;
}

Sdl3GamepadPoller::Sdl3GamepadPoller() : GamepadPoller(std::make_unique<Sdl3GamepadBackend>()) {}

}  // namespace quor
