// The studio's frame at 1480 x 920 (events, the headless frame steps, the viewport's image, the UI built and drawn
// into the window and presented), split into its phases, on runs that each change one thing:
// - idle on a blank sandbox with the viewport's image kept while nothing in it changes, against the anchor of the
//   same studio drawing it every frame; an idle frame that draws nothing then waits for events (up to a sixtieth of
//   a second), so the two are compared by the work of their frames (the sum of their phases), not by frame rate;
// - the stadium template idle (its players animate and its demo match moves them: a view that changes every frame)
//   and orbiting (the camera turning a little every frame), with the panels shown and in photo mode (panels
//   hidden, play paused): what the panels and the studio's own steps add to the frame;
// - the stadium idle and the blank sandbox idle with the dock's Console & Profiler tab shown: what the tab that shows
//   the frame's cost adds to it, and whether an idle frame under it is still left out when nothing changed;
// - the time from start to the first presented frame against the windowed player's, which plays the stadium
//   exported into a game archive (its whole loop at 1280 x 720); its frame is printed too, drawn from the cameras
//   the studio's orbit showed (the same pictures; the scene document leaves out the crowd, which the studio still
//   draws) and from the game's own camera, and its passes are timed on the device beside the studio's. The studio's first
//   frame shows its windows before the viewport's image, so the time to the frame that first draws that image is
//   printed beside it (the player's first frame is its image). Both are started cold (each start from a fresh
//   home, so no cache of an earlier start, the device's shader cache among them, is there) and warm (again
//   from the home of an earlier start);
// - what the panels take of the frame: the UI's build and drawing as a share of the frame's phases (photo mode
//   draws the image over the whole window, a larger view, so its frame is shown but not set against the panels').
// The studio orbiting with its panels and the player on its views are measured in rounds, each studio run followed
// at once by the player's, and set against each other over all rounds.
// Every figure is set against an anchor measured in the same run: compare ratios, not times across runs.
// Run under a display, e.g.: xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/bench_studio_frame [frames]
// (frames measured per run, 1 to 100000, default 120; "--help" and "--version" answer without a display).
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench_command_line.h"
#include "bench/bench_home.h"
#include "bench/bench_stadium_export.h"
#include "bench/bench_stats.h"
#include "editor/app/studio_app.h"
#include "editor/app/tools_dock_panel.h"
#include "editor/tools_dock/tool_dock_model.h"
#include "editor/editor_state.h"
#include "editor/services/frame_phases.h"
#include "editor/shell/studio_shell.h"
#include "engine/core/target_platform.h"
#include "engine/render/camera.h"
#include "engine/world/scene_templates.h"
#include "imgui.h"
#include "imgui_internal.h"
#include "runtime/cli/cli_output.h"
#include "runtime/cli/program_args.h"
#include "runtime/player/windowed_player.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWarmUpFrames = 10;
constexpr std::string_view kProgram = "bench_studio_frame";
constexpr int kDefaultFrames = 120;
constexpr std::int64_t kMostFrames = 100000;

void print_bench_usage(std::ostream& out) {
    out << "Usage: bench_studio_frame [frames]\n"
        << "       bench_studio_frame --help | --version\n"
        << "Measures the studio's frame at 1480x920 on ten runs (idle on the blank sandbox with its image kept and\n"
        << "drawn every frame, the stadium idle and orbiting with the panels and in photo mode, those three with\n"
        << "each pass timed on the device, and the stadium and the blank sandbox idle with the Console & Profiler\n"
        << "tab shown) and the windowed player's frame on the stadium (drawn from the views the studio's orbit\n"
        << "showed, with and without its passes timed on the device, and from its own camera), each for [frames]\n"
        << "measured frames (1 to 100000, default 120) after 10 warm-up frames, the orbit with the panels and the\n"
        << "player on its views in three rounds one after the other, and both programs' cold and warm\n"
        << "starts (a fresh home for each cold one); prints each run's frame times, where the frame goes by phase,\n"
        << "the start times and the ratios against their anchors. Needs a display.\n";
}

/// The frame count of the command line, or the exit code to end with at once (the help, the version or one
/// error line, written before any window opens).
struct FramesArgument {
    int frames = kDefaultFrames;
    std::optional<int> exit_code;
};

FramesArgument read_frames(int argc, char** argv) {
    namespace rt = quor::runtime;
    const rt::ProgramArguments args = rt::split_program_arguments(argc, argv);
    FramesArgument result;
    const auto refuse = [&result](const std::string& cause) {
        std::cerr << rt::usage_error_line(kProgram, cause) << '\n';
        result.exit_code = 1;
        return result;
    };
    bool frames_given = false;
    for (int i = 1; i < args.count(); ++i) {
        const std::string& arg = args.texts[i];
        const bool plain = !args.operand(i) && !args.attached(i);
        if (const std::optional<int> answered = quor::bench::answer_help_or_version(args, i, kProgram, print_bench_usage)) {
            result.exit_code = answered;
            return result;
        }
        if (plain && rt::looks_like_option(arg)) {
            // The frame count has no option of its own: a name close to it says how it is given instead.
            constexpr std::string_view kNames[] = {"--help", "--version", "--frames"};
            const std::string_view near = rt::closest_name(arg, kNames);
            if (near != "--frames") return refuse(rt::unknown_option_cause(arg, near));
            std::int64_t count = 0;
            const bool number = args.attached(i + 1) && rt::parse_whole_number(args.texts[i + 1], count);
            return refuse(rt::unknown_option_cause(arg) + " (the frame count goes alone: " + std::string(kProgram) +
                          " " + (number ? std::to_string(count) : std::string("<frames>")) + ")");
        }
        if (frames_given) return refuse("unexpected argument " + rt::echoed_value(arg) + " after the frame count");
        if (!rt::whole_number_fault(arg, 1, kMostFrames).empty())
            return refuse(rt::whole_number_error("[frames]", "frames", arg, 1, kMostFrames));
        std::int64_t frames = 0;
        rt::parse_whole_number(arg, frames);
        result.frames = static_cast<int>(frames);
        frames_given = true;
    }
    return result;
}

using quor::bench::mean_ms;
using quor::bench::median_ms;
using quor::editor::FramePhaseTimes;
using quor::ViewportCamera;

/// One studio run: what it shows and how.
struct StudioRun {
    const char* label;
    bool blank_sandbox;  ///< loads the blank sandbox at the first frame (else the stadium it opens on stays)
    bool redraw;         ///< draws the viewport's image every frame, changed or not
    bool orbit;          ///< turns the camera a little every frame
    bool photo;          ///< photo mode: the panels hidden, play paused
    bool on_device;      ///< each pass waited for, so the profile shows what the device took for it
    bool profiler = false;  ///< the dock shows its Console & Profiler tab (brought to the front at the first frames)
};

enum RunIndex {
    kIdle, kIdleRedrawn, kStadiumIdle, kStadiumOrbit, kPhotoOrbit,
    kStadiumIdleOnDevice, kStadiumOrbitOnDevice, kPhotoOrbitOnDevice, kStadiumProfiler, kIdleProfiler, kRunCount
};
constexpr StudioRun kStudioRuns[kRunCount] = {
    {"idle, blank sandbox, image kept while unchanged", true, false, false, false, false},
    {"idle, blank sandbox, image drawn every frame (anchor)", true, true, false, false, false},
    {"stadium idle, players animating, panels shown", false, false, false, false, false},
    {"stadium orbiting, panels shown", false, false, true, false, false},
    {"stadium orbiting, photo mode", false, false, true, true, false},
    {"stadium idle, panels shown, passes timed on the device", false, false, false, false, true},
    {"stadium orbiting, panels shown, passes timed on the device", false, false, true, false, true},
    {"stadium orbiting, photo mode, passes timed on the device", false, false, true, true, true},
    {"stadium idle, Console & Profiler tab shown", false, false, false, false, false, true},
    {"idle, blank sandbox, Console & Profiler tab shown", true, false, false, false, false, true},
};

/// Asks the tab bar holding the dock tab `tab` to select it, as a click on the tab does; false when no bar holds it.
/// The tab is found by its id (the part of its name after "###", its English label), so in either language.
bool focus_dock_tab(quor::editor::ToolTab which) {
    const std::string id = "###" + std::string(quor::editor::tool_tab_row(which).english);
    ImGuiContext& g = *ImGui::GetCurrentContext();
    for (int n = 0; n < g.TabBars.GetMapSize(); ++n) {
        ImGuiTabBar* bar = g.TabBars.TryGetMapData(n);
        if (bar == nullptr) continue;
        for (ImGuiTabItem& tab : bar->Tabs) {
            const std::string_view name = ImGui::TabBarGetTabName(bar, &tab);
            if (name.size() < id.size() || name.substr(name.size() - id.size()) != id) continue;
            ImGui::TabBarQueueFocus(bar, &tab);
            return true;
        }
    }
    return false;
}

struct RunResult {
    std::vector<double> ms;       ///< frame to frame, after the warm-up
    FramePhaseTimes phases{};     ///< summed over the measured frames
    std::size_t phase_frames = 0;
    std::uint64_t reused = 0;     ///< frames whose viewport image was kept
    std::uint64_t ui_kept = 0;    ///< frames the window already showed exactly (not drawn again)
    double start_ms = 0.0;        ///< from the call to the first presented frame
    double first_image_ms = 0.0;  ///< from the call to the first presented frame that drew the viewport's image
    std::uint32_t draw_calls = 0;
    std::uint32_t scene_width = 0;  ///< the viewport's image at the last frame
    std::uint32_t scene_height = 0;
    std::vector<ViewportCamera> cameras;  ///< the camera the image was drawn from, per measured frame
};

/// A home of its own for one start: nothing of an earlier start (settings, caches) is found there. The XDG folders
/// follow it; the display's authority stays where it was (keep_display_authority at the start).
void use_home(const fs::path& home) {
    ::setenv("HOME", home.c_str(), 1);
    for (const char* var : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "MESA_SHADER_CACHE_DIR"}) ::unsetenv(var);
}

fs::path use_fresh_home(const fs::path& under, const std::string& name) {
    const fs::path home = quor::bench::fresh_folder(under, name);
    use_home(home);
    return home;
}

/// Starts measured from fresh homes and again from a home used before.
constexpr int kStarts = 3;
/// Rounds of the studio orbiting with its panels, each followed at once by the player drawing its views: the two
/// frames are set against each other over the rounds, so a machine that slows down or speeds up between runs moves
/// both alike.
constexpr int kRounds = 3;

FramePhaseTimes per_frame(const RunResult& r) {
    FramePhaseTimes out = r.phases;
    if (r.phase_frames > 0)
        for (double& v : out) v /= static_cast<double>(r.phase_frames);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const FramesArgument argument = read_frames(argc, argv);
    if (argument.exit_code) return *argument.exit_code;
    const int frames = argument.frames;
    quor::bench::keep_display_authority();  // before any start moves HOME
    const quor::bench::DisplayHold display;  // the display does not reset between the starts
    const fs::path dir = fs::temp_directory_path() / ("quor_bench_studio_" + std::to_string(::getpid()));
    fs::create_directories(dir);

    // The studio runs: a home with no last project opens on the stadium template. `frames_after` frames past the
    // warm-up are measured (0 for a start alone: it ends a few frames after the viewport's first image).
    const auto run_studio_frames = [&](const StudioRun& run, RunResult& out, int frames_after) {
        quor::editor::StudioHooks hooks;
        hooks.redraw_viewport_every_frame = run.redraw;
        hooks.time_passes_on_device = run.on_device;
        hooks.shader_warm_up = true;  // as a start without hooks
        std::uint64_t reused_at_warm_up = 0;
        std::uint64_t kept_at_warm_up = 0;
        Clock::time_point last{};
        const Clock::time_point started = Clock::now();
        hooks.before_frame = [&](quor::editor::StudioFrameProbe& probe) {
            const auto now = Clock::now();
            if (probe.presented_frames >= 1 && out.start_ms == 0.0)
                out.start_ms = std::chrono::duration<double, std::milli>(now - started).count();
            if (probe.viewport_frames_drawn >= 1 && out.first_image_ms == 0.0)
                out.first_image_ms = std::chrono::duration<double, std::milli>(now - started).count();
            if (probe.frame > kWarmUpFrames) {
                out.ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
                const FramePhaseTimes& phases = quor::editor::studio_frame_phases().last();
                for (std::size_t k = 0; k < phases.size(); ++k) out.phases[k] += phases[k];
                ++out.phase_frames;
                out.cameras.push_back(probe.state->active_render_camera());
            }
            if (probe.frame == kWarmUpFrames) {
                reused_at_warm_up = probe.viewport_frames_reused;
                kept_at_warm_up = probe.ui_frames_kept;
            }
            last = now;
            out.draw_calls = probe.ui_draw_calls;
            out.scene_width = probe.scene_width;
            out.scene_height = probe.scene_height;
            if (probe.frame == 1) {
                if (run.blank_sandbox) probe.shell->guard.runners.load_template(quor::ProjectTemplate::BlankSandbox);
                if (run.photo) probe.state->viewport.photo_mode = true;
            }
            if (run.profiler && probe.frame >= 2 && probe.frame < kWarmUpFrames &&
                quor::editor::tools_dock_state().open_tab != quor::editor::ToolTab::ConsoleProfiler)
                focus_dock_tab(quor::editor::ToolTab::ConsoleProfiler);
            if (run.orbit) probe.state->viewport.camera.yaw += 0.004f;
            if (frames_after == 0) {
                if ((out.first_image_ms > 0.0 && probe.frame >= 3) || probe.frame >= 600) quor::editor::push_studio_quit_request();
                return;
            }
            if (run.profiler && probe.frame == kWarmUpFrames &&
                quor::editor::tools_dock_state().open_tab != quor::editor::ToolTab::ConsoleProfiler)
                std::fprintf(stderr, "the Console & Profiler tab did not open: its rows measure without it\n");
            if (probe.frame == static_cast<std::uint64_t>(kWarmUpFrames + frames_after)) {
                out.reused = probe.viewport_frames_reused - reused_at_warm_up;
                out.ui_kept = probe.ui_frames_kept - kept_at_warm_up;
                quor::editor::push_studio_quit_request();
            }
        };
        std::ostringstream err;
        const int code = quor::editor::run_studio(argv[0], err, &hooks);
        if (code != 0) std::fprintf(stderr, "studio exited with %d: %s", code, err.str().c_str());
        return code == 0;
    };
    // Cold starts, each from a fresh home, then warm ones from the last of those homes; the measured runs follow
    // there too (warm).
    std::vector<RunResult> studio_cold(kStarts), studio_warm(kStarts);
    fs::path studio_home;
    for (int k = 0; k < kStarts; ++k) {
        studio_home = use_fresh_home(dir, "studio-cold-" + std::to_string(k));
        if (!run_studio_frames(kStudioRuns[kStadiumIdle], studio_cold[k], 0)) return 1;
    }
    for (int k = 0; k < kStarts; ++k)
        if (!run_studio_frames(kStudioRuns[kStadiumIdle], studio_warm[k], 0)) return 1;
    // The orbit with the panels is measured in the rounds beside the player, below.
    std::array<RunResult, kRunCount> results;
    for (std::size_t r = 0; r < kRunCount; ++r)
        if (r != kStadiumOrbit && !run_studio_frames(kStudioRuns[r], results[r], frames)) return 1;

    // The player on the same scene.
    const std::optional<fs::path> archive = quor::bench::export_bench_stadium(dir);
    if (!archive) return 1;
    const quor::runtime::WindowedPlayerRequest play{archive->string(), quor::TargetPlatform::LinuxX64, argv[0]};
    // The player's runs: a start alone, or frames measured after the warm-up. A measured run shows what the studio
    // showed while it orbited, frame by frame (its warm-up the first of those views), unless it follows the game's
    // own camera; its passes can be waited for on the device and summed there (shadows, main, post).
    const std::vector<ViewportCamera>* studio_view = &results[kStadiumOrbit].cameras;
    struct PlayerRun {
        double start_ms = 0.0;
        std::vector<double> ms;
        std::array<double, 3> passes{};  ///< mean per measured frame when timed on the device
    };
    const auto run_player = [&](PlayerRun& out, int frames_after, bool own_camera, bool on_device) {
        Clock::time_point last{};
        const Clock::time_point started = Clock::now();
        quor::runtime::PlayerHooks hooks;
        hooks.time_passes_on_device = on_device;
        hooks.before_frame = [&](quor::runtime::PlayerFrameProbe& probe) {
            const auto now = Clock::now();
            if (probe.presented_frames >= 1 && out.start_ms == 0.0)
                out.start_ms = std::chrono::duration<double, std::milli>(now - started).count();
            const bool measured = frames_after > 0 && probe.frame > kWarmUpFrames;
            if (measured) out.ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            if (frames_after > 0 && !own_camera && !studio_view->empty()) {
                const std::size_t at = probe.frame > kWarmUpFrames ? probe.frame - kWarmUpFrames - 1 : 0;
                probe.view_camera = (*studio_view)[std::min(at, studio_view->size() - 1)];
            }
            if (measured && on_device) {
                out.passes[0] += probe.shadows_ms;
                out.passes[1] += probe.main_ms;
                out.passes[2] += probe.post_ms;
            }
            last = now;
            const std::uint64_t end = frames_after == 0 ? 3 : static_cast<std::uint64_t>(kWarmUpFrames + frames_after);
            if ((frames_after == 0 && out.start_ms > 0.0 && probe.frame >= end) || (frames_after > 0 && probe.frame == end))
                quor::runtime::push_player_close_request();
        };
        const int code = quor::runtime::run_windowed_player(play, std::cerr, &hooks);
        if (code != 0) std::fprintf(stderr, "player exited with %d\n", code);
        if (!out.ms.empty())
            for (double& v : out.passes) v /= static_cast<double>(out.ms.size());
        return code == 0;
    };
    std::vector<PlayerRun> player_cold_runs(kStarts), player_warm_runs(kStarts);
    fs::path player_home;
    for (int k = 0; k < kStarts; ++k) {
        player_home = use_fresh_home(dir, "player-cold-" + std::to_string(k));
        if (!run_player(player_cold_runs[k], 0, false, false)) return 1;
    }
    for (int k = 0; k < kStarts; ++k)
        if (!run_player(player_warm_runs[k], 0, false, false)) return 1;
    // The rounds: the studio orbiting with its panels (from the studio's home), then the player on those views (from
    // the player's). The first round's studio run is the orbit's row everywhere else.
    std::vector<RunResult> orbit_rounds(kRounds);
    std::vector<PlayerRun> player_rounds(kRounds);
    for (int k = 0; k < kRounds; ++k) {
        use_home(studio_home);
        if (!run_studio_frames(kStudioRuns[kStadiumOrbit], orbit_rounds[k], frames)) return 1;
        use_home(player_home);
        studio_view = &orbit_rounds[k].cameras;
        if (!run_player(player_rounds[k], frames, false, false)) return 1;
    }
    results[kStadiumOrbit] = orbit_rounds[0];
    studio_view = &results[kStadiumOrbit].cameras;
    PlayerRun player_on_device, player_own_camera;
    const bool player_ok = run_player(player_on_device, frames, false, true) && run_player(player_own_camera, frames, true, false);
    fs::remove_all(dir);
    if (!player_ok) return 1;
    std::vector<double> player_cold, player_warm;
    for (const PlayerRun& r : player_cold_runs) player_cold.push_back(r.start_ms);
    for (const PlayerRun& r : player_warm_runs) player_warm.push_back(r.start_ms);
    const std::vector<double>& player_ms = player_rounds[0].ms;
    std::vector<double> orbit_round_ms, player_round_ms;
    for (int k = 0; k < kRounds; ++k) {
        orbit_round_ms.insert(orbit_round_ms.end(), orbit_rounds[k].ms.begin(), orbit_rounds[k].ms.end());
        player_round_ms.insert(player_round_ms.end(), player_rounds[k].ms.begin(), player_rounds[k].ms.end());
    }

    const auto fps = [](double ms) { return ms > 0.0 ? 1000.0 / ms : 0.0; };
    const auto ratio = [](double a, double b) { return b > 0.0 ? a / b : 0.0; };
    std::printf("studio frames at 1480x920, %d measured after %d warm-up frames each\n", frames, kWarmUpFrames);
    for (std::size_t r = 0; r < kRunCount; ++r) {
        if (kStudioRuns[r].on_device) continue;
        const RunResult& res = results[r];
        std::printf("  %-54s mean %7.2f ms  median %7.2f ms  (%5.1f frames/s, %llu images kept)\n", kStudioRuns[r].label,
                    mean_ms(res.ms), median_ms(res.ms), fps(mean_ms(res.ms)), static_cast<unsigned long long>(res.reused));
    }
    std::printf("  windowed player, stadium, 1280x720, the studio's views  mean %7.2f ms  median %7.2f ms  (%5.1f frames/s)\n",
                mean_ms(player_ms), median_ms(player_ms), fps(mean_ms(player_ms)));
    std::printf("  windowed player, stadium, 1280x720, its own camera      mean %7.2f ms  median %7.2f ms  (%5.1f frames/s)\n",
                mean_ms(player_own_camera.ms), median_ms(player_own_camera.ms), fps(mean_ms(player_own_camera.ms)));
    std::printf("where the studio's frame goes (mean per frame; share of the measured phases). A normal frame shows\n"
                "where the program waits for the device; the runs timed on the device wait after each pass instead\n");
    for (const RunIndex r : {kStadiumIdle, kStadiumOrbit, kPhotoOrbit, kIdle, kStadiumIdleOnDevice, kStadiumOrbitOnDevice,
                             kPhotoOrbitOnDevice, kStadiumProfiler, kIdleProfiler}) {
        const FramePhaseTimes phases = per_frame(results[r]);
        double sum = 0.0;
        for (const double v : phases) sum += v;
        std::printf(" %s: %.2f ms in phases, %u UI draw calls\n", kStudioRuns[r].label, sum, results[r].draw_calls);
        std::printf("%s", quor::editor::frame_phase_table(phases).c_str());
    }
    // Starts: the studio's first presented frame and its viewport's first image against the player's first frame
    // (which is its image), cold and warm, each the median of its starts.
    const auto starts_of = [](const std::vector<RunResult>& runs, bool image) {
        std::vector<double> v;
        for (const RunResult& r : runs) v.push_back(image ? r.first_image_ms : r.start_ms);
        return v;
    };
    const double studio_start = median_ms(starts_of(studio_warm, false));
    const double player_start = median_ms(player_warm);
    std::printf("starts (median of %d each; cold: each from a fresh home, warm: from a home used before)\n", kStarts);
    for (const bool cold : {true, false}) {
        const std::vector<RunResult>& studio = cold ? studio_cold : studio_warm;
        const double player = median_ms(cold ? player_cold : player_warm);
        const double image = median_ms(starts_of(studio, true));
        std::printf("  %s: studio first frame %.0f ms, viewport's first 3D image %.0f ms; player first frame %.0f ms\n",
                    cold ? "cold" : "warm", median_ms(starts_of(studio, false)), image, player);
        std::printf("  %s: first 3D image / player start: %.2f (goal <= 1)\n", cold ? "cold" : "warm", ratio(image, player));
    }
    const auto work_ms = [&](RunIndex r) {
        double sum = 0.0;
        for (const double v : per_frame(results[r])) sum += v;
        return sum;
    };
    // What the panels take of the frame, at the frame's own view size: the UI's build and drawing.
    for (const RunIndex r : {kStadiumOrbit, kStadiumOrbitOnDevice}) {
        const FramePhaseTimes phases = per_frame(results[r]);
        const double ui = phases[static_cast<std::size_t>(quor::editor::FramePhase::UiBuild)] +
                          phases[static_cast<std::size_t>(quor::editor::FramePhase::UiDraw)];
        std::printf("panels' share of the frame (%s): UI build and drawing %.2f ms of %.2f ms in phases, %.0f%%\n",
                    kStudioRuns[r].label, ui, work_ms(r), 100.0 * ratio(ui, work_ms(r)));
    }
    // Pass by pass on the device: the studio orbiting with its panels against the player, each pass waited for.
    {
        const RunResult& studio = results[kStadiumOrbitOnDevice];
        const FramePhaseTimes phases = per_frame(studio);
        const auto at = [&](quor::editor::FramePhase p) { return phases[static_cast<std::size_t>(p)]; };
        using quor::editor::FramePhase;
        const double studio_passes[4] = {at(FramePhase::ViewportShadows), at(FramePhase::ViewportMain),
                                         at(FramePhase::ViewportPost), at(FramePhase::UiDraw)};
        const std::array<double, 3>& p = player_on_device.passes;
        const double player_row[4] = {p[0], p[1], p[2], 0.0};
        const char* names[4] = {"shadow passes", "main pass", "tone-mapping pass", "UI pass (studio only)"};
        std::printf("on the device, stadium orbiting: studio (image %ux%u in a 1480x920 window) / player (1280x720)\n",
                    studio.scene_width, studio.scene_height);
        double studio_sum = 0.0, player_sum = 0.0;
        for (int k = 0; k < 4; ++k) {
            std::printf("  %-24s studio %7.2f ms  player %7.2f ms\n", names[k], studio_passes[k], player_row[k]);
            studio_sum += studio_passes[k];
            player_sum += player_row[k];
        }
        std::printf("  %-24s studio %7.2f ms  player %7.2f ms  ratio %.2f\n", "passes in all", studio_sum, player_sum,
                    ratio(studio_sum, player_sum));
        std::printf("  frame, passes waited for: studio %.2f ms, player %.2f ms\n", mean_ms(studio.ms),
                    mean_ms(player_on_device.ms));
    }
    std::printf("photo mode (the image over the whole window, a larger view) / panels shown, stadium orbiting: %.2f\n",
                ratio(mean_ms(results[kPhotoOrbit].ms), mean_ms(results[kStadiumOrbit].ms)));
    std::printf("idle frame's work: image kept %.3f ms, drawn every frame %.2f ms\n", work_ms(kIdle), work_ms(kIdleRedrawn));
    std::printf("idle speed-up against the anchor: %.2fx (goal >= 5)\n", ratio(work_ms(kIdleRedrawn), work_ms(kIdle)));
    std::printf("warm start to first frame / player start: %.2f (goal <= 1.5)\n", ratio(studio_start, player_start));
    // The player draws what the studio's viewport showed, at its own window size; its own camera follows one
    // player closely (a few thousand triangles against the studio's wide view of the whole stadium), so that
    // ratio sets two pictures against each other and is printed for comparison only.
    std::printf("studio orbiting with panels / player frame, the same views, round by round:");
    for (int k = 0; k < kRounds; ++k) std::printf(" %.2f", ratio(mean_ms(orbit_rounds[k].ms), mean_ms(player_rounds[k].ms)));
    std::printf("\n");
    std::printf("studio orbiting with panels / player frame, the same views (stadium, %d rounds): %.2f (goal <= 1.1)\n",
                kRounds, ratio(mean_ms(orbit_round_ms), mean_ms(player_round_ms)));
    std::printf("studio orbiting with panels / player frame on its own camera: %.2f\n",
                ratio(mean_ms(results[kStadiumOrbit].ms), mean_ms(player_own_camera.ms)));
    // The tab that shows what the frame costs must not be what costs it.
    std::printf("stadium idle with the Console & Profiler tab / without it: %.2f (goal <= 1.2)\n",
                ratio(mean_ms(results[kStadiumProfiler].ms), mean_ms(results[kStadiumIdle].ms)));
    std::printf("idle frame's work with the Console & Profiler tab %.3f ms, %llu of %d UI frames kept (goal: most)\n",
                work_ms(kIdleProfiler), static_cast<unsigned long long>(results[kIdleProfiler].ui_kept), frames);
    // A report that could not be written is a failed run.
    return quor::bench::finish_printed_figures(0);
}
