/*
 * Opens the squad screen at the record's formation, or at "4-3-3" when the list lacks it.
 */
#include "jov/workspace_groups/play_style_adapter_route.h"

#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/tactics/play_style_adapter_fields.h"

namespace quor::jov {

std::string build_adapter_route(const PlayStyleAdapterRecord& group) {
    // The explicit view keeps the choice from making a temporary string, which would leave the
    // result dangling.
    const std::string_view shown =
        detail::is_listed(kPlayStyleAdapterFormations, group.formation) ? std::string_view(group.formation) : "4-3-3";
    return "index.html#career-squad?formation=" + detail::percent_encode(shown);
}

}  // namespace quor::jov
