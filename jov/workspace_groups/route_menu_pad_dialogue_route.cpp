/*
 * Chooses among three pages by the route kind and adds the settings each page takes. The kind is
 * checked first, so an unlisted one becomes "menu" and reaches the last return. Locale and slots
 * are prepared before the branches because more than one page uses them.
 */
#include "jov/workspace_groups/route_menu_pad_dialogue_route.h"

#include <string>
#include <string_view>

#include "jov/rules/common/group_read.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_route_menu_pad_dialogue_route(const RouteMenuPadDialogueConfig& group) {
    const RouteMenuPadDialogueConfig& g = group;
    const std::string_view kind =
        detail::is_listed(kRmpdRouteKinds, g.route.route_kind) ? std::string_view(g.route.route_kind) : "menu";
    const std::string locale = route_word(g.dialogue_locale, kRmpdDialogueLocales, "tr");
    // The slot count is given the bounds 1 to 12 and appears in all three addresses.
    const std::string slots = route_number(g.gamepad_slot_count, 1, 12);
    if (kind == "career") return "index.html#team-facility?from=studio&rmpd=1&locale=" + locale + "&slots=" + slots;
    // The street address carries the side size, bounded by 2 and 6, and leaves the locale out.
    if (kind == "street")
        return "index.html#game?from=studio&rmpd=1&street=1&size=" +
               route_number(g.route.street_side_size, 2, 6) + "&slots=" + slots;
    return "index.html#menu?from=studio&rmpd=1&section=" +
           route_word(g.menu_section, kRmpdMenuSections, "matches") + "&locale=" + locale + "&slots=" + slots;
}

}  // namespace quor::jov
