// The exported stadium in a real window (run under a virtual X server): the pitch, the stands and the sky
// with no streamed city, and a picture that holds still while the game and its clock are held.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/project/export.h"
#include "engine/session/game_session.h"
#include "engine/world/scene_templates.h"
#include "engine/world/world_streamer.h"
#include "runtime/player/windowed_player.h"
#include "tests/scoped_env.h"

namespace quor::runtime {
namespace {

namespace fs = std::filesystem;

bool stadium_display_present() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

/// Shares of the pixels in rows [y0, y1) of an RGB picture that are green (turf), blue (sky) and grey
/// (the stands' concrete).
struct ColourShares {
    double green = 0, blue = 0, grey = 0;
};

ColourShares colour_shares(const std::vector<unsigned char>& rgb, int width, int y0, int y1) {
    ColourShares s;
    long count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            const int r = p[0], g = p[1], b = p[2];
            ++count;
            if (g > r + 20 && g > b + 20) s.green += 1;
            else if (b > r + 20 && b > g + 5) s.blue += 1;
            else if (std::abs(r - g) < 20 && std::abs(g - b) < 25) s.grey += 1;
        }
    s.green /= static_cast<double>(count);
    s.blue /= static_cast<double>(count);
    s.grey /= static_cast<double>(count);
    return s;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

std::optional<Picture> load_picture(const fs::path& path) {
    Picture p;
    int channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
    if (pixels == nullptr) return std::nullopt;
    p.rgb.assign(pixels, pixels + static_cast<std::size_t>(p.width) * p.height * 3);
    stbi_image_free(pixels);
    return p;
}

class PlayerWindowStadium : public ::testing::Test {
protected:
    void SetUp() override {
        if (!stadium_display_present()) GTEST_SKIP() << "no display (this test runs under xvfb-run)";
        dir_ = fs::temp_directory_path() / ("quor_stadium_window_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (const char* home = std::getenv("HOME")) saved_home_ = home;
        ::setenv("HOME", dir_.c_str(), 1);

        WorldStreamer streamer;
        const Scene scene = build_project_template(ProjectTemplate::FootballStadium, streamer);
        ExportRequest request;
        request.project_name = "Stadium";
        request.version = "1.0.0";
        request.bundle_id = "com.quor.stadiumwindow";
        request.platform = TargetPlatform::LinuxX64;
        request.output_dir = dir_ / "export";
        std::string error;
        const auto report = export_project(request, scene, streamer.chunk_size_m, &error);
        ASSERT_TRUE(report) << error;
        archive_ = report->archive_path;
    }
    void TearDown() override {
        if (dir_.empty()) return;
        if (saved_home_) ::setenv("HOME", saved_home_->c_str(), 1);
        else ::unsetenv("HOME");
        fs::remove_all(dir_);
    }

    fs::path capture_path() const {
        return dir_ / ".local" / "share" / "QuorGameStudio" / "runtime_capture.png";
    }

    testing::ScopedEnv xdg_{"XDG_DATA_HOME", nullptr};  ///< the data folder follows HOME
    fs::path dir_;
    fs::path archive_;
    std::optional<std::string> saved_home_;
};

TEST_F(PlayerWindowStadium, ShowsThePitchStandsAndSkyWithoutTheCityAndHoldsStill) {
    // Standard error is watched at the descriptor: the sound and windowing libraries write there directly.
    const fs::path stderr_file = dir_ / "stderr.txt";
    std::fflush(stderr);
    const int saved_stderr = ::dup(2);
    const int file = ::open(stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(saved_stderr, 0);
    ASSERT_GE(file, 0);
    ::dup2(file, 2);
    ::close(file);

    const fs::path opening_view = dir_ / "opening_view.png";
    const fs::path first = dir_ / "first.png";
    std::size_t chunks = 99, entities = 0;
    PlayerHooks hooks;
    hooks.before_frame = [&](PlayerFrameProbe& p) {
        std::error_code ec;
        switch (p.frame) {
            case 3: push_player_key_press("F12"); break;  // the opening view over the pitch
            case 4:
                fs::copy_file(capture_path(), opening_view, fs::copy_options::overwrite_existing, ec);
                push_player_key_press("C");  // two rigs on: a higher view of the stands and the sky
                push_player_key_press("C");
                break;
            case 8: push_player_key_press("P"); break;
            case 10: push_player_key_press("F12"); break;
            case 11:
                fs::copy_file(capture_path(), first, fs::copy_options::overwrite_existing, ec);
                push_player_key_press("F12");
                break;
            case 12:
                chunks = p.session->streamer.loaded.size();
                entities = p.session->scene.entities.size();
                push_player_key_press("Escape");
                break;
            default: break;
        }
        // From the pause on nothing moves: the simulation stands and the play clock is held.
        p.hold_play_clock = p.frame >= 9;
        if (p.frame >= 40) push_player_close_request();
    };
    std::ostringstream err;
    const int code = run_windowed_player({archive_.string(), TargetPlatform::LinuxX64, "quor-runtime"}, err, &hooks);

    std::fflush(stderr);
    ::dup2(saved_stderr, 2);
    ::close(saved_stderr);
    std::ifstream in(stderr_file);
    const std::string direct((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    ASSERT_EQ(code, 0) << err.str() << direct;
    std::string warning_line(kNoSoundDeviceWarning);  // built in two steps: GCC 12 misreads a joined string's bounds
    warning_line += '\n';
    EXPECT_TRUE(err.str().empty() || err.str() == warning_line) << err.str();
    EXPECT_EQ(direct, "") << "a library wrote to standard error";
    EXPECT_EQ(chunks, 0u);
    EXPECT_EQ(entities, 80u);

    // The opening view: turf in the lower part of the picture, where the streamed city laid asphalt and
    // lane marks over the pitch.
    const auto opening = load_picture(opening_view);
    ASSERT_TRUE(opening);
    ASSERT_EQ(opening->width, 1280);
    ASSERT_EQ(opening->height, 720);
    EXPECT_GT(colour_shares(opening->rgb, 1280, 432, 720).green, 0.85);

    // The higher view: sky above (no tower), the stands' concrete across the middle, the pitch below.
    const auto a = load_picture(first);
    const auto b = load_picture(capture_path());
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    const ColourShares top = colour_shares(a->rgb, 1280, 0, 90);
    const ColourShares middle = colour_shares(a->rgb, 1280, 216, 360);
    const ColourShares bottom = colour_shares(a->rgb, 1280, 432, 720);
    EXPECT_GT(top.blue, 0.8);
    EXPECT_GT(middle.grey, 0.5);
    EXPECT_GT(bottom.green, 0.85);

    // Two captures with the camera, the game and the clock held are the same picture: nothing flickers.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a->rgb.size(); i += 3)
        if (a->rgb[i] != b->rgb[i] || a->rgb[i + 1] != b->rgb[i + 1] || a->rgb[i + 2] != b->rgb[i + 2]) ++differing;
    EXPECT_EQ(differing, 0u);
}

}  // namespace
}  // namespace quor::runtime
