#include "editor/lab_tabs/career_ops_tab.h"

#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/career_ops_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/career_ops_fields.h"
#include "jov/rules/club/career_ops_rules.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/career_ops_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using CareerOpsDirector = jov::CareerOpsStaffTicketSessionDirector;
constexpr const auto& kCareerOpsFields = jov::kCareerOpsConfigFields;

constexpr struct {
    LabText header{"JOV 2027 Staff Impact (22), Ticket Pricing Elasticity, Transfer Clauses & Session Policy (Sub-Tab 49)",
                   "JOV 2027 Personel Etkisi (22), Bilet Fiyat Esnekliği, Transfer Maddesi & Oturum Politikası (Alt "
                   "Sekme 49)"};
    const char* summary =
        "RoleFit:%.2f · AttMult:%.3fx · Ticket:€%d (Opt €%d -> %d fans / €%d) · Round:%d/4 · FL:%s · Refresh:%s";
    LabText stage{"Stage 3D Staff Pillars, Ticket Bars & Session Ring", "3B Personel Gücü, Bilet & Oturum Podyumu Kur"};
    LabText section1{"1) 22-Effect Staff Multipliers & Home Ticket Elasticity",
                     "1) 22-Etki Personel Çarpanları & Bilet Fiyat Esnekliği"};
    LabText ticket{"Ticket Price (€)", "Bilet Fiyatı (€)"};
    const char* left_line = "Optimal:€%.2f · Fill:%s · TempMult:%.2fx";
    LabText section2{"2) Transfer Round, FL Session & Server Refresh",
                     "2) Transfer Pazarlık Turu, FL Oturum & Sunucu Yenileme"};
    const char* right_line = "Clause:%s (%s) · Reason:%s · Poll:%dms";
    LabText open{"Open Career Hub", "Kariyer Hub'ını Aç"};
} kCareerOpsText;

constexpr lab::ColumnReports kCareerOpsReports{
    {"Applied Career Ops preset: ", "Kariyer Operasyonları profili yüklendi: "},
    {"Staged 3D 5 staff strength pillars, ticket elasticity bars & transfer/session beacons (",
     "3B sahneye 5 personel gücü sütunu, bilet esneklik çubukları ve transfer/oturum fenerleri kuruldu ("},
    {"Synced Staff Impact, Ticket Elasticity & Transfer/Session policy to live QuorJOV",
     "Personel etkisi, bilet esnekliği & transfer/oturum politikası canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened Career Hub: ", "Kariyer Hub açıldı: "},
};

constexpr float kCareerOpsControlWidth = 165.0f;

}  // namespace

lab::ColumnLabSteps career_ops_steps(const CareerOpsLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { change_career_ops_input(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return career_ops_payload(lab.record, lab.shown); };
    s.route = [lab] { return jov::build_career_ops_route(jov::group_form(kCareerOpsFields, lab.record)); };
    s.command = "apply_career_ops_staff_ticket";
    s.reports = &kCareerOpsReports;
    s.presets = CareerOpsDirector::kPresetIds;
    s.stage_template = ProjectTemplate::ClubFacilityCampus;
    s.reload_stage_template = true;  // the campus is built afresh, also when it shows
    return s;
}

std::string career_ops_payload(const jov::CareerOpsStaffTicketSessionConfig& record, const jov::CareerOpsShown& shown) {
    return lab::rows_payload(kCareerOpsFields, record, jov::kCareerOpsShownFields, shown);
}

std::string career_ops_summary(const CareerOpsDirector& d) {
    const jov::HomeTicketEstimate ticket = d.active_ticket_estimate();
    return lab::format_text(kCareerOpsText.summary, d.active_role_fit(), d.active_attack_strength_mult(),
                            d.config.ticket_price, ticket.recommended_price, ticket.attendance, ticket.revenue,
                            d.config.negotiation_round, d.config.training_focus.c_str(),
                            d.active_refresh_mode().c_str());
}

std::string career_ops_left_line(const CareerOpsDirector& d) {
    const jov::HomeTicketEstimate ticket = d.active_ticket_estimate();
    return lab::format_text(kCareerOpsText.left_line, ticket.optimal_price,
                            jov::format_completed_ratio(ticket.attendance, d.config.capacity).c_str(),
                            jov::compute_temperament_dev_multiplier(d.config.temperament));
}

std::string career_ops_right_line(const CareerOpsDirector& d) {
    const jov::CareerOpsStaffTicketSessionConfig& c = d.config;
    return lab::format_text(kCareerOpsText.right_line, jov::transfer_clause_type_label_tr(c.clause_type).c_str(),
                            jov::transfer_clause_status_label_tr(c.clause_status).c_str(),
                            jov::transfer_intention_reason_label_tr(c.intention_reason).c_str(),
                            jov::bounded_verification_poll_after_ms(c.poll_after_ms));
}

void change_career_ops_input(const CareerOpsLab& lab) {
    lab::copy_config(lab.director, lab.record);
    lab.shown = lab.director.shown();
}

lab::LabPage career_ops_page(const CareerOpsLab& lab, CareerOpsTabState& tab, const lab::LabLiveLink& link,
                             const lab::LabStageTarget& target, Language tr) {
    jov::CareerOpsStaffTicketSessionConfig& c = lab.director.config;
    const lab::ColumnLabSteps steps = career_ops_steps(lab);
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kCareerOpsText.header, tr)), lab::kColumnHeaderColour,
                      career_ops_summary(lab.director), std::string(pick(kCareerOpsText.stage, tr)),
                      std::string(pick(lab::kSyncLabel, tr)), std::string(pick(kCareerOpsText.open, tr))},
                     steps, tab.status, target, link, tr);
    lab::PageItems& left = page.section(std::string(pick(kCareerOpsText.section1, tr)), lab::kFirstHeadingColour);
    left.width(kCareerOpsControlWidth).controls(kCareerOpsFields, c, tr, {"devFocus"}, copy);
    left.width(kCareerOpsControlWidth)
        .slider_int(std::string(pick(kCareerOpsText.ticket, tr)), c.ticket_price, c.min_ticket_price,
                    c.max_ticket_price, "%d", copy);
    left.width(kCareerOpsControlWidth).controls(kCareerOpsFields, c, tr, {"teamOvr"}, copy);
    left.dim(career_ops_left_line(lab.director));
    lab::PageItems& right = page.section(std::string(pick(kCareerOpsText.section2, tr)), lab::kSecondHeadingColour);
    right.width(kCareerOpsControlWidth).controls(kCareerOpsFields, c, tr, {"negotiationRound"}, copy);
    right.width(kCareerOpsControlWidth).controls(kCareerOpsFields, c, tr, {"trainingFocus"}, copy);
    right.dim(career_ops_right_line(lab.director));
    return page;
}

void labs::CareerOpsModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const CareerOpsLab lab{director, ctx.workspace.career_ops_staff_ticket.config,
                           ctx.workspace.career_ops_staff_ticket.shown};
    page = career_ops_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
