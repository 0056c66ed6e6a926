// The route builder of the set piece probe lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_ai/set_piece_probe_record.h"

namespace quor::jov {

/// The web game's address of the set-piece probe lab for its record as the group holds it (`group_form` of the
/// record's table): the native set-piece lab at the kind as stored (percent-encoded, not checked), the away side, the
/// wall band of a free kick and the hold switch.
std::string build_setpiece_lab_route(const SetPieceProbeRecord& group);

}  // namespace quor::jov
