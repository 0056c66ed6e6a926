// The request reader as a function of the bytes and of how they are split into receives: the same bytes give
// the same head and body however they arrive, bytes sent after the body included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "jov/live/live_request_reader.h"

namespace quor::jov {
namespace {

// A receive that hands out `stream` in pieces of at most `piece` bytes, then reports the end.
LiveReceive pieces_of(const std::string& stream, std::size_t piece) {
    auto at = std::make_shared<std::size_t>(0);
    return [&stream, piece, at](char* buf, std::size_t max) -> long {
        const std::size_t n = std::min({piece, max, stream.size() - *at});
        std::memcpy(buf, stream.data() + *at, n);
        *at += n;
        return static_cast<long>(n);
    };
}

struct Outcome {
    std::optional<std::string> head;
    std::optional<std::string> body;  // when the head announced a body of this length
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome read_request(const std::string& stream, std::size_t piece, std::uint64_t body_length) {
    const LiveReceive receive = pieces_of(stream, piece);
    LiveHeadRead head;
    Outcome out;
    if (!read_live_head(head, receive)) return out;
    out.head = std::string(head.head());
    LiveBodyRead body = begin_live_body(body_length, head.rest());
    if (read_live_body(body, receive)) out.body = body.body;
    return out;
}

TEST(LiveRequestReader, EverySplitOfTheBytesReadsTheSame) {
    const std::string put = "PUT /w HTTP/1.1\r\nContent-Length: 5\r\n\r\n";
    std::string at_limit(kLiveHeadLimit - 4, 'h');  // built in two steps: GCC 12 misreads a joined string's bounds
    at_limit += "\r\n\r\n";
    const std::string next = "GET /ten.txt HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n\r\n";
    const struct {
        std::string stream;
        std::uint64_t body_length;
        Outcome read;
    } rows[] = {
        {put + "hello", 5, {put.substr(0, put.size() - 4), "hello"}},
        {put + "hel", 5, {put.substr(0, put.size() - 4), std::nullopt}},       // the client stopped early
        // Bytes after the body are the next request's (or a stray line end): the body is still its length.
        {put + "hello\r\n", 5, {put.substr(0, put.size() - 4), "hello"}},
        {put + "hello" + next, 5, {put.substr(0, put.size() - 4), "hello"}},
        {put + "hello" + put + "world", 5, {put.substr(0, put.size() - 4), "hello"}},
        {"GET / HTTP/1.1\r\n\r\n" + next, 0, {"GET / HTTP/1.1", ""}},
        {"GET / HTTP/1.1\r\n\r\n", 0, {"GET / HTTP/1.1", ""}},
        {"GET / HTTP/1.1\r\n\r", 0, {}},                                       // no blank line before the end
        {"\r\n\r\nx", 1, {"", "x"}},
        {at_limit + "ab", 2, {at_limit.substr(0, at_limit.size() - 4), "ab"}},  // the blank line ends at the limit
        {"x" + at_limit, 0, {}},                                                 // one byte past it
        {std::string(kLiveHeadLimit + 20000, 'h'), 0, {}},
    };
    for (const auto& row : rows) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                                        std::size_t{4096}, kLiveReceiveChunk, std::size_t{1} << 20}) {
            EXPECT_EQ(read_request(row.stream, piece, row.body_length), row.read)
                << row.stream.substr(0, 60) << " in pieces of " << piece;
        }
    }
}

TEST(LiveRequestReader, ABodyIsExactlyItsAnnouncedLength) {
    // More bytes after the head than announced: the body is the announced bytes, the rest is kept apart,
    // and nothing more is received.
    LiveBodyRead longer = begin_live_body(3, "abcd\r\n");
    EXPECT_EQ(live_body_wanted(longer), 0u);
    EXPECT_TRUE(read_live_body(longer, [](char*, std::size_t) -> long {
        ADD_FAILURE() << "received past a body that was already whole";
        return 0;
    }));
    EXPECT_EQ(longer.body, "abc");
    EXPECT_EQ(longer.after, "d\r\n");
    LiveBodyRead none = begin_live_body(0, "GET");
    EXPECT_TRUE(none.complete());
    EXPECT_EQ(none.after, "GET");
    // A receive is never asked for more than the body still misses, nor more than a chunk.
    LiveBodyRead big = begin_live_body(20000, "ab");
    EXPECT_EQ(live_body_wanted(big), kLiveReceiveChunk);
    LiveBodyRead near = begin_live_body(10, "abcdefgh");
    EXPECT_EQ(live_body_wanted(near), 2u);
    EXPECT_TRUE(read_live_body(near, [](char* buf, std::size_t max) -> long {
        EXPECT_EQ(max, 2u);
        std::memcpy(buf, "ij", 2);
        return 2;
    }));
    EXPECT_EQ(near.body, "abcdefghij");
    // A receive that ends the stream ends the body short.
    LiveBodyRead cut = begin_live_body(4, "ab");
    EXPECT_FALSE(read_live_body(cut, [](char*, std::size_t) -> long { return -1; }));
    EXPECT_TRUE(cut.ended);
}

}  // namespace
}  // namespace quor::jov
