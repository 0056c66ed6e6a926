// The fault kit as the writers' tests lean on it: the ways of writing a file that product code uses are counted byte
// for byte, and the runner refuses a writer that writes through calls the kit does not stand in front of, instead of
// passing it with faults that were never met.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/atomic_file.h"
#include "tests/fault_inject/writer_faults.h"

namespace quor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNew = "the new bytes of the file";

// Each writer below puts kNew at `file` through a temporary beside it and one rename, and takes the temporary back
// when a step fails, as a careful writer does.
bool publish(const std::string& temp, const fs::path& file, bool written) {
    if (written && ::rename(temp.c_str(), file.c_str()) == 0) return true;
    ::unlink(temp.c_str());
    return false;
}

bool by_shared_writer(const fs::path& file) { return atomic_write_text(file, kNew); }

bool by_write(const fs::path& file) {
    const std::string temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = write_all(fd, kNew.data(), kNew.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    return publish(temp, file, ok);
}

bool by_library_copy(const fs::path& file) {
    const fs::path source = file.parent_path().parent_path() / "source";
    std::error_code ec;
    return fs::copy_file(source, file, fs::copy_options::overwrite_existing, ec) && !ec;
}

bool by_stream(const fs::path& file) {
    const std::string temp = file.string() + ".tmp";
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary);
        out << kNew;
        out.close();
        ok = !out.fail();
    }
    return publish(temp, file, ok);
}

bool by_stdio(const fs::path& file) {
    const std::string temp = file.string() + ".tmp";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr) return false;
    bool ok = std::fwrite(kNew.data(), 1, kNew.size(), out) == kNew.size();
    ok = std::fclose(out) == 0 && ok;
    return publish(temp, file, ok);
}

bool by_pwrite(const fs::path& file) {
    const std::string temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::pwrite(fd, kNew.data(), kNew.size(), 0) == static_cast<ssize_t>(kNew.size());
    ok = ::close(fd) == 0 && ok;
    return publish(temp, file, ok);
}

struct Way {
    const char* name;
    bool (*write)(const fs::path& file);
    bool seen;  // every byte it writes goes through a call the kit counts
};

const Way kWays[] = {
    {"the shared writer", by_shared_writer, true},
    {"open, write, fsync, close and rename by hand", by_write, true},
    {"the standard library's copy", by_library_copy, true},
    {"a C++ stream, then a rename", by_stream, false},
    {"stdio's fopen, fwrite and fclose, then a rename", by_stdio, false},
    {"pwrite, then a rename", by_pwrite, false},
};

// The folder a way writes in, as a writer's user left it: the old file and one of the user's; the copy's source
// beside it.
void put_old(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "f", std::ios::binary) << "old";
    std::ofstream(folder / "mine.txt", std::ios::binary) << "the user's";
    std::ofstream(folder.parent_path() / "source", std::ios::binary) << kNew;
}

class FaultKit : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_fault_kit_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path folder_of(const Way& way) const {
        return dir_ / "folders" / ("way-" + std::to_string(&way - kWays));
    }
    fs::path dir_;
};

// Over every way of writing: the kit counts the bytes that reached the folder exactly when each of them went through
// a call it stands in front of; the standard library's copy is seen down to the mode it gives its copy.
TEST_F(FaultKit, CountsTheBytesOfEveryWayProductCodeWrites) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        const fs::path folder = folder_of(way);
        put_old(folder);
        const auto before = test::folder_listing(folder);
        const test::FaultSteps run(folder);
        ASSERT_TRUE(way.write(folder / "f"));
        EXPECT_EQ(bool(test::saw_every_byte_written(run, before, folder)), way.seen)
            << run.bytes_written() << " bytes in " << run.steps() << " steps";
        EXPECT_EQ(run.bytes_written(), way.seen ? kNew.size() : 0u);
        if (way.write == by_library_copy) {
            const std::vector<std::string> log = run.log();
            EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& s) { return s.starts_with("chmod "); }));
        }
    }
}

// The writer the runner is given below, where a statement that expects a failure can reach it.
const Way* g_way = nullptr;
fs::path g_folder;

void run_the_runner() {
    test::expect_whole_under_every_fault({g_folder / "f", [] { put_old(g_folder); },
                                          [](std::string*) { return g_way->write(g_folder / "f"); }, false});
}

// Each writer whose bytes the kit does not see is refused in the runner's first whole run, before faults are tried at
// the few steps it did count (a rename alone), which such a writer passes.
TEST_F(FaultKit, TheRunnerRefusesAWriterWhoseBytesItDidNotSee) {
    for (const Way& way : kWays) {
        if (way.seen) continue;
        SCOPED_TRACE(way.name);
        g_way = &way;
        g_folder = folder_of(way);
        EXPECT_FATAL_FAILURE(run_the_runner(), "the writer writes through calls the kit does not stand in front of");
    }
}

}  // namespace
}  // namespace quor
