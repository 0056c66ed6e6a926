// The live-game server's inside (included only by the server's own .cpp files), its work shared by the
// files of its concerns: the loop and cap (live_server_loop.cpp), a connection's states
// (live_server_connection.cpp), the files it sends (live_server_files.cpp), the workspace
// (live_server_workspace.cpp), and the routes and the public face (live_game_server.cpp).
#pragma once

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <map>
#include <vector>

#include "jov/live/live_game_roots.h"
#include "jov/live/live_server_limits.h"

namespace quor::jov {

class LiveBridgeSharedState;
class LiveServedFolders;
struct LiveServedFile;
class LiveWorkspaceWriter;

namespace live_server {

using Clock = std::chrono::steady_clock;
struct Connection;
struct DiskRead;
class DiskReader;
struct Request;
struct RoomRules;
class Waiter;

inline constexpr const char* kJsonType = "application/json; charset=utf-8";
inline constexpr const char* kTextType = "text/plain; charset=utf-8";
/// How long a client told 503 is asked to wait before it asks again, as the field says it.
inline constexpr std::string_view kRetryAfter = "Retry-After: 1\r\n";

inline std::string json_error(std::string_view code) { return R"({"ok":false,"error":")" + std::string(code) + R"("})"; }
inline bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

/// The running server: its socket, its connections and what they hold, its thread and its writer.
struct Server {
    int listen_fd = -1;
    int wake_read = -1, wake_write = -1;  // wakes the server's thread: to stop, or a document was stored
    std::uint16_t port = 0;
    JovLiveGameRoots roots;
    std::shared_ptr<LiveBridgeSharedState> state;
    std::atomic<bool> running{false};
    std::thread thread;
    JovLiveServerLimits limits;       // of the running instance
    JovLiveServerLimits next_limits;  // taken by the next start

    std::vector<std::unique_ptr<Connection>> connections;  // the server thread's own
    // What the server's thread waits on; made at the first start and kept, as the wake pipe is.
    std::unique_ptr<Waiter> waiter;
    std::uint64_t accepted = 0;
    std::size_t open = 0;         // connections not yet closed
    std::size_t descriptors = 0;  // theirs: a socket each, and each file their answers send (shared_files)
    // Descriptors kept for the connections whose answer has not yet started and may open a file: a new
    // connection is taken only with room for its socket and its answer's file, so an answer never finds
    // its file's place taken by connections accepted after it.
    std::size_t owed = 0;
    // Until when new connections are left in the listen queue after an accept found no descriptor free
    // (sooner once a connection closes and frees one).
    Clock::time_point accept_resumes{};
    Clock::time_point now{};  // of the current turn: every byte moved in one turn moved at once
    // The connections at the end of the last turn, for connection_stats().
    std::atomic<std::size_t> open_now{0}, waiting_now{0}, descriptors_now{0};
    // The workspace's writer, made at the first PUT and kept; its thread runs from a PUT to the next stop.
    std::unique_ptr<LiveWorkspaceWriter> writer;
    // The connections whose document the writer is storing, by the ticket their document was given under
    // (rising with each document given, counted by `stores`).
    std::map<std::uint64_t, Connection*> saving;
    std::uint64_t stores = 0;
    // What the disk's reader reads for the connections, made at the first read that would wait on the disk
    // and kept; its thread runs from then to the next stop.
    std::unique_ptr<DiskReader> disk_reader;
    // Room for a copied piece of a file on its way to a socket (one that ends its answer), the server thread's
    // own; what the socket does not take is read again when it has room.
    std::vector<char> file_piece;
    // The folders the static files are opened beneath, opened at the start and kept open until the stop.
    std::unique_ptr<LiveServedFolders> folders;
    // The files answers send, each open once however many answers send it (one descriptor at the cap), until
    // the last of them ends; a file replaced since is another file, opened apart.
    struct SharedFile {
        int fd = -1;
        std::uint64_t device = 0, inode = 0;
        std::size_t users = 0;
    };
    std::vector<SharedFile> shared_files;

    Server();
    ~Server();

    // The loop and cap.
    void run();
    void take_new_connections();
    void serve(Connection& c, short revents);
    RoomRules room_rules(bool for_an_answer = false) const;
    Connection* room_victim(Clock::time_point* next, const Connection* except = nullptr, bool for_an_answer = false);
    std::size_t new_connection_needs() const;
    bool place_free() const;
    bool has_room();
    bool make_room(std::size_t more_connections, std::size_t more_descriptors, const Connection* except = nullptr);
    bool free_a_descriptor(const Connection* except, bool for_an_answer = false);
    void settle_owed(Connection& c);
    void end(Connection& c, bool reset);
    void close_file(Connection& c);
    void publish_counts();
    void end_all();
    // A connection's states.
    void look_at_deadlines(Connection& c);
    void read_head(Connection& c);
    void read_body(Connection& c);
    void read_and_drop(Connection& c);
    void answer_request(Connection& c);
    void start_answer(Connection& c);
    enum class Piece : std::uint8_t { read, on_disk, ended };
    Piece read_piece(Connection& c, std::size_t& got, bool& copied, bool wait);
    void send_more(Connection& c);
    void shut_sending(Connection& c);
    void begin_answer(Connection& c);
    void set_send_deadline(Connection& c);
    void read_nothing_ahead(Connection& c);
    void look_at_taken(Connection& c);
    int look_ms() const;
    Clock::duration first_look() const;
    bool take_body(Connection& c, std::string& body);
    void reply(Connection& c, std::string_view status, std::string_view type, std::string_view body, bool head_only,
               std::string_view extra_fields = {});
    // The routes, the files and the workspace.
    void answer(Connection& c, Request& req);
    void answer_static(Connection& c, const Request& req);
    int share_file(const LiveServedFile& file);
    void release_file(int fd);
    void answer_workspace_get(Connection& c, bool head_only);
    void answer_workspace_put(Connection& c, Request& req);
    void answer_stored_documents();
    // The disk's reader.
    std::function<void()> waker() const;
    bool read_on_disk(Connection& c, int fd, std::uint64_t at, std::uint64_t length);
    void answer_disk_reads();
    void close_wake() {
        for (int* fd : {&wake_read, &wake_write}) {
            if (*fd >= 0) ::close(*fd);
            *fd = -1;
        }
    }
};

}  // namespace live_server
}  // namespace quor::jov
