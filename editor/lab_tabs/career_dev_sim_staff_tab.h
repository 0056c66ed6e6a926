// The career development, match simulation and staff lab tab: the player's age and days without a coach, the
// attack-defence delta, the staff quality and the two effect totals of the career development director, its four
// summaries, the development rig staged in the stadium, its workspace group and the "apply_career_dev_sim_staff"
// command. Column layout of the lab kit.
#pragma once

#include <cstddef>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/career_dev_sim_staff_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::jov {
class CareerDevSimStaffDirector;
struct CareerDevSimStaffConfig;
struct CareerDevSimStaffResults;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct CareerDevSimStaffLab {
    jov::CareerDevSimStaffDirector& director;
    jov::CareerDevSimStaffConfig& record;    ///< the group's settings: the director's config
    jov::CareerDevSimStaffResults& results;  ///< the group's results, computed from that config
};

/// The payload of "apply_career_dev_sim_staff" from the group: its settings and its results, as it writes them.
std::string career_dev_sim_staff_payload(const jov::CareerDevSimStaffConfig& record,
                                         const jov::CareerDevSimStaffResults& results);
/// The summary line (one text in both languages): development, simulation, staff and impact.
std::string career_dev_sim_staff_summary(const jov::CareerDevSimStaffDirector& director);
/// The left column's line: age multiplier, role fit, regression, morale sync and the injury risk.
std::string career_dev_sim_staff_left_line(const jov::CareerDevSimStaffDirector& director);
/// The right column's line: influence, weekly pay, cash due, headroom and the two impact gains.
std::string career_dev_sim_staff_right_line(const jov::CareerDevSimStaffDirector& director);

/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps career_dev_sim_staff_steps(const CareerDevSimStaffLab& lab);
/// A slider moved: the group follows the director.
void change_career_dev_sim_staff_input(const CareerDevSimStaffLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the two sections of sliders and their lines.
lab::LabPage career_dev_sim_staff_page(const CareerDevSimStaffLab& lab, CareerDevSimStaffTabState& tab,
                                       const lab::LabLiveLink& link, const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
