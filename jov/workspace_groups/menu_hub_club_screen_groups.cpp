/*
 * Turns the records of seven labs into web addresses, and carries the same records to and from the
 * workspace document. Each route builder picks a page by comparing a preset or mode string with
 * fixed ids, the last return taking whatever matched none, and then fills in parameters whose
 * values are checked, clamped or reduced to a flag on the spot. The builders only read their
 * argument and share no state, so they can be called in any order. The group functions near the
 * end all work from one table that ties a record member and its field list to a JSON key.
 */
#include "jov/workspace_groups/menu_hub_club_screen_groups.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "jov/rules/career_labs/contract_hair_launch_penalty_fields.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_fields.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_fields.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_fields.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_fields.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_fields.h"
#include "jov/rules/online/choreo_zavoni_menu_api_fields.h"
#include "jov/workspace_groups/group_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace detail;


/// The value when it is one of the words, else the fallback, as it is (every candidate is a fixed word).
std::string menu_route_word(const std::string& value, std::span<const std::string_view> words,
                            std::string_view fallback) {
    // The comparison is exact, so a difference in case or a stray space makes a value miss the
    // list and take the fallback. Both arms are views, one into value and one into the caller's
    // fallback, and the outer std::string copies the chosen text before returning. Nothing is
    // escaped here, so a list that gains a word with a space or an ampersand needs
    // menu_route_value instead.
    return std::string(std::find(words.begin(), words.end(), value) != words.end() ? std::string_view(value) : fallback);
}

/// The value when it is one of the words, else the fallback, percent-encoded.
std::string menu_route_value(const std::string& value, std::span<const std::string_view> words,
                             std::string_view fallback) {
    // Encoding comes after the choice, so the list is matched against the raw value and the
    // fallback is encoded as well.
    return detail::percent_encode(menu_route_word(value, words, fallback));
}

// A number out of range moves to the nearer bound instead of a default: with bounds 1 and 100, 250
// gives "100" and 0 gives "1". std::clamp requires lo not to exceed hi.
std::string menu_route_number(int value, int lo, int hi) { return std::to_string(std::clamp(value, lo, hi)); }

}  // namespace

// --- choreography, Zavoni, menu and career API -------------------------------------------------------------

std::string build_choreo_zavoni_menu_api_route(const ChoreoZavoniMenuApiConfig& group) {
    const ChoreoZavoniMenuApiConfig& g = group;
    // In the index.html addresses the question mark follows the hash, so the parameters belong to
    // the fragment: a browser does not send them to the server, and the page's own script has to
    // parse them.
    if (g.preset_id == "setpieces-online-422-rejected")
        return "index.html#career-notifications?from=studio&czma=1&perPage=" + menu_route_number(g.career_api_per_page, 1, 100);
    // With no hash in this address the parameters form a real query. The choreography key has no
    // word list: a key that is_identifier accepts with the limit 64 is passed on, and another
    // becomes ball_place_freekick.
    if (g.preset_id == "choreo-freekick-zavoni-menu-ok")
        return "choreoedit.html?from=studio&czma=1&choreo=" +
               detail::percent_encode(detail::is_identifier(g.choreo_key, 64) ? std::string_view(g.choreo_key)
                                                                                : "ball_place_freekick") +
               "&bone=" + (g.choreo_bone_mode ? "1" : "0");
    // An empty or unknown preset lands here too. Each of the three values falls back by itself, so
    // one unlisted word leaves the other two as they were.
    return "index.html#menu?from=studio&czma=1&scene=" + menu_route_value(g.menu.scene, kMenuScenes, "standard") +
           "&tab=" + menu_route_value(g.menu.tactics_tab, kMenuTacticsTabs, "lineup") +
           "&zavoni=" + menu_route_value(g.zavoni_library_mode, kZavoniLibraryModes, "zavoni");
}

// --- figure, hub, builder and facilities -------------------------------------------------------------------

std::string build_figure_hub_builder_facilities_route(const FigureHubBuilderFacilitiesConfig& group) {
    const FigureHubBuilderFacilitiesConfig& g = group;
    if (g.preset_id == "figure-gk-mirror-kit-clash")
        return "character-studio.html?from=studio&fhbf=1&gk=" + menu_route_value(g.gk_archetype, kFigureGkArchetypes, "dive");
    if (g.preset_id == "figure-boots-local-hub-place-only")
        return "index.html#career-club?from=studio&fhbf=1&facility=" +
               menu_route_value(g.facilities_target_id, kFacilityIds, "stadium");
    // An owned count of 40 is written as 32 and a negative one as 0.
    if (g.preset_id == "figure-one-on-one-builder-cap32")
        return "index.html#career-builder?from=studio&fhbf=1&owned=" + menu_route_number(g.builder_owned_count, 0, 32);
    // A revision past 99999 stays at 99999, so beyond that point the address no longer tells
    // revisions apart.
    return "index.html#career?from=studio&fhbf=1&rev=" + menu_route_number(g.hub_revision, 0, 99999) +
           "&receipts=" + menu_route_number(g.hub_stored_receipts, 0, 96);
}

// --- milestones, tactics, boot and probe -------------------------------------------------------------------

std::string build_milestones_tactics_boot_probe_route(const MilestonesTacticsBootProbeConfig& group) {
    const MilestonesTacticsBootProbeConfig& g = group;
    // Worked out before the mode is tested because both the menu and the match address use it; the
    // recovery and training addresses ignore it.
    const std::string formation = menu_route_value(g.formation, kTacticsFormations, "4-3-3");
    // The football-life addresses in these builders carry a view parameter where the others carry
    // from=studio.
    if (g.route_mode == "fl_recovery")
        return "index.html#football-life?view=development&mtbp=1&drill=" +
               menu_route_value(g.weekly_drill_id, kWeeklyDrillIds, "drill_freekick");
    // A low frame count is raised, not refused: 60 becomes 128, and 10000 comes down to 7200.
    if (g.route_mode == "training")
        return "index.html#training?from=studio&mtbp=1&frames=" + menu_route_number(g.frame_perf_frames, 128, 7200);
    if (g.route_mode == "menu") return "index.html#menu?from=studio&mtbp=1&formation=" + formation;
    // Reached for any mode but the three above, an empty one included. A cadence of 0 is kept,
    // since the range starts there.
    return "index.html#game?from=studio&mtbp=1&formation=" + formation +
           "&cadence=" + menu_route_number(g.cadence_ticks, 0, 100000);
}

// --- phone, squads, settings and locker --------------------------------------------------------------------

std::string build_phone_squads_settings_locker_route(const PhoneSquadsSettingsLockerConfig& group) {
    const PhoneSquadsSettingsLockerConfig& g = group;
    if (g.preset_id == "locker-risk-pep-talk-es-phone")
        return "index.html#football-life?view=locker&pssl=1&chem=" + menu_route_number(g.team_chemistry, 0, 100);
    // From this builder on, words go through menu_route_word and into the address unescaped, which
    // works only while the listed words need no percent-encoding.
    if (g.preset_id == "all-white-classic-auto-third-kit")
        return "index.html#team-facility?from=studio&pssl=1&app=" + menu_route_word(g.phone_active_app, kPresidentPhoneApps, "home");
    if (g.preset_id == "phone-badge99-kit-clash-blocked")
        return "index.html#career-settings?from=studio&pssl=1&locale=" +
               menu_route_word(g.phone_locale, kPhoneLocales, "tr");
    // Both words come from the nested squads record but are checked against separate lists, so a
    // view mode is not accepted as an identity unless that list has it too.
    return "index.html#career-opponents?from=studio&pssl=1&identity=" +
           menu_route_word(g.squads.tactical_identity, kTacticalIdentities, "pressing") +
           "&view=" + menu_route_word(g.squads.view_mode, kSquadViewModes, "pitch");
}

// --- contract, hair, launch and penalty --------------------------------------------------------------------

std::string build_contract_hair_launch_penalty_route(const ContractHairLaunchPenaltyConfig& group) {
    const ContractHairLaunchPenaltyConfig& g = group;
    // The explicit std::string is needed: the literal and the chosen "1" or "0" are both plain
    // character pointers, which cannot be added.
    if (g.preset_id == "contract-review-online-live-sudden-death")
        return std::string("index.html#team-facility?from=studio&chlp=1&minigame=consolePenalty&sd=") +
               (g.sudden_death ? "1" : "0");
    // A brush of 4 pixels is written as 6 and one of 60 as 48.
    if (g.preset_id == "free-agent-hair-clear-route-recover-watch-only")
        return "character-studio.html?from=studio&chlp=1&hairTool=" +
               menu_route_word(g.hair.active_tool, kHairTools, "paint") +
               "&brush=" + menu_route_number(g.hair.brush_px, 6, 48);
    if (g.preset_id == "contract-rejected-hair-strip-versus-blocked")
        return "index.html#career-transfers?from=studio&chlp=1&role=" +
               menu_route_word(g.squad_role, kContractSquadRoles, "star");
    return "index.html#game?from=studio&chlp=1&sides=" +
           menu_route_word(g.launch.side_select_mode, kSideSelectModes, "free") +
           "&lab=" + menu_route_word(g.launch.native_lab, kLaunchNativeLabs, "none");
}

// --- trophies, finances, friendly and media ----------------------------------------------------------------

std::string build_trophies_finances_friendly_media_route(const TrophiesFinancesFriendlyMediaConfig& group) {
    const TrophiesFinancesFriendlyMediaConfig& g = group;
    // The || binds tighter than the ?:, so either flag alone gives locked=1, and 0 needs both to
    // be off.
    if (g.preset_id == "finances-sim-lock-409-friendly-terminal-422")
        return std::string("index.html#career-finances?from=studio&tffm=1&locked=") +
               (g.server_tour_lock || g.expense_409_pending ? "1" : "0");
    if (g.preset_id == "trophies-complete-hof-doc-premiere-national")
        return "index.html#football-life?view=media&tffm=1&chapter=" +
               menu_route_word(g.media_chapter_id, kMediaChapterIds, "ch5_league_glory") +
               "&rep=" + menu_route_number(g.fan_reputation, 0, 100);
    if (g.preset_id == "friendly-retryable-429-draw-refund-academy")
        return "index.html#career-online?from=studio&tffm=1&status=" +
               menu_route_word(g.friendly_status, kFriendlyStatuses, "in_progress") +
               "&fee=" + menu_route_number(g.friendly_entry_fee, 0, 10000);
    // The two ranges start differently: zero trophies stays 0, but a rank of 0 is written as 1.
    return "index.html#football-life?view=trophies&tffm=1&trophies=" + menu_route_number(g.trophies_unlocked, 0, 7) +
           "&rank=" + menu_route_number(g.ballon_dor_rank, 1, 5);
}

// --- cup, replay, bridge and choreography ------------------------------------------------------------------

std::string build_cup_replay_bridge_choreo_route(const CupReplayBridgeChoreoConfig& group) {
    const CupReplayBridgeChoreoConfig& g = group;
    // The team count is tested, not clamped: a count that is_cup_team_count refuses becomes 16,
    // however near it was to an accepted one. Only the league and cup addresses use it.
    const std::string teams = std::to_string(is_cup_team_count(g.cup_team_count) ? g.cup_team_count : 16);
    // Any tackle version but 1 is written as v2, so 0 and 3 give v2 as well.
    if (g.preset_id == "cup-32-pad-limit-online-lockstep-blocked")
        return "index.html#game?from=studio&crbc=1&set-piece-stinger=" +
               menu_route_word(g.stinger_mode, kRestartStingerModes, "auto") +
               "&slide=v" + (g.sliding_tackle_version == 1 ? "1" : "2");
    if (g.preset_id == "cup-groups-fl-authority-stinger-off-choreo-disabled")
        return "choreoedit.html?from=studio&crbc=1&ball=" +
               menu_route_word(g.choreo_ball_mode, kChoreoRunnerBallModes, "hand_r") +
               "&ease=" + menu_route_word(g.choreo_ease, kChoreoRunnerEases, "smooth");
    if (g.preset_id == "cup-league-14w-qa-halftime-override-choreo-explicit")
        return "index.html#league?from=studio&crbc=1&teams=" + teams + "&halftime=" +
               (g.halftime_card_enabled ? "1" : "0");
    // The number of humans is held to 1 through 4, so 0 is written as 1 and 6 as 4.
    return "index.html#cup?from=studio&crbc=1&teams=" + teams + "&humans=" +
           menu_route_number(g.human_player_count, 1, 4) +
           "&mode=" + menu_route_word(g.competition_format, kCupCompetitionFormats, "bracket");
}

namespace detail {

// The one list behind writing, reading, listing and pulling, so a lab added here joins all four at
// once, and one left out is skipped by all four. The quoted key is the name the group has in saved
// documents; after a rename, a document with the old key no longer reaches its record.
constexpr GroupEntry<MenuHubClubScreenLabWorkspaces> kMenuHubClubScreenGroups[] = {
    group<&MenuHubClubScreenLabWorkspaces::choreo_zavoni_menu_api, kChoreoZavoniMenuApiConfigFields>("choreoZavoniMenuApi"),
    group<&MenuHubClubScreenLabWorkspaces::figure_hub_builder_facilities, kFigureHubBuilderFacilitiesConfigFields>("figureHubBuilderFacilities"),
    group<&MenuHubClubScreenLabWorkspaces::milestones_tactics_boot_probe, kMilestonesTacticsBootProbeConfigFields>("milestonesTacticsBootProbe"),
    group<&MenuHubClubScreenLabWorkspaces::phone_squads_settings_locker, kPhoneSquadsSettingsLockerConfigFields>("phoneSquadsSettingsLocker"),
    group<&MenuHubClubScreenLabWorkspaces::contract_hair_launch_penalty, kContractHairLaunchPenaltyConfigFields>("contractHairLaunchPenalty"),
    group<&MenuHubClubScreenLabWorkspaces::trophies_finances_friendly_media, kTrophiesFinancesFriendlyMediaConfigFields>("trophiesFinancesFriendlyMedia"),
    group<&MenuHubClubScreenLabWorkspaces::cup_replay_bridge_choreo, kCupReplayBridgeChoreoConfigFields>("cupReplayBridgeChoreo"),
};

// The source comes before the destination in these calls: records then document here, document
// then records when reading.
void write_menu_hub_club_screen_groups(json& document, const MenuHubClubScreenLabWorkspaces& records) {
    write_groups(kMenuHubClubScreenGroups, records, document);
}

// Because a missing group leaves its record alone, what the caller passes in decides the result
// for it: a freshly built record gives defaults, a used one keeps its earlier values.
void read_menu_hub_club_screen_groups(const json& document, MenuHubClubScreenLabWorkspaces& records) {
    read_groups(kMenuHubClubScreenGroups, document, records);
}

// Takes no record, so what is listed depends on the table and not on any document's values.
void list_menu_hub_club_screen_groups(std::vector<GroupLeaves>& groups) { list_groups(kMenuHubClubScreenGroups, groups); }

// Both arguments have the same type, so their order matters: document is only read, and studio is
// the one that changes.
void pull_menu_hub_club_screen_groups(const MenuHubClubScreenLabWorkspaces& document, MenuHubClubScreenLabWorkspaces& studio) { pull_groups(kMenuHubClubScreenGroups, document, studio); }

}  // namespace detail

// The body runs after the members have taken their own defaults, so it only has to adjust the
// records that differ; the four labs not named here keep their defaults untouched.
MenuHubClubScreenLabWorkspaces::MenuHubClubScreenLabWorkspaces() {
    // The figure lab's termination due has always started at 12500 (the default preset's is 200000, the
    // facilities summary's figure).
    figure_hub_builder_facilities.facilities_termination_due = 12500;
    // The trophies and cup records start as their groups hold the default config (the friendly's "started" and
    // "home" as "in_progress" and "host"), so a fresh document reads back equal.
    trophies_finances_friendly_media = group_form(kTrophiesFinancesFriendlyMediaConfigFields, trophies_finances_friendly_media);
    // The field table must be the one the cup entry of the group list uses; with another, a fresh
    // record could differ from the same record after writing and reading.
    cup_replay_bridge_choreo = group_form(kCupReplayBridgeChoreoConfigFields, cup_replay_bridge_choreo);
}

}  // namespace quor::jov
