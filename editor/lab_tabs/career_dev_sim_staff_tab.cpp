#include "editor/lab_tabs/career_dev_sim_staff_tab.h"

#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/career_dev_sim_staff_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/career_dev_sim_staff_director.h"
#include "jov/rules/career_labs/career_dev_sim_staff_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/career_dev_sim_staff_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using CareerDevSimStaffDirector = jov::CareerDevSimStaffDirector;
using CareerDevSimStaffConfig = jov::CareerDevSimStaffConfig;

using CareerDevSimStaffResults = jov::CareerDevSimStaffResults;
constexpr const auto& kCareerDevSimStaffFields = jov::kCareerDevSimStaffConfigFields;

/// The copy step of every action: the group takes the config and the results computed from it.
void career_dev_sim_staff_copy_group(const CareerDevSimStaffLab& lab) {
    lab::copy_config(lab.director, lab.record);
    lab.results = lab.director.shown();
}

constexpr struct {
    LabText header{"WAVE 103 (SUB-TAB 58) — Career Development, Match Sim v2, Staff Workforce/Severance & Leave-One-Out "
                   "Impact Report",
                   "WAVE 103 (58. ALT SEKME) — Kariyer Gelişim, Maç Simülasyonu v2, Personel İşgücü/Fesih & "
                   "Leave-One-Out Etki Raporu"};
    const char* summary = "Dev:%s/%s(%.2f/d %dd %s) · Sim:%s(Poss:%.1f%% xSh:%.1f Rat:%.1f) · Staff:%s(Q%d Cap:%d "
                          "Sev:%.2fw) · Impact:+%.3f(%dd)";
    LabText stage{"Stage 3D Career Dev, Sim & Staff Rig", "3B Gelişim, Simülasyon & Personel Sahnesi Kur"};
    LabText section1{"1) Player Development (84d Base / 14d Grace) & Match Simulation v2",
                     "1) Oyuncu Gelişimi (84g Taban / 14g Muafiyet) & Maç Simülasyonu v2"};
    const char* left_line = "AgeMult:%.2f RoleFit:%.2f Reg:%+.2f MoraleSync:%+.2f · InjRisk:%.2f%% (%s %dd)";
    LabText section2{"2) Staff Workforce/Severance (1.0-3.25w) & 18% Cap Impact Report",
                     "2) Personel İşgücü/Fesih (1.0–3.25h) & %18 Tavan Etki Raporu"};
    const char* right_line = "Inf:%.3f WkPay:%.0f CashDue:%.0f · Headroom:%.3f U21:+%.2f%% InjRet:-%.2f%%";
    LabText open{"Open Wave 103 Club/Staff Route", "Wave 103 Kulüp/Personel Rotasını Aç"};
} kCareerDevSimStaffText;

constexpr lab::ColumnReports kCareerDevSimStaffReports{
    {"Applied Wave 103 preset: ", "Wave 103 profili uygulandı: "},
    {"Staged 3D dev-rate tower, sim shots/rating obelisk, staff/severance vault & headroom meter (",
     "3B sahaya gelişim hız kulesi, simülasyon şut/reyting obeliski, personel/fesih kasası & etki tavanı kuruldu ("},
    {"Synced Wave 103 (Sub-Tab 58) to live QuorJOV", "Wave 103 (58. Alt Sekme) canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened route: ", "Rota açıldı: "},
};

constexpr lab::LabColour kCareerDevSimStaffHeaderColour{0.98f, 0.84f, 0.28f, 1.0f};
constexpr float kCareerDevSimStaffControlWidth = 165.0f;

}  // namespace

lab::ColumnLabSteps career_dev_sim_staff_steps(const CareerDevSimStaffLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { career_dev_sim_staff_copy_group(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return career_dev_sim_staff_payload(lab.record, lab.results); };
    s.route = [lab] {
        return jov::build_career_dev_sim_staff_route(jov::group_form(kCareerDevSimStaffFields, lab.record));
    };
    s.command = "apply_career_dev_sim_staff";
    s.reports = &kCareerDevSimStaffReports;
    s.presets = CareerDevSimStaffDirector::kPresetIds;
    return s;
}

std::string career_dev_sim_staff_payload(const CareerDevSimStaffConfig& record,
                                         const CareerDevSimStaffResults& results) {
    return lab::rows_payload(kCareerDevSimStaffFields, record, jov::kCareerDevSimStaffResultFields, results);
}

std::string career_dev_sim_staff_summary(const CareerDevSimStaffDirector& d) {
    const jov::DevelopmentSummary dev = d.active_development_summary();
    const jov::SimulationSummary sim = d.active_simulation_summary();
    const jov::StaffWorkforceSummary staff = d.active_staff_workforce_summary();
    const jov::ImpactReportSummary impact = d.active_impact_report_summary();
    return lab::format_text(kCareerDevSimStaffText.summary, dev.focus.c_str(), dev.stage.c_str(), dev.daily_rate,
                            dev.estimated_days, dev.status.c_str(), sim.tactical_identity.c_str(),
                            sim.home_possession_pct, sim.expected_shots, sim.player_match_rating, staff.role_id.c_str(),
                            staff.quality, staff.role_capacity, staff.severance_weeks, impact.effective_delta,
                            impact.projected_cycle_days);
}

std::string career_dev_sim_staff_left_line(const CareerDevSimStaffDirector& d) {
    const jov::DevelopmentSummary dev = d.active_development_summary();
    const jov::SimulationSummary sim = d.active_simulation_summary();
    return lab::format_text(kCareerDevSimStaffText.left_line, dev.age_multiplier, dev.coach_role_fit,
                            dev.regression_delta, dev.morale_sync_delta, sim.injury_risk_pct,
                            sim.injury_severity.c_str(), sim.injury_days);
}

std::string career_dev_sim_staff_right_line(const CareerDevSimStaffDirector& d) {
    const jov::StaffWorkforceSummary staff = d.active_staff_workforce_summary();
    const jov::ImpactReportSummary impact = d.active_impact_report_summary();
    return lab::format_text(kCareerDevSimStaffText.right_line, staff.work_influence, staff.weekly_target_salary,
                            staff.cash_due_now, impact.remaining_headroom, impact.u21_speed_gain_pct,
                            impact.injury_return_reduction_pct);
}

void change_career_dev_sim_staff_input(const CareerDevSimStaffLab& lab) { career_dev_sim_staff_copy_group(lab); }

lab::LabPage career_dev_sim_staff_page(const CareerDevSimStaffLab& lab, CareerDevSimStaffTabState& tab,
                                       const lab::LabLiveLink& link, const lab::LabStageTarget& target, Language tr) {
    CareerDevSimStaffConfig& inputs = lab.director.config;
    const lab::ColumnLabSteps steps = career_dev_sim_staff_steps(lab);
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kCareerDevSimStaffText.header, tr)), kCareerDevSimStaffHeaderColour,
                      career_dev_sim_staff_summary(lab.director), std::string(pick(kCareerDevSimStaffText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kCareerDevSimStaffText.open, tr))},
                     steps, tab.status, target, link, tr);
    lab::PageItems& left =
        page.section(std::string(pick(kCareerDevSimStaffText.section1, tr)), lab::kFirstHeadingColour);
    for (const std::string_view name : {"playerAge", "uncoachedDays", "attackDefenseDelta"})
        left.width(kCareerDevSimStaffControlWidth).controls(kCareerDevSimStaffFields, inputs, tr, {name}, steps.copy);
    left.dim(career_dev_sim_staff_left_line(lab.director));
    lab::PageItems& right =
        page.section(std::string(pick(kCareerDevSimStaffText.section2, tr)), lab::kSecondHeadingColour);
    for (const std::string_view name : {"staffQuality", "currentEffectTotal", "rawContribution"})
        right.width(kCareerDevSimStaffControlWidth).controls(kCareerDevSimStaffFields, inputs, tr, {name}, steps.copy);
    right.dim(career_dev_sim_staff_right_line(lab.director));
    return page;
}

void labs::CareerDevSimStaffModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const CareerDevSimStaffLab lab{director, ctx.workspace.career_dev_sim_staff.config,
                                   ctx.workspace.career_dev_sim_staff.shown};
    page = career_dev_sim_staff_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
