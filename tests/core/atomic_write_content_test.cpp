// The shared writer fed a piece at a time: the same whole-or-nothing replacement as a write of bytes held at once,
// under every fault at every step (each piece's write among them), and a content that fails on its own side midway
// leaves the old file, no temporary and its own line.
#include "engine/core/atomic_file.h"
#include "engine/core/text_util.h"
#include "tests/fault_inject/writer_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace quor {
namespace {

namespace fs = std::filesystem;

class AtomicWriteContent : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("quor_content_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A content of three pieces of `piece` bytes each, each piece its own letter.
AtomicContent three_pieces(std::size_t piece) {
    return [piece](int fd) {
        for (const char letter : {'a', 'b', 'c'}) {
            const std::string bytes(piece, letter);
            if (!write_all(fd, bytes.data(), bytes.size())) return errno;
        }
        return 0;
    };
}

TEST_F(AtomicWriteContent, PiecesAreWholeOrNothingUnderEveryFaultAtEveryStep) {
    const fs::path target = dir_ / "scene" / "big.bin";
    test::expect_whole_under_every_fault({target,
                                          [&] {
                                              fs::remove_all(target.parent_path());
                                              fs::create_directories(target.parent_path());
                                              std::ofstream(target.parent_path() / "mine.txt") << "the user's";
                                              std::ofstream(target) << "old";
                                          },
                                          [&](std::string* line) {
                                              return atomic_write_content(target, three_pieces(4096), line);
                                          }});
    std::string expected = std::string(4096, 'a') + std::string(4096, 'b') + std::string(4096, 'c');
    ASSERT_TRUE(atomic_write_content(target, three_pieces(4096)));
    EXPECT_EQ(read_file(target), expected);
}

// A source that fails after a piece is written (its read breaks): the write fails with the content's line, untouched
// by the writer; the old file stays and no temporary is left beside it. A content that answers a write's errno gets
// the writer's own line.
TEST_F(AtomicWriteContent, AContentThatFailsMidwayKeepsTheOldFileAndItsLine) {
    const fs::path target = dir_ / "shader.wgsl";
    struct Row {
        const char* what;
        int answer;        // what the content answers after its first piece
        std::string line;  // the line the write fails with
    };
    const Row rows[] = {
        {"the source fails on its own side", -1, "Failed to read the source: Input/output error"},
        {"a write the content made fails", ENOSPC,
         "Write failed for: " + detail::echoed_value(target.string(), detail::kNoQuote) + ": No space left on device"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::ofstream(target) << "old";
        std::string line;
        EXPECT_FALSE(atomic_write_content(
            target,
            [&](int fd) {
                const std::string piece(8192, 'n');
                if (!write_all(fd, piece.data(), piece.size())) return errno;
                if (row.answer < 0) line = "Failed to read the source: Input/output error";
                return row.answer;
            },
            &line));
        EXPECT_EQ(line, row.line);
        EXPECT_EQ(read_file(target), "old");
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"shader.wgsl"});
    }
}

}  // namespace
}  // namespace quor
