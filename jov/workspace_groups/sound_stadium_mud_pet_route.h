// The route builder of the sound stadium mud pet lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/presentation_labs/sound_stadium_mud_pet_config.h"

namespace quor::jov {

/// The web game's address of the sound, stadium, mud and pet lab for its config as the group holds it
/// (`group_form` of the config's table): the match page with the mud intensity, the club code and the pet species;
/// a value outside what the group accepts gives the page's default.
std::string build_sound_stadium_mud_pet_route(const SoundStadiumMudPetConfig& group);

}  // namespace quor::jov
