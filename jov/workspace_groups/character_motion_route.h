// The route builder of the character motion lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/motion/character_motion_record.h"

namespace quor::jov {

/// The character studio at the record's morph preset and state as stored, its aerial kind and keeper archetype (one
/// outside its list giving "bicycle" and "dive").
std::string build_character_motion_route(const CharacterMotionMorphRecord& group);

}  // namespace quor::jov
