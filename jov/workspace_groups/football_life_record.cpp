/*
 * Builds the life mode address from the snapshot's own chapter and episode, without changing the
 * snapshot.
 */
#include "jov/workspace_groups/football_life_record.h"

#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {

std::string ZuzadereViviWorkspaceSnapshot::build_football_life_route() const {
    // Only the chapter is checked: "ch9" becomes ch1_street, while episode_id goes out as stored.
    const std::string_view chapter = detail::is_listed(kFootballLifeChapterIds, chapter_id) ? std::string_view(chapter_id) : "ch1_street";
    return "index.html#football-life?chapter=" + detail::percent_encode(chapter) +
           "&episode=" + detail::percent_encode(episode_id);
}

}  // namespace quor::jov
