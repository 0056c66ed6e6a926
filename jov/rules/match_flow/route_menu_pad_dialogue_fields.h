// The field rows of the route, menu, pad and dialogue lab's settings record (`route_menu_pad_dialogue_config.h`) and
// of what it shows beside them: each group key, its read and write rules, the payload's keys and the page's editor
// hints. Only what reads or writes the group, the payload or the page includes them; the record stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_config.h"

namespace quor::jov {

namespace route_menu_pad_fields {
using C = RouteMenuPadDialogueConfig;
using R = RouteConfig;
}  // namespace route_menu_pad_fields

/// The config's rows the workspace group, the studio's pull, the payload and the lab page need, in record order;
/// the group holds each setting as the lab's summaries see it (listed words, the side size, the slide wrapped, the
/// slots and the staff's numbers held to their ranges).
inline constexpr Field<RouteMenuPadDialogueConfig> kRouteMenuPadDialogueConfigFields[] = {
    field<&route_menu_pad_fields::C::preset_id>("presetId")
        .in_group(word(kRouteMenuPadDialoguePresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&route_menu_pad_fields::C::route, &route_menu_pad_fields::R::route_kind>("routeKind")
        .in_group(word(kRmpdRouteKinds), written_through(&normalize_rmpd_route_kind))
        .in_payload(),
    field<&route_menu_pad_fields::C::route, &route_menu_pad_fields::R::tournament_mode>("tournamentMode")
        .in_group(word(kRmpdTournamentModes))
        .in_payload(),
    // The view the group holds is the one the route resolves (a shown value, taken back by the pull).
    field<&route_menu_pad_fields::C::route, &route_menu_pad_fields::R::football_life_view>("footballLifeView"),
    field<&route_menu_pad_fields::C::route, &route_menu_pad_fields::R::street_side_size>("streetSideSize")
        .in_group(truncated(2, 6), written_through(&normalize_street_side_size))
        .in_payload()
        .edited(slider_hint("Street Side Size", "Sokak Takım Boyutu", 2, 6)),
    field<&route_menu_pad_fields::C::route, &route_menu_pad_fields::R::block_stale_draft>("blockStaleDraft")
        .edited(check_box_hint("Block Stale Career Draft", "Bayat Kariyer Taslağı Engelli")),
    field<&route_menu_pad_fields::C::route, &route_menu_pad_fields::R::friendly_redirect>("friendlyRedirect")
        .edited(check_box_hint("Friendly Redirect (?friendly)", "Dostluk Yönlendirmesi (?friendly)")),
    field<&route_menu_pad_fields::C::menu_section>("menuSection")
        .in_group(word(kRmpdMenuSections), written_through(&normalize_menu_section))
        .in_payload(),
    field<&route_menu_pad_fields::C::character_slide_index>("characterSlideIndex")
        .in_group(truncated(0, 2), written_through(&wrap_character_slide_index))
        .in_payload()
        .edited(slider_hint("Character Slide", "Karakter Slaytı", 0, 2)),
    field<&route_menu_pad_fields::C::reduced_motion>("reducedMotion").in_group(on_off()).in_payload(),
    field<&route_menu_pad_fields::C::gamepad_slot_count>("gamepadSlotCount")
        .in_group(truncated(1, kRmpdGamepadSlotCount), held_to_range())
        .in_payload()
        .edited(slider_hint("Active Slot Count", "Aktif Slot Sayısı", 1, kRmpdGamepadSlotCount)),
    field<&route_menu_pad_fields::C::gamepad_preset>("gamepadPreset")
        .in_group(word(kRmpdGamepadPresets), written_through(&normalize_rmpd_gamepad_preset))
        .in_payload(),
    field<&route_menu_pad_fields::C::movement_mode>("movementMode")
        .in_group(word(kRmpdMovementModes), written_through(&normalize_rmpd_movement_mode))
        .in_payload(),
    field<&route_menu_pad_fields::C::read_only_test>("readOnlyTest")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Read-Only Live Test", "Salt-Okunur Canlı Test")),
    field<&route_menu_pad_fields::C::exit_hold_ms>("exitHoldMs")
        .edited(slider_hint("Start+Select Exit Hold (ms)", "Start+Select Çıkış Süresi (ms)", 0, 1200)),
    field<&route_menu_pad_fields::C::dialogue_locale>("dialogueLocale")
        .in_group(word(kRmpdDialogueLocales), written_through(&normalize_rmpd_dialogue_locale))
        .in_payload(),
    field<&route_menu_pad_fields::C::dialogue_view>("dialogueView")
        .in_group(word(kRmpdDialogueViews), written_through(&normalize_rmpd_dialogue_view))
        .in_payload(),
    field<&route_menu_pad_fields::C::dialogue_approach>("dialogueApproach")
        .in_group(word(kRmpdDialogueApproaches), written_through(&normalize_rmpd_dialogue_approach))
        .in_payload(),
    field<&route_menu_pad_fields::C::staff_morale>("staffMorale")
        .in_group(truncated(0, 100), held_to_range())
        .in_payload()
        .edited(slider_hint("Staff Morale", "Personel Morali", 0, 100)),
    field<&route_menu_pad_fields::C::staff_workload>("staffWorkload")
        .in_group(truncated(0, 100), held_to_range())
        .in_payload()
        .edited(slider_hint("Workload", "İş Yükü", 0, 100)),
    field<&route_menu_pad_fields::C::contract_months_delta>("contractMonthsDelta")
        .in_group(truncated_choice(kRmpdContractMonthsDeltas))
        .in_payload(),
    field<&route_menu_pad_fields::C::contract_pay_percent>("contractPayPercent")
        .in_group(truncated_choice(kRmpdContractPayPercents))
        .in_payload(),
    field<&route_menu_pad_fields::C::contract_days_remaining>("contractDaysRemaining")
        .edited(slider_hint("Contract Days Remaining", "Sözleşme Kalan Gün", 30, 1000)),
};

/// The shown values' rows: written and read with the group, never taken back by their rows (the pull gives the
/// config the view the group holds in a step of its own).
inline constexpr Field<RouteMenuPadDialogueShown> kRouteMenuPadDialogueShownFields[] = {
    field<&RouteMenuPadDialogueShown::football_life_view>("zuzadereViviView")
        .in_group(word(kRmpdFootballLifeViews))
        .taken_by_step("the lab's pull step")
        .in_payload(),
    field<&RouteMenuPadDialogueShown::soundtrack_widget_visible>("soundtrackWidgetVisible")
        .in_group(on_off())
        .computed()
        .in_payload(),
    field<&RouteMenuPadDialogueShown::gamepad_swap_count>("gamepadSwapCount")
        .in_group(truncated(0, 999))
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kRouteMenuPadDialogueGroup = document_group_with_shown<kRouteMenuPadDialogueConfigFields, kRouteMenuPadDialogueShownFields>("routeMenuPadDialogue");

}  // namespace quor::jov
