// What the route, menu, pad and dialogue lab shows: four records computed from its settings, with the
// field tables of the audit document ("route", "menu", "gamepad", "dialogue"). Member defaults are the
// default preset's results.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

struct RmpdRouteSummary {
    std::string route_kind = "menu";
    std::string resolved_hash = "#menu";
    bool career_entry_route = false;
    std::string career_tour_kind = "none";
    std::string football_life_view = "hub";
    bool soundtrack_widget_visible = true;
    bool stale_draft_blocked = false;
    bool friendly_redirect = false;
    bool control_plan_complete = true;
    bool match_launch_allowed = true;
    std::int32_t street_side_size = 3;
    std::int32_t load_sequence = 1;
};

struct RmpdMenuHomeSummary {
    std::string active_section = "matches";
    std::int32_t section_index = 0;
    std::string progress_label = "01 / 03";
    std::int32_t character_index = 0;
    std::string active_character_key = "player";
    std::string active_character_button = "#btn-match";
    bool auto_slider_running = true;
    bool scroll_locked = false;
    bool swipe_would_advance = false;
    std::int32_t shoulder_step_delta = 0;
    std::int32_t section_count = 3;
    std::int32_t action_binding_count = 20;
};

struct RmpdGamepadSummary {
    std::int32_t slot_count = 2;
    std::int32_t slot0_pad_index = 0;
    std::int32_t slot1_pad_index = 1;
    bool unique_assignments_valid = true;
    std::string gamepad_preset = "default";
    std::string movement_mode = "analog";
    bool read_only_test = false;
    bool live_test_exit_triggered = false;
    bool remap_edge_detected = false;
    std::int32_t remap_edge_button = -1;
    std::int32_t swap_count = 0;
    std::int32_t button_count = 17;
};

struct RmpdStaffDialogueSummary {
    std::string locale = "tr";
    std::string active_view = "main";
    std::string approach = "inspire";
    std::string workload_tone = "good";
    bool shorten12_allowed = true;
    bool shorten6_allowed = true;
    std::string contract_decision = "accepted";
    std::int32_t cash_due_now = 128000;
    std::int32_t total_net_loss = 128000;
    bool operation_guard_valid = true;
    bool stale_async_blocked = false;
    std::int32_t morale = 78;
    std::int32_t workload = 62;
};

inline constexpr Field<RmpdRouteSummary> kRmpdRouteFields[] = {
    field<&RmpdRouteSummary::route_kind>("routeKind"),
    field<&RmpdRouteSummary::resolved_hash>("resolvedHash"),
    field<&RmpdRouteSummary::career_entry_route>("careerEntryRoute"),
    field<&RmpdRouteSummary::career_tour_kind>("careerTourKind"),
    field<&RmpdRouteSummary::football_life_view>("zuzadereViviView"),
    field<&RmpdRouteSummary::soundtrack_widget_visible>("soundtrackWidgetVisible"),
    field<&RmpdRouteSummary::stale_draft_blocked>("staleDraftBlocked"),
    field<&RmpdRouteSummary::friendly_redirect>("friendlyRedirect", {}, {}, FieldPrint::kHidden),
    field<&RmpdRouteSummary::control_plan_complete>("controlPlanComplete"),
    field<&RmpdRouteSummary::match_launch_allowed>("matchLaunchAllowed"),
    field<&RmpdRouteSummary::street_side_size>("streetSideSize"),
    field<&RmpdRouteSummary::load_sequence>("loadSequence"),
};

inline constexpr Field<RmpdMenuHomeSummary> kRmpdMenuFields[] = {
    field<&RmpdMenuHomeSummary::active_section>("activeSection"),
    field<&RmpdMenuHomeSummary::section_index>("sectionIndex"),
    field<&RmpdMenuHomeSummary::progress_label>("progressLabel"),
    field<&RmpdMenuHomeSummary::character_index>("characterIndex", {}, {}, FieldPrint::kHidden),
    field<&RmpdMenuHomeSummary::active_character_key>("activeCharacterKey"),
    field<&RmpdMenuHomeSummary::active_character_button>("activeCharacterButton"),
    field<&RmpdMenuHomeSummary::auto_slider_running>("autoSliderRunning"),
    field<&RmpdMenuHomeSummary::scroll_locked>("scrollLocked"),
    field<&RmpdMenuHomeSummary::swipe_would_advance>("swipeWouldAdvance"),
    field<&RmpdMenuHomeSummary::shoulder_step_delta>("shoulderStepDelta"),
    field<&RmpdMenuHomeSummary::section_count>("sectionCount", {}, {}, FieldPrint::kHidden),
    field<&RmpdMenuHomeSummary::action_binding_count>("actionBindingCount"),
};

inline constexpr Field<RmpdGamepadSummary> kRmpdGamepadFields[] = {
    field<&RmpdGamepadSummary::slot_count>("slotCount"),
    field<&RmpdGamepadSummary::slot0_pad_index>("slot0PadIndex"),
    field<&RmpdGamepadSummary::slot1_pad_index>("slot1PadIndex"),
    field<&RmpdGamepadSummary::unique_assignments_valid>("uniqueAssignmentsValid"),
    field<&RmpdGamepadSummary::gamepad_preset>("presetId"),
    field<&RmpdGamepadSummary::movement_mode>("movementMode"),
    field<&RmpdGamepadSummary::read_only_test>("readOnlyTest"),
    field<&RmpdGamepadSummary::live_test_exit_triggered>("liveTestExitTriggered"),
    field<&RmpdGamepadSummary::remap_edge_detected>("remapEdgeDetected"),
    field<&RmpdGamepadSummary::remap_edge_button>("remapEdgeButton"),
    field<&RmpdGamepadSummary::swap_count>("swapCount"),
    field<&RmpdGamepadSummary::button_count>("buttonCount", {}, {}, FieldPrint::kHidden),
};

inline constexpr Field<RmpdStaffDialogueSummary> kRmpdDialogueFields[] = {
    field<&RmpdStaffDialogueSummary::locale>("locale"),
    field<&RmpdStaffDialogueSummary::active_view>("activeView"),
    field<&RmpdStaffDialogueSummary::approach>("approach"),
    field<&RmpdStaffDialogueSummary::workload_tone>("workloadTone"),
    field<&RmpdStaffDialogueSummary::shorten12_allowed>("shorten12Allowed"),
    field<&RmpdStaffDialogueSummary::shorten6_allowed>("shorten6Allowed"),
    field<&RmpdStaffDialogueSummary::contract_decision>("contractDecision"),
    field<&RmpdStaffDialogueSummary::cash_due_now>("cashDueNow"),
    field<&RmpdStaffDialogueSummary::total_net_loss>("totalNetLoss"),
    field<&RmpdStaffDialogueSummary::operation_guard_valid>("operationGuardValid"),
    field<&RmpdStaffDialogueSummary::stale_async_blocked>("staleAsyncBlocked"),
    field<&RmpdStaffDialogueSummary::morale>("morale"),
    field<&RmpdStaffDialogueSummary::workload>("workload"),
};

}  // namespace quor::jov
