/*
 * Adds the record's preset to a fixed squad address; an empty preset still leaves "&preset=" at
 * the end.
 */
#include "jov/workspace_groups/tactics_v3_route.h"

#include <string>

#include "engine/core/text_util.h"
#include "jov/rules/tactics/tactics_v3_fields.h"

namespace quor::jov {

std::string build_tactics_v3_route(const TacticsV3Record& group) {
    return "index.html#career-squad?tactics=v3&preset=" + detail::percent_encode(group.preset_id);
}

}  // namespace quor::jov
