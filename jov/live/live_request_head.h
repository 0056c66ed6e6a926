// The request head of the live-game server: its request line and the header fields the server reads.
// A function of the bytes alone, so it is tested and fuzzed without a socket.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor::jov {

/// What the server takes from a request head.
struct LiveRequestHead {
    std::string method;
    /// Percent-decoded; "/" reads as "/index.html". An absolute-form target ("http://host/x") gives its path.
    std::string path;
    std::string query;                 ///< as sent, after the first "?"
    std::string range;                 ///< the Range field without surrounding spaces and tabs (the last one given)
    /// The Content-Length field, saturating; 0 unless it is digits alone (see `length_invalid`).
    std::uint64_t content_length = 0;
    /// Every Host field is 127.0.0.1 or localhost with the server's port; for an absolute-form target, its
    /// host instead (the Host field is then not looked at).
    bool host_ok = true;
    bool origin_ok = true;             ///< every Origin field is http:// and such a host
    /// False for an HTTP/1.1 request without a Host field, and for any request with more than one.
    bool host_present = true;
    bool expect_continue = false;      ///< an HTTP/1.1 request with "Expect: 100-continue" (any case)
    bool transfer_coded = false;       ///< a Transfer-Encoding field was given (no body length the server reads)
    /// An If-Range field was given. The server sends no validator a client could hold, so no If-Range
    /// matches: the Range field is then not served and the whole file is.
    bool if_range = false;
    /// A field line whose name has blanks in it or after it ("Host : x", a folded " Host: x"): the request
    /// is refused, so no such line can stand for a field the server reads or let one through.
    bool malformed_field = false;
    /// Content-Length fields that give different values ("5" and "44", or "5" and "x"): the request is
    /// refused, as no one body length stands. Repeats of one length ("5" and "05") are that length.
    bool lengths_differ = false;
    /// A Content-Length field that is not digits alone (empty, signed, with a blank or any other byte in
    /// it): the request is refused, as the body's length cannot be told.
    bool length_invalid = false;

    friend bool operator==(const LiveRequestHead&, const LiveRequestHead&) = default;
};

/// Reads a request head (the bytes before its blank line; lines end in "\n" or "\r\n"; field names in any
/// case, followed at once by their colon; values trimmed of spaces and tabs only). None when the request line
/// lacks a method or a target.
std::optional<LiveRequestHead> parse_live_request_head(std::string_view head, std::uint16_t port);

}  // namespace quor::jov
