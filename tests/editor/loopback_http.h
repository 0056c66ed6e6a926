// Shared by the tests that talk to the studio's live-game server as the web game would.
#pragma once

#include <cstdint>
#include <string>

namespace quor::editor::testing {

/// One GET to 127.0.0.1:port over a fresh connection (5 s receive time-out); the whole answer, headers
/// included, or empty when nothing could be sent.
std::string loopback_http_get(std::uint16_t port, const std::string& path);
/// The same with any method and a body (sent with its Content-Type and Content-Length when not empty).
std::string loopback_http_request(std::uint16_t port, const std::string& method, const std::string& path,
                                  const std::string& body = {}, const std::string& content_type = "application/json");

}  // namespace quor::editor::testing
