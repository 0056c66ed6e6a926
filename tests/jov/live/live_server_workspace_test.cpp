// The workspace as the live-game server serves and stores it: read as the studio reads it, without waiting, and
// stored on a writer of its own, in order, the PUT answered once its document is stored, while a GET
// meanwhile gets the document before it whole and every other client is served.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "jov/live/live_game_server.h"
#include "jov/live/live_server_workspace.h"
#include "jov/workspace/workspace_file.h"
#include "tests/fault_inject/writer_faults.h"
#include "tests/jov/live/live_test_client.h"

namespace quor::jov {
namespace {

namespace fs = std::filesystem;
using namespace live_test;
using ReadKind = LiveWorkspaceRead::Kind;

std::string stored_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LiveServerWorkspace : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("quor_live_workspace_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "dist");
        fs::create_directories(dir_ / "ws");
        fs::create_directories(dir_ / "outside");
        std::ofstream(dir_ / "dist" / "ten.txt") << "0123456789";
        std::ofstream(dir_ / "outside" / "secret.json") << R"({"secret":true})";
        roots_.web_dist = fs::canonical(dir_ / "dist");
        roots_.workspace_file = dir_ / "ws" / "workspace.json";
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    JovLiveGameRoots roots_;
};

TEST_F(LiveServerWorkspace, AReadNamesWhatIsAtTheWorkspacesPlace) {
    const fs::path file = roots_.workspace_file;
    const struct {
        const char* name;
        std::function<void()> make;
        ReadKind kind;
        std::string bytes;
    } rows[] = {
        {"nothing", [] {}, ReadKind::absent, ""},
        {"an empty file", [&] { std::ofstream{file}; }, ReadKind::absent, ""},
        {"a document", [&] { std::ofstream(file) << "{\"a\":1}"; }, ReadKind::document, "{\"a\":1}"},
        {"a document at the cap", [&] { std::ofstream(file) << std::string(64, 'x'); }, ReadKind::document,
         std::string(64, 'x')},
        {"one byte past the cap", [&] { std::ofstream(file) << std::string(65, 'x'); }, ReadKind::failed, ""},
        {"a FIFO", [&] { ::mkfifo(file.c_str(), 0600); }, ReadKind::not_regular, ""},
        {"a folder", [&] { fs::create_directory(file); }, ReadKind::not_regular, ""},
        // The file the studio reads, through a link too.
        {"a link to a document in another folder", [&] { fs::create_symlink(dir_ / "outside" / "secret.json", file); },
         ReadKind::document, R"({"secret":true})"},
        {"a relative link to a document", [&] { fs::create_symlink("../outside/secret.json", file); },
         ReadKind::document, R"({"secret":true})"},
        {"a link to a folder", [&] { fs::create_symlink(dir_ / "outside", file); }, ReadKind::not_regular, ""},
        {"a link to a missing file", [&] { fs::create_symlink(dir_ / "outside" / "none.json", file); },
         ReadKind::absent, ""},
        {"a unix socket", [&] { ASSERT_TRUE(bind_unix_socket(file)); }, ReadKind::not_regular, ""},
    };
    for (const auto& row : rows) {
        fs::remove_all(file);
        row.make();
        const LiveWorkspaceRead read = read_live_workspace(file, 64);
        EXPECT_EQ(read.kind, row.kind) << row.name;
        EXPECT_EQ(read.bytes, row.bytes) << row.name;
    }
    EXPECT_EQ(read_live_workspace(dir_ / "no" / "such" / "w.json", 64).kind, ReadKind::absent);
}

// Each document replaces the whole file, so one given while another is written takes the place of the one
// waiting: however many are given meanwhile, two are pending at most; the write of the newest settles
// those it replaced; a file that cannot be written settles them as not written; finish() stores what
// still waits.
TEST_F(LiveServerWorkspace, TheWriterKeepsOneDocumentWaiting) {
    std::mutex m;
    std::condition_variable cv;
    int stored = 0;
    const auto count_stored = [&] {
        std::lock_guard lock(m);
        ++stored;
        cv.notify_all();
    };
    const auto wait_stored = [&](int n) {
        std::unique_lock lock(m);
        return cv.wait_for(lock, std::chrono::seconds(30), [&] { return stored == n; });
    };
    // The writer has taken its document and waits for the write lock (a state, never a duration).
    const auto wait_taken = [](const LiveWorkspaceWriter& w) {
        for (int i = 0; i < 30000 && !(w.pending() == 1 && w.waiting() == 0); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return w.pending() == 1 && w.waiting() == 0;
    };
    const auto doc = [](int n) { return "{\"n\":" + std::to_string(n) + "}\n"; };
    LiveWorkspaceWriter writer(roots_.workspace_file, count_stored);
    {
        std::lock_guard hold(jov_workspace_write_mutex());
        ASSERT_TRUE(writer.store(1, doc(1)));
        ASSERT_TRUE(wait_taken(writer));
        for (int n = 2; n <= 50; ++n) {
            ASSERT_TRUE(writer.store(static_cast<std::uint64_t>(n), doc(n)));
            EXPECT_EQ(writer.pending(), 2u) << n;
            EXPECT_EQ(writer.waiting(), 1u) << n;
        }
    }
    ASSERT_TRUE(wait_stored(2));
    const auto done = writer.take_done();
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0].ticket, 1u);
    EXPECT_EQ(done[1].ticket, 50u);
    EXPECT_TRUE(done[0].written && done[1].written);
    EXPECT_TRUE(writer.take_done().empty());
    EXPECT_EQ(stored_text(roots_.workspace_file), doc(50));
    {
        std::lock_guard hold(jov_workspace_write_mutex());
        ASSERT_TRUE(writer.store(51, doc(51)));
        ASSERT_TRUE(writer.store(52, doc(52)));
    }
    writer.finish();
    EXPECT_EQ(writer.pending(), 0u);
    EXPECT_EQ(stored_text(roots_.workspace_file), doc(52));
    EXPECT_TRUE(writer.take_done().empty());  // dropped by finish

    const fs::path blocked = dir_ / "ws" / "file_in_the_way";
    std::ofstream(blocked) << "x";
    LiveWorkspaceWriter refused(blocked / "w.json", {});  // its folder is a file: never written
    ASSERT_TRUE(refused.store(7, "{}"));
    for (int i = 0; i < 30000 && refused.pending() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(refused.pending(), 0u);
    const auto failed = refused.take_done();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].ticket, 7u);
    EXPECT_FALSE(failed[0].written);
}

// A refusal of the file system at any step of a PUT's store: the old document or the new one stands whole at the
// workspace path, a link there is replaced or stays with its target's document as it was, nothing else is left,
// and a store that fails gives the one line naming the file and the system's reason.
TEST_F(LiveServerWorkspace, AFaultAtAnyStepOfAStoreKeepsTheOldDocumentOrTheNewOne) {
    const fs::path file = roots_.workspace_file;
    const std::string sent = R"({"format":"DUDUDER_IZIVOVEZO_V1","revision":9})";
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link at the workspace path" : "a file at the workspace path");
        test::expect_whole_under_every_fault({file,
                                              [&] {
                                                  fs::remove_all(file.parent_path());
                                                  fs::create_directories(file.parent_path());
                                                  const fs::path old = linked ? dir_ / "ws" / "elsewhere.json" : file;
                                                  std::ofstream(old) << R"({"format":"DUDUDER_IZIVOVEZO_V1"})";
                                                  if (linked) fs::create_symlink("elsewhere.json", file);
                                              },
                                              [&](std::string* line) {
                                                  LiveWorkspaceWriter writer(file, {});
                                                  EXPECT_TRUE(writer.store(1, sent));
                                                  for (int i = 0; i < 30000 && writer.pending() > 0; ++i)
                                                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                                  for (const auto& done : writer.take_done())
                                                      if (!done.written) *line = done.line;
                                                  writer.finish();  // the document is stored, or not, by now
                                                  // Read only a file: a FIFO left at the path would hold the read.
                                                  return fs::is_regular_file(fs::symlink_status(file)) &&
                                                         stored_text(file) == sent;
                                              }});
    }
}

// PUTs whose clients reset while their documents wait for the writer (held here by the workspace files'
// write lock) leave nothing behind: a last PUT kept open is answered 200 once the newest document is
// stored, the file holds it, and no connection is left.
TEST_F(LiveServerWorkspace, PutsWhoseClientsResetLeaveNothingBehind) {
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    const auto doc = [](int n) { return R"({"format":"DUDUDER_IZIVOVEZO_V1","n":)" + std::to_string(n) + "}"; };
    const auto saving = [](const JovLiveServerStats& s) { return s.open == 1 && s.waiting_on_clients == 0; };
    const auto none = [](const JovLiveServerStats& s) { return s.open == 0; };
    std::unique_lock hold(jov_workspace_write_mutex());
    for (int n = 1; n <= 20; ++n) {
        const int fd = connect_to(port);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(send_text(fd, put_head(port, doc(n).size()) + doc(n)));
        ASSERT_TRUE(wait_for_connections(server, saving)) << n;  // given to the writer
        const linger reset{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(fd);
        ASSERT_TRUE(wait_for_connections(server, none)) << n;
    }
    const int last = connect_to(port);
    ASSERT_GE(last, 0);
    ASSERT_TRUE(send_text(last, put_head(port, doc(21).size()) + doc(21)));
    ASSERT_TRUE(wait_for_connections(server, saving));
    hold.unlock();
    const std::string answer = read_until_closed(last, Clock::now() + std::chrono::seconds(20));
    ::close(last);
    EXPECT_EQ(status_of(answer), "HTTP/1.1 200 OK");
    EXPECT_NE(stored_text(roots_.workspace_file).find("\"n\": 21"), std::string::npos)
        << stored_text(roots_.workspace_file);
    EXPECT_TRUE(wait_for_connections(server, none));
    server.stop();
}

// While a PUT's document waits to be stored (the workspace files' write lock is held here, as a studio
// push would hold it), the PUT has no answer yet, a GET gets the document before it whole, and other
// clients are served; once the lock is let go, the PUT is answered 200 and a GET gets the new document.
TEST_F(LiveServerWorkspace, APutIsAnsweredOnceStoredAndAGetMeanwhileGetsTheOldDocument) {
    const std::string old_doc = "{\"format\":\"DUDUDER_IZIVOVEZO_V1\",\"club\":\"old\"}";
    std::ofstream(roots_.workspace_file, std::ios::binary) << old_doc;
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    const std::string new_doc = R"({"format":"DUDUDER_IZIVOVEZO_V1","club":"new"})";
    std::unique_lock hold(jov_workspace_write_mutex());
    const int put = connect_to(port);
    ASSERT_GE(put, 0);
    ASSERT_TRUE(send_text(put, put_head(port, new_doc.size()) + new_doc));
    // The PUT read and handed to the writer: open, and waiting on no client.
    ASSERT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) { return s.open == 1 && s.waiting_on_clients == 0; }));
    for (int i = 0; i < 3; ++i) {
        const std::string got = ask(port, get_request(port, "/quor-studio/workspace.json"));
        EXPECT_EQ(status_of(got), "HTTP/1.1 200 OK");
        EXPECT_EQ(body_of(got), old_doc);
        EXPECT_EQ(body_of(ask(port, get_request(port, "/ten.txt"))), "0123456789");
    }
    pollfd no_answer{put, POLLIN, 0};
    EXPECT_EQ(::poll(&no_answer, 1, 100), 0);
    hold.unlock();
    const std::string answer = read_until_closed(put, Clock::now() + std::chrono::seconds(20));
    ::close(put);
    EXPECT_EQ(status_of(answer), "HTTP/1.1 200 OK");
    EXPECT_EQ(body_of(answer), R"({"ok":true,"format":"DUDUDER_IZIVOVEZO_V1"})");
    const std::string now_stored = body_of(ask(port, get_request(port, "/quor-studio/workspace.json")));
    EXPECT_NE(now_stored.find("\"new\""), std::string::npos) << now_stored;
    EXPECT_EQ(now_stored, stored_text(roots_.workspace_file));
    server.stop();
}

// A PUT whose document cannot be stored (a file stands where the workspace's folder would be) is answered 500,
// and the server prints the one line naming the workspace file and the system's reason.
TEST_F(LiveServerWorkspace, APutThatCannotBeStoredPrintsWhichFileAndWhy) {
    const fs::path blocked = dir_ / "ws" / "file_in_the_way";
    std::ofstream(blocked) << "x";
    JovLiveGameRoots roots = roots_;
    roots.workspace_file = blocked / "workspace.json";
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots, 0));
    const std::string doc = R"({"format":"DUDUDER_IZIVOVEZO_V1"})";
    ::testing::internal::CaptureStderr();
    const std::string answer = ask(server.port(), put_head(server.port(), doc.size()) + doc);
    server.stop();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status_of(answer), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(body_of(answer), R"({"ok":false,"error":"write_failed"})");
    ASSERT_TRUE(printed.ends_with('\n')) << printed;
    EXPECT_TRUE(test::names_file_and_reason(printed.substr(0, printed.size() - 1), roots.workspace_file, ENOTDIR));
}

// In a child process, a server whose process may open `free` descriptors more once it runs, asked for the
// workspace by one client after `idle` others connected and sent nothing: the answer it gives, or the
// step that failed.
std::string workspace_answer_out_of_descriptors(const JovLiveGameRoots& roots, int free, int idle) {
    int result[2];
    if (::pipe(result) != 0) return "<pipe>";
    const pid_t child = ::fork();
    if (child < 0) return "<fork>";
    if (child == 0) {
        ::close(result[0]);
        const auto give = [&](const std::string& text) {
            [[maybe_unused]] const ssize_t n = ::write(result[1], text.data(), text.size());
            ::_exit(0);
        };
        JovLiveGameServer server;
        if (!server.start(roots, 0)) give("<start>");
        // The clients' sockets are made first; only the server's descriptors count against the limit.
        std::vector<int> clients;
        for (int i = 0; i <= idle; ++i) clients.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        std::vector<int> probes;
        for (int i = 0; i < free; ++i) probes.push_back(::dup(result[1]));
        for (int fd : probes) ::close(fd);
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(probes.back() + 1);  // the `free` lowest left, none past them
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) give("<setrlimit>");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(server.port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const auto connect = [&](int fd) {
            return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        };
        for (int i = 0; i < idle; ++i) {
            if (!connect(clients[i])) give("<connect>");
            const auto open = static_cast<std::size_t>(i + 1);
            if (!wait_for_connections(server, [&](const JovLiveServerStats& s) { return s.open == open; }))
                give("<accept>");
        }
        const int asking = clients.back();
        if (!connect(asking) || !send_text(asking, get_request(server.port(), "/quor-studio/workspace.json")))
            give("<ask>");
        const std::string answer = read_until_closed(asking, Clock::now() + std::chrono::seconds(20));
        server.stop();
        give(answer);
    }
    ::close(result[1]);
    std::string answer;
    char buf[4096];
    for (ssize_t n; (n = ::read(result[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        answer.append(buf, static_cast<std::size_t>(n));
    }
    ::close(result[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return answer;
}

// A process out of descriptors when the workspace is read for a GET: a connection waiting on its client
// gives its descriptor and the document is read, and where none may, the client is asked to come back,
// never told there is no document.
TEST_F(LiveServerWorkspace, AGetInAProcessOutOfDescriptorsIsReadOnceOneFreesOrAskedAgain) {
    const std::string doc = R"({"format":"DUDUDER_IZIVOVEZO_V1","club":"kept"})";
    std::ofstream(roots_.workspace_file, std::ios::binary) << doc;
    // Room for the asking client's socket alone: nothing to read the file with, and no one to give room.
    const std::string busy = workspace_answer_out_of_descriptors(roots_, 1, 0);
    EXPECT_EQ(status_of(busy), "HTTP/1.1 503 Service Unavailable") << busy;
    EXPECT_EQ(field_of(busy, "Retry-After"), "1");
    EXPECT_EQ(body_of(busy), R"({"ok":false,"error":"busy"})");
    // Room for two sockets, one of them a client that sent nothing: it gives its descriptor for the read.
    const std::string read = workspace_answer_out_of_descriptors(roots_, 2, 1);
    EXPECT_EQ(status_of(read), "HTTP/1.1 200 OK") << read;
    EXPECT_EQ(body_of(read), doc);
}

// A PUT still waiting for its write when the server stops: its document is stored before stop returns.
TEST_F(LiveServerWorkspace, StopStoresTheDocumentsAlreadyTaken) {
    JovLiveGameServer server;
    ASSERT_TRUE(server.start(roots_, 0));
    const std::uint16_t port = server.port();
    const std::string doc = R"({"format":"DUDUDER_IZIVOVEZO_V1","club":"kept"})";
    std::unique_lock hold(jov_workspace_write_mutex());
    const int put = connect_to(port);
    ASSERT_GE(put, 0);
    ASSERT_TRUE(send_text(put, put_head(port, doc.size()) + doc));
    ASSERT_TRUE(wait_for_connections(server, [](const JovLiveServerStats& s) { return s.open == 1 && s.waiting_on_clients == 0; }));
    std::thread stopping([&] { server.stop(); });
    hold.unlock();
    stopping.join();
    ::close(put);
    EXPECT_NE(stored_text(roots_.workspace_file).find("\"kept\""), std::string::npos);
    EXPECT_FALSE(server.is_running());
}

}  // namespace
}  // namespace quor::jov
