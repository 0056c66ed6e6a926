// The route builder of the manager discipline lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/tactics/manager_discipline_record.h"

namespace quor::jov {

/// The web game's address of the manager and discipline lab for its record as the group holds it (`group_form`
/// of the record's table): the live match with the action as stored (percent-encoded, not checked), skipping the
/// intro.
std::string build_manager_route(const ManagerDisciplineRecord& group);

}  // namespace quor::jov
