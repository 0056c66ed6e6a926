// Reading a request's bytes as they arrive: its head up to the blank line, then a body of exactly the
// announced length (bytes after it are the next request's, never the body's). Bytes come from a receive
// function, so the socket stays in the server and tests and fuzz targets feed any split of any bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quor::jov {

/// Largest request head read, its blank line included: a head without one in this many bytes is refused.
inline constexpr std::size_t kLiveHeadLimit = 65536;
/// Largest single receive.
inline constexpr std::size_t kLiveReceiveChunk = 8192;

/// Fills `buffer` with at most `max` bytes (never more) and returns how many; 0 or less when the client
/// closed, failed or ran out of time.
using LiveReceive = std::function<long(char* buffer, std::size_t max)>;

/// A request head as it arrives.
struct LiveHeadRead {
    std::string bytes;                      ///< everything received so far
    std::size_t head_end = std::string::npos;  ///< where the blank line begins, once found
    bool refused = false;                   ///< no blank line within the limit, or the client stopped first

    std::string_view head() const { return std::string_view(bytes).substr(0, head_end); }
    /// The bytes after the blank line (the start of a body).
    std::string rest() const { return head_end == std::string::npos ? std::string() : bytes.substr(head_end + 4); }
};

/// Adds received bytes; true once the head is whole (the blank line found within the limit).
bool take_live_head_bytes(LiveHeadRead& read, std::string_view bytes);
/// Receives until the head is whole; false (and `refused`) when the client stops first or the limit passes.
bool read_live_head(LiveHeadRead& read, const LiveReceive& receive);

/// A request body of an announced length as it arrives.
struct LiveBodyRead {
    std::uint64_t length = 0;  ///< announced
    std::string body;          ///< received so far, never more than announced
    /// Bytes that came with the head past the announced length: the start of whatever the client sends
    /// next (a pipelined request, a stray line end), kept apart from the body.
    std::string after;
    bool ended = false;  ///< the client stopped before the whole body

    /// The body is there, exactly as long as announced.
    bool complete() const { return !ended && body.size() == length; }
};

/// A body that begins with the bytes that followed the head; those past the announced length go to `after`.
LiveBodyRead begin_live_body(std::uint64_t length, std::string after_head);
/// How many bytes the next receive may take: the smaller of a chunk and what is still missing.
std::size_t live_body_wanted(const LiveBodyRead& read);
/// Receives until the body is whole, never past it, so the same bytes read the same however they are split;
/// false when the client stopped sending first.
bool read_live_body(LiveBodyRead& read, const LiveReceive& receive);

}  // namespace quor::jov
