// The simulator launcher against fake simulators written by the test as small shell scripts.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/text_util.h"
#include "jov/live/live_sim_launcher.h"

namespace quor::jov {
namespace {
namespace fs = std::filesystem;

// A folder of its own per process id and name, emptied on each call, so files left by an earlier
// run cannot satisfy a test. A second call with the same name deletes what the first one's test
// wrote.
fs::path test_dir(const char* name) {
    const fs::path d = fs::path(::testing::TempDir()) / ("live_sim_" + std::to_string(::getpid())) / name;
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Returns the path so that a call can be assigned straight to sim_path. The stream is a temporary
// that closes at the end of its statement, so the text is complete on disk before the mode is set
// and before anything can start the script.
fs::path write_script(const fs::path& path, const std::string& body, bool executable = true) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    ::chmod(path.c_str(), executable ? 0755 : 0644);
    return path;
}

// Gives an empty string when the file cannot be opened, which the /proc readers below count on for
// processes that have just gone.
std::string read_text(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Processes of the group that still run (zombies waiting for their reaper are not counted).
int live_members_of_group(pid_t group) {
    int live = 0;
    // A killed process can stay in the table for a moment, so the count is retaken every 10 ms,
    // for about a second at the least, until it is zero. The last count is returned.
    for (int attempt = 0; attempt < 100; ++attempt) {
        live = 0;
        for (const auto& e : fs::directory_iterator("/proc")) {
            const std::string name = e.path().filename().string();
            // Only the all-digit names in /proc are processes.
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            // A process may vanish between the listing and this read. The text is then empty, pgid
            // stays empty and nothing is counted.
            std::istringstream stat(read_text(e.path() / "stat"));
            std::string pid_text, comm, state, ppid, pgid;
            stat >> pid_text >> comm >> state >> ppid >> pgid;
            if (pgid == std::to_string(group) && state != "Z") ++live;
        }
        if (live == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return live;
}

// Waits (bounded) until the child has ended; the launcher polls without blocking.
bool wait_ended(JovRealMatchProcess& p) {
    // 1000 rounds of 5 ms give the child at least five seconds before the wait is given up.
    for (int i = 0; i < 1000; ++i) {
        if (!p.is_running()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(LiveSimLauncher, ArgumentVector) {
    JovRealMatchOptions o;
    o.sim_path = "/x/quor-jov-sim";
    EXPECT_EQ(jov_real_match_arguments(o),
              (std::vector<std::string>{"/x/quor-jov-sim", "--port", "20270", "--hz", "50", "--match-seconds", "300",
                                        "--frames", "0", "--skip-seconds", "0", "--seed", "2027", "--difficulty",
                                        "0.800", "--formation", "0,1"}));
    // Each row holds the inputs first and then the texts expected for them. In the first row 30
    // match seconds rise to 60, the negative frames and skip become 0, formations 9 and -3 are
    // clamped to 5 and 0, difficulty 1.7 to 1.000, and the largest 32-bit seed must not print as
    // negative. The second row shows 61 passing unchanged and the last one 0.12345 cut to three
    // decimals.
    const struct {
        std::int32_t match_seconds, frames, skip, home, away;
        float difficulty;
        std::uint32_t seed;
        const char *seconds_text, *frames_text, *skip_text, *formation, *difficulty_text, *seed_text;
    } rows[] = {
        {30, -5, -1, 9, -3, 1.7f, 4294967295u, "60", "0", "0", "5,0", "1.000", "4294967295"},
        {61, 7, 3, 2, 5, -0.2f, 0u, "61", "7", "3", "2,5", "0.000", "0"},
        {60, 0, 0, 0, 0, 0.12345f, 1u, "60", "0", "0", "0,0", "0.123", "1"},
    };
    for (const auto& row : rows) {
        o.match_seconds = row.match_seconds;
        o.frames = row.frames;
        o.skip_seconds = row.skip;
        o.home_formation = row.home;
        o.away_formation = row.away;
        o.difficulty = row.difficulty;
        o.seed = row.seed;
        const auto a = jov_real_match_arguments(o);
        // The path and eight pairs of flag and value make 17, so the values sit at the even
        // indexes read below. It is an ASSERT because those reads would run past a shorter vector.
        ASSERT_EQ(a.size(), 17u);
        EXPECT_EQ(a[6], row.seconds_text);
        EXPECT_EQ(a[8], row.frames_text);
        EXPECT_EQ(a[10], row.skip_text);
        EXPECT_EQ(a[12], row.seed_text);
        EXPECT_EQ(a[14], row.difficulty_text);
        EXPECT_EQ(a[16], row.formation);
    }
    o.with_pose = false;
    o.pose_dump = "/tmp/dump file.bin";
    o.fast = true;
    const auto a = jov_real_match_arguments(o);
    // The 17 from before plus --no-pose, --pose-dump with its value, and --fast. The dump path
    // keeps its space inside one element, without quotes.
    ASSERT_EQ(a.size(), 21u);
    EXPECT_EQ(std::vector<std::string>(a.end() - 4, a.end()),
              (std::vector<std::string>{"--no-pose", "--pose-dump", "/tmp/dump file.bin", "--fast"}));
}

TEST(LiveSimLauncher, FindsTheBinary) {
    const fs::path d = test_dir("find");
    const char* old_home = std::getenv("HOME");
    // Copied because the setenv and unsetenv calls below can invalidate the pointer from getenv.
    // After them old_home only tells whether HOME was set at all.
    const std::string saved = old_home ? old_home : "";
    ::unsetenv("HOME");
    EXPECT_EQ(JovRealMatchProcess::find_sim_binary(""), fs::path());
    fs::create_directories(d / "project" / "build" / "quor-jov-sim");  // a folder named like the binary
    EXPECT_EQ(JovRealMatchProcess::find_sim_binary(d / "project"), fs::path());
    // An empty HOME is not the working folder.
    const fs::path cwd = fs::current_path();
    // With the working folder moved to d, an empty HOME joined as a relative path would find this
    // script.
    write_script(d / ".local" / "bin" / "quor-jov-sim", "exit 0");
    fs::current_path(d);
    ::setenv("HOME", "", 1);
    EXPECT_EQ(JovRealMatchProcess::find_sim_binary(""), fs::path());
    fs::current_path(cwd);
    ::setenv("HOME", d.c_str(), 1);
    // The project's build entry is still a folder, so the search goes on to .local/bin under HOME.
    EXPECT_EQ(JovRealMatchProcess::find_sim_binary(d / "project"), d / ".local" / "bin" / "quor-jov-sim");
    write_script(d / "other" / "build" / "quor-jov-sim", "exit 0");
    // HOME still offers a binary too, so this shows that the project's build folder comes first.
    EXPECT_EQ(JovRealMatchProcess::find_sim_binary(d / "other"), d / "other" / "build" / "quor-jov-sim");
    if (old_home) ::setenv("HOME", saved.c_str(), 1);
    else ::unsetenv("HOME");

    JovRealMatchProcess p;
    std::string reason;
    JovRealMatchOptions o;
    o.sim_path = d / "project" / "build" / "quor-jov-sim";
    EXPECT_FALSE(p.start(o, &reason));
    EXPECT_EQ(reason, "quor-jov-sim was not found (build it in QuorJOV with ./scripts/build-local.sh)");
    o.sim_path = write_script(d / "plain" / "quor-jov-sim", "exit 0", false);
    EXPECT_FALSE(p.start(o, &reason));
    EXPECT_EQ(reason, "quor-jov-sim is not executable: " + quor::detail::echoed_path(o.sim_path.string(), quor::detail::kNoQuote));
    EXPECT_FALSE(p.launched());
}

TEST(LiveSimLauncher, ExitStatusesAndArguments) {
    const fs::path d = test_dir("exits");
    const fs::path out = d / "args.txt";
    JovRealMatchOptions o;
    // Writes one argument per line, so an argument with a space in it still shows as a single
    // line. The noise goes to both output streams, and 4 is a code that no default would give.
    o.sim_path = write_script(d / "four" / "quor-jov-sim",
                              "printf '%s\\n' \"$@\" > '" + out.string() + "'; echo noise; echo noise >&2; exit 4");
    o.port = 31000;
    o.pose_dump = d / "with space.bin";
    JovRealMatchProcess p;
    std::string reason;
    ASSERT_TRUE(p.start(o, &reason)) << reason;
    EXPECT_TRUE(p.launched());
    EXPECT_GT(p.pid(), 0);
    ASSERT_TRUE(wait_ended(p));
    EXPECT_EQ(p.exit_code(), 4);
    EXPECT_EQ(p.pid(), -1);
    EXPECT_EQ(read_text(out), "--port\n31000\n--hz\n50\n--match-seconds\n300\n--frames\n0\n--skip-seconds\n0\n--seed\n"
                              "2027\n--difficulty\n0.800\n--formation\n0,1\n--pose-dump\n" +
                                  o.pose_dump.string() + "\n");

    o.sim_path = write_script(d / "zero" / "quor-jov-sim", "exit 0");
    ASSERT_TRUE(p.start(o, &reason)) << reason;
    EXPECT_FALSE(p.exit_code());  // emptied by the start
    ASSERT_TRUE(wait_ended(p));
    EXPECT_EQ(p.exit_code(), 0);
    EXPECT_TRUE(p.launched());

    // A start while one runs fails and leaves it alone; after it ended its status is recorded first.
    o.sim_path = write_script(d / "slow" / "quor-jov-sim", "sleep 0.3; exit 7");
    ASSERT_TRUE(p.start(o, &reason));
    const auto first = p.pid();
    EXPECT_FALSE(p.start(o, &reason));
    EXPECT_EQ(reason, "A real match is already running");
    EXPECT_EQ(p.pid(), first);
    EXPECT_TRUE(p.is_running());
    // The script ends after 0.3 s and nothing polls it meanwhile, so the next start itself has to
    // notice the end before it can launch again.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    o.sim_path = d / "zero" / "quor-jov-sim";
    ASSERT_TRUE(p.start(o, &reason));
    EXPECT_NE(p.pid(), first);
    ASSERT_TRUE(wait_ended(p));
    EXPECT_EQ(p.exit_code(), 0);
}

TEST(LiveSimLauncher, StopTermThenKill) {
    const fs::path d = test_dir("stop");
    JovRealMatchOptions o;
    JovRealMatchProcess p;
    std::string reason;

    // Leaves on the termination signal with a code of its own.
    o.sim_path = write_script(d / "polite" / "quor-jov-sim", "trap 'exit 3' TERM\nwhile :; do sleep 0.05; done");
    ASSERT_TRUE(p.start(o, &reason)) << reason;
    // Time for the shell to set its trap; a TERM before that would end it by default, without code
    // 3.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    p.stop();
    EXPECT_EQ(p.exit_code(), 3);
    EXPECT_FALSE(p.is_running());

    // Ignores it, and so does the child it started: both are killed, nothing of the group is left.
    o.sim_path = write_script(d / "stubborn" / "quor-jov-sim", "trap '' TERM\nsleep 30 &\nsleep 30");
    ASSERT_TRUE(p.start(o, &reason)) << reason;
    // Taken before stop() resets it to -1. It serves as the group id as well, since the child
    // leads its own group.
    const auto pid = static_cast<pid_t>(p.pid());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    p.stop();
    EXPECT_EQ(p.exit_code(), -1);
    EXPECT_EQ(p.pid(), -1);
    EXPECT_EQ(live_members_of_group(pid), 0);  // nothing of its group runs on
    p.stop();  // nothing to stop

    {
        JovRealMatchProcess scoped;
        ASSERT_TRUE(scoped.start(o, &reason)) << reason;
        const auto scoped_pid = static_cast<pid_t>(scoped.pid());
        (void)scoped_pid;
    }  // the destructor stops it
}

// Looked at from outside while the child waits: its descriptors, ignored signals and group.
TEST(LiveSimLauncher, ChildGetsNoDescriptorsDefaultSignalsAndItsOwnGroup) {
    const fs::path d = test_dir("env");
    int leak[2];
    ASSERT_EQ(::pipe(leak), 0);  // no close-on-exec on purpose
    // Ignored signals, unlike handlers, survive exec, so SIGPIPE is ignored here around the start
    // to see whether the child gets the default back.
    struct sigaction ignore{};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous{};
    ::sigaction(SIGPIPE, &ignore, &previous);
    JovRealMatchOptions o;
    // exec puts sleep in the shell's place under the same pid, so the /proc entries read below are
    // those of sleep itself.
    o.sim_path = write_script(d / "quor-jov-sim", "exec sleep 30");
    JovRealMatchProcess p;
    std::string reason;
    // Kept in a variable so that the signal action and the pipe are put back before the ASSERT can
    // leave the test.
    const bool started = p.start(o, &reason);
    ::sigaction(SIGPIPE, &previous, nullptr);
    ::close(leak[0]);
    ::close(leak[1]);
    ASSERT_TRUE(started) << reason;
    const fs::path proc = fs::path("/proc") / std::to_string(p.pid());
    for (int i = 0; i < 400 && read_text(proc / "comm") != "sleep\n"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(read_text(proc / "comm"), "sleep\n");
    // sleep opens and closes files of its own while it starts (the locale archive), so the list is read
    // until it settles; a descriptor handed down by the launcher would stay open for good.
    std::vector<std::string> fds;
    for (int i = 0; i < 400; ++i) {
        fds.clear();
        for (const auto& e : fs::directory_iterator(proc / "fd")) {
            std::error_code ec;
            // A descriptor may close between the listing and this call; the error code form then
            // yields an empty target instead of throwing.
            fds.push_back(e.path().filename().string() + " " + fs::read_symlink(e.path(), ec).string());
        }
        std::sort(fds.begin(), fds.end());
        if (fds.size() == 3) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(fds, (std::vector<std::string>{"0 /dev/null", "1 /dev/null", "2 /dev/null"}));
    const std::string status = read_text(proc / "status");
    const auto at = status.find("SigIgn:");
    ASSERT_NE(at, std::string::npos);
    // The field is a hexadecimal mask in which signal n has bit n - 1. SIGPIPE is 13 on Linux, so
    // the bit tested is 0x1000. The 7 skips "SigIgn:", and stoul skips the blank after it.
    const unsigned long ignored = std::stoul(status.substr(at + 7), nullptr, 16);
    EXPECT_EQ(ignored & (1ul << (SIGPIPE - 1)), 0u);
    std::istringstream stat(read_text(proc / "stat"));
    std::string pid_text, comm, state, ppid, pgid;
    stat >> pid_text >> comm >> state >> ppid >> pgid;
    // A group id equal to the pid means the child leads a group of its own, so a signal to that
    // group does not reach the test process.
    EXPECT_EQ(pgid, pid_text);
    p.stop();
    EXPECT_EQ(p.exit_code(), -1);  // sleep ends on TERM by its default action
}

}  // namespace
}  // namespace quor::jov
