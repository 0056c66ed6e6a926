/*
 * Builds the player motor page address from two words of the record, each checked against its own
 * list before it is percent-encoded. One unlisted word does not affect the other: a bad preset
 * with a listed dribble mode still keeps that mode. The frame performance flag is fixed at 1.
 */
#include "jov/workspace_groups/player_motor_perf_route.h"

#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/match_physics/player_motor_perf_fields.h"

namespace quor::jov {

std::string build_player_motor_route(const PlayerMotorPerfRecord& group) {
    return "playermotor.html?preset=" +
           detail::percent_encode(detail::is_listed(kPlayerMotorPresetIds, group.preset_id) ? std::string_view(group.preset_id)
                                                                                  : "sprint-carry-arc") +
           "&dribble=" +
           detail::percent_encode(detail::is_listed(kPlayerDribbleModes, group.dribble_mode) ? std::string_view(group.dribble_mode)
                                                                                   : "sprint") +
           "&framePerf=1";
}

}  // namespace quor::jov
