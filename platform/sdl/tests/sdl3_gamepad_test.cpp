/*
 * Drives the gamepad poller from a virtual SDL gamepad, so the path from SDL's state to gameplay
 * input runs without hardware. The test takes one pad through idle, pressed, held and detached.
 * The order matters, since the same poller carries its state from one poll to the next.
 */
#include "platform/sdl/sdl3_gamepad.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

namespace quor {
namespace {

// A virtual SDL gamepad needs no display and no device node.
class VirtualPad {
public:
    explicit VirtualPad(SDL_GamepadType type) {
        SDL_InitSubSystem(SDL_INIT_GAMEPAD);
        SDL_VirtualJoystickDesc desc;
        SDL_INIT_INTERFACE(&desc);
        desc.type = SDL_JOYSTICK_TYPE_GAMEPAD;
        desc.naxes = SDL_GAMEPAD_AXIS_COUNT;
        desc.nbuttons = SDL_GAMEPAD_BUTTON_COUNT;
        // One bit for each axis: SDL's six axes give (1 << 6) - 1, which is 0x3F.
        desc.axis_mask = (1u << SDL_GAMEPAD_AXIS_COUNT) - 1u;
        desc.button_mask = (1u << SDL_GAMEPAD_BUTTON_COUNT) - 1u;
        if (type == SDL_GAMEPAD_TYPE_PS5) {
            desc.vendor_id = 0x054C;  // Sony
            desc.product_id = 0x0CE6;  // DualSense
        }
        desc.name = "Virtual Test Pad";
        id_ = SDL_AttachVirtualJoystick(&desc);
        // SDL's virtual setters take an open joystick, so this handle stays open beside the one
        // the poller opens.
        if (id_ != 0) joystick_ = SDL_OpenJoystick(id_);
    }
    ~VirtualPad() {
        if (joystick_) SDL_CloseJoystick(joystick_);
        if (id_ != 0) SDL_DetachVirtualJoystick(id_);
        SDL_QuitSubSystem(SDL_INIT_GAMEPAD);
    }
    bool ok() const { return joystick_ != nullptr; }
    void axis(SDL_GamepadAxis a, Sint16 v) { SDL_SetJoystickVirtualAxis(joystick_, a, v); }
    void button(SDL_GamepadButton b, bool down) { SDL_SetJoystickVirtualButton(joystick_, b, down); }
    void detach() {
        SDL_CloseJoystick(joystick_);
        joystick_ = nullptr;
        SDL_DetachVirtualJoystick(id_);
        // A zero id and a null joystick keep the destructor from releasing either a second time.
        id_ = 0;
    }

private:
    SDL_JoystickID id_ = 0;
    SDL_Joystick* joystick_ = nullptr;
};

TEST(Sdl3GamepadPoller, MergesAVirtualGamepadWithoutADisplay) {
    VirtualPad pad(SDL_GAMEPAD_TYPE_STANDARD);
    ASSERT_TRUE(pad.ok()) << SDL_GetError();
    Sdl3GamepadPoller poller;

    GameplayInput idle;
    EXPECT_FALSE(poller.poll_into(idle));
    EXPECT_TRUE(poller.is_open());
    EXPECT_EQ(poller.name(), "Virtual Test Pad");

    // The value shows at SDL's next joystick update; 16384 of 32767 is about 0.500015, so the
    // check below also proves that no dead zone rescales it.
    pad.axis(SDL_GAMEPAD_AXIS_LEFTX, 16384);
    pad.axis(SDL_GAMEPAD_AXIS_RIGHT_TRIGGER, 32767);
    pad.button(SDL_GAMEPAD_BUTTON_NORTH, true);
    pad.button(SDL_GAMEPAD_BUTTON_RIGHT_SHOULDER, true);
    GameplayInput input;
    bool camera = false;
    EXPECT_TRUE(poller.poll_into(input, &camera));
    EXPECT_NEAR(input.steer, 16384.0f / 32767.0f, 1e-5f);
    EXPECT_FLOAT_EQ(input.throttle, 1.0f);
    EXPECT_TRUE(input.interact);
    EXPECT_TRUE(camera);
    EXPECT_EQ(input.device_family, 2);

    GameplayInput held;
    // Stick and trigger are still held, so the poll reports input, but interact fires only on the
    // press and not while the button stays down.
    EXPECT_TRUE(poller.poll_into(held));
    EXPECT_FALSE(held.interact);

    pad.detach();
    GameplayInput gone;
    EXPECT_FALSE(poller.poll_into(gone));
    EXPECT_FALSE(poller.is_open());
    EXPECT_EQ(poller.name(), "");
}

}  // namespace
}  // namespace quor
