// The route builder of the club builder lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/club/club_builder_record.h"

namespace quor::jov {

/// The web game's address of the club builder lab for its record as the group holds it (`group_form` of the
/// record's table): the store or settings screen for those targets, else "index.html#career-builder".
std::string build_club_builder_route(const ClubBuilderRecord& group);

}  // namespace quor::jov
