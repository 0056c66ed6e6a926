// A live-game link that records what a lab sends: each command with its payload, each route and page script, how
// many saves; and the small text check the lab tests share (defined in recorded_link.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/labs/lab_kit.h"

namespace quor::editor::testing {

/// Whether the text holds the part.
bool contains(const std::string& text, const std::string& part);

/// What a recording link saw: each command with its payload, each route, how many saves.
struct RecordedLink {
    bool save_ok = true;
    bool queue_ok = true;  ///< whether the queue takes commands (a started live-game server)
    bool game_shown = false;  ///< whether the live game is shown, so that page scripts run
    bool game_connected = false;  ///< whether a game has connected, so that queued commands reach it
    int saves = 0;
    std::vector<std::pair<std::string, std::string>> commands;
    std::vector<std::string> routes;
    std::vector<std::string> scripts;

    lab::LabLiveLink link();

    /// `link()` whose save first raises `revision`, as the studio raises the workspace revision on every save, a
    /// failed one too.
    lab::LabLiveLink revision_link(std::uint32_t& revision);

    /// The one command sent with its payload; a failure, and nothing, unless exactly one was sent.
    std::pair<std::string, std::string> only_command() const;
};

}  // namespace quor::editor::testing
