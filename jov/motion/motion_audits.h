// Runtime audit options of the motion directors (option, default argument, document builder).
#pragma once

#include <array>

#include "jov/motion/character_motion_director.h"
#include "jov/motion/rig_tuning_director.h"
#include "jov/rules/common/audit_option.h"

namespace quor::jov {

/// "--anim-rig-audit" (pose preset) and "--character-motion-audit" (director preset).
inline constexpr std::array<RuleAuditOption, 2> kMotionAuditOptions = {{
    {"--anim-rig-audit", "strike", &rig_audit_document},
    {"--character-motion-audit", "bicycle", &character_motion_audit_document},
}};

}  // namespace quor::jov
