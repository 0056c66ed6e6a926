/*
 * Checks how user_home_folder chooses between HOME, the passwd lookup and a refusal written to the
 * error string. The lookup is a callable inside HomeSources, so a counting fake covers the
 * choices, and the host's real lookup is then compared with getpwuid.
 */
#include "engine/core/home_folder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quor {
namespace {

namespace fs = std::filesystem;

/// A passwd lookup that answers `home`, or fails with `cause` when `home` is empty; it counts its calls.
struct FakePasswd {
    std::string home;
    std::string cause = "user 1000 has no passwd entry";
    int calls = 0;
    // The returned lookup captures this, so the FakePasswd must outlive the HomeSources made from
    // it.
    HomeSources with(const char* home_variable) {
        return {home_variable, [this](std::string* error) -> std::optional<fs::path> {
                    ++calls;
                    if (home.empty()) {
                        if (error) *error = cause;
                        return std::nullopt;
                    }
                    return fs::path(home);
                }};
    }
};

TEST(HomeFolder, HomeAsSetElseThePasswdEntrysElseARefusalNamingTheCause) {
    struct Case {
        const char* home_variable;  // null: unset
        // Matters only when HOME is set but empty: Relative accepts the empty path without a
        // lookup, Unset goes on to the passwd entry as if HOME were missing.
        EmptyHome empty;
        const char* passwd_home;    // "": no entry
        std::optional<fs::path> home;
        const char* refusal;
        // Zero proves that a usable HOME never reaches the passwd database.
        int lookups;
    };
    const Case cases[] = {
        {"/home/ada", EmptyHome::Unset, "/home/passwd", fs::path("/home/ada"), "", 0},
        {"", EmptyHome::Relative, "/home/passwd", fs::path(), "", 0},  // paths under it relative, as the Parts say
        {"", EmptyHome::Unset, "/home/passwd", fs::path("/home/passwd"), "", 1},
        {nullptr, EmptyHome::Relative, "/home/passwd", fs::path("/home/passwd"), "", 1},
        {nullptr, EmptyHome::Unset, "/home/passwd", fs::path("/home/passwd"), "", 1},
        {nullptr, EmptyHome::Unset, "", std::nullopt,
         "HOME is unset and user 1000 has no passwd entry; set HOME to a folder of your own", 1},
        {"", EmptyHome::Unset, "", std::nullopt,
         "HOME is empty and user 1000 has no passwd entry; set HOME to a folder of your own", 1},
    };
    for (const Case& c : cases) {
        FakePasswd passwd{c.passwd_home};
        // A marker text: on success the error string must not be written, not even cleared.
        std::string error = "untouched";
        const std::optional<fs::path> home = user_home_folder(passwd.with(c.home_variable), c.empty, &error);
        const std::string what = std::string(c.home_variable ? c.home_variable : "(unset)") + " / " + c.passwd_home;
        EXPECT_EQ(home, c.home) << what;
        EXPECT_EQ(error, *c.refusal != '\0' ? std::string(c.refusal) : std::string("untouched")) << what;
        EXPECT_EQ(passwd.calls, c.lookups) << what;
    }
    // Without any lookup at all the refusal still names the cause.
    std::string error;
    EXPECT_FALSE(user_home_folder(HomeSources{nullptr, nullptr}, EmptyHome::Unset, &error));
    EXPECT_EQ(error, "HOME is unset and no passwd entry can be looked up; set HOME to a folder of your own");
}

// The host's lookup is the passwd entry of this process's user, never the temporary folder.
TEST(HomeFolder, TheHostLookupReadsThisUsersPasswdEntry) {
    HomeSources host = host_home_sources();
    // Drops the variable so that the lookup is used whatever environment the tests run in.
    host.home_variable = nullptr;
    const passwd* entry = ::getpwuid(::getuid());
    std::string error;
    const std::optional<fs::path> home = user_home_folder(host, EmptyHome::Unset, &error);
    // A missing entry, a null folder and a folder that is not absolute must all be refused, so the
    // test also holds on machines without a usable entry. The cause varies, so just the start of
    // the message is checked.
    if (entry == nullptr || entry->pw_dir == nullptr || entry->pw_dir[0] != '/') {
        EXPECT_FALSE(home);
        EXPECT_NE(error.find("HOME is unset and "), std::string::npos) << error;
    } else {
        EXPECT_EQ(home, fs::path(entry->pw_dir));
    }
}

}  // namespace
}  // namespace quor
