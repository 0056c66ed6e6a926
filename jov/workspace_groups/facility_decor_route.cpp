/*
 * Builds the club facility screen's address from the record's shown accessory and surface. Only
 * empty ids are replaced by defaults; other text is not checked against a list, just
 * percent-encoded.
 */
#include "jov/workspace_groups/facility_decor_route.h"

#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/club/facility_decor_fields.h"

namespace quor::jov {

std::string build_facility_decor_route(const FacilityDecorGroupRecord& group) {
    const std::string& accessory = group.shown.accessory_id;
    const std::string& surface_id = group.shown.surface_id;
    // The string_view literal makes the whole expression a view into the record or the literal,
    // with no temporary string.
    const std::string_view decor = accessory.empty() ? std::string_view("luxury-executive-computer") : accessory;
    const std::string_view surface = surface_id.empty() ? std::string_view("president-executive") : surface_id;
    return "index.html#team-facility?from=studio&decor=" + detail::percent_encode(decor) +
           "&surface=" + detail::percent_encode(surface);
}

}  // namespace quor::jov
