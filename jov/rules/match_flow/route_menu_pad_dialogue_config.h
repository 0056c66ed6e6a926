// Settings of the route, menu, pad and dialogue lab: the hash route and its competition gate, the home menu,
// the gamepad slots and the facility staff dialogue. The default member values are the default preset. The config
// is also the settings half of the lab's workspace group record; the other half holds what the lab shows beside it
// (the life-mode view the route resolves, the soundtrack widget and the swap count).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/config_and_shown.h"

namespace quor::jov {

/// Pads and the most slots.
inline constexpr std::int32_t kRmpdGamepadSlotCount = 12;

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kRouteMenuPadDialoguePresetIds{
    "home-matches-dual-pad", "street-3v3-live-pad-test", "cup-knockout-4pad-swap", "career-facility-staff-fire"};
/// The route kinds; an unlisted kind is the first ("menu").
inline constexpr std::string_view kRmpdRouteKinds[] = {"menu",   "game",     "career",   "models",
                                                       "squads", "street",   "training", "football-life"};
/// The competition modes a route may ask for; an unlisted one counts as "none".
inline constexpr std::string_view kRmpdTournamentModes[] = {"none", "cup", "league", "penalty", "nations-cup"};
/// The life-mode views a route may open; an unlisted one is the first ("hub").
inline constexpr std::string_view kRmpdFootballLifeViews[] = {"hub", "home", "phone", "development"};
/// The home menu's three sections, in stepping order.
inline constexpr std::string_view kRmpdMenuSections[] = {"matches", "competitions", "career"};
/// The gamepad button layouts; an unlisted one is the first ("default").
inline constexpr std::string_view kRmpdGamepadPresets[] = {"default", "alternate", "two-button", "custom"};
/// The movement modes; anything but "dpad" is the first ("analog").
inline constexpr std::string_view kRmpdMovementModes[] = {"analog", "dpad"};
/// The dialogue's languages; an unlisted one is the first ("tr").
inline constexpr std::string_view kRmpdDialogueLocales[] = {"tr", "en", "es", "zh"};
/// The dialogue's views; an unlisted one is the first ("main").
inline constexpr std::string_view kRmpdDialogueViews[] = {"main",   "mind",   "work",     "fire",
                                                          "status", "result", "contract", "encourage"};
/// The talk approaches; an unlisted one is the first ("inspire").
inline constexpr std::string_view kRmpdDialogueApproaches[] = {"inspire", "listen", "recognize", "challenge"};
/// The contract changes in months the dialogue offers.
inline constexpr int kRmpdContractMonthsDeltas[] = {-12, -6, 6, 12, 24};
/// The pay offers in percent of the current wage.
inline constexpr int kRmpdContractPayPercents[] = {90, 100, 110, 120};

/// The kind when listed, else "menu".
std::string normalize_rmpd_route_kind(std::string_view kind);
/// The view when listed, else "hub".
std::string normalize_rmpd_football_life_view(std::string_view view);
/// "career" for "career" and "football-life", "competitions", else "matches".
std::string normalize_menu_section(std::string_view section);
/// The layout when listed, else "default".
std::string normalize_rmpd_gamepad_preset(std::string_view preset);
/// "dpad" stays "dpad"; anything else is "analog".
std::string normalize_rmpd_movement_mode(std::string_view mode);
/// The language when listed, else "tr".
std::string normalize_rmpd_dialogue_locale(std::string_view locale);
/// The view when listed, else "main".
std::string normalize_rmpd_dialogue_view(std::string_view view);
/// The approach when listed, else "inspire".
std::string normalize_rmpd_dialogue_approach(std::string_view approach);
/// A street side of 2..6 players stays; any other size is 3 (not a clamp).
constexpr std::int32_t normalize_street_side_size(std::int32_t size) { return size >= 2 && size <= 6 ? size : 3; }
/// The character slide wrapped into 0..2.
constexpr std::int32_t wrap_character_slide_index(std::int32_t index) { return ((index % 3) + 3) % 3; }

/// The hash route and what it asks for.
struct RouteConfig {
    std::string route_kind = "menu";
    std::string route_hash = "#menu";
    std::string tournament_mode = "none";
    std::string football_life_view = "hub";
    std::int32_t street_side_size = 3;
    bool street_goalkeeper = true;
    bool spare_route_flag = false;
    bool block_stale_draft = false;
    bool friendly_redirect = false;
    std::int32_t plan_human_count = 1;
    std::int32_t plan_pad_count = 2;
    bool launch_ready = true;
    std::int32_t load_sequence = 1;

    friend bool operator==(const RouteConfig&, const RouteConfig&) = default;
};

struct RouteMenuPadDialogueConfig {
    std::string preset_id = "home-matches-dual-pad";
    RouteConfig route;
    // Home menu.
    std::string menu_section = "matches";
    std::int32_t character_slide_index = 0;
    bool reduced_motion = false;
    bool l1_held = false;
    bool r1_held = false;
    double swipe_delta_x = 0.0;
    std::int32_t viewport_height = 800;
    // Gamepads.
    std::int32_t gamepad_slot_count = 2;
    std::array<std::int32_t, kRmpdGamepadSlotCount> slot_pads{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::string gamepad_preset = "default";
    std::string movement_mode = "analog";
    bool read_only_test = false;
    std::int32_t exit_hold_ms = 0;
    bool remap_armed = false;
    std::uint32_t previous_buttons = 0;
    std::uint32_t current_buttons = 0;
    std::int32_t swap_count = 0;
    // Staff dialogue.
    std::string dialogue_locale = "tr";
    std::string dialogue_view = "main";
    std::string dialogue_approach = "inspire";
    std::int32_t staff_morale = 78;
    std::int32_t staff_aux_a = 74;
    std::int32_t staff_aux_b = 81;
    std::int32_t staff_workload = 62;
    std::int32_t contract_months_delta = 12;
    std::int32_t contract_pay_percent = 110;
    std::int32_t contract_days_remaining = 420;
    std::int32_t cash_base = 120000;
    std::int32_t cash_extra = 18000;
    std::int32_t cash_credit = 10000;
    std::int32_t guard_session = 1;
    std::int32_t guard_sequence = 1;
    std::int32_t callback_session = 1;
    std::int32_t callback_sequence = 1;

    friend bool operator==(const RouteMenuPadDialogueConfig&, const RouteMenuPadDialogueConfig&) = default;
};

/// What the route, menu, pad and dialogue lab shows beside its settings, as its workspace group holds it.
struct RouteMenuPadDialogueShown {
    std::string football_life_view = "hub";  ///< the life-mode view the route resolves (the route's own on a life route)
    bool soundtrack_widget_visible = true;   ///< on the menu route only
    std::int32_t gamepad_swap_count = 0;     ///< swaps made, never negative

    bool operator==(const RouteMenuPadDialogueShown&) const = default;
};

/// The lab's workspace group record: the config and what the lab showed when it was copied.
using RouteMenuPadDialogueGroupRecord = ConfigAndShown<RouteMenuPadDialogueConfig, RouteMenuPadDialogueShown>;

}  // namespace quor::jov
