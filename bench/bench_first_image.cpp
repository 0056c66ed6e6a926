// The studio's first 3D image against the windowed player's first frame, each start a process of its own, as a
// user starts either program: rounds of a cold start (a fresh home, so no cache of an earlier start, the driver's
// shader cache among them, is there) and a warm one (the home of an earlier start of the same program), the
// programs' order turned from round to round and cold and warm taking turns to go first. Each start is timed from
// the moment its process is launched to the frame after the one that drew the image (the studio's first frame
// that drew its viewport's scene; the player's first frame, which is its image); the process's CPU time (every
// thread's) is read at its third presented frame, and not before its image. Printed: every round's times and
// ratios, the medians, the highest ratio, the phases of the studio's first image frame (median over the rounds,
// cold and warm) and the machine's load before and after. With --baseline (up to three times), the studio starts of
// other builds of this program run in the same rounds beside this build's (the order turned over them all), so
// builds compare on one machine.
// Run under a display, e.g.: xvfb-run -a -s "-screen 0 1600x1000x24 -noreset" build/bench/bench_first_image [rounds]
// (rounds 1 to 100, default 13; "--help" and "--version" answer without a display).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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
#include "editor/services/frame_phases.h"
#include "engine/core/target_platform.h"
#include "runtime/cli/cli_output.h"
#include "runtime/cli/program_args.h"
#include "runtime/player/windowed_player.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProgram = "bench_first_image";
constexpr int kDefaultRounds = 13;
constexpr std::int64_t kMostRounds = 100;
/// The other builds' studios one run compares at most.
constexpr std::size_t kMostBaselines = 3;
/// The child's environment variable with the launch time (CLOCK_MONOTONIC nanoseconds) its times count from.
constexpr const char* kLaunchedVariable = "QUOR_BENCH_LAUNCHED_NS";
/// Longest a start may take before it is ended and the run fails.
constexpr int kStartTimeoutMs = 180000;
/// The frames a studio start runs at most when no image comes.
constexpr std::uint64_t kMostStudioFrames = 600;

void print_usage(std::ostream& out) {
    out << "Usage: bench_first_image [rounds] [--baseline <program>]...\n"
        << "       bench_first_image --start studio|player [archive]\n"
        << "       bench_first_image --help | --version\n"
        << "Starts the studio and the windowed player (on the stadium exported into a game archive) as processes of\n"
        << "their own, [rounds] times each (1 to 100, default 13), cold (a fresh home) and warm (the home of an\n"
        << "earlier start), and prints each start's time from launch to its first 3D image, the studio's against the\n"
        << "player's per round, the medians, the highest ratio, the CPU time to the third frame, the phases of the\n"
        << "studio's first image frame and the machine's load. --baseline runs the studio starts of another build\n"
        << "of this program in the same rounds (given up to three times, three other builds). --start runs one start\n"
        << "in this process and prints its figures on one line (what each round's process does). Needs a display.\n";
}

double monotonic_ms() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

double cpu_ms() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

std::string load_average() {
    std::ifstream in("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    if (!(in >> one >> five >> fifteen)) return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f, %.2f, %.2f (1, 5, 15 min)", one, five, fifteen);
    return text;
}

/// What one start measured, as its process prints it on one line.
struct StartFigures {
    double first_frame_ms = 0.0;  ///< launch to the frame after the first presented one
    double image_ms = 0.0;        ///< launch to the frame after the first one that drew the 3D image
    double cpu_third_ms = 0.0;    ///< the process's CPU time at its third presented frame (and not before the image)
    quor::editor::FramePhaseTimes phases{};  ///< the studio's first image frame (zeros for the player)
};

std::string figures_line(const StartFigures& f) {
    std::ostringstream out;
    out.precision(6);
    out << f.first_frame_ms << ' ' << f.image_ms << ' ' << f.cpu_third_ms;
    for (const double v : f.phases) out << ' ' << v;
    return out.str();
}

std::optional<StartFigures> read_figures(const std::string& line) {
    std::istringstream in(line);
    StartFigures f;
    if (!(in >> f.first_frame_ms >> f.image_ms >> f.cpu_third_ms)) return std::nullopt;
    for (double& v : f.phases)
        if (!(in >> v)) return std::nullopt;
    return f;
}

// --- one start, in this process ---------------------------------------------------------------------------

int start_studio(const char* program_path, double launched_ms) {
    StartFigures f;
    bool image = false, cpu_read = false;
    quor::editor::StudioHooks hooks;
    hooks.shader_warm_up = true;  // as a start without hooks
    hooks.before_frame = [&](quor::editor::StudioFrameProbe& probe) {
        const double now = monotonic_ms();
        if (probe.presented_frames >= 1 && f.first_frame_ms == 0.0) f.first_frame_ms = now - launched_ms;
        if (probe.viewport_frames_drawn >= 1 && !image) {
            image = true;
            f.image_ms = now - launched_ms;
            f.phases = quor::editor::studio_frame_phases().last();  // the frame that drew it
        }
        if (image && probe.presented_frames >= 3 && !cpu_read) {
            cpu_read = true;
            f.cpu_third_ms = cpu_ms();
        }
        if ((image && cpu_read) || probe.frame >= kMostStudioFrames) quor::editor::push_studio_quit_request();
    };
    std::ostringstream err;
    const int code = quor::editor::run_studio(program_path, err, &hooks);
    if (code != 0 || !image) {
        std::fprintf(stderr, "studio %s: %s\n", code != 0 ? ("exited with " + std::to_string(code)).c_str() : "drew no image",
                     err.str().c_str());
        return 1;
    }
    std::printf("%s\n", figures_line(f).c_str());
    return 0;
}

int start_player(const char* program_path, const std::string& archive, double launched_ms) {
    StartFigures f;
    quor::runtime::PlayerHooks hooks;
    hooks.before_frame = [&](quor::runtime::PlayerFrameProbe& probe) {
        const double now = monotonic_ms();
        if (probe.presented_frames >= 1 && f.image_ms == 0.0) f.first_frame_ms = f.image_ms = now - launched_ms;
        if (probe.presented_frames >= 3 && f.cpu_third_ms == 0.0) {
            f.cpu_third_ms = cpu_ms();
            quor::runtime::push_player_close_request();
        }
    };
    const quor::runtime::WindowedPlayerRequest play{archive, quor::TargetPlatform::LinuxX64, program_path};
    const int code = quor::runtime::run_windowed_player(play, std::cerr, &hooks);
    if (code != 0) {
        std::fprintf(stderr, "player exited with %d\n", code);
        return 1;
    }
    std::printf("%s\n", figures_line(f).c_str());
    return 0;
}

// --- the rounds -------------------------------------------------------------------------------------------

/// Runs `program --start <args...>` with HOME at `home` (the XDG folders and the driver's cache folder following
/// it) and returns its one line of figures; nothing, with the cause on standard error, when it failed.
std::optional<StartFigures> run_start(const std::string& program, const std::vector<std::string>& args,
                                      const fs::path& home, const fs::path& stderr_file) {
    std::vector<std::string> env_texts;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry(*e);
        const std::string_view name = entry.substr(0, entry.find('='));
        if (name == "HOME" || name == "XDG_CACHE_HOME" || name == "XDG_CONFIG_HOME" || name == "XDG_DATA_HOME" ||
            name == "MESA_SHADER_CACHE_DIR" || name == kLaunchedVariable)
            continue;
        env_texts.emplace_back(entry);
    }
    env_texts.push_back("HOME=" + home.string());
    std::vector<std::string> arg_texts{program, "--start"};
    arg_texts.insert(arg_texts.end(), args.begin(), args.end());

    int out_pipe[2];
    if (::pipe2(out_pipe, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "cannot make a pipe: %s\n", std::strerror(errno));
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderr_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The launch time is read last, right before the process starts.
    char launched[48];
    std::snprintf(launched, sizeof launched, "%s=%.6f", kLaunchedVariable, monotonic_ms());
    env_texts.emplace_back(launched);
    std::vector<char*> argv_list, env_list;
    for (std::string& a : arg_texts) argv_list.push_back(a.data());
    argv_list.push_back(nullptr);
    for (std::string& e : env_texts) env_list.push_back(e.data());
    env_list.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv_list.data(), env_list.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out_pipe[1]);
    if (spawned != 0) {
        ::close(out_pipe[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(spawned));
        return std::nullopt;
    }
    std::string output;
    const double deadline = monotonic_ms() + kStartTimeoutMs;
    bool timed_out = false;
    for (;;) {
        pollfd p{out_pipe[0], POLLIN, 0};
        const int left = static_cast<int>(std::max(0.0, deadline - monotonic_ms()));
        const int ready = ::poll(&p, 1, left);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            timed_out = true;
            ::kill(pid, SIGKILL);
            break;
        }
        char buffer[4096];
        const ssize_t n = ::read(out_pipe[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out_pipe[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    const bool ok = !timed_out && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const std::optional<StartFigures> figures = ok ? read_figures(output) : std::nullopt;
    if (!figures) {
        std::ifstream in(stderr_file);
        std::string last, line;
        while (std::getline(in, line))
            if (!line.empty()) last = line;
        std::fprintf(stderr, "a start of %s %s failed%s: %s\n", program.c_str(), args.front().c_str(),
                     timed_out ? " (no image in 180 s)" : "", last.empty() ? "no message" : last.c_str());
    }
    return figures;
}

/// One program of the rounds: what runs and what it measured.
struct Contender {
    std::string label;
    std::string program;
    std::vector<std::string> args;
    fs::path warm_home;
    std::vector<StartFigures> cold, warm;
};

std::vector<double> column(const std::vector<StartFigures>& starts, double StartFigures::*field) {
    std::vector<double> v;
    for (const StartFigures& f : starts) v.push_back(f.*field);
    return v;
}

int run_rounds(const std::string& self, int rounds, const std::vector<std::string>& baselines) {
    const fs::path dir = fs::temp_directory_path() / ("quor_bench_first_image_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The player's game: the stadium exported into an archive.
    const std::optional<fs::path> archive = quor::bench::export_bench_stadium(dir);
    if (!archive) return 1;
    std::vector<Contender> contenders{{"studio", self, {"studio"}, {}, {}, {}},
                                      {"player", self, {"player", archive->string()}, {}, {}, {}}};
    for (std::size_t b = 0; b < baselines.size(); ++b) {
        const std::string label = baselines.size() == 1 ? "baseline studio" : "baseline " + std::to_string(b + 1) + " studio";
        contenders.insert(contenders.begin() + 1 + static_cast<std::ptrdiff_t>(b), Contender{label, baselines[b], {"studio"}, {}, {}, {}});
    }
    const std::size_t player = contenders.size() - 1;
    const std::string load_before = load_average();
    // The warm homes: one start each that is not counted.
    for (std::size_t c = 0; c < contenders.size(); ++c) {
        Contender& k = contenders[c];
        k.warm_home = quor::bench::fresh_folder(dir, "warm-" + std::to_string(c));
        if (!run_start(k.program, k.args, k.warm_home, dir / "stderr.txt")) return 1;
    }
    for (int r = 0; r < rounds; ++r) {
        // Cold and warm take turns to go first; the programs' order turns by one each round.
        for (const bool cold : {r % 2 == 0, r % 2 != 0}) {
            for (std::size_t i = 0; i < contenders.size(); ++i) {
                Contender& k = contenders[(i + static_cast<std::size_t>(r)) % contenders.size()];
                const fs::path home = cold ? quor::bench::fresh_folder(dir, "cold") : k.warm_home;
                const auto figures = run_start(k.program, k.args, home, dir / "stderr.txt");
                if (!figures) return 1;
                (cold ? k.cold : k.warm).push_back(*figures);
            }
        }
    }
    const std::string load_after = load_average();
    std::error_code ec;
    fs::remove_all(dir, ec);

    using quor::bench::median_ms;
    const auto ratio = [](double a, double b) { return b > 0.0 ? a / b : 0.0; };
    std::printf("first 3D image from launch, %d rounds, each start a process of its own\n", rounds);
    std::printf("load before: %s\n", load_before.c_str());
    for (const bool cold : {true, false}) {
        std::printf("%s starts (%s)\n", cold ? "cold" : "warm", cold ? "each from a fresh home" : "from a home used before");
        std::printf("  round");
        for (std::size_t c = 0; c < player; ++c) std::printf("  %s image ms / player", contenders[c].label.c_str());
        std::printf("  player ms  CPU to 3rd frame s (");
        for (std::size_t c = 0; c <= player; ++c) std::printf("%s%s", c > 0 ? ", " : "", contenders[c].label.c_str());
        std::printf(")\n");
        for (int r = 0; r < rounds; ++r) {
            const auto& p = (cold ? contenders[player].cold : contenders[player].warm)[r];
            std::printf("  %5d", r + 1);
            for (std::size_t c = 0; c < player; ++c) {
                const auto& s = (cold ? contenders[c].cold : contenders[c].warm)[r];
                std::printf("  %*.0f  %5.2f", static_cast<int>(contenders[c].label.size()) + 3, s.image_ms, ratio(s.image_ms, p.image_ms));
            }
            std::printf("  %9.0f ", p.image_ms);
            for (std::size_t c = 0; c <= player; ++c)
                std::printf(" %5.2f", (cold ? contenders[c].cold : contenders[c].warm)[r].cpu_third_ms / 1000.0);
            std::printf("\n");
        }
        const std::vector<StartFigures>& p = cold ? contenders[player].cold : contenders[player].warm;
        for (std::size_t c = 0; c < player; ++c) {
            const std::vector<StartFigures>& s = cold ? contenders[c].cold : contenders[c].warm;
            std::vector<double> ratios;
            for (int r = 0; r < rounds; ++r) ratios.push_back(ratio(s[r].image_ms, p[r].image_ms));
            const double highest = *std::max_element(ratios.begin(), ratios.end());
            std::printf("  %s %s: first image %.0f ms (median), first frame %.0f ms; player %.0f ms; first image / player "
                        "start: median %.2f, highest %.2f (goal <= 1.0 median, <= 1.1 every round); CPU to the third "
                        "frame %.2f s (median; player %.2f s)\n",
                        cold ? "cold" : "warm", contenders[c].label.c_str(), median_ms(column(s, &StartFigures::image_ms)),
                        median_ms(column(s, &StartFigures::first_frame_ms)), median_ms(column(p, &StartFigures::image_ms)),
                        median_ms(ratios), highest, median_ms(column(s, &StartFigures::cpu_third_ms)) / 1000.0,
                        median_ms(column(p, &StartFigures::cpu_third_ms)) / 1000.0);
        }
    }
    // Where the studio's first image frame goes, per phase (the median of each phase over the rounds).
    for (std::size_t c = 0; c < player; ++c) {
        for (const bool cold : {true, false}) {
            const std::vector<StartFigures>& s = cold ? contenders[c].cold : contenders[c].warm;
            quor::editor::FramePhaseTimes phases{};
            for (std::size_t k = 0; k < phases.size(); ++k) {
                std::vector<double> v;
                for (const StartFigures& f : s) v.push_back(f.phases[k]);
                phases[k] = median_ms(v);
            }
            std::printf("%s's first image frame, %s (median per phase)\n%s", contenders[c].label.c_str(),
                        cold ? "cold" : "warm", quor::editor::frame_phase_table(phases).c_str());
        }
    }
    std::printf("load after: %s\n", load_after.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    namespace rt = quor::runtime;
    const rt::ProgramArguments args = rt::split_program_arguments(argc, argv);
    const auto refuse = [](const std::string& cause) {
        std::cerr << rt::usage_error_line(kProgram, cause) << '\n';
        return 1;
    };
    constexpr std::string_view kOptionNames[] = {"--help", "--version", "--baseline", "--start"};
    int rounds = kDefaultRounds;
    bool rounds_given = false;
    std::vector<std::string> baselines;
    for (int i = 1; i < args.count(); ++i) {
        const std::string& arg = args.texts[i];
        const bool plain = !args.operand(i) && !args.attached(i);
        if (const std::optional<int> answered = quor::bench::answer_help_or_version(args, i, kProgram, print_usage))
            return *answered;
        if (plain && arg == "--start") {
            const std::string what = i + 1 < args.count() ? args.texts[i + 1] : "";
            const char* launched = std::getenv(kLaunchedVariable);
            const double launched_ms = launched != nullptr ? std::strtod(launched, nullptr) : monotonic_ms();
            if (what == "studio" && i + 2 == args.count()) return start_studio(argv[0], launched_ms);
            if (what == "player" && i + 3 == args.count()) {
                // An option in the archive's place is refused as anywhere else, never opened as an archive.
                const std::string& archive = args.texts[i + 2];
                if (!args.operand(i + 2) && rt::looks_like_option(archive))
                    return refuse(rt::unknown_option_cause(archive, rt::closest_name(archive, kOptionNames)));
                return start_player(argv[0], archive, launched_ms);
            }
            return refuse("--start takes \"studio\" or \"player <archive>\" and nothing after them");
        }
        if (plain && arg == "--baseline") {
            const rt::OptionValue value = rt::take_option_value(args, i, "--baseline", "a program");
            if (!value.error.empty()) return refuse(value.error);
            if (baselines.size() == kMostBaselines)
                return refuse("--baseline is given at most " + std::to_string(kMostBaselines) + " times");
            baselines.push_back(value.value);
            continue;
        }
        if (plain && rt::looks_like_option(arg))
            return refuse(rt::unknown_option_cause(arg, rt::closest_name(arg, kOptionNames)));
        if (rounds_given) return refuse("unexpected argument " + rt::echoed_value(arg) + " after the round count");
        if (!rt::whole_number_fault(arg, 1, kMostRounds).empty())
            return refuse(rt::whole_number_error("[rounds]", "rounds", arg, 1, kMostRounds));
        std::int64_t n = 0;
        rt::parse_whole_number(arg, n);
        rounds = static_cast<int>(n);
        rounds_given = true;
    }
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        std::fprintf(stderr, "cannot find this program's own file: %s\n", ec.message().c_str());
        return 1;
    }
    for (const std::string& baseline : baselines)
        if (::access(baseline.c_str(), X_OK) != 0)
            return refuse("--baseline needs a program that runs, not " + rt::echoed_value(baseline) + ": " + std::strerror(errno));
    quor::bench::keep_display_authority();  // the starts run with homes of their own
    const quor::bench::DisplayHold display;  // the display does not reset between the starts
    return quor::bench::finish_printed_figures(run_rounds(self.string(), rounds, baselines));
}
