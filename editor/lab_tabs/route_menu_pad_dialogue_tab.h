// The route, menu, gamepad and staff dialogue lab tab: the web game's route controller, its three-section home
// menu, multi-slot gamepad assignment with an atomic swap and the facility staff dialogue; its workspace group and
// the "apply_route_menu_pad_dialogue" command. Collapsing layout of the lab kit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/route_menu_pad_dialogue_lab.h"

#include "jov/rules/match_flow/route_menu_pad_dialogue_config.h"

namespace quor::jov {
class RouteMenuPadDialogueDirector;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct RouteMenuPadLab {
    jov::RouteMenuPadDialogueDirector& director;
    jov::RouteMenuPadDialogueGroupRecord& record;  ///< the group's config and the values shown beside it
};

/// The copy step of every action: the group takes the director's config and the values it shows now.
void copy_route_menu_pad(const RouteMenuPadLab& lab);
/// The payload of "apply_route_menu_pad_dialogue" from the group (all 21 values, as the group writes them).
std::string route_menu_pad_payload(const jov::RouteMenuPadDialogueGroupRecord& record);
/// The summary line and the result lines of the four sections.
std::string route_menu_pad_summary(const jov::RouteMenuPadDialogueDirector& director);
std::string route_menu_pad_route_line(const jov::RouteMenuPadDialogueDirector& director);
std::string route_menu_pad_menu_line(const jov::RouteMenuPadDialogueDirector& director);
std::string route_menu_pad_gamepad_line(const jov::RouteMenuPadDialogueDirector& director);
std::string route_menu_pad_dialogue_line(const jov::RouteMenuPadDialogueDirector& director);
/// The index of the current preset's button, if the director's preset id is one of them.
std::optional<std::size_t> route_menu_pad_current_preset(const jov::RouteMenuPadDialogueDirector& director);

void press_route_menu_pad_preset(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, std::size_t row, Language lang);
/// "L1 Prev Section" (−1) or "R1 Next Section" (+1): the section steps round the three, the status names it.
void step_route_menu_section(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, int direction, Language lang);
/// "Active Slot Count" moved: the pad selections are made unique, then copied.
void set_route_menu_pad_slots(const RouteMenuPadLab& lab, int count);
/// The atomic swap of slot 0 and pad 1; whether the director took it (the group is copied either way).
bool swap_route_menu_pad(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, Language lang);
/// "Test Stale Async Guard": the dialogue session moves on and leaves the guard behind.
void test_route_menu_pad_guard(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, Language lang);
/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps route_menu_pad_steps(const RouteMenuPadLab& lab);
bool audit_route_menu_pad(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, Language lang);

/// The page: the caption over the presets (the current one highlighted), the four sections of controls, each with
/// its line, and the stage, audit, sync and open actions.
lab::LabPage route_menu_pad_page(const RouteMenuPadLab& lab, RouteMenuPadTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
