// The route builder of the facility decor lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/club/facility_decor_config.h"

namespace quor::jov {

/// The web game's address of the facility decor lab for its record as the group holds it (`group_form` of both
/// tables): the club facility screen with the active accessory and surface (empty ones giving
/// "luxury-executive-computer" and "president-executive").
std::string build_facility_decor_route(const FacilityDecorGroupRecord& group);

}  // namespace quor::jov
