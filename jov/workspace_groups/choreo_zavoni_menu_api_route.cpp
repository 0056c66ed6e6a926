/*
 * Turns the lab's config into one of three page addresses. The preset id is compared first and
 * decides the page; only the fields that page uses are then read, each with its own range, list or
 * fallback.
 */
#include "jov/workspace_groups/choreo_zavoni_menu_api_route.h"

#include <string>
#include <string_view>

#include "engine/core/text_util.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/online/choreo_zavoni_menu_api_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_choreo_zavoni_menu_api_route(const ChoreoZavoniMenuApiConfig& group) {
    const ChoreoZavoniMenuApiConfig& g = group;
    if (g.preset_id == "setpieces-online-422-rejected")
        return "index.html#career-notifications?from=studio&czma=1&perPage=" + route_number(g.career_api_per_page, 1, 100);
    // The key must pass as an identifier with the limit 64, else "ball_place_freekick" is used.
    // Here the parameters form a real query; in the index.html addresses they follow the # and so
    // belong to the fragment.
    if (g.preset_id == "choreo-freekick-zavoni-menu-ok")
        return "choreoedit.html?from=studio&czma=1&choreo=" +
               detail::percent_encode(detail::is_identifier(g.choreo_key, 64) ? std::string_view(g.choreo_key)
                                                                                : "ball_place_freekick") +
               "&bone=" + (g.choreo_bone_mode ? "1" : "0");
    // Any other preset, an unknown or empty one included, ends here.
    return "index.html#menu?from=studio&czma=1&scene=" + route_word(g.menu.scene, kMenuScenes, "standard") +
           "&tab=" + route_word(g.menu.tactics_tab, kMenuTacticsTabs, "lineup") +
           "&zavoni=" + route_word(g.zavoni_library_mode, kZavoniLibraryModes, "zavoni");
}

}  // namespace quor::jov
