/*
 * Builds the page of one lab tab and holds the actions behind its buttons, all working on a
 * director and a workspace record that mirrors the director's config. The page binds its controls
 * to the director's live config, so an edit reaches the record only when a copy is made. Each
 * action copies the config across with lab::copy_config and leaves its outcome in the tab state,
 * which the next page built shows at its top. Staging and auditing read the director, not the
 * record. The page's callbacks keep references to the director, the record and the tab state, so
 * these three must outlive the page.
 */
#include "editor/lab_tabs/cup_replay_bridge_choreo_tab.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/cup_replay_bridge_choreo_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_director.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_fields.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {
namespace {

using CupReplayBridgeChoreoDirector = jov::CupReplayBridgeChoreoDirector;

// Non-ASCII letters and signs are spelled as UTF-8 bytes in hex escapes. A hex escape swallows
// every hex digit after it, so when the next character is 0-9 or a-f in either case, the literal
// has to be split there.
constexpr struct {
    std::string_view header = "TARIHI WAVE 119 \xC2\xB7 120K+ SUB-1K \xE2\x98\x85 \xC2\xB7 74. Alt Sekme \xE2\x80\x94 Kupa "
                              "Kurulumu, Yay\xC4\xB1n/Tekrar Rejisi, Motor K\xC3\xB6pr\xC3\xBCs\xC3\xBC & Koreografi Runner";
    std::string_view sources = "cup/setupScreen (662L) + presentationAndReplayController (651L) + "
                               "engineVisualAndAudioBridge (643L) + choreo (641L) = 2,597L";
    std::string_view section1 = "1. Kupa Kurulumu (4/8/16/32) & Yay\xC4\xB1n/Tekrar Rejisi";
    std::string_view section2 = "2. Motor Gorsel/Ses Koprusu & Koreografi Runner";
    std::string_view cup = "Kupa Boyutunu Degistir (4->8->16->32)";
    std::string_view cut = "Kesme Stilini Ilerlet (0..2)";
    std::string_view mirror = "Sol Ayak Aynalamayi Degistir";
    std::string_view stage = "3B Kupa/Tekrar/Kopru/Koreo Sahnele (12 Varlik)";
    std::string_view audit = "QUORCRBC1 Denetimi Kos & Workspace Esitle";
} kCupReplayBridgeChoreoText;

constexpr lab::LabColour kCupReplayBridgeChoreoHeaderColour{0.46f, 0.98f, 0.84f, 1.0f};
constexpr lab::LabColour kCupReplayBridgeChoreoSection1Colour{0.98f, 0.82f, 0.34f, 1.0f};
constexpr lab::LabColour kCupReplayBridgeChoreoSection2Colour{0.54f, 0.86f, 0.98f, 1.0f};
// A reference to the config's own rows, not a copy, so the controls follow that table when it
// changes.
constexpr const auto& kCupReplayBridgeChoreoFields = jov::kCupReplayBridgeChoreoConfigFields;

}  // namespace

// The four summaries are held in locals because the c_str() pointers must stay valid until both
// lines are formatted. The arguments have to keep the order and types of the format's
// placeholders.
std::array<std::string, 2> cup_replay_summary_lines(const CupReplayBridgeChoreoDirector& d) {
    const jov::CrbcCupSetupSummary c = d.active_cup_summary();
    const jov::CrbcReplaySummary r = d.active_replay_summary();
    const jov::CrbcBridgeSummary b = d.active_bridge_summary();
    const jov::ChoreoRunnerSummary h = d.active_choreo_summary();
    return {
        lab::format_text("Kupa: %d takim (%s \xC2\xB7 %d tur \xC2\xB7 %.1f\xE2\x98\x85 \xC2\xB7 %s) | Yay\xC4\xB1n: %s "
                         "\xC2\xB7 Faul:%s \xC2\xB7 Devre:%s \xC2\xB7 Banner:%dms",
                         c.normalized_team_count, c.opening_round_label.c_str(), c.round_count, c.star_rating,
                         c.setup_ready ? "HAZIR" : "EKSIK", r.transition_kind.c_str(),
                         r.foul_replay_triggered ? "ACIK" : "KAPALI", r.halftime_active ? "GOSTER" : "BASTIRILDI",
                         r.clamped_banner_ms),
        lab::format_text("Kopru: Mutasyon=%s \xC2\xB7 Lab=%s \xC2\xB7 Tuning=%s \xC2\xB7 Slide=v%d \xC2\xB7 RNG=%s | Koreo: "
                         "%.3fs \xC2\xB7 Top=%s \xC2\xB7 %s \xC2\xB7 Kaynak=%s",
                         b.gameplay_mutations_allowed ? "ACIK" : "KILITLI", b.lab_profile_mutations_allowed ? "ACIK" : "KILITLI",
                         b.effective_joint_tuning ? "ON" : "OFF", b.normalized_sliding_version,
                         b.rng_audit_valid ? "OK" : "YOK", h.phase_duration_sec, h.ball_attached ? "BAGLI" : "SERBEST",
                         h.resolved_element_kind.c_str(), h.def_source.c_str()),
    };
}

// Only the id is compared, not the settings: a config edited by hand keeps its preset marked for
// as long as preset_id is unchanged.
std::optional<std::size_t> cup_replay_current_preset(const CupReplayBridgeChoreoDirector& d) {
    return lab::preset_index(CupReplayBridgeChoreoDirector::available_presets(), d.config.preset_id);
}

// A row past the end returns before anything is touched, so config, record and status all stay as
// they were. With 4 presets, row 3 is the last accepted and row 4 is ignored.
void press_cup_replay_preset(const CupReplayLab& lab, CupReplayTabState& tab, std::size_t row) {
    const auto& ids = CupReplayBridgeChoreoDirector::available_presets();
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    // The copy has to follow apply_preset, or the record would keep the settings from before the
    // press.
    lab::copy_config(lab.director, lab.record);
    lab::set_table_preset_status(tab.status, ids[row]);
}

// The director does the stepping and the status shows the value it returned: from 8 the suffix
// reads " -> 16 takim", and from 32 it wraps to " -> 4 takim".
std::int32_t cycle_cup_size(const CupReplayLab& lab, CupReplayTabState& tab) {
    const std::int32_t count = lab.director.cycle_cup_team_count();
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Kupa takim sayisi guncellendi", " -> " + std::to_string(count) + " takim");
    return count;
}

// Wraps in the director like the cup size: from style 2 the status ends in " -> #0".
std::int32_t advance_cut_style(const CupReplayLab& lab, CupReplayTabState& tab) {
    const std::int32_t style = lab.director.advance_restart_cut_style();
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Yeniden baslama kesme stili", " -> #" + std::to_string(style));
    return style;
}

bool toggle_left_foot_mirror(const CupReplayLab& lab, CupReplayTabState& tab) {
    const bool on = lab.director.toggle_choreo_left_foot_mirror();
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(tab.status, on ? "\xE2\x9C\x93 Sol ayak aynalama ACIK" : "\xE2\x9C\x93 Sol ayak aynalama KAPALI", "");
    return on;
}

// The status reports the count apply_staging_plan returned, while the 12 in the button's label is
// fixed text and does not follow the plan.
std::size_t stage_cup_replay(const CupReplayLab& lab, CupReplayTabState& tab, Scene& scene) {
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::copy_config(lab.director, lab.record);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 3B WebGPU sahneye " + std::to_string(placed) + " varlik yerlestirildi", "");
    return placed;
}

bool audit_and_save_cup_replay(const CupReplayLab& lab, CupReplayTabState& tab, const lab::LabLiveLink& link) {
    // Copied before the save, so that the saved workspace carries edits made with the controls
    // since the last action.
    lab::copy_config(lab.director, lab.record);
    const jov::CupReplayBridgeChoreoAuditReport audit = lab.director.run_audit();
    // The save runs whatever the audit found. With no push function set, nothing is saved and the
    // status says "Sync=ERR".
    const bool saved = link.push_workspace ? link.push_workspace() : false;
    lab::set_table_status(tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORCRBC1 OK" : "! QUORCRBC1 UYARI",
           std::string(" \xC2\xB7 2.597L \xC2\xB7 Sync=") + (saved ? "OK" : "ERR"));
    // Only the audit decides the result: a passed audit with a failed save still returns true, and
    // the failure shows in the status alone.
    return audit.all_checks_passed;
}

lab::LabPage cup_replay_page(const CupReplayLab& lab, CupReplayTabState& tab, const lab::LabLiveLink& link,
                             const lab::LabStageTarget& target, Language lang) {
    CupReplayBridgeChoreoDirector& d = lab.director;
    jov::CupReplayBridgeChoreoConfig& c = d.config;
    lab::LabPage page;
    lab::table_page_top(page, kCupReplayBridgeChoreoText.header, kCupReplayBridgeChoreoHeaderColour,
                        kCupReplayBridgeChoreoText.sources, tab.status,
                        CupReplayBridgeChoreoDirector::available_presets(), cup_replay_current_preset(d),
                        [lab, &tab](std::size_t row) { press_cup_replay_preset(lab, tab, row); });

    // The controls write the director; the push and the buttons copy it into the group.
    lab::PageItems& cup =
        page.section(std::string(kCupReplayBridgeChoreoText.section1), kCupReplayBridgeChoreoSection1Colour);
    // Rows are picked by key. Team count, cut style and left-foot mirror are not among the keys on
    // this page, because buttons change them through the director.
    cup.controls(kCupReplayBridgeChoreoFields, c, lang,
                 {"humanPlayerCount", "maxGamepadCount", "p1TeamRating", "positionStopCurtain"});
    cup.same_line().controls(kCupReplayBridgeChoreoFields, c, lang, {"foulReplayEnabled"});
    cup.controls(kCupReplayBridgeChoreoFields, c, lang, {"halftimeCardEnabled"});
    cup.same_line().controls(kCupReplayBridgeChoreoFields, c, lang, {"halftimeQaOverride"});
    cup.button(std::string(kCupReplayBridgeChoreoText.cup), [lab, &tab] { cycle_cup_size(lab, tab); });
    cup.same_line().button(std::string(kCupReplayBridgeChoreoText.cut), [lab, &tab] { advance_cut_style(lab, tab); });
    lab::PageItems& bridge =
        page.section(std::string(kCupReplayBridgeChoreoText.section2), kCupReplayBridgeChoreoSection2Colour);
    bridge.controls(kCupReplayBridgeChoreoFields, c, lang, {"onlineLockstepLock"});
    bridge.same_line().controls(kCupReplayBridgeChoreoFields, c, lang, {"flAuthorityLock"});
    bridge.controls(kCupReplayBridgeChoreoFields, c, lang, {"jointTuningActive"});
    bridge.same_line().controls(kCupReplayBridgeChoreoFields, c, lang, {"tuningPreviewBypass"});
    bridge.controls(kCupReplayBridgeChoreoFields, c, lang,
                    {"slidingTackleVersion", "choreoEndFrame", "choreoPhaseDisabled"});
    bridge.button(std::string(kCupReplayBridgeChoreoText.mirror), [lab, &tab] { toggle_left_foot_mirror(lab, tab); });

    // The lines are formatted while the page is built, so a later change shows only once the page
    // is built again.
    for (const std::string& line : cup_replay_summary_lines(d)) page.results.line(line);
    // The init-capture makes a non-const copy of the target, where a plain capture of the const
    // reference would stay const; with mutable, the callback can pass it on as modifiable.
    page.action(std::string(kCupReplayBridgeChoreoText.stage), [lab, &tab, target = target]() mutable {
        lab::stage_on_loaded_scene(target, [&](Scene& scene) { return stage_cup_replay(lab, tab, scene); });
    });
    page.action(std::string(kCupReplayBridgeChoreoText.audit),
                [lab, &tab, link] { audit_and_save_cup_replay(lab, tab, link); });
    return page;
}

// The local lab may go out of scope because the callbacks copy it, and its references lead to the
// module's director and the workspace's record. The assignment replaces whatever the page held
// before.
void labs::CupReplayBridgeChoreoModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const CupReplayLab lab{director, ctx.workspace.cup_replay_bridge_choreo};
    page = cup_replay_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
