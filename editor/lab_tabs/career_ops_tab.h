// The career operations lab tab: the development focus, home ticket price, team rating, transfer negotiation round
// and session training focus of the career operations director, its ticket estimate, staff multipliers, clause and
// session readouts, the staff pillars staged on the club campus, its workspace group and the
// "apply_career_ops_staff_ticket" command. Its page is the column frame of the page kit.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/career_ops_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::jov {
class CareerOpsStaffTicketSessionDirector;
struct CareerOpsStaffTicketSessionConfig;
struct CareerOpsShown;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct CareerOpsLab {
    jov::CareerOpsStaffTicketSessionDirector& director;
    jov::CareerOpsStaffTicketSessionConfig& record;  ///< the settings as the workspace group holds them
    jov::CareerOpsShown& shown;                      ///< what the lab shows of them there
};

/// The payload of "apply_career_ops_staff_ticket": the group's twelve values as it writes them.
std::string career_ops_payload(const jov::CareerOpsStaffTicketSessionConfig& record, const jov::CareerOpsShown& shown);
/// The summary line (one text in both languages): role fit, attack multiplier, ticket and its estimate, round,
/// training focus and refresh mode.
std::string career_ops_summary(const jov::CareerOpsStaffTicketSessionDirector& director);
/// The left column's line: optimal price, stadium fill and the temperament's multiplier.
std::string career_ops_left_line(const jov::CareerOpsStaffTicketSessionDirector& director);
/// The right column's line: clause type and status, the reason to leave and the bounded poll delay.
std::string career_ops_right_line(const jov::CareerOpsStaffTicketSessionDirector& director);

/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps career_ops_steps(const CareerOpsLab& lab);
/// A control moved or an action ran: the group takes the director's config and evaluates the shown values afresh.
void change_career_ops_input(const CareerOpsLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the staff and ticket section (the development
/// focus, the ticket price over the settings' range, the team rating) and the round and session section (the
/// negotiation round, the training focus), each with its line.
lab::LabPage career_ops_page(const CareerOpsLab& lab, CareerOpsTabState& tab, const lab::LabLiveLink& link,
                             const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
