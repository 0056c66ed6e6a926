// The route builder of the media press lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/rules/club/media_press_record.h"

namespace quor::jov {

/// The web game's address of the media and press lab for its record as the group holds it (`group_form` of the
/// record's table): the notifications or football-life screen for those targets, else the club's social feed.
std::string build_media_route(const MediaPressRecord& group);

}  // namespace quor::jov
