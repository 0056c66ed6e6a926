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
    std::string path;                  ///< percent-decoded; "/" reads as "/index.html"
    std::string query;                 ///< as sent, after the first "?"
    std::string range;                 ///< the Range field without surrounding spaces and tabs (the last one given)
    /// The Content-Length field (the last one given), saturating; 0 unless it is digits alone.
    std::uint64_t content_length = 0;
    bool host_ok = true;               ///< every Host field is 127.0.0.1 or localhost with the server's port
    bool origin_ok = true;             ///< every Origin field is http:// and such a host

    friend bool operator==(const LiveRequestHead&, const LiveRequestHead&) = default;
};

/// Reads a request head (the bytes before its blank line; lines end in "\n" or "\r\n"; field names in any
/// case; values trimmed of spaces and tabs only). None when the request line lacks a method or a target.
std::optional<LiveRequestHead> parse_live_request_head(std::string_view head, std::uint16_t port);

}  // namespace quor::jov
