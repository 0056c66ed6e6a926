// Records of the seven menu, hub and club-screen labs and their workspace groups. Whole numbers are cut toward
// zero before their clamp or set test; the two fractions of these labs are held to their range with an infinity
// going to the bound of its sign. A lab with a snapshot record of its own has static validators and a route
// builder giving the web game's relative address of its lab; the others hold their director's config itself,
// read and written through the config's field table, with free route builders.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/career_labs/contract_hair_launch_penalty_config.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_config.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_config.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_config.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_config.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_config.h"
#include "jov/rules/online/choreo_zavoni_menu_api_config.h"

namespace quor::jov {

/// The web game's address of the choreography, Zavoni, menu and career API lab for its config as the group holds
/// it (`group_form` of the config's table): the notifications page, the choreography editor or the menu, chosen by
/// the preset; a value outside what the group accepts gives the page's default.
std::string build_choreo_zavoni_menu_api_route(const ChoreoZavoniMenuApiConfig& group);

/// The web game's address of the figure, hub, builder and facilities lab for its config as the group holds it
/// (`group_form` of the config's table): the character studio, the club, the builder or the career hub page, chosen
/// by the preset; a value outside what the group accepts gives the page's default.
std::string build_figure_hub_builder_facilities_route(const FigureHubBuilderFacilitiesConfig& group);

/// The web game's address of the milestones, tactics, boot and probe lab for its config as the group holds it
/// (`group_form` of the config's table): the page the boot route mode names (the preset plays no part); a value
/// outside what the group accepts gives the page's default.
std::string build_milestones_tactics_boot_probe_route(const MilestonesTacticsBootProbeConfig& group);

/// The web game's address of the phone, squads, settings and locker lab for its config as the group holds it
/// (`group_form` of the config's table): the locker, facility, settings or opponents page, chosen by the preset; a
/// value outside what the group accepts gives the page's default.
std::string build_phone_squads_settings_locker_route(const PhoneSquadsSettingsLockerConfig& group);

/// The web game's address of the contract, hair, launch and penalty lab for its config as the group holds it
/// (`group_form` of the config's table): the penalty mini-game, the hair editor, the transfers or the match page,
/// chosen by the preset; a value outside what the group accepts gives the page's default.
std::string build_contract_hair_launch_penalty_route(const ContractHairLaunchPenaltyConfig& group);

/// The web game's address of the trophies, finances, friendly and media lab for its config as the group holds it
/// (`group_form` of the config's table): the finances, media, online or trophies page, chosen by the preset; a
/// value outside what the group accepts gives the page's default.
std::string build_trophies_finances_friendly_media_route(const TrophiesFinancesFriendlyMediaConfig& group);

/// The web game's address of the cup, replay, bridge and choreography lab for its config as the group holds it
/// (`group_form` of the config's table): the match, choreography editor, league or cup page, chosen by the
/// preset; a value outside what the group accepts gives the page's default.
std::string build_cup_replay_bridge_choreo_route(const CupReplayBridgeChoreoConfig& group);

/// The seven records, as the workspace document holds them.
struct MenuHubClubScreenLabWorkspaces {
    /// A fresh document's records: each group's defaults, but for the groups that have always started from other
    /// values than their record's own (set in the constructor, each with why).
    MenuHubClubScreenLabWorkspaces();

    ChoreoZavoniMenuApiConfig choreo_zavoni_menu_api;
    FigureHubBuilderFacilitiesConfig figure_hub_builder_facilities;
    MilestonesTacticsBootProbeConfig milestones_tactics_boot_probe;
    PhoneSquadsSettingsLockerConfig phone_squads_settings_locker;
    ContractHairLaunchPenaltyConfig contract_hair_launch_penalty;
    TrophiesFinancesFriendlyMediaConfig trophies_finances_friendly_media;
    CupReplayBridgeChoreoConfig cup_replay_bridge_choreo;

    bool operator==(const MenuHubClubScreenLabWorkspaces&) const = default;
};

namespace detail {

/// Stores every one of these groups under its key in the document object, replacing what was there.
void write_menu_hub_club_screen_groups(nlohmann::json& document, const MenuHubClubScreenLabWorkspaces& records);
/// Applies every one of these groups that is present and an object onto its record; anything else is left alone.
void read_menu_hub_club_screen_groups(const nlohmann::json& document, MenuHubClubScreenLabWorkspaces& records);

}  // namespace detail
}  // namespace quor::jov
