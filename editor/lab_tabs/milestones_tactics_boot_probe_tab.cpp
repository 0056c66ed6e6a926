/*
 * Builds the Turkish lab page over one director and carries out its presses. The controls edit the
 * director's config in place, while the preset, drill, treatment and cadence presses change the
 * director and then copy its config into the workspace group's record. Sending and opening a route
 * give the lab kit a copy step together with a builder that reads the record, so what leaves the
 * editor comes from the record and not straight from the director. Staging and the audit work from
 * the director and leave the record alone. The outcome of a press is written to the tab's status,
 * which the next page build shows at its top.
 */
#include "editor/lab_tabs/milestones_tactics_boot_probe_tab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/milestones_tactics_boot_probe_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/milestones_tactics_boot_probe_route.h"

namespace quor::editor {
namespace {

using jov::MilestonesTacticsBootProbeDirector;
// One field table serves the payload rows, the route's form and the page's controls, so a change
// to it reaches all three. The key strings in the page's control lists have to match it.
constexpr const auto& kMilestonesTacticsBootProbeFields = jov::kMilestonesTacticsBootProbeConfigFields;
/// The page's texts are all Turkish, the rows' labels too.
constexpr Language kMilestonesTacticsBootProbePageLanguage = Language::Turkish;

constexpr std::string_view kMilestonesTacticsBootProbeCommand = "apply_milestones_tactics_boot_probe";
// This text is the input of the digest shown after a cadence press, so editing it changes the
// recorded value and not merely a label.
constexpr std::string_view kCadenceText = "commitTeamTacticalPlanV3";

constexpr struct {
    // The symbols are written as UTF-8 bytes. A hex escape takes in every hex digit that follows
    // it, so the space after \x94 matters: without it the F of "FL" would become part of the
    // escape. The same holds for the check marks before words that start with A to F.
    std::string_view header = "TARIHI WAVE 115 \xC2\xB7 70. ALT SEKME \xE2\x98\x85 \xE2\x80\x94 FL Donum Noktalari/Medikal, "
                              "Taktik Overlay, Ana Boot & Kadro/Tempo Probu";
    // The total is typed, not computed: 1301 + 1053 + 992 + 841 = 4187. Changing one part means
    // changing the sum by hand. The audit status takes its line count from the report instead.
    std::string_view sources = "bindHubCareerMilestonesEvents (1,301L) + tacticsOverlay (1,053L) + main.ts (992L) + "
                               "environmentAndProbeController (841L) = 4,187L";
    std::string_view section1 = "1. Zuzadere Vivi Donum Noktalari, Idman & Medikal";
    std::string_view section2 = "2. Taktik Overlay, Ana Boot & Kadro/Tempo Probu";
    std::string_view drill = "Haftalik Idmani Tamamla (+100 XP)";
    std::string_view treat = "Medikal Tedavi Uygula";
    std::string_view cadence = "FNV-1a Tempo Yazimi Kaydet (+10 tick)";
    std::string_view audit = "QUORMTBP1 Denetimi Kos";
} kMilestonesTacticsBootProbeText;

constexpr lab::LabColour kMilestonesTacticsBootProbeHeaderColour{0.98f, 0.84f, 0.34f, 1.0f};
constexpr lab::LabColour kMilestonesTacticsBootProbeSection1Colour{0.45f, 0.92f, 0.72f, 1.0f};
constexpr lab::LabColour kMilestonesTacticsBootProbeSection2Colour{0.55f, 0.85f, 1.00f, 1.0f};

// Returns a plain C string because the results are passed to %s in a printf-style format, where a
// std::string or string_view would not fit.
const char* milestones_tactics_boot_probe_yes_no(bool v, const char* yes, const char* no) { return v ? yes : no; }

}  // namespace

// Reads the record, so a value just edited through a control is missing here until copy_config has
// run.
std::string milestones_probe_payload(const jov::MilestonesTacticsBootProbeConfig& record) {
    return lab::rows_payload(kMilestonesTacticsBootProbeFields, record);
}

// Works from the director's live summaries, so the lines follow control edits that have not yet
// been copied to the record. The summaries are held in locals because the c_str() pointers below
// must stay valid while the text is formatted.
std::array<std::string, 2> milestones_probe_summary_lines(const MilestonesTacticsBootProbeDirector& d) {
    const jov::MtbpMilestonesSummary m = d.active_milestones_summary();
    const jov::MtbpTacticsSummary t = d.active_tactics_summary();
    const jov::MtbpBootSummary b = d.active_boot_summary();
    const jov::MtbpProbeSummary p = d.active_probe_summary();
    // A purged draft wins over the save permission: with both flags set the text is SILINDI. HAZIR
    // needs an unpurged draft that may be saved, and ONLINE-YOK is left for neither.
    const char* draft = b.draft_purged ? "SILINDI" : b.draft_save_allowed ? "HAZIR" : "ONLINE-YOK";
    return {
        lab::format_text("FL: %s | tedavi=$%d (-%d%% yorg, %s) | Taktik: %s OVR=%d (%s)", m.drill_stat_key.c_str(),
                         m.treatment_cost, m.fatigue_reduction,
                         milestones_tactics_boot_probe_yes_no(m.critical_fatigue_warning, "KRITIK", "NORMAL"),
                         t.stat_color_hex.c_str(), t.effective_overall,
                         milestones_tactics_boot_probe_yes_no(t.persists_to_storage, "KALICI", "GECICI")),
        lab::format_text("Boot: %s | draft=%s | perf=%df | Probe: kadro=%s | rng=%d | fov=%.1f",
                         b.fl_recovery_route.c_str(), draft, b.frame_perf_frames,
                         milestones_tactics_boot_probe_yes_no(p.roster_audit_passed, "GECTI", "UYUSMAZLIK"),
                         p.rng_samples_recorded, p.inspect_fov_deg),
    };
}

// Compares only the preset id stored in the config, not the values, so it does not tell whether
// fields were edited after the preset was applied. No match gives nullopt, and no row counts as
// current.
std::optional<std::size_t> milestones_probe_current_preset(const MilestonesTacticsBootProbeDirector& d) {
    const auto& ids = MilestonesTacticsBootProbeDirector::available_presets();
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == d.config.preset_id) return i;
    return std::nullopt;
}

void press_milestones_probe_preset(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab, std::size_t row) {
    const auto& ids = MilestonesTacticsBootProbeDirector::available_presets();
    // A row past the end leaves the director, the record and the status as they were; with three
    // presets, row 3 stops here.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    // The copy has to follow apply_preset, or the record would keep the values from before the
    // press.
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Profil uygulandi", " -> " + ids[row]);
}

// The status and the copy are made whether or not a drill was completed, so a refused press still
// brings earlier control edits into the record. The result is for callers; the page's button
// ignores it.
bool complete_milestones_drill(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab) {
    const bool done = lab.director.complete_weekly_drill();
    lab::copy_config(lab.director, lab.record);
    const jov::MilestonesTacticsBootProbeConfig& c = lab.director.config;
    lab::set_table_status(tab.status, done ? "\xE2\x9C\x93 Haftalik idman tamamlandi" : "! Tum 4 haftalik idman tamamlandi",
           " xp=" + std::to_string(c.xp) + " stat=" + std::to_string(c.drill_stat));
    return done;
}

bool apply_milestones_treatment(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab) {
    const bool done = lab.director.apply_medical_treatment();
    lab::copy_config(lab.director, lab.record);
    // A reference to the live config, read after the treatment call, so the fatigue and balance
    // shown are those that hold after the press. A false result from the director is always
    // reported as too little balance.
    const jov::MilestonesTacticsBootProbeConfig& c = lab.director.config;
    lab::set_table_status(tab.status, done ? "\xE2\x9C\x93 Medikal tedavi uygulandi" : "! Yetersiz FL bakiyesi",
           " yorgunluk=" + std::to_string(c.fatigue_pct) + "% bakiye=$" + std::to_string(c.balance));
    return done;
}

std::uint32_t record_milestones_cadence(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab) {
    const std::uint32_t digest = lab.director.record_cadence_write(kCadenceText);
    lab::copy_config(lab.director, lab.record);
    // The digest is padded to eight lower-case hex digits, so 0x2a reads as hash=#0000002a. The
    // tick count is read after the write and therefore includes it.
    lab::set_table_status(tab.status, "\xE2\x9C\x93 FNV-1a tempo yazimi kaydedildi",
           " ticks=" + std::to_string(lab.director.config.cadence_ticks) + " hash=#" + lab::format_text("%08x", digest));
    return digest;
}

// Applies the director's current plan to the given scene and returns how many objects
// apply_staging_plan reports as placed; the same number goes into the status.
std::size_t stage_milestones_probe(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab, Scene& scene) {
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_status(tab.status, "\xE2\x9C\x93 3B WebGPU sahnesi kuruldu",
           " -> " + std::string(MilestonesTacticsBootProbeDirector::kSceneTag) + " (" + std::to_string(placed) +
               " nesne)");
    return placed;
}

lab::LabSendOutcome send_milestones_probe(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab,
                                          const lab::LabLiveLink& link) {
    // The payload is passed as a callable rather than a finished string. A string built here as an
    // argument would exist before send_lab could run the copy, and would carry the record's
    // previous values.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kMilestonesTacticsBootProbeCommand, [&] { lab::copy_config(lab.director, lab.record); },
        [&] { return milestones_probe_payload(lab.record); });
    lab::set_table_send_status(tab.status,
                               " DUDUDER_IZIVOVEZO_V1.milestonesTacticsBootProbe + " +
                                   std::string(kMilestonesTacticsBootProbeCommand) + " gonderildi",
                               sent);
    return sent;
}

std::string open_milestones_probe(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab,
                                  const lab::LabLiveLink& link) {
    const std::string route = lab::open_lab_route(
        link, [&] { lab::copy_config(lab.director, lab.record); },
        [&] {
            // The route's form is made from the record inside the callable for the same reason as
            // the payload: it has to be read after the copy, not when the arguments are evaluated.
            return jov::build_milestones_tactics_boot_probe_route(
                jov::group_form(kMilestonesTacticsBootProbeFields, lab.record));
        });
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Canli rota acildi", " -> " + route);
    return route;
}

bool audit_milestones_probe(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab) {
    const jov::MilestonesTacticsBootProbeAuditReport audit = lab.director.run_audit();
    // The overall and the sample count come from the summaries inside this audit report, not from
    // separate queries, so they belong to the same run as the verdict.
    lab::set_table_status(tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORMTBP1 GECTI" : "! QUORMTBP1 UYARI",
           " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 ovr=" +
               std::to_string(audit.tactics.effective_overall) + " \xC2\xB7 rng=" +
               std::to_string(audit.probe.rng_samples_recorded));
    return audit.all_checks_passed;
}

// The callbacks hold copies of the lab struct and the link, but the struct contains references and
// the tab is captured by reference. The director, the record and the tab state must therefore
// outlive the returned page.
lab::LabPage milestones_probe_page(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab,
                                   const lab::LabLiveLink& link, const lab::LabStageTarget& target) {
    MilestonesTacticsBootProbeDirector& d = lab.director;
    jov::MilestonesTacticsBootProbeConfig& c = d.config;
    lab::LabPage page;
    lab::table_page_top(page, kMilestonesTacticsBootProbeText.header, kMilestonesTacticsBootProbeHeaderColour,
                        kMilestonesTacticsBootProbeText.sources, tab.status,
                        MilestonesTacticsBootProbeDirector::available_presets(), milestones_probe_current_preset(d),
                        [lab, &tab](std::size_t row) { press_milestones_probe_preset(lab, tab, row); });

    // The controls write the director only; the buttons and actions copy into the group.
    lab::PageItems& milestones =
        page.section(std::string(kMilestonesTacticsBootProbeText.section1), kMilestonesTacticsBootProbeSection1Colour);
    milestones.controls(kMilestonesTacticsBootProbeFields, c, kMilestonesTacticsBootProbePageLanguage,
                        {"weeklyDrillId", "medicalTreatmentId", "fatiguePct", "balance"});
    milestones.button(std::string(kMilestonesTacticsBootProbeText.drill),
                      [lab, &tab] { complete_milestones_drill(lab, tab); });
    milestones.same_line().button(std::string(kMilestonesTacticsBootProbeText.treat),
                                  [lab, &tab] { apply_milestones_treatment(lab, tab); });
    lab::PageItems& probe =
        page.section(std::string(kMilestonesTacticsBootProbeText.section2), kMilestonesTacticsBootProbeSection2Colour);
    probe.controls(kMilestonesTacticsBootProbeFields, c, kMilestonesTacticsBootProbePageLanguage,
                   {"formation", "defensiveDepth", "playerOvr", "outOfPosition"});
    // reloadFence gets a call of its own so that same_line() applies to it alone; the fields after
    // it start from a fresh controls call.
    probe.same_line().controls(kMilestonesTacticsBootProbeFields, c, kMilestonesTacticsBootProbePageLanguage,
                               {"reloadFence"});
    probe.controls(kMilestonesTacticsBootProbeFields, c, kMilestonesTacticsBootProbePageLanguage,
                   {"rosterMismatches", "rainIntensity"});
    probe.button(std::string(kMilestonesTacticsBootProbeText.cadence),
                 [lab, &tab] { record_milestones_cadence(lab, tab); });

    // These lines are computed while the page is built, as is the current preset above, so a press
    // shows in them only once the page is built again.
    for (const std::string& line : milestones_probe_summary_lines(d)) page.results.line(line);
    // The init-capture drops the const of the parameter, and mutable lets the callback hand its
    // own copy on as a modifiable object. A plain capture of target would stay const even in a
    // mutable lambda.
    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target]() mutable {
        lab::stage_on_loaded_scene(target, [&](Scene& scene) { return stage_milestones_probe(lab, tab, scene); });
    });
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_milestones_probe(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_milestones_probe(lab, tab, link); });
    page.action(std::string(kMilestonesTacticsBootProbeText.audit), [lab, &tab] { audit_milestones_probe(lab, tab); });
    return page;
}

void labs::MilestonesTacticsBootProbeModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // This struct is local, yet the page may outlive it: the callbacks copy it, and its references
    // point to the module's director and the workspace's record. The assignment below replaces
    // whatever the page held before.
    const MilestonesProbeLab lab{director, ctx.workspace.milestones_tactics_boot_probe};
    page = milestones_probe_page(lab, tab, ctx.link, ctx.stage);
}

}  // namespace quor::editor
