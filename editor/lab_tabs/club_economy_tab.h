// The club economy and staff tab (sub-tab 18): the club's staff as an organisation chart of sixty roles in six
// departments with hiring and dismissal, a contract negotiation preview for the focused role and the staff's effect
// bonuses; the nine running-cost categories projected from the economy group; one simulated home matchday with its
// profit and loss, its attendance carried into the 3D stadium crowd; the "apply_club_economy" push and three career
// screens of the web game. It edits the economy group directly and reports on the studio's shared status line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/labs/club_economy_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::jov {
class ClubManagementDirector;
struct ClubEconomyWorkspaceSnapshot;
struct MatchFinanceResult;
struct OperatingExpenseProjection;
struct StaffContractEvaluation;
struct StaffDepartmentDef;
struct StaffHierarchyForest;
struct StaffHierarchyNode;
}  // namespace quor::jov

namespace quor::editor {

struct FootballStage;
struct RendererLink;

/// What the staff actions act on: the club's hired staff and the economy group.
struct ClubEconomyLab {
    jov::ClubManagementDirector& staff;
    jov::ClubEconomyWorkspaceSnapshot& group;
};

// --- staff --------------------------------------------------------------------------------------------------

/// "1. Staff Org-Chart Tree (60 Roles) (7 staff · 2450€/wk)": the headcount and the weekly payroll.
std::string club_staff_header(const jov::ClubManagementDirector& staff, Language lang);
/// A department button's label "Technical (3)##dept_technical", at most 63 bytes.
std::string staff_department_button_label(const jov::StaffDepartmentDef& department, int count, Language lang);
/// A department button: the group's department, and the focus on the first role of its chart when it has one.
void press_staff_department(jov::ClubEconomyWorkspaceSnapshot& group, std::string_view department_id);
/// "Forest: 12 roles · 3 roots · max depth 2 · cross-dept 1".
std::string staff_forest_summary(const jov::StaffHierarchyForest& forest, Language lang);
/// One organisation chart row: three blanks per depth, "▸ " or "└─ ", the label, "[assigned/cap]", the pay period
/// and, for a role whose parent lies in another department, "↗" and that parent's id; at most 191 bytes.
std::string staff_org_row(const jov::StaffHierarchyNode& node, int assigned, Language lang);

/// The rating and level a hire in the division gets: 92 − 5 × division, and 6 − division held to at most 5 (1
/// past division 5).
struct StaffHireTerms {
    int rating = 0;
    int level = 0;
};
StaffHireTerms staff_hire_terms(int division_level);
/// "+ Hire Role": the focus role hired at the division's terms and reported with its new count and cap, or the
/// refusal ("⚠ Role slot cap reached: …", red, no time) when the role is unknown or full. Whether it hired.
bool hire_focus_role(const ClubEconomyLab& lab, lab::LabStatus& status, Language lang);
/// "- Fire Last": the focus role's most recent member dismissed and reported; nothing at all when it has none.
bool fire_focus_role(const ClubEconomyLab& lab, lab::LabStatus& status, Language lang);
/// "Reset Starter": the seven starter staff; reported.
void reset_club_starter_staff(const ClubEconomyLab& lab, lab::LabStatus& status, Language lang);

/// "Contract Negotiation Engine: Head Coach" (the bare focus id when no role has it).
std::string staff_negotiation_header(std::string_view focus_role_id, Language lang);
/// The focus role's demand at the group's division, the offer at the tab's percentages and its verdict.
jov::StaffContractEvaluation staff_negotiation(const ClubEconomyLab& lab, const ClubEconomyTabState& tab);
/// The verdict line "ACCEPTED (accepted) · 450€/wk · 23400€/yr · Sat 80% · x1.000" in its verdict's colour.
lab::StatusLine staff_verdict_line(const jov::StaffContractEvaluation& verdict, Language lang);

/// One staff effect bar: its fill (the bonus over 0.15, held to 0..1), overlay "Player Dev: +4.2%" and colour.
struct StaffEffectBar {
    float fraction = 0.0f;
    std::string overlay;
    lab::LabColour colour;
};
/// The four bars in their order: player development, scouting, injury prevention, club management.
std::vector<StaffEffectBar> staff_effect_bars(const jov::ClubManagementDirector& staff, Language lang);

// --- expenses and the matchday ------------------------------------------------------------------------------

/// "Operating Expenses (amateur · x0.90): 512.3€/day · 15369€/30d".
std::string operating_expense_line(const jov::OperatingExpenseProjection& projection, Language lang);
/// The nine breakdown rows "Electricity               48.0€/g  ( 1440€/ay ·  9%)" in the projection's order.
std::vector<std::string> operating_expense_rows(const jov::OperatingExpenseProjection& projection, Language lang);

/// The score of a simulated result: 2-1 for mode 0, 1-1 for mode 1, 0-2 for any other.
struct SimulatedScore {
    int home = 0;
    int away = 0;
};
SimulatedScore simulated_result_score(int mode);
/// The matchday of the tab's result mode, from the group and the staff.
jov::MatchFinanceResult club_matchday(const ClubEconomyLab& lab, int mode);
/// "Attendance: 900 / 1200 (75%) · Gate: 6300€ · Merch: 410€".
std::string matchday_attendance_line(const jov::MatchFinanceResult& day, Language lang);
/// "League: 2500€ · Bonus: 600€ · Cost: -1800€ · NET: +8010€", green from 0 up, else red.
lab::StatusLine matchday_net_line(const jov::MatchFinanceResult& day, Language lang);

/// "Sync Attendance to 3D Crowd": the crowd filled to a home win's attendance on the football stadium, the 3D view
/// shown; reported with this frame's fill (not held) and the figures placed, which are returned. Through a stage
/// target the stadium's load goes to the unsaved-changes guard over unsaved work (nothing placed, the status says
/// so) and the crowd is one undo step.
std::size_t sync_attendance_to_crowd(const FootballStage& stage, const RendererLink* renderer, double frame_fill,
                                     lab::LabStatus& status, Language lang, lab::LabStageTarget* target = nullptr);

// --- the web game -------------------------------------------------------------------------------------------

inline constexpr std::string_view kClubEconomyCommand = "apply_club_economy";
inline constexpr std::string_view kCareerScreenCommand = "open_career_screen";
/// The push's payload: the group's sixteen fields.
std::string club_economy_payload(const jov::ClubEconomyWorkspaceSnapshot& group);
/// The career screen command's payload: the screen, the division, the department and the focus role.
std::string career_screen_payload(const jov::ClubEconomyWorkspaceSnapshot& group);
/// "Push Economy to Live Game": save, queue "apply_club_economy" whatever the save did; reported with the division,
/// the frame's matchday net and the workspace revision as it is after the save. Whether the save succeeded.
bool push_club_economy(const jov::ClubEconomyWorkspaceSnapshot& group, const lab::LabLiveLink& link,
                       const std::uint32_t& revision, int frame_net, lab::LabStatus& status, Language lang);
/// One career screen button: the screen stored, saved (result unused), "open_career_screen" queued, the route shown
/// and reported. Returns the route.
std::string open_club_career_screen(jov::ClubEconomyWorkspaceSnapshot& group, const lab::LabLiveLink& link,
                                    std::string_view screen, lab::LabStatus& status, Language lang);

}  // namespace quor::editor
