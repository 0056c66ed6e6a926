// The live-game server at its connection cap: idle clients never keep the studio's own requests out.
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

}  // namespace
}  // namespace quor::jov
