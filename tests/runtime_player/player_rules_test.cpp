// The windowed player's rules that need no window: keys, keyboard input, time step, resize and what each
// key does to the session.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

#include "engine/core/text_util.h"
#include "engine/session/game_session.h"
#include "runtime/player/player_frame.h"
#include "runtime/player/player_keys.h"
#include "runtime/player/player_state.h"
#include "tests/runtime_player/player_fixture.h"

namespace quor::runtime {
namespace {

namespace fs = std::filesystem;

// Checks the player's rules by direct calls, in two layers. The first tests feed key names, held
// keys, times in nanoseconds and window sizes to free functions and compare the results. The
// fixture then loads the arena archive into a real GameSession, and its tests send key names to
// handle_player_key_press, which acts on that session, the PlayerState or the quick save file.
// State carries over from press to press inside a test, so the order of presses matters there.
TEST(PlayerKeys, EachKeyNameHasItsActionAndOtherKeysNone) {
    const struct {
        const char* name;
        PlayerKeyAction action;
    } rows[] = {
        {"C", PlayerKeyAction::NextCameraRig}, {"F", PlayerKeyAction::Interact},   {"M", PlayerKeyAction::ToggleMute},
        {"P", PlayerKeyAction::TogglePause},   {"R", PlayerKeyAction::RepairVehicle}, {"T", PlayerKeyAction::NextWeather},
        {"Escape", PlayerKeyAction::Quit},     {"F5", PlayerKeyAction::QuickSave}, {"F9", PlayerKeyAction::QuickLoad},
        {"F12", PlayerKeyAction::Screenshot},
    };
    for (const auto& row : rows) EXPECT_EQ(player_key_action(row.name), row.action) << row.name;
    // Names are matched by case, so "c" gives no action although "C" does, and an empty name is
    // accepted and gives none.
    for (const char* other : {"c", "W", "Space", "F1", "Return", ""}) EXPECT_FALSE(player_key_action(other)) << other;
}

TEST(PlayerFrame, OpposedKeysCancelAndShiftOrSpaceSetTheActions) {
    // Starts from a default HeldKeys and lets the row's lambda set its keys, so a row lists just
    // what is held. The first row relies on the defaults being not held.
    const auto keys = [](auto set) {
        HeldKeys k;
        set(k);
        return k;
    };
    const struct {
        HeldKeys held;
        float forward, side;
    } rows[] = {
        {keys([](HeldKeys&) {}), 0, 0},
        {keys([](HeldKeys& k) { k.w = true; }), 1, 0},
        {keys([](HeldKeys& k) { k.down = true; }), -1, 0},
        {keys([](HeldKeys& k) { k.s = true; k.w = true; }), 0, 0},
        {keys([](HeldKeys& k) { k.s = true; k.up = true; }), 0, 0},
        {keys([](HeldKeys& k) { k.d = true; }), 0, 1},
        {keys([](HeldKeys& k) { k.left = true; }), 0, -1},
        {keys([](HeldKeys& k) { k.a = true; k.d = true; }), 0, 0},
        {keys([](HeldKeys& k) { k.a = true; k.right = true; k.up = true; }), 1, 0},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Letters and arrows add up on the same axis. In the last row a gives -1 and right gives
        // +1, so steer is 0, while up alone gives throttle 1.
        const GameplayInput in = keyboard_gameplay_input(rows[i].held, false);
        EXPECT_EQ(in.throttle, rows[i].forward) << "row " << i;
        EXPECT_EQ(in.steer, rows[i].side) << "row " << i;
        EXPECT_FALSE(in.jump_handbrake || in.boost_sprint || in.interact) << "row " << i;
    }
    HeldKeys actions;
    actions.space = true;
    actions.right_shift = true;
    // The second argument is passed through as interact: false in the rows above, true here.
    const GameplayInput in = keyboard_gameplay_input(actions, true);
    EXPECT_TRUE(in.jump_handbrake);
    EXPECT_TRUE(in.boost_sprint);
    EXPECT_TRUE(in.interact);
    EXPECT_EQ(in.look_x, 0.0f);
    EXPECT_EQ(in.device_family, 0);
}

TEST(PlayerFrame, TimeStepIsHeldBetweenOneAndFiftyMilliseconds) {
    // Input is in nanoseconds and the result in seconds. Zero and 500'000 (0.5 ms) are both raised
    // to 0.001, so a step is never zero.
    EXPECT_EQ(player_time_step(0), 0.001f);
    EXPECT_EQ(player_time_step(500'000), 0.001f);
    // The one value inside the range is really converted, so it is compared with float tolerance;
    // the limits must match exactly.
    EXPECT_FLOAT_EQ(player_time_step(16'000'000), 0.016f);
    EXPECT_EQ(player_time_step(50'000'000), 0.05f);
    EXPECT_EQ(player_time_step(3'000'000'000ull), 0.05f);
    // The largest input must still end at the upper limit, so the conversion may not wrap to a
    // small or negative number.
    EXPECT_EQ(player_time_step(std::numeric_limits<std::uint64_t>::max()), 0.05f);
}

TEST(PlayerFrame, AMinimisedWindowKeepsItsSurface) {
    // The first pair is the window's size, the second the surface's. A zero or negative side means
    // no resize, even though the sizes differ.
    EXPECT_FALSE(surface_needs_resize(0, 720, 1280, 720));
    EXPECT_FALSE(surface_needs_resize(1280, 0, 1280, 720));
    EXPECT_FALSE(surface_needs_resize(-3, -3, 1280, 720));
    EXPECT_FALSE(surface_needs_resize(1280, 720, 1280, 720));
    EXPECT_TRUE(surface_needs_resize(1, 1, 1280, 720));  // no minimum once running
    EXPECT_TRUE(surface_needs_resize(1280, 721, 1280, 720));
}

TEST(PlayerState, StartsWithTheFixedPlayCamera) {
    const ViewportCamera c = initial_play_camera();
    EXPECT_EQ(c.target, (DVec3{48, 2, 56}));
    EXPECT_EQ(c.distance, 18.0f);
    EXPECT_EQ(c.yaw, 0.55f);
    EXPECT_EQ(c.pitch, 0.36f);
    EXPECT_EQ(c.fov_deg, 58.0f);
    EXPECT_EQ(c.near_clip, 0.25f);
    EXPECT_EQ(c.far_clip, 2200.0f);
    EXPECT_EQ(c.trauma, 0.0f);
}

// Gives each test a fresh session with the arena loaded, a default PlayerState and a save path of
// its own. The folder is named but not created, so a quick save has to make its parent folders
// itself, and a test can prove that nothing was written by checking that the folder does not
// exist.
class PlayerKeyActions : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time in separate
        // folders.
        dir_ = fs::temp_directory_path() /
               ("quor_player_keys_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id could hold a quick save, which
        // F9 would then load.
        fs::remove_all(dir_);
        std::string error;
        session_ = GameSession::from_quorpak_bytes(test::player_arena_archive(), TargetPlatform::LinuxX64, false, &error);
        ASSERT_NE(session_, nullptr) << error;
        // The id is kept so that tests can look the car up again after a load.
        car_ = *session_->scene.active_player_entity();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::optional<PlayerKeyAction> press(std::string_view key) {
        return handle_player_key_press(key, state_, *session_, save_path());
    }
    fs::path save_path() const { return dir_ / "Library" / "Application Support" / "QuorGameStudio" / "quicksave.json"; }

    fs::path dir_;
    std::unique_ptr<GameSession> session_;
    PlayerState state_;
    std::uint64_t car_ = 0;
};

TEST_F(PlayerKeyActions, WeatherKeyFromFogCyclesThroughTheFourPresets) {
    EnvironmentSettings& env = session_->scene.environment;
    // Starting from the last preset makes the first press wrap round to ClearDay; the fourth press
    // is back at fog and the fifth wraps again.
    env.apply_weather_preset(WeatherKind::HarborFog);
    // Set so that the first press has something to clear: choosing a preset drops custom
    // atmosphere values.
    env.custom_atmosphere_override = true;
    const struct {
        WeatherKind weather;
        float hours, sun, fog, clouds;
    } expected[] = {
        {WeatherKind::ClearDay, 14.5f, 2.7f, 0.001f, 0.28f},      {WeatherKind::GoldenSunset, 18.2f, 2.4f, 0.0018f, 0.52f},
        {WeatherKind::NeonRain, 22.4f, 1.5f, 0.0026f, 0.90f},     {WeatherKind::HarborFog, 8.4f, 1.9f, 0.0046f, 0.72f},
        {WeatherKind::ClearDay, 14.5f, 2.7f, 0.001f, 0.28f},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(press("T"), PlayerKeyAction::NextWeather);
        EXPECT_EQ(env.weather, e.weather);
        EXPECT_EQ(env.time_of_day_hours, e.hours);
        EXPECT_EQ(env.sun_intensity, e.sun);
        EXPECT_EQ(env.fog_density, e.fog);
        EXPECT_EQ(env.cloud_coverage, e.clouds);
        EXPECT_FALSE(env.custom_atmosphere_override);
    }
}

TEST_F(PlayerKeyActions, CameraPauseInteractMuteAndEscapeChangeOnlyThePlayState) {
    const CameraRigMode rigs[] = {CameraRigMode::Hood, CameraRigMode::Cockpit, CameraRigMode::Cinematic,
                                  CameraRigMode::TopDown, CameraRigMode::Chase};
    for (const CameraRigMode rig : rigs) {
        press("C");
        EXPECT_EQ(state_.rig, rig);
    }
    press("P");
    EXPECT_TRUE(state_.paused);
    press("P");
    EXPECT_FALSE(state_.paused);
    press("F");
    EXPECT_TRUE(state_.interact);
    // The starting mute state is read, not assumed, so the test holds whichever way the session
    // begins.
    const bool muted = session_->audio.is_muted();
    press("M");
    EXPECT_NE(session_->audio.is_muted(), muted);
    EXPECT_FALSE(state_.quit_requested);
    EXPECT_EQ(press("Escape"), PlayerKeyAction::Quit);
    EXPECT_TRUE(state_.quit_requested);
    EXPECT_EQ(press("Q"), std::nullopt);
    EXPECT_FALSE(fs::exists(dir_));  // nothing written
}

TEST_F(PlayerKeyActions, RepairRestoresThePlayerVehicle) {
    // Lowered first, since a repair of an undamaged car would prove nothing.
    session_->scene.get(car_)->vehicle->health = 12.0f;
    press("R");
    EXPECT_EQ(session_->scene.get(car_)->vehicle->health, 100.0f);
}

TEST_F(PlayerKeyActions, QuickLoadPutsBackWhatQuickSaveWrote) {
    press("F9");  // no save yet: nothing changes
    EXPECT_EQ(session_->scene.get(car_)->transform.position, (DVec3{0, 0.6, 0}));

    session_->scene.get(car_)->transform.position = {5, 0.6, -7};
    session_->scene.get(car_)->vehicle->health = 61.0f;
    // The field is set directly, without applying the preset, since the test compares just the
    // weather kind after the load.
    session_->scene.environment.weather = WeatherKind::NeonRain;
    press("F5");
    ASSERT_TRUE(fs::is_regular_file(save_path()));

    // Each saved value is overwritten with a different one, so the checks below pass only if the
    // load really puts back 5, 0.6, -7, health 61 and NeonRain.
    session_->scene.get(car_)->transform.position = {40, 0.6, 40};
    session_->scene.get(car_)->vehicle->health = 5.0f;
    session_->scene.environment.weather = WeatherKind::ClearDay;
    press("F9");
    EXPECT_EQ(session_->scene.get(car_)->transform.position, (DVec3{5, 0.6, -7}));
    EXPECT_EQ(session_->scene.get(car_)->vehicle->health, 61.0f);
    EXPECT_EQ(session_->scene.environment.weather, WeatherKind::NeonRain);
}

TEST_F(PlayerKeyActions, AnUnreadableQuickSaveChangesNothing) {
    fs::create_directories(save_path().parent_path());
    std::ofstream(save_path()) << "{ not a save";
    // Moved away from the start at 0, 0.6, 0, so that a failed load which reset the scene would
    // show as well.
    session_->scene.get(car_)->transform.position = {9, 0.6, 9};
    press("F9");
    EXPECT_EQ(session_->scene.get(car_)->transform.position, (DVec3{9, 0.6, 9}));
}

// A quick save that cannot be written says so, in one line with the writer's reason; a good one says nothing.
TEST_F(PlayerKeyActions, AQuickSaveThatCannotBeWrittenSaysWhy) {
    std::string failure;
    // Called directly because press() passes no place for the failure text.
    EXPECT_EQ(handle_player_key_press("F5", state_, *session_, save_path(), &failure), PlayerKeyAction::QuickSave);
    EXPECT_EQ(failure, "");
    ASSERT_TRUE(fs::is_regular_file(save_path()));
    // Its folder is a file now.
    fs::remove_all(dir_);
    // A plain file now stands where the save path needs a folder, so creating QuorGameStudio below
    // it fails with "Not a directory".
    fs::create_directories(dir_ / "Library");
    std::ofstream(dir_ / "Library" / "Application Support") << "a file";
    // The return value names the action of the key, not its success; the failure shows only in the
    // text.
    EXPECT_EQ(handle_player_key_press("F5", state_, *session_, save_path(), &failure), PlayerKeyAction::QuickSave);
    // The path goes through the same helper that formats paths for messages, so the expected text
    // follows its treatment of the path.
    EXPECT_EQ(failure, "Quick save failed: Failed to create parent directory: " +
                           detail::echoed_path(save_path().string(), detail::kNoQuote) + ": Not a directory");
    EXPECT_FALSE(fs::exists(save_path()));
}

TEST(PlayerPaths, TheCaptureSitsBesideTheQuickSave) {
    // Only the file name is replaced. The paths are compared as text, so neither has to exist.
    EXPECT_EQ(player_capture_path("/h/Library/Application Support/QuorGameStudio/quicksave.json"),
              fs::path("/h/Library/Application Support/QuorGameStudio/runtime_capture.png"));
}

}  // namespace
}  // namespace quor::runtime
