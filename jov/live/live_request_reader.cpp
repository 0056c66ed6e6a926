/*
 * Gathers a request's head and then its body from bytes that arrive in arbitrary pieces. The head
 * stage ends at the blank line or in refusal; what followed the blank line is handed to
 * begin_live_body, and the body stage then receives just the bytes still missing.
 */
#include "jov/live/live_request_reader.h"

#include <algorithm>

namespace quor::jov {

bool take_live_head_bytes(LiveHeadRead& read, std::string_view bytes) {
    // Once the outcome is settled, further bytes are dropped and the same answer is repeated.
    if (read.refused || read.head_end != std::string::npos) return read.head_end != std::string::npos;
    // The blank line may straddle the last receive: look from three bytes before it. The head and its blank
    // line must fit the limit, so how the bytes were split never changes the outcome.
    const std::size_t from = read.bytes.size() >= 3 ? read.bytes.size() - 3 : 0;
    read.bytes.append(bytes);
    read.head_end = read.bytes.find("\r\n\r\n", from);
    // The 4 counts the blank line itself: a head ending at byte 65536 passes, one ending at 65537
    // is treated as not found and refused below.
    if (read.head_end != std::string::npos && read.head_end + 4 > kLiveHeadLimit) read.head_end = std::string::npos;
    if (read.head_end == std::string::npos && read.bytes.size() >= kLiveHeadLimit) read.refused = true;
    return read.head_end != std::string::npos;
}

bool read_live_head(LiveHeadRead& read, const LiveReceive& receive) {
    char chunk[kLiveReceiveChunk];
    while (read.head_end == std::string::npos && !read.refused) {
        const long n = receive(chunk, sizeof chunk);
        if (n <= 0) {
            read.refused = true;
            break;
        }
        take_live_head_bytes(read, std::string_view(chunk, static_cast<std::size_t>(std::min<long>(n, sizeof chunk))));
    }
    return !read.refused;
}

LiveBodyRead begin_live_body(std::uint64_t length, std::string after_head) {
    LiveBodyRead read;
    read.length = length;
    read.body = std::move(after_head);
    // With 5 bytes announced and 8 at hand, body keeps 5 and after gets 3.
    if (read.body.size() > length) {
        read.after = read.body.substr(static_cast<std::size_t>(length));
        read.body.resize(static_cast<std::size_t>(length));
    }
    return read;
}

std::size_t live_body_wanted(const LiveBodyRead& read) {
    if (read.ended || read.body.size() >= read.length) return 0;
    return static_cast<std::size_t>(std::min<std::uint64_t>(kLiveReceiveChunk, read.length - read.body.size()));
}

bool read_live_body(LiveBodyRead& read, const LiveReceive& receive) {
    char chunk[kLiveReceiveChunk];
    for (std::size_t want = live_body_wanted(read); want > 0; want = live_body_wanted(read)) {
        const long n = receive(chunk, want);
        if (n <= 0) {
            read.ended = true;
            break;
        }
        // The count is capped at what was asked for, so body cannot outgrow the announced length.
        read.body.append(chunk, static_cast<std::size_t>(std::min<long>(n, static_cast<long>(want))));
    }
    return read.complete();
}

}  // namespace quor::jov
