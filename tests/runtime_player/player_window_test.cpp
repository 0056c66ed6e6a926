// The windowed player in a real window (run under a virtual X server): title, frames, keys driven through
// the loop's frame observer, screenshot and quick save files, and a clean end on Escape.
#include <gtest/gtest.h>

#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/session/game_session.h"
#include "runtime/player/windowed_player.h"
#include "tests/runtime/program_run.h"
#include "tests/runtime_player/player_fixture.h"
#include "tests/scoped_env.h"

namespace quor::runtime {
namespace {

namespace fs = std::filesystem;

bool has_display() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

/// Frames after which a test that has not ended the loop itself asks it to close.
constexpr std::uint64_t kFrameLimit = 40;

class PlayerWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!has_display()) GTEST_SKIP() << "no display (this test runs under xvfb-run)";
        dir_ = fs::temp_directory_path() /
               ("quor_player_window_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (const char* home = std::getenv("HOME")) saved_home_ = home;
        ::setenv("HOME", dir_.c_str(), 1);
        archive_ = dir_ / "arena.quorpak";
        const auto bytes = test::player_arena_archive();
        std::ofstream(archive_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void TearDown() override {
        if (dir_.empty()) return;
        if (saved_home_) ::setenv("HOME", saved_home_->c_str(), 1);
        else ::unsetenv("HOME");
        fs::remove_all(dir_);
    }

    /// Plays the arena; `script` runs at the start of every frame. Returns the exit code.
    int play(const std::function<void(PlayerFrameProbe&)>& script) {
        PlayerHooks hooks;
        hooks.before_frame = [&](PlayerFrameProbe& probe) {
            ASSERT_LT(probe.frame, kFrameLimit) << "the loop did not end";
            if (probe.frame + 1 == kFrameLimit) push_player_close_request();
            script(probe);
        };
        std::ostringstream err;
        const int code = run_windowed_player({archive_.string(), TargetPlatform::LinuxX64, "quor-runtime"}, err, &hooks);
        err_ = err.str();
        return code;
    }

    fs::path app_folder() const { return dir_ / ".local" / "share" / "QuorGameStudio"; }

    testing::ScopedEnv xdg_{"XDG_DATA_HOME", nullptr};  ///< the data folder follows HOME
    fs::path dir_;
    fs::path archive_;
    std::optional<std::string> saved_home_;
    std::string err_;
};

TEST_F(PlayerWindow, OpensTheTitledWindowPresentsFramesAndEndsWithZeroOnEscape) {
    std::string title;
    std::uint64_t presented = 0, frames = 0;
    std::uint32_t width = 0, height = 0;
    const int code = play([&](PlayerFrameProbe& p) {
        title = p.window_title;
        presented = p.presented_frames;
        frames = p.frame;
        width = p.surface_width;
        height = p.surface_height;
        if (p.frame == 3) { ASSERT_TRUE(push_player_key_press("Escape")); }
    });
    EXPECT_EQ(code, 0) << err_;
    // Nothing but our own line about a missing sound device (a machine without a sound card).
    EXPECT_TRUE(err_.empty() || err_ == std::string(kNoSoundDeviceWarning) + "\n") << err_;
    std::string expected_title(test::kArenaName);
    expected_title += " \xE2\x80\x94 QuorGameStudio Runtime (Linux PC (Vulkan / x64))";
    EXPECT_EQ(title, expected_title);
    EXPECT_EQ(frames, 3u);  // Escape ends the loop after the frame that read it
    EXPECT_EQ(presented, 3u);
    EXPECT_EQ(width, 1280u);
    EXPECT_EQ(height, 720u);
}

TEST_F(PlayerWindow, F12WritesARealPictureAndF5TheQuickSave) {
    const fs::path capture = app_folder() / "runtime_capture.png";
    const fs::path save = app_folder() / "quicksave.json";
    bool capture_after_f12 = false, save_after_f5 = false;
    const int code = play([&](PlayerFrameProbe& p) {
        if (p.frame == 6) {
            EXPECT_FALSE(fs::exists(capture));
            push_player_key_press("F12");
        }
        if (p.frame == 7) {
            capture_after_f12 = fs::is_regular_file(capture);
            push_player_key_press("F5");
        }
        if (p.frame == 8) {
            save_after_f5 = fs::is_regular_file(save);
            push_player_key_press("Escape");
        }
    });
    ASSERT_EQ(code, 0) << err_;
    EXPECT_TRUE(capture_after_f12);
    EXPECT_TRUE(save_after_f5);

    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(capture.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    const auto at = [&](int x, int y) {
        const stbi_uc* p = pixels + (static_cast<std::size_t>(y) * w + x) * 3;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // Sky above, ground below: the top and bottom centre differ clearly.
    const auto sky = at(w / 2, 8), ground = at(w / 2, h - 8);
    const int difference = std::abs(sky[0] - ground[0]) + std::abs(sky[1] - ground[1]) + std::abs(sky[2] - ground[2]);
    EXPECT_GT(difference, 60) << "sky (" << sky[0] << "," << sky[1] << "," << sky[2] << ") ground (" << ground[0]
                              << "," << ground[1] << "," << ground[2] << ")";
    std::set<int> colours;
    for (int y = 4; y < h; y += h / 12)
        for (int x = 4; x < w; x += w / 16) {
            const auto c = at(x, y);
            colours.insert(c[0] << 16 | c[1] << 8 | c[2]);
        }
    EXPECT_GT(colours.size(), 12u) << "the picture is nearly one colour";
    stbi_image_free(pixels);

    std::ifstream in(save);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"player_pos\""), std::string::npos) << text;
}

TEST_F(PlayerWindow, OpposedHeldKeysCancelAndWeatherCyclesWhileRepeatsAreIgnored) {
    std::vector<float> forward, side;
    std::vector<int> weathers;
    const int code = play([&](PlayerFrameProbe& p) {
        GameSession& session = *p.session;
        switch (p.frame) {
            case 0: session.scene.environment.apply_weather_preset(WeatherKind::HarborFog); break;
            case 1: p.extra_held.s = p.extra_held.w = true; break;
            case 2: p.extra_held.a = p.extra_held.d = true; break;
            case 3: p.extra_held.w = p.extra_held.a = true; break;
            default: break;
        }
        if (p.frame >= 2 && p.frame <= 4) {
            forward.push_back(p.last_input.throttle);
            side.push_back(p.last_input.steer);
        }
        // T pressed on frames 4..8, each press seen on the next frame; a repeat on frame 9 changes nothing.
        if (p.frame >= 5 && p.frame <= 10) weathers.push_back(static_cast<int>(session.scene.environment.weather));
        if (p.frame >= 4 && p.frame <= 8) { ASSERT_TRUE(push_player_key_press("T")); }
        if (p.frame == 9) { ASSERT_TRUE(push_player_key_press("T", /*repeat=*/true)); }
        if (p.frame == 10) push_player_key_press("Escape");
    });
    ASSERT_EQ(code, 0) << err_;
    EXPECT_EQ(forward, (std::vector<float>{0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(side, (std::vector<float>{0.0f, 0.0f, -1.0f}));
    EXPECT_EQ(weathers, (std::vector<int>{0, 1, 2, 3, 0, 0}));
}

TEST_F(PlayerWindow, UnknownKeyNamesAreRefused) {
    int code = play([&](PlayerFrameProbe& p) {
        EXPECT_FALSE(push_player_key_press("NoSuchKey"));
        if (p.frame == 0) push_player_close_request();
    });
    EXPECT_EQ(code, 0) << err_;
}

TEST_F(PlayerWindow, WithoutAGraphicsAdapterTheProgramEndsWithNineAndOneLine) {
    // A window opens, but the software driver is hidden from the graphics layer.
    const auto env = test::environment_with({}, {"VK_ICD_FILENAMES=" + (dir_ / "no-driver.json").string()});
    const auto r = test::run_program(QUOR_RUNTIME_BINARY, {"--pak", archive_.string()}, dir_, &env);
    EXPECT_EQ(r.exit_code, kExitGraphicsFailed) << r.err;
    EXPECT_EQ(r.out, "");
    // Standard error holds the player's own lines only: its no-sound-device warning where the machine has no
    // sound device, then its one failure line (the graphics library's own report of a loader without drivers
    // never comes: the loader is asked first).
    const std::string line = test::last_line(r.err);
    EXPECT_EQ(line.rfind("WebGPU initialization failed: ", 0), 0u) << r.err;
    const std::string before = r.err.substr(0, r.err.size() - line.size() - 1);
    EXPECT_TRUE(before.empty() || before == std::string(kNoSoundDeviceWarning) + "\n") << r.err;
    // It says what to load or install, once.
    const std::string env_file = "/usr/local/share/quor-deps/env.sh";
    EXPECT_NE(line.find("; source " + env_file + " (scripts/setup-deps.sh writes it"), std::string::npos) << line;
    EXPECT_EQ(line.find(env_file), line.rfind(env_file)) << line;
}

}  // namespace
}  // namespace quor::runtime
