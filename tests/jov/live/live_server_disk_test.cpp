// What the live-game server would wait on the disk for is read on a thread of its own: a file and a
// workspace whose pages are not in memory are sent whole and byte for byte, pages read ahead and dropped
// again before they were sent are read again there, the workspace is read there alone, never by the
// server's own thread, and a client that goes away while its file is read from the disk leaves no
// descriptor behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "jov/live/live_game_server.h"
#include "jov/live/live_server_disk.h"
#include "jov/workspace/workspace_file.h"
#include "tests/jov/live/live_test_client.h"
#include "tests/jov/live/live_test_files.h"

namespace quor::jov {
namespace {

namespace fs = std::filesystem;
using namespace live_test;

// The process's threads, by id.
std::set<std::string> thread_ids() {
    std::set<std::string> ids;
    std::error_code ec;
    for (fs::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec))
        ids.insert(it->path().filename().string());
    return ids;
}

// A count of what a thread of this process has read ("read_bytes:" from storage, "rchar:" through read
// calls, the page cache's bytes too); none where the system does not tell.
std::optional<std::uint64_t> io_count(const std::string& thread, std::string_view name) {
    std::ifstream io("/proc/self/task/" + thread + "/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == name) return value;
    return std::nullopt;
}

// The bytes a thread of this process has had read from storage; none where the system does not tell.
std::optional<std::uint64_t> storage_reads(const std::string& thread) { return io_count(thread, "read_bytes:"); }

// The thread that a server starting in `start` adds to the process; empty unless it adds exactly one.
std::string thread_started(const std::function<bool()>& start) {
    const std::set<std::string> before = thread_ids();
    if (!start()) return {};
    std::set<std::string> started = thread_ids();
    for (const std::string& id : before) started.erase(id);
    return started.size() == 1 ? *started.begin() : std::string();
}

// `count` more bytes of what the server sends, within `bound` (fewer when it closed or the bound passed).
std::string receive(int fd, std::size_t count, Clock::time_point bound) {
    std::string got;
    char buf[16384];
    while (got.size() < count && Clock::now() < bound) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::recv(fd, buf, std::min(sizeof buf, count - got.size()), 0);
        if (n <= 0) break;
        got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
}

class LiveServerDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_live_disk_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        file_ = patterned_bytes((std::size_t{5} << 20) + 12345);  // past the reader's read-ahead
        ASSERT_TRUE(write_synced(dir_ / "dist" / "cold.bin", file_));
        roots_.web_dist = fs::canonical(dir_ / "dist");
        roots_.workspace_file = dir_ / "ws" / "workspace.json";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    std::string file_;
    JovLiveGameRoots roots_;
};

// Which bytes of an answer's file are in memory, told without reading them: all of those just read, to
// the file's end, however the place falls within a page, and none of a part never read. Where the system
// counts a file's pages in memory, bytes wholly there (a small file's whole) are told without mapping the
// file; only a part not wholly in memory maps it, or a look that counts only pages read whole.
TEST_F(LiveServerDisk, TheBytesInMemoryAreToldWithoutReadingThem) {
    const fs::path cold = dir_ / "dist" / "cold.bin";
    const fs::path small = dir_ / "dist" / "small.txt";
    ASSERT_TRUE(write_synced(small, std::string(36, 's')));
    drop_pages(cold);
    const int fd = ::open(cold.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_RANDOM);  // only what is read comes into memory
    std::string buffer(65536, '\0');
    ASSERT_EQ(::pread(fd, buffer.data(), buffer.size(), 0), 65536);  // now in memory
    const std::uint64_t size = file_.size();
    ASSERT_GE(::pread(fd, buffer.data(), buffer.size(), static_cast<off_t>(size - 20000)), 0);
    const int small_fd = ::open(small.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(small_fd, 0);
    const bool counted = live_server::FileLook::counts_pages();
    const struct {
        int fd;
        std::uint64_t size;
        std::uint64_t at;
        std::size_t length;
        long long in_memory;
    } rows[] = {
        {fd, size, 0, 4096, 4096}, {fd, size, 0, 65536, 65536}, {fd, size, 100, 5000, 5000}, {fd, size, 4095, 2, 2},
        {fd, size, size - 10, 10, 10}, {fd, size, size - 10, 4096, 10}, {fd, size, size - 5000, 4096, 4096},
        {fd, size, std::uint64_t{2} << 20, 4096, 0}, {small_fd, 36, 0, 131072, 36}, {small_fd, 36, 30, 4096, 6},
    };
    for (const auto& row : rows) {
        const std::string label = std::to_string(row.size) + ": " + std::to_string(row.at) + " " + std::to_string(row.length);
        live_server::FileLook look;
        EXPECT_EQ(look.in_memory(row.fd, row.size, row.at, row.length), row.in_memory) << label;
        const bool whole = static_cast<std::uint64_t>(row.in_memory) == std::min<std::uint64_t>(row.length, row.size - row.at);
        EXPECT_EQ(look.looking(), !(whole && counted)) << label;
        look.stop();
        EXPECT_FALSE(look.looking());
        // Only pages read whole: the mapping tells them, whatever the system's count says.
        EXPECT_EQ(look.in_memory(row.fd, row.size, row.at, row.length, live_server::FileLook::Count::read_whole),
                  row.in_memory)
            << label;
        EXPECT_TRUE(look.looking()) << label;
        look.stop();
    }
    ::close(small_fd);
    ::close(fd);
}

TEST_F(LiveServerDisk, ColdFilesAndWorkspacesAreSentWhole) {
    const std::string doc = "{\"format\":\"DUDUDER_IZIVOVEZO_V1\",\"club\":\"" + std::string(3000, 'c') + "\"}";
    ASSERT_TRUE(write_synced(roots_.workspace_file, doc));
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    for (int round = 0; round < 3; ++round) {
        drop_pages(dir_ / "dist" / "cold.bin");
        drop_pages(roots_.workspace_file);
        const std::string got = ask(port, get_request(port, "/cold.bin"), std::chrono::seconds(60));
        EXPECT_EQ(status_of(got), "HTTP/1.1 200 OK") << round;
        EXPECT_TRUE(body_of(got) == file_) << round << ": " << body_of(got).size() << " bytes";
        const std::string part =
            ask(port, "GET /cold.bin HTTP/1.1\r\n" + host_line(port) + "Range: bytes=3000000-\r\n\r\n");
        EXPECT_EQ(status_of(part), "HTTP/1.1 206 Partial Content") << round;
        EXPECT_TRUE(body_of(part) == file_.substr(3000000)) << round;
        const std::string workspace = ask(port, get_request(port, "/quor-studio/workspace.json"));
        EXPECT_EQ(status_of(workspace), "HTTP/1.1 200 OK") << round;
        EXPECT_EQ(body_of(workspace), doc) << round;
        const std::string head = ask(port, "HEAD /quor-studio/workspace.json HTTP/1.1\r\n" + host_line(port) + "\r\n");
        EXPECT_EQ(field_of(head, "Content-Length"), std::to_string(doc.size())) << round;
    }
    server.stop();
}

// A download whose next bytes the server has read ahead from the disk, and the system drops again before
// they are sent: the server's thread reads nothing from storage (those bytes are read again on the disk's
// reader's thread), and the file still arrives whole. On a file system kept in memory nothing is dropped
// and nothing read: the file only arrives as ever.
TEST_F(LiveServerDisk, PagesReadAheadAndDroppedAgainAreReadAgainOffTheServersThread) {
    const fs::path cold = dir_ / "dist" / "cold.bin";
    JovLiveGameServer server;
    JovLiveServerLimits limits;
    limits.send_timeout_ms = 120000;
    limits.min_bytes_per_second = 1;  // the client below pauses as long as it likes
    server.set_limits(limits);
    const std::string loop = thread_started([&] { return server.start(roots_, 0); });
    ASSERT_FALSE(loop.empty()) << "the server's thread alone starts with it";
    if (!storage_reads(loop)) GTEST_SKIP() << "the system does not tell a thread's reads from storage";
    const std::uint16_t port = server.port();
    drop_pages(cold);
    const int fd = connect_to(port, 4096);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(send_text(fd, get_request(port, "/cold.bin")));
    const auto bound = Clock::now() + std::chrono::seconds(60);
    const std::string head = read_head(fd, bound);
    ASSERT_EQ(head.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << head;
    // Well within the first read-ahead (2 MiB): its second half waits in memory for the client, and is
    // dropped, far past what the sockets between hold, so the server sends none of it meanwhile.
    std::string body = receive(fd, std::size_t{256} << 10, bound);
    ASSERT_EQ(body.size(), std::size_t{256} << 10);
    const std::uint64_t read_by_loop = *storage_reads(loop);
    drop_pages(cold, off_t{1} << 20, off_t{1} << 20);
    body += receive(fd, file_.size() - body.size(), bound);
    EXPECT_EQ(*storage_reads(loop), read_by_loop) << "the server's thread read from storage";
    EXPECT_EQ(body.size(), file_.size());
    EXPECT_TRUE(body == file_);
    ::close(fd);
    server.stop();
}

// A workspace GET just under the cap, its pages dropped before every other one: the disk's reader reads the
// document and the server's thread answers from what it read, so that thread reads none of it, neither from
// storage nor from the page cache (only the bytes that wake it pass through its read calls), and every
// answer is the document whole.
TEST_F(LiveServerDisk, TheWorkspaceIsReadOffTheServersThreadInMemoryOrNot) {
    const std::string head = "{\"format\":\"DUDUDER_IZIVOVEZO_V1\",\"club\":\"";
    const std::string doc = head + std::string(kJovWorkspaceMaxBytes - head.size() - 2, 'c') + "\"}";
    ASSERT_EQ(doc.size(), kJovWorkspaceMaxBytes);
    ASSERT_TRUE(write_synced(roots_.workspace_file, doc));
    JovLiveGameServer server;
    const std::string loop = thread_started([&] { return server.start(roots_, 0); });
    ASSERT_FALSE(loop.empty()) << "the server's thread alone starts with it";
    if (!io_count(loop, "rchar:") || !storage_reads(loop)) GTEST_SKIP() << "the system does not tell a thread's reads";
    const std::uint16_t port = server.port();
    const std::uint64_t read_by_loop = *io_count(loop, "rchar:");
    const std::uint64_t stored_read_by_loop = *storage_reads(loop);
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        if (round % 2 == 0) drop_pages(roots_.workspace_file);
        const std::string got = ask(port, get_request(port, "/quor-studio/workspace.json"));
        EXPECT_EQ(status_of(got), "HTTP/1.1 200 OK") << round;
        EXPECT_TRUE(body_of(got) == doc) << round << ": " << body_of(got).size() << " bytes";
        if (round % 2 == 0) drop_pages(roots_.workspace_file);
        const std::string got_head =
            ask(port, "HEAD /quor-studio/workspace.json HTTP/1.1\r\n" + host_line(port) + "\r\n");
        EXPECT_EQ(status_of(got_head), "HTTP/1.1 200 OK") << round;
        EXPECT_EQ(field_of(got_head, "Content-Length"), std::to_string(doc.size())) << round;
        EXPECT_EQ(body_of(got_head), "") << round;
    }
    EXPECT_EQ(*storage_reads(loop), stored_read_by_loop) << "the server's thread read from storage";
    EXPECT_LT(*io_count(loop, "rchar:") - read_by_loop, std::uint64_t{4096}) << "the server's thread read the document";
    server.stop();
}

// Clients that ask for a cold file and reset at once: whether the server was still reading for them or
// already sending, every connection ends and every descriptor it held is given back, and the server still
// answers.
TEST_F(LiveServerDisk, ClientsGoneWhileTheirFileIsReadLeaveNoDescriptor) {
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    for (int i = 0; i < 20; ++i) {
        drop_pages(dir_ / "dist" / "cold.bin");
        const int fd = connect_to(port);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(send_text(fd, get_request(port, "/cold.bin")));
        const linger reset{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(fd);
    }
    EXPECT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) {
        return s.open == 0 && s.descriptors == 0;
    })) << server.connection_stats().descriptors;
    EXPECT_TRUE(body_of(ask(port, get_request(port, "/cold.bin"), std::chrono::seconds(60))) == file_);
    server.stop();
}

}  // namespace
}  // namespace quor::jov
