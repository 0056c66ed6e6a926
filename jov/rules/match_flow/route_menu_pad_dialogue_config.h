// Settings of the route, menu, pad and dialogue lab: the hash route and its competition gate, the home menu,
// the gamepad slots and the facility staff dialogue. The default member values are the default preset.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quor::jov {

/// Pads and the most slots.
inline constexpr std::int32_t kRmpdGamepadSlotCount = 12;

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

}  // namespace quor::jov
