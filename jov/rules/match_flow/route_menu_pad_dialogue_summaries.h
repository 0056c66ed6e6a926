// What the route, menu, pad and dialogue lab shows: four records computed from its settings, with the
// field tables of the audit document ("route", "menu", "gamepad", "dialogue"). Member defaults are the
// default preset's results.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

// Each member is stored on its own and nothing here derives one from another, so the defaults have
// to agree by hand: route_kind "menu" goes with resolved_hash "#menu", and career_entry_route
// false goes with career_tour_kind "none". If the default preset's route changes, change the whole
// matching set together.
struct RouteSummary {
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

// Describes two separate positions, the menu section and the character slide. Each has a
// zero-based index with text that must match it, so changing one index default alone leaves the
// record contradicting itself.
struct MenuHomeSummary {
    std::string active_section = "matches";
    std::int32_t section_index = 0;
    // Counts from one and pads both numbers to two digits: section_index 0 with section_count 3
    // reads "01 / 03".
    std::string progress_label = "01 / 03";
    std::int32_t character_index = 0;
    // This key and the button below belong to the same slide as character_index: 0 goes with
    // "player" and "#btn-match".
    std::string active_character_key = "player";
    std::string active_character_button = "#btn-match";
    bool auto_slider_running = true;
    bool scroll_locked = false;
    bool swipe_would_advance = false;
    std::int32_t shoulder_step_delta = 0;
    std::int32_t section_count = 3;
    std::int32_t action_binding_count = 20;
};

// Combines settings echoed back, such as the preset and movement mode, with results of checks on
// the pads. The flags qualify the numbers beside them, so read them in pairs.
struct GamepadSummary {
    std::int32_t slot_count = 2;
    std::int32_t slot0_pad_index = 0;
    std::int32_t slot1_pad_index = 1;
    // Must fit the two pad indexes above: 0 and 1 differ, so the default is true. Giving both
    // slots the same default pad would contradict it.
    bool unique_assignments_valid = true;
    std::string gamepad_preset = "default";
    std::string movement_mode = "analog";
    bool read_only_test = false;
    bool live_test_exit_triggered = false;
    bool remap_edge_detected = false;
    // The -1 goes with remap_edge_detected false and is no usable index, so test the flag before
    // using this as a button number.
    std::int32_t remap_edge_button = -1;
    std::int32_t swap_count = 0;
    std::int32_t button_count = 17;
};

// Carries the dialogue's settings together with the contract outcome computed from them.
struct StaffDialogueSummary {
    std::string locale = "tr";
    std::string active_view = "main";
    std::string approach = "inspire";
    std::string workload_tone = "good";
    bool shorten12_allowed = true;
    bool shorten6_allowed = true;
    std::string contract_decision = "accepted";
    // Whole amounts in 32 bits, so neither this nor total_net_loss can pass 2,147,483,647. Both
    // are 128000 by default but are separate results with separate rows, so one cannot stand in
    // for the other.
    std::int32_t cash_due_now = 128000;
    std::int32_t total_net_loss = 128000;
    bool operation_guard_valid = true;
    bool stale_async_blocked = false;
    // Whole numbers suffice for morale and workload, because the settings group truncates both and
    // holds them to 0..100.
    std::int32_t morale = 78;
    std::int32_t workload = 62;
};

// Rows reach members by pointer, so renaming a member breaks the build here, while a mistyped key
// compiles and silently changes the document. football_life_view is written as "zuzadereViviView",
// the key the workspace group's shown row also uses, so keep the two equal. Only friendly_redirect
// is marked kHidden.
inline constexpr Field<RouteSummary> kRouteMenuPadDialogueRouteFields[] = {
    field<&RouteSummary::route_kind>("routeKind"),
    field<&RouteSummary::resolved_hash>("resolvedHash"),
    field<&RouteSummary::career_entry_route>("careerEntryRoute"),
    field<&RouteSummary::career_tour_kind>("careerTourKind"),
    field<&RouteSummary::football_life_view>("zuzadereViviView"),
    field<&RouteSummary::soundtrack_widget_visible>("soundtrackWidgetVisible"),
    field<&RouteSummary::stale_draft_blocked>("staleDraftBlocked"),
    field<&RouteSummary::friendly_redirect>("friendlyRedirect", {}, {}, FieldPrint::kHidden),
    field<&RouteSummary::control_plan_complete>("controlPlanComplete"),
    field<&RouteSummary::match_launch_allowed>("matchLaunchAllowed"),
    field<&RouteSummary::street_side_size>("streetSideSize"),
    field<&RouteSummary::load_sequence>("loadSequence"),
};

// character_index and section_count are the rows marked kHidden; the character's key and button
// and the progress label are not.
inline constexpr Field<MenuHomeSummary> kRouteMenuPadDialogueMenuFields[] = {
    field<&MenuHomeSummary::active_section>("activeSection"),
    field<&MenuHomeSummary::section_index>("sectionIndex"),
    field<&MenuHomeSummary::progress_label>("progressLabel"),
    field<&MenuHomeSummary::character_index>("characterIndex", {}, {}, FieldPrint::kHidden),
    field<&MenuHomeSummary::active_character_key>("activeCharacterKey"),
    field<&MenuHomeSummary::active_character_button>("activeCharacterButton"),
    field<&MenuHomeSummary::auto_slider_running>("autoSliderRunning"),
    field<&MenuHomeSummary::scroll_locked>("scrollLocked"),
    field<&MenuHomeSummary::swipe_would_advance>("swipeWouldAdvance"),
    field<&MenuHomeSummary::shoulder_step_delta>("shoulderStepDelta"),
    field<&MenuHomeSummary::section_count>("sectionCount", {}, {}, FieldPrint::kHidden),
    field<&MenuHomeSummary::action_binding_count>("actionBindingCount"),
};

// "presetId" means gamepad_preset here, whereas in the settings rows that key belongs to the lab's
// own preset_id and the pad preset is "gamepadPreset". Keys are therefore distinct only within one
// table. button_count is the row marked kHidden.
inline constexpr Field<GamepadSummary> kRouteMenuPadDialogueGamepadFields[] = {
    field<&GamepadSummary::slot_count>("slotCount"),
    field<&GamepadSummary::slot0_pad_index>("slot0PadIndex"),
    field<&GamepadSummary::slot1_pad_index>("slot1PadIndex"),
    field<&GamepadSummary::unique_assignments_valid>("uniqueAssignmentsValid"),
    field<&GamepadSummary::gamepad_preset>("presetId"),
    field<&GamepadSummary::movement_mode>("movementMode"),
    field<&GamepadSummary::read_only_test>("readOnlyTest"),
    field<&GamepadSummary::live_test_exit_triggered>("liveTestExitTriggered"),
    field<&GamepadSummary::remap_edge_detected>("remapEdgeDetected"),
    field<&GamepadSummary::remap_edge_button>("remapEdgeButton"),
    field<&GamepadSummary::swap_count>("swapCount"),
    field<&GamepadSummary::button_count>("buttonCount", {}, {}, FieldPrint::kHidden),
};

// Has a row for each member and hides none. A member added to the record stays out of the document
// until it gets a row here.
inline constexpr Field<StaffDialogueSummary> kRouteMenuPadDialogueDialogueFields[] = {
    field<&StaffDialogueSummary::locale>("locale"),
    field<&StaffDialogueSummary::active_view>("activeView"),
    field<&StaffDialogueSummary::approach>("approach"),
    field<&StaffDialogueSummary::workload_tone>("workloadTone"),
    field<&StaffDialogueSummary::shorten12_allowed>("shorten12Allowed"),
    field<&StaffDialogueSummary::shorten6_allowed>("shorten6Allowed"),
    field<&StaffDialogueSummary::contract_decision>("contractDecision"),
    field<&StaffDialogueSummary::cash_due_now>("cashDueNow"),
    field<&StaffDialogueSummary::total_net_loss>("totalNetLoss"),
    field<&StaffDialogueSummary::operation_guard_valid>("operationGuardValid"),
    field<&StaffDialogueSummary::stale_async_blocked>("staleAsyncBlocked"),
    field<&StaffDialogueSummary::morale>("morale"),
    field<&StaffDialogueSummary::workload>("workload"),
};

}  // namespace quor::jov
