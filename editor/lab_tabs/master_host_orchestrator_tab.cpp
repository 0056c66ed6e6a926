/*
 * Builds the master host lab page and carries out its buttons. The director's config is the
 * working state: the page's controls edit it in place, and the preset, step, ready, send and open
 * actions bring the workspace group record up to date from it. Payload and route are made from
 * that record, so the copy has to come before them. Each action leaves its outcome in tab.status,
 * which the next page build hands to the page top. The page's callbacks keep the lab struct by
 * value but the tab by reference, so director, record and tab must outlive the page.
 */
#include "editor/lab_tabs/master_host_orchestrator_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/master_host_orchestrator_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/online/master_host_orchestrator_director.h"
#include "jov/rules/online/master_host_orchestrator_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/master_host_orchestrator_route.h"

namespace quor::editor {
namespace {

using jov::MasterHostOrchestratorDirector;

// One field table serves the payload, the route and the controls, so a key names the same config
// field in all three. The key lists in master_host_page must match keys of this table.
constexpr const auto& kMasterHostOrchestratorFields = jov::kMasterHostConfigFields;

constexpr std::string_view kMasterHostOrchestratorCommand = "apply_master_host_orchestrator";

constexpr struct {
    std::string_view header =
        "Wave 111 \xC2\xB7 66. Alt Sekme \xE2\x98\x85 \xE2\x80\x94 Master WASM Match Host, FootballEngine Stopwatch/Slots, "
        "FL Hub & Career Sync Shell";
    std::string_view sources =
        "wasm-main (1,755L) + wasm/engine (1,711L) + zuzadereVivi/index (1,727L) + career.ts (1,511L) = 6,704L "
        "ALL-TIME RECORD!";
    std::string_view section1 = "1. WASM-Main Host & FootballEngine Stopwatch/Slot Cache";
    std::string_view section2 = "2. Zuzadere Vivi Master Shell & Career Sync Gate";
    std::string_view steps = "+200 Training Steps";
    std::string_view ready_button = "Ready Anonsu Al";
    std::string_view audit = "QUORMHO1 Denetimi Kos";
} kMasterHostOrchestratorText;

constexpr lab::LabColour kMasterHostOrchestratorHeaderColour{0.45f, 0.92f, 0.98f, 1.0f};
constexpr lab::LabColour kMasterHostOrchestratorSection1Colour{0.55f, 0.88f, 1.00f, 1.0f};
constexpr lab::LabColour kMasterHostOrchestratorSection2Colour{0.95f, 0.80f, 0.45f, 1.0f};

// Returns a plain C string because the result goes straight to a %s argument. Callers pass
// literals, so the pointer stays valid.
const char* master_host_orchestrator_yes_no(bool v, const char* yes, const char* no) { return v ? yes : no; }

/// The config into the group (every action but the stage ends with it).
void copy_master_host(const MasterHostLab& lab) { lab::copy_config(lab.director, lab.record); }

}  // namespace

// Reads the record and not the director: edits still waiting in the director are absent unless
// copy_master_host has run first.
std::string master_host_payload(const jov::MasterHostOrchestratorConfig& record) {
    return lab::rows_payload(kMasterHostOrchestratorFields, record);
}

// Each summary is kept in a named local so that its strings live on while format_text reads their
// c_str() pointers. The third line joins hub and career; season 2 and week 5 print there as
// "S2W5".
std::array<std::string, 3> master_host_summary_lines(const MasterHostOrchestratorDirector& d) {
    const jov::MhoWasmMainSummary host = d.active_wasm_main_summary();
    const jov::MhoEngineWasmSummary engine = d.active_engine_summary();
    const jov::MhoZuzadereViviSummary hub = d.active_football_life_summary();
    const jov::MhoCareerSyncSummary career = d.active_career_summary();
    return {
        lab::format_text("WASM-Main: purpose=%s | completion=%s | failClosed=%s | quietPause=%s",
                         host.fl_training_purpose.c_str(), host.completion_reason.c_str(),
                         master_host_orchestrator_yes_no(host.fail_closed, "YES", "NO"),
                         master_host_orchestrator_yes_no(host.quiet_paused, "ON", "OFF")),
        lab::format_text("Engine: %s (%s) | startSetup=%.2fms | slots=%d fin/%d act (cache=%s)", engine.schema.c_str(),
                         engine.startup_state.c_str(), engine.start_setup_ms, engine.decoded_finalized_slots,
                         engine.decoded_active_slots,
                         master_host_orchestrator_yes_no(engine.slot_cache_hit, "HIT", "MISS")),
        lab::format_text("FL: view=%s (#%d, %s) | banner=%s | drill=%s | Career: S%dW%d sync=%s (commit=%s)",
                         hub.active_view.c_str(), hub.iconic_shirt_number, hub.locale_tag.c_str(),
                         hub.training_announcement_code.c_str(), hub.weekly_activity.c_str(), career.season,
                         career.week, career.sync_decision.c_str(),
                         master_host_orchestrator_yes_no(career.commit_allowed, "OK", "BLOCKED")),
    };
}

// Compares ids exactly and takes the first match. A preset_id that is not in the list gives
// nullopt, so the page gets no current row to mark.
std::optional<std::size_t> master_host_current_preset(const MasterHostOrchestratorDirector& d) {
    const auto& ids = MasterHostOrchestratorDirector::available_presets();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == d.config.preset_id) return i;
    return std::nullopt;
}

// The row indexes the same available_presets() list that the page gives its buttons. A row past
// the end changes nothing, the status included. The copy comes after apply_preset, or the record
// would keep the previous config.
void press_master_host_preset(const MasterHostLab& lab, MasterHostTabState& tab, std::size_t row) {
    const auto& ids = MasterHostOrchestratorDirector::available_presets();
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    copy_master_host(lab);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Profil uygulandi", " -> " + std::string(ids[row]));
}

void advance_master_host_steps(const MasterHostLab& lab, MasterHostTabState& tab) {
    lab.director.advance_training_steps(200);
    copy_master_host(lab);
    // Read after the advance, so the completion reason in the message belongs to the same state as
    // the step number beside it.
    const jov::MhoWasmMainSummary host = lab.director.active_wasm_main_summary();
    // The space after the last hex escape matters: an escape takes in all hex digits that follow,
    // so "\x93" directly before "Adim" would swallow the "Ad" too.
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Adim ilerletildi",
           " step=" + std::to_string(lab.director.config.native_step) + " reason=" + host.completion_reason);
}

bool take_master_host_ready(const MasterHostLab& lab, MasterHostTabState& tab) {
    const bool taken = lab.director.consume_ready_announcement();
    // Copied even when no announcement was taken, because control edits made since the last copy
    // are waiting in the director as well.
    copy_master_host(lab);
    lab::set_table_status(tab.status, taken ? "\xE2\x9C\x93 Ready anonsu tuketildi" : "i Ready anonsu zaten alindi/hazir degil", "");
    return taken;
}

std::size_t stage_master_host(const MasterHostLab& lab, MasterHostTabState& tab, Scene& scene) {
    // The plan comes from the director itself, so control edits count here even before a copy has
    // put them in the record.
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_status(tab.status, "\xE2\x9C\x93 3B WebGPU sahnesi kuruldu",
           " -> " + std::string(MasterHostOrchestratorDirector::kSceneTag) + " (" + std::to_string(placed) + " nesne)");
    return placed;
}

lab::LabSendOutcome send_master_host(const MasterHostLab& lab, MasterHostTabState& tab, const lab::LabLiveLink& link) {
    // The payload callback reads lab.record, so it depends on the copy callback having run before
    // it. Both capture by reference and are meant for use during this call only; they must not be
    // stored.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kMasterHostOrchestratorCommand, [&] { copy_master_host(lab); },
        [&] { return master_host_payload(lab.record); });
    lab::set_table_send_status(
        tab.status,
        " DUDUDER_IZIVOVEZO_V1.masterHostOrchestrator + " + std::string(kMasterHostOrchestratorCommand) + " gonderildi",
        sent);
    return sent;
}

std::string open_master_host(const MasterHostLab& lab, MasterHostTabState& tab, const lab::LabLiveLink& link) {
    const std::string route = lab::open_lab_route(
        link, [&] { copy_master_host(lab); },
        [&] {
            // The form is built from the record, which is why the copy is handed over as the step
            // before it. The finished route is both shown in the status and returned.
            return jov::build_master_host_orchestrator_route(
                jov::group_form(kMasterHostOrchestratorFields, lab.record));
        });
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Canli rota acildi", " -> " + route);
    return route;
}

bool audit_master_host(const MasterHostLab& lab, MasterHostTabState& tab) {
    // Runs on the director's present config and leaves lab.record as it is. Verdict, line total,
    // sync decision and start-up state come from this one report, so they agree with each other.
    const jov::MasterHostOrchestratorAuditReport audit = lab.director.run_audit();
    lab::set_table_status(tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORMHO1 GECTI" : "! QUORMHO1 UYARI",
           " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 sync=" + audit.career.sync_decision +
               " \xC2\xB7 state=" + audit.engine.startup_state);
    return audit.all_checks_passed;
}

lab::LabPage master_host_page(const MasterHostLab& lab, MasterHostTabState& tab, const lab::LabLiveLink& link,
                              const lab::LabStageTarget& target) {
    MasterHostOrchestratorDirector& d = lab.director;
    // A reference to the live config, not a copy: the controls below write through it.
    jov::MasterHostOrchestratorConfig& c = d.config;
    lab::LabPage page;
    lab::table_page_top(page, kMasterHostOrchestratorText.header, kMasterHostOrchestratorHeaderColour,
                        kMasterHostOrchestratorText.sources, tab.status,
                        MasterHostOrchestratorDirector::available_presets(), master_host_current_preset(d),
                        [lab, &tab](std::size_t row) { press_master_host_preset(lab, tab, row); });

    // The controls write the director; the push and the actions copy it into the group.
    lab::PageItems& host =
        page.section(std::string(kMasterHostOrchestratorText.section1), kMasterHostOrchestratorSection1Colour);
    // The keys pick rows of the field table. No change callback is passed, unlike in a tab that
    // copies on each edit.
    host.controls(kMasterHostOrchestratorFields, c, Language::English,
                  {"flTrainingPurpose", "nativeStep", "reloadInvalidated", "shotOutcomeMatched", "engineStartupState",
                   "engineOnlineLockstep"});
    host.button(std::string(kMasterHostOrchestratorText.steps), [lab, &tab] { advance_master_host_steps(lab, tab); });
    host.same_line().button(std::string(kMasterHostOrchestratorText.ready_button),
                            [lab, &tab] { take_master_host_ready(lab, tab); });
    lab::PageItems& hub =
        page.section(std::string(kMasterHostOrchestratorText.section2), kMasterHostOrchestratorSection2Colour);
    hub.controls(kMasterHostOrchestratorFields, c, Language::English,
                 {"flActiveView", "flPosition", "flRewardVerificationAvailable"});
    hub.separator();
    hub.controls(kMasterHostOrchestratorFields, c, Language::English,
                 {"careerSeason", "careerWeek", "careerSyncResponseOk", "careerExistsOnServer", "careerOnlinePyramid"});

    // The lines are worked out while the page is built, so the effect of a button press appears in
    // them at the next build.
    for (const std::string& line : master_host_summary_lines(d)) page.results.line(line);
    // The init capture is deliberate: capturing a const reference plainly would give the lambda a
    // const member. Written as target = target the copy loses the const, and with mutable it can
    // be passed on as a modifiable object.
    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target]() mutable {
        lab::stage_on_loaded_scene(target, [&](Scene& scene) { return stage_master_host(lab, tab, scene); });
    });
    // The returned outcome is dropped here because send_master_host has already put it in the
    // status.
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_master_host(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_master_host(lab, tab, link); });
    page.action(std::string(kMasterHostOrchestratorText.audit), [lab, &tab] { audit_master_host(lab, tab); });
    return page;
}

void labs::MasterHostOrchestratorModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // This local ends with the call, but the page's callbacks hold copies of it, whose references
    // lead to the module's director and the workspace's record. Those two have to stay in place
    // while the page is in use.
    const MasterHostLab lab{director, ctx.workspace.master_host_orchestrator};
    page = master_host_page(lab, tab, ctx.link, ctx.stage);
}

}  // namespace quor::editor
