// The scenario of the web game's match engine telemetry and GPF team-AI lab, and what the lab shows of it. The
// scenario record is also the lab's workspace group record, together with the shown record: their field tables
// name each value's group key, read and write rules (the group holds the version and role the summaries
// normalise to), payload flag and editor hint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// Preset ids in the order the lab offers them, the default first.
inline constexpr std::array<std::string_view, 4> kWasmFfiGpfPresetIds = {
    "v3-telemetry-full-ffi", "gpf-sprint-intercept", "offside-trap-high-line", "force-field-support-mid"};

/// Highest replay (GFR) format version the contract restores.
inline constexpr std::int32_t kWebGameFfiGfrReplayMaxVersion = 5;

/// The scenario of the telemetry lab. Fields take any value; the evaluators clamp what they read.
struct WasmFfiGpfTelemetryConfig {
    std::string preset_id;
    std::int32_t gfr_replay_version = 5;
    std::int32_t active_runner_count = 0;
    bool offside_shadow_enabled = false;
    bool exact_replay_restore = false;
    double tired_factor = 0.0;
    double physical_velocity = 0.0;
    double distance_to_ball_m = 0.0;
    double approach_velocity_mps = 0.0;
    bool extended_range = false;
    double defend_reference_m = 0.0;
    double defend_offset_m = 0.0;
    std::string role;
    double offside_trap_line_x_m = 0.0;
    double raw_player_x_m = 0.0;
    double attractor_power = 0.0;
    double repeller_power = 0.0;

    friend bool operator==(const WasmFfiGpfTelemetryConfig&, const WasmFfiGpfTelemetryConfig&) = default;
};

/// The team AI's roles.
inline constexpr std::string_view kTeamAiRoles[] = {"GK", "CB", "LB", "RB", "DM", "CM", "LM", "RM", "AM", "CF"};
/// The team AI's strategy kinds.
inline constexpr std::string_view kTeamAiStrategyKinds[] = {"def", "mid", "off"};

/// The replay version the contract restores for a configured one: 1 for none or below, at most the highest.
constexpr std::int32_t normalize_gfr_replay_version(std::int32_t configured) {
    return configured <= 0 ? 1 : (configured < kWebGameFfiGfrReplayMaxVersion ? configured : kWebGameFfiGfrReplayMaxVersion);
}
/// The role when it is one of the team AI's, else "CM".
inline std::string normalize_team_ai_role(std::string_view role) {
    for (const std::string_view known : kTeamAiRoles)
        if (known == role) return std::string(role);
    return "CM";
}
/// The runners the telemetry counts: 0..3.
constexpr std::int32_t normalize_active_runner_count(std::int32_t n) { return n < 0 ? 0 : (n > 3 ? 3 : n); }

/// What the lab shows of its scenario in its workspace group (see the director's shown()); the defaults are the default
/// preset's.
struct WasmFfiGpfShown {
    float max_velocity_mps = 7.9f;
    float usual_time_ms = 1280.0f;
    bool need_defend_move = true;
    std::string strategy_kind = "mid";
    float mindset = 0.5f;
    float compressed_xm = 17.6f;
    float force_field_speed_mps = 3.33f;

    friend bool operator==(const WasmFfiGpfShown&, const WasmFfiGpfShown&) = default;
};

}  // namespace quor::jov
