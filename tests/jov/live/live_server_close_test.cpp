// The live-game server ends every connection in stages, so an answer it sent is never lost to a reset: a
// client that sends more after its request (the rest of a body refused early, a pipelined request, a line
// end) still receives the whole answer, and the same request bytes get the same answer however they are
// split. A client that keeps sending is cut off at a bound.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "jov/live/live_game_server.h"
#include "tests/jov/live/live_test_client.h"

namespace quor::jov {
namespace {

namespace fs = std::filesystem;
using namespace live_test;

class LiveServerClose : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_live_close_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "dist");
        std::ofstream(dir_ / "dist" / "ten.txt") << "0123456789";
        roots_.web_dist = fs::canonical(dir_ / "dist");
        roots_.workspace_file = dir_ / "ws" / "workspace.json";
    }
    void TearDown() override {
        server_.stop();
        fs::remove_all(dir_);
    }
    void start(const JovLiveServerLimits& limits = {}) {
        server_.set_limits(limits);
        ASSERT_TRUE(server_.start(roots_, 0));
        port_ = server_.port();
    }
    // Every connection the server served is closed.
    bool all_closed() {
        return wait_for_connections(server_, [](const JovLiveServerStats& s) { return s.open == 0; });
    }
    fs::path dir_;
    JovLiveGameRoots roots_;
    JovLiveGameServer server_;
    std::uint16_t port_ = 0;
};

// An 8 MiB answer, and more bytes from the client once it began (a second request, as a client that
// pipelines sends it): the client still reads the whole file, byte for byte, to the server's close.
TEST_F(LiveServerClose, ABigAnswerFollowedByMoreClientBytesArrivesWhole) {
    const std::string file = patterned_bytes(std::size_t{8} << 20);
    std::ofstream(dir_ / "dist" / "big.bin", std::ios::binary) << file;
    start();
    for (const std::string& more : {get_request(port_, "/ten.txt"), std::string("\r\n"), std::string(20000, 'x')}) {
        const int fd = connect_to(port_, 65536);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(send_text(fd, get_request(port_, "/big.bin")));
        const std::string head = read_head(fd, Clock::now() + std::chrono::seconds(20));
        ASSERT_EQ(status_of(head), "HTTP/1.1 200 OK") << head;
        ASSERT_TRUE(send_text(fd, more));
        // The server has sent what the sockets hold and waits for the client to take more (or, with the
        // file handed over whole, for the client to take that and close).
        ASSERT_TRUE(wait_for_connections(server_, [](const JovLiveServerStats& s) { return s.waiting_on_clients == 1; }));
        const std::string body = read_until_closed(fd, Clock::now() + std::chrono::seconds(30));
        ::close(fd);
        EXPECT_EQ(body.size(), file.size()) << more.size();
        EXPECT_TRUE(body == file) << "the file arrived changed after " << more.size() << " more bytes";
        ASSERT_TRUE(all_closed());
    }
}

// A client that sends its whole request before it reads (as simple HTTP libraries do) gets the server's
// refusal, however early the server refused and however much body it never read.
TEST_F(LiveServerClose, ARefusalReachesAClientThatSendsEverythingFirst) {
    start();
    const std::string host = host_line(port_);
    const std::string megabyte(1000000, '{');
    std::string chunked;
    for (int i = 0; i < 64; ++i) chunked += "3e80\r\n" + std::string(16000, 'c') + "\r\n";
    chunked += "0\r\n\r\n";
    std::string wide = R"({"format":"DUDUDER_IZIVOVEZO_V1","list":[0)";
    for (int i = 1; i < 40000; ++i) wide += ",0";
    wide += "]}";
    const struct {
        const char* name;
        std::string request;
        std::string status;
        std::string body;
    } rows[] = {
        {"workspace PUT of 1 MB", "PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host + "Content-Length: 1000000\r\n\r\n" + megabyte,
         "HTTP/1.1 400 Bad Request", R"({"ok":false,"error":"invalid_length"})"},
        {"chunked workspace PUT", "PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n" + chunked,
         "HTTP/1.1 411 Length Required", R"({"ok":false,"error":"length_required"})"},
        {"command POST of 1 MB", "POST /quor-studio/commands.json HTTP/1.1\r\n" + host + "Content-Length: 1000000\r\n\r\n" + megabyte,
         "HTTP/1.1 400 Bad Request", R"({"ok":false,"error":"invalid_length"})"},
        {"telemetry POST of 1 MB", "POST /quor-studio/telemetry.json HTTP/1.1\r\n" + host + "Content-Length: 1000000\r\n\r\n" + megabyte,
         "HTTP/1.1 400 Bad Request", R"({"ok":false,"error":"invalid_telemetry"})"},
        {"malformed field", "PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host + "Host : evil.example\r\nContent-Length: 1000000\r\n\r\n" + megabyte,
         "HTTP/1.1 400 Bad Request", R"({"ok":false,"error":"bad_request"})"},
        {"file GET with a body", "GET /ten.txt HTTP/1.1\r\n" + host + "Content-Length: 1000000\r\n\r\n" + megabyte,
         "HTTP/1.1 200 OK", "0123456789"},
        {"workspace too wide once indented", "PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host +
             "Content-Length: " + std::to_string(wide.size()) + "\r\n\r\n" + wide,
         "HTTP/1.1 413 Payload Too Large", R"({"ok":false,"error":"too_large"})"},
    };
    for (const auto& row : rows) {
        const std::string answer = send_all_then_read(port_, row.request);
        EXPECT_EQ(status_of(answer), row.status) << row.name << ": " << answer.substr(0, 120);
        EXPECT_EQ(body_of(answer), row.body) << row.name;
    }
    EXPECT_FALSE(fs::exists(roots_.workspace_file));
    EXPECT_TRUE(all_closed());
}

// The same PUT, with a line end or a pipelined GET after its body, sent in one write or split in three
// places: the body is its Content-Length, whatever follows is not, and every split is answered 200.
TEST_F(LiveServerClose, OnePutSplitFourWaysAnswers200FourTimes) {
    start();
    const std::string doc = R"({"format":"DUDUDER_IZIVOVEZO_V1","club":{"name":"Split"}})";
    const std::string head = put_head(port_, doc.size());
    for (const std::string& trailer : {std::string("\r\n"), get_request(port_, "/ten.txt")}) {
        const std::vector<std::vector<std::string>> splits = {
            {head + doc + trailer},
            {head, doc + trailer},
            {head + doc, trailer},
            {head, doc, trailer},
        };
        for (std::size_t i = 0; i < splits.size(); ++i) {
            const int fd = connect_to(port_);
            ASSERT_GE(fd, 0);
            for (const std::string& piece : splits[i]) {
                // Each piece only once the server has taken the ones before and waits for more (or for the close).
                ASSERT_TRUE(wait_for_connections(server_, [](const JovLiveServerStats& s) {
                    return s.open == 1 && s.waiting_on_clients == 1;
                }));
                ASSERT_TRUE(send_text(fd, piece));
            }
            const std::string answer = read_until_closed(fd, Clock::now() + std::chrono::seconds(20));
            ::close(fd);
            EXPECT_EQ(status_of(answer), "HTTP/1.1 200 OK") << "split " << i << " with " << trailer.size();
            EXPECT_EQ(body_of(answer), R"({"ok":true,"format":"DUDUDER_IZIVOVEZO_V1"})") << "split " << i;
            ASSERT_TRUE(all_closed());
        }
    }
    std::ifstream stored(roots_.workspace_file);
    const std::string text((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"Split\""), std::string::npos);
}

// After its answer a connection is read for a bounded time and a bounded number of bytes: a client that
// neither closes nor sends is closed once the time has passed, and one that keeps sending is cut off once
// it passed the bytes, long before it stops on its own. The server answers as before afterwards.
TEST_F(LiveServerClose, ALingeringConnectionEndsAtItsBounds) {
    JovLiveServerLimits limits;
    limits.linger_ms = 200;
    limits.linger_bytes = 65536;
    start(limits);
    {
        const int silent = connect_to(port_);
        ASSERT_GE(silent, 0);
        ASSERT_TRUE(send_text(silent, get_request(port_, "/ten.txt")));
        EXPECT_EQ(body_of(read_until_closed(silent, Clock::now() + std::chrono::seconds(20))), "0123456789");
        EXPECT_TRUE(all_closed());  // without the client closing
        ::close(silent);
    }
    {
        const int sender = connect_to(port_);
        ASSERT_GE(sender, 0);
        const timeval guard{30, 0};
        ::setsockopt(sender, SOL_SOCKET, SO_SNDTIMEO, &guard, sizeof guard);
        ASSERT_TRUE(send_text(sender, "PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host_line(port_) +
                                          "Content-Length: 999999999\r\n\r\n"));
        const std::string block(65536, 'z');
        std::size_t sent = 0;
        constexpr std::size_t kGiveUp = std::size_t{256} << 20;  // far past what the sockets hold
        while (sent < kGiveUp) {
            const ssize_t n = ::send(sender, block.data(), block.size(), MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        EXPECT_LT(sent, kGiveUp) << "the server never cut off a client that kept sending";
        ::close(sender);
        EXPECT_TRUE(all_closed());
    }
    EXPECT_EQ(body_of(ask(port_, get_request(port_, "/ten.txt"))), "0123456789");
}

}  // namespace
}  // namespace quor::jov
