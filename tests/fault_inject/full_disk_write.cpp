// A full disk for one folder, for programs run by the tests: loaded with LD_PRELOAD, it makes every write to a
// file below the folder named by QUOR_TEST_FULL_FOLDER (an absolute path without links) fail with ENOSPC, as on
// a disk that has no room left; every other write, standard output and error included, goes through.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using WriteFn = ssize_t (*)(int, const void*, size_t);

bool below_full_folder(int fd) {
    const char* folder = std::getenv("QUOR_TEST_FULL_FOLDER");
    if (folder == nullptr || folder[0] != '/') return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0) return false;
    target[length] = '\0';
    const std::size_t n = std::strlen(folder);
    return std::strncmp(target, folder, n) == 0 && target[n] == '/';
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t size) {
    static const auto real = reinterpret_cast<WriteFn>(::dlsym(RTLD_NEXT, "write"));
    if (size > 0 && below_full_folder(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, bytes, size);
}
