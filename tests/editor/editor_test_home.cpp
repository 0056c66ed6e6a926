/*
 * Creates a temporary folder and points HOME at it during static initialisation, then hands out
 * its path.
 */
#include "tests/editor/editor_test_home.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <unistd.h>

namespace quor::editor::testing {

namespace {

std::filesystem::path make_home() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // mkdtemp replaces the trailing X characters in place, so it needs a writable string; if it
    // fails, a fixed folder name is used instead.
    std::string pattern = (base / "quor-editor-home-XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    std::filesystem::path home = made != nullptr ? std::filesystem::path(made) : base / "quor-editor-home";
    std::filesystem::create_directories(home, ec);
    ::setenv("HOME", home.c_str(), 1);
    return home;
}

const std::filesystem::path kHomeAtStart = make_home();

}  // namespace

const std::filesystem::path& test_home() { return kHomeAtStart; }

}  // namespace quor::editor::testing
