/*
 * Drives a `ProjectBuildRunner` with small shell scripts written into temporary project folders,
 * so real child processes run instead of mocks. A test lays out a tree, calls `start_build`, waits
 * on the `running` flag, then takes the completion record and compares it with a snapshot of the
 * log. A task's log opens with its command line, continues with the script's output and closes
 * with an [OK] or [ERROR] line, so the script's first line sits at index 1. Other tests start no
 * process and check the planned commands, the search path and the display texts directly.
 */
#include "engine/project/build_runner.h"
#include "tests/project/project_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using quor::editor::ProjectBuildCompletion;
using quor::editor::ProjectBuildKind;
using quor::editor::ProjectBuildRunner;

namespace {

using quor::test::TaggedTempDir;

// The stream is a temporary, so the file is flushed and closed at the end of its statement, before
// the mode changes and before a runner can start it. This matters because Linux refuses to execute
// a file that is still open for writing. Binary mode keeps carriage returns and newlines as given.
void write_tree_file(const fs::path& p, const std::string& text, bool executable = false) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    if (executable) ::chmod(p.c_str(), 0755);
}

// The wasm build script of a fixture project; the runner starts it with /bin/bash.
void write_wasm_script(const fs::path& root, const std::string& body) {
    // No execute bit is needed, since bash receives the script as an argument and only reads it.
    write_tree_file(root / "engine" / "wasm" / "build.sh", body);
}

// Waits (bounded) for the task to end and returns its completion record.
std::optional<ProjectBuildCompletion> wait_for_completion(ProjectBuildRunner& runner,
                                                          std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The loop ends on the flag or on the deadline, and the steady clock keeps that limit
    // independent of changes to the system time.
    while (runner.running.load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The poll is made after a timeout too, so callers check that a record came back before they
    // use it. Taking the record also uses it up: call this once per task.
    return runner.poll_completion();
}

// Matches a whole log entry, not a part of one, and rescans a fresh snapshot on each pass. Tests
// use it to know that the script has reached a certain point before they cancel, restart or
// destroy the runner.
bool wait_for_log_line(const ProjectBuildRunner& runner, const std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const std::string& l : runner.snapshot_logs())
            if (l == line) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace

TEST(BuildRunner, a_long_build_keeps_its_last_240_lines_and_reports_success) {
    TaggedTempDir dir("build");
    write_wasm_script(dir.path, "for i in $(seq 1 1000); do echo \"line $i\"; done\n");
    // Declared after the folder and so destroyed before it: if an assertion leaves the test early,
    // the runner ends its task while the folder object still exists.
    ProjectBuildRunner runner;
    std::string error;
    ASSERT_TRUE(runner.start_build(dir.path, ProjectBuildKind::WasmMatchEngine, &error)) << error;
    const auto done = wait_for_completion(runner);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->kind, ProjectBuildKind::WasmMatchEngine);
    EXPECT_EQ(done->exit_code, 0);
    EXPECT_TRUE(done->reload_live_view);
    EXPECT_EQ(runner.last_exit_code.load(), 0);
    EXPECT_EQ(runner.child_pid.load(), -1);
    const auto log = runner.snapshot_logs();
    ASSERT_EQ(log.size(), 240u);
    EXPECT_EQ(log.front(), "line 762");
    EXPECT_EQ(log[238], "line 1000");
    EXPECT_EQ(log.back(), "[OK] Build succeeded (" + quor::editor::format_build_elapsed(done->elapsed_sec) + "s)");
    EXPECT_DOUBLE_EQ(runner.last_elapsed_sec(), done->elapsed_sec);
    // A completion is handed out once, so a caller that polls repeatedly reacts to each build a
    // single time.
    EXPECT_FALSE(runner.poll_completion().has_value());
}

TEST(BuildRunner, carriage_returns_are_dropped_and_an_unfinished_line_is_kept) {
    TaggedTempDir dir("build");
    // The doubled backslashes leave the escapes for bash's printf to expand. The output is "a", a
    // carriage return, a newline and "b" with no newline after it, so "b" reaches the log only if
    // the remainder is flushed when the output ends.
    write_wasm_script(dir.path, "printf 'a\\r\\nb'\nexit 2\n");
    ProjectBuildRunner runner;
    ASSERT_TRUE(runner.start_build(dir.path, ProjectBuildKind::WasmMatchEngine));
    const auto done = wait_for_completion(runner);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->exit_code, 2);
    EXPECT_FALSE(done->reload_live_view);
    const auto log = runner.snapshot_logs();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "$ cd " + (dir.path / "engine" / "wasm").string() + " && /bin/bash " +
                          (dir.path / "engine" / "wasm" / "build.sh").string());
    EXPECT_EQ(log[1], "a");
    EXPECT_EQ(log[2], "b");
    EXPECT_EQ(log[3], "[ERROR] Build failed with exit code 2");
}

TEST(BuildRunner, the_child_reads_nothing_from_the_editor_and_inherits_no_descriptors) {
    TaggedTempDir dir("build");
    // stdin is /dev/null, so read ends at once; only the three standard descriptors are open.
    write_wasm_script(dir.path,
                      "read -r x; echo \"read=$?\"\n"
                      "ls /proc/self/fd | sort -n | tr '\\n' ' '; echo\n");
    ProjectBuildRunner runner;
    ASSERT_TRUE(runner.start_build(dir.path, ProjectBuildKind::WasmMatchEngine));
    ASSERT_TRUE(wait_for_completion(runner).has_value());
    const auto log = runner.snapshot_logs();
    ASSERT_GE(log.size(), 3u);
    // bash's `read` returns 1 at end of file, whereas an inherited terminal could leave it
    // waiting.
    EXPECT_EQ(log[1], "read=1");
    // 0, 1, 2, 255 (bash's own script descriptor) and the one ls opens for its listing.
    EXPECT_EQ(log[2].rfind("0 1 2 ", 0), 0u) << log[2];
    // A new descriptor takes the lowest free number. Had 3 been inherited, ls would open its
    // listing at 4. The `tr` puts a space after each number, so the search matches 4 itself and
    // not a digit of a longer number.
    EXPECT_EQ(log[2].find(" 4 "), std::string::npos) << log[2];
}

TEST(BuildRunner, cancel_ends_a_task_sleeping_in_a_grandchild_promptly_with_status_143) {
    TaggedTempDir dir("build");
    write_wasm_script(dir.path, "echo started\n( sleep 30; echo never )\necho never\n");
    ProjectBuildRunner runner;
    runner.cancel();  // nothing runs yet: harmless
    ASSERT_TRUE(runner.start_build(dir.path, ProjectBuildKind::WasmMatchEngine));
    ASSERT_TRUE(wait_for_log_line(runner, "started"));
    // "started" is printed before the subshell exists; the pause gives bash time to fork it, so
    // that the cancel meets the sleep in a grandchild.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto t0 = std::chrono::steady_clock::now();
    runner.cancel();
    const auto done = wait_for_completion(runner, std::chrono::seconds(5));
    // Two seconds is far below the 30 of the sleep, so a cancel that merely waited for the script
    // to finish would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
    ASSERT_TRUE(done.has_value());
    // 143 is 128 plus 15, the number of SIGTERM, following the shell's convention for a death by
    // signal.
    EXPECT_EQ(done->exit_code, 143);
    EXPECT_EQ(runner.snapshot_logs().back(), "[ERROR] Build failed with exit code 143");
}

TEST(BuildRunner, destruction_kills_a_task_that_ignores_the_terminate_signal) {
    TaggedTempDir dir("build");
    // An ignored signal stays ignored in child processes, so the subshell and its sleep disregard
    // SIGTERM as well. The trap comes before the echo, so seeing "started" proves that it is in
    // place.
    write_wasm_script(dir.path, "trap '' TERM\necho started\n( sleep 30 )\n");
    const auto t0 = std::chrono::steady_clock::now();
    {
        ProjectBuildRunner runner({std::chrono::milliseconds(300), std::chrono::milliseconds(100)});
        ASSERT_TRUE(runner.start_build(dir.path, ProjectBuildKind::WasmMatchEngine));
        ASSERT_TRUE(wait_for_log_line(runner, "started"));
    }
    // The inner block has already destroyed the runner, so this time includes its destructor,
    // which must not wait out the 30 seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));
}

TEST(BuildRunner, a_second_start_while_running_is_refused_and_leaves_the_task_alone) {
    TaggedTempDir dir("build");
    write_wasm_script(dir.path, "echo started\nsleep 30\n");
    ProjectBuildRunner runner;
    ASSERT_TRUE(runner.start_build(dir.path, ProjectBuildKind::WasmMatchEngine));
    ASSERT_TRUE(wait_for_log_line(runner, "started"));
    // After "started" the script only sleeps and prints nothing, so the log is stable and the two
    // snapshots can be compared for equality.
    const auto before = runner.snapshot_logs();
    std::string error;
    EXPECT_FALSE(runner.start_build(dir.path, ProjectBuildKind::WasmMatchEngine, &error));
    EXPECT_EQ(error, "A build is already running");
    EXPECT_TRUE(runner.running.load());
    EXPECT_EQ(runner.snapshot_logs(), before);
    runner.cancel();
    const auto done = wait_for_completion(runner);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->exit_code, 143);
}

TEST(BuildRunner, start_refusals_name_what_is_missing) {
    TaggedTempDir dir("build");
    struct Case {
        fs::path root;
        ProjectBuildKind kind;
        const char* error;
    };
    const Case cases[] = {
        {dir.path / "missing", ProjectBuildKind::NativeCmake, "Project root directory not found"},
        {"", ProjectBuildKind::NativeCmake, "Project root directory not found"},
        {dir.path, ProjectBuildKind::NativeCmake, "CMake build/ folder not configured yet"},
        {dir.path, ProjectBuildKind::CtestVerification, "CMake build/ folder not configured yet"},
        {dir.path, ProjectBuildKind::TsMenuVite, "package.json not found in client/, jov_web/, or project root"},
        {dir.path, ProjectBuildKind::WasmMatchEngine, "engine/wasm/build.sh not found"},
        {dir.path, ProjectBuildKind::TsTypecheckTests, "client/ directory not found"},
        {dir.path, ProjectBuildKind::Idle, "Unknown build target"},
        {dir.path, static_cast<ProjectBuildKind>(9), "Unknown build target"},
    };
    // One runner serves all the cases, which also shows that a refusal does not block the next
    // start. The "kept" entry must survive them: a refused start neither clears the log nor adds
    // to it.
    ProjectBuildRunner runner;
    runner.append_log("kept");
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(runner.start_build(c.root, c.kind, &error));
        EXPECT_EQ(error, c.error);
    }
    EXPECT_FALSE(runner.running.load());
    EXPECT_EQ(runner.snapshot_logs(), std::deque<std::string>{"kept"});
}

TEST(BuildRunner, commands_prefer_client_vite_and_the_engine_wasm_script) {
    TaggedTempDir dir("build");
    const fs::path& root = dir.path;
    write_tree_file(root / "package.json", "{}");
    auto vite = quor::editor::plan_project_build(root, ProjectBuildKind::TsMenuVite);
    ASSERT_TRUE(vite.has_value());
    EXPECT_EQ(vite->working_dir, root);
    EXPECT_EQ(vite->argv, (std::vector<std::string>{"npm", "run", "build"}));

    // With both manifests present the client folder wins, and its own vite file is run directly in
    // place of npm.
    write_tree_file(root / "client" / "package.json", "{}");
    write_tree_file(root / "client" / "node_modules" / ".bin" / "vite", "#!/bin/sh\n", true);
    vite = quor::editor::plan_project_build(root, ProjectBuildKind::TsMenuVite);
    ASSERT_TRUE(vite.has_value());
    EXPECT_EQ(vite->working_dir, root / "client");
    EXPECT_EQ(vite->argv,
              (std::vector<std::string>{(root / "client" / "node_modules" / ".bin" / "vite").string(), "build"}));
    EXPECT_TRUE(vite->reload_live_view);

    // Both scripts exist from here on, so the result shows a preference and not just the one that
    // was found.
    write_tree_file(root / "jov_wasm" / "build.sh", "");
    write_tree_file(root / "engine" / "wasm" / "build.sh", "");
    const auto wasm = quor::editor::plan_project_build(root, ProjectBuildKind::WasmMatchEngine);
    ASSERT_TRUE(wasm.has_value());
    EXPECT_EQ(wasm->working_dir, root / "engine" / "wasm");
    EXPECT_EQ(wasm->argv, (std::vector<std::string>{"/bin/bash", (root / "engine" / "wasm" / "build.sh").string()}));

    // An empty build folder is enough for a plan; whether it is configured shows only when cmake
    // runs.
    fs::create_directories(root / "build");
    const auto cmake = quor::editor::plan_project_build(root, ProjectBuildKind::NativeCmake);
    ASSERT_TRUE(cmake.has_value());
    EXPECT_EQ(cmake->argv, (std::vector<std::string>{"cmake", "--build", (root / "build").string(), "-j4"}));
    EXPECT_FALSE(cmake->reload_live_view);
}

TEST(BuildRunner, a_task_started_through_the_search_path_runs_and_a_missing_tool_gives_127) {
    TaggedTempDir dir("build");
    write_tree_file(dir.path / "client" / "package.json", "{}");
    write_tree_file(dir.path / "client" / "node_modules" / ".bin" / "vite", "#!/bin/sh\necho \"vite $1 in $(pwd)\"\n",
               true);
    ProjectBuildRunner runner;
    ASSERT_TRUE(runner.start_build(dir.path, ProjectBuildKind::TsMenuVite));
    auto done = wait_for_completion(runner);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->exit_code, 0);
    EXPECT_TRUE(done->reload_live_view);
    EXPECT_EQ(runner.snapshot_logs()[1], "vite build in " + (dir.path / "client").string());

    // Without the vite file the task runs "npm", which this fixture's search path may not hold; a
    // tool that cannot be started ends with 127 rather than a silent success.
    fs::remove(dir.path / "client" / "node_modules" / ".bin" / "vite");
    write_tree_file(dir.path / "client" / "node_modules" / ".bin" / "vite", "not executable");
    ::chmod((dir.path / "client" / "node_modules" / ".bin" / "vite").c_str(), 0644);
    // The same runner takes another task once the previous one has ended. This kind reloads the
    // live view on success, so the false below comes from the failure.
    ASSERT_TRUE(runner.start_build(dir.path, ProjectBuildKind::TsMenuVite));
    done = wait_for_completion(runner);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->exit_code, 127);
    EXPECT_FALSE(done->reload_live_view);
}

TEST(BuildRunner, the_search_path_puts_the_newest_node_first_by_byte_order) {
    TaggedTempDir dir("build");
    const fs::path nvm = dir.path / ".nvm" / "versions" / "node";
    fs::create_directories(nvm / "v18.19.0" / "bin");
    fs::create_directories(nvm / "v20.11.1" / "bin");
    fs::create_directories(dir.path / ".local" / "bin");
    // Collects the system folders that exist on this machine, in the expected order, so the
    // comparisons hold on differing hosts.
    std::string system;
    for (const char* p : {"/opt/homebrew/bin", "/opt/homebrew/sbin", "/usr/local/bin", "/usr/bin", "/bin",
                          "/usr/sbin", "/sbin"})
        if (fs::is_directory(p)) system += std::string(system.empty() ? "" : ":") + p;

    EXPECT_EQ(quor::editor::build_enriched_search_path(dir.path.c_str(), "/inherited:/x"),
              (nvm / "v20.11.1" / "bin").string() + ":" + (dir.path / ".local" / "bin").string() + ":" + system +
                  ":/inherited:/x");

    // Versions are compared as text: "v9.11.2" sorts above "v20.11.1" because '9' is greater than
    // '2', so it now leads the path.
    fs::create_directories(nvm / "v9.11.2" / "bin");
    EXPECT_EQ(quor::editor::build_enriched_search_path(dir.path.c_str(), nullptr).rfind((nvm / "v9.11.2" / "bin").string(), 0),
              0u);

    // The newest version without a bin folder adds nothing from that versions folder.
    TaggedTempDir bare("build");
    fs::create_directories(bare.path / ".nvm" / "versions" / "node" / "v20.0.0");
    // An empty inherited path adds no trailing colon, which matters because an empty entry in a
    // search path means the current directory. A null or empty home likewise adds no folders.
    EXPECT_EQ(quor::editor::build_enriched_search_path(bare.path.c_str(), ""), system);
    EXPECT_EQ(quor::editor::build_enriched_search_path(nullptr, nullptr), system);
    EXPECT_EQ(quor::editor::build_enriched_search_path("", "/p"), system + ":/p");
}

TEST(BuildRunner, labels_and_elapsed_text_follow_their_tables) {
    using quor::editor::project_build_kind_label;
    // The flag selects the Turkish text. The values 6 and 200 give the idle label in the chosen
    // language.
    EXPECT_STREQ(project_build_kind_label(ProjectBuildKind::NativeCmake, false), "C++ Native Engine (CMake)");
    EXPECT_STREQ(project_build_kind_label(ProjectBuildKind::CtestVerification, true), "C++ CTest Doğrulama");
    EXPECT_STREQ(project_build_kind_label(static_cast<ProjectBuildKind>(6), false), "Idle");
    EXPECT_STREQ(project_build_kind_label(static_cast<ProjectBuildKind>(200), true), "Hazır");
    // The text has one decimal for 12.3 and two for 1.23 and 0.00, so each of these shows three
    // digits.
    EXPECT_EQ(quor::editor::format_build_elapsed(12.345678), "12.3");
    EXPECT_EQ(quor::editor::format_build_elapsed(1.234567), "1.23");
    EXPECT_EQ(quor::editor::format_build_elapsed(0.0), "0.00");
}
