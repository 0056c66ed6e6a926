/*
 * Chooses one of four pages by an exact match on the preset id, then adds only the settings that
 * page uses; the trophies page is the last return, so it also serves a preset that matches none of
 * the three tests.
 */
#include "jov/workspace_groups/trophies_finances_friendly_media_route.h"

#include <string>

#include "jov/rules/career_labs/trophies_finances_friendly_media_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_trophies_finances_friendly_media_route(const TrophiesFinancesFriendlyMediaConfig& group) {
    const TrophiesFinancesFriendlyMediaConfig& g = group;
    // The lock flag joins two causes: a tour lock or a pending expense is enough by itself for
    // "locked=1".
    if (g.preset_id == "finances-sim-lock-409-friendly-terminal-422")
        return "index.html#career-finances?from=studio&tffm=1&locked=" +
               std::string(g.server_tour_lock || g.expense_409_pending ? "1" : "0");
    if (g.preset_id == "trophies-complete-hof-doc-premiere-national")
        return "index.html#football-life?view=media&tffm=1&chapter=" +
               route_word_as_is(g.media_chapter_id, kMediaChapterIds, "ch5_league_glory") +
               "&rep=" + route_number(g.fan_reputation, 0, 100);
    if (g.preset_id == "friendly-retryable-429-draw-refund-academy")
        return "index.html#career-online?from=studio&tffm=1&status=" +
               route_word_as_is(g.friendly_status, kFriendlyStatuses, "in_progress") +
               "&fee=" + route_number(g.friendly_entry_fee, 0, 10000);
    return "index.html#football-life?view=trophies&tffm=1&trophies=" + route_number(g.trophies_unlocked, 0, 7) +
           "&rank=" + route_number(g.ballon_dor_rank, 1, 5);
}

}  // namespace quor::jov
