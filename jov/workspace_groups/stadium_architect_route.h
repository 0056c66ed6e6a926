// The route builder of the stadium architect lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/club/stadium_architect_record.h"

namespace quor::jov {

/// The web game's address of the stadium architect lab for its record as the group holds it (`group_form` of the
/// record's table): "index.html#career-stadium" for that target, else the stadium tour returning to it.
std::string build_stadium_route(const StadiumArchitectRecord& group);

}  // namespace quor::jov
