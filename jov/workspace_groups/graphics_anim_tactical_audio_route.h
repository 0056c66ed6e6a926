// The route builder of the graphics anim tactical audio lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_config.h"

namespace quor::jov {

/// The web game's address of the graphics, animation, tactics and announcer lab for its config as the group holds
/// it (`group_form` of the config's table): the match page with the graphics profile, the tactical role and the
/// announcer language; a value outside what the group accepts gives the page's default.
std::string build_gfx_anim_tactical_audio_route(const GfxAnimTacticalAudioConfig& group);

}  // namespace quor::jov
