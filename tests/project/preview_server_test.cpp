/*
 * Runs the preview web server on a temporary site folder and talks to it over raw loopback
 * sockets, so that requests can be malformed, silent or cut short in ways an ordinary HTTP client
 * would not allow. Most tests share a fixture that fills the folder and starts the server; they
 * build a request with get, send it with exchange and check the parsed answer. The remaining
 * checks cover restarting, stopping with clients connected, the connection cap, and links that
 * point outside the served folder. Several tests sleep briefly so the server can reach the wanted
 * state before they go on.
 */
#include "engine/project/preview_server.h"
#include "tests/project/project_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fs = std::filesystem;

// A named namespace, not an anonymous one: in a unity batch the compiler warns about test classes whose
// fixture sits in an anonymous namespace.
namespace preview_server_test {

using quor::test::TaggedTempDir;
using quor::test::write_file;

// Returns a connected blocking socket that the caller must close, or -1 when nothing accepts the
// connection. A failed socket call needs no check of its own, because connect then fails on the
// bad descriptor and leads to the same result.
int connect_loopback(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

struct Response {
    // Stays 0 when no complete header block arrived, which is how callers recognise a refused or
    // dropped connection.
    int status = 0;
    std::string head;
    std::string body;
};

// Sends one raw request and reads until the server closes (bounded by a deadline).
Response exchange(std::uint16_t port, const std::string& request) {
    Response r;
    const int fd = connect_loopback(port);
    if (fd < 0) return r;
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string all;
    std::vector<char> buf(1 << 16);
    // Bounds the whole exchange, so a server that never closes makes a test fail instead of hang.
    // The 200 ms poll below returns often enough for this limit to be noticed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0) continue;
        const ssize_t n = ::recv(fd, buf.data(), buf.size(), 0);
        // Zero means the server closed the connection and a negative value means it was reset.
        // Either way, what has arrived so far is still parsed.
        if (n <= 0) break;
        all.append(buf.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    const std::size_t split = all.find("\r\n\r\n");
    if (split == std::string::npos) return r;
    // Keeps the line break of the last header, because has_line looks for a line together with its
    // break. The body starts after all four separator bytes.
    r.head = all.substr(0, split + 2);
    r.body = all.substr(split + 4);
    // The status line begins like \"HTTP/1.1 200\": nine characters before the code, then its
    // three digits, twelve in total. The length check keeps substr and stoi off a shorter head.
    if (r.head.size() > 12) r.status = std::stoi(r.head.substr(9, 3));
    return r;
}

// The target goes out exactly as given, so a path with \"..\" or a double slash reaches the server
// without being normalised. An empty host stands for the server's own address and port.
std::string get(std::uint16_t port, const std::string& target, const std::string& host = "") {
    const std::string h = host.empty() ? "127.0.0.1:" + std::to_string(port) : host;
    return "GET " + target + " HTTP/1.1\r\nHost: " + h + "\r\nUser-Agent: test\r\n\r\n";
}

// The line must run right up to its break, so \"Content-Type: text/plain\" does not match a header
// that goes on with a charset.
bool has_line(const Response& r, const std::string& line) { return r.head.find(line + "\r\n") != std::string::npos; }

class PreviewServerTest : public ::testing::Test {
protected:
    // The order of these members matters. The site path is built from the folder above it, and the
    // server, declared last, is destroyed first, before the folder it serves.
    TaggedTempDir dir{"preview"};
    fs::path site = dir.path / "site";
    quor::WebPreviewServer server;

    void SetUp() override {
        write_file(site / "index.html", "<html>hi</html>");
        write_file(site / "shaders" / "pbr.wgsl", "fn main() {}");
        write_file(site / "assets" / "game.quorpak", "PAK");
        write_file(site / "PAGE.HTML", "<p>");
        write_file(site / ".env", "secret");
        write_file(dir.path / "secret.txt", "outside");
        // This sibling's path starts with the same characters as the site path, so a plain text
        // prefix comparison would wrongly take it for a part of the site.
        write_file(dir.path / "site-private" / "key.txt", "outside too");
        fs::create_directory_symlink(dir.path / "site-private", site / "linked");
        std::string error;
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a server that did not start.
        ASSERT_TRUE(server.start(site, &error)) << error;
    }
};


TEST_F(PreviewServerTest, serves_the_index_with_isolation_and_no_store_headers) {
    const Response r = exchange(server.port(), get(server.port(), "/"));
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(has_line(r, "HTTP/1.1 200 OK"));
    EXPECT_TRUE(has_line(r, "Content-Type: text/html; charset=utf-8"));
    EXPECT_TRUE(has_line(r, "Content-Length: 15"));
    EXPECT_TRUE(has_line(r, "Cross-Origin-Opener-Policy: same-origin"));
    EXPECT_TRUE(has_line(r, "Cross-Origin-Embedder-Policy: require-corp"));
    EXPECT_TRUE(has_line(r, "Cache-Control: no-store"));
    EXPECT_TRUE(has_line(r, "Connection: close"));
    EXPECT_EQ(r.body, "<html>hi</html>");
    EXPECT_EQ(server.url(), "http://127.0.0.1:" + std::to_string(server.port()) + "/");
}

TEST_F(PreviewServerTest, answers_each_target_with_its_status_and_type) {
    struct Case {
        std::string target;
        int status;
        std::string type;
    };
    // A query is dropped after a file name, yet \"/?v=3\" is refused although \"/\" is served.
    // Climbing out of the root and dot names give 403, while folders, links to the outside and
    // names in the wrong case give 404. The type follows the extension whatever its case, but
    // error answers are plain text, even for a missing .js file.
    const Case cases[] = {
        {"/index.html?v=3", 200, "text/html; charset=utf-8"},
        {"/?v=3", 403, "text/plain"},
        {"/../secret.txt", 403, "text/plain"},
        {"//shaders/pbr.wgsl", 200, "text/plain; charset=utf-8"},
        {"/Assets/Game.QUORPAK", 404, "text/plain"},
        {"/assets/game.quorpak", 200, "application/octet-stream"},
        {"/PAGE.HTML", 200, "text/html; charset=utf-8"},
        {"/assets", 404, "text/plain"},
        {"/linked/key.txt", 404, "text/plain"},
        {"/.env", 403, "text/plain"},
        {"/missing.js", 404, "text/plain"},
    };
    for (const Case& c : cases) {
        const Response r = exchange(server.port(), get(server.port(), c.target));
        EXPECT_EQ(r.status, c.status) << c.target;
        EXPECT_TRUE(has_line(r, "Content-Type: " + c.type)) << c.target << "\n" << r.head;
        EXPECT_TRUE(has_line(r, "Cross-Origin-Opener-Policy: same-origin")) << c.target;
        EXPECT_TRUE(has_line(r, "Cross-Origin-Embedder-Policy: require-corp")) << c.target;
        EXPECT_TRUE(has_line(r, "Cache-Control: no-store")) << c.target;
        EXPECT_TRUE(has_line(r, "Connection: close")) << c.target;
        if (c.status == 403) {
            EXPECT_EQ(r.body, "403 Forbidden");
        }
        if (c.status == 404) {
            EXPECT_EQ(r.body, "404 Not Found");
        }
    }
}

TEST_F(PreviewServerTest, refuses_a_foreign_host_or_origin) {
    const std::string port = std::to_string(server.port());
    EXPECT_EQ(exchange(server.port(), get(server.port(), "/", "evil.example:" + port)).status, 403);
    EXPECT_EQ(exchange(server.port(), get(server.port(), "/", "127.0.0.1:1")).status, 403);
    EXPECT_EQ(exchange(server.port(), "GET / HTTP/1.1\r\n\r\n").status, 403);
    EXPECT_EQ(exchange(server.port(), get(server.port(), "/", "localhost:" + port)).status, 200);
    EXPECT_EQ(exchange(server.port(),
                       "GET / HTTP/1.1\r\nHost: localhost:" + port + "\r\nOrigin: http://evil.example\r\n\r\n")
                  .status,
              403);
    EXPECT_EQ(exchange(server.port(),
                       "GET / HTTP/1.1\r\nHost: localhost:" + port + "\r\nOrigin: http://127.0.0.1:" + port +
                           "\r\n\r\n")
                  .status,
              200);
}

TEST_F(PreviewServerTest, sends_a_large_file_whole) {
    std::string big(50u * 1024u * 1024u, '\0');
    // Fills the file with a varying pattern, so that a lost, repeated or misplaced block changes
    // the content and not just the length.
    for (std::size_t k = 0; k < big.size(); ++k) big[k] = static_cast<char>((k * 2654435761u) >> 13);
    write_file(site / "game.wasm", big);
    const Response r = exchange(server.port(), get(server.port(), "/game.wasm"));
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(has_line(r, "Content-Type: application/wasm"));
    EXPECT_TRUE(has_line(r, "Content-Length: 52428800"));
    ASSERT_EQ(r.body.size(), big.size());
    // Compared as a bool, because EXPECT_EQ would print both 50 MiB strings on failure.
    EXPECT_TRUE(r.body == big);
}

TEST_F(PreviewServerTest, stop_returns_promptly_with_a_silent_client_connected) {
    const int silent = connect_loopback(server.port());
    ASSERT_GE(silent, 0);
    // Gives the server time to accept the connection, so that stop has to deal with a client that
    // is connected but has sent nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto t0 = std::chrono::steady_clock::now();
    server.stop();
    const auto waited = std::chrono::steady_clock::now() - t0;
    EXPECT_LT(waited, std::chrono::milliseconds(1000));
    EXPECT_FALSE(server.is_running());
    EXPECT_EQ(server.port(), 0);
    EXPECT_EQ(server.url(), "");
    ::close(silent);
}

TEST_F(PreviewServerTest, a_peer_closing_mid_body_does_not_end_the_process) {
    // At 8 MiB the body is far larger than the single read below, so the server is normally still
    // sending when the client closes. Writing to a closed connection raises SIGPIPE by default on
    // this platform, which would end the whole test process.
    write_file(site / "big.bin", std::string(8u * 1024u * 1024u, 'x'));
    const int fd = connect_loopback(server.port());
    const std::string req = get(server.port(), "/big.bin");
    ::send(fd, req.data(), req.size(), MSG_NOSIGNAL);
    char buf[4096];
    (void)::recv(fd, buf, sizeof buf, 0);
    ::close(fd);
    // Leaves time for the server to run into the failed write. The request after it then shows
    // that it still answers others.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(exchange(server.port(), get(server.port(), "/")).status, 200);
}

TEST(PreviewServer, restarting_serves_the_new_folder_and_a_missing_folder_fails) {
    TaggedTempDir a("preview"), b("preview");
    write_file(a.path / "index.html", "A");
    write_file(b.path / "index.html", "B");
    quor::WebPreviewServer server;
    EXPECT_EQ(server.url(), "");
    ASSERT_TRUE(server.start(a.path));
    const std::uint16_t first = server.port();
    // No stop comes before this second start, so start itself has to replace the running server.
    ASSERT_TRUE(server.start(b.path));
    EXPECT_TRUE(server.is_running());
    EXPECT_EQ(exchange(server.port(), get(server.port(), "/")).body, "B");
    // The new server may be given the same port again. Only when the ports differ can a refused
    // connection show that the old listener is gone.
    if (server.port() != first) {
        EXPECT_LT(connect_loopback(first), 0);
    }
    std::string error;
    // A failed start does not leave the earlier folder being served: the server ends up stopped,
    // with an empty address.
    EXPECT_FALSE(server.start(a.path / "nope", &error));
    EXPECT_EQ(error, "Preview directory does not exist");
    EXPECT_FALSE(server.is_running());
    EXPECT_EQ(server.url(), "");
}

TEST_F(PreviewServerTest, clients_beyond_the_cap_are_closed_and_stop_still_returns_promptly) {
    std::vector<int> silent;
    // Silent clients send no request and so keep their places. Eight of them fill the cap, and the
    // pause below lets the server take them all in before the next one arrives.
    for (int k = 0; k < 8; ++k) silent.push_back(connect_loopback(server.port()));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The ninth connection is accepted and closed at once, without an answer.
    const int extra = connect_loopback(server.port());
    ASSERT_GE(extra, 0);
    pollfd p{extra, POLLIN, 0};
    // A closed connection also counts as readable, so poll wakes up for it, and the recv below
    // returns 0 for an orderly close.
    ASSERT_EQ(::poll(&p, 1, 2000), 1);
    char byte = 0;
    EXPECT_EQ(::recv(extra, &byte, 1, 0), 0);
    ::close(extra);
    const auto t0 = std::chrono::steady_clock::now();
    server.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1000));
    for (int fd : silent) ::close(fd);
}

TEST_F(PreviewServerTest, a_link_swapped_in_during_requests_is_never_followed) {
    // A thread keeps exchanging a served file or folder with a link to one outside the root (atomically,
    // by renameat2), while requests run: an answer is the inside content or "not found", never the outside.
    struct Row {
        const char* target;
        const char* swapped;  // name under the root that flips between the real item and the link
        std::function<void(const fs::path& real, const fs::path& link)> make;
    };
    // The first row swaps the requested file itself, the second a folder on the way to it, so
    // checking only the last part of a path for links would not be enough.
    const Row rows[] = {
        {"/swap.txt", "swap.txt",
         [&](const fs::path& real, const fs::path& link) {
             write_file(real, "inside");
             fs::create_symlink(dir.path / "secret.txt", link);
         }},
        {"/swapdir/key.txt", "swapdir",
         [&](const fs::path& real, const fs::path& link) {
             write_file(real / "key.txt", "inside");
             fs::create_directory_symlink(dir.path / "site-private", link);
         }},
    };
    for (const Row& row : rows) {
        const fs::path live = site / row.swapped;
        // The spare item lies outside the served folder but under the same temporary directory,
        // since a rename cannot cross file systems.
        const fs::path staged = dir.path / (std::string("staged-") + row.swapped);
        row.make(live, staged);
        std::atomic<bool> stop{false};
        std::atomic<int> swaps{0};
        std::thread swapper([&] {
            while (!stop.load()) {
                // The exchange swaps both names in one step, so the live name exists at every
                // moment and a 404 comes from meeting the link, not from a gap.
                if (::renameat2(AT_FDCWD, live.c_str(), AT_FDCWD, staged.c_str(), RENAME_EXCHANGE) == 0) ++swaps;
            }
        });
        for (int k = 0; k < 400; ++k) {
            const Response r = exchange(server.port(), get(server.port(), row.target));
            // These are EXPECT checks on purpose: an ASSERT would return while the swapper is
            // still running, and destroying a joinable thread ends the process.
            EXPECT_NE(r.body, "outside") << row.target;
            EXPECT_NE(r.body, "outside too") << row.target;
            if (r.status == 200) {
                EXPECT_EQ(r.body, "inside") << row.target;
            } else {
                EXPECT_EQ(r.status, 404) << row.target;
            }
        }
        // The swapper must be finished before the live name is examined below, or it could change
        // again. An odd number of swaps leaves the link in place, and one more exchange puts the
        // real item back.
        stop.store(true);
        swapper.join();
        // Without a single successful swap the loop above would have proved nothing.
        EXPECT_GT(swaps.load(), 0) << row.target;
        // Left on the real item, it is served as before.
        if (fs::is_symlink(live)) ::renameat2(AT_FDCWD, live.c_str(), AT_FDCWD, staged.c_str(), RENAME_EXCHANGE);
        EXPECT_EQ(exchange(server.port(), get(server.port(), row.target)).body, "inside") << row.target;
    }
}

TEST_F(PreviewServerTest, a_burst_of_64_clients_is_each_answered_or_closed) {
    std::vector<std::thread> clients;
    // The client threads only count outcomes, and the checks run after all of them have been
    // joined. Requiring at least one answer rules out a server that simply closes every
    // connection.
    std::atomic<int> answered{0}, closed{0}, other{0};
    for (int k = 0; k < 64; ++k) {
        clients.emplace_back([&] {
            const Response r = exchange(server.port(), get(server.port(), "/"));
            if (r.status == 200 && r.body == "<html>hi</html>") {
                ++answered;
            } else if (r.status == 0) {
                ++closed;  // beyond the connection cap
            } else {
                ++other;
            }
        });
    }
    for (std::thread& t : clients) t.join();
    EXPECT_EQ(answered.load() + closed.load(), 64);
    EXPECT_EQ(other.load(), 0);
    EXPECT_GE(answered.load(), 1);
}

TEST_F(PreviewServerTest, a_file_that_cannot_be_opened_is_not_found) {
    // The superuser can read the file whatever its permissions, so the open would succeed and the
    // expected 404 would not come.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    write_file(site / "locked.js", "secret");
    fs::permissions(site / "locked.js", fs::perms::none);
    const Response r = exchange(server.port(), get(server.port(), "/locked.js"));
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "404 Not Found");
    fs::permissions(site / "locked.js", fs::perms::owner_all);
}

}  // namespace preview_server_test
