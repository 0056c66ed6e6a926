// The route builder of the facility mind lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/club/facility_mind_config.h"

namespace quor::jov {

/// The web game's address of the facility mind lab for its record as the group holds it (`group_form` of both
/// tables): the club facility screen at the day period and business (unlisted ones giving "morning" and
/// "club-market").
std::string build_facility_mind_route(const FacilityMindFocusGroupRecord& group);

}  // namespace quor::jov
