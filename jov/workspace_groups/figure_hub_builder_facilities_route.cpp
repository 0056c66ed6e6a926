/*
 * Turns a lab config into a relative web address: preset_id picks the character studio, club or
 * builder page, and any other preset falls through to the career page. Words go through route_word
 * and numbers through route_number, so an unknown word or an out-of-range number still gives a
 * usable address.
 */
#include "jov/workspace_groups/figure_hub_builder_facilities_route.h"

#include <string>

#include "jov/rules/career_labs/figure_hub_builder_facilities_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_figure_hub_builder_facilities_route(const FigureHubBuilderFacilitiesConfig& group) {
    const FigureHubBuilderFacilitiesConfig& g = group;
    if (g.preset_id == "figure-gk-mirror-kit-clash")
        return "character-studio.html?from=studio&fhbf=1&gk=" + route_word(g.gk_archetype, kFigureGkArchetypes, "dive");
    if (g.preset_id == "figure-boots-local-hub-place-only")
        return "index.html#career-club?from=studio&fhbf=1&facility=" +
               route_word(g.facilities_target_id, kFacilityIds, "stadium");
    // An owned count of 40 gives owned=32 and a count of -1 gives owned=0.
    if (g.preset_id == "figure-one-on-one-builder-cap32")
        return "index.html#career-builder?from=studio&fhbf=1&owned=" + route_number(g.builder_owned_count, 0, 32);
    return "index.html#career?from=studio&fhbf=1&rev=" + route_number(g.hub_revision, 0, 99999) +
           "&receipts=" + route_number(g.hub_stored_receipts, 0, 96);
}

}  // namespace quor::jov
