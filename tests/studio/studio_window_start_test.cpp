// The studio program in a window on a virtual X display: the first frames with the five windows and the scene,
// the shader warm-up, and the exit paths of the real program.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <stb/stb_image_write.h>

#include "tests/studio/studio_window_kit.h"
#include "tests/document_setup.h"
#include "tests/scoped_env.h"
#include "editor/app/studio_app.h"
#include "editor/app/studio_dialogs.h"
#include "editor/commands/command_palette.h"
#include "editor/editor_state.h"
#include "editor/lab_tabs/development_budget_tab.h"
#include "editor/overlays/tactical_overlays.h"
#include "editor/shell/studio_files.h"
#include "engine/core/text_util.h"
#include "imgui.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
TEST_F(StudioWindow, OpensWithTheFiveWindowsAndQuitsCleanlyOnSigterm) {
    const auto home = fresh_home("clean");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    Shot shot;
    std::string title;
    int win_x = 0, win_y = 0;
    std::uint32_t surface_w = 0, surface_h = 0, draw_calls = 0;
    std::uint64_t presented = 0;
    bool sent = false;
    std::uint64_t frames_after_term = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        if (probe.frame == 12) {
            title = probe.window_title;
            surface_w = probe.surface_width;
            surface_h = probe.surface_height;
            draw_calls = probe.ui_draw_calls;
            presented = probe.presented_frames;
            // The title as window managers read it: its UTF-8 property, and the older one decoded by its type.
            std::string x_title, x_wm_name;
            int found_x = 0, found_y = 0;
            EXPECT_TRUE(find_window("QuorGameStudio v4.92.5", &found_x, &found_y, &x_title, &x_wm_name));
            EXPECT_EQ(x_title, probe.window_title);
            // WM_NAME holds Latin-1, which has no dash of the title's kind: a window manager reading it shows "-".
            std::string dashed = probe.window_title;
            for (std::size_t at = dashed.find("\xE2\x80\x94"); at != std::string::npos; at = dashed.find("\xE2\x80\x94"))
                dashed.replace(at, 3, "-");
            EXPECT_EQ(x_wm_name, dashed);
            win_x = probe.window_x;
            win_y = probe.window_y;
            shot = grab_root();
            EXPECT_FALSE(unsaved(probe.state->document));
            kill(getpid(), SIGTERM);  // the windowing layer turns it into a quit request
            sent = true;
        } else if (sent) {
            if (++frames_after_term == 200) {
                ADD_FAILURE() << "SIGTERM did not end the studio";
                probe.state->session.quit_requested = true;
            }
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(std::filesystem::exists(prefs_of(home)));
    EXPECT_EQ(title.rfind("QuorGameStudio v4.92.5 \xE2\x80\x94 ", 0), 0u) << title;
    EXPECT_EQ(surface_w, 1480u);
    EXPECT_EQ(surface_h, 920u);
    EXPECT_GT(presented, 5u);
    EXPECT_GT(draw_calls, 10u);

    ASSERT_GT(shot.width, 0) << "window at " << win_x << "," << win_y;
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_window_test.png";
    stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);

    EXPECT_EQ(five_windows_fault(shot, win_x, win_y), "");
}

// The studio's windows and the viewport's scene are on the screen within the first few frames: with no shader
// warm-up running, the first frame draws the scene's image (its renderer set up beside the device while the window
// opened). (The window shows a presented frame some frames later while the device is busy, so the window is
// grabbed each frame until each shows.)
TEST_F(StudioWindow, TheWindowsAndTheViewportsSceneShowWithinTheFirstFewFrames) {
    const auto home = fresh_home("first_frames");
    setenv("HOME", home.c_str(), 1);
    constexpr std::uint64_t kShownBy = 8;  // presented frames
    constexpr int kPitchPixels = 40000;    // about a third of the pitch seen from the start camera
    StudioHooks hooks;
    Shot windows, scene;
    int win_x = 0, win_y = 0;
    std::uint64_t windows_at = 0, scene_at = 0;
    std::uint64_t images_by_first_frame = 0;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        if (probe.presented_frames == 0) return;
        if (probe.frame == 1) images_by_first_frame = probe.viewport_frames_drawn;
        if ((windows_at == 0 || scene_at == 0) && probe.presented_frames <= kShownBy) {
            win_x = probe.window_x;
            win_y = probe.window_y;
            const Shot shot = grab_root();
            if (windows_at == 0 && five_windows_fault(shot, win_x, win_y).empty()) {
                windows_at = probe.presented_frames;
                windows = shot;
            }
            if (scene_at == 0 && pitch_pixels_in_viewport(shot, win_x, win_y) > kPitchPixels) {
                scene_at = probe.presented_frames;
                scene = shot;
            }
            if (windows_at == 0) windows = shot;
            if (scene_at == 0) scene = shot;
            return;
        }
        probe.state->session.quit_requested = true;
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    ASSERT_GT(windows.width, 0);
    ASSERT_GT(scene.width, 0);
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_first_scene_test.png";
    stbi_write_png(png.c_str(), scene.width, scene.height, 3, scene.rgb.data(), scene.width * 3);
    EXPECT_NE(windows_at, 0u) << "by the " << kShownBy << "th frame: " << five_windows_fault(windows, win_x, win_y);
    EXPECT_NE(scene_at, 0u) << "no pitch by the " << kShownBy << "th frame: " << pitch_pixels_in_viewport(scene, win_x, win_y)
                            << " pitch pixels";
    EXPECT_EQ(images_by_first_frame, 1u) << "the first frame shows the studio without the scene's image";
}

// A start whose shader warm-up runs (a fresh home: no stamp) shows the studio without the image until the warm-up
// has compiled what the image needs: the first image is drawn only once every share drew and the stamp is there,
// so the studio's own device compiles none of it again. The next start finds the stamp and draws the image in its
// first frame.
TEST_F(StudioWindow, TheFirstImageWaitsForARunningShaderWarmUpAndTheNextStartNeedsNone) {
    const auto home = fresh_home("warm_up");
    setenv("HOME", home.c_str(), 1);
    const quor::testing::ScopedEnv cache("XDG_CACHE_HOME", nullptr);
    const auto stamped = [&home] {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(home / ".cache" / "QuorGameStudio", ec))
            if (entry.path().filename().string().rfind("shader-warm-up-", 0) == 0) return true;
        return false;
    };
    for (const bool first_start : {true, false}) {
        SCOPED_TRACE(first_start ? "the first start" : "the next start");
        StudioHooks hooks;
        hooks.shader_warm_up = true;
        bool stamp_at_image = false, image = false;
        std::uint64_t image_frame = 0;
        hooks.before_frame = [&](StudioFrameProbe& probe) {
            if (!image && probe.viewport_frames_drawn >= 1) {
                image = true;
                image_frame = probe.frame;
                stamp_at_image = stamped();
            }
            if ((image && probe.frame >= image_frame + 2) || probe.frame >= 2000) probe.state->session.quit_requested = true;
        };
        std::ostringstream err;
        ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
        ASSERT_TRUE(image) << "no image in 2000 frames";
        EXPECT_TRUE(stamp_at_image) << "the image was drawn before the warm-up had stamped its compiles";
        if (!first_start) { EXPECT_EQ(image_frame, 1u) << "a start with the stamp draws the image in its first frame"; }
    }
}
#endif

TEST(StudioDialogs, AnswersReachTheMailboxLastOneWins) {
    DialogMailbox box;
    const char* cancelled[] = {nullptr};
    const char* empty[] = {"", nullptr};
    deliver_dialog_answer(&box, PendingDialogKind::SceneFile, nullptr);  // the dialog failed
    deliver_dialog_answer(&box, PendingDialogKind::SceneFile, cancelled);
    deliver_dialog_answer(&box, PendingDialogKind::SceneFile, empty);
    deliver_dialog_answer(nullptr, PendingDialogKind::SceneFile, empty);
    EXPECT_FALSE(box.take());
    const char* first[] = {"/p/a.quorscene", "/p/ignored.quorscene", nullptr};
    const char* second[] = {"/p/Folder", nullptr};
    deliver_dialog_answer(&box, PendingDialogKind::SceneFile, first);
    std::thread other([&] { deliver_dialog_answer(&box, PendingDialogKind::ProjectFolder, second); });
    other.join();
    const auto got = box.take();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->first, std::filesystem::path("/p/Folder"));
    EXPECT_EQ(got->second, PendingDialogKind::ProjectFolder);
    EXPECT_FALSE(box.take());
}

TEST(StudioProgram, WithoutADisplayExitsOneNamingSdl) {
    const auto home = fresh_home("nodisplay");
    const RunResult r = run_program({"HOME=" + home.string()}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEO_DRIVER"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.rfind("SDL_Init failed: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(StudioWindow, WithoutAnAdapterExitsThree) {
    const auto home = fresh_home("noadapter");
    const RunResult r = run_program({"HOME=" + home.string(), "VK_ICD_FILENAMES=/nonexistent/icd.json"}, {});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.err, "WebGPU initialization failed; source /usr/local/share/quor-deps/env.sh (scripts/setup-deps.sh "
                     "writes it; it selects the software Vulkan driver) or install a Vulkan driver such as "
                     "mesa-vulkan-drivers\n");
}

#if QUOR_TEST_X11
TEST_F(StudioWindow, ProgramExitsZeroOnSigtermAfterWritingPreferences) {
    const auto home = fresh_home("program");
    const RunResult r = run_program({"HOME=" + home.string()}, {}, true, home);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(std::filesystem::exists(prefs_of(home)));
}

// The studio run as a program in a home where nothing can be made (its .cache, .config and Documents are files):
// the Vulkan driver (its shader cache) and the sound server's client (its runtime folder) would each print lines
// of their own. Standard error holds only the studio's one line saying its preferences were not saved, and the
// run ends normally.
TEST_F(StudioWindow, AHomeWhereNothingCanBeMadeLeavesOnlyTheStudiosOwnLineOnStandardError) {
    const auto home = fresh_home("unwritable");
    for (const char* name : {".cache", ".config", "Documents"}) std::ofstream(home / name) << "a file, not a folder\n";
    // A user who set nothing else: HOME alone says where the files go.
    const RunResult r = run_program({"HOME=" + home.string()},
                                    {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR",
                                     "MESA_SHADER_CACHE_DIR", "MESA_SHADER_CACHE_DISABLE", "PULSE_LOG_SYSLOG",
                                     "PULSE_LOG_JOURNAL", "PULSE_RUNTIME_PATH"},
                                    true, home);
    EXPECT_EQ(r.code, 0) << r.err;
    const std::filesystem::path prefs = home / "Documents" / "QuorGameStudio" / "studio_prefs.json";
    EXPECT_EQ(r.err, "Warning: the studio preferences were not saved: Failed to create parent directory: " +
                         detail::echoed_path(prefs.string(), detail::kNoQuote) + ": Not a directory\n");
}
#endif

}  // namespace
}  // namespace quor::editor
