/*
 * Gives each workspace file test a home folder of its own and the helpers that look at raw bytes.
 * SetUp makes the folder and points HOME at it; TearDown puts HOME back and deletes the folder.
 * HOME belongs to the whole process, so these tests cannot run in parallel threads.
 */
#include "tests/jov/workspace/workspace_file_fixture.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quor::jov::workspace_test {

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

void WorkspaceFile::SetUp() {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/quor-ws-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    home_ = pattern;
    if (const char* h = std::getenv("HOME")) old_home_ = h, had_home_ = true;
    ::setenv("HOME", home_.c_str(), 1);
}

void WorkspaceFile::TearDown() {
    if (had_home_) ::setenv("HOME", old_home_.c_str(), 1);
    else ::unsetenv("HOME");
    std::error_code ec;
    fs::remove_all(home_, ec);
}

}  // namespace quor::jov::workspace_test
