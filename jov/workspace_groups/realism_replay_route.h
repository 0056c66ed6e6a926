// The route builder of the realism replay lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_physics/realism_replay_record.h"

namespace quor::jov {

/// The web game's address of the realism and replay lab for its record as the group holds it (`group_form` of the
/// record's table): the live match in realism mode at the profile and replay angle (unlisted ones giving
/// "wyscout-pro" and "broadcast").
std::string build_realism_match_route(const RealismReplayRecord& group);

}  // namespace quor::jov
