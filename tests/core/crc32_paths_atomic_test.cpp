#include "engine/core/crc32.h"
#include "engine/core/paths.h"
#include "engine/core/atomic_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quor {
namespace {

namespace fs = std::filesystem;

std::span<const std::uint8_t> span_of(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ChecksumCrc32, MatchesTheStandardCheckValues) {
    EXPECT_EQ(crc32_ieee(span_of("123456789")), 0xCBF43926u);
    EXPECT_EQ(crc32_ieee({}), 0u);
    EXPECT_EQ(crc32_ieee(span_of("a")), 0xE8B7BE43u);
    EXPECT_EQ(crc32_ieee(span_of("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
    const std::vector<std::uint8_t> zeros(32, 0);
    EXPECT_EQ(crc32_ieee(zeros), 0x190A55ADu);
}

TEST(ChecksumCrc32, ContinuedOverASplitEqualsTheWholeValue) {
    const std::span<const std::uint8_t> all = span_of("123456789");
    for (std::size_t cut = 0; cut <= all.size(); ++cut) {
        const std::uint32_t head = crc32_ieee_update(0, all.first(cut));
        EXPECT_EQ(crc32_ieee_update(head, all.subspan(cut)), 0xCBF43926u) << "cut at " << cut;
    }
}

TEST(ChecksumSanitizePath, NormalisesOrRefusesEachInput) {
    struct Case {
        std::string_view input;
        std::optional<std::string> expected;
    };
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
    EXPECT_EQ(sanitize_vfs_path("a/b\0c"sv), std::nullopt);
    EXPECT_EQ(sanitize_vfs_path("\0"sv), std::nullopt);
    EXPECT_EQ(sanitize_vfs_path("abc\0"sv), std::nullopt);
}

class ChecksumAtomicWrite : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("quor_atomic_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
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
    EXPECT_FALSE(fs::exists(dir_ / "main.quorscene.part"));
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
    fs::current_path(dir_);
    const bool ok = atomic_write_text("bare.txt", "here");
    fs::current_path(previous);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read_file(dir_ / "bare.txt"), "here");
}

TEST_F(ChecksumAtomicWrite, NewFilesGetMode0644LessTheUmask) {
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
    fs::create_directories(target / "inside");
    std::string error;
    EXPECT_FALSE(atomic_write_text(target, "x", &error));
    EXPECT_EQ(error.rfind("Atomic rename failed: ", 0), 0u) << error;
    EXPECT_GT(error.size(), std::string("Atomic rename failed: ").size());
    EXPECT_FALSE(fs::exists(dir_ / "folder.part"));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
}

TEST_F(ChecksumAtomicWrite, ParentThatIsAFileFailsFolderCreation) {
    ASSERT_TRUE(atomic_write_text(dir_ / "plain", "file"));
    std::string error;
    EXPECT_FALSE(atomic_write_text(dir_ / "plain" / "sub" / "x.txt", "x", &error));
    EXPECT_EQ(error.rfind("Failed to create parent directory: ", 0), 0u) << error;
    EXPECT_EQ(read_file(dir_ / "plain"), "file");
}

TEST_F(ChecksumAtomicWrite, TemporaryThatCannotBeReplacedFailsTheOpen) {
    const fs::path target = dir_ / "t.json";
    ASSERT_TRUE(atomic_write_text(target, "old"));
    // A non-empty folder in the temporary's place can neither be removed nor opened.
    fs::create_directories(dir_ / "t.json.part" / "keep");
    std::string error;
    EXPECT_FALSE(atomic_write_text(target, "new", &error));
    EXPECT_EQ(error, "Failed to open temporary file: " + (dir_ / "t.json.part").string());
    EXPECT_EQ(read_file(target), "old");
}

TEST_F(ChecksumAtomicWrite, StaleTemporaryIsReplaced) {
    const fs::path target = dir_ / "slot.quorsave.json";
    {
        std::ofstream stale(dir_ / "slot.quorsave.json.part", std::ios::binary);
        stale << "a much longer stale leftover from a crash";
    }
    ASSERT_TRUE(atomic_write_text(target, "ok"));
    EXPECT_EQ(read_file(target), "ok");
    EXPECT_FALSE(fs::exists(dir_ / "slot.quorsave.json.part"));
}

TEST_F(ChecksumAtomicWrite, PlantedLinkAtTheTemporaryIsNotFollowed) {
    const fs::path victim = dir_ / "victim.txt";
    {
        std::ofstream out(victim, std::ios::binary);
        out << "precious";
    }
    const fs::path target = dir_ / "scene.quorscene";
    fs::create_symlink(victim, dir_ / "scene.quorscene.part");
    ASSERT_TRUE(atomic_write_text(target, "scene"));
    EXPECT_EQ(read_file(victim), "precious");
    EXPECT_EQ(read_file(target), "scene");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "scene.quorscene.part")));
}

TEST_F(ChecksumAtomicWrite, FailedWriteKeepsTheTargetAndRemovesTheTemporary) {
    const fs::path target = dir_ / "big.bin";
    ASSERT_TRUE(atomic_write_text(target, "old"));

    // A file size limit makes the write itself fail part-way (EFBIG instead of the signal).
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::vector<std::uint8_t> payload(4096, 0xAB);
    std::string error;
    const bool ok = atomic_write_file(target, payload, &error);
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "Write failed for: " + target.string());
    EXPECT_EQ(read_file(target), "old");
    EXPECT_FALSE(fs::exists(dir_ / "big.bin.part"));
}

}  // namespace
}  // namespace quor
