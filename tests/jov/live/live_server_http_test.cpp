// The live-game server answers as HTTP says where its own rules are silent: byte ranges (416 past the end,
// the whole file for a range set it does not serve or an If-Range), "Expect: 100-continue", Allow on 405,
// Host on HTTP/1.1, field lines, 411 for a body without a length and absolute-form targets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "jov/live/live_game_server.h"
#include "tests/jov/live/live_test_client.h"

namespace quor::jov {
namespace {

namespace fs = std::filesystem;
using namespace live_test;

class LiveServerHttp : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_live_http_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "dist");
        std::ofstream(dir_ / "dist" / "index.html") << "<!doctype html>";
        std::ofstream(dir_ / "dist" / "ten.txt") << "0123456789";
        roots_.web_dist = fs::canonical(dir_ / "dist");
        roots_.workspace_file = dir_ / "ws" / "workspace.json";
        ASSERT_TRUE(server_.start(roots_, 0));
        port_ = server_.port();
    }
    void TearDown() override {
        server_.stop();
        fs::remove_all(dir_);
    }
    std::string workspace_text() const {
        std::ifstream in(roots_.workspace_file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path dir_;
    JovLiveGameRoots roots_;
    JovLiveGameServer server_;
    std::uint16_t port_ = 0;
};

TEST_F(LiveServerHttp, RangeFormsOfATenByteFile) {
    const std::string whole = "0123456789";
    const struct {
        const char* range;
        const char* status;
        const char* content_range;  // "" when the answer has none
        std::string body;
    } rows[] = {
        {"bytes=0-", "206 Partial Content", "bytes 0-9/10", whole},
        {"bytes=-4", "206 Partial Content", "bytes 6-9/10", "6789"},
        {"bytes=-20", "206 Partial Content", "bytes 0-9/10", whole},
        {"bytes=9-", "206 Partial Content", "bytes 9-9/10", "9"},
        {"bytes=2-3", "206 Partial Content", "bytes 2-3/10", "23"},
        {"bytes=1-99999999999999999999999", "206 Partial Content", "bytes 1-9/10", "123456789"},
        {"bytes= 3 - 4 ", "206 Partial Content", "bytes 3-4/10", "34"},
        {"bytes=\t3\t-\t4", "206 Partial Content", "bytes 3-4/10", "34"},
        {"bytes=10-", "416 Range Not Satisfiable", "bytes */10", "Range Not Satisfiable"},
        {"bytes=1000-", "416 Range Not Satisfiable", "bytes */10", "Range Not Satisfiable"},
        {"bytes=10-20", "416 Range Not Satisfiable", "bytes */10", "Range Not Satisfiable"},
        {"bytes=99999999999999999999999-", "416 Range Not Satisfiable", "bytes */10", "Range Not Satisfiable"},
        {"bytes=-0", "200 OK", "", whole},
        {"bytes=7-3", "200 OK", "", whole},
        {"bytes=5-2", "200 OK", "", whole},
        {"bytes=2-3,5-6", "200 OK", "", whole},
        {"bytes=0-0,-1", "200 OK", "", whole},
        {"bytes=5", "200 OK", "", whole},
        {"bytes=-", "200 OK", "", whole},
        {"bytes=a-3", "200 OK", "", whole},
        {"Bytes=0-1", "200 OK", "", whole},
        {"items=0-1", "200 OK", "", whole},
        // Only spaces and tabs stand beside a number; any other byte makes the range no range.
        {"bytes=1\v-2", "200 OK", "", whole},
        {"bytes=1-\f2", "200 OK", "", whole},
        {"bytes=\x1f" "1-2", "200 OK", "", whole},
        {"bytes=-\v4", "200 OK", "", whole},
    };
    for (const auto& row : rows) {
        for (const std::string method : {"GET", "HEAD"}) {
            const std::string answer = ask(port_, method + " /ten.txt HTTP/1.1\r\n" + host_line(port_) +
                                                      "Range: " + row.range + "\r\n\r\n");
            const std::string label = method + " " + row.range;
            EXPECT_EQ(status_of(answer), std::string("HTTP/1.1 ") + row.status) << label;
            EXPECT_EQ(field_of(answer, "Content-Range"), row.content_range) << label;
            EXPECT_EQ(field_of(answer, "Content-Length"), std::to_string(row.body.size())) << label;
            EXPECT_EQ(field_of(answer, "Accept-Ranges"), "bytes") << label;
            EXPECT_EQ(body_of(answer), method == "GET" ? row.body : "") << label;
        }
    }
}

// The server gives no validator, so a Range under any If-Range (an entity tag, a date, nothing) is answered
// with the whole file; without a Range, If-Range changes nothing.
TEST_F(LiveServerHttp, IfRangeThatCannotMatchGetsTheWholeFile) {
    for (const std::string& fields : {std::string("If-Range: \"v1\"\r\nRange: bytes=0-1\r\n"),
                                     std::string("Range: bytes=2-3\r\nIf-Range: Wed, 21 Oct 2026 07:28:00 GMT\r\n"),
                                     std::string("Range: bytes=20-\r\nif-range: W/\"v1\"\r\n"),
                                     std::string("Range: bytes=-4\r\nIf-Range:\r\n"), std::string("If-Range: \"v1\"\r\n")}) {
        const std::string answer = ask(port_, "GET /ten.txt HTTP/1.1\r\n" + host_line(port_) + fields + "\r\n");
        EXPECT_EQ(status_of(answer), "HTTP/1.1 200 OK") << fields;
        EXPECT_EQ(field_of(answer, "Content-Range"), "") << fields;
        EXPECT_EQ(body_of(answer), "0123456789") << fields;
    }
}

// A client that announces "Expect: 100-continue" sends its body only after "100 Continue": it gets that
// first, then the final answer; a request refused before its body gets the final answer alone.
TEST_F(LiveServerHttp, ExpectContinueIsAnsweredBeforeTheBody) {
    const std::string workspace = R"({"format":"DUDUDER_IZIVOVEZO_V1","club":{"name":"E"}})";
    const std::string telemetry = R"({"fps":30})";
    const std::string command = R"({"type":"t"})";
    const struct {
        std::string head;        // without its blank line; Expect and Host are added
        std::string body;        // sent once "100 Continue" came (or never, when none is due)
        bool continue_due;
        std::string final_status;
        std::string final_body;
    } rows[] = {
        {"PUT /quor-studio/workspace.json HTTP/1.1\r\nContent-Length: " + std::to_string(workspace.size()), workspace,
         true, "HTTP/1.1 200 OK", R"({"ok":true,"format":"DUDUDER_IZIVOVEZO_V1"})"},
        {"POST /quor-studio/telemetry.json HTTP/1.1\r\nContent-Length: " + std::to_string(telemetry.size()),
         telemetry, true, "HTTP/1.1 200 OK", R"({"ok":true,"format":"QUORJOV_TELEMETRY_V1"})"},
        {"POST /quor-studio/commands.json HTTP/1.1\r\nContent-Length: " + std::to_string(command.size()), command,
         true, "HTTP/1.1 200 OK", R"({"ok":true,"id":1})"},
        {"PUT /quor-studio/workspace.json HTTP/1.1\r\nContent-Length: 0", "", false, "HTTP/1.1 400 Bad Request",
         R"({"ok":false,"error":"invalid_length"})"},
        {"POST /quor-studio/commands.json HTTP/1.1\r\nContent-Length: 16385", "", false, "HTTP/1.1 400 Bad Request",
         R"({"ok":false,"error":"invalid_length"})"},
        {"PUT /quor-studio/workspace.json HTTP/1.1\r\nOrigin: http://evil.example\r\nContent-Length: 5", "", false,
         "HTTP/1.1 403 Forbidden", R"({"ok":false,"error":"forbidden"})"},
        {"PUT /quor-studio/commands.json HTTP/1.1\r\nContent-Length: 5", "", false,
         "HTTP/1.1 405 Method Not Allowed", "Method Not Allowed"},
    };
    for (const auto& row : rows) {
        const int fd = connect_to(port_);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(send_text(fd, row.head + "\r\n" + host_line(port_) + "Expect: 100-continue\r\n\r\n"));
        std::string answer;
        if (row.continue_due) {
            // Nothing of the body is sent until the interim answer is there.
            EXPECT_EQ(read_head(fd, Clock::now() + std::chrono::seconds(10)), "HTTP/1.1 100 Continue\r\n\r\n")
                << row.head;
            ASSERT_TRUE(send_text(fd, row.body));
        }
        answer = read_until_closed(fd, Clock::now() + std::chrono::seconds(10));
        ::close(fd);
        EXPECT_EQ(status_of(answer), row.final_status) << row.head;
        EXPECT_EQ(body_of(answer), row.final_body) << row.head;
    }
    EXPECT_NE(workspace_text().find("\"E\""), std::string::npos);
    // A body sent with the head leaves nothing to wait for: the final answer comes alone.
    const std::string answer = ask(port_, "POST /quor-studio/commands.json HTTP/1.1\r\n" + host_line(port_) +
                                              "Expect: 100-continue\r\nContent-Length: " +
                                              std::to_string(command.size()) + "\r\n\r\n" + command);
    EXPECT_EQ(answer.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer;
    EXPECT_EQ(body_of(answer), R"({"ok":true,"id":2})");
}

// Every resource's 405 names the methods it answers.
TEST_F(LiveServerHttp, MethodNotAllowedCarriesAllow) {
    const struct {
        const char* method;
        const char* path;
        const char* allow;
    } rows[] = {
        {"OPTIONS", "/quor-studio/telemetry.json", "GET, HEAD, POST, PUT"},
        {"DELETE", "/quor-studio/telemetry.json", "GET, HEAD, POST, PUT"},
        {"OPTIONS", "/quor-studio/commands.json", "GET, HEAD, POST, DELETE"},
        {"PUT", "/quor-studio/commands.json", "GET, HEAD, POST, DELETE"},
        {"POST", "/quor-studio/workspace.json", "GET, HEAD, PUT"},
        {"get", "/quor-studio/workspace.json", "GET, HEAD, PUT"},
        {"POST", "/ten.txt", "GET, HEAD"},
        {"TRACE", "/", "GET, HEAD"},
    };
    for (const auto& row : rows) {
        const std::string answer =
            ask(port_, std::string(row.method) + " " + row.path + " HTTP/1.1\r\n" + host_line(port_) + "\r\n");
        const std::string label = std::string(row.method) + " " + row.path;
        EXPECT_EQ(status_of(answer), "HTTP/1.1 405 Method Not Allowed") << label;
        EXPECT_EQ(field_of(answer, "Allow"), row.allow) << label;
        EXPECT_EQ(body_of(answer), "Method Not Allowed") << label;
    }
}

// HTTP/1.1 needs exactly one Host field (HTTP/1.0 none) and no field may have blanks before its colon; an
// absolute-form target is served as its path, its host checked as the Host field would be; a body sent with
// a transfer coding instead of a length is 411, one with two lengths that differ or a length that is not
// digits 400.
TEST_F(LiveServerHttp, HostAbsoluteFormAndLengthRequired) {
    const std::string host = host_line(port_);
    const std::string own = "127.0.0.1:" + std::to_string(port_);
    const struct {
        std::string request;
        std::string status;
        std::string body;
    } rows[] = {
        {"GET /ten.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request", "Bad Request"},
        {"GET /quor-studio/telemetry.json HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request",
         R"({"ok":false,"error":"bad_request"})"},
        {"GET /ten.txt HTTP/1.1\r\n" + host + host + "\r\n", "HTTP/1.1 400 Bad Request", "Bad Request"},
        {"GET /ten.txt HTTP/1.0\r\n\r\n", "HTTP/1.1 200 OK", "0123456789"},
        {"GET /ten.txt HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 200 OK", "0123456789"},
        {"GET http://" + own + "/ten.txt HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 200 OK", "0123456789"},
        {"GET http://localhost:" + std::to_string(port_) + "/ten.txt?x=1 HTTP/1.1\r\nHost: elsewhere\r\n\r\n",
         "HTTP/1.1 200 OK", "0123456789"},
        {"GET http://" + own + " HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 200 OK", "<!doctype html>"},
        {"GET http://evil.example/ten.txt HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 403 Forbidden", "Forbidden"},
        {"GET http://" + own + "/ten.txt HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request", "Bad Request"},
        // Blanks between a field's name and its colon are refused, so a second Host cannot hide that way.
        {"GET /ten.txt HTTP/1.1\r\n" + host + "Host : evil.example\r\n\r\n", "HTTP/1.1 400 Bad Request", "Bad Request"},
        {"GET /ten.txt HTTP/1.1\r\nHost\t: " + own + "\r\n\r\n", "HTTP/1.1 400 Bad Request", "Bad Request"},
        {"GET /quor-studio/telemetry.json HTTP/1.1\r\n" + host + " Origin: http://evil.example\r\n\r\n",
         "HTTP/1.1 400 Bad Request", R"({"ok":false,"error":"bad_request"})"},
        {"GET /ten.txt HTTP/1.1\r\n" + host + "X-Note: a : b\r\n\r\n", "HTTP/1.1 200 OK", "0123456789"},
        {"PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n5\r\n{\"a\":\r\n0\r\n\r\n",
         "HTTP/1.1 411 Length Required", R"({"ok":false,"error":"length_required"})"},
        {"POST /quor-studio/telemetry.json HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n",
         "HTTP/1.1 411 Length Required", R"({"ok":false,"error":"length_required"})"},
        {"POST /quor-studio/commands.json HTTP/1.1\r\n" + host +
             "Transfer-Encoding: chunked\r\nContent-Length: 12\r\n\r\n{\"type\":\"t\"}",
         "HTTP/1.1 411 Length Required", R"({"ok":false,"error":"length_required"})"},
        // Two lengths that differ are refused whichever comes first (no body is read by either); repeats of
        // one length are that length.
        {"PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host + "Content-Length: 5\r\nContent-Length: 44\r\n\r\n" +
             R"({"format":"DUDUDER_IZIVOVEZO_V1", "club":{}})",
         "HTTP/1.1 400 Bad Request", R"({"ok":false,"error":"bad_request"})"},
        {"POST /quor-studio/commands.json HTTP/1.1\r\n" + host + "Content-Length: 12\r\nContent-Length: 2\r\n\r\n{}",
         "HTTP/1.1 400 Bad Request", R"({"ok":false,"error":"bad_request"})"},
        {"GET /ten.txt HTTP/1.1\r\n" + host + "Content-Length: 0\r\nContent-Length: 1\r\n\r\nx",
         "HTTP/1.1 400 Bad Request", "Bad Request"},
        // A length that is not digits alone is refused, a GET's as any other request's.
        {"GET /ten.txt HTTP/1.1\r\n" + host + "Content-Length: abc\r\n\r\n", "HTTP/1.1 400 Bad Request", "Bad Request"},
        {"GET /ten.txt HTTP/1.1\r\n" + host + "Content-Length: -1\r\n\r\n", "HTTP/1.1 400 Bad Request", "Bad Request"},
        {"HEAD /ten.txt HTTP/1.1\r\n" + host + "Content-Length: 0x10\r\n\r\n", "HTTP/1.1 400 Bad Request", ""},
        {"GET /quor-studio/telemetry.json HTTP/1.1\r\n" + host + "Content-Length: 1 0\r\n\r\n",
         "HTTP/1.1 400 Bad Request", R"({"ok":false,"error":"bad_request"})"},
        {"PUT /quor-studio/workspace.json HTTP/1.1\r\n" + host + "Content-Length: +2\r\n\r\n{}",
         "HTTP/1.1 400 Bad Request", R"({"ok":false,"error":"bad_request"})"},
        {"POST /quor-studio/telemetry.json HTTP/1.1\r\n" + host + "Content-Length: 10\r\ncontent-length: 010\r\n\r\n" +
             R"({"fps":30})",
         "HTTP/1.1 200 OK", R"({"ok":true,"format":"QUORJOV_TELEMETRY_V1"})"},
    };
    for (const auto& row : rows) {
        const std::string answer = ask(port_, row.request);
        EXPECT_EQ(status_of(answer), row.status) << row.request;
        EXPECT_EQ(body_of(answer), row.body) << row.request;
    }
    EXPECT_FALSE(fs::exists(roots_.workspace_file));  // the chunked PUT stored nothing
    EXPECT_EQ(server_.pending_command_count(), 0u);
}

}  // namespace
}  // namespace quor::jov
