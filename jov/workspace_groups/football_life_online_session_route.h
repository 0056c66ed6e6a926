// The route builder of the football life online session lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/online/football_life_online_session_config.h"

namespace quor::jov {

/// The web game's address of the life mode's storage and online session lab for its config as the group holds it
/// (`group_form` of the config's table): the life mode page with the position, the session purpose and the online
/// phase; a value outside what the group accepts gives the page's default.
std::string build_football_life_online_session_route(const ZuzadereViviStorageOnlineSessionConfig& group);

}  // namespace quor::jov
