// The workspace file: its standard path, save and load, the groups a save keeps, refusals, cut texts and the size
// cap.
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

// Covers the three states of HOME in turn: set, empty and unset. Each changes the process
// environment, so the order of the steps matters; the fixture restores HOME afterwards.
TEST_F(WorkspaceFile, StandardPathFollowsHome) {
    EXPECT_EQ(default_jov_workspace_file(),
              home_ / "Documents" / "QuorGameStudio" / "jov_workspace" / "quor_jov_project.json");
    ::setenv("HOME", "", 1);
    // An empty HOME is not treated as unset: the path becomes relative to the working folder.
    EXPECT_EQ(default_jov_workspace_file(), fs::path("Documents/QuorGameStudio/jov_workspace/quor_jov_project.json"));
    // With HOME unset the home of the user's passwd entry, never the shared temporary folder (where another user
    // could make the folders first), whatever TMPDIR says.
    const char* tmpdir = std::getenv("TMPDIR");
    // Copied at once, because the pointer from getenv may no longer be valid after the setenv
    // below.
    const std::string old_tmpdir = tmpdir ? tmpdir : "";
    ::unsetenv("HOME");
    ::setenv("TMPDIR", home_.c_str(), 1);
    // Works out the expected folder from the host's real sources with the HOME value taken away,
    // so the test does not depend on which user runs it.
    HomeSources unset = host_home_sources();
    unset.home_variable = nullptr;
    const std::optional<fs::path> passwd_home = user_home_folder(unset, EmptyHome::Relative);
    ASSERT_TRUE(passwd_home.has_value());
    EXPECT_EQ(default_jov_workspace_file(),
              *passwd_home / "Documents" / "QuorGameStudio" / "jov_workspace" / "quor_jov_project.json");
    // The fixture looks after HOME alone, so TMPDIR is put back here, or unset again if it was not
    // there before.
    if (tmpdir) ::setenv("TMPDIR", old_tmpdir.c_str(), 1);
    else ::unsetenv("TMPDIR");
}

// Saves two documents to one path in turn. The first save has to create the missing folders, the
// second has to replace an existing file, and after each the bytes, the loaded document and its
// text written again must agree.
TEST_F(WorkspaceFile, SaveCreatesTheTreeWritesTextAndOneLineFeedAndLoadsBack) {
    const fs::path target = default_jov_workspace_file();
    // Makes sure the folders are really missing, as otherwise the save would not be shown to
    // create them.
    ASSERT_FALSE(fs::exists(target.parent_path()));
    JovProjectWorkspace changed;
    // Letters outside ASCII check that the name survives the trip through the file.
    changed.project_name = "Kış Ligi";
    changed.revision = 9;
    changed.tactics_v3.formation = "5-3-2";
    changed.broadcast_atmosphere.weather = "snow";
    changed.dribbling = DribblingTuningSnapshot::preset_by_id("v34");
    const JovProjectWorkspace fresh;
    const JovProjectWorkspace* const docs[] = {&fresh, &changed};
    for (const JovProjectWorkspace* each : docs) {
        const JovProjectWorkspace& doc = *each;
        ASSERT_TRUE(save_jov_workspace_atomic(target, doc));
        const std::string bytes = read_all(target);
        EXPECT_EQ(bytes, doc.to_json_pretty() + "\n");
        // The text ends with its closing brace on a line of its own followed by a single line
        // feed; a second one would break this match.
        EXPECT_EQ(bytes.substr(bytes.size() - 3), "\n}\n");
        EXPECT_FALSE(has_part_file(target.parent_path()));
        const auto loaded = load_jov_workspace(target);
        ASSERT_TRUE(loaded.has_value());
        EXPECT_TRUE(*loaded == doc);
        EXPECT_EQ(loaded->to_json_pretty() + "\n", bytes);
    }
}

// Changes fields in three groups, including one nested in a config object, and follows them
// through the file. A group left out when writing or reading would come back with its default
// values.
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
    EXPECT_TRUE(*loaded == changed);
    // Guards the comparison itself: an equality that ignored the changed groups would pass the
    // line above but fail here.
    EXPECT_FALSE(*loaded == JovProjectWorkspace{});
    EXPECT_EQ(loaded->to_json_pretty() + "\n", bytes);
}

// A save checks its own text against the size limit of the loader and gives up before touching the
// file, so a document that could not be read back never replaces one that can.
TEST_F(WorkspaceFile, SaveRefusesATextTheLoaderWouldRefuse) {
    const fs::path target = home_ / "w.json";
    ASSERT_TRUE(save_jov_workspace_atomic(target, JovProjectWorkspace{}));
    const std::string before = read_all(target);
    JovProjectWorkspace big;
    // The name alone takes up the full 131072 bytes, so the keys and the other values push the
    // text over the limit.
    big.project_name.assign(kJovWorkspaceMaxBytes, 'x');
    std::string error;
    EXPECT_FALSE(save_jov_workspace_atomic(target, big, &error));
    // Searching backwards from position 0 can match at the start alone, so this is a "starts with"
    // test. The byte count between this part and the ending below is left open.
    EXPECT_EQ(error.rfind("Workspace not saved to " + quor::detail::echoed_path(target.string(), quor::detail::kNoQuote) + ": its text of ", 0),
              0u)
        << error;
    EXPECT_TRUE(error.ends_with(" bytes is larger than 131072 bytes")) << error;
    EXPECT_EQ(read_all(target), before);
    EXPECT_FALSE(has_part_file(home_));
}

// 79 letters and one two-byte character make 81 bytes. The read drops that character whole and
// leaves 79 bytes, not 80 with half a character at the end, which would be invalid UTF-8.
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
    // The extra byte is the line feed that a save adds after the text.
    ASSERT_LT(text.size() + 1, kJovWorkspaceMaxBytes);
    const std::string only_format = R"({"format":"DUDUDER_IZIVOVEZO_V1","revision":5})";
    struct Case {
        std::string name;
        std::string bytes;
        bool loads;
    };
    // Blanks after the closing brace are legal JSON, so the padded cases hold the same valid
    // document and differ in size alone. That pins the limit exactly: 131072 bytes load and 131073
    // do not.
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
        // Confirms the size on disk, since a short write would turn the "one byte over" case into
        // something else.
        ASSERT_EQ(fs::file_size(p), c.bytes.size());
        EXPECT_EQ(load_jov_workspace(p).has_value(), c.loads) << c.name;
    }
    write_all_bytes(home_ / "fmt.json", only_format);
    const auto loaded = load_jov_workspace(home_ / "fmt.json");
    ASSERT_TRUE(loaded.has_value());
    // A text with just the format and a revision is enough; everything it leaves out takes the
    // value of a fresh document.
    JovProjectWorkspace expected;
    expected.revision = 5;
    EXPECT_TRUE(*loaded == expected);

    EXPECT_FALSE(load_jov_workspace(home_ / "missing.json").has_value());
    EXPECT_FALSE(load_jov_workspace(home_).has_value());  // a folder
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a loader that waited would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((home_ / "fifo").c_str(), 0600), 0);
    EXPECT_FALSE(load_jov_workspace(home_ / "fifo").has_value());  // refused without waiting for a writer
}

}  // namespace
}  // namespace quor::jov
