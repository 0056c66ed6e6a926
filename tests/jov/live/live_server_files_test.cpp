// The files the live-game server sends are opened beneath the folder that serves them and without waiting:
// a FIFO, a socket, a folder or a link out of the folder in a file's place is never served and never holds the
// server (a real GET is answered meanwhile), also while a folder is swapped for a link between requests;
// a process out of descriptors is told apart from a missing file. The folders are kept open between
// requests, yet a served folder replaced at its path, moved away or linked elsewhere is served as the path
// names it now.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "jov/live/live_game_server.h"
#include "jov/live/live_server_files.h"
#include "jov/live/live_static_files.h"
#include "tests/jov/live/live_test_client.h"

namespace quor::jov {
namespace {

namespace fs = std::filesystem;
using namespace live_test;
using FileKind = LiveServedFile::Kind;

void write_served_file(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class LiveServerFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_live_files_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        write_served_file(dir_ / "dist" / "index.html", "<!doctype html>");
        write_served_file(dir_ / "dist" / "ten.txt", "0123456789");
        write_served_file(dir_ / "dist" / "sub" / "in.txt", "inside");
        write_served_file(dir_ / "public" / "shadow.txt", "public");
        write_served_file(dir_ / "outside" / "in.txt", "outside secret");
        write_served_file(dir_ / "outside" / "secret.json", R"({"secret":true})");
        ASSERT_EQ(::mkfifo((dir_ / "dist" / "pipe.txt").c_str(), 0600), 0);
        ASSERT_EQ(::mkfifo((dir_ / "dist" / "shadow.txt").c_str(), 0600), 0);
        fs::create_symlink(dir_ / "outside" / "in.txt", dir_ / "dist" / "absolute.txt");
        fs::create_symlink("../outside", dir_ / "dist" / "out");
        fs::create_symlink("sub/in.txt", dir_ / "dist" / "relative_in.txt");
        fs::create_symlink(fs::canonical(dir_ / "dist") / "ten.txt", dir_ / "dist" / "absolute_in.txt");
        roots_.web_dist = fs::canonical(dir_ / "dist");
        roots_.public_dir = fs::canonical(dir_ / "public");
        roots_.workspace_file = dir_ / "ws" / "workspace.json";
        fs::create_directories(dir_ / "ws");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    JovLiveGameRoots roots_;
};

// What open_live_asset gave, its file read and closed: "file:<bytes>", or the kind.
std::string served(LiveServedFile file) {
    switch (file.kind) {
        case FileKind::file: {
            std::string bytes(static_cast<std::size_t>(file.size), '\0');
            const ssize_t n = ::read(file.fd, bytes.data(), bytes.size());
            ::close(file.fd);
            return "file:" + bytes.substr(0, n > 0 ? static_cast<std::size_t>(n) : 0);
        }
        case FileKind::absent: return "absent";
        case FileKind::not_regular: return "not regular";
        case FileKind::busy: return "busy";
        case FileKind::failed: return "failed";
    }
    return "?";
}

// Every path, its place in the roots as the open finds it; and a file is opened exactly where the path
// check names one.
TEST_F(LiveServerFiles, EachPathOpensWhatItsFirstPlaceHolds) {
    const struct {
        const char* path;
        const char* opened;
    } rows[] = {
        {"/ten.txt", "file:0123456789"},
        {"/", "file:<!doctype html>"},
        {"/sub/in.txt", "file:inside"},
        {"/sub", "absent"},                 // a folder
        {"/pipe.txt", "not regular"},       // opened at once although no one writes to it
        {"/shadow.txt", "file:public"},     // a FIFO in the web build: the public folder's file serves
        {"/absolute.txt", "absent"},        // an absolute link out of the root
        {"/absolute_in.txt", "file:0123456789"},  // an absolute link to a file inside
        {"/relative_in.txt", "file:inside"},
        {"/out/in.txt", "absent"},          // a folder that is a link out of the root
        {"/ten.txt/", "absent"},            // a file is no folder
        {"/index.html/", "absent"},
        {"//ten.txt", "absent"},            // a name from the top of the file system
        {"/missing.txt", "absent"},
        {"/x/../ten.txt", "absent"},
        {"/.env", "absent"},
    };
    for (const auto& row : rows) {
        const std::string opened = served(open_live_asset(roots_, row.path));
        EXPECT_EQ(opened, row.opened) << row.path;
        EXPECT_EQ(opened.rfind("file:", 0) == 0, resolve_safe_asset(roots_, row.path).has_value()) << row.path;
    }
}

// A process that may open no more descriptors: the open is "busy", never "absent".
TEST_F(LiveServerFiles, AProcessOutOfDescriptorsIsBusyNotMissing) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int lowest_free = ::dup(0);
        if (lowest_free < 0) ::_exit(100);
        ::close(lowest_free);
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(lowest_free);  // every new descriptor would be past it
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) ::_exit(101);
        ::_exit(static_cast<int>(open_live_asset(roots_, "/ten.txt").kind));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(FileKind::busy));
}

// A FIFO in a file's place, under the served folder and at the workspace's place: refused at once with 403
// (no one ever writes to it), and a real GET asked while the refused one is still unread is answered.
TEST_F(LiveServerFiles, AFifoIsRefusedAndNeverHoldsTheServer) {
    ASSERT_EQ(::mkfifo(roots_.workspace_file.c_str(), 0600), 0);
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    const struct {
        std::string request;
        const char* status;
        const char* body;
    } rows[] = {
        {get_request(port, "/pipe.txt"), "HTTP/1.1 403 Forbidden", "Forbidden"},
        {"HEAD /pipe.txt HTTP/1.1\r\n" + host_line(port) + "\r\n", "HTTP/1.1 403 Forbidden", ""},
        {get_request(port, "/quor-studio/workspace.json"), "HTTP/1.1 403 Forbidden",
         R"({"ok":false,"error":"not_a_file"})"},
    };
    for (const auto& row : rows) {
        const int fd = connect_to(port);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(send_text(fd, row.request));
        const std::string meanwhile = ask(port, get_request(port, "/ten.txt"));
        EXPECT_EQ(status_of(meanwhile), "HTTP/1.1 200 OK") << row.request;
        EXPECT_EQ(body_of(meanwhile), "0123456789");
        const std::string answer = read_until_closed(fd, Clock::now() + std::chrono::seconds(10));
        ::close(fd);
        EXPECT_EQ(status_of(answer), row.status) << row.request;
        EXPECT_EQ(body_of(answer), row.body) << row.request;
    }
    server.stop();
}

// A socket in a file's place is no file, as a FIFO is not: 403, under the served folder and at the
// workspace's place; a link there to a document elsewhere is the workspace the studio reads.
TEST_F(LiveServerFiles, EachPlaceIsAnsweredByWhatLiesThere) {
    ASSERT_TRUE(bind_unix_socket(dir_ / "dist" / "socket.txt"));
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    const fs::path ws = roots_.workspace_file;
    const struct {
        const char* name;
        std::function<void()> make;
        const char* path;
        const char* status;
        const char* body;
    } rows[] = {
        {"a socket served", [] {}, "/socket.txt", "HTTP/1.1 403 Forbidden", "Forbidden"},
        {"a file with a slash after it", [] {}, "/ten.txt/", "HTTP/1.1 404 Not Found", "Not Found: /ten.txt/"},
        {"an absolute link inside", [] {}, "/absolute_in.txt", "HTTP/1.1 200 OK", "0123456789"},
        {"a socket as the workspace", [&] { ASSERT_TRUE(bind_unix_socket(ws)); }, "/quor-studio/workspace.json",
         "HTTP/1.1 403 Forbidden", R"({"ok":false,"error":"not_a_file"})"},
        {"a link to a document as the workspace", [&] { fs::create_symlink(dir_ / "outside" / "secret.json", ws); },
         "/quor-studio/workspace.json", "HTTP/1.1 200 OK", R"({"secret":true})"},
        {"a link to a folder as the workspace", [&] { fs::create_symlink(dir_ / "outside", ws); },
         "/quor-studio/workspace.json", "HTTP/1.1 403 Forbidden", R"({"ok":false,"error":"not_a_file"})"},
    };
    for (const auto& row : rows) {
        fs::remove_all(ws);
        row.make();
        const std::string answer = ask(port, get_request(port, row.path));
        EXPECT_EQ(status_of(answer), row.status) << row.name;
        EXPECT_EQ(body_of(answer), row.body) << row.name;
    }
    server.stop();
}

// A folder under the served folder swapped again and again for a link out of it while the page asks:
// each answer is the inside file or a refusal, never the outside one. The workspace file swapped meanwhile
// between a document and a link to another one is always one of them whole, or none.
TEST_F(LiveServerFiles, AFolderSwappedForALinkIsNeverServed) {
    fs::rename(dir_ / "dist" / "sub", dir_ / "dist" / "real");
    fs::create_symlink(dir_ / "outside", dir_ / "dist" / "link");
    write_served_file(dir_ / "ws" / "doc.json", R"({"format":"DUDUDER_IZIVOVEZO_V1"})");
    fs::create_symlink(dir_ / "outside" / "secret.json", dir_ / "ws" / "link.json");
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        const fs::path sub = dir_ / "dist" / "sub", ws = roots_.workspace_file;
        while (!stop.load()) {
            for (const char* folder : {"real", "link"}) {
                ::rename((dir_ / "dist" / folder).c_str(), sub.c_str());
                ::rename(sub.c_str(), (dir_ / "dist" / folder).c_str());
            }
            for (const char* file : {"doc.json", "link.json"}) {
                ::rename((dir_ / "ws" / file).c_str(), ws.c_str());
                ::rename(ws.c_str(), (dir_ / "ws" / file).c_str());
            }
        }
    });
    int inside = 0, refused = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string file = ask(port, get_request(port, "/sub/in.txt"));
        const std::string ws = ask(port, get_request(port, "/quor-studio/workspace.json"));
        EXPECT_EQ(file.find("outside"), std::string::npos) << i << ": " << file;
        const bool file_in = status_of(file) == "HTTP/1.1 200 OK" && body_of(file) == "inside";
        EXPECT_TRUE(file_in || status_of(file) == "HTTP/1.1 404 Not Found") << i << ": " << file;
        EXPECT_EQ(status_of(ws), "HTTP/1.1 200 OK") << i << ": " << ws;
        const std::string doc = body_of(ws);
        EXPECT_TRUE(doc == R"({"format":"DUDUDER_IZIVOVEZO_V1"})" || doc == R"({"secret":true})" ||
                    doc == "{\"format\":\"DUDUDER_IZIVOVEZO_V1\",\"exists\":false}\n")
            << i << ": " << ws;
        (file_in ? inside : refused)++;
    }
    stop = true;
    swapper.join();
    EXPECT_EQ(inside + refused, 300);
    // The folder in its place again: served.
    fs::rename(dir_ / "dist" / "real", dir_ / "dist" / "sub");
    EXPECT_EQ(body_of(ask(port, get_request(port, "/sub/in.txt"))), "inside");
    server.stop();
}

// The served folder itself changes at its path while the server runs: replaced by another folder, moved
// away, turned into a link to a folder outside, put back. Each GET answers from what the path names at the
// time, never from the folder the server opened before.
TEST_F(LiveServerFiles, TheServedFolderIsWhatItsPathNamesAtEachRequest) {
    const fs::path dist = roots_.web_dist, kept = dir_ / "dist.kept";
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    const auto get = [&] {
        const std::string answer = ask(port, get_request(port, "/ten.txt"));
        return status_of(answer) == "HTTP/1.1 200 OK" ? body_of(answer) : status_of(answer);
    };
    write_served_file(dir_ / "outside" / "ten.txt", "outside ten");
    const struct {
        const char* change;
        std::function<void()> make;
        std::string served;
    } rows[] = {
        {"as it was", [] {}, "0123456789"},
        {"replaced by a new build", [&] {
             fs::rename(dist, kept);
             write_served_file(dist / "ten.txt", "new build");
         }, "new build"},
        {"moved away", [&] { fs::remove_all(dist); }, "HTTP/1.1 404 Not Found"},
        {"a link to another folder", [&] { fs::create_directory_symlink(dir_ / "outside", dist); }, "outside ten"},
        {"put back", [&] {
             fs::remove(dist);
             fs::rename(kept, dist);
         }, "0123456789"},
    };
    for (const auto& row : rows) {
        row.make();
        EXPECT_EQ(get(), row.served) << row.change;
        EXPECT_EQ(get(), row.served) << row.change << ", asked again";
    }
    server.stop();
}

}  // namespace
}  // namespace quor::jov
