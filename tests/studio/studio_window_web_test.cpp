// The studio in a window: the live web game drawn in the viewport and taking input, the palette filtered by a
// word, and the blueprint editor's sample graph.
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

#include "editor/features/football_features.h"
#include "tests/studio/studio_window_kit.h"
#include "tests/document_setup.h"
#include "editor/app/blueprint_tab.h"
#include "editor/app/studio_app.h"
#include "editor/app/studio_dialogs.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/app/top_toolbar.h"
#include "editor/commands/command_palette.h"
#include "editor/editor_state.h"
#include "editor/operations/blueprint_canvas_model.h"
#include "editor/overlays/tactical_overlays.h"
#include "editor/shell/project_listings.h"
#include "editor/shell/studio_files.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "editor/operations/shootout_operations.h"
#include "editor/session/web_view.h"
#include "editor/shell/code_editor_view.h"
#include "editor/operations/studio_lab_context.h"
#include "editor/workspace_bridge.h"
#include "imgui.h"
#include "tests/platform/webview/web_page_test_util.h"

namespace quor::editor {
namespace {

using namespace window_test;

#if QUOR_TEST_X11
/// A small web game: two coloured blocks over a blue page, a known text, and a script that reports clicks,
/// keys and workspace reloads to the live-game server's telemetry.
constexpr const char* kBlocksPage = R"(<!doctype html>
<html><head><meta charset="utf-8"><style>
html, body { margin: 0; height: 100%; background: #1030c0; overflow: hidden; }
#red { position: absolute; left: 0; top: 0; width: 50%; height: 50%; background: #e01010; }
#green { position: absolute; right: 0; top: 0; width: 50%; height: 50%; background: #10d020; }
#text { position: absolute; left: 24px; bottom: 24px; font: bold 48px sans-serif; color: #ffffff; }
</style></head><body><div id="red"></div><div id="green"></div><div id="text">QUOR BLOCKS</div>
<script>
var logs = [];
function log(line) {
  logs.push(line);
  if (logs.length > 16) logs.shift();
  fetch('/quor-studio/telemetry.json', {method: 'POST', headers: {'Content-Type': 'application/json'},
                                        body: JSON.stringify({page: 'blocks', recentLogs: logs})});
}
document.addEventListener('mousedown', function (e) { log('click ' + (e.target.id || 'body')); });
document.addEventListener('keydown', function (e) { log('key ' + e.key); });
window.addEventListener('quor-studio-workspace-updated', function () {
  fetch('/quor-studio/workspace.json', {cache: 'no-store'}).then(function (r) { return r.json(); })
    .then(function (w) { log('workspace ' + w.revision); });
});
log('loaded');
</script></body></html>
)";

bool page_logged(const EditorState& s, const std::string& line) {
    const auto logs = s.features.live_server.latest_telemetry().recent_logs;
    return std::find(logs.begin(), logs.end(), line) != logs.end();
}

// The live web game served by the live-game server is drawn inside the viewport; a click and a typed key
// reach the page, a workspace push makes it load the workspace again, and a killed web process leaves the
// studio running with the error line and a reload that brings the page back.
TEST_F(StudioWindow, LiveWebGameIsDrawnInTheViewportAndTakesInput) {
    if (!has_xdotool()) GTEST_SKIP() << "needs xdotool";
    const auto home = fresh_home("webgame");
    setenv("HOME", home.c_str(), 1);
    const auto game = home / "blocks_game";
    std::filesystem::create_directories(game);
    std::ofstream(game / "index.html") << kBlocksPage;

    enum class Step { Start, Shown, Clicked, Typed, Pushed, Killed, Reloaded, Done };
    Step step = Step::Start;
    Step failed_at = Step::Done;
    auto step_began = std::chrono::steady_clock::now();
    const auto next = [&](Step s) {
        step = s;
        step_began = std::chrono::steady_clock::now();
    };
    bool attached = false;
    Shot shown, killed;
    UiRect rect;
    int win_x = 0, win_y = 0;
    std::uint64_t revision = 0;
    std::uint64_t frames_while_dead = 0;
    std::uint64_t killed_at = 0;
    std::uint64_t shown_from = 0;
    std::uint64_t moved_at = 0;
    bool clicked = false;
    std::uint64_t next_grab_at = 0;
    WebViewTrouble trouble = WebViewTrouble{};
    // Where the page's parts lie in a shot of the window at (win_x, win_y) with the view at `rect`.
    const auto quarter = [&](float fx, float fy) {
        return UiRect{rect.x + rect.width * fx, rect.y + rect.height * fy, rect.width * 0.25f, rect.height * 0.25f};
    };
    const auto filled_quarter = [&] { return int(rect.width * 0.25f) * int(rect.height * 0.25f) * 9 / 10; };
    const auto red_pixels = [&](const Shot& shot) { return pixels_near(shot, win_x, win_y, quarter(0.125f, 0.125f), 0xE0, 0x10, 0x10); };
    const auto green_pixels = [&](const Shot& shot) { return pixels_near(shot, win_x, win_y, quarter(0.625f, 0.125f), 0x10, 0xD0, 0x20); };
    const auto blue_pixels = [&](const Shot& shot) { return pixels_near(shot, win_x, win_y, quarter(0.625f, 0.625f), 0x10, 0x30, 0xC0); };
    const auto blocks_shown = [&](const Shot& shot) {
        return red_pixels(shot) > filled_quarter() && green_pixels(shot) > filled_quarter() && blue_pixels(shot) > filled_quarter();
    };
    // The error line over the top of the view, at least four rows of it.
    const auto error_pixels = [&](const Shot& shot) {
        return pixels_near(shot, win_x, win_y, UiRect{rect.x, rect.y, rect.width, 20.0f}, 70, 12, 16);
    };
    const auto error_line = [&] { return int(rect.width) * 4; };
    StudioHooks hooks;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        EmbeddedGameViewport* view = s.session.web_view;
        const auto waited = std::chrono::steady_clock::now() - step_began;
        if (step != Step::Start && step != Step::Done && waited > std::chrono::seconds(40)) {
            failed_at = step;
            step = Step::Done;
        }
        switch (step) {
            case Step::Start:
                if (probe.frame < 3) return;
                attached = view != nullptr && view->is_attached();
                if (!attached || !start_embedded_live_game(s, game, "index.html")) {
                    next(Step::Done);
                    break;
                }
                next(Step::Shown);
                break;
            case Step::Shown:
                // Loaded, drawn, a few frames presented since, and then on the screen. The page's first frames
                // come before its first paint (empty at the size it started with, then its bare background); on a
                // loaded machine its blocks follow many frames later, so the window is grabbed until they show.
                if (!page_logged(s, "loaded") || view->image() == nullptr) return;
                if (shown_from == 0) shown_from = probe.presented_frames;
                if (probe.presented_frames < std::max(shown_from + 20, next_grab_at)) return;
                rect = probe.shell->web_view_rect;
                win_x = probe.window_x;
                win_y = probe.window_y;
                shown = grab_root();
                if (!blocks_shown(shown)) {
                    next_grab_at = probe.presented_frames + 5;
                    return;
                }
                // The pointer goes over the red block first, the press comes a few frames later.
                xdotool({"mousemove", std::to_string(win_x + int(rect.x + rect.width * 0.25f)),
                         std::to_string(win_y + int(rect.y + rect.height * 0.25f))});
                moved_at = probe.presented_frames;
                next(Step::Clicked);
                break;
            case Step::Clicked:
                if (!clicked && probe.presented_frames >= moved_at + 5) {
                    xdotool({"click", "1"});
                    clicked = true;
                }
                if (!page_logged(s, "click red")) return;
                xdotool({"type", "--delay", "30", "q"});
                next(Step::Typed);
                break;
            case Step::Typed:
                if (!page_logged(s, "key q")) return;
                ASSERT_TRUE(sync_push_jov_workspace(s));
                revision = s.features.workspace_revision;
                next(Step::Pushed);
                break;
            case Step::Pushed: {
                if (!page_logged(s, "workspace " + std::to_string(revision))) return;
                const auto web = webview::test::child_processes("WPEWebProcess");
                ASSERT_FALSE(web.empty()) << "no web process";
                for (const webview::test::ChildProcess& child : web) kill(child.pid, SIGKILL);
                killed_at = probe.presented_frames;
                next(Step::Killed);
                break;
            }
            case Step::Killed:
                trouble = view->trouble();
                if (trouble == WebViewTrouble{}) return;
                if (++frames_while_dead < 20) return;  // the studio keeps drawing frames
                frames_while_dead = probe.presented_frames - killed_at;
                if (probe.presented_frames < next_grab_at) return;
                // The window shows a presented frame some frames later on a loaded machine.
                killed = grab_root();
                if (error_pixels(killed) <= error_line()) {
                    next_grab_at = probe.presented_frames + 5;
                    return;
                }
                // Reload, as the button over the view does.
                view->reload();
                next(Step::Reloaded);
                break;
            case Step::Reloaded:
                if (view->trouble() != WebViewTrouble{} || !page_logged(s, "loaded") ||
                    waited < std::chrono::seconds(1))
                    return;
                next(Step::Done);
                break;
            case Step::Done: s.session.quit_requested = true; break;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    if (!attached) GTEST_SKIP() << "this build's studio has no web view";
    EXPECT_EQ(failed_at, Step::Done) << "stopped waiting at step " << int(failed_at);

    // The page inside the viewport: red and green blocks in its top half, blue below, the white text.
    ASSERT_GT(shown.width, 0);
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_web_view_test.png";
    stbi_write_png(png.c_str(), shown.width, shown.height, 3, shown.rgb.data(), shown.width * 3);
    EXPECT_GT(rect.width, 400.0f);
    EXPECT_GT(rect.height, 300.0f);
    EXPECT_GT(red_pixels(shown), filled_quarter());
    EXPECT_GT(green_pixels(shown), filled_quarter());
    EXPECT_GT(blue_pixels(shown), filled_quarter());
    const UiRect text_band{rect.x, rect.y + rect.height - 90.0f, rect.width * 0.6f, 80.0f};
    EXPECT_GT(pixels_near(shown, win_x, win_y, text_band, 255, 255, 255), 800) << "no text";
    // Nothing of the page outside the viewport: the blocks' colours stop at its edges.
    const UiRect left_of{rect.x - 30.0f, rect.y, 20.0f, rect.height * 0.5f};
    EXPECT_EQ(pixels_near(shown, win_x, win_y, left_of, 0xE0, 0x10, 0x10), 0);

    // The killed web process: the studio went on presenting frames, with the error line over the view.
    EXPECT_EQ(trouble, WebViewTrouble::Crashed);
    EXPECT_GE(frames_while_dead, 20u);
    ASSERT_GT(killed.width, 0);
    const auto dead_png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_web_view_killed_test.png";
    stbi_write_png(dead_png.c_str(), killed.width, killed.height, 3, killed.rgb.data(), killed.width * 3);
    EXPECT_GT(error_pixels(killed), error_line()) << "no error line";
}

// The command palette over the studio, filtered by "spawn": its window under the menu bar, the title in its colour
// and the rows of the spawn commands.
TEST_F(StudioWindow, CommandPaletteFilteredBySpawn) {
    const auto home = fresh_home("palette");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    Shot shot;
    int win_x = 0, win_y = 0;
    bool still_open = false;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 4) {
            s.language = Language::English;
            open_command_palette(s);
            s.palette.query = "spawn";  // before the field takes the keyboard, as if typed
        } else if (probe.frame == 24) {
            still_open = s.palette.open && s.palette.query == "spawn";
            shot = grab_root();
            win_x = probe.window_x;
            win_y = probe.window_y;
            s.palette.open = false;
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    EXPECT_TRUE(still_open);
    ASSERT_GT(shot.width, 0);
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_palette_spawn_test.png";
    stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
    // The window is 560 wide, centred, 84 below the top; its title line is drawn in (0.25, 0.85, 1.0).
    const UiRect title{1480.0f / 2.0f - 280.0f, 84.0f, 560.0f, 30.0f};
    EXPECT_GT(pixels_near(shot, win_x, win_y, title, 64, 217, 255), 150) << "no palette title";
    const UiRect body{1480.0f / 2.0f - 270.0f, 160.0f, 540.0f, 320.0f};
    EXPECT_GT(pixels_near(shot, win_x, win_y, body, 11, 19, 34), 540 * 320 / 2) << "no palette background";
}

// The visual-script editor in the tools dock with the "Score & If/Else" sample graph.
TEST_F(StudioWindow, BlueprintEditorShowsASampleGraph) {
    const auto home = fresh_home("blueprint");
    setenv("HOME", home.c_str(), 1);
    StudioHooks hooks;
    Shot shot;
    int win_x = 0, win_y = 0;
    std::uint64_t clicked_at = 0;
    bool opened = false;
    hooks.before_frame = [&](StudioFrameProbe& probe) {
        EditorState& s = *probe.state;
        if (probe.frame == 6) {
            s.language = Language::English;
            load_blueprint_sample(s, blueprint_view_state(), BlueprintSample::ScoreIfElse);
            blueprint_view_state().zoom = 0.6f;
        }
        const std::string label(tool_tab_row(ToolTab::Blueprint).english);
        if (clicked_at == 0 && probe.frame >= 10 && tools_dock_items().has(label)) {
            EXPECT_TRUE(focus_tool_tab(label));
            clicked_at = probe.frame;
        } else if (clicked_at != 0 && tools_dock_state().open_tab == ToolTab::Blueprint && probe.frame > clicked_at + 4) {
            opened = true;
            shot = grab_root();
            win_x = probe.window_x;
            win_y = probe.window_y;
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        } else if (probe.frame > 200) {
            set_unsaved(s.document, false);
            s.session.quit_requested = true;
        }
    };
    std::ostringstream err;
    ASSERT_EQ(run_studio(QUOR_STUDIO_EXE, err, &hooks), 0) << err.str();
    ASSERT_TRUE(opened) << "the blueprint tab did not open";
    ASSERT_GT(shot.width, 0);
    const auto png = std::filesystem::path(QUOR_STUDIO_EXE).parent_path() / "studio_blueprint_test.png";
    stbi_write_png(png.c_str(), shot.width, shot.height, 3, shot.rgb.data(), shot.width * 3);
    // The canvas background and the event nodes' red headers show in the window.
    const UiRect window{0.0f, 0.0f, 1480.0f, 920.0f};
    EXPECT_GT(pixels_near(shot, win_x, win_y, window, 9, 15, 26), 20000) << "no canvas";
    EXPECT_GT(pixels_near(shot, win_x, win_y, window, 185, 58, 72), 300) << "no event node header";
}
#endif

}  // namespace
}  // namespace quor::editor
