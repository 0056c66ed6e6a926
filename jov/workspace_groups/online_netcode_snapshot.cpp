/*
 * Checks the record's words against the header's lists and picks the page the lab opens. The four
 * validators differ only in the list they hand to one shared search, so a word added to a list is
 * accepted here with no further change.
 */
#include "jov/workspace_groups/online_netcode_snapshot.h"

#include <algorithm>
#include <span>

namespace quor::jov {
namespace {

// Exact, case-sensitive match: "LAN_zero" fails, and so does an empty text, since no list here
// holds an empty word.
bool is_online_word(std::string_view text, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), text) != words.end();
}

}  // namespace

bool OnlineNetcodeWorkspaceSnapshot::is_valid_preset(std::string_view preset) {
    return is_online_word(preset, kOnlineImpairmentPresets);
}

bool OnlineNetcodeWorkspaceSnapshot::is_valid_network_scope(std::string_view scope) {
    return is_online_word(scope, kOnlineNetworkScopes);
}

bool OnlineNetcodeWorkspaceSnapshot::is_valid_control_mode(std::string_view mode) {
    return is_online_word(mode, kOnlineControlModes);
}

bool OnlineNetcodeWorkspaceSnapshot::is_valid_target_screen(std::string_view screen) {
    return is_online_word(screen, kOnlineTargetScreens);
}

std::string OnlineNetcodeWorkspaceSnapshot::build_online_route() const {
    return target_screen == "career-online" ? "index.html#career-online" : "online-latency.html";
}

}  // namespace quor::jov
