/*
 * Builds the club facility screen's address from two parts of the record: the day period comes
 * from the shown state, the business from the config. Each is checked against its list before
 * encoding.
 */
#include "jov/workspace_groups/facility_mind_route.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/club/facility_mind_fields.h"

namespace quor::jov {

std::string build_facility_mind_route(const FacilityMindFocusGroupRecord& group) {
    // The result points into `value` or the fallback, so it must not outlive them; here it is
    // encoded at once.
    const auto listed_or = [](std::span<const std::string_view> words, const std::string& value,
                              std::string_view fallback) {
        return std::find(words.begin(), words.end(), value) != words.end() ? std::string_view(value) : fallback;
    };
    return "index.html#team-facility?from=studio&period=" +
           detail::percent_encode(listed_or(kFacilityDayPeriods, group.shown.day_period, "morning")) + "&business=" +
           detail::percent_encode(listed_or(kFacilityBusinessIds, group.config.business_id, "club-market"));
}

}  // namespace quor::jov
