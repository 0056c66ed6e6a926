/*
 * Builds the squad screen's address from two config fields, each forced into its accepted values
 * first: a depth of 0 is written as 1, and 140 as 100.
 */
#include "jov/workspace_groups/coach_coverage_route.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/tactics/coach_coverage_fields.h"

namespace quor::jov {

std::string build_coach_coverage_route(const CoachCoverageConfig& group) {
    const std::string_view physics = group.ballFlightModel == "engine" ? "engine" : "realistic";
    return "index.html#career-squad?tactics=v3&physics=" + detail::percent_encode(physics) +
           "&depth=" + std::to_string(std::clamp(group.defensiveDepth, 1, 100));
}

}  // namespace quor::jov
