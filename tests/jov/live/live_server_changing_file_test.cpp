// Files that change while the live-game server sends them, from memory and from the disk: every answer
// ends within its deadline (one whose file shrank as a short file's does: closed after the bytes the file
// still had, never held open or retried for ever), the server goes back to idle, and a download beside it
// is never cut.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "jov/live/live_game_server.h"
#include "tests/jov/live/live_test_client.h"
#include "tests/jov/live/live_test_files.h"

namespace quor::jov {
namespace {

namespace fs = std::filesystem;
using namespace live_test;

// The most of a file the server hands to its socket at once: a piece.
constexpr std::size_t kPiece = 131072;
constexpr int kRuns = 101;
// The answers' deadline (the send time-out, then a second per MiB): no answer may be open past it.
constexpr int kSendTimeoutMs = 20000;
constexpr std::uint32_t kMinRate = 1u << 20;

// The CPU time this process has used so far.
std::chrono::microseconds cpu_used() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval& t) { return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec); };
    return micros(usage.ru_utime) + micros(usage.ru_stime);
}

class LiveServerChangingFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_live_changing_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "dist");
        served_ = dir_ / "dist" / "served.bin";
        original_ = patterned_bytes((std::size_t{1} << 20) + 4321);
        beside_ = std::string(std::size_t{1} << 20, 'b');
        ASSERT_TRUE(write_synced(dir_ / "dist" / "beside.bin", beside_));
        roots_.web_dist = fs::canonical(dir_ / "dist");
        roots_.workspace_file = dir_ / "ws" / "workspace.json";
    }
    void TearDown() override {
        ::chmod(served_.c_str(), 0600);
        fs::remove_all(dir_);
    }
    fs::path dir_, served_;
    std::string original_, beside_;
    JovLiveGameRoots roots_;
};

TEST_F(LiveServerChangingFile, EveryAnswerEndsWithinItsDeadlineAndNothingElseIsCut) {
    // What the client reads before the change is far less than a piece boundary past it: the sockets between
    // hold 160 KiB at most (the server's send buffer and this client's receive buffer), so an answer whose
    // file is cut at or past 256 KiB had sent none of the bytes past the cut.
    const std::size_t at_boundary = 2 * kPiece;
    const std::size_t mid_piece = 2 * kPiece + 3000;
    const struct {
        const char* name;
        std::function<void(const fs::path&)> change;
        std::size_t cut_to;  // the file's new end, when it shrinks below the answer's length; 0: it does not
        bool shrinks;
    } rows[] = {
        {"shrunk to nothing", [](const fs::path& p) { fs::resize_file(p, 0); }, 0, true},
        {"shrunk to a piece's end", [&](const fs::path& p) { fs::resize_file(p, at_boundary); }, at_boundary, true},
        {"shrunk inside a piece", [&](const fs::path& p) { fs::resize_file(p, mid_piece); }, mid_piece, true},
        {"grown", [](const fs::path& p) { std::ofstream(p, std::ios::app | std::ios::binary) << std::string(300000, 'g'); },
         0, false},
        {"replaced by another file",
         [](const fs::path& p) {
             const fs::path other = p.parent_path() / "other.tmp";
             std::ofstream(other, std::ios::binary) << std::string(5000, 'o');
             fs::rename(other, p);
         },
         0, false},
        {"made unreadable", [](const fs::path& p) { ::chmod(p.c_str(), 0); }, 0, false},
    };
    JovLiveGameServer server;
    JovLiveServerLimits limits;
    limits.send_timeout_ms = kSendTimeoutMs;
    limits.min_bytes_per_second = kMinRate;
    server.set_limits(limits);
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    // Within the answer's deadline, with room for a loaded machine to read a megabyte.
    const auto deadline = std::chrono::milliseconds(kSendTimeoutMs) + std::chrono::seconds(5);
    for (const bool from_disk : {false, true}) {
        for (const auto& row : rows) {
            const std::string label = std::string(row.name) + (from_disk ? ", from the disk" : ", from memory");
            SCOPED_TRACE(label);
            int ended = 0;
            for (int run = 0; run < kRuns; ++run) {
                ::chmod(served_.c_str(), 0600);
                ASSERT_TRUE(write_synced(served_, original_));
                if (from_disk) drop_pages(served_);  // else its pages stay in memory from the write
                const int beside = connect_to(port);
                const int fd = connect_to(port, 16384);
                ASSERT_GE(beside, 0);
                ASSERT_GE(fd, 0);
                ASSERT_TRUE(send_text(beside, get_request(port, "/beside.bin")));
                ASSERT_TRUE(send_text(fd, get_request(port, "/served.bin")));
                const auto bound = Clock::now() + deadline;
                std::string got = read_head(fd, bound);
                ASSERT_EQ(got.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << got;
                // 4 KiB to 64 KiB of the body, then the change.
                const std::size_t before = std::size_t{4096} << (run % 5);
                char buf[4096];
                std::size_t body_read = 0;
                while (body_read < before) {
                    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
                    ASSERT_GT(n, 0) << run;
                    got.append(buf, static_cast<std::size_t>(n));
                    body_read += static_cast<std::size_t>(n);
                }
                row.change(served_);
                got += read_until_closed(fd, bound);
                ::close(fd);
                const std::string whole_beside = read_until_closed(beside, Clock::now() + deadline);
                ::close(beside);
                ASSERT_EQ(got.find("<time-out>"), std::string::npos) << "run " << run << ": open past its deadline";
                const std::string body = body_of(got);
                EXPECT_EQ(field_of(got, "Content-Length"), std::to_string(original_.size())) << run;
                EXPECT_TRUE(original_.compare(0, body.size(), body) == 0) << run << ": not the file's bytes";
                if (row.shrinks) {
                    EXPECT_LT(body.size(), original_.size()) << run;
                    if (row.cut_to > 0) {
                        EXPECT_EQ(body.size(), row.cut_to) << run;
                    }
                } else {
                    EXPECT_EQ(body.size(), original_.size()) << run;
                }
                EXPECT_EQ(status_of(whole_beside), "HTTP/1.1 200 OK") << run;
                EXPECT_TRUE(body_of(whole_beside) == beside_) << run << ": the download beside it was cut";
                ASSERT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) {
                    return s.open == 0 && s.descriptors == 0;
                })) << run;
                ++ended;
            }
            EXPECT_EQ(ended, kRuns);
            // Back to idle: with no connection left, the server's threads use next to no CPU while this one
            // sleeps (a loop still turning for an answer long gone would use most of it).
            const auto cpu_before = cpu_used();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_LT(cpu_used() - cpu_before, std::chrono::milliseconds(150));
        }
    }
    server.stop();
}

}  // namespace
}  // namespace quor::jov
