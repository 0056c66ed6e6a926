/*
 * Joins the live match address from two sources: the trace version comes from the held settings,
 * the keyboard mode and player model from the shown values. Both words are checked against their
 * lists and then percent-encoded.
 */
#include "jov/workspace_groups/pad_trace_realism_route.h"

#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/match_physics/pad_trace_realism_fields.h"

namespace quor::jov {

// Versions other than 1 are written as "2", so 0 and 3 both give "traceV=2".
std::string build_pad_trace_realism_route(const PadTraceRealismAuthorityConfig& held, const PadTraceShown& shown) {
    return "index.html#game?from=studio&kb=" +
           detail::percent_encode(detail::is_listed(kLocalKeyboardModes, shown.keyboard_mode) ? shown.keyboard_mode : "p2-full") +
           "&traceV=" + (held.trace_version == 1 ? "1" : "2") + "&model=" +
           detail::percent_encode(detail::is_listed(kReplayPlayerModels, shown.replay_player_model) ? shown.replay_player_model
                                                                                           : "jov");
}

}  // namespace quor::jov
