// The route builder of the choreo zavoni menu api lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/online/choreo_zavoni_menu_api_config.h"

namespace quor::jov {

/// The web game's address of the choreography, Zavoni, menu and career API lab for its config as the group holds
/// it (`group_form` of the config's table): the notifications page, the choreography editor or the menu, chosen by
/// the preset; a value outside what the group accepts gives the page's default.
std::string build_choreo_zavoni_menu_api_route(const ChoreoZavoniMenuApiConfig& group);

}  // namespace quor::jov
