// The route builder of the pad trace realism lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_physics/pad_trace_realism_config.h"

namespace quor::jov {

/// The pad, trace and realism lab's route: the live match with the keyboard mode, the trace version ("1" only for
/// exactly 1) and the replay's player model, over the settings and shown values as the group holds them (a mode or
/// model of no list gives "p2-full" or "jov").
std::string build_pad_trace_realism_route(const PadTraceRealismAuthorityConfig& held, const PadTraceShown& shown);

}  // namespace quor::jov
