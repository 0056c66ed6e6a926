/*
 * Turns an animation tuning record into an editor address, bounding its numbers first so that the
 * query holds finite values in range.
 */
#include "jov/workspace_groups/anim_tuning_route.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/text_util.h"
#include "jov/motion/anim_tuning_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {

std::string build_anim_editor_route(const AnimTuningRecord& group) {
    const AnimTuningRecord& g = group;
    const float shown_speed = is_anim_playback_speed(g.speed) ? g.speed : 1.0f;
    // The finite test has to come before the clamp, because std::clamp hands a NaN back unchanged;
    // an infinite amount also gives 0 here, not 1.
    const float amount = std::isfinite(g.ai_motion_amount) ? std::clamp(g.ai_motion_amount, 0.0f, 1.0f) : 0.0f;
    return "cppanimedit.html?clip=" + detail::percent_encode(g.clip_path) +
           "&speed=" + detail::format_fixed2(static_cast<double>(shown_speed)) + "&mirror=" + (g.mirrored ? "1" : "0") +
           "&aiMotion=" + (g.ai_motion_enabled ? "1" : "0") +
           "&aiMotionAmount=" + detail::format_fixed2(static_cast<double>(amount)) +
           "&aiMotionSeed=" + std::to_string(std::clamp(g.ai_motion_seed, 0, 5));
}

}  // namespace quor::jov
