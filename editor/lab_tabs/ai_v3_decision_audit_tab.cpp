/*
 * Builds one lab page of two columns for tuning an audit configuration, staging it in the scene
 * and sending it on. The director holds the configuration being edited and the record holds the
 * copy used for the payload and the route; the copy step carries one to the other. The page
 * function gathers the steps, the summary lines and the controls, and the shared column helpers
 * lay them out. The module's page method ties this to its own director and tab state and to the
 * workspace's record.
 */
#include "editor/lab_tabs/ai_v3_decision_audit_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/ai_v3_decision_audit_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_director.h"
#include "jov/rules/match_ai/ai_v3_decision_audit_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/ai_v3_decision_audit_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using AiV3DecisionAuditConfig = jov::AiV3TacticalDecisionAuditConfig;
constexpr const auto& kAiV3DecisionAuditFields = jov::kAiV3DecisionAuditConfigFields;
constexpr const auto& kAiV3DecisionAuditShownFields = jov::kAiV3DecisionAuditShownFields;

// LabText entries carry English and Turkish, while the plain strings are format patterns used in
// both languages. Each pattern is filled by one function below, so a change to its specifiers must
// be matched by the order and types of the arguments there.
constexpr struct {
    LabText header{"JOV 2027 AI V3 & Zavoni Audit, Engine State Contracts, Decision Profile V3 & Tactical Adapter "
                   "(SUB-TAB 53)",
                   "JOV 2027 AI V3 & Zavoni Denetimi, Motor Durum Sözleşmesi, Karar Profili V3 & Taktik Adaptörü "
                   "(53. ALT SEKME)"};
    const char* summary = "Override:%s(%d) · Reach:%.2fm · Cone:%.1f° · Cond:%c Energy:%.3f Expr:%.3f · Schema%d %s "
                          "Lane:%+.2f ID:0x%08X";
    LabText stage{"Stage 3D AI V3 Decision, Cone & Lanes", "3B AI V3 Karar, Koni & Koridor Kur"};
    LabText section1{"1) AI V3 & Zavoni Audit (9 Overrides) & Engine State Contracts",
                     "1) AI V3 & Zavoni Denetimi (9 Override) & Motor Durum Sözleşmesi"};
    const char* left_line = "KickCtx:%s · ShotRole:%s · DrillReject:%s · ForcedShot:%s";
    LabText section2{"2) Player Decision Profile V3 (Schema 4) & Tactical Plan V3 Adapter (Schema 5)",
                     "2) Oyuncu Karar Profili V3 (Şema 4) & Taktik Plan V3 Adaptörü (Şema 5)"};
    const char* right_line = "GK Filter:%s · Budget:%s · Duty:%s(#%d) · Auth:%.2f";
    LabText sync = lab::kSyncLabel;
    LabText open{"Open AI V3 Match Audit Route", "AI V3 Maç Denetim Rotasını Aç"};
} kAiV3DecisionAuditText;

// The texts that end in a colon or an open bracket are beginnings, left open for a detail to be
// added after them; keep those endings when rewording.
constexpr lab::ColumnReports kAiV3DecisionAuditReports{
    {"Applied Sub-Tab 53 preset: ", "53. Alt Sekme profili uygulandı: "},
    {"Staged 3D AI V3 override beacons, through-ball cone, decision pillars & Schema-5 lanes (",
     "3B sahaya AI V3 baskı fenerleri, ara pas konisi, karar sütunları & Şema-5 şeritleri kuruldu ("},
    {"Synced Sub-Tab 53 (AI V3/Decision/Tactical Adapter) to live QuorJOV",
     "53. Alt Sekme (AI V3/Karar/Taktik Adaptörü) canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened route: ", "Rota açıldı: "},
};

constexpr lab::LabColour kAiV3DecisionAuditHeaderColour{0.30f, 0.92f, 1.00f, 1.0f};
constexpr float kAiV3DecisionAuditControlWidth = 165.0f;

}  // namespace

// The lambdas capture lab by value, yet they change the caller's objects: lab is const here and
// its director is still edited through it, because it holds references. The steps may therefore
// outlive the AiV3AuditLab they were made from, but not the director and record behind it.
lab::ColumnLabSteps ai_v3_audit_steps(const AiV3AuditLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { lab::copy_config(lab.director, lab.record); };
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    // Payload and route read the record, while staging reads the director. A change made in the
    // director reaches the first two only after the copy step has run; staging sees it at once.
    s.payload = [lab] { return ai_v3_audit_payload(lab.record); };
    s.route = [lab] {
        return jov::build_ai_v3_decision_audit_route(jov::group_form(kAiV3DecisionAuditFields, lab.record.config));
    };
    s.command = "apply_ai_v3_decision_audit";
    // A pointer to a constant with static storage, so it stays valid after this function returns.
    s.reports = &kAiV3DecisionAuditReports;
    s.presets = jov::kAiV3DecisionAuditPresetIds;
    return s;
}

std::span<const std::string_view> ai_v3_audit_presets() { return jov::kAiV3DecisionAuditPresetIds; }

std::string ai_v3_audit_payload(const jov::AiV3DecisionAuditGroupRecord& record) {
    return lab::rows_payload(kAiV3DecisionAuditFields, kAiV3DecisionAuditShownFields, record);
}

// Reads the director, so it shows the values being edited even before they are copied to the
// record. The lane is printed with its sign and the id as eight hex digits: a lane of 0.25 and an
// id of 255 give "Lane:+0.25 ID:0x000000FF".
std::string ai_v3_audit_summary(const jov::AiV3TacticalDecisionAuditDirector& d) {
    const jov::AiV3AuditSummary ai = d.active_ai_audit_summary();
    const jov::EngineStateLabSummary engine = d.active_engine_state_summary();
    const jov::PlayerDecisionProfileV3Summary profile = d.active_decision_profile_summary();
    const jov::TacticalAdapterV3Summary adapter = d.active_tactical_adapter_summary();
    return lab::format_text(kAiV3DecisionAuditText.summary, ai.override_reason_name.c_str(), ai.override_reason_code,
                            engine.carry_pressure_reach_m, engine.through_aim_cone_deg, profile.condition_grade,
                            profile.initial_energy, profile.expression, adapter.schema_version,
                            adapter.delivery.c_str(), adapter.assignment_lane,
                            static_cast<unsigned>(adapter.stable_assignment_id));
}

std::string ai_v3_audit_left_line(const jov::AiV3TacticalDecisionAuditDirector& d) {
    const jov::AiV3AuditSummary ai = d.active_ai_audit_summary();
    const jov::EngineStateLabSummary engine = d.active_engine_state_summary();
    return lab::format_text(kAiV3DecisionAuditText.left_line, ai.kick_context.c_str(), ai.shot_reaction_role.c_str(),
                            engine.drill_reject_label.c_str(), engine.forced_shot_label.c_str());
}

// The "<=0.15" is fixed text chosen by a flag. The limit itself is applied elsewhere, so changing
// it there means changing this text too.
std::string ai_v3_audit_right_line(const jov::AiV3TacticalDecisionAuditDirector& d) {
    const jov::PlayerDecisionProfileV3Summary profile = d.active_decision_profile_summary();
    const jov::TacticalAdapterV3Summary adapter = d.active_tactical_adapter_summary();
    return lab::format_text(kAiV3DecisionAuditText.right_line,
                            profile.keeper_cross_claimer_filtered ? "FILTERED" : "OUTFIELD",
                            profile.style_budget_within_cap ? "<=0.15 OK" : "OVER", adapter.assignment_duty.c_str(),
                            adapter.assignment_ordinal, adapter.clamped_anchor_authority);
}

// Builds a fresh set of steps for the press, so a preset runs through the same steps as the page's
// own buttons, and its outcome goes to the tab's status.
void press_ai_v3_audit_preset(const AiV3AuditLab& lab, AiV3AuditTabState& tab, std::size_t row, Language lang) {
    lab::press_column_preset(ai_v3_audit_steps(lab), tab.status, row, lang);
}

// Builds the page anew from the current state: header, summary and common buttons first, then the
// two sections with their controls and a closing line each. The controls get a mutable reference
// to the director's configuration, so it must live as long as the page is in use.
lab::LabPage ai_v3_audit_page(const AiV3AuditLab& lab, AiV3AuditTabState& tab, const lab::LabLiveLink& link,
                              const lab::LabStageTarget& target, Language tr) {
    AiV3DecisionAuditConfig& inputs = lab.director.config;
    const lab::ColumnLabSteps steps = ai_v3_audit_steps(lab);
    // Handed to every control along with the configuration, so that an edit can be carried on to
    // the record, which payload and route read.
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    lab::column_page(
        page,
        {std::string(pick(kAiV3DecisionAuditText.header, tr)), kAiV3DecisionAuditHeaderColour,
         ai_v3_audit_summary(lab.director), std::string(pick(kAiV3DecisionAuditText.stage, tr)),
         std::string(pick(kAiV3DecisionAuditText.sync, tr)), std::string(pick(kAiV3DecisionAuditText.open, tr))},
        steps, tab.status, target, link, tr);
    lab::PageItems& left =
        page.section(std::string(pick(kAiV3DecisionAuditText.section1, tr)), lab::kFirstHeadingColour);
    // The names pick rows of the field table by text, so a field renamed there must be renamed
    // here as well. The width is given again before each control instead of once for the section.
    for (const std::string_view name :
         {"overrideReasonCode", "controllerMode", "carryPressureFactor", "throughAimConeScale"})
        left.width(kAiV3DecisionAuditControlWidth).controls(kAiV3DecisionAuditFields, inputs, tr, {name}, copy);
    left.dim(ai_v3_audit_left_line(lab.director));
    // The left column is finished before this section is added, so its reference is not used after
    // the page grows.
    lab::PageItems& right =
        page.section(std::string(pick(kAiV3DecisionAuditText.section2, tr)), lab::kSecondHeadingColour);
    for (const std::string_view name : {"formValue", "careerLoad", "anchorRadius", "runnerCount"})
        right.width(kAiV3DecisionAuditControlWidth).controls(kAiV3DecisionAuditFields, inputs, tr, {name}, copy);
    right.dim(ai_v3_audit_right_line(lab.director));
    return page;
}

void labs::AiV3DecisionAuditModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // The lab is a short-lived local that only ties this module's director to the workspace's
    // record; the edits land in those two and remain after the call.
    const AiV3AuditLab lab{director, ctx.workspace.ai_v3_decision_audit};
    page = ai_v3_audit_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
