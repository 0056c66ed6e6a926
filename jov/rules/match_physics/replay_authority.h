// Replay authority schema of the native match: replay roles, start-up order, the player model of each
// schema version and the ordered bounds a replay request must respect.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace quor::jov {

inline constexpr std::string_view kFlBrowserAuthorityProtocol = "jov-fl-browser-run-authority";
inline constexpr std::string_view kFlReplaySpecProtocol = "jov-fl-native-replay-spec";
inline constexpr std::string_view kFlReplayCompatibilityId = "fl-target-training-v1";
inline constexpr std::int32_t kFootballLifeReplayStatKeyCount = 22;

/// Result of the bounds check.
struct FlReplayAuthorityBoundsReportCpp {
    bool bounds_valid = false;
    std::string first_error;  ///< message of the first violated bound; empty when valid
    std::string player_model;
    std::string player_skeleton;
};

/// The 11 replay roles in slot order.
const std::array<std::string_view, 11>& all_fl_replay_roles();
/// The 6 start-up steps of a native replay, in order.
const std::array<std::string_view, 6>& all_fl_replay_startup_order();
/// ("jov", "jov_player") for schema version 2, else ("fullbody", "player").
std::pair<std::string, std::string> resolve_fl_replay_player_model(std::int32_t schema_version);
/// Runs the six bound checks in order; the first failure names its bound.
FlReplayAuthorityBoundsReportCpp validate_fl_replay_authority_bounds(std::int32_t schema_version,
                                                                     std::int32_t controlled_player_slot,
                                                                     std::int32_t max_physics_ticks,
                                                                     std::int32_t height_mm, std::int32_t weight_grams,
                                                                     std::int32_t pre_match_fatigue_micros);

}  // namespace quor::jov
