// The live-game server's bounds: how many connections and descriptors it holds, and the deadlines its
// clients' bytes keep; and what its connections are doing at one moment.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quor::jov {

/// Connections served at once (fewer where the process may not open that many descriptors).
inline constexpr std::size_t kLiveMaxConnections = 4096;
/// How long an answer's client that takes bytes of the answer may take none of it before the answer may
/// make room at the cap.
inline constexpr int kLiveAnswerStallMs = 1000;
/// How long a connection whose answer the client has taken whole is still read (and the bytes dropped)
/// before it closes, so a client still sending its request receives the answer instead of a reset.
inline constexpr int kLiveLingerMs = 2000;
/// How many bytes that reading drops at most: a client that sends more is cut off.
inline constexpr std::size_t kLiveLingerBytes = std::size_t{4} << 20;

/// Bounds of the server's resources; the defaults suit the studio, tests shorten the deadlines.
struct JovLiveServerLimits {
    /// Accepted and unfinished connections (lowered at the start to what the process may open, less a
    /// reserve for the rest of it). At the cap a new one takes the place of a connection waiting on its
    /// client, chosen in this order: one that has not sent a whole request head,
    /// one stalled in its body, one whose answer its client has taken whole and that is only being read to
    /// its close (all three once their client has moved no byte for `quiet_ms`), then an answer whose client
    /// takes nothing of it (beyond what its receive buffer holds unread), once the server's first look has
    /// told so, an eighth of `answer_stall_ms` after it began, and last any other answer whose client took
    /// none of it at the minimum rate for `answer_stall_ms`; of those, the one that moved a byte least
    /// lately. While none qualifies, new connections wait in the listen queue for a place.
    std::size_t max_connections = kLiveMaxConnections;
    /// Descriptors the connections hold at once: a socket each, and the open file of each answer that sends
    /// one (lowered at the start to what the process may open, less a reserve for the rest of it; the
    /// connections are never more). A new connection is taken only with room for its socket and for the
    /// file its answer may open, in the place of a connection that may make room (as above) where need be,
    /// so an answer always finds its file's place. An answer that finds no descriptor free in the process
    /// first closes a connection waiting on its client (a head, a body or a close, however lately it moved),
    /// and is answered "503 Service Unavailable" with a Retry-After only when there is none; an accept that
    /// finds none leaves new connections in the listen queue until one frees.
    std::size_t max_descriptors = 2 * kLiveMaxConnections;
    /// How long a connection must have moved no byte before its head or body may make room: a client whose
    /// request is merely a moment behind keeps its place.
    int quiet_ms = 20;
    /// How long an answer's client may take no byte before the answer may make room. A client takes bytes
    /// when the part of the answer its socket has not delivered shrinks, at least at `min_bytes_per_second`
    /// since it last did, so a client that reads in paced bursts keeps its answer and one that trickles
    /// does not.
    int answer_stall_ms = kLiveAnswerStallMs;
    int head_deadline_ms = 10000;  ///< whole request head
    /// A request body: this long, plus a second per `min_bytes_per_second` of its length.
    int body_deadline_ms = 5000;
    /// A response: every byte sent by this long plus a second per `min_bytes_per_second` before it, so a
    /// client reading slower than that is cut off whatever the size.
    int send_timeout_ms = 10000;
    std::uint32_t min_bytes_per_second = 262144;  ///< the slowest transfer kept (0 reads as 1)
    /// After an answer the server shuts its sending side and reads what the client still sends, dropping
    /// it: until the client closes, until it has taken the answer and this long has passed, or until
    /// `linger_bytes` were dropped (then the connection is cut).
    int linger_ms = kLiveLingerMs;
    std::size_t linger_bytes = kLiveLingerBytes;
};

/// The server's connections at one moment.
struct JovLiveServerStats {
    std::size_t open = 0;                ///< accepted and not closed
    std::size_t waiting_on_clients = 0;  ///< of those, the ones waiting on their client to send or to read
    std::size_t descriptors = 0;         ///< theirs: a socket each, and each answer's open file
};

}  // namespace quor::jov
