// One connection of the live-game server: what it waits for from its client, its request, what is still to
// be sent, and the time rules its bytes move by. The server's one thread owns every connection.
#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "jov/live/live_request_head.h"
#include "jov/live/live_request_reader.h"
#include "jov/live/live_server_disk.h"

namespace quor::jov::live_server {

using Clock = std::chrono::steady_clock;

/// A request: its head and the bytes that came after it.
struct Request : LiveRequestHead {
    std::string rest;
};

/// What a connection waits for, in the order in which connections waiting on their client make room at the
/// cap; one whose document is being stored, or whose file is being read from the disk, waits on no client
/// and never makes room.
enum class Phase : std::uint8_t {
    head,     ///< its request head
    body,     ///< the rest of its request body
    closing,  ///< nothing: its answer was taken whole, and what it still sends is read and dropped
    answer,   ///< its client to take its answer (or room in the socket to send more of it)
    saving,   ///< the workspace writer to store its document; its answer follows
    reading   ///< the disk's reader to read the workspace; its answer follows
};

/// One accepted connection. The server's one thread reads, answers and sends for every connection, never
/// waiting on any client: a client that sends or reads slowly holds a descriptor and a little memory, no
/// thread.
struct Connection {
    int fd = -1;
    std::uint64_t order = 0;  ///< its place in the order of acceptance
    Phase phase = Phase::head;
    Clock::time_point progress{};  ///< the last time the client moved a byte; accepted, at first
    Clock::time_point deadline{};  ///< of its head, its body, the answer's bytes or its close
    bool waiting = false;          ///< everything it had was read or sent: it waits on its client
    short watched = -1;            ///< what the server's thread waits on it for; -1 before it first does
    bool done = false;             ///< closed; removed before the next connection is taken
    /// A descriptor is kept for the file its answer may open, from its acceptance until its answer starts.
    bool owes_file = false;
    std::uint64_t stored_as = 0;  ///< the ticket its document was given to the writer under
    /// The disk's reader reads for it (the workspace, or its file's next bytes); it waits on no client.
    DiskRead* disk = nullptr;
    Clock::time_point disk_since{};  ///< when that read began
    /// The workspace as the disk's reader found it for its GET, until the GET is answered from it.
    std::optional<LiveWorkspaceRead> workspace;
    std::uint8_t workspace_tries = 0;  ///< reads found busy and asked again, once a descriptor was freed
    FileLook look;  ///< which of its file's bytes are in memory
    LiveHeadRead head;
    std::optional<Request> request;
    /// The request body: not asked for, asked for by the answer, read whole, or ended before that.
    enum class Body : std::uint8_t { none, wanted, whole, ended };
    Body body_state = Body::none;
    LiveBodyRead body;
    /// What is still to be sent: `out` from `out_at`, then `file_due` bytes of `file` from `file_at`.
    std::string out;
    std::size_t out_at = 0;
    int file = -1;
    bool reads_ahead_off = false;  ///< the system was told to read nothing ahead in `file`
    off_t file_at = 0;
    std::uint64_t file_due = 0;
    bool answering = false;          ///< `out` holds an answer (not a "100 Continue")
    Clock::time_point send_began{};  ///< when the answer started, plus the send time-out
    std::uint64_t sent = 0;          ///< the answer's bytes sent so far
    /// What the answer's client has taken, as the socket's untaken bytes show it.
    long untaken = -1;           ///< at the last look; -1 unknown
    std::uint64_t taken = 0;     ///< since the last mark of progress
    Clock::time_point marked{};  ///< that mark
    Clock::time_point next_look{};
    /// Whether its client takes the answer at all. A client that reads nothing still takes what its own
    /// receive buffer holds, so the looks first wait for that buffer to be full (the client's window
    /// closed) and note what it has taken then; a later look that finds the window closed and nothing taken
    /// since tells a client that takes nothing. Only such an answer makes room after the first look; one
    /// whose client takes bytes, however few, or not yet told, makes room only after the whole stall time.
    enum class Take : std::uint8_t {
        unseen,   ///< not told yet
        nothing,  ///< a look found its client taking nothing since its buffer was full
        some      ///< its client takes the answer
    };
    Take take = Take::unseen;
    long long held = -1;  ///< the answer's bytes taken when a look found its client's window closed; -1 before
    /// Bytes were taken at the minimum rate once: the first such bytes may be only what the client's receive
    /// buffer holds unread, so only those taken after them tell a client that reads.
    bool filled = false;
    /// When the server last handed the answer's socket bytes (its start, at first): a client that reads makes
    /// room for more, so the time since is the longest it can have been quiet.
    Clock::time_point last_send{};
    bool shut = false;         ///< the answer was handed whole to the socket and sending shut
    bool whole = false;        ///< and its client took all of it
    std::size_t dropped = 0;   ///< bytes read and dropped since
};

/// The time `bytes` take at `rate` bytes a second (0 reads as 1), whole seconds capped at 2^32.
Clock::duration transfer_time(std::uint64_t bytes, std::uint32_t rate);
/// The bytes `rate` bytes a second (0 reads as 1) move in `time`; 0 for no time or less.
std::uint64_t bytes_in(Clock::duration time, std::uint32_t rate);
/// What the connection waits for now (POLLIN, POLLOUT, both or neither): room to send while something is
/// still to be sent; its client's bytes while its head is read, while its body is read and nothing is to be
/// sent, and after its answer was handed whole to the socket.
short wanted_events(const Connection& c);

/// Counts what the answer's client took, from the socket's `untaken` bytes at a look at `now` (less than at the
/// last look: taken since). The client moved a byte when it took the whole answer, or took bytes at
/// `min_rate` at least since the last time it did, so a trickle never passes for reading. The first bytes
/// taken at that rate may be only what its receive buffer holds unread, taken by its system: they set where
/// the rate counts from, and neither move the client's last byte nor tell a client that reads; any taken
/// at the rate after them do both.
void count_taken(Connection& c, long untaken, Clock::time_point now, std::uint32_t min_rate);
/// Tells, at a look at `now` that found the client's window `open` or shut, whether the answer's client takes
/// it at all (for one not told to take it yet): a window seen shut notes what the client had taken then; at a
/// later look, its window open again or bytes taken since tell a client that reads, and a window still shut
/// with nothing taken since and no bytes handed to its socket for `quiet` tells one that takes nothing,
/// whatever its buffer took before. A window open before it was first seen shut is the client's buffer still
/// filling. A client that pauses between reads for less than `quiet` is never told it takes nothing.
void tell_take(Connection& c, bool open, Clock::time_point now, Clock::duration quiet);
/// An answer's bytes came back from the disk after `on_disk`: that time was the server's, not its client's, so
/// the client's stall, the rate of what it took and the answer's pace count on from where they stood when the
/// read began.
void resume_after_disk(Connection& c, Clock::duration on_disk);
/// How many bytes written to the socket its peer has not taken yet (sent and not acknowledged, or not sent
/// at all, a closing FIN counted as one); -1 where the system does not tell.
long untaken_bytes(int fd);
/// Whether the system tells untaken_bytes at all.
#if defined(__linux__) || defined(SO_NWRITE)
inline constexpr bool kKnowsUntaken = true;
#else
inline constexpr bool kKnowsUntaken = false;
#endif
/// Whether the connection's peer has room for more bytes (its advertised window is open); false where it has
/// none or the system does not tell.
bool peer_window_open(int fd);
/// The most of an answer's bytes its socket holds that have not left for the client yet (a piece of a file),
/// where the system keeps such a bound: an answer whose client takes nothing holds no more than that beside
/// what the client's window took, and its socket tells room to send only once the client takes bytes again.
inline constexpr int kMostUnsent = 131072;
/// Bounds what the connection's socket holds unsent by kMostUnsent, where the system can.
void hold_little_unsent(int fd);
/// Whether the connection's socket has room for more bytes now (it would take some without waiting).
bool room_to_send(int fd);
/// Whether the system sends a file's bytes from its memory to a socket without copying them (send_from_file).
#if defined(__linux__)
inline constexpr bool kSendsFromFile = true;
#else
inline constexpr bool kSendsFromFile = false;
#endif
/// Hands the socket up to `length` bytes of `file` from `at`, taken from the system's memory of the file as
/// they are (the bytes should be there: a page that is not is read first); what the socket took, 0 where the
/// file ends at `at`, or -1 with errno, as a send says it. A client gone gives EPIPE, never a signal: the calling
/// thread holds SIGPIPE back from its first call on.
ssize_t send_from_file(int socket, int file, off_t at, std::size_t length);
/// Makes the coming close reset the connection: what the client has not read yet is dropped at once
/// instead of trickling out to a client that was cut off.
void reset_on_close(int fd);

}  // namespace quor::jov::live_server
