/*
 * Fills a link with callbacks that write into the recording struct. They hold a pointer to it, so
 * it must outlive the link and stay where it is, and its flags are read at each call and may
 * change later. `queue_command` records even with `queue_ok` off, while `offer_command` then
 * records nothing and returns false. `revision_link` starts from `link()` and replaces only the
 * save.
 */
#include "tests/lab_tabs/recorded_link.h"

#include <gtest/gtest.h>

namespace quor::editor::testing {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

lab::LabLiveLink RecordedLink::link() {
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

lab::LabLiveLink RecordedLink::revision_link(std::uint32_t& revision) {
    lab::LabLiveLink l = link();
    // `revision` is held by reference, so the caller's counter must live as long as the link.
    l.push_workspace = [this, &revision] {
        ++revision;
        ++saves;
        return save_ok;
    };
    return l;
}

std::pair<std::string, std::string> RecordedLink::only_command() const {
    if (commands.size() == 1) return commands[0];
    ADD_FAILURE() << commands.size() << " commands sent";
    return {};
}

}  // namespace quor::editor::testing
