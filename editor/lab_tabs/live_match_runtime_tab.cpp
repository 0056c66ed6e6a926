/*
 * Drives one lab tab: it builds the page of text, controls and buttons, and carries out what the
 * buttons ask. The director holds the working config, and the record is the workspace's copy of it
 * that the payload and the route are built from. An action changes or reads the director, brings
 * the record up to date, then writes a status message in both languages. The page's callbacks run
 * after the page has been built, so they carry their own copy of the lab handle and refer to the
 * tab state, which has to outlive the page.
 */
#include "editor/lab_tabs/live_match_runtime_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/live_match_runtime_lab.h"
#include "engine/scene/staging_plan.h"
#include "engine/world/scene_templates.h"
#include "jov/rules/match_flow/live_match_runtime_director.h"
#include "jov/rules/match_flow/live_match_runtime_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/live_match_runtime_route.h"

namespace quor::editor {
namespace {

using jov::LiveMatchRuntimeDirector;
using lab::LabText;
using lab::pick;

// A reference to the shared table, not a copy. The payload, the route's form and the page's
// controls all take it, so they work from one set of fields.
constexpr const auto& kLiveMatchRuntimeFields = jov::kLiveMatchRuntimeConfigFields;

constexpr std::string_view kLiveMatchRuntimeCommand = "apply_live_match_runtime";

// Each LabText pair gives English first and Turkish second. The plain strings are printf-style
// formats used for both languages, so their specifiers must keep the order and types of the
// arguments passed in the summary and line functions. Texts ending in a colon or an open bracket
// are completed by the code. Every member needs its initializer here, because the constexpr object
// is declared without one of its own.
constexpr struct {
    LabText header{"WAVE 108 (SUB-TAB 63 · HISTORIC 90/90 WASM ★) — Live Manager V3, Broadcast Camera Director, W12 "
                   "Subs & 16-Step Match Tutorial",
                   "WAVE 108 (63. ALT SEKME · TARİHİ 90/90 WASM ★) — Canlı Menajer V3, Yayın Kamera Rejisi, W12 "
                   "Değişiklik & 16-Adımlı Eğitim"};
    const char* summary = "Mgr:%s(%.0f%%) · Cam:%s(cut:%s shake:%.2fm) · Tac:%s(r%d W12:%s->%s) · Tut:%s(%d/16 %s)";
    LabText caption{"Built-in Live Match Presets:", "Hazır Canlı Maç Senaryoları:"};
    LabText preset_applied{"Preset applied: ", "Ön ayar uygulandı: "};
    LabText section1{"1. Live AI Manager Brain V2/V3 & FL Command Journal",
                     "1. Canlı AI Menajer Beyni V2/V3 & FL Komut Günlüğü"};
    LabText advance{"Advance +50 Steps (Cadence)", "+50 Adım İlerlet (Gözlem Penceresi)"};
    LabText match_step{"Match step: ", "Maç adımı: "};
    const char* manager_line = "Mode:%s · Cadence:%s · HalfTimeTalk:%s · FLJournal:%s";
    LabText section2{"2. Broadcast Camera Director, Kickoff Intro & Inside-Goal Shake",
                     "2. Yayın Kamera Rejisi, Santra Girişi & Kale İçi Sarsıntı"};
    const char* camera_line = "Kickoff:%.2f · SetPiece:%s · CelStage:%d(seed:%d) · InsideDepth:%.2fm(post:%d)";
    LabText section3{"3. Live Tactics, W12 4th-Official Board & FL Owner Lock",
                     "3. Canlı Taktik, W12 4. Hakem Tabelası & FL Sahip Koruması"};
    LabText queue_sub{"Queue W12 Sub (#10->#23)", "W12 Değişiklik Kuyruğa Ekle (#10->#23)"};
    LabText queued{"✓ Queued W12 LED sub board (#10 -> #23).", "✓ W12 LED tabela kuyruğuna eklendi (#10 → #23)."};
    LabText blocked{"✗ Blocked: Zuzadere Vivi owner cannot be subbed.", "✗ Zuzadere Vivi sahibi değiştirilemez (kilitli)."};
    const char* tactics_line = "Form:%s · Rev:%d · Subs:%d · BoardCycle:%dms · Online:%s";
    LabText section4{"4. Interactive 16-Step Match Tutorial", "4. Etkileşimli 16-Adımlı Maç Eğitimi (MatchTutorial)"};
    const char* tutorial_line = "Step:%s · Progress:%.0f%% · Qualified:%s · Rearm:%.1fs · Complete:%s";
    LabText stage{"Stage in 3D Scene (12 Entities)", "3B Sahneye Yerleştir (12 Varlık)"};
    LabText staged{"Staged Live Match Runtime 3D showcase (", "Canlı Maç Runtime 3B sahnesi kuruldu ("};
    LabText audit{"Run Audit (QUORLMRT1)", "Denetimi Çalıştır (QUORLMRT1)"};
    LabText audit_passed{"✓ QUORLMRT1 audit passed (3,780 lines ported).",
                         "✓ QUORLMRT1 denetimi geçti (3,780 satır eşlenik)."};
    LabText audit_failed{"✗ QUORLMRT1 audit flagged warnings.", "✗ QUORLMRT1 denetimi uyarı verdi."};
    LabText sync{"Sync Live to QuorJOV", "QuorJOV Canlı Eşitle"};
    LabText synced{"✓ Synced Wave 108 (Sub-Tab 63) to live QuorJOV", "✓ Wave 108 (63. Alt Sekme) canlı QuorJOV'ye gönderildi"};
    LabText sync_failed{"⚠ Failed to save workspace", "⚠ Workspace diske yazılamadı"};
    LabText open{"Open Route in QuorJOV", "QuorJOV Rota Aç"};
    LabText opened{"✓ Opened route: ", "✓ Rota açıldı: "};
} kLiveMatchRuntimeText;

constexpr lab::LabColour kLiveMatchRuntimeHeaderColour{0.98f, 0.84f, 0.28f, 1.0f};
constexpr lab::LabColour kLiveMatchRuntimeCurrentPresetColour{0.18f, 0.56f, 0.38f, 1.0f};
// The numbers 10, 23 and 50 are also written out in the button labels, and 10 and 23 in the queued
// message, so a change to these constants needs the same change in the texts.
constexpr std::int32_t kSubOff = 10;
constexpr std::int32_t kSubOn = 23;
constexpr std::int32_t kAdvanceSteps = 50;

const char* word(bool v, const char* yes, const char* no) { return v ? yes : no; }

/// The config into the group (every action ends with it).
void copy_live_match_runtime(const LiveMatchRuntimeLab& lab) { lab::copy_config(lab.director, lab.record); }

}  // namespace

std::string live_match_runtime_payload(const jov::LiveMatchRuntimeConfig& record) {
    return lab::rows_payload(kLiveMatchRuntimeFields, record);
}

// Takes one snapshot from each of the director's four summaries and prints them on a single line.
// The locals must live until the call returns, since the c_str() pointers point into them. Match
// progress is a fraction, so 0.5 is shown as 50%. The 16 after the completed tutorial steps is
// fixed in the format, not read from the director.
std::string live_match_runtime_summary(const LiveMatchRuntimeDirector& d) {
    const jov::LmrtManagerSummary manager = d.active_manager_summary();
    const jov::CameraSummary camera = d.active_camera_summary();
    const jov::TacticsSubsSummary tactics = d.active_tactics_summary();
    const jov::LmrtTutorialSummary tutorial = d.active_tutorial_summary();
    return lab::format_text(kLiveMatchRuntimeText.summary, manager.mode_label.c_str(), manager.match_progress * 100.0,
                            camera.set_piece_camera_label.c_str(), camera.restart_cut_state.c_str(),
                            camera.inside_goal_shake_amplitude_m, tactics.formation.c_str(), tactics.next_plan_revision,
                            tactics.formatted_off_number.c_str(), tactics.formatted_on_number.c_str(),
                            tutorial.step_id.c_str(), tutorial.completed_steps,
                            word(tutorial.step_qualified_now, "QUAL", "LIVE"));
}

// The order of the array is the order of the page's sections: manager, camera, tactics, tutorial.
// The page picks lines by index, so moving an entry here puts it under the wrong heading.
std::array<std::string, 4> live_match_runtime_lines(const LiveMatchRuntimeDirector& d) {
    const jov::LmrtManagerSummary manager = d.active_manager_summary();
    const jov::CameraSummary camera = d.active_camera_summary();
    const jov::TacticsSubsSummary tactics = d.active_tactics_summary();
    const jov::LmrtTutorialSummary tutorial = d.active_tutorial_summary();
    return {
        lab::format_text(kLiveMatchRuntimeText.manager_line, manager.mode_label.c_str(),
                         word(manager.evaluation_window_open, "OPEN", "WAIT"),
                         word(manager.half_time_talk_due, "DUE", "IDLE"),
                         word(manager.fl_journal_permitted, "OK", "LOCKED")),
        lab::format_text(kLiveMatchRuntimeText.camera_line, camera.kickoff_eased, camera.set_piece_camera_label.c_str(),
                         camera.celebration_stage, camera.celebration_seed, camera.inside_goal_behind_line_m,
                         camera.inside_goal_post_sign),
        lab::format_text(kLiveMatchRuntimeText.tactics_line, tactics.formation.c_str(), tactics.next_plan_revision,
                         tactics.substitutions_used, tactics.total_board_cycle_ms,
                         tactics.online_tactics_verdict.c_str()),
        lab::format_text(kLiveMatchRuntimeText.tutorial_line, tutorial.step_id.c_str(), tutorial.step_progress * 100.0,
                         word(tutorial.step_qualified_now, "YES", "NO"), tutorial.rearm_window_sec,
                         word(tutorial.tutorial_complete, "COMPLETE", "ACTIVE")),
    };
}

// Turns the config's preset id into a row of the preset list. An index outside the list becomes
// nullopt, so the page is given no current preset instead of a row that does not exist.
std::optional<std::size_t> live_match_runtime_current_preset(const LiveMatchRuntimeDirector& d) {
    const auto& ids = LiveMatchRuntimeDirector::available_presets();
    const std::size_t i = lab::shown_item(d.config.preset_id, ids, ids.size());
    return i < ids.size() ? std::optional<std::size_t>(i) : std::nullopt;
}

namespace {

/// The tab's set-status with the message in both languages: the words, then a tail the same in both.
void say(LiveMatchRuntimeTabState& tab, bool ok, const LabText& words, const std::string& tail, Language lang) {
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, ok, std::string(pick(words, Language::English)) + tail,
                            std::string(pick(words, Language::Turkish)) + tail, lang);
}

}  // namespace

void press_live_match_runtime_preset(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab, std::size_t row,
                                     Language lang) {
    const auto& ids = LiveMatchRuntimeDirector::available_presets();
    // A row past the end leaves the director, the record and the status as they were. With 4
    // presets, rows 0 to 3 are accepted and row 4 returns here.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    copy_live_match_runtime(lab);
    say(tab, true, kLiveMatchRuntimeText.preset_applied, std::string(ids[row]), lang);
}

void advance_live_match_runtime(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab, Language lang) {
    lab.director.advance_manager_step(kAdvanceSteps);
    copy_live_match_runtime(lab);
    // The step is read back from the config after the advance, so the message shows where the
    // director really stands, not a sum worked out here.
    say(tab, true, kLiveMatchRuntimeText.match_step, std::to_string(lab.director.config.match_step), lang);
}

// The director decides whether the substitution is taken, and its answer picks the message, the
// status flag and the return value. The config is copied in both cases, so the record matches the
// director after a refusal too.
bool queue_live_match_runtime_sub(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab, Language lang) {
    const bool queued = lab.director.trigger_w12_substitution(kSubOff, kSubOn);
    copy_live_match_runtime(lab);
    say(tab, queued, queued ? kLiveMatchRuntimeText.queued : kLiveMatchRuntimeText.blocked, "", lang);
    return queued;
}

std::size_t stage_live_match_runtime(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab,
                                     lab::LabStageTarget& target, Language lang) {
    // The scene is filled inside the callback, so the staging plan is only asked for when the
    // callback is run. An empty result means that the stage was refused, which is different from a
    // plan that placed 0 objects.
    const std::optional<std::size_t> staged = lab::try_stage_lab(
        target, ProjectTemplate::FootballStadium,
        [&lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); });
    if (!staged) {
        // The held message is shared by the labs and needs a mark in front, so the text is built
        // per language here; say() can only add a tail. This path returns without copying the
        // config to the record.
        lab::set_status_in_both(
            tab.status, lab::StampPlace::Front, false,
            [&](Language l) -> std::string { return "\xE2\x9A\xA0 " + std::string(pick(lab::kStageHeld, l)); }, lang);
        return 0;
    }
    const std::size_t placed = *staged;
    copy_live_match_runtime(lab);
    // The text ends in an open bracket that the tail closes: 12 placed objects give "Staged Live
    // Match Runtime 3D showcase (12 objs)".
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, kLiveMatchRuntimeText.staged,
                            std::to_string(placed) + " objs)", lang);
    return placed;
}

// The config is copied whether or not the audit passes, so a failed audit does not hold back the
// record; it only changes the status and the return value.
bool audit_live_match_runtime(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab, Language lang) {
    const bool passed = lab.director.run_audit().all_checks_passed;
    copy_live_match_runtime(lab);
    say(tab, passed, passed ? kLiveMatchRuntimeText.audit_passed : kLiveMatchRuntimeText.audit_failed, "", lang);
    return passed;
}

lab::LabSendOutcome sync_live_match_runtime(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab,
                                            const lab::LabLiveLink& link, Language lang) {
    // The copy and the payload are passed as functions because the payload reads the record.
    // Building the string here, before the copy has run, would send the values from the previous
    // copy.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kLiveMatchRuntimeCommand, [&] { copy_live_match_runtime(lab); },
        [&] { return live_match_runtime_payload(lab.record); });
    const lab::LabStatus outcome =
        lab::sync_report(sent, kLiveMatchRuntimeText.synced, lang, kLiveMatchRuntimeText.sync_failed);
    // The report carries its text in both languages, and both are stored with the tab. The caller
    // gets the send outcome itself, not this status.
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, outcome.ok, outcome.text_en, outcome.text_tr, lang);
    return sent;
}

std::string open_live_match_runtime(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab,
                                    const lab::LabLiveLink& link, Language lang) {
    // As with sync, the route is built in a function that reads the record, so it can follow the
    // copy. The finished route is both the tail of the status message and the return value.
    const std::string route = lab::open_lab_route(
        link, [&] { copy_live_match_runtime(lab); },
        [&] { return jov::build_live_match_runtime_route(jov::group_form(kLiveMatchRuntimeFields, lab.record)); });
    say(tab, true, kLiveMatchRuntimeText.opened, route, lang);
    return route;
}

// Builds the page from the director's present state. The lines, summary and current preset are
// worked out now, so a button's effect on them shows when the page is next built. The parameter tr
// is the language to draw in, whichever one that is, not a flag for Turkish.
lab::LabPage live_match_runtime_page(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab,
                                     const lab::LabLiveLink& link, const lab::LabStageTarget& target, Language tr) {
    LiveMatchRuntimeDirector& d = lab.director;
    jov::LiveMatchRuntimeConfig& c = d.config;
    // Captures the lab by value, since the caller's handle may be a local that is gone when the
    // callback runs. The copy still reaches the same director, as the handle refers to it and does
    // not own it.
    const lab::PageAction copy = [lab] { copy_live_match_runtime(lab); };
    const std::array<std::string, 4> lines = live_match_runtime_lines(d);
    lab::LabPage page;
    page.header = {std::string(pick(kLiveMatchRuntimeText.header, tr)), lab::LineStyle::Coloured,
                   kLiveMatchRuntimeHeaderColour};
    page.summary.push_back({live_match_runtime_summary(d), lab::LineStyle::Coloured, lab::kSummaryColour});
    page.summary.push_back({std::string(pick(kLiveMatchRuntimeText.caption, tr))});
    page.status = tab.status;
    page.status_form = lab::StatusForm::TextAlone;  // the messages carry their own marks
    for (const std::string_view id : LiveMatchRuntimeDirector::available_presets()) page.presets.labels.emplace_back(id);
    page.presets.current = live_match_runtime_current_preset(d);
    page.presets.pick = [lab, &tab, tr](std::size_t row) { press_live_match_runtime_preset(lab, tab, row, tr); };

    // Each section reference is used up before the next section is added, so nothing here relies
    // on an earlier reference staying valid while the page grows.
    lab::PageItems& manager =
        page.section(std::string(pick(kLiveMatchRuntimeText.section1, tr)), lab::kFirstHeadingColour);
    // The controls are given the director's config itself, so an edit changes the director
    // directly. The copy action goes with them so that the record can follow the edit.
    manager.controls(kLiveMatchRuntimeFields, c, tr, {"aiV3Mode", "matchPhase"}, copy);
    manager.button(std::string(pick(kLiveMatchRuntimeText.advance, tr)),
                   [lab, &tab, tr] { advance_live_match_runtime(lab, tab, tr); });
    manager.same_line().controls(kLiveMatchRuntimeFields, c, tr, {"footballLifeSession"}, copy);
    manager.line(lines[0]);
    lab::PageItems& camera =
        page.section(std::string(pick(kLiveMatchRuntimeText.section2, tr)), lab::kSecondHeadingColour);
    camera.controls(kLiveMatchRuntimeFields, c, tr, {"insideGoalReplayActive"}, copy);
    camera.same_line().controls(kLiveMatchRuntimeFields, c, tr, {"goalCelebrationActive"}, copy);
    camera.controls(kLiveMatchRuntimeFields, c, tr, {"realBroadcastLive"}, copy);
    camera.line(lines[1]);
    lab::PageItems& tactics =
        page.section(std::string(pick(kLiveMatchRuntimeText.section3, tr)), lab::kFirstHeadingColour);
    tactics.controls(kLiveMatchRuntimeFields, c, tr, {"w12SubBoardEnabled"}, copy);
    tactics.same_line().controls(kLiveMatchRuntimeFields, c, tr, {"flOwnerSubBlocked"}, copy);
    tactics.button(std::string(pick(kLiveMatchRuntimeText.queue_sub, tr)),
                   [lab, &tab, tr] { queue_live_match_runtime_sub(lab, tab, tr); });
    tactics.line(lines[2]);
    lab::PageItems& tutorial =
        page.section(std::string(pick(kLiveMatchRuntimeText.section4, tr)), lab::kSecondHeadingColour);
    tutorial.controls(kLiveMatchRuntimeFields, c, tr, {"tutorialCompletedSteps", "parriedReboundWindow"}, copy);
    tutorial.line(lines[3]);

    // Staging needs a target it can modify, but the parameter is const. The init-capture makes a
    // non-const copy, which a plain capture would not, and mutable lets the callback pass it on.
    page.action(std::string(pick(kLiveMatchRuntimeText.stage, tr)),
                [lab, &tab, target = target, tr]() mutable { stage_live_match_runtime(lab, tab, target, tr); });
    page.action(std::string(pick(kLiveMatchRuntimeText.audit, tr)),
                [lab, &tab, tr] { audit_live_match_runtime(lab, tab, tr); });
    page.action(std::string(pick(kLiveMatchRuntimeText.sync, tr)),
                [lab, &tab, link, tr] { sync_live_match_runtime(lab, tab, link, tr); });
    page.action(std::string(pick(kLiveMatchRuntimeText.open, tr)),
                [lab, &tab, link, tr] { open_live_match_runtime(lab, tab, link, tr); });
    return page;
}

void labs::LiveMatchRuntimeModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // This handle lives only for the call, which is why the page's callbacks copy it. The
    // director, the tab state and the workspace's record that it leads to must stay alive for as
    // long as the page can be pressed.
    const LiveMatchRuntimeLab lab{director, ctx.workspace.live_match_runtime};
    page = live_match_runtime_page(lab, tab, ctx.link, ctx.stage, ctx.language);
}

}  // namespace quor::editor
