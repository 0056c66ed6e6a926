// The match broadcast lab tab: the goal broadcast station and replay angle, the offside margin and legal body part of
// the VAR verdict, the commentary cue the gate judges and the turf roll phase, the preview staged in the stadium, the
// workspace group "matchBroadcastOffside" and the "apply_match_broadcast_offside" command. A page on the kit's column
// steps.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/labs/lab_kit.h"
#include "editor/labs/match_broadcast_lab.h"

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (its config and what it shows).
struct MatchBroadcastLab {
    jov::MatchBroadcastOffsideTurfDirector& director;
    jov::MatchBroadcastGroupRecord& record;
};

/// The stations and replay angles of the combos, in order.
std::span<const std::string_view> match_broadcast_stations();
std::span<const std::string_view> match_broadcast_replay_angles();

/// The payload of "apply_match_broadcast_offside": the group record's eleven values as the group writes them.
std::string match_broadcast_payload(const jov::MatchBroadcastGroupRecord& record);
/// The result line (one text in both languages).
std::string match_broadcast_summary(const jov::MatchBroadcastOffsideTurfDirector& director);
/// The dim lines of the left and the right column.
std::string match_broadcast_left_line(const jov::MatchBroadcastOffsideTurfDirector& director);
std::string match_broadcast_right_line(const jov::MatchBroadcastOffsideTurfDirector& director);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps match_broadcast_steps(const MatchBroadcastLab& lab);

}  // namespace quor::editor
