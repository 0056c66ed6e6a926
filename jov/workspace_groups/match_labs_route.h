// The route builder of the match labs lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/match_ai/match_labs_record.h"

namespace quor::jov {

/// The native match lab of the record as its group holds it: the kind's lab (a kind past the list giving the
/// tactical phase lab), the role profile's defence phase, and the tactical phase lab's case, run context (a value
/// past either list giving its first slug), box (held to 1..10) and seed (held to 0..9999999).
std::string build_match_lab_route(const MatchLabsRecord& group);

}  // namespace quor::jov
