// The route builder of the anim tuning lab: the web game's relative address of the lab for its group.
#pragma once

#include <string>

#include "jov/motion/anim_tuning_record.h"

namespace quor::jov {

/// The web game's address of the animation tuning lab for its record as the group holds it (`group_form` of the
/// record's table): the animation editor at the clip (percent-encoded, not checked), the speed (1 when it is none of
/// the editor's), the mirror switch and the AI motion switch, amount (held to 0..1, 0 when not finite) and seed (held
/// to 0..5).
std::string build_anim_editor_route(const AnimTuningRecord& group);

}  // namespace quor::jov
