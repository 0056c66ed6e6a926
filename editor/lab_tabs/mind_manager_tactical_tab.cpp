/*
 * Binds the mind and manager director, its workspace group and its results to the lab kit's column
 * steps, and builds the page from them. Sliders and presets write the director's config; a copy
 * step then carries that config and the results into the group. The payload and the route read the
 * group, while staging and the text lines read the director, so the copy has to run before the
 * group is sent or opened. Callbacks hold copies of a bundle of references, not of the objects
 * behind it.
 */
#include "editor/lab_tabs/mind_manager_tactical_tab.h"

#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/mind_manager_tactical_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_ai/mind_manager_tactical_director.h"
#include "jov/rules/match_ai/mind_manager_tactical_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/mind_manager_tactical_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using MindManagerTacticalConfig = jov::MindManagerTacticalAdapterConfig;

using MindManagerTacticalResults = jov::MindManagerTacticalResults;
// One field table serves the payload, the route and the sliders, so the names listed in the page
// have to be names from this table.
constexpr const auto& kMindManagerTacticalFields = jov::kMindManagerTacticalAdapterConfigFields;

/// The copy step of every action: the group takes the config and the results computed from it.
void mind_manager_tactical_copy_group(const MindManagerLab& lab) {
    // Both lines are needed: the payload and the route take settings and results together, and
    // copying the config alone would pair new settings with results of the old ones.
    lab::copy_config(lab.director, lab.record);
    lab.results = lab.director.shown();
}

constexpr struct {
    LabText header{"CENTENNIAL WAVE 100 (SUB-TAB 55) — 33 Mind Signals, Manager Decision Policy, Team Adapter & "
                   "TacticalPlanV3",
                   "CENTENNIAL WAVE 100 (55. ALT SEKME) — 33 Zihin Sinyali, Menajer Karar Politikası, Takım Adaptörü & "
                   "Taktik Plan V3"};
    // Read by position in mind_manager_summary: its fourteen conversions have to match that call's
    // arguments in order and type. The plus flag keeps the sign of a gain, so a delta of 0.05
    // prints as +0.050.
    const char* summary = "Mind:%s(v=%.2f str=%.2f Δ%+.3f) · Mgr:%s/%s(Rdy:%.2f) · Stat:%d→%.2f(x%.3f) · V3 S%d→S%d "
                          "r%d (%s)";
    LabText stage{"Stage 3D Mind, Manager & Schema-5 Rig", "3B Zihin, Menajer & Şema-5 Sahnesi Kur"};
    LabText section1{"1) 33 Mind Signals & Manager Decision Policy", "1) 33 Zihin Sinyali & Menajer Karar Politikası"};
    // The 2.4x here is plain text; nothing in this file limits the stretch to it.
    const char* left_line = "Stretch:%.2fx (max 2.4x) · Ability:%.2f · ProdScale:%.2f · Cooldown:%.3f";
    LabText section2{"2) JOV Team Adapter (29→22) & TacticalPlanV3 (Schema 3→4→5)",
                     "2) JOV Takım Adaptörü (29→22) & Taktik Plan V3 (Şema 3→4→5)"};
    const char* right_line = "Comm:%.2f · Tempo:%.2f · PassBias:%+.2f · LiveLine:%+.1fm · Upgrade:%s";
    LabText sync = lab::kSyncLabel;
    LabText open{"Open Wave 100 Match Route", "Wave 100 Maç Rotasını Aç"};
} kMindManagerTacticalText;

// Filled by position: preset, staged, synced, save failed, opened. The pairs share one form, so
// two swapped entries would still compile and show the wrong message.
constexpr lab::ColumnReports kMindManagerTacticalReports{
    {"Applied Wave 100 preset: ", "Wave 100 profili uygulandı: "},
    {"Staged 3D 33-signal mind pillars, manager line & Schema-5 migration gate (",
     "3B sahaya 33-sinyal zihin sütunları, menajer savunma hattı & Şema-5 göç kapısı kuruldu ("},
    {"Synced Wave 100 (Sub-Tab 55) to live QuorJOV", "Wave 100 (55. Alt Sekme) canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened route: ", "Rota açıldı: "},
};

constexpr lab::LabColour kMindManagerTacticalHeaderColour{0.98f, 0.84f, 0.28f, 1.0f};
constexpr float kMindManagerTacticalControlWidth = 165.0f;

}  // namespace

// The lambdas capture the bundle by value, but its members are references, so the director, the
// record and the results must stay alive as long as the steps are used.
lab::ColumnLabSteps mind_manager_steps(const MindManagerLab& lab) {
    lab::ColumnLabSteps s;
    s.apply_preset = [lab](std::string_view id) { lab.director.apply_preset(id); };
    s.copy = [lab] { mind_manager_tactical_copy_group(lab); };
    // Staging takes its plan straight from the director, so unlike the payload and the route it
    // does not depend on the group being up to date.
    s.stage = [lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [lab] { return mind_manager_payload(lab.record, lab.results); };
    s.route = [lab] {
        return jov::build_mind_manager_tactical_route(jov::group_form(kMindManagerTacticalFields, lab.record),
                                                      lab.results);
    };
    s.command = "apply_mind_manager_tactical";
    // The steps keep a pointer; it stays valid after the return because the reports are a
    // namespace constant.
    s.reports = &kMindManagerTacticalReports;
    s.presets = jov::kMindManagerTacticalPresetIds;
    return s;
}

std::string mind_manager_payload(const MindManagerTacticalConfig& record, const MindManagerTacticalResults& results) {
    return lab::rows_payload(kMindManagerTacticalFields, record, jov::kMindManagerTacticalResultFields, results);
}

std::string mind_manager_summary(const jov::MindManagerTacticalAdapterDirector& d) {
    const jov::MindSignalSummary mind = d.active_mind_signal_summary();
    const jov::ManagerDecisionPolicySummary manager = d.active_manager_decision_summary();
    const jov::TeamAdapterSummary adapter = d.active_team_adapter_summary();
    // The summaries are named locals, so the character pointers taken from their strings live
    // until the text is formatted. The player stat is the raw input from the config, shown beside
    // the profile value that the adapter summary gives for it.
    return lab::format_text(kMindManagerTacticalText.summary, mind.signal_name.c_str(), mind.value, mind.strength,
                            mind.applied_delta, manager.action.c_str(), manager.workload_plan.c_str(),
                            manager.squad_readiness, d.config.player_stat, adapter.stat_profile01,
                            adapter.match_state_scale, adapter.source_schema, adapter.target_schema, adapter.revision,
                            adapter.formation_id.c_str());
}

std::string mind_manager_left_line(const jov::MindManagerTacticalAdapterDirector& d) {
    const jov::MindSignalSummary mind = d.active_mind_signal_summary();
    const jov::ManagerDecisionPolicySummary manager = d.active_manager_decision_summary();
    return lab::format_text(kMindManagerTacticalText.left_line, mind.stretch, manager.manager_ability,
                            manager.production_expectation_scale, manager.cooldown_progress);
}

std::string mind_manager_right_line(const jov::MindManagerTacticalAdapterDirector& d) {
    const jov::ManagerDecisionPolicySummary manager = d.active_manager_decision_summary();
    const jov::TeamAdapterSummary adapter = d.active_team_adapter_summary();
    // The live line comes from the manager summary and the other values from the adapter, which is
    // why both are evaluated for one line.
    return lab::format_text(kMindManagerTacticalText.right_line, adapter.manager_tactical_comm, adapter.build_up_tempo,
                            adapter.pass_distance_bias, manager.live_defensive_line,
                            adapter.upgrade_valid ? "OK" : "REJECT");
}

void press_mind_manager_preset(const MindManagerLab& lab, MindManagerTabState& tab, std::size_t row, Language lang) {
    // Fresh steps are built for each press; the row goes on unchanged as an index for the kit, and
    // the outcome text lands in the tab's status.
    lab::press_column_preset(mind_manager_steps(lab), tab.status, row, lang);
}

void change_mind_manager_input(const MindManagerLab& lab) { mind_manager_tactical_copy_group(lab); }

lab::LabPage mind_manager_page(const MindManagerLab& lab, MindManagerTabState& tab, const lab::LabLiveLink& link, const lab::LabStageTarget& target,
                     Language tr) {
    // A reference, not a copy: the sliders write directly into the director's config, and the copy
    // action brings the group level afterwards.
    MindManagerTacticalConfig& inputs = lab.director.config;
    const lab::ColumnLabSteps steps = mind_manager_steps(lab);
    const lab::PageAction copy = steps.copy;
    lab::LabPage page;
    // The texts are formatted here, while the page is being built, so a moved slider shows in the
    // summary once the page is built again.
    lab::column_page(
        page,
        {std::string(pick(kMindManagerTacticalText.header, tr)), kMindManagerTacticalHeaderColour,
         mind_manager_summary(lab.director), std::string(pick(kMindManagerTacticalText.stage, tr)),
         std::string(pick(kMindManagerTacticalText.sync, tr)), std::string(pick(kMindManagerTacticalText.open, tr))},
        steps, tab.status, target, link, tr);
    lab::PageItems& left =
        page.section(std::string(pick(kMindManagerTacticalText.section1, tr)), lab::kFirstHeadingColour);
    // One call for each name lets the width be set anew before each slider and fixes their order
    // on the page.
    for (const std::string_view name : {"rawMindValue", "dataConfidence", "matchProgress", "squadFatigue"})
        left.width(kMindManagerTacticalControlWidth).controls(kMindManagerTacticalFields, inputs, tr, {name}, copy);
    left.dim(mind_manager_left_line(lab.director));
    lab::PageItems& right =
        page.section(std::string(pick(kMindManagerTacticalText.section2, tr)), lab::kSecondHeadingColour);
    for (const std::string_view name : {"playerStat", "playerForm", "sourceSchema", "planRevision"})
        right.width(kMindManagerTacticalControlWidth).controls(kMindManagerTacticalFields, inputs, tr, {name}, copy);
    right.dim(mind_manager_right_line(lab.director));
    return page;
}

void labs::MindManagerTacticalModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Callbacks stored in the page keep these references into the workspace and the module's
    // director, so both have to outlive the page.
    const MindManagerLab lab{director, ctx.workspace.mind_manager_tactical.config,
                             ctx.workspace.mind_manager_tactical.shown};
    page = mind_manager_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
