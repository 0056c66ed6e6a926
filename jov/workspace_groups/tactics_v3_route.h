// The route builder of the tactics v3 lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/tactics/tactics_v3_record.h"

namespace quor::jov {

/// The web game's address of the tactics V3 lab for its record as the group holds it (`group_form` of the
/// record's table): the squad screen's tactics v3 view at the preset as stored (percent-encoded, not checked).
std::string build_tactics_v3_route(const TacticsV3Record& group);

}  // namespace quor::jov
