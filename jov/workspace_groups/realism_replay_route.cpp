/*
 * Builds the live match address with realism switched on, adding the profile and the replay angle.
 * Each word falls back by itself when its list lacks it.
 */
#include "jov/workspace_groups/realism_replay_route.h"

#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/match_physics/realism_replay_fields.h"

namespace quor::jov {

std::string build_realism_match_route(const RealismReplayRecord& group) {
    const std::string_view profile =
        detail::is_listed(kRealismPresetIds, group.profile_id) ? std::string_view(group.profile_id) : "wyscout-pro";
    // Wrapping the string in a view avoids a temporary copy that would be gone before the address
    // is joined.
    const std::string_view angle =
        detail::is_listed(kReplayCameraAngles, group.replay_angle) ? std::string_view(group.replay_angle) : "broadcast";
    return "index.html#game?realism=1&profile=" + detail::percent_encode(profile) +
           "&replayAngle=" + detail::percent_encode(angle);
}

}  // namespace quor::jov
