/*
 * Picks one of two fixed addresses by comparing target_route with a single word; no text from the
 * record is copied in.
 */
#include "jov/workspace_groups/stadium_architect_route.h"

#include <string>

#include "jov/rules/club/stadium_architect_fields.h"

namespace quor::jov {

std::string build_stadium_route(const StadiumArchitectRecord& group) {
    if (group.target_route == "career-stadium") return "index.html#career-stadium";
    return "index.html#stadium-tour?from=career&return=career-stadium";
}

}  // namespace quor::jov
