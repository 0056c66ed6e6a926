// The runtime's audit options for the match physics and realism directors: option, default preset and
// document builder (the runtime prints the document plus a line break).
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "jov/rules/common/audit_option.h"
#include "jov/rules/match_physics/goal_net_atmosphere_director.h"
#include "jov/rules/match_physics/pad_trace_realism_director.h"
#include "jov/rules/match_physics/player_motor_director.h"
#include "jov/rules/match_physics/realism_replay_haptics_director.h"

namespace quor::jov {

/// One audit option with every preset it knows (the first is the default).
struct MatchPhysicsAuditRow {
    RuleAuditOption audit;
    std::span<const std::string_view> presets;
};

/// Audit rows, in the runtime table's order; an unknown or case-changed preset prints the default document.
inline constexpr std::array<MatchPhysicsAuditRow, 4> kMatchPhysicsAuditOptions = {{
    {{"--realism-score-audit", kRealismPresetIds[0], &realism_audit_document}, kRealismPresetIds},
    {{"--goal-net-audit", kGoalNetPresetIds[0], &goal_net_audit_document}, kGoalNetPresetIds},
    {{"--player-motor-audit", kPlayerMotorPresetIds[0], &player_motor_audit_document}, kPlayerMotorPresetIds},
    {{"--pad-trace-realism-audit", kPadTracePresetIds[0], &pad_trace_realism_audit_document}, kPadTracePresetIds},
}};

}  // namespace quor::jov
