/*
 * Drives GamepadPoller through a scripted backend, so connection handling, dead zones, stick and
 * trigger mixing and button presses can be tested without hardware. A test writes to FakePadState,
 * calls poll_into, then reads the GameplayInput and the open and close counters. The poller owns
 * the backend while the backend only refers to the state, so a test can change the device between
 * polls. The poller remembers its connection and earlier button levels, so the order of polls
 * matters in several tests.
 */
#include "engine/core/gamepad.h"

#include <gtest/gtest.h>

#include <map>

namespace quor {
namespace {

// A scripted device: the test sets what is connected and what is held.
struct FakePadState {
    std::vector<std::uint32_t> ids{7};
    bool open = false;
    bool connected = true;
    bool fail_open = false;
    // Counts successful opens; a refused open returns before the increment.
    int opens = 0;
    // Counts close calls even when nothing is open, so a superfluous close shows up.
    int closes = 0;
    std::optional<std::string> name = std::string("Fake Pad");
    std::map<GamepadAxis, std::int16_t> axes;
    std::map<GamepadButton, bool> buttons;
    GamepadType type = GamepadType::XboxOne;
};

class FakeBackend : public GamepadBackend {
public:
    // Keeps a reference, so the state must outlive the backend and the poller that owns it.
    explicit FakeBackend(FakePadState& s) : s_(s) {}
    std::vector<std::uint32_t> list_gamepads() override { return s_.connected ? s_.ids : std::vector<std::uint32_t>{}; }
    bool open(std::uint32_t) override {
        if (s_.fail_open) return false;
        ++s_.opens;
        s_.open = true;
        return true;
    }
    bool is_open() const override { return s_.open; }
    // Unplugging makes this false while s_.open stays true until the poller calls close.
    bool connected() override { return s_.open && s_.connected; }
    void close() override {
        ++s_.closes;
        s_.open = false;
    }
    std::optional<std::string> name() override { return s_.name; }
    // Checks count first so that reading an unscripted axis gives 0 without operator[] inserting
    // an entry.
    std::int16_t axis(GamepadAxis a) override { return s_.axes.count(a) ? s_.axes[a] : 0; }
    bool button(GamepadButton b) override { return s_.buttons.count(b) ? s_.buttons[b] : false; }
    GamepadType type() override { return s_.type; }

private:
    FakePadState& s_;
};

// The cast truncates toward zero: raw(0.5f) is 16383, from 16383.5. The loss is under one step,
// about 3e-5 of full travel, which the 1e-4 tolerances absorb.
std::int16_t raw(float v) { return static_cast<std::int16_t>(v * 32767.0f); }

struct GamepadPollerFixture : ::testing::Test {
    // Declared before poller because members are destroyed in reverse order: the backend must go
    // before the state it refers to.
    FakePadState state;
    GamepadPoller poller{std::make_unique<FakeBackend>(state)};
};

TEST_F(GamepadPollerFixture, NoGamepadGivesNoInput) {
    state.connected = false;
    GameplayInput input;
    input.throttle = 0.4f;
    EXPECT_FALSE(poller.poll_into(input));
    EXPECT_EQ(input.throttle, 0.4f);
    EXPECT_EQ(poller.name(), "");
    GamepadPoller nothing(nullptr);
    EXPECT_FALSE(nothing.poll_into(input));
}

TEST_F(GamepadPollerFixture, StickInsideTheDeadZoneCountsAsZero) {
    state.axes[GamepadAxis::LeftX] = raw(0.1f);
    state.axes[GamepadAxis::LeftY] = raw(-0.13f);
    GameplayInput input;
    EXPECT_FALSE(poller.poll_into(input));
    EXPECT_EQ(input.steer, 0.0f);
    EXPECT_EQ(input.throttle, 0.0f);
    EXPECT_EQ(input.device_family, 0);
    // The negative end reaches one step further than the positive one, yet the result must be
    // exactly -1, not slightly beyond it.
    EXPECT_EQ(gamepad_axis_with_dead_zone(-32768), -1.0f);
}

TEST_F(GamepadPollerFixture, TriggersBeatTheStickAndPushingUpIsForward) {
    state.axes[GamepadAxis::LeftY] = raw(-0.9f);  // stick pushed up
    state.axes[GamepadAxis::RightTrigger] = raw(0.5f);
    state.axes[GamepadAxis::LeftTrigger] = raw(0.2f);
    GameplayInput input;
    EXPECT_TRUE(poller.poll_into(input));
    // The triggers give 0.5 - 0.2 = 0.3 and replace the stick, which alone would give 0.9.
    EXPECT_NEAR(input.throttle, 0.3f, 1e-4f);
    EXPECT_EQ(input.device_family, 2);

    // A trigger at 0.05 is too slight to count, so the stick takes over again and its -0.9 becomes
    // +0.9.
    state.axes[GamepadAxis::RightTrigger] = raw(0.05f);
    state.axes[GamepadAxis::LeftTrigger] = 0;
    GameplayInput second;
    EXPECT_TRUE(poller.poll_into(second));
    EXPECT_NEAR(second.throttle, 0.9f, 1e-4f);
}

TEST_F(GamepadPollerFixture, KeyboardAxisIsOverriddenOnlyByAFurtherPush) {
    state.axes[GamepadAxis::LeftY] = raw(-0.6f);
    state.axes[GamepadAxis::LeftX] = raw(-0.8f);
    GameplayInput input;
    input.throttle = 1.0f;
    input.steer = 0.5f;
    EXPECT_TRUE(poller.poll_into(input));
    // The larger magnitude wins on each axis separately: 0.6 does not beat 1.0, but -0.8 beats 0.5
    // and brings its sign.
    EXPECT_EQ(input.throttle, 1.0f);
    EXPECT_NEAR(input.steer, -0.8f, 1e-4f);
}

TEST_F(GamepadPollerFixture, LookAxesAccumulate) {
    state.axes[GamepadAxis::RightX] = raw(0.5f);
    state.axes[GamepadAxis::RightY] = raw(-0.25f);
    GameplayInput input;
    input.look_x = 1.0f;
    EXPECT_TRUE(poller.poll_into(input));
    // Look adds to what is already there, 1.0 + 0.5. The vertical value keeps its sign, unlike the
    // left stick's.
    EXPECT_NEAR(input.look_x, 1.5f, 1e-4f);
    EXPECT_NEAR(input.look_y, -0.25f, 1e-4f);

    // Vertical look alone is not activity.
    state.axes[GamepadAxis::RightX] = 0;
    GameplayInput quiet;
    EXPECT_FALSE(poller.poll_into(quiet));
    // The value is still delivered although the poll returned false, so a false result does not
    // mean the input is unchanged.
    EXPECT_NEAR(quiet.look_y, -0.25f, 1e-4f);
}

TEST_F(GamepadPollerFixture, NorthButtonInteractsOnlyOnItsPressEdge) {
    state.buttons[GamepadButton::North] = true;
    GameplayInput first;
    EXPECT_TRUE(poller.poll_into(first));
    EXPECT_TRUE(first.interact);
    GameplayInput held;
    EXPECT_FALSE(poller.poll_into(held));
    EXPECT_FALSE(held.interact);
    // The poller has to see one poll with the button up before the next press counts as new.
    state.buttons[GamepadButton::North] = false;
    GameplayInput released;
    EXPECT_FALSE(poller.poll_into(released));
    state.buttons[GamepadButton::North] = true;
    GameplayInput again;
    EXPECT_TRUE(poller.poll_into(again));
    EXPECT_TRUE(again.interact);
}

TEST_F(GamepadPollerFixture, HeldFaceButtonsSetTheirFlagsEveryPoll) {
    state.buttons[GamepadButton::South] = true;
    state.buttons[GamepadButton::East] = true;
    // Each pass starts from a cleared input, so the second one proves these flags follow the held
    // level rather than the press.
    for (int i = 0; i < 2; ++i) {
        GameplayInput input;
        EXPECT_TRUE(poller.poll_into(input));
        EXPECT_TRUE(input.boost_sprint);
        EXPECT_TRUE(input.jump_handbrake);
    }
}

TEST_F(GamepadPollerFixture, RightShoulderSetsTheCameraFlagWithoutCountingAsActivity) {
    state.buttons[GamepadButton::RightShoulder] = true;
    bool camera = false;
    GameplayInput input;
    EXPECT_FALSE(poller.poll_into(input, &camera));
    EXPECT_TRUE(camera);
    camera = false;
    EXPECT_FALSE(poller.poll_into(input, &camera));
    EXPECT_FALSE(camera);  // still held: no new press
    EXPECT_FALSE(poller.poll_into(input, nullptr));
}

TEST_F(GamepadPollerFixture, DeviceFamilyFollowsTheControllerType) {
    struct Row {
        GamepadType type;
        std::uint8_t family;
    };
    const Row rows[] = {{GamepadType::PS3, 1},        {GamepadType::PS4, 1},        {GamepadType::PS5, 1},
                        {GamepadType::SwitchPro, 3},  {GamepadType::JoyconPair, 3}, {GamepadType::JoyconLeft, 2},
                        {GamepadType::Xbox360, 2},    {GamepadType::Unknown, 2},    {GamepadType::Standard, 2}};
    // An idle poll leaves the family at 0, so a held button keeps every row active.
    state.buttons[GamepadButton::South] = true;
    for (const Row& row : rows) {
        state.type = row.type;
        GameplayInput input;
        EXPECT_TRUE(poller.poll_into(input));
        EXPECT_EQ(input.device_family, row.family) << static_cast<int>(row.type);
    }
}

TEST_F(GamepadPollerFixture, ReconnectsAfterADisconnectAndNamesTheDevice) {
    GameplayInput input;
    poller.poll_into(input);
    EXPECT_EQ(poller.name(), "Fake Pad");
    EXPECT_EQ(state.opens, 1);
    poller.poll_into(input);
    EXPECT_EQ(state.opens, 1);  // stays open while connected

    state.connected = false;
    EXPECT_FALSE(poller.poll_into(input));
    EXPECT_EQ(state.closes, 1);
    EXPECT_EQ(poller.name(), "");

    state.connected = true;
    state.name.reset();
    poller.poll_into(input);
    EXPECT_EQ(state.opens, 2);
    EXPECT_EQ(poller.name(), "Gamepad");
}

TEST(GamepadPoller, FailedOpenIsSilentAndDestructionClosesTheGamepad) {
    FakePadState state;
    state.fail_open = true;
    {
        GamepadPoller poller(std::make_unique<FakeBackend>(state));
        GameplayInput input;
        EXPECT_FALSE(poller.poll_into(input));
        EXPECT_FALSE(poller.is_open());
    }
    state.fail_open = false;
    {
        GamepadPoller poller(std::make_unique<FakeBackend>(state));
        poller.refresh_connection();
        EXPECT_TRUE(poller.is_open());
    }
    // One close for two pollers: the one whose open failed had nothing to close.
    EXPECT_EQ(state.closes, 1);
}

}  // namespace
}  // namespace quor
