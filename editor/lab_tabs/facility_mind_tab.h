// The facility mind and business lab tab: the facility's hour (schedule and lighting), the club pet's loyalty, a
// player's age for the mind evidence, one club business and a gamepad focus direction, the preview staged on the
// campus, the workspace group "facilityMindFocus" and the "apply_facility_mind_focus" command. Column layout of
// the lab kit; its stage builds on the campus unless a football venue is loaded.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/labs/facility_mind_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::jov {
class FacilityMindBusinessFocusDirector;
struct FacilityMindFocusWorkspaceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct FacilityMindLab {
    jov::FacilityMindBusinessFocusDirector& director;
    jov::FacilityMindFocusWorkspaceSnapshot& snapshot;
};

/// The focus directions of the combo, in order.
std::span<const std::string_view> facility_focus_directions();

/// Evaluates the schedule, pet policy, mind evidence, business and focus afresh and copies them with the inputs
/// into the group.
void copy_facility_mind(const FacilityMindLab& lab);
/// The payload of "apply_facility_mind_focus" from the group.
std::string facility_mind_payload(const jov::FacilityMindFocusWorkspaceSnapshot& snapshot);
/// The result line (one text in both languages): clock, lighting, pet, mind, business and focus.
std::string facility_mind_summary(const jov::FacilityMindBusinessFocusDirector& director);
/// The dim lines of the left and the right column.
std::string facility_mind_left_line(const jov::FacilityMindBusinessFocusDirector& director);
std::string facility_mind_right_line(const jov::FacilityMindBusinessFocusDirector& director);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps facility_mind_steps(const FacilityMindLab& lab);

}  // namespace quor::editor
