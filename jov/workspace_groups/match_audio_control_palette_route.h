// The route builder of the match audio control palette lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/presentation/match_audio_control_palette_config.h"

namespace quor::jov {

/// The web game's address of the audio, control and palette lab for its config as the group holds it (`group_form`
/// of the config's table): the live match with the palette, whistle and announcer language (unlisted ones giving
/// "emerald", "foul" and "tr").
std::string build_audio_palette_route(const MatchAudioControlPaletteConfig& group);

}  // namespace quor::jov
