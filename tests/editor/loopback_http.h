// Shared by the tests that talk to the studio's live-game server as the web game would.
#pragma once

#include <cstdint>
#include <string>

namespace quor::editor::testing {

/// One GET to 127.0.0.1:port over a fresh connection (5 s receive time-out); the whole answer, headers
/// included, or empty when nothing could be sent.
std::string loopback_http_get(std::uint16_t port, const std::string& path);

}  // namespace quor::editor::testing
