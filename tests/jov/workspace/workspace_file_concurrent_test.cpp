// The workspace file saved by many at once: eight threads saving together and a saver killed mid-write each leave
// a loadable file, the old document or the new one whole.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/home_folder.h"
#include "jov/workspace/workspace_file.h"
#include "tests/fault_inject/writer_faults.h"
#include "tests/jov/workspace/workspace_test_kit.h"
#include "tests/jov/workspace/workspace_file_fixture.h"

namespace quor::jov {
namespace {

namespace fs = std::filesystem;
using workspace_test::has_part_file;
using workspace_test::read_all;
using workspace_test::write_all_bytes;
using workspace_test::WorkspaceFile;

// The savers race for one path, and whichever finishes last may win. The test asks just that the
// result is one saver's document in full, which it can tell because revision and name both come
// from the same thread number.
TEST_F(WorkspaceFile, EightThreadsSavingAtOnceLeaveALoadableFile) {
    const fs::path target = default_jov_workspace_file();
    for (int round = 0; round < 4; ++round) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&target, t] {
                // Each thread fills a document of its own, so the path is all they share. Names
                // run from 10 letters for thread 0 to 59 for thread 7, so texts of different
                // length replace each other.
                JovProjectWorkspace doc;
                doc.revision = static_cast<std::uint32_t>(t + 1);
                doc.project_name = std::string(static_cast<std::size_t>(10 + 7 * t), static_cast<char>('a' + t));
                for (int i = 0; i < 2; ++i) EXPECT_TRUE(save_jov_workspace_atomic(target, doc));
            });
        // Loading waits for all savers, so what is checked is the final state and a ".part" file
        // found then is a leftover, not a save in progress.
        for (auto& th : threads) th.join();
        const auto loaded = load_jov_workspace(target);
        ASSERT_TRUE(loaded.has_value()) << round;
        // A revision of 0 would wrap to a huge number here and be caught by the next check before
        // it is used as a length.
        const auto t = loaded->revision - 1;
        ASSERT_LT(t, 8u);
        EXPECT_EQ(loaded->project_name, std::string(10 + 7 * t, static_cast<char>('a' + t)));
        EXPECT_FALSE(has_part_file(target.parent_path()));
    }
}

TEST_F(WorkspaceFile, KilledSaverLeavesTheOldOrTheNewFileWhole) {
    const fs::path target = home_ / "killed" / "quor_jov_project.json";
    JovProjectWorkspace a, b;
    a.revision = 100;
    b.revision = 200;
    b.project_name = std::string(70, 'b');
    b.tactics_v3.formation = "4-1-4-1";
    // Puts a whole document in place before the first kill, so a load must succeed even when a
    // child dies before finishing any save.
    ASSERT_TRUE(save_jov_workspace_atomic(target, a));
    std::mt19937 rng(2027);
    std::uniform_int_distribution<int> delay_us(0, 3000);
    int kills = 0;
    for (int i = 0; i < 120; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot return into the test framework; it saves
        // b first, then a and b in turn, until it is killed.
        if (child == 0) {
            for (int n = 0;; ++n) (void)save_jov_workspace_atomic(target, (n & 1) ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Reaps the child, so it can no longer write when the file is read below.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++kills;
        const auto loaded = load_jov_workspace(target);
        ASSERT_TRUE(loaded.has_value()) << "after kill " << i;
        EXPECT_TRUE((*loaded == a) || (*loaded == b))
            << "after kill " << i;
        // Compares the bytes as well, since trailing blanks could still load as the same document.
        const std::string bytes = read_all(target);
        EXPECT_EQ(bytes, loaded->to_json_pretty() + "\n");
    }
    // Deaths from another cause are not counted, so a saver that crashes by itself would show up
    // here.
    EXPECT_GE(kills, 100);
    // The temporaries left by killed savers are removed by the next save.
    ASSERT_TRUE(save_jov_workspace_atomic(target, a));
    EXPECT_FALSE(has_part_file(target.parent_path()));
}

}  // namespace
}  // namespace quor::jov
