// The route builder of the phone squads settings locker lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/career_labs/phone_squads_settings_locker_config.h"

namespace quor::jov {

/// The web game's address of the phone, squads, settings and locker lab for its config as the group holds it
/// (`group_form` of the config's table): the locker, facility, settings or opponents page, chosen by the preset; a
/// value outside what the group accepts gives the page's default.
std::string build_phone_squads_settings_locker_route(const PhoneSquadsSettingsLockerConfig& group);

}  // namespace quor::jov
