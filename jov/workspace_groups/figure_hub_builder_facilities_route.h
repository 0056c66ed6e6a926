// The route builder of the figure hub builder facilities lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/career_labs/figure_hub_builder_facilities_config.h"

namespace quor::jov {

/// The web game's address of the figure, hub, builder and facilities lab for its config as the group holds it
/// (`group_form` of the config's table): the character studio, the club, the builder or the career hub page, chosen
/// by the preset; a value outside what the group accepts gives the page's default.
std::string build_figure_hub_builder_facilities_route(const FigureHubBuilderFacilitiesConfig& group);

}  // namespace quor::jov
