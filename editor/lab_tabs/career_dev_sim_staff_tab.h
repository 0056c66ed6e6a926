// The career development, match simulation and staff lab tab: the player's age and days without a coach, the
// attack-defence delta, the staff quality and the two effect totals of the career development director, its four
// summaries, the development rig staged in the stadium, its workspace group and the "apply_career_dev_sim_staff"
// command. Column layout of the lab kit.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "editor/lab_tabs/lab_kit.h"

namespace quor::jov {
class CareerDevSimStaffDirector;
struct CareerDevSimStaffConfig;
struct CareerDevSimStaffWorkspaceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

struct LabTabContext;

/// The parts the tab acts on.
struct CareerDevSimStaffLab {
    jov::CareerDevSimStaffDirector& director;
    jov::CareerDevSimStaffWorkspaceSnapshot& snapshot;
};

/// The tab's own values for the life of the process (never saved).
struct CareerDevSimStaffTabState {
    lab::LabStatus status;
};
CareerDevSimStaffTabState& career_dev_sim_staff_tab_state();

/// The two columns' sliders (the doubles edited through 32-bit copies).
std::span<const lab::LabSlider<jov::CareerDevSimStaffConfig>> career_dev_sim_staff_left_sliders();
std::span<const lab::LabSlider<jov::CareerDevSimStaffConfig>> career_dev_sim_staff_right_sliders();

/// Evaluates the four summaries afresh and copies the nineteen values (and the preset id and days without a coach
/// of the settings) into the group; the doubles narrowed to 32-bit floats.
void copy_career_dev_sim_staff(const CareerDevSimStaffLab& lab);
/// The payload of "apply_career_dev_sim_staff" from the group.
std::string career_dev_sim_staff_payload(const jov::CareerDevSimStaffWorkspaceSnapshot& snapshot);
/// The summary line (one text in both languages): development, simulation, staff and impact.
std::string career_dev_sim_staff_summary(const jov::CareerDevSimStaffDirector& director);
/// The left column's line: age multiplier, role fit, regression, morale sync and the injury risk.
std::string career_dev_sim_staff_left_line(const jov::CareerDevSimStaffDirector& director);
/// The right column's line: influence, weekly pay, cash due, headroom and the two impact gains.
std::string career_dev_sim_staff_right_line(const jov::CareerDevSimStaffDirector& director);

/// Preset button of the row.
void press_career_dev_sim_staff_preset(const CareerDevSimStaffLab& lab, CareerDevSimStaffTabState& tab,
                                       std::size_t row, Language lang);
/// A slider moved: the group follows the director.
void change_career_dev_sim_staff_input(const CareerDevSimStaffLab& lab);
/// Stage button: the stadium unless a football venue is loaded, the rig, the copy; how many objects were placed.
std::size_t stage_career_dev_sim_staff(const CareerDevSimStaffLab& lab, CareerDevSimStaffTabState& tab,
                                       lab::LabStageTarget& target, Language lang);
/// Sync button: copy, save, queue the command whatever the save did, report the save.
bool sync_career_dev_sim_staff(const CareerDevSimStaffLab& lab, CareerDevSimStaffTabState& tab,
                               const lab::LabLiveLink& link, Language lang);
/// Open button: copy, show the club and staff route; the route.
std::string open_career_dev_sim_staff(const CareerDevSimStaffLab& lab, CareerDevSimStaffTabState& tab,
                                      const lab::LabLiveLink& link, Language lang);

/// Draws the tab (sub-tab 58).
void draw_jov_career_dev_sim_staff_lab_subtab(LabTabContext& ctx);

}  // namespace quor::editor
