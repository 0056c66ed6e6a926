/*
 * Builds one football-life address from three words of the config, checking each against its own
 * list.
 */
#include "jov/workspace_groups/football_life_online_session_route.h"

#include <string>

#include "jov/rules/online/football_life_online_session_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_football_life_online_session_route(const ZuzadereViviStorageOnlineSessionConfig& group) {
    // The three checks are independent: an unlisted position changes only pos, to CF, and leaves
    // purpose and phase as stored.
    return "index.html#football-life?from=studio&flos=1&pos=" + route_word(group.position, kLifePositions, "CF") +
           "&purpose=" + route_word(group.session_purpose, kLifeSessionPurposes, "training") +
           "&phase=" + route_word(group.online_phase, kOnlineSessionPhases, "connecting");
}

}  // namespace quor::jov
