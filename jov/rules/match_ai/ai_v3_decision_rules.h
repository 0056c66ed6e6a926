// Vocabulary of the web game's V3 decision layer as the studio audits it: override reasons, drill-reject
// and forced-shot labels, condition readiness, keeper play styles, stable assignment ids and lanes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// Runner-count bounds of the tactical adapter.
inline constexpr std::int32_t kTacticalAdapterV3RunnerCountMin = 1;
inline constexpr std::int32_t kTacticalAdapterV3RunnerCountMax = 5;
/// Number of local override reasons (ids 0..8).
inline constexpr int kLocalOverrideReasonV3Count = 9;
/// Number of goalkeeper play-style labels.
inline constexpr int kKeeperPlaystyleV3Count = 8;

/// Name of a local override reason; ids outside 1..8 name "None".
std::string local_override_reason_v3_name(int reason_id);
/// Label of an engine drill-reject reason; ids outside 0..5 give "other".
std::string engine_drill_reject_reason_label(int reason_id);
/// Label of an engine forced shot type; ids outside 1..4 give "input".
std::string engine_forced_shot_type_label(int shot_type);
/// Readiness of a condition grade (case-insensitive A..E); any other character reads as grade C.
double condition_readiness_v3(char grade);
/// Whether the label is one of the eight goalkeeper play styles (exact, case-sensitive).
bool is_keeper_playstyle_label_v3(std::string_view label);
/// FNV-1a of the key with the top bit cleared (empty key: 18652613).
std::uint32_t native_stable_assignment_id_v3(std::string_view key);
/// Lateral lane of an assignment inside its duty group (defender, runner, safety; others 0).
double tactical_assignment_lane_v3(std::string_view duty, int ordinal);

}  // namespace quor::jov
