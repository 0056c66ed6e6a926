// Opening beneath a folder: a name opens exactly when the file it resolves to, following links, lies inside
// the folder, whatever way leads there, and the same for the system's confined open and for the walk alone,
// on a mount that follows no link and without the system's names of open folders too; a file, a folder or
// a FIFO inside opens without waiting, and nothing outside is ever read, also while a folder is swapped for
// a link.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/filter.h>
#include <linux/openat2.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/file_beneath.h"

namespace quor {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A name and what opening it beneath the served folder gives.
struct NameRow {
    std::string name;
    std::string answer;
};

class FileBeneath : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("quor_beneath_" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_ / "served" / "sub" / "deeper");
        fs::create_directories(base_ / "outside");
        base_ = fs::canonical(base_);
        served_ = base_ / "served";
        std::ofstream(served_ / "a.txt") << "inside a";
        std::ofstream(served_ / "sub" / "b.txt") << "inside b";
        std::ofstream(served_ / "sub" / "deeper" / "c.txt") << "inside c";
        std::ofstream(base_ / "outside" / "secret") << "outside secret";
        std::ofstream(base_ / "outside" / "b.txt") << "outside b";
        std::ofstream(base_ / "secret.txt") << "outside beside";
        ASSERT_EQ(::mkfifo((served_ / "fifo").c_str(), 0600), 0);
        ASSERT_EQ(::mkfifo((base_ / "outside" / "fifo").c_str(), 0600), 0);
        // Ways outside that lead back in: another name of the folder, a link there back into it.
        fs::create_symlink("served", base_ / "served_alias");
        fs::create_symlink("../served/a.txt", base_ / "outside" / "back_in");
        // A loop of links outside, and a chain there longer than any walk follows.
        fs::create_symlink("loop_b", base_ / "outside" / "loop_a");
        fs::create_symlink("loop_a", base_ / "outside" / "loop_b");
        for (int k = 0; k < 45; ++k)
            fs::create_symlink("chain_" + std::to_string(k + 1), base_ / "outside" / ("chain_" + std::to_string(k)));
        std::ofstream(base_ / "outside" / "chain_45") << "outside chain end";
        const struct {
            std::string target;
            const char* link;
        } links[] = {
            {"a.txt", "link_in"},
            {"sub", "folder_in"},
            {"sub/", "folder_in_slash"},
            {"../outside/secret", "link_out"},
            {"../outside", "folder_out"},
            {"../served/a.txt", "out_and_back"},
            {"../served/sub", "folder_out_and_back"},
            {"../../../served/a.txt", "sub/deeper/out_and_back"},
            {"../served_alias/a.txt", "through_alias"},
            {"../outside/back_in", "through_link_back"},
            {"../served/../outside/secret", "back_and_out"},
            {"../served/loop_out", "loop_out"},
            {"../outside/missing", "dangling_out"},
            {"../outside/fifo", "fifo_out"},
            {"../outside/loop_a", "loop_outside"},
            {"../outside/chain_0", "long_chain_outside"},
            {"../a.txt", "sub/up_link"},
            {"../../sub/b.txt", "sub/deeper/up_two"},
            {"../../outside/secret", "sub/escape"},
            {"chain_2", "chain_1"},
            {"chain_3", "chain_2"},
            {"sub/../a.txt", "chain_3"},
            {"chain_out_2", "chain_out_1"},
            {"absolute_out", "chain_out_2"},
            {"loop_2", "loop_1"},
            {"loop_1", "loop_2"},
            {"self", "self"},
            {"missing", "dangling"},
            {served_.string() + "/a.txt", "absolute_in"},
            {served_.string() + "//./sub/", "absolute_in_folder"},
            {served_.string(), "absolute_root"},
            {served_.string() + "/chain_1", "absolute_to_chain"},
            {base_.string() + "/outside/secret", "absolute_out"},
            {served_.string() + "/../outside/secret", "absolute_out_by_dots"},
            {served_.string() + "/../served/a.txt", "absolute_out_and_back"},
            {served_.string() + "x/a.txt", "absolute_beside"},
            {base_.string() + "/served_alias/sub/b.txt", "absolute_through_alias"},
            {base_.string() + "/outside/back_in", "absolute_through_link_back"},
            {"/", "absolute_top"},
        };
        for (const auto& l : links) fs::create_symlink(l.target, served_ / l.link);
        folder_ = ::open(served_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder_, 0);
    }
    void TearDown() override {
        if (folder_ >= 0) ::close(folder_);
        fs::remove_all(base_);
    }
    // The openers under test, each asked the same names: the system's confined open where it has one, the
    // walk alone (what answers where the system lacks it or refuses it), and the open from the folder's path.
    std::vector<std::pair<const char*, std::function<int(std::string_view)>>> openers() const {
        return {
            {"open_beneath", [this](std::string_view n) { return open_beneath(folder_, n); }},
            {"open_beneath_by_walk", [this](std::string_view n) { return open_beneath_by_walk(folder_, n); }},
            {"open_beneath(path)", [this](std::string_view n) { return open_beneath(served_, n); }},
        };
    }
    // Names of the tree above, each with its answer (defined below, beside the answers' texts).
    std::vector<NameRow> name_rows() const;
    fs::path base_, served_;
    int folder_ = -1;
};

// What one open gave: the kind of what opened and its first bytes, or the refusal's cause.
std::string opened(int fd) {
    if (fd < 0) return "refused:"s + std::strerror(errno);
    struct stat st {};
    std::string what = "?";
    if (::fstat(fd, &st) == 0) {
        if (S_ISFIFO(st.st_mode)) what = "fifo";
        else if (S_ISDIR(st.st_mode)) what = "folder";
        else if (S_ISREG(st.st_mode)) {
            char buf[32];
            const ssize_t n = ::read(fd, buf, sizeof buf);
            what = "file:" + std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
        }
    }
    ::close(fd);
    return what;
}

std::string repeat(std::string_view text, std::size_t times) {
    std::string out;
    for (std::size_t k = 0; k < times; ++k) out.append(text);
    return out;
}

const std::string kNotThere = "refused:"s + std::strerror(ENOENT);
const std::string kNoFolder = "refused:"s + std::strerror(ENOTDIR);
const std::string kOutside = "refused:"s + std::strerror(EXDEV);
const std::string kLoop = "refused:"s + std::strerror(ELOOP);
const std::string kNoName = "refused:"s + std::strerror(EINVAL);
const std::string kTooLong = "refused:"s + std::strerror(ENAMETOOLONG);

std::vector<NameRow> FileBeneath::name_rows() const {
    return {
        {"a.txt", "file:inside a"},
        {"sub/b.txt", "file:inside b"},
        {"./sub//b.txt", "file:inside b"},
        {"sub", "folder"},
        {"sub/", "folder"},
        {".", "folder"},
        {"fifo", "fifo"},  // opened at once, no writer needed
        // Relative links, in and out, through folders, chains and loops.
        {"link_in", "file:inside a"},
        {"folder_in/b.txt", "file:inside b"},
        {"folder_in/../a.txt", "file:inside a"},  // ".." from the folder the link led to
        {"folder_in_slash/deeper/c.txt", "file:inside c"},
        {"sub/up_link", "file:inside a"},
        {"sub/deeper/up_two", "file:inside b"},
        {"chain_1", "file:inside a"},
        {"link_out", kOutside},
        {"folder_out/secret", kOutside},
        {"folder_out/b.txt", kOutside},
        {"sub/escape", kOutside},
        {"chain_out_1", kOutside},
        {"loop_1", kLoop},
        {"self", kLoop},
        {"dangling", kNotThere},
        // Ways that leave the folder and come back: where the name resolves decides, not the way.
        {"out_and_back", "file:inside a"},
        {"folder_out_and_back/b.txt", "file:inside b"},
        {"folder_out_and_back/../a.txt", "file:inside a"},  // ".." from the folder it came back to
        {"sub/deeper/out_and_back", "file:inside a"},
        {"through_alias", "file:inside a"},
        {"through_link_back", "file:inside a"},
        {"back_and_out", kOutside},
        {"loop_out", kLoop},
        {"dangling_out", kOutside},  // nothing told of what is or is not outside
        {"fifo_out", kOutside},
        {"loop_outside", kOutside},  // a loop there is told of no more than a missing file
        {"long_chain_outside", kOutside},
        {"../outside/loop_a", kOutside},
        {"folder_out/secret/x", kOutside},
        // Absolute links: inside when what they name lies inside, by whatever path.
        {"absolute_in", "file:inside a"},
        {"absolute_in_folder/b.txt", "file:inside b"},
        {"absolute_root/sub/b.txt", "file:inside b"},
        {"absolute_root", "folder"},
        {"absolute_to_chain", "file:inside a"},
        {"absolute_out", kOutside},
        {"absolute_out_by_dots", kOutside},
        {"absolute_out_and_back", "file:inside a"},
        {"absolute_through_alias", "file:inside b"},
        {"absolute_through_link_back", "file:inside a"},
        {"absolute_beside", kOutside},
        {"absolute_top/etc/passwd", kOutside},
        // ".." and names from the top.
        {"sub/../a.txt", "file:inside a"},
        {"..", kOutside},
        {"../outside/secret", kOutside},
        {"sub/../../outside/secret", kOutside},
        {"../served/a.txt", "file:inside a"},
        {"../served", "folder"},
        {"../served_alias/sub/b.txt", "file:inside b"},
        {"sub/../../served/sub/deeper/c.txt", "file:inside c"},
        {"../outside/../served/a.txt", "file:inside a"},
        {"../missing/../served/a.txt", kOutside},
        {"../served/a.txt/", kNoFolder},
        {"/", kOutside},
        {"/a.txt", kOutside},
        {base_.string() + "/outside/secret", kOutside},
        // A NUL inside the name, a "/" after a file, names past the limits.
        {"..\0x/secret.txt"s, kNoName},
        {"a.txt\0zz"s, kNoName},
        {"a.txt/", kNoFolder},
        {"a.txt/.", kNoFolder},
        {"link_in/", kNoFolder},
        {"a.txt/x", kNoFolder},
        {std::string(NAME_MAX + 1, 'n'), kTooLong},
        {"sub/" + std::string(NAME_MAX + 1, 'n') + "/b.txt", kTooLong},
        {repeat("./", PATH_MAX / 2) + "a.txt", kTooLong},
        {repeat("./", (PATH_MAX - 6) / 2) + "a.txt", "file:inside a"},  // PATH_MAX - 1 bytes: the longest
        {std::string(NAME_MAX, 'n'), kNotThere},
        {"missing", kNotThere},
        {"sub/missing/x", kNotThere},
        {"", kNotThere},
    };
}

TEST_F(FileBeneath, EveryOpenerOpensExactlyWhatLiesInside) {
    for (const auto& [opener, open] : openers()) {
        for (const auto& row : name_rows()) {
            const std::string answer = opened(open(row.name));
            EXPECT_EQ(answer, row.answer) << opener << " " << row.name;
            EXPECT_EQ(answer.find("outside"), std::string::npos) << opener << " " << row.name;
        }
    }
}

#if defined(__linux__)
// Makes the system answer every later openat2 of this process with `refusal`, as a filter or a kernel
// without it does.
bool refuse_openat2(int refusal) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(refusal) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// How many of `rows` `open` answers otherwise, each told on the error stream.
int wrong_answers(const char* opener, const std::function<int(std::string_view)>& open,
                  const std::vector<NameRow>& rows) {
    int wrong = 0;
    for (const NameRow& row : rows) {
        const std::string answer = opened(open(row.name));
        if (answer == row.answer) continue;
        std::fprintf(stderr, "%s %s: %s, not %s\n", opener, row.name.c_str(), answer.c_str(), row.answer.c_str());
        ++wrong;
    }
    return wrong;
}

// What `body` gives (a count of wrong answers, or 100 and above where it could not begin) when run in a
// process of its own, whose filters and mounts end with it; -1 when it ended otherwise.
int in_child(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) ::_exit(std::min(body(), 255));
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
constexpr int kCannotBegin = 100;

// Where the system refuses its confined open (a filter, an older kernel), every name answers as it does
// where the system has it.
TEST_F(FileBeneath, WhereTheSystemRefusesItsConfinedOpenEveryAnswerStays) {
    for (const int refusal : {ENOSYS, EPERM, E2BIG}) {
        const int wrong = in_child([&] {
            if (!refuse_openat2(refusal)) return kCannotBegin;
            open_how how{};
            if (::syscall(SYS_openat2, folder_, "a.txt", &how, sizeof how) >= 0 || errno != refusal)
                return kCannotBegin + 1;
            const auto open = [this](std::string_view n) { return open_beneath(folder_, n); };
            return std::min(wrong_answers("open_beneath", open, name_rows()), 99);
        });
        if (wrong == kCannotBegin) GTEST_SKIP() << "this system lets no process filter its own calls";
        // 101: the filter did not refuse; any other: that many names answered otherwise.
        EXPECT_EQ(wrong, 0) << std::strerror(refusal);
    }
}

// Writes `text` whole to the file at `path`.
bool write_file(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool whole = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return whole;
}

// Gives this process a mount table of its own (as root, or as root of a user namespace of its own), so
// that what it mounts is gone with it.
bool own_mounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const std::string uid = std::to_string(::getuid()), gid = std::to_string(::getgid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!write_file("/proc/self/setgroups", "deny") || !write_file("/proc/self/uid_map", "0 " + uid + " 1") ||
            !write_file("/proc/self/gid_map", "0 " + gid + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A mount that follows no link, inside the folder: its links are refused as the system refuses them, by
// every opener and where the system's confined open is refused too; links elsewhere, one leading into it
// among them, are followed.
TEST_F(FileBeneath, ALinkOnAMountThatFollowsNoneIsRefusedAsTheSystemRefusesIt) {
    const fs::path mounted = served_ / "nosymfollow";
    fs::create_directory(mounted);
    fs::create_symlink("nosymfollow/c.txt", served_ / "into_mount");
    const int wrong = in_child([&] {
        if (!own_mounts() || ::mount("quor", mounted.c_str(), "tmpfs", MS_NOSYMFOLLOW, nullptr) != 0)
            return kCannotBegin;
        // The folder opened again: the one opened before stands in the mount table left behind.
        ::close(folder_);
        folder_ = ::open(served_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        std::ofstream(mounted / "c.txt") << "inside c";
        const bool filled = ::symlink("c.txt", (mounted / "link_in").c_str()) == 0 &&
                            ::symlink("..", (mounted / "up").c_str()) == 0 &&
                            ::mkdir((mounted / "deeper").c_str(), 0700) == 0 &&
                            ::symlink("../c.txt", (mounted / "deeper" / "up_link").c_str()) == 0;
        // The system's own answer: a link there is not followed.
        if (!filled || folder_ < 0 || ::access((mounted / "link_in").c_str(), F_OK) == 0 || errno != ELOOP)
            return kCannotBegin + 1;
        const std::vector<NameRow> rows = {
            {"nosymfollow/c.txt", "file:inside c"},
            {"into_mount", "file:inside c"},  // a link on the folder's own mount
            {"link_in", "file:inside a"},
            {"nosymfollow/link_in", kLoop},
            {"nosymfollow/up/a.txt", kLoop},
            {"nosymfollow/deeper/up_link", kLoop},
            {"nosymfollow/deeper/../c.txt", "file:inside c"},
        };
        int wrong = 0;
        for (const auto& [opener, open] : openers()) wrong += wrong_answers(opener, open, rows);
        if (refuse_openat2(ENOSYS)) {
            const auto open = [this](std::string_view n) { return open_beneath(folder_, n); };
            wrong += wrong_answers("open_beneath without openat2", open, rows);
        }
        return std::min(wrong, 99);
    });
    if (wrong == kCannotBegin) GTEST_SKIP() << "this system lets this test mount no folder of its own";
    // 101: the mounted folder was not made as asked; any other: that many names answered otherwise.
    EXPECT_EQ(wrong, 0);
}

// Where the system keeps no names of open folders (here /proc hidden, as off Linux where it never was),
// every name answers the same: the walk knows the folder by its device and inode, never by a path.
TEST_F(FileBeneath, WithoutTheSystemsNamesOfOpenFoldersEveryAnswerStays) {
    const int wrong = in_child([&] {
        if (!own_mounts() || ::mount("quor", "/proc", "tmpfs", 0, nullptr) != 0) return kCannotBegin;
        if (::access("/proc/self/fd", F_OK) == 0) return kCannotBegin + 1;
        int wrong = 0;
        for (const auto& [opener, open] : openers()) wrong += wrong_answers(opener, open, name_rows());
        return std::min(wrong, 99);
    });
    if (wrong == kCannotBegin) GTEST_SKIP() << "this system lets this test mount no folder of its own";
    // 101: /proc was still there; any other: that many names answered otherwise.
    EXPECT_EQ(wrong, 0);
}
#endif

// A folder swapped for a link between opens: the same names then answer by where the link leads.
TEST_F(FileBeneath, AFolderSwappedForALinkAnswersByWhereItLeads) {
    fs::rename(served_ / "sub", served_ / "real_sub");
    const struct {
        std::string target;
        std::string b_answer;    // "sub/b.txt"
        std::string via_answer;  // "folder_in/b.txt", a link to the swapped name
    } swaps[] = {
        {"real_sub", "file:inside b", "file:inside b"},
        {served_.string() + "/real_sub", "file:inside b", "file:inside b"},
        {"../outside", kOutside, kOutside},
        {base_.string() + "/outside", kOutside, kOutside},
        {"sub", kLoop, kLoop},
    };
    for (const auto& swap : swaps) {
        fs::remove(served_ / "sub");
        fs::create_symlink(swap.target, served_ / "sub");
        for (const auto& [opener, open] : openers()) {
            EXPECT_EQ(opened(open("sub/b.txt")), swap.b_answer) << opener << " " << swap.target;
            EXPECT_EQ(opened(open("folder_in/b.txt")), swap.via_answer) << opener << " " << swap.target;
        }
    }
}

// A folder swapped again and again for a link out while both openers open through it: each answer is the
// inside file or a refusal, never the file outside.
TEST_F(FileBeneath, AFolderSwappedWhileOpeningNeverLeadsOut) {
    fs::create_symlink(base_ / "outside", served_ / "out_link");
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const fs::path sub = served_ / "sub", held = served_ / "held";
        while (!stop.load()) {
            ::rename(sub.c_str(), held.c_str());
            ::rename((served_ / "out_link").c_str(), sub.c_str());
            ::rename(sub.c_str(), (served_ / "out_link").c_str());
            ::rename(held.c_str(), sub.c_str());
        }
    });
    for (int i = 0; i < 2000; ++i) {
        for (const auto& [opener, open] : openers()) {
            const std::string answer = opened(open(i % 2 ? "sub/b.txt" : "sub/deeper/../b.txt"));
            EXPECT_TRUE(answer == "file:inside b" || answer.rfind("refused:", 0) == 0) << opener << " " << answer;
        }
    }
    stop = true;
    swapper.join();
}

TEST_F(FileBeneath, AFolderThatIsNoneHoldsNothing) {
    EXPECT_LT(open_beneath(-1, "a.txt"), 0);
    EXPECT_EQ(errno, EBADF);
    EXPECT_LT(open_beneath_by_walk(-1, "a.txt"), 0);
    EXPECT_EQ(errno, EBADF);
    EXPECT_LT(open_beneath(served_ / "a.txt", "x"), 0);  // not a folder
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_LT(open_beneath(served_ / "fifo", "x"), 0);   // and a FIFO as the folder holds nothing
    EXPECT_EQ(errno, ENOTDIR);
    const int file = ::open((served_ / "a.txt").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    for (const char* name : {"x", "."}) {
        EXPECT_LT(open_beneath(file, name), 0);
        EXPECT_EQ(errno, ENOTDIR) << name;
        EXPECT_LT(open_beneath_by_walk(file, name), 0);
        EXPECT_EQ(errno, ENOTDIR) << name;
    }
    ::close(file);
}

}  // namespace
}  // namespace quor
