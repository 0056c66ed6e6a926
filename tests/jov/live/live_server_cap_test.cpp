// The live-game server against a real loopback client: at its connection cap, idle clients, stalled bodies
// and slow readers never keep the studio's own requests out; bodies and answers have deadlines by their size;
// what it answers 200 to can be read back.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "jov/live/live_game_server.h"

namespace quor::jov {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int connect_to(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Everything the server sends until it closes, or until the deadline.
std::string read_until_closed(int fd, Clock::time_point deadline) {
    std::string got;
    char buf[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return got + "<time-out>";
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return got;
        got.append(buf, static_cast<std::size_t>(n));
    }
}

bool send_text(int fd, const std::string& text) {
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

std::string host_line(std::uint16_t port) { return "Host: 127.0.0.1:" + std::to_string(port) + "\r\n"; }

std::string get_request(std::uint16_t port, const std::string& path) {
    return "GET " + path + " HTTP/1.1\r\n" + host_line(port) + "\r\n";
}

std::string put_head(std::uint16_t port, std::size_t length) {
    return "PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host_line(port) +
           "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

std::string body_of(const std::string& answer) {
    const auto at = answer.find("\r\n\r\n");
    return at == std::string::npos ? std::string() : answer.substr(at + 4);
}

// One request on a fresh connection and everything answered, within five seconds.
std::string ask(std::uint16_t port, const std::string& request) {
    const int fd = connect_to(port);
    if (fd < 0) return "<no connection>";
    const std::string answer =
        send_text(fd, request) ? read_until_closed(fd, Clock::now() + std::chrono::seconds(5)) : "<not sent>";
    ::close(fd);
    return answer;
}

// A client that asks for a file and then reads only when told, through a small receive buffer.
int slow_reader(std::uint16_t port, const std::string& path) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        !send_text(fd, get_request(port, path))) {
        ::close(fd);
        return -1;
    }
    return fd;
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
    // A real request after clients that fill every place: answered whole and at once.
    void expect_answered_at_once(std::uint16_t port, int round) {
        const auto start = Clock::now();
        const std::string answer = ask(port, get_request(port, "/ten.txt"));
        EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << round << ": " << answer;
        EXPECT_EQ(body_of(answer), "0123456789") << round;
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(3)) << round;  // not after a slow client's time
    }
    fs::path dir_;
    JovLiveGameRoots roots_;
};

// 64 clients connect and send nothing; the studio's request after them is answered at once (not after the
// idle clients' ten seconds), and the oldest idle client is the one shut out.
TEST_F(LiveServerCap, IdleClientsAtTheCapDoNotKeepARealRequestOut) {
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots_, 0));  // the default limits: a cap of 64, ten seconds for a head
    const std::uint16_t port = server.port();
    std::vector<int> idle;
    for (int i = 0; i < 64; ++i) {
        const int fd = connect_to(port);
        ASSERT_GE(fd, 0) << i;
        idle.push_back(fd);
    }
    // The server takes connections in the order they were made, so the request below comes after all 64.
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {  // one more idle client fills the place the last request left
            idle.push_back(connect_to(port));
            ASSERT_GE(idle.back(), 0);
        }
        const int fd = connect_to(port);
        ASSERT_GE(fd, 0);
        const std::string request =
            "GET /ten.txt HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
        ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
        const auto start = Clock::now();
        const std::string answer = read_until_closed(fd, start + std::chrono::seconds(5));
        ::close(fd);
        EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << round << ": " << answer;
        EXPECT_EQ(answer.substr(answer.size() >= 10 ? answer.size() - 10 : 0), "0123456789") << round;
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(1)) << round;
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
    const auto stall = [&] {
        stalled.push_back(connect_to(port));
        return stalled.back() >= 0 && send_text(stalled.back(), put_head(port, 100));
    };
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(stall()) << i;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // every head read: all eight wait for a body
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {  // one more stalled body fills the place the last request left
            ASSERT_TRUE(stall());
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        expect_answered_at_once(port, round);
        // The oldest stalled client was closed to make room, without an answer.
        EXPECT_EQ(read_until_closed(stalled[static_cast<std::size_t>(round)], Clock::now() + std::chrono::seconds(5)), "")
            << round;
    }
    pollfd waiting{stalled[3], POLLIN, 0};
    EXPECT_EQ(::poll(&waiting, 1, 100), 0);
    for (const int fd : stalled) ::close(fd);
    server.stop();
}

// Clients that are being answered but never read hold their places only for the hold time: then one of them
// makes room for the studio's request. Which one goes is the server's choice (their answers may start in any
// order under load), so the count is checked at the end: one reader cut per request, the others whole.
TEST_F(LiveServerCap, SlowReadersAtTheCapDoNotKeepARealRequestOut) {
    write_big_file(32);  // far more than the kernel's buffers hold, so no answer is done before it is read
    JovLiveGameServer server;
    JovLiveServerLimits limits;
    limits.max_connections = 4;
    limits.answer_hold_ms = 200;
    limits.send_timeout_ms = 60000;
    limits.min_bytes_per_second = 1;  // no rate cut here: only the cap makes room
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
        std::this_thread::sleep_for(std::chrono::milliseconds(400));  // past the hold time
        expect_answered_at_once(port, round);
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

}  // namespace
}  // namespace quor::jov
