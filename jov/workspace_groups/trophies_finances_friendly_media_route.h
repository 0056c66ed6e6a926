// The route builder of the trophies finances friendly media lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/career_labs/trophies_finances_friendly_media_config.h"

namespace quor::jov {

/// The web game's address of the trophies, finances, friendly and media lab for its config as the group holds it
/// (`group_form` of the config's table): the finances, media, online or trophies page, chosen by the preset; a
/// value outside what the group accepts gives the page's default.
std::string build_trophies_finances_friendly_media_route(const TrophiesFinancesFriendlyMediaConfig& group);

}  // namespace quor::jov
