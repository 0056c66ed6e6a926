// The live-game server's request head parser, as a function of the head's bytes.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "jov/live/live_request_head.h"

namespace quor::jov {
namespace {

LiveRequestHead head_of(std::string method, std::string path, std::string query = "", std::string range = "",
                        std::uint64_t length = 0, bool host_ok = true, bool origin_ok = true) {
    return LiveRequestHead{std::move(method), std::move(path), std::move(query), std::move(range),
                           length,            host_ok,         origin_ok};
}

// The same head read from an HTTP/1.1 request without one Host field (none, or several).
LiveRequestHead without_host(LiveRequestHead head) {
    head.host_present = false;
    return head;
}

LiveRequestHead expecting(LiveRequestHead head) {
    head.expect_continue = true;
    return head;
}

LiveRequestHead coded(LiveRequestHead head) {
    head.transfer_coded = true;
    return head;
}

LiveRequestHead if_ranged(LiveRequestHead head) {
    head.if_range = true;
    return head;
}

LiveRequestHead malformed(LiveRequestHead head) {
    head.malformed_field = true;
    return head;
}

LiveRequestHead lengths_differ(LiveRequestHead head) {
    head.lengths_differ = true;
    return head;
}

LiveRequestHead length_invalid(LiveRequestHead head) {
    head.length_invalid = true;
    return head;
}

TEST(LiveRequestHead, ReadsTheRequestLineAndTheFieldsItUses) {
    const struct {
        std::string text;
        std::optional<LiveRequestHead> read;
    } rows[] = {
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080", head_of("GET", "/index.html")},
        {"GET /a%20b.txt?x=1&y HTTP/1.1", without_host(head_of("GET", "/a b.txt", "x=1&y"))},
        {"GET /%2e%2E/x%ZZ+ HTTP/1.1", without_host(head_of("GET", "/../x%ZZ+"))},
        {"GET\t /ten.txt \tHTTP/1.1\nrange:  bytes=0-3 \nRANGE: bytes=-2",
         without_host(head_of("GET", "/ten.txt", "", "bytes=-2"))},
        {"POST /quor-studio/commands.json HTTP/1.1\r\ncontent-length:99999999999999999999999",
         without_host(head_of("POST", "/quor-studio/commands.json", "", "", std::numeric_limits<std::uint64_t>::max()))},
        {"GET / HTTP/1.1\r\nHost: LOCALHOST:8080\r\nOrigin: http://localhost:8080", head_of("GET", "/index.html")},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nHost: evil.example",
         without_host(head_of("GET", "/index.html", "", "", 0, false))},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nhost: 127.0.0.1:8080", without_host(head_of("GET", "/index.html"))},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8081", head_of("GET", "/index.html", "", "", 0, false)},
        {"GET / HTTP/1.1\r\nOrigin: https://127.0.0.1:8080",
         without_host(head_of("GET", "/index.html", "", "", 0, true, false))},
        // Only HTTP/1.1 needs its Host field.
        {"GET /", head_of("GET", "/index.html")},
        {"GET / HTTP/1.0", head_of("GET", "/index.html")},
        {"GET / http/1.1", head_of("GET", "/index.html")},
        {"GET", std::nullopt},
        {"", std::nullopt},
        {" \t \r\nHost: 127.0.0.1:8080", std::nullopt},
        {std::string("GET /a\0b HTTP/1.1", 17), without_host(head_of("GET", std::string("/a\0b", 4)))},
        // Values lose spaces and tabs around them, nothing else: a form feed or vertical tab stays, and a
        // length that is not digits alone is no length and marks the head.
        {"PUT /w HTTP/1.1\r\nContent-Length: \t65\t \r", without_host(head_of("PUT", "/w", "", "", 65))},
        {"PUT /w HTTP/1.1\r\nContent-Length:\f65", length_invalid(without_host(head_of("PUT", "/w")))},
        {"PUT /w HTTP/1.1\r\nContent-Length:\v65", length_invalid(without_host(head_of("PUT", "/w")))},
        {"PUT /w HTTP/1.1\r\nContent-Length: 65\f", length_invalid(without_host(head_of("PUT", "/w")))},
        {"PUT /w HTTP/1.1\r\nContent-Length: +65", length_invalid(without_host(head_of("PUT", "/w")))},
        {"PUT /w HTTP/1.1\r\nContent-Length: 6 5", length_invalid(without_host(head_of("PUT", "/w")))},
        // Repeated lengths must agree (leading zeros aside); differing ones, a length beside no length
        // included, mark the head whatever their order, and the first is kept.
        {"PUT /w HTTP/1.1\r\nContent-Length: 5\r\ncontent-length: 05\r\nCONTENT-LENGTH:5",
         without_host(head_of("PUT", "/w", "", "", 5))},
        {"PUT /w HTTP/1.1\r\nContent-Length: 0\r\nContent-Length: 000", without_host(head_of("PUT", "/w"))},
        {"PUT /w HTTP/1.1\r\nContent-Length: x\r\nContent-Length: x", length_invalid(without_host(head_of("PUT", "/w")))},
        {"PUT /w HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 44",
         lengths_differ(without_host(head_of("PUT", "/w", "", "", 5)))},
        {"PUT /w HTTP/1.1\r\nContent-Length: 44\r\nContent-Length: 5\r\nContent-Length: 44",
         lengths_differ(without_host(head_of("PUT", "/w", "", "", 44)))},
        {"PUT /w HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: +5",
         length_invalid(lengths_differ(without_host(head_of("PUT", "/w", "", "", 5))))},
        {"PUT /w HTTP/1.1\r\nContent-Length: \r\nContent-Length: 0",
         length_invalid(lengths_differ(without_host(head_of("PUT", "/w"))))},
        {"POST /c HTTP/1.1\r\nContent-Length: 12\r\ncontent-length:99999999999999999999999",
         lengths_differ(without_host(head_of("POST", "/c", "", "", 12)))},
        {"GET / HTTP/1.1\r\nHost:\f127.0.0.1:8080", head_of("GET", "/index.html", "", "", 0, false)},
        {"GET / HTTP/1.1\r\nOrigin: http://127.0.0.1:8080\v",
         without_host(head_of("GET", "/index.html", "", "", 0, true, false))},
        {"GET / HTTP/1.1\r\nRange:\fbytes=0-3", without_host(head_of("GET", "/index.html", "", "\fbytes=0-3"))},
        // An absolute-form target is its path; its host stands for the Host field (which must still be there).
        {"GET http://127.0.0.1:8080/ten.txt?a=1 HTTP/1.1\r\nHost: 127.0.0.1:8080", head_of("GET", "/ten.txt", "a=1")},
        {"GET HTTP://LOCALHOST:8080 HTTP/1.1\r\nHost: evil.example", head_of("GET", "/index.html")},
        {"GET http://127.0.0.1:8080?q HTTP/1.1\r\nHost: 127.0.0.1:8080", head_of("GET", "/index.html", "q")},
        {"GET http://evil.example:8080/ HTTP/1.1\r\nHost: 127.0.0.1:8080",
         head_of("GET", "/index.html", "", "", 0, false)},
        {"GET http://127.0.0.1:8080/%2e%2e/x HTTP/1.1\r\nHost: 127.0.0.1:8080", head_of("GET", "/../x")},
        {"GET http://127.0.0.1:8080/x HTTP/1.1", without_host(head_of("GET", "/x"))},
        {"GET https://127.0.0.1:8080/x HTTP/1.1\r\nHost: 127.0.0.1:8080", head_of("GET", "https://127.0.0.1:8080/x")},
        // Expect: 100-continue, in any case, and only from HTTP/1.1; any transfer coding is marked.
        {"PUT /w HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nExpect: 100-Continue \r\nContent-Length: 3",
         expecting(head_of("PUT", "/w", "", "", 3))},
        {"PUT /w HTTP/1.0\r\nExpect: 100-continue\r\nContent-Length: 3", head_of("PUT", "/w", "", "", 3)},
        {"PUT /w HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nExpect: 100-continue, x", head_of("PUT", "/w")},
        {"PUT /w HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nTransfer-Encoding: chunked", coded(head_of("PUT", "/w"))},
        {"PUT /w HTTP/1.1\r\nHost: 127.0.0.1:8080\r\ntransfer-encoding:gzip\r\nContent-Length: 9",
         coded(head_of("PUT", "/w", "", "", 9))},
        // If-Range in any case and with any value is marked; it never changes the range text.
        {"GET /t HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nIf-Range: \"v1\"\r\nRange: bytes=0-1",
         if_ranged(head_of("GET", "/t", "", "bytes=0-1"))},
        {"GET /t HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nif-range:Wed, 21 Oct 2026 07:28:00 GMT",
         if_ranged(head_of("GET", "/t"))},
        // A blank between a field's name and its colon, inside the name, or at the start of a line (a folded
        // line), a line without a name and colon, and a CR inside a line make the head malformed, whatever
        // the field; blanks and colons after the first colon do not.
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nHost : evil.example", malformed(head_of("GET", "/index.html"))},
        {"GET / HTTP/1.1\r\nHost\t: 127.0.0.1:8080", malformed(without_host(head_of("GET", "/index.html")))},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nContent-Length : 5",
         malformed(head_of("GET", "/index.html"))},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nX Note: a", malformed(head_of("GET", "/index.html"))},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n Host: evil.example", malformed(head_of("GET", "/index.html"))},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n\tfolded", malformed(head_of("GET", "/index.html"))},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nX-Note: a : b", head_of("GET", "/index.html")},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nno colon here", malformed(head_of("GET", "/index.html"))},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n: no name", malformed(head_of("GET", "/index.html"))},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\rHost: evil.example",
         malformed(head_of("GET", "/index.html", "", "", 0, false))},
        {"GET / HTTP/1.1\r\nHost: 127.0.0.1:8080\r\nX-Note: a\rb\r", malformed(head_of("GET", "/index.html"))},
    };
    for (const auto& r : rows) EXPECT_EQ(parse_live_request_head(r.text, 8080), r.read) << r.text;
}

}  // namespace
}  // namespace quor::jov
