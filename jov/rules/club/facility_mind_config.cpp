/*
 * Matches ids exactly and case-sensitively, so "Sponsorships" with a capital S misses and comes
 * back as "club-market".
 */
#include "jov/rules/club/facility_mind_config.h"

#include <algorithm>

namespace quor::jov {

std::string normalize_facility_business_id(std::string_view id) {
    const auto* const listed = std::find(std::begin(kFacilityBusinessIds), std::end(kFacilityBusinessIds), id);
    return std::string(listed != std::end(kFacilityBusinessIds) ? *listed : kFacilityBusinessIds[0]);
}

}  // namespace quor::jov
