// libFuzzer entry for the live-game server's request reader: a request's bytes, received in pieces, give its
// head and then a body of the length the head announces. Input: one byte for the largest piece a receive
// hands out (0 reads as 1), then the bytes the client sends. Whatever the split, a head is the bytes before
// the first blank line and fits the limit, and a body is exactly the announced bytes after it. Bytes sent
// past the body (a pipelined request, a stray line end) never change it: every split reads the same as one
// receive of everything.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "jov/live/live_request_head.h"
#include "jov/live/live_request_reader.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "live_body: %s\n", what);
    std::abort();
}

struct Outcome {
    bool head = false;
    std::string head_text;
    bool parsed = false;  // the head has a method and a target
    std::uint64_t length = 0;
    std::optional<std::string> body;
};

// Pieces grow and shrink with the stream's own bytes, so a split is a function of the input; a largest
// piece of 0 hands out all a receive may take.
Outcome read_in_pieces(std::string_view stream, std::size_t largest) {
    std::size_t at = 0;
    const quor::jov::LiveReceive receive = [&](char* buf, std::size_t max) -> long {
        const std::size_t piece =
            largest == 0 ? max : 1 + (at < stream.size() ? static_cast<unsigned char>(stream[at]) : 0) % largest;
        const std::size_t n = std::min({piece, max, stream.size() - at});
        std::memcpy(buf, stream.data() + at, n);
        at += n;
        return static_cast<long>(n);
    };
    Outcome out;
    quor::jov::LiveHeadRead head;
    if (!quor::jov::read_live_head(head, receive)) return out;
    out.head = true;
    out.head_text = std::string(head.head());
    const auto parsed = quor::jov::parse_live_request_head(head.head(), 8765);
    if (!parsed) return out;
    out.parsed = true;
    out.length = parsed->content_length;
    quor::jov::LiveBodyRead body = quor::jov::begin_live_body(out.length, head.rest());
    if (quor::jov::read_live_body(body, receive)) out.body = body.body;
    if (body.body.size() < out.length && !body.ended) fail("a body stopped short without the client stopping");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t largest = data[0] == 0 ? 1 : data[0];
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Outcome split = read_in_pieces(stream, largest);
    const Outcome whole = read_in_pieces(stream, 0);

    const std::size_t blank = stream.find("\r\n\r\n");
    const bool head_fits = blank != std::string_view::npos && blank + 4 <= quor::jov::kLiveHeadLimit;
    if (split.head != head_fits || whole.head != head_fits) fail("a head read where none fits, or none where one does");
    if (!head_fits) return 0;
    if (split.head_text != stream.substr(0, blank) || whole.head_text != split.head_text)
        fail("the head is not the bytes before the first blank line");
    if (split.parsed != whole.parsed || split.length != whole.length) fail("the same head read two ways");
    if (!split.parsed) return 0;
    const std::uint64_t after = stream.size() - (blank + 4);
    for (const Outcome* o : {&split, &whole}) {
        if (o->body && *o->body != stream.substr(blank + 4, o->body->size())) fail("a body is not the bytes sent");
        if (o->body && o->body->size() != o->length) fail("a body is not its announced length");
        if (after < o->length && o->body) fail("a body read from fewer bytes than announced");
        if (after >= o->length && !o->body) fail("a body sent whole, trailing bytes or not, was not read");
    }
    if (split.body != whole.body) fail("the same bytes read two ways");
    return 0;
}
