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

namespace quor::jov {
namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_all_bytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

bool has_part_file(const fs::path& folder) {
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".part") return true;
    return false;
}

/// A temporary HOME for one test, restored afterwards.
class WorkspaceFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quor-ws-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        home_ = pattern;
        if (const char* h = std::getenv("HOME")) old_home_ = h, had_home_ = true;
        ::setenv("HOME", home_.c_str(), 1);
    }
    void TearDown() override {
        if (had_home_) ::setenv("HOME", old_home_.c_str(), 1);
        else ::unsetenv("HOME");
        std::error_code ec;
        fs::remove_all(home_, ec);
    }
    fs::path home_;
    std::string old_home_;
    bool had_home_ = false;
};

TEST_F(WorkspaceFile, StandardPathFollowsHome) {
    EXPECT_EQ(default_jov_workspace_file(),
              home_ / "Documents" / "QuorGameStudio" / "jov_workspace" / "quor_jov_project.json");
    ::setenv("HOME", "", 1);
    EXPECT_EQ(default_jov_workspace_file(), fs::path("Documents/QuorGameStudio/jov_workspace/quor_jov_project.json"));
    // With HOME unset the home of the user's passwd entry, never the shared temporary folder (where another user
    // could make the folders first), whatever TMPDIR says.
    const char* tmpdir = std::getenv("TMPDIR");
    const std::string old_tmpdir = tmpdir ? tmpdir : "";
    ::unsetenv("HOME");
    ::setenv("TMPDIR", home_.c_str(), 1);
    HomeSources unset = host_home_sources();
    unset.home_variable = nullptr;
    const std::optional<fs::path> passwd_home = user_home_folder(unset, EmptyHome::Relative);
    ASSERT_TRUE(passwd_home.has_value());
    EXPECT_EQ(default_jov_workspace_file(),
              *passwd_home / "Documents" / "QuorGameStudio" / "jov_workspace" / "quor_jov_project.json");
    if (tmpdir) ::setenv("TMPDIR", old_tmpdir.c_str(), 1);
    else ::unsetenv("TMPDIR");
}

TEST_F(WorkspaceFile, SaveCreatesTheTreeWritesTextAndOneLineFeedAndLoadsBack) {
    const fs::path target = default_jov_workspace_file();
    ASSERT_FALSE(fs::exists(target.parent_path()));
    JovProjectWorkspace changed;
    changed.project_name = "Kış Ligi";
    changed.revision = 9;
    changed.tactics_v3.formation = "5-3-2";
    changed.broadcast_atmosphere.weather = "snow";
    changed.dribbling = DribblingTuningSnapshot::preset_by_id("v34");
    for (const JovProjectWorkspace& doc : {JovProjectWorkspace{}, changed}) {
        ASSERT_TRUE(save_jov_workspace_atomic(target, doc));
        const std::string bytes = read_all(target);
        EXPECT_EQ(bytes, doc.to_json_pretty() + "\n");
        EXPECT_EQ(bytes.substr(bytes.size() - 3), "\n}\n");
        EXPECT_FALSE(has_part_file(target.parent_path()));
        const auto loaded = load_jov_workspace(target);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_EQ(*loaded, doc);
        EXPECT_EQ(loaded->to_json_pretty() + "\n", bytes);
    }
}

TEST_F(WorkspaceFile, WaveGroupValuesSurviveASaveAndALoad) {
    const fs::path target = default_jov_workspace_file();
    JovProjectWorkspace changed;
    changed.competition_kit.format = "cup";
    changed.competition_kit.team_count = 16;
    changed.competition_kit.seed = 77;
    changed.competition_kit.competition_label = "Kış Kupası";
    changed.competition_kit.home_shirt_hex = "#123456";
    changed.anim_tuning.speed = 0.5f;
    changed.anim_tuning.mirrored = true;
    changed.goal_net_physics.config.net_system = "diamond";
    ASSERT_TRUE(save_jov_workspace_atomic(target, changed));
    const std::string bytes = read_all(target);
    EXPECT_NE(bytes.find("\"competitionLabel\": \"Kış Kupası\""), std::string::npos);
    EXPECT_NE(bytes.find("\"netSystem\": \"diamond\""), std::string::npos);
    const auto loaded = load_jov_workspace(target);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->competition_kit, changed.competition_kit);
    EXPECT_EQ(loaded->anim_tuning, changed.anim_tuning);
    EXPECT_EQ(loaded->goal_net_physics.config.net_system, "diamond");
    EXPECT_EQ(*loaded, changed);
    EXPECT_NE(*loaded, JovProjectWorkspace{});
    EXPECT_EQ(loaded->to_json_pretty() + "\n", bytes);
}

TEST_F(WorkspaceFile, FailedRenameLeavesNoTemporaryAndNothingChanged) {
    const fs::path folder = home_ / "w";
    const fs::path target = folder / "quor_jov_project.json";
    fs::create_directories(target / "inside");  // a non-empty folder cannot be replaced by a file
    EXPECT_FALSE(save_jov_workspace_atomic(target, JovProjectWorkspace{}));
    EXPECT_FALSE(has_part_file(folder));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
}

// A refusal of the file system at any step of the studio's push: the old document or the new one stands whole at the
// workspace path, nothing else is left in its folder, and the line names the file and the system's reason. A link at
// the path is replaced by the new file or stays, and its target keeps the document it had.
TEST_F(WorkspaceFile, AFaultAtAnyStepOfAPushKeepsTheOldDocumentOrTheNewOne) {
    const fs::path folder = home_ / "faults";
    const fs::path target = folder / "quor_jov_project.json";
    JovProjectWorkspace old_doc;
    old_doc.project_name = "old";
    JovProjectWorkspace new_doc;
    new_doc.project_name = "new";
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link at the workspace path" : "a file at the workspace path");
        test::expect_whole_under_every_fault(
            {target,
             [&] {
                 fs::remove_all(folder);
                 fs::create_directories(folder);
                 const fs::path file = linked ? folder / "elsewhere.json" : target;
                 std::ofstream(file, std::ios::binary) << old_doc.to_json_pretty() << "\n";
                 if (linked) fs::create_symlink("elsewhere.json", target);
             },
             [&](std::string* line) { return push_jov_workspace_atomic(target, new_doc, line) != 0; }});
    }
}

TEST_F(WorkspaceFile, SaveRefusesATextTheLoaderWouldRefuse) {
    const fs::path target = home_ / "w.json";
    ASSERT_TRUE(save_jov_workspace_atomic(target, JovProjectWorkspace{}));
    const std::string before = read_all(target);
    JovProjectWorkspace big;
    big.project_name.assign(kJovWorkspaceMaxBytes, 'x');
    std::string error;
    EXPECT_FALSE(save_jov_workspace_atomic(target, big, &error));
    EXPECT_EQ(error.rfind("Workspace not saved to " + quor::detail::echoed_value(target.string(), quor::detail::kNoQuote) + ": its text of ", 0),
              0u)
        << error;
    EXPECT_TRUE(error.ends_with(" bytes is larger than 131072 bytes")) << error;
    EXPECT_EQ(read_all(target), before);
    EXPECT_FALSE(has_part_file(home_));
}

TEST_F(WorkspaceFile, TextCutAtACharacterBoundaryStillSaves) {
    JovProjectWorkspace doc;
    ASSERT_TRUE(doc.apply_json(R"({"format":"DUDUDER_IZIVOVEZO_V1","projectName":")" + std::string(79, 'k') +
                               "\xC5\x9F\"}"));
    EXPECT_EQ(doc.project_name.size(), 79u);
    const fs::path target = home_ / "cut.json";
    ASSERT_TRUE(save_jov_workspace_atomic(target, doc));
    const auto loaded = load_jov_workspace(target);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->project_name, std::string(79, 'k'));
}

TEST_F(WorkspaceFile, LoadSizeCapAndRefusals) {
    const std::string text = JovProjectWorkspace{}.to_json_pretty();
    ASSERT_LT(text.size() + 1, kJovWorkspaceMaxBytes);
    const std::string only_format = R"({"format":"DUDUDER_IZIVOVEZO_V1","revision":5})";
    struct Case {
        std::string name;
        std::string bytes;
        bool loads;
    };
    const Case cases[] = {
        {"exactly the cap", only_format + std::string(kJovWorkspaceMaxBytes - only_format.size(), ' '), true},
        {"one byte over", only_format + std::string(kJovWorkspaceMaxBytes + 1 - only_format.size(), ' '), false},
        {"far over", only_format + std::string(3 * kJovWorkspaceMaxBytes, ' '), false},
        {"empty", "", false},
        {"array", "[]", false},
        {"other format", R"({"format":"DUDUDER_IZIVOVEZO_V2"})", false},
        {"not json", "format", false},
        {"whole document", text + "\n", true},
    };
    for (const Case& c : cases) {
        const fs::path p = home_ / "load.json";
        write_all_bytes(p, c.bytes);
        ASSERT_EQ(fs::file_size(p), c.bytes.size());
        EXPECT_EQ(load_jov_workspace(p).has_value(), c.loads) << c.name;
    }
    write_all_bytes(home_ / "fmt.json", only_format);
    const auto loaded = load_jov_workspace(home_ / "fmt.json");
    ASSERT_TRUE(loaded.has_value());
    JovProjectWorkspace expected;
    expected.revision = 5;
    EXPECT_EQ(*loaded, expected);

    EXPECT_FALSE(load_jov_workspace(home_ / "missing.json").has_value());
    EXPECT_FALSE(load_jov_workspace(home_).has_value());  // a folder
    ASSERT_EQ(::mkfifo((home_ / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(load_jov_workspace(home_ / "fifo").has_value());  // refused without waiting for a writer
}

TEST_F(WorkspaceFile, EightThreadsSavingAtOnceLeaveALoadableFile) {
    const fs::path target = default_jov_workspace_file();
    for (int round = 0; round < 4; ++round) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&target, t] {
                JovProjectWorkspace doc;
                doc.revision = static_cast<std::uint32_t>(t + 1);
                doc.project_name = std::string(static_cast<std::size_t>(10 + 7 * t), static_cast<char>('a' + t));
                for (int i = 0; i < 2; ++i) EXPECT_TRUE(save_jov_workspace_atomic(target, doc));
            });
        for (auto& th : threads) th.join();
        const auto loaded = load_jov_workspace(target);
        ASSERT_TRUE(loaded.has_value()) << round;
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
    ASSERT_TRUE(save_jov_workspace_atomic(target, a));
    std::mt19937 rng(2027);
    std::uniform_int_distribution<int> delay_us(0, 3000);
    int kills = 0;
    for (int i = 0; i < 120; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 0;; ++n) (void)save_jov_workspace_atomic(target, (n & 1) ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ++kills;
        const auto loaded = load_jov_workspace(target);
        ASSERT_TRUE(loaded.has_value()) << "after kill " << i;
        EXPECT_TRUE(*loaded == a || *loaded == b) << "after kill " << i;
        const std::string bytes = read_all(target);
        EXPECT_EQ(bytes, loaded->to_json_pretty() + "\n");
    }
    EXPECT_GE(kills, 100);
    // The temporaries left by killed savers are removed by the next save.
    ASSERT_TRUE(save_jov_workspace_atomic(target, a));
    EXPECT_FALSE(has_part_file(target.parent_path()));
}

}  // namespace
}  // namespace quor::jov
