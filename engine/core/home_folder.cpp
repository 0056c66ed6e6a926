/*
 * Picks the home folder from HOME first and the passwd entry second, and joins the reasons of both
 * into one message when neither gives one. The sources come in as a value, so the choice itself
 * reads neither the environment nor the passwd database.
 */
#include "engine/core/home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/failure.h"

namespace quor {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> passwd_home_of_this_user(std::string* error) {
    const uid_t uid = ::getuid();
    const std::string user = "user " + std::to_string(uid);
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf answers -1 when it has no limit to suggest; the buffer then starts at 1024 bytes and
    // may double ten times to reach a mebibyte.
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    int rc = 0;
    // The entry's texts go into the buffer: a larger one when they do not fit (up to a mebibyte).
    while ((rc = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (rc != 0) return fail(error, "the passwd entry of " + user + " cannot be read: " + std::strerror(rc));
    // A lookup that finds nobody is no error to getpwuid_r: it returns 0 and leaves the result
    // null.
    if (found == nullptr) return fail(error, user + " has no passwd entry");
    if (entry.pw_dir == nullptr || entry.pw_dir[0] != '/')
        return fail(error, "the passwd entry of " + user + " names no home folder");
    // pw_dir points into the local buffer, so the path must copy it before the function returns.
    return fs::path(entry.pw_dir);
}

}  // namespace

HomeSources host_home_sources() { return {std::getenv("HOME"), passwd_home_of_this_user}; }

std::optional<fs::path> user_home_folder(const HomeSources& sources, EmptyHome empty, std::string* error) {
    // With EmptyHome::Relative an empty HOME is a success that yields an empty path; callers must
    // not take that for a failure.
    if (sources.home_variable != nullptr && (*sources.home_variable != '\0' || empty == EmptyHome::Relative))
        return fs::path(sources.home_variable);
    const char* unset = sources.home_variable == nullptr ? "HOME is unset" : "HOME is empty";
    // Stands as the cause when no lookup function was given; otherwise the lookup may overwrite
    // it.
    std::string cause = "no passwd entry can be looked up";
    if (sources.passwd_home) {
        if (auto home = sources.passwd_home(&cause)) return home;
    }
    std::string why = unset;
    why.append(" and ").append(cause).append("; set HOME to a folder of your own");
    return fail(error, why);
}

std::optional<fs::path> user_home_folder(EmptyHome empty, std::string* error) {
    return user_home_folder(host_home_sources(), empty, error);
}

}  // namespace quor
