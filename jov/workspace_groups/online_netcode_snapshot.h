// The online netcode lab's workspace record: the network impairment and the session's scope, control and side, with
// the words its text fields take (stated once, for the validators and the group's rows) and its route builder.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

/// The network impairment presets, "custom" for values edited by hand.
inline constexpr std::string_view kOnlineImpairmentPresets[] = {
    "lan_zero", "fiber_eu", "wifi_home", "mobile_4g", "intercontinental", "congested_3g", "custom"};
/// How the session's peers reach each other.
inline constexpr std::string_view kOnlineNetworkScopes[] = {"direct-lan", "configured-relay"};
/// Whom the local side plays as.
inline constexpr std::string_view kOnlineControlModes[] = {"player", "manager"};
/// The local side.
inline constexpr std::string_view kOnlineSides[] = {"home", "away"};
/// The web game's screens the lab opens.
inline constexpr std::string_view kOnlineTargetScreens[] = {"latency", "career-online"};

/// Online netcode lab: the network impairment and the session's scope, control and side.
struct OnlineNetcodeWorkspaceSnapshot {
    std::string impairment_preset = "wifi_home";
    float base_rtt_ms = 52.0f;
    float jitter_ms = 12.0f;
    float packet_loss_pct = 0.8f;
    int input_delay_frames = 3;
    bool clock_sync_enabled = true;
    std::string network_scope = "configured-relay";
    std::string control_mode = "player";
    std::string side = "home";
    std::string target_screen = "latency";

    /// "lan_zero", "fiber_eu", "wifi_home", "mobile_4g", "intercontinental", "congested_3g" or "custom".
    static bool is_valid_preset(std::string_view preset);
    /// "direct-lan" or "configured-relay".
    static bool is_valid_network_scope(std::string_view scope);
    /// "player" or "manager".
    static bool is_valid_control_mode(std::string_view mode);
    /// "latency" or "career-online".
    static bool is_valid_target_screen(std::string_view screen);
    /// "index.html#career-online" for that target screen, "online-latency.html" for anything else.
    std::string build_online_route() const;

    bool operator==(const OnlineNetcodeWorkspaceSnapshot&) const = default;
};

}  // namespace quor::jov
