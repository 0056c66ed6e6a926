// The workspace file under faults: a failed rename and a fault at any step of a push each leave the old document or
// the new one whole.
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

}  // namespace
}  // namespace quor::jov
