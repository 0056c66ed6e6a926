/*
 * Gives one fixed address, the first tutorial with the sample club. The club name is
 * percent-encoded because it stands inside a query value.
 */
#include "jov/workspace_groups/morale_tutorial_clock_route.h"

#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/common/sample_names.h"
#include "jov/rules/tactics/morale_tutorial_clock_fields.h"

namespace quor::jov {

std::string build_tutorial_bootstrap_route(const MoraleTutorialClockConfig&) {
    return "index.html#training?type=tutorial&tutorial=1&club=" + detail::percent_encode(kSampleClubName);
}

}  // namespace quor::jov
