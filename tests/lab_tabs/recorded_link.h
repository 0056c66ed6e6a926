// A live-game link that records what a lab sends: each command with its payload, each route and page script, how
// many saves; and the small text check the lab tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/labs/lab_kit.h"

namespace quor::editor::testing {

/// Whether the text holds the part.
inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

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

    lab::LabLiveLink link() {
        lab::LabLiveLink l;
        l.push_workspace = [this] {
            ++saves;
            return save_ok;
        };
        l.queue_command = [this](std::string_view c, std::string p) { commands.emplace_back(std::string(c), p); };
        l.offer_command = [this](std::string_view c, std::string p) {
            if (queue_ok) commands.emplace_back(std::string(c), p);
            return queue_ok;
        };
        l.navigate = [this](std::string_view r) { routes.emplace_back(r); };
        l.run_page_script = [this](std::string_view script) {
            if (game_shown) scripts.emplace_back(script);
            return game_shown;
        };
        // Every command taken waits for a game, as on a server no game has fetched from.
        l.delivery = [this] { return lab::LiveDelivery{queue_ok, game_connected, game_connected ? 0 : commands.size()}; };
        return l;
    }

    /// `link()` whose save first raises `revision`, as the studio raises the workspace revision on every save, a
    /// failed one too.
    lab::LabLiveLink revision_link(std::uint32_t& revision) {
        lab::LabLiveLink l = link();
        l.push_workspace = [this, &revision] {
            ++revision;
            ++saves;
            return save_ok;
        };
        return l;
    }

    /// The one command sent with its payload; a failure, and nothing, unless exactly one was sent.
    std::pair<std::string, std::string> only_command() const {
        if (commands.size() == 1) return commands[0];
        ADD_FAILURE() << commands.size() << " commands sent";
        return {};
    }
};

}  // namespace quor::editor::testing
