/*
 * Exercises the CRC-32 function against known values and in continued form, the path cleaner
 * against a table of inputs, and the atomic file writer against a real folder. The writer tests
 * share a fixture that makes a fresh folder for each test and deletes it afterwards, and mostly
 * judge a write by the target's bytes, the error line and the names left in the folder. Some of
 * them change state of the whole process (umask, current folder, signal handling, file size limit)
 * and put it back before they check the write's result.
 */
#include "engine/core/crc32.h"
#include "engine/core/paths.h"
#include "engine/core/atomic_file.h"
#include "engine/core/text_util.h"
#include "tests/fault_inject/writer_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quor {
namespace {

namespace fs = std::filesystem;

std::span<const std::uint8_t> span_of(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A file that cannot be opened reads as an empty string, so a test that cares whether an empty
// file exists has to ask that separately.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ChecksumCrc32, MatchesTheStandardCheckValues) {
    EXPECT_EQ(crc32_ieee(span_of("123456789")), 0xCBF43926u);
    EXPECT_EQ(crc32_ieee({}), 0u);
    EXPECT_EQ(crc32_ieee(span_of("a")), 0xE8B7BE43u);
    EXPECT_EQ(crc32_ieee(span_of("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
    // Leading zero bytes count: 32 of them do not give the 0 that an empty input gives.
    const std::vector<std::uint8_t> zeros(32, 0);
    EXPECT_EQ(crc32_ieee(zeros), 0x190A55ADu);
}

TEST(ChecksumCrc32, ContinuedOverASplitEqualsTheWholeValue) {
    const std::span<const std::uint8_t> all = span_of("123456789");
    for (std::size_t cut = 0; cut <= all.size(); ++cut) {
        // 0 is the value to start from, and the head's result is the start for the rest. Cuts 0
        // and 9 leave one half empty, which must not change the value.
        const std::uint32_t head = crc32_ieee_update(0, all.first(cut));
        EXPECT_EQ(crc32_ieee_update(head, all.subspan(cut)), 0xCBF43926u) << "cut at " << cut;
    }
}

TEST(ChecksumSanitizePath, NormalisesOrRefusesEachInput) {
    struct Case {
        std::string_view input;
        std::optional<std::string> expected;
    };
    // Backslashes count as slashes, empty and "." parts drop out, and a path with a leading slash
    // or with nothing left is refused. A ".." part is refused even where it would stay inside, as
    // in a/../b, while "..." is an ordinary name. Blanks, colons and bytes above 0x7F pass
    // unchanged.
    const Case cases[] = {
        {"a\\b//c/./d/", "a/b/c/d"},
        {"a/b", "a/b"},
        {"...", "..."},
        {"a/.../b", "a/.../b"},
        {"./a", "a"},
        {"a/./", "a"},
        {".hidden/a b/C:", ".hidden/a b/C:"},
        {"\xC3\xBC/\xE2\x82\xAC", "\xC3\xBC/\xE2\x82\xAC"},
        {" a /b ", " a /b "},
        {"", std::nullopt},
        {"/", std::nullopt},
        {"/abs", std::nullopt},
        {"\\abs", std::nullopt},
        {"./", std::nullopt},
        {"./.", std::nullopt},
        {"a/../b", std::nullopt},
        {"a/..", std::nullopt},
        {"..", std::nullopt},
        {"a\\..\\b", std::nullopt},
        {"//", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sanitize_vfs_path(c.input), c.expected) << "input: " << c.input;
    }
}

TEST(ChecksumSanitizePath, RefusesANulByteAnywhere) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the bytes after the NUL; converted from a plain literal the view would
    // be a/b, which is accepted.
    EXPECT_EQ(sanitize_vfs_path("a/b\0c"sv), std::nullopt);
    EXPECT_EQ(sanitize_vfs_path("\0"sv), std::nullopt);
    EXPECT_EQ(sanitize_vfs_path("abc\0"sv), std::nullopt);
}

class ChecksumAtomicWrite : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Process number and a random draw together keep test processes that run at the same time
        // out of each other's folders.
        dir_ = fs::temp_directory_path() / ("quor_atomic_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // The names in the folder, sorted: what a write left beside its target.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path dir_;
};

TEST_F(ChecksumAtomicWrite, ReplacesTheTargetAndLeavesNoTemporary) {
    const fs::path target = dir_ / "main.quorscene";
    std::string error = "untouched";
    ASSERT_TRUE(atomic_write_text(target, "first", &error));
    ASSERT_TRUE(atomic_write_text(target, std::string_view("sec\0nd\r\n", 8), &error));
    EXPECT_EQ(read_file(target), std::string("sec\0nd\r\n", 8));
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(names(), std::vector<std::string>{"main.quorscene"});
}

TEST_F(ChecksumAtomicWrite, EmptySpanTruncatesToAnEmptyFile) {
    const fs::path target = dir_ / "empty.bin";
    ASSERT_TRUE(atomic_write_text(target, "content"));
    ASSERT_TRUE(atomic_write_file(target, {}));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_F(ChecksumAtomicWrite, CreatesTheMissingFolderChain) {
    const fs::path target = dir_ / "a" / "b" / "c" / "file.txt";
    ASSERT_TRUE(atomic_write_text(target, "x"));
    EXPECT_EQ(read_file(target), "x");
}

TEST_F(ChecksumAtomicWrite, BareFileNameWritesIntoTheCurrentFolder) {
    const fs::path previous = fs::current_path();
    // The current folder belongs to the whole process, so it is restored before the assertion,
    // which would leave the test on failure.
    fs::current_path(dir_);
    const bool ok = atomic_write_text("bare.txt", "here");
    fs::current_path(previous);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read_file(dir_ / "bare.txt"), "here");
}

TEST_F(ChecksumAtomicWrite, NewFilesGetMode0644LessTheUmask) {
    // 0644 less 077 leaves 0600, and 0644 less 022 leaves 0644. Both writes run before any
    // assertion so that the old mask is back whatever they return.
    const mode_t old_mask = ::umask(077);
    const bool ok = atomic_write_text(dir_ / "private.txt", "p");
    ::umask(022);
    const bool ok2 = atomic_write_text(dir_ / "shared.txt", "s");
    ::umask(old_mask);
    ASSERT_TRUE(ok && ok2);
    EXPECT_EQ(fs::status(dir_ / "private.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dir_ / "shared.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST_F(ChecksumAtomicWrite, TargetThatIsAFolderFailsTheRenameAndLeavesNoTemporary) {
    const fs::path target = dir_ / "folder";
    // A file cannot be renamed over a folder, so the write gets as far as the rename and has a
    // temporary to clean up.
    fs::create_directories(target / "inside");
    std::string error;
    EXPECT_FALSE(atomic_write_text(target, "x", &error));
    EXPECT_EQ(error, "Atomic rename failed: " + detail::echoed_path(target.string(), detail::kNoQuote) + ": Is a directory");
    EXPECT_EQ(names(), std::vector<std::string>{"folder"});
    EXPECT_TRUE(fs::is_directory(target / "inside"));
}

TEST_F(ChecksumAtomicWrite, ParentThatIsAFileFailsFolderCreation) {
    ASSERT_TRUE(atomic_write_text(dir_ / "plain", "file"));
    std::string error;
    EXPECT_FALSE(atomic_write_text(dir_ / "plain" / "sub" / "x.txt", "x", &error));
    // Searching backwards from position 0 is a prefix test; the path and the system's wording
    // after it are left open.
    EXPECT_EQ(error.rfind("Failed to create parent directory: ", 0), 0u) << error;
    EXPECT_EQ(read_file(dir_ / "plain"), "file");
}

TEST_F(ChecksumAtomicWrite, TemporaryThatCannotBeMadeFailsTheOpen) {
    // A target whose name fits while its temporary's longer name does not.
    const fs::path target = dir_ / std::string(250, 't');
    // Many file systems take names up to 255 bytes. 250 fit, but the temporary adds a dot, the
    // process number, a dot, a counter and .part, at least 9 bytes more, and goes past that.
    std::string error;
    EXPECT_FALSE(atomic_write_text(target, "new", &error));
    // The temporary's name, cut as every path in a line is (its end kept), then the system's reason.
    EXPECT_EQ(error.rfind("Failed to open temporary file: ...", 0), 0u) << error;
    EXPECT_NE(error.find("." + std::to_string(::getpid()) + "."), std::string::npos) << error;
    EXPECT_NE(error.find(".part ("), std::string::npos) << error;
    EXPECT_TRUE(error.ends_with(" bytes): File name too long")) << error;
    EXPECT_LT(error.size(), 160u) << error;
    EXPECT_TRUE(names().empty());
}

// A refusal of the file system at any step of a save (a full disk, a read-only or immutable file, no write bits):
// the old file or the new one stands whole, nothing else is left beside it, and the one line names the file and the
// system's reason, with a long folder cut.
TEST_F(ChecksumAtomicWrite, AFaultAtAnyStepLeavesTheOldFileOrTheNewOneAndSaysWhy) {
    for (const bool earlier : {true, false}) {
        for (const std::size_t folder_bytes : {std::size_t{8}, std::size_t{229}}) {
            SCOPED_TRACE(std::string(earlier ? "over an earlier file" : "where there was none") + ", a folder name of " +
                         std::to_string(folder_bytes) + " bytes");
            const fs::path folder = dir_ / std::string(folder_bytes, 'f');
            const fs::path target = folder / "scene.quorscene";
            test::expect_whole_under_every_fault({target,
                                                  [&] {
                                                      // Rebuilding the folder from nothing gives the same
                                                      // start however often this runs; mine.txt is a
                                                      // bystander that the write has no business with.
                                                      fs::remove_all(folder);
                                                      fs::create_directories(folder);
                                                      std::ofstream(folder / "mine.txt") << "the user's";
                                                      if (earlier) std::ofstream(target) << "old scene";
                                                  },
                                                  [&](std::string* line) {
                                                      return atomic_write_text(target, "new scene", line);
                                                  }});
        }
    }
}

// Whatever already sits at another writer's temporary name (its temporary, a crash's leftover, a planted
// link) is neither written through nor removed.
TEST_F(ChecksumAtomicWrite, OtherTemporariesAreLeftAlone) {
    const fs::path victim = dir_ / "victim.txt";
    std::ofstream(victim, std::ios::binary) << "precious";
    const fs::path target = dir_ / "scene.quorscene";
    std::ofstream(dir_ / "scene.quorscene.part", std::ios::binary) << "a stale leftover";
    std::ofstream(dir_ / "scene.quorscene.1.0.part", std::ios::binary) << "another writer's";
    // The number of this process's next temporary, read from the temporary a write opens; the next four names
    // are taken by links.
    int next = 0;
    {
        fs::create_directories(dir_ / "x");
        const test::FaultSteps watch(dir_ / "x");
        ASSERT_TRUE(atomic_write_text(dir_ / "x" / "y", ""));
        const std::string opened = watch.log().at(0);
        // The logged step holds the temporary's name, of a form like y.4321.17.part. The two
        // backward searches frame the 17 between the last dot and .part, and one more gives 18,
        // the number the next write will try.
        const std::size_t end = opened.rfind(".part");
        const std::size_t dot = opened.rfind('.', end - 1);
        next = std::stoi(opened.substr(dot + 1, end - dot - 1)) + 1;
    }
    fs::remove_all(dir_ / "x");
    const std::string own = "scene.quorscene." + std::to_string(::getpid()) + ".";
    // With next at 18 the links take 18 to 21, so the writes below meet names already in use and
    // have to get past them.
    for (int n = next; n < next + 4; ++n) fs::create_symlink(victim, dir_ / (own + std::to_string(n) + ".part"));
    ASSERT_TRUE(atomic_write_text(target, "scene"));
    ASSERT_TRUE(atomic_write_text(target, "scene 2"));
    EXPECT_EQ(read_file(victim), "precious");
    EXPECT_EQ(read_file(target), "scene 2");
    // Renaming a planted link onto the target would have made the target a link.
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(read_file(dir_ / "scene.quorscene.part"), "a stale leftover");
    EXPECT_EQ(read_file(dir_ / "scene.quorscene.1.0.part"), "another writer's");
    std::size_t links = 0;
    // symlink_status looks at the link itself; status would follow it to the victim and count
    // none.
    for (const auto& e : fs::directory_iterator(dir_)) links += fs::is_symlink(e.symlink_status()) ? 1 : 0;
    EXPECT_EQ(links, 4u);
    EXPECT_EQ(names().size(), 8u);  // the target, the victim, the two leftovers and the four links
}

// A writer that ended mid-save (killed) leaves its temporary; the next successful write of that target
// removes it, and only it.
TEST_F(ChecksumAtomicWrite, LeftoversOfEndedWritersAreRemoved) {
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) ::_exit(0);
    // The wait reaps the child. Until then it is a zombie whose process number still counts as in
    // use.
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const std::string gone = "slot.json." + std::to_string(ended) + ".7.part";
    const std::vector<std::string> kept = {
        "slot.json.1.7.part",                                      // a running process
        "slot.json." + std::to_string(::getpid()) + ".999999.part",  // this one
        "slot.json.part",                                          // not a temporary of this writer's form
        "other.json." + std::to_string(ended) + ".7.part",         // another target's
        "slot.json." + std::to_string(ended) + ".x.part",
    };
    for (const std::string& name : kept) std::ofstream(dir_ / name) << "x";
    std::ofstream(dir_ / gone) << "half a save";
    ASSERT_TRUE(atomic_write_text(dir_ / "slot.json", "ok"));
    EXPECT_FALSE(fs::exists(dir_ / gone));
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir_ / name)) << name;
}

// Two processes save one file again and again: every save succeeds, every read between them finds one whole
// save, and no temporary is left.
TEST_F(ChecksumAtomicWrite, TwoProcessesSavingOneFileNeverTearIt) {
    const fs::path target = dir_ / "workspace.json";
    const std::string mine(60000, 'a'), theirs(90000, 'b');  // a torn file has neither text
    constexpr int kSaves = 300;
    // Counts failures instead of asserting, because the child runs it too and reports through its
    // exit status. Each read follows the process's own save but may find the other's text; either
    // one is whole.
    const auto save_many = [&](const std::string& text, int* torn) {
        int failed = 0;
        for (int i = 0; i < kSaves; ++i) {
            if (!atomic_write_text(target, text)) ++failed;
            const std::string now = read_file(target);
            if (now != mine && now != theirs) ++*torn;
        }
        return failed;
    };
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipe_fds[1]);
        // The read below blocks until the parent's byte comes. The child has closed its own write
        // end, so if the parent ends early the read returns instead of waiting for good.
        char go = 0;
        (void)::read(pipe_fds[0], &go, 1);  // both start together
        int torn = 0;
        const int failed = save_many(theirs, &torn);
        ::_exit(failed == 0 && torn == 0 ? 0 : 1);
    }
    ::close(pipe_fds[0]);
    ASSERT_EQ(::write(pipe_fds[1], "g", 1), 1);
    ::close(pipe_fds[1]);
    int torn = 0;
    const int failed = save_many(mine, &torn);
    int status = 0;
    // The child must be done before the folder is listed, or a temporary of a save in progress
    // could show up.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process saw a failed save or a torn file";
    EXPECT_EQ(names(), std::vector<std::string>{"workspace.json"});
}

TEST_F(ChecksumAtomicWrite, FailedWriteKeepsTheTargetAndRemovesTheTemporary) {
    const fs::path target = dir_ / "big.bin";
    ASSERT_TRUE(atomic_write_text(target, "old"));

    // A file size limit makes the write itself fail part-way (EFBIG instead of the signal).
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    // Past the limit the system sends SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write return EFBIG.
    auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    // Only the soft limit drops; the hard one stays, so the process may raise it again. 16 of the
    // 4096 bytes fit.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::vector<std::uint8_t> payload(4096, 0xAB);
    std::string error;
    const bool ok = atomic_write_file(target, payload, &error);
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    // Limit and handler are restored before the expectations, since the limit holds for every file
    // this process writes, a redirected test log included.
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(ok);
    // The system's reason follows the path: here the file size limit's.
    EXPECT_EQ(error, "Write failed for: " + detail::echoed_path(target.string(), detail::kNoQuote) + ": File too large");
    EXPECT_EQ(read_file(target), "old");
    EXPECT_EQ(names(), std::vector<std::string>{"big.bin"});
}

}  // namespace
}  // namespace quor
