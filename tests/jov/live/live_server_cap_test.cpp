// The live-game server against a real loopback client: at its connection cap, idle clients, stalled bodies
// and slow readers never keep the studio's own requests out, and a download its client keeps taking is never
// the one cut to make room; bodies and answers have deadlines by their size; what it answers 200 to can be
// read back.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "jov/live/live_game_server.h"
#include "tests/jov/live/live_test_client.h"

namespace quor::jov {
namespace {

namespace fs = std::filesystem;
using namespace live_test;

// The ways other clients can hold the server's places: each opener makes one such client of the server at
// a port (a descriptor, or -1).
struct FloodPattern {
    const char* name;
    std::vector<std::function<int(std::uint16_t)>> clients;  // taken in turn, one a step
    bool read_a_little;  // each client reads a few kilobytes of its answer at every step
};

const std::vector<FloodPattern>& flood_patterns() {
    static const std::vector<FloodPattern> patterns = [] {
        const auto half_head = [](std::uint16_t port) {
            const int fd = connect_to(port);
            if (fd >= 0) send_text(fd, "GET /ten.txt HTTP/1.1\r\n" + host_line(port));
            return fd;
        };
        const auto stalled_body = [](std::uint16_t port) {
            const int fd = connect_to(port);
            if (fd >= 0) send_text(fd, put_head(port, 100) + "{\"format\"");
            return fd;
        };
        const auto unread_answer = [](std::uint16_t port) { return slow_reader(port, "/big.bin"); };
        const auto idle = [](std::uint16_t port) { return connect_to(port); };
        return std::vector<FloodPattern>{
            {"idle", {idle}, false},
            {"half heads", {half_head}, false},
            {"stalled bodies", {stalled_body}, false},
            {"slow readers", {unread_answer}, true},
            {"unread answers", {unread_answer}, false},
            {"all of them", {idle, half_head, stalled_body, unread_answer}, false},
        };
    }();
    return patterns;
}

void read_a_little(const std::vector<int>& clients) {
    char buf[4096];
    for (const int fd : clients) (void)::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
}

class LiveServerCap : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_live_cap_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "dist");
        std::ofstream(dir_ / "dist" / "index.html") << "<!doctype html>";
        std::ofstream(dir_ / "dist" / "ten.txt") << "0123456789";
        roots_.web_dist = fs::canonical(dir_ / "dist");
        roots_.workspace_file = dir_ / "ws" / "workspace.json";
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write_big_file(int megabytes = 8) {
        std::ofstream big(dir_ / "dist" / "big.bin", std::ios::binary);
        const std::string block(1 << 20, 'x');
        for (int i = 0; i < megabytes; ++i) big << block;
    }
    // A real request after clients that fill every place: answered whole, long before any of those
    // clients' deadlines could have made room. Returns once the request's own connection has closed too,
    // so the place it took from one of those clients is free again.
    void expect_answered(const JovLiveGameServer& server, std::size_t cap, int round) {
        const std::uint16_t port = server.port();
        const std::string answer = ask(port, get_request(port, "/ten.txt"));
        EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << round << ": " << answer;
        EXPECT_EQ(body_of(answer), "0123456789") << round;
        EXPECT_TRUE(wait_for_connections(server, [&](const JovLiveServerStats& s) { return s.open < cap; })) << round;
    }
    fs::path dir_;
    JovLiveGameRoots roots_;
};

// 64 clients connect and send nothing; the studio's request after them is answered (within five seconds, so
// not after the idle clients' ten), and the oldest idle client is the one shut out.
TEST_F(LiveServerCap, IdleClientsAtTheCapDoNotKeepARealRequestOut) {
    JovLiveGameServer server;
    JovLiveServerLimits limits;  // the default limits (ten seconds for a head) at a cap of 64
    limits.max_connections = 64;
    server.set_limits(limits);
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    std::vector<int> idle;
    for (int i = 0; i < 64; ++i) {
        const int fd = connect_to(port);
        ASSERT_GE(fd, 0) << i;
        idle.push_back(fd);
    }
    const auto all_idle_wait = [](const JovLiveServerStats& s) { return s.open == 64 && s.waiting_on_clients == 64; };
    // The server takes connections in the order they were made, so the request below comes after all 64.
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {  // one more idle client fills the place the last request left
            idle.push_back(connect_to(port));
            ASSERT_GE(idle.back(), 0);
        }
        ASSERT_TRUE(wait_for_connections(server, all_idle_wait)) << round;
        const int fd = connect_to(port);
        ASSERT_GE(fd, 0);
        const std::string request =
            "GET /ten.txt HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
        ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
        const std::string answer = read_until_closed(fd, Clock::now() + std::chrono::seconds(5));
        ::close(fd);
        EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << round << ": " << answer;
        EXPECT_EQ(answer.substr(answer.size() >= 10 ? answer.size() - 10 : 0), "0123456789") << round;
        ASSERT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) { return s.open < 64; })) << round;
        // The oldest idle client still waiting was closed to make room.
        EXPECT_EQ(read_until_closed(idle[static_cast<std::size_t>(round)], Clock::now() + std::chrono::seconds(5)), "")
            << round;
    }
    // The others are still waiting.
    pollfd waiting{idle[3], POLLIN, 0};
    EXPECT_EQ(::poll(&waiting, 1, 100), 0);
    for (const int fd : idle) ::close(fd);
    server.stop();
}

// Clients that send a whole head and stall their body are not being answered either: the oldest of them
// makes room for the studio's request, however long a body may take.
TEST_F(LiveServerCap, StalledBodiesAtTheCapDoNotKeepARealRequestOut) {
    JovLiveGameServer server;
    JovLiveServerLimits limits;
    limits.max_connections = 8;
    limits.body_deadline_ms = 60000;
    server.set_limits(limits);
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    std::vector<int> stalled;
    // One more client whose head is read and whose body never comes; the next one only once it waits, so
    // the server has their heads in the order they were sent.
    const auto stall = [&] {
        const std::size_t waiting = std::min<std::size_t>(server.connection_stats().open + 1, 8);
        stalled.push_back(connect_to(port));
        return stalled.back() >= 0 && send_text(stalled.back(), put_head(port, 100)) &&
               wait_for_connections(server, [&](const JovLiveServerStats& s) { return s.waiting_on_clients == waiting; });
    };
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(stall()) << i;
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {  // one more stalled body fills the place the last request left
            ASSERT_TRUE(stall());
        }
        expect_answered(server, 8, round);
        // The oldest stalled client was closed to make room, without an answer.
        EXPECT_EQ(read_until_closed(stalled[static_cast<std::size_t>(round)], Clock::now() + std::chrono::seconds(5)), "")
            << round;
    }
    pollfd waiting{stalled[3], POLLIN, 0};
    EXPECT_EQ(::poll(&waiting, 1, 100), 0);
    for (const int fd : stalled) ::close(fd);
    server.stop();
}

// Clients that are being answered but never read hold their places only while no one else asks: once they
// have taken nothing for the stall time, one of them makes room for the studio's request. Which one goes is the server's choice (their answers may start in any
// order under load), so the count is checked at the end: one reader cut per request, the others whole.
TEST_F(LiveServerCap, SlowReadersAtTheCapDoNotKeepARealRequestOut) {
    write_big_file(32);  // far more than the kernel's buffers hold, so no answer is done before it is read
    JovLiveGameServer server;
    JovLiveServerLimits limits;
    limits.max_connections = 4;
    limits.send_timeout_ms = 60000;
    limits.min_bytes_per_second = 1;  // no rate cut here: only the cap makes room
    limits.answer_stall_ms = 100;     // once a reader has taken nothing for this long
    server.set_limits(limits);
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    std::vector<int> readers;
    for (int i = 0; i < 4; ++i) {
        readers.push_back(slow_reader(port, "/big.bin"));
        ASSERT_GE(readers.back(), 0) << i;
    }
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            readers.push_back(slow_reader(port, "/big.bin"));
            ASSERT_GE(readers.back(), 0);
        }
        // Every reader's answer fills what the kernel holds and waits for it to be read.
        ASSERT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) { return s.waiting_on_clients == 4; }));
        expect_answered(server, 4, round);
    }
    // A reader cut off sees the end of its stream after part of the file; the others read it all.
    const std::size_t whole = std::size_t{32} << 20;
    int cut = 0;
    for (std::size_t i = 0; i < readers.size(); ++i) {
        const std::string got = read_until_closed(readers[i], Clock::now() + std::chrono::seconds(20));
        EXPECT_EQ(got.find("<time-out>"), std::string::npos) << i;
        if (body_of(got).size() < whole) ++cut;
        else EXPECT_EQ(body_of(got).size(), whole) << i;
    }
    EXPECT_EQ(cut, 3);
    for (const int fd : readers) ::close(fd);
    server.stop();
}

// Clients that never read their answers hold their places only until the server's first look finds them
// taking none (an eighth of the stall time, 2 s here): a real request after them is answered long before
// the stall time (16 s) or any deadline could have made room, each round in the place of one of them. So
// with the system's default receive buffers too, whose first fill the client's system takes at once (more
// than the minimum rate moves before the first look, here): what a buffer took before its window shut is
// not reading.
TEST_F(LiveServerCap, UnreadAnswersMakeRoomAtTheFirstLook) {
    write_big_file(32);
    const struct {
        const char* name;
        int receive_buffer;  // 0: the system's default
        std::uint32_t min_rate;
    } rows[] = {
        {"small buffers", 4096, JovLiveServerLimits{}.min_bytes_per_second},
        {"default buffers", 0, 32768},
    };
    for (const auto& row : rows) {
        JovLiveGameServer server;
        JovLiveServerLimits limits;
        limits.max_connections = 4;
        limits.send_timeout_ms = 120000;
        limits.answer_stall_ms = 16000;
        limits.min_bytes_per_second = row.min_rate;
        server.set_limits(limits);
        ASSERT_TRUE(server.start(roots_, 0)) << row.name;
        const std::uint16_t port = server.port();
        std::vector<int> readers;
        for (int round = 0; round < 2; ++round) {
            while (readers.size() < 4 + static_cast<std::size_t>(round)) {
                readers.push_back(connect_to(port, row.receive_buffer));
                ASSERT_GE(readers.back(), 0) << row.name;
                ASSERT_TRUE(send_text(readers.back(), get_request(port, "/big.bin"))) << row.name;
            }
            ASSERT_TRUE(
                wait_for_connections(server, [](const JovLiveServerStats& s) { return s.waiting_on_clients == 4; }))
                << row.name << " " << round;
            const std::string answer = ask(port, get_request(port, "/ten.txt"), std::chrono::seconds(8));
            EXPECT_EQ(status_of(answer), "HTTP/1.1 200 OK") << row.name << " " << round << ": " << answer.substr(0, 80);
            EXPECT_EQ(body_of(answer), "0123456789") << row.name << " " << round;
            EXPECT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) { return s.open < 4; }))
                << row.name << " " << round;
        }
        for (const int fd : readers) ::close(fd);
        server.stop();
    }
}

// Real readers that start slowly (a small receive buffer, a little read at a time at first, half of them
// starting late) beside a flood of clients that never read, more than the places left: a client that takes
// bytes of its answer, however few before the first look, never makes room as one taking nothing, so every
// reader gets its whole file.
TEST_F(LiveServerCap, ReadersThatStartSlowKeepTheirPlacesBesideAnUnreadFlood) {
    constexpr int kReaders = 10;
    write_big_file(3);
    const std::size_t whole = std::size_t{3} << 20;
    JovLiveGameServer server;
    JovLiveServerLimits limits;
    limits.max_connections = kReaders + 2;
    limits.max_descriptors = 2 * (kReaders + 2);
    limits.send_timeout_ms = 120000;
    limits.answer_stall_ms = 16000;          // the first look 2 s after an answer starts
    limits.min_bytes_per_second = 4u << 20;  // far more than the readers take before it
    server.set_limits(limits);
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    std::vector<int> readers;
    for (int i = 0; i < kReaders; ++i) {
        readers.push_back(connect_to(port, 16384));
        ASSERT_GE(readers.back(), 0);
        ASSERT_TRUE(send_text(readers.back(), get_request(port, "/big.bin")));
    }
    // Every reader's answer has filled the sockets between before any reader reads.
    ASSERT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) { return s.waiting_on_clients == kReaders; }));
    std::vector<int> unread;
    for (int i = 0; i < 3 * kReaders; ++i) {
        unread.push_back(slow_reader(port, "/big.bin"));
        ASSERT_GE(unread.back(), 0);
    }
    std::vector<std::size_t> got(kReaders, 0);
    std::vector<std::thread> reading;
    for (int i = 0; i < kReaders; ++i) {
        reading.emplace_back([&, i] {
            if (i % 2 == 1) std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const auto give_up = Clock::now() + std::chrono::seconds(60);
            std::string answer;
            char buf[65536];
            // 2 KiB every 10 ms for the first 640 KiB (past the first look), then as fast as it comes.
            while (Clock::now() < give_up) {
                const bool slow = answer.size() < (std::size_t{640} << 10);
                pollfd p{readers[i], POLLIN, 0};
                if (::poll(&p, 1, 1000) <= 0) continue;
                const ssize_t n = ::recv(readers[i], buf, slow ? 2048 : sizeof buf, 0);
                if (n <= 0) break;
                answer.append(buf, static_cast<std::size_t>(n));
                if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            got[i] = answer.rfind("HTTP/1.1 200 OK\r\n", 0) == 0 ? body_of(answer).size() : 0;
        });
    }
    for (std::thread& t : reading) t.join();
    int cut = 0;
    for (int i = 0; i < kReaders; ++i) cut += got[i] == whole ? 0 : 1;
    EXPECT_EQ(cut, 0) << "of " << kReaders << " readers";
    for (const int fd : readers) ::close(fd);
    for (const int fd : unread) ::close(fd);
    server.stop();
}

// Idle clients flooding a small cap, connecting faster than the quiet time lets them go, never take the
// descriptor an accepted request's file needs: every download asked during the flood arrives whole, none
// refused. The connections and their files share one bound here, as in a process that may open few.
TEST_F(LiveServerCap, DownloadsArriveWholeBesideAnIdleFloodAtASmallCap) {
    const std::string file = patterned_bytes(std::size_t{1} << 18);
    std::ofstream(dir_ / "dist" / "file.bin", std::ios::binary) << file;
    JovLiveGameServer server;
    JovLiveServerLimits limits;
    limits.max_connections = 32;
    limits.max_descriptors = 32;
    server.set_limits(limits);
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    constexpr int kFlood = 3000;
    constexpr int kHeld = 64;  // the flood's own descriptors: the oldest are let go
    constexpr int kDownloads = 30;
    std::atomic<bool> flooding{true};
    std::thread flood([&] {
        std::vector<int> held;
        for (int i = 0; i < kFlood && flooding.load(); ++i) {
            held.push_back(connect_to(port));
            if (held.size() > kHeld) {
                if (held.front() >= 0) ::close(held.front());
                held.erase(held.begin());
            }
        }
        for (const int fd : held)
            if (fd >= 0) ::close(fd);
    });
    ASSERT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) { return s.open > 0; }));
    int whole = 0;
    for (int i = 0; i < kDownloads; ++i) {
        const std::string answer = ask(port, get_request(port, "/file.bin"), std::chrono::seconds(60));
        EXPECT_EQ(status_of(answer), "HTTP/1.1 200 OK") << i << ": " << answer.substr(0, 120);
        whole += body_of(answer) == file ? 1 : 0;
    }
    flooding = false;
    flood.join();
    EXPECT_EQ(whole, kDownloads);
    server.stop();
}

// A client that keeps reading, but slower than the minimum rate, is cut off long before the whole file.
TEST_F(LiveServerCap, AnswersHaveADeadlineByTheirSize) {
    write_big_file();
    JovLiveGameServer server;
    JovLiveServerLimits limits;
    limits.send_timeout_ms = 200;
    limits.min_bytes_per_second = 8u << 20;
    server.set_limits(limits);
    ASSERT_TRUE(server.start(roots_, 0));
    const int fd = slow_reader(server.port(), "/big.bin");
    ASSERT_GE(fd, 0);
    // About 400 KB a second, never stalling for long; at most 10 seconds (the whole file would take 20).
    const auto give_up = Clock::now() + std::chrono::seconds(10);
    std::size_t got = 0;
    bool closed = false;
    char buf[4096];
    while (!closed && Clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n > 0) got += static_cast<std::size_t>(n);
        else closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
    }
    ::close(fd);
    EXPECT_TRUE(closed);
    EXPECT_LT(got, std::size_t{8} << 20);
    // The server still answers.
    EXPECT_EQ(body_of(ask(server.port(), get_request(server.port(), "/ten.txt"))), "0123456789");
    server.stop();
}

// A body's deadline grows with its length: a long body sent in pieces arrives whole; a stalled one is still
// cut off soon after its own deadline.
TEST_F(LiveServerCap, BodiesHaveADeadlineByTheirLength) {
    JovLiveGameServer server;
    JovLiveServerLimits limits;
    limits.body_deadline_ms = 300;
    limits.min_bytes_per_second = 1000;  // 1500 bytes: 1.8 s in all
    server.set_limits(limits);
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    const std::string doc = R"({"format":"DUDUDER_IZIVOVEZO_V1","note":")" + std::string(1457, 'n') + R"("})";
    ASSERT_EQ(doc.size(), 1500u);
    const struct {
        std::size_t pieces;  // of the document, sent 250 ms apart (none: the body stalls)
        std::string answer;
    } rows[] = {
        {3, R"({"ok":true,"format":"DUDUDER_IZIVOVEZO_V1"})"},
        {0, R"({"ok":false,"error":"truncated"})"},
    };
    for (const auto& row : rows) {
        const int fd = connect_to(port);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(send_text(fd, put_head(port, doc.size())));
        for (std::size_t i = 0; i < row.pieces; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const std::size_t from = doc.size() * i / row.pieces, to = doc.size() * (i + 1) / row.pieces;
            ASSERT_TRUE(send_text(fd, doc.substr(from, to - from)));
        }
        EXPECT_EQ(body_of(read_until_closed(fd, Clock::now() + std::chrono::seconds(5))), row.answer) << row.pieces;
        ::close(fd);
    }
    server.stop();
}

// The server stores a workspace indented: a body inside the cap whose indented text is not is refused, and
// the document stored before it is still served.
TEST_F(LiveServerCap, AWorkspaceAnswered200CanBeReadBack) {
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    const std::string small = R"({"format":"DUDUDER_IZIVOVEZO_V1","list":[1,2]})";
    ASSERT_EQ(body_of(ask(port, put_head(port, small.size()) + small)),
              R"({"ok":true,"format":"DUDUDER_IZIVOVEZO_V1"})");
    const std::string before = body_of(ask(port, get_request(port, "/quor-studio/workspace.json")));
    ASSERT_NE(before.find("\"list\""), std::string::npos);

    std::string list = R"({"format":"DUDUDER_IZIVOVEZO_V1","list":[0)";
    for (int i = 1; i < 40000; ++i) list += ",0";
    list += "]}";
    ASSERT_LE(list.size(), kLiveWorkspaceMaxBytes);
    const std::string refused = ask(port, put_head(port, list.size()) + list);
    EXPECT_EQ(refused.rfind("HTTP/1.1 413 Payload Too Large\r\n", 0), 0u) << refused.substr(0, 80);
    EXPECT_EQ(body_of(refused), R"({"ok":false,"error":"too_large"})");
    const std::string after = ask(port, get_request(port, "/quor-studio/workspace.json"));
    EXPECT_EQ(after.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << after.substr(0, 80);
    EXPECT_EQ(body_of(after), before);
    server.stop();
}

// Clients that wait, of every kind, hold places but no thread: with hundreds of them open (more than the
// cap used to be), every one waiting and none yet quiet long enough to make room, the process runs no
// more threads than with none, and a real request is still answered.
TEST_F(LiveServerCap, WaitingClientsHoldNoThread) {
    write_big_file(16);
    const auto threads = [] {
        std::size_t n = 0;
        std::error_code ec;
        for (fs::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec)) ++n;
        return n;
    };
    if (!fs::exists("/proc/self/task")) GTEST_SKIP() << "the system does not list a process's threads";
    JovLiveGameServer server;
    JovLiveServerLimits limits;
    limits.head_deadline_ms = limits.body_deadline_ms = limits.send_timeout_ms = 120000;
    limits.quiet_ms = limits.answer_stall_ms = 600000;
    limits.min_bytes_per_second = 1;
    server.set_limits(limits);
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    ASSERT_EQ(ask(port, get_request(port, "/ten.txt")).substr(0, 15), "HTTP/1.1 200 OK");
    const std::size_t before = threads();
    std::vector<int> others;
    const std::size_t kEach = 75;
    for (const FloodPattern& pattern : flood_patterns())
        if (pattern.clients.size() == 1 && !pattern.read_a_little)
            for (std::size_t i = 0; i < kEach; ++i) {
                others.push_back(pattern.clients[0](port));
                ASSERT_GE(others.back(), 0) << pattern.name << " " << i;
            }
    const std::size_t held = others.size();
    ASSERT_GT(held, 256u);
    ASSERT_TRUE(wait_for_connections(server, [&](const JovLiveServerStats& s) {
        return s.open == held && s.waiting_on_clients == held;
    })) << server.connection_stats().open << " open";
    EXPECT_EQ(threads(), before);
    const std::string answer = ask(port, get_request(port, "/ten.txt"), std::chrono::seconds(20));
    EXPECT_EQ(body_of(answer), "0123456789") << answer.substr(0, 80);
    for (const int fd : others) ::close(fd);
    server.stop();
}

// A client only a moment behind with its request keeps its place at the cap, and the new connection waits
// for that place instead of being closed: both are answered, in turn.
TEST_F(LiveServerCap, AClientAMomentBehindKeepsItsPlace) {
    JovLiveGameServer server;
    JovLiveServerLimits limits;
    limits.max_connections = 1;
    limits.quiet_ms = 600000;  // no client here is ever quiet long enough to make room
    server.set_limits(limits);
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    const int behind = connect_to(port);
    ASSERT_GE(behind, 0);
    ASSERT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) { return s.waiting_on_clients == 1; }));
    const int next = connect_to(port);  // the listen queue takes it
    ASSERT_GE(next, 0);
    ASSERT_TRUE(send_text(next, get_request(port, "/ten.txt")));
    pollfd nothing_yet{next, POLLIN, 0};
    EXPECT_EQ(::poll(&nothing_yet, 1, 200), 0);  // the one place is still the first client's
    EXPECT_EQ(server.connection_stats().open, 1u);
    ASSERT_TRUE(send_text(behind, get_request(port, "/index.html")));
    EXPECT_EQ(body_of(read_until_closed(behind, Clock::now() + std::chrono::seconds(20))), "<!doctype html>");
    ::close(behind);  // the place is free once the first client is gone
    EXPECT_EQ(body_of(read_until_closed(next, Clock::now() + std::chrono::seconds(20))), "0123456789");
    ::close(next);
    server.stop();
}

// Every pattern of other clients, one more of them at each step up to past the cap (a flood): after each
// step the studio's and the page's own requests are all answered. The clients' own deadlines are far off,
// so only the way the server makes room can let a real request in.
TEST_F(LiveServerCap, NoPatternOfOtherClientsKeepsARealRequestOut) {
    write_big_file(16);
    constexpr std::size_t kCap = 6;
    const std::string ask_telemetry = "GET /quor-studio/telemetry.json HTTP/1.1\r\n";
    const std::string command = R"({"type":"t"})";
    for (const FloodPattern& pattern : flood_patterns()) {
        JovLiveGameServer server;
        JovLiveServerLimits limits;
        limits.max_connections = kCap;
        limits.head_deadline_ms = limits.body_deadline_ms = limits.send_timeout_ms = 120000;
        limits.min_bytes_per_second = 1;
        limits.answer_stall_ms = 50;  // an answer nobody reads makes room soon
        server.set_limits(limits);
        ASSERT_TRUE(server.start(roots_, 0)) << pattern.name;
        const std::uint16_t port = server.port();
        const std::string real[] = {
            ask_telemetry + host_line(port) + "\r\n",
            get_request(port, "/ten.txt"),
            "POST /quor-studio/commands.json HTTP/1.1\r\n" + host_line(port) + "Content-Length: " +
                std::to_string(command.size()) + "\r\n\r\n" + command,
        };
        std::vector<int> others;
        std::size_t held = 0;  // of those clients, the ones the server still serves
        for (std::size_t step = 0; step < kCap + 4; ++step) {
            others.push_back(pattern.clients[step % pattern.clients.size()](port));
            ASSERT_GE(others.back(), 0) << pattern.name << " " << step;
            held = std::min(held + 1, kCap);
            if (pattern.read_a_little) read_a_little(others);
            ASSERT_TRUE(wait_for_connections(server, [&](const JovLiveServerStats& s) {
                return s.open == held && s.waiting_on_clients == held;
            })) << pattern.name << " " << step << ": " << server.connection_stats().open << " open, "
               << server.connection_stats().waiting_on_clients << " waiting";
            const std::string& request = real[step % 3];
            const std::string answer = ask(port, request, std::chrono::seconds(20));
            EXPECT_EQ(status_of(answer), "HTTP/1.1 200 OK") << pattern.name << " " << step << ": " << answer;
            if (step % 3 == 1) {
                EXPECT_EQ(body_of(answer), "0123456789") << pattern.name << " " << step;
            }
            if (held == kCap) --held;  // the place the request took was one of theirs
            ASSERT_TRUE(wait_for_connections(server, [&](const JovLiveServerStats& s) { return s.open == held; }))
                << pattern.name << " " << step;  // the request's own connection closed
        }
        for (const int fd : others) ::close(fd);
        server.stop();
    }
}

// Downloads that take 64 KB every 25 ms and every 100 ms (a page reading a file only as fast as it uses it)
// while each pattern of other clients floods the cap, a real request asked at every step: the downloads
// arrive whole, byte for byte, and every real request is answered. The patterns run at once, one server
// each; an answer nobody takes makes room after a stall ten times the longest pause.
TEST_F(LiveServerCap, PacedDownloadsFinishWhileEveryPatternFloods) {
    write_big_file(16);
    const std::string slow_file = patterned_bytes(std::size_t{3} << 19);  // 24 pauses of 100 ms
    const std::string fast_file = patterned_bytes(std::size_t{4} << 20);  // 64 pauses of 25 ms
    std::ofstream(dir_ / "dist" / "slow.bin", std::ios::binary) << slow_file;
    std::ofstream(dir_ / "dist" / "fast.bin", std::ios::binary) << fast_file;
    constexpr std::size_t kCap = 6;
    constexpr std::size_t kChunk = 65536;
    constexpr int kMaxSteps = 400;
    const auto run = [&](const FloodPattern& pattern) {
        JovLiveGameServer server;
        JovLiveServerLimits limits;
        limits.max_connections = kCap;
        limits.head_deadline_ms = limits.body_deadline_ms = limits.send_timeout_ms = 120000;
        limits.min_bytes_per_second = 65536;  // a tenth of the slower download's pace
        limits.answer_stall_ms = 1000;
        server.set_limits(limits);
        if (!server.start(roots_, 0)) {
            ADD_FAILURE() << pattern.name << ": no server";
            return;
        }
        const std::uint16_t port = server.port();
        std::atomic<int> finished{0};
        std::string got_slow, got_fast;
        const auto download = [&](const char* path, std::chrono::milliseconds pause, std::string* got) {
            const int fd = connect_to(port, static_cast<int>(kChunk));
            if (fd >= 0 && send_text(fd, get_request(port, path)))
                *got = body_of(paced_read(fd, kChunk, pause, Clock::now() + std::chrono::seconds(60)));
            if (fd >= 0) ::close(fd);
            ++finished;
        };
        std::thread slow(download, "/slow.bin", std::chrono::milliseconds(100), &got_slow);
        std::thread fast(download, "/fast.bin", std::chrono::milliseconds(25), &got_fast);
        // The downloads hold two places (waiting for their client to take more); the pattern fills the rest.
        std::vector<int> others;
        bool ready = wait_for_connections(server, [](const JovLiveServerStats& s) { return s.waiting_on_clients == 2; });
        for (std::size_t i = 0; ready && i < kCap - 2; ++i) {
            others.push_back(pattern.clients[i % pattern.clients.size()](port));
            ready = wait_for_connections(server, [&](const JovLiveServerStats& s) { return s.waiting_on_clients == 3 + i; });
        }
        EXPECT_TRUE(ready) << pattern.name;
        // Then one more of them and a real request at every step, each taking a place from a client at the cap.
        int step = 0;
        for (; ready && finished.load() < 2 && step < kMaxSteps; ++step) {
            others.push_back(pattern.clients[(kCap - 2 + step) % pattern.clients.size()](port));
            if (pattern.read_a_little) read_a_little(others);
            const std::string answer = ask(port, get_request(port, "/ten.txt"), std::chrono::seconds(20));
            EXPECT_EQ(status_of(answer), "HTTP/1.1 200 OK") << pattern.name << " " << step << ": " << answer;
            EXPECT_EQ(body_of(answer), "0123456789") << pattern.name << " " << step;
        }
        slow.join();
        fast.join();
        EXPECT_GT(step, 0) << pattern.name;
        EXPECT_EQ(got_slow.size(), slow_file.size()) << pattern.name;
        EXPECT_TRUE(got_slow == slow_file) << pattern.name << ": the download read every 100 ms arrived changed";
        EXPECT_EQ(got_fast.size(), fast_file.size()) << pattern.name;
        EXPECT_TRUE(got_fast == fast_file) << pattern.name << ": the download read every 25 ms arrived changed";
        for (const int fd : others)
            if (fd >= 0) ::close(fd);
        server.stop();
    };
    std::vector<std::thread> runs;
    for (const FloodPattern& pattern : flood_patterns()) runs.emplace_back(run, std::cref(pattern));
    for (std::thread& t : runs) t.join();
}

}  // namespace
}  // namespace quor::jov
