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

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (its config and what it shows).
struct FacilityMindLab {
    jov::FacilityMindBusinessFocusDirector& director;
    jov::FacilityMindFocusGroupRecord& record;
};

/// The focus directions of the combo, in order.
std::span<const std::string_view> facility_focus_directions();

/// The payload of "apply_facility_mind_focus": the group record's thirteen values as the group writes them.
std::string facility_mind_payload(const jov::FacilityMindFocusGroupRecord& record);
/// The result line (one text in both languages): clock, lighting, pet, mind, business and focus.
std::string facility_mind_summary(const jov::FacilityMindBusinessFocusDirector& director);
/// The dim lines of the left and the right column.
std::string facility_mind_left_line(const jov::FacilityMindBusinessFocusDirector& director);
std::string facility_mind_right_line(const jov::FacilityMindBusinessFocusDirector& director);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps facility_mind_steps(const FacilityMindLab& lab);

}  // namespace quor::editor
