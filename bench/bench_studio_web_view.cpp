// The cost of the live web game drawn in the studio's viewport: the studio's frame (wall time and CPU per
// frame, the web processes' CPU included) while it shows an animated page that draws a new frame every
// studio frame, next to its idle frame showing the 3D stadium scene (the anchor); and the page's frame
// latency on its own: from a script changing the page's colour to the first frame handed over that shows it.
// Run under a display, e.g.:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/bench_studio_web_view [frames]
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_command_line.h"
#include "bench/bench_stats.h"
#include "editor/app/studio_app.h"
#include "editor/editor_state.h"
#include "editor/session/web_view.h"
#include "editor/shell/studio_live_game.h"
#include "editor/shell/studio_shell.h"
#include "platform/webview/offscreen_web_page.h"
#include "tests/platform/webview/web_page_test_util.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Counted in calls of the before_frame hook, and only in those where the view is ready: the 3D
// scene counts from the first call, the page from the first call that finds an image. Page loading
// therefore stays out of the measured frames.
constexpr int kWarmUpFrames = 60;

/// Blocks moving every animation frame, so the page hands over a new frame for each one it may draw.
constexpr const char* kAnimatedPage = R"(<!doctype html>
<html><head><style>
html, body { margin: 0; height: 100%; background: #1030c0; overflow: hidden; }
.b { position: absolute; width: 120px; height: 120px; }
</style></head><body>
<div class="b" id="a" style="background:#e01010"></div><div class="b" id="b" style="background:#10d020"></div>
<p style="position:absolute;left:24px;bottom:8px;font:bold 40px sans-serif;color:#fff">QUOR BENCH</p>
<script>
function step(t) {
  var x = (t / 4) % (innerWidth - 120);
  document.getElementById('a').style.transform = 'translate(' + x + 'px, 40px)';
  document.getElementById('b').style.transform = 'translate(' + (innerWidth - 120 - x) + 'px, 200px)';
  requestAnimationFrame(step);
}
requestAnimationFrame(step);
</script></body></html>
)";

/// CPU time of this process, all threads, in milliseconds.
double own_cpu_ms() {
    // User and system time are added together. For example, 1 s and 200000 us of user time plus
    // 300000 us of system time give 1000 + 500 = 1500 ms.
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return (use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000.0 + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1000.0;
}

/// CPU time of the web engine's child processes, in milliseconds.
double web_processes_cpu_ms() {
    double ms = 0.0;
    // The process times are counted in clock ticks. At 100 ticks per second one tick is 10 ms, so
    // utime + stime = 7 adds 70 ms.
    const double tick_ms = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    // Linux keeps only the first 15 characters of a process name, so the second name is cut to
    // that length and would not match if written in full.
    for (const char* name : {"WPEWebProcess", "WPENetworkProce"}) {
        for (const quor::webview::test::ChildProcess& child : quor::webview::test::child_processes(name)) {
            // After the name: the state (field 3), then fields 4 on; utime and stime are 14 and 15.
            const std::vector<std::string> fields = quor::webview::test::stat_fields_after_name(child.pid);
            // Index 0 holds field 3, so field n sits at index n - 3: utime at 11 and stime at 12.
            // A process whose list is too short to reach index 12 is skipped instead of read out
            // of bounds.
            if (fields.size() <= 12) continue;
            const unsigned long long utime = std::strtoull(fields[11].c_str(), nullptr, 10);
            const unsigned long long stime = std::strtoull(fields[12].c_str(), nullptr, 10);
            ms += static_cast<double>(utime + stime) * tick_ms;
        }
    }
    return ms;
}

// The result of one studio run. The CPU figures are totals over the measured frames, not per
// frame; main divides them. frame_ms holds one interval per measured frame.
struct Run {
    std::vector<double> frame_ms;
    double own_cpu_ms = 0.0;
    double web_cpu_ms = 0.0;
    std::uint32_t view_width = 0;
    std::uint32_t view_height = 0;
    // Turns false only when the live game could not be started. The studio then quits during
    // warm-up, so frame_ms stays empty and the CPU totals stay zero.
    bool shown = true;
};

/// Runs the studio for `frames` measured frames; with `game` it shows that web game in the viewport first.
Run run_studio_frames(const char* program, int frames, const fs::path& game) {
    // The hook below captures these locals by reference. That holds because run_studio is called,
    // and returns, within this function.
    Run run;
    Clock::time_point last{};
    int measured = -1;  // frames measured so far; -1 while warming up
    int waited = 0;
    double cpu0 = 0.0, web0 = 0.0;
    quor::editor::StudioHooks hooks;
    hooks.before_frame = [&](quor::editor::StudioFrameProbe& probe) {
        quor::editor::EditorState& s = *probe.state;
        const auto now = Clock::now();
        if (measured < 0) {
            if (!game.empty() && probe.frame == 3) {
                run.shown = quor::editor::start_embedded_live_game(s, game, "index.html");
                if (!run.shown) s.session.quit_requested = true;
            }
            // Without a game the view counts as ready at once. With one, the web view must exist
            // and already have an image, so warm-up cannot pass on a blank viewport.
            const bool ready = game.empty() || (s.session.web_view != nullptr && s.session.web_view->image() != nullptr);
            // The short circuit keeps waited from growing until the view is ready. The call that
            // reaches kWarmUpFrames records no interval: it only takes the CPU baselines and the
            // view size, and sets measured to 0.
            if (ready && ++waited >= kWarmUpFrames) {
                measured = 0;
                cpu0 = own_cpu_ms();
                web0 = web_processes_cpu_ms();
                run.view_width = static_cast<std::uint32_t>(probe.shell->web_view_rect.width);
                run.view_height = static_cast<std::uint32_t>(probe.shell->web_view_rect.height);
            }
        } else if (measured < frames) {
            // The time between two successive hook calls, so it covers a whole studio frame. The
            // first interval starts at the call that took the baselines.
            run.frame_ms.push_back(std::chrono::duration<double, std::milli>(now - last).count());
            // With frames = 240, the 240 calls after the baseline call add 240 intervals, and the
            // last of them also closes the CPU totals, so wall time and CPU span the same frames.
            // Calls that still arrive while the studio quits match neither branch and change
            // nothing.
            if (++measured == frames) {
                run.own_cpu_ms = own_cpu_ms() - cpu0;
                run.web_cpu_ms = web_processes_cpu_ms() - web0;
                s.session.quit_requested = true;
            }
        }
        // Set on every call, warm-up included, so that the first measured interval has a valid
        // start.
        last = now;
    };
    std::ostringstream err;
    // Runs the whole studio session. A failure ends the process, so callers only ever receive a
    // Run from a session that returned zero.
    if (quor::editor::run_studio(program, err, &hooks) != 0) {
        std::fprintf(stderr, "studio failed: %s", err.str().c_str());
        std::exit(1);
    }
    return run;
}

/// Milliseconds from a script changing the page's background to the first frame handed over showing it.
std::vector<double> page_latencies(std::uint32_t width, std::uint32_t height, int samples) {
    using namespace quor::webview;
    std::vector<double> out;
    PageSettings settings;
    settings.width = width;
    settings.height = height;
    settings.transparent_background = false;
    std::string error;
    auto page = OffscreenWebPage::create(settings, &error);
    if (!page) {
        std::fprintf(stderr, "no page: %s\n", error.c_str());
        return out;
    }
    page->set_visible(true);
    page->load_html("<html><body style='margin:0;background:#000000'></body></html>", "about:blank");
    // The scripts below change document.body, so the page has to finish loading first.
    test::pump_until(*page, [&] { return page->health().loads_finished > 0; });
    for (int i = 0; i < samples; ++i) {
        // The levels alternate 200, 40, 200 and so on, and the page starts at 0. Each sample thus
        // waits for a red value that the previous one did not show, and a late frame with the old
        // colour cannot end it early.
        const std::uint8_t level = static_cast<std::uint8_t>(i % 2 == 0 ? 200 : 40);
        char script[96];
        std::snprintf(script, sizeof script, "document.body.style.background='rgb(%d,0,0)'", level);
        // Taken before run_script, so the cost of handing over the script is part of the latency.
        const auto asked = Clock::now();
        page->run_script(script);
        bool seen = false;
        test::pump_until(*page, [&] {
            page->take_frame([&](const PageFrame& f) {
                // Points at the middle pixel, with four bytes per pixel and stride bytes per row.
                // For a 1280x800 frame with a stride of 5120 the offset is 400 * 5120 + 640 * 4 =
                // 2050560. Byte 2 is compared with the script's red value.
                const std::uint8_t* p = f.pixels + std::size_t(f.height / 2) * f.stride + std::size_t(f.width / 2) * 4;
                if (p[2] == level) seen = true;
            });
            return seen;
        }, nullptr, std::chrono::seconds(5));
        // A colour that is not seen within the wait adds no sample, so the result can be shorter
        // than samples.
        if (seen) out.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
    }
    return out;
}

constexpr std::string_view kProgram = "bench_studio_web_view";

void print_usage(std::ostream& out) {
    out << "Usage: bench_studio_web_view [frames]\n"
        << "       bench_studio_web_view --help | --version\n"
        << "[frames]: studio frames measured per run, 1 to 100000 (default 240).\n"
        << "The cost of the live web game drawn in the studio's viewport: the studio's frame (wall time and CPU per\n"
        << "frame, the web processes' CPU included) while it shows an animated page that draws a new frame every\n"
        << "studio frame, next to its idle frame showing the 3D stadium scene (the anchor); and the page's frame\n"
        << "latency on its own: from a script changing the page's colour to the first frame handed over that shows it.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args =
        quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 1);
    if (args.exit_code) return *args.exit_code;
    const std::optional<std::int64_t> frames_read = args.whole_number(0, kProgram, "[frames]", "frames", 1, 100000, 240);
    if (!frames_read) return quor::runtime::kExitUsage;
    const int frames = static_cast<int>(*frames_read);
    // The process id in the name keeps benches running at the same time out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("quor_bench_web_view_" + std::to_string(::getpid()));
    fs::create_directories(dir / "game");
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before the studio loads it.
    std::ofstream(dir / "game" / "index.html") << kAnimatedPage;
    ::setenv("HOME", dir.c_str(), 1);

    // An empty path selects the 3D scene. Both runs measure the same number of frames, which the
    // ratios below rely on.
    const Run scene = run_studio_frames(argv[0], frames, {});
    const Run page = run_studio_frames(argv[0], frames, dir / "game");
    if (!page.shown) {
        std::fprintf(stderr, "the studio shows no web view in this build\n");
        fs::remove_all(dir);
        return 1;
    }
    // Uses the view size recorded in the page run, so the latency belongs to the same page area.
    // The lower bound of 1 keeps a size of zero from reaching the page.
    const std::vector<double> latency = page_latencies(std::max(page.view_width, 1u), std::max(page.view_height, 1u), 40);
    // Removed only now because HOME points to this directory during the studio runs and the
    // latency test.
    fs::remove_all(dir);

    const auto report = [&](const char* what, const Run& r) {
        const double n = static_cast<double>(r.frame_ms.size());
        std::printf("  %-34s mean %6.2f ms  median %6.2f ms  CPU/frame: studio %6.2f ms + web processes %6.2f ms\n", what,
                    quor::bench::mean_ms(r.frame_ms), quor::bench::median_ms(r.frame_ms), r.own_cpu_ms / n,
                    r.web_cpu_ms / n);
    };
    std::printf("studio frame with the live web game in the viewport vs the 3D scene, 1480x920 window, %d frames each\n",
                frames);
    report("3D stadium scene (anchor):", scene);
    char label[64];
    std::snprintf(label, sizeof label, "animated page, %ux%u view:", page.view_width, page.view_height);
    report(label, page);
    const double scene_cpu = (scene.own_cpu_ms + scene.web_cpu_ms) / frames;
    const double page_cpu = (page.own_cpu_ms + page.web_cpu_ms) / frames;
    // The tiny lower bounds keep a zero scene figure from causing a division by zero. A page mean
    // of 6 ms against a scene mean of 4 ms prints 1.50.
    std::printf("  ratio page / scene: frame time %.2f, CPU per frame %.2f\n",
                quor::bench::mean_ms(page.frame_ms) / std::max(quor::bench::mean_ms(scene.frame_ms), 1e-9),
                page_cpu / std::max(scene_cpu, 1e-9));
    std::printf("  page frame latency (script to frame handed over, %zu samples): mean %.2f ms  median %.2f ms\n",
                latency.size(), quor::bench::mean_ms(latency), quor::bench::median_ms(latency));
    return 0;
}
