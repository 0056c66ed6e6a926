#include "editor/lab_tabs/career_ops_tab.h"

#include <string>

#include "editor/features/football_features.h"
#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/career_ops_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/club/career_ops_director.h"
#include "jov/rules/club/career_ops_rules.h"
#include "jov/workspace_groups/match_control_facility_groups.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using Director = jov::CareerOpsStaffTicketSessionDirector;
using Snapshot = jov::CareerOpsStaffTicketWorkspaceSnapshot;

constexpr std::string_view kDevFocus[] = {"attack", "defense", "physical", "goalkeeper"};
constexpr std::string_view kTrainingFocus[] = {"dribbling", "finishing", "passing", "pace", "stamina"};

constexpr lab::PayloadKey<Snapshot> kPayload[] = {
    {"presetId", &Snapshot::preset_id},
    {"devFocus", &Snapshot::dev_focus},
    {"roleFit", &Snapshot::role_fit},
    {"attackStrengthMult", &Snapshot::attack_strength_mult},
    {"ticketPrice", &Snapshot::ticket_price},
    {"recommendedTicketPrice", &Snapshot::recommended_ticket_price},
    {"projectedAttendance", &Snapshot::projected_attendance},
    {"projectedRevenue", &Snapshot::projected_revenue},
    {"negotiationRound", &Snapshot::negotiation_round},
    {"upfrontPct", &Snapshot::upfront_pct},
    {"trainingFocus", &Snapshot::training_focus},
    {"refreshMode", &Snapshot::refresh_mode},
};

constexpr struct {
    LabText header{"JOV 2027 Staff Impact (22), Ticket Pricing Elasticity, Transfer Clauses & Session Policy (Sub-Tab 49)",
                   "JOV 2027 Personel Etkisi (22), Bilet Fiyat Esnekliği, Transfer Maddesi & Oturum Politikası (Alt "
                   "Sekme 49)"};
    const char* summary =
        "RoleFit:%.2f · AttMult:%.3fx · Ticket:€%d (Opt €%d -> %d fans / €%d) · Round:%d/4 · FL:%s · Refresh:%s";
    LabText stage{"Stage 3D Staff Pillars, Ticket Bars & Session Ring", "3B Personel Gücü, Bilet & Oturum Podyumu Kur"};
    LabText section1{"1) 22-Effect Staff Multipliers & Home Ticket Elasticity",
                     "1) 22-Etki Personel Çarpanları & Bilet Fiyat Esnekliği"};
    LabText dev_focus{"Dev Focus (4)", "Gelişim Odağı (4)"};
    LabText ticket{"Ticket Price (€)", "Bilet Fiyatı (€)"};
    LabText team_ovr{"Team OVR", "Takım OVR"};
    const char* left_line = "Optimal:€%.2f · Fill:%s · TempMult:%.2fx";
    LabText section2{"2) Transfer Round, FL Session & Server Refresh",
                     "2) Transfer Pazarlık Turu, FL Oturum & Sunucu Yenileme"};
    LabText round{"Negotiation Round (1..4)", "Pazarlık Turu (1..4)"};
    LabText training{"FL Training Focus (5)", "FL Antrenman Odağı (5)"};
    const char* right_line = "Clause:%s (%s) · Reason:%s · Poll:%dms";
    LabText open{"Open Career Hub", "Kariyer Hub'ını Aç"};
} kText;

constexpr lab::ColumnReports kReports{
    {"Applied Career Ops preset: ", "Kariyer Operasyonları profili yüklendi: "},
    {"Staged 3D 5 staff strength pillars, ticket elasticity bars & transfer/session beacons (",
     "3B sahneye 5 personel gücü sütunu, bilet esneklik çubukları ve transfer/oturum fenerleri kuruldu ("},
    {"Synced Staff Impact, Ticket Elasticity & Transfer/Session policy to live QuorJOV",
     "Personel etkisi, bilet esnekliği & transfer/oturum politikası canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened Career Hub: ", "Kariyer Hub açıldı: "},
};

constexpr float kControlWidth = 165.0f;

}  // namespace

lab::ColumnLabSteps career_ops_steps(const CareerOpsLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { copy_career_ops(lab); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return career_ops_payload(lab.snapshot); };
    s.route = [lab] { return lab.snapshot.build_career_ops_route(); };
    s.command = "apply_career_ops_staff_ticket";
    s.reports = &kReports;
    s.presets = Director::kPresetIds;
    s.stage_template = ProjectTemplate::ClubFacilityCampus;
    s.reload_stage_template = true;  // the campus is built afresh, also when it shows
    return s;
}

std::span<const std::string_view> career_ops_dev_focus_items() { return kDevFocus; }
std::span<const std::string_view> career_ops_training_focus_items() { return kTrainingFocus; }

void copy_career_ops(const CareerOpsLab& lab) {
    const Director& d = lab.director;
    const jov::CareerOpsStaffTicketSessionConfig& c = d.config;
    const jov::HomeTicketEstimate ticket = d.active_ticket_estimate();
    Snapshot& s = lab.snapshot;
    s.preset_id = c.preset_id;
    s.dev_focus = c.dev_focus;
    s.role_fit = static_cast<float>(d.active_role_fit());
    s.attack_strength_mult = static_cast<float>(d.active_attack_strength_mult());
    s.ticket_price = c.ticket_price;
    s.recommended_ticket_price = ticket.recommended_price;
    s.projected_attendance = ticket.attendance;
    s.projected_revenue = ticket.revenue;
    s.negotiation_round = c.negotiation_round;
    s.upfront_pct = jov::clamp_transfer_upfront_pct(c.upfront_eur, c.transfer_fee_eur);
    s.training_focus = c.training_focus;
    s.refresh_mode = d.active_refresh_mode();
}

std::string career_ops_payload(const Snapshot& snapshot) { return lab::snapshot_payload<Snapshot>(kPayload, snapshot); }

std::string career_ops_summary(const Director& d) {
    const jov::HomeTicketEstimate ticket = d.active_ticket_estimate();
    return lab::format_text(kText.summary, d.active_role_fit(), d.active_attack_strength_mult(), d.config.ticket_price,
                            ticket.recommended_price, ticket.attendance, ticket.revenue, d.config.negotiation_round,
                            d.config.training_focus.c_str(), d.active_refresh_mode().c_str());
}

std::string career_ops_left_line(const Director& d) {
    const jov::HomeTicketEstimate ticket = d.active_ticket_estimate();
    return lab::format_text(kText.left_line, ticket.optimal_price,
                            jov::format_completed_ratio(ticket.attendance, d.config.capacity).c_str(),
                            jov::compute_temperament_dev_multiplier(d.config.temperament));
}

std::string career_ops_right_line(const Director& d) {
    const jov::CareerOpsStaffTicketSessionConfig& c = d.config;
    return lab::format_text(kText.right_line, jov::transfer_clause_type_label_tr(c.clause_type).c_str(),
                            jov::transfer_clause_status_label_tr(c.clause_status).c_str(),
                            jov::transfer_intention_reason_label_tr(c.intention_reason).c_str(),
                            jov::bounded_verification_poll_after_ms(c.poll_after_ms));
}

void change_career_ops_input(const CareerOpsLab& lab) { copy_career_ops(lab); }

lab::LabPage career_ops_page(const CareerOpsLab& lab, CareerOpsTabState& tab, const lab::LabLiveLink& link,
                             const lab::LabStageTarget& target, Language tr) {
    jov::CareerOpsStaffTicketSessionConfig& c = lab.director.config;
    const lab::ColumnLabSteps steps = career_ops_steps(lab);
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    lab::column_page(page,
                     {std::string(pick(kText.header, tr)), lab::kColumnHeaderColour, career_ops_summary(lab.director),
                      std::string(pick(kText.stage, tr)), std::string(pick(lab::kSyncLabel, tr)),
                      std::string(pick(kText.open, tr))},
                     steps, tab.status, target, link, tr);
    lab::PageItems& left = page.section(std::string(pick(kText.section1, tr)), lab::kFirstHeadingColour);
    left.width(kControlWidth).choice_combo(std::string(pick(kText.dev_focus, tr)), c.dev_focus, kDevFocus, copy);
    left.width(kControlWidth)
        .slider_int(std::string(pick(kText.ticket, tr)), c.ticket_price, c.min_ticket_price, c.max_ticket_price, "%d",
                    copy);
    left.width(kControlWidth).slider_int(std::string(pick(kText.team_ovr, tr)), c.team_ovr, 50, 95, "%d", copy);
    left.dim(career_ops_left_line(lab.director));
    lab::PageItems& right = page.section(std::string(pick(kText.section2, tr)), lab::kSecondHeadingColour);
    right.width(kControlWidth).slider_int(std::string(pick(kText.round, tr)), c.negotiation_round, 1, 4, "%d", copy);
    right.width(kControlWidth)
        .choice_combo(std::string(pick(kText.training, tr)), c.training_focus, kTrainingFocus, copy);
    right.dim(career_ops_right_line(lab.director));
    return page;
}

void labs::CareerOpsModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const CareerOpsLab lab{director, ctx.features.jov_workspace.career_ops_staff_ticket};
    page = career_ops_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
