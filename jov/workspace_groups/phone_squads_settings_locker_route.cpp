/*
 * Picks one of four pages by the exact preset id and adds the few values that page takes. The
 * opponents page is the last return, so it also serves every preset id not named above it. Each
 * address carries "pssl=1", whichever page is chosen.
 */
#include "jov/workspace_groups/phone_squads_settings_locker_route.h"

#include <string>

#include "jov/rules/career_labs/phone_squads_settings_locker_fields.h"
#include "jov/workspace_groups/lab_route.h"

namespace quor::jov {

std::string build_phone_squads_settings_locker_route(const PhoneSquadsSettingsLockerConfig& group) {
    const PhoneSquadsSettingsLockerConfig& g = group;
    // The locker address is the one branch without "from=studio"; its chemistry is given the
    // bounds 0 to 100.
    if (g.preset_id == "locker-risk-pep-talk-es-phone")
        return "index.html#football-life?view=locker&pssl=1&chem=" + route_number(g.team_chemistry, 0, 100);
    if (g.preset_id == "all-white-classic-auto-third-kit")
        return "index.html#team-facility?from=studio&pssl=1&app=" + route_word_as_is(g.phone_active_app, kPresidentPhoneApps, "home");
    if (g.preset_id == "phone-badge99-kit-clash-blocked")
        return "index.html#career-settings?from=studio&pssl=1&locale=" +
               route_word_as_is(g.phone_locale, kPhoneLocales, "tr");
    // Identity and view mode are read from the nested squads record, not from the top level as in
    // the other branches.
    return "index.html#career-opponents?from=studio&pssl=1&identity=" +
           route_word_as_is(g.squads.tactical_identity, kTacticalIdentities, "pressing") +
           "&view=" + route_word_as_is(g.squads.view_mode, kSquadViewModes, "pitch");
}

}  // namespace quor::jov
