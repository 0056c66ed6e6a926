/*
 * Builds the lab page for the tick loop, frame scheduler, lab runner and pause menu, and carries
 * out what its buttons do. The controls edit the director's config in place, and copy_match_loop
 * moves that config into the workspace record from which the command payload and the route are
 * made. Whatever reads the record therefore has to run after a copy, while staging and the audit
 * work from the director and leave the record alone. Actions report through tab.status, which
 * match_loop_page hands to the top of the page when it builds one. The page's callbacks hold
 * references to the director, the record and the tab state, so these must outlive the page.
 */
#include "editor/lab_tabs/match_loop_lab_pause_tab.h"

#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/match_loop_lab_pause_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_flow/match_loop_lab_pause_director.h"
#include "jov/rules/match_flow/match_loop_lab_pause_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/match_loop_lab_pause_route.h"

namespace quor::editor {
namespace {

using jov::MatchLoopLabPauseDirector;

// One field table serves the payload, the route and the page's controls, so a field keeps one
// definition in all three. A field added to it still has to be named in match_loop_page before a
// control asks for it.
constexpr const auto& kMatchLoopLabPauseFields = jov::kMatchLoopLabPauseConfigFields;

// Queued as the command and also printed in the send message, so the two cannot drift apart.
constexpr std::string_view kMatchLoopLabPauseCommand = "apply_match_loop_lab_pause";

// The hex escapes are the UTF-8 bytes of a middle dot (C2 B7) and an em dash (E2 80 94). A hex
// escape takes in every hex digit that follows it, so a digit or a letter from A to F directly
// after one must start a new string literal; here a space follows.
constexpr struct {
    std::string_view header = "Wave 109 \xC2\xB7 Alt Sekme 64 \xE2\x80\x94 Match Tick Loop, Broadcast120 Scheduler, 5 "
                              "Native Labs & Unified Pause Menu";
    std::string_view sources = "matchTickLoop (1,233L) + matchStartAndFrameScheduler (1,054L) + nativeLabRunners "
                               "(1,285L) + pausemenu (1,127L) = 4,699L tick/scheduler/labs/pause";
    std::string_view section1 = "1. Tick Loop & Broadcast120 Frame Scheduler";
    std::string_view section2 = "2. Native 5-Lab Runners & Unified Pause Menu";
    std::string_view step144 = "Step 144Hz Frame (+6.94ms)";
    std::string_view step60 = "Step 60Hz Frame (+16.67ms)";
    std::string_view capture = "Capture Split-Right Shoot Bind";
    std::string_view audit = "QUORMLLP1 Denetimi Kos";
} kMatchLoopLabPauseText;

constexpr std::string_view kSplitBinding = "split:right:shoot";

constexpr lab::LabColour kMatchLoopLabPauseHeaderColour{0.45f, 0.92f, 0.78f, 1.0f};
constexpr lab::LabColour kMatchLoopLabPauseSection1Colour{0.65f, 0.85f, 1.00f, 1.0f};
constexpr lab::LabColour kMatchLoopLabPauseSection2Colour{0.95f, 0.80f, 0.45f, 1.0f};

/// The config into the group (every action but the stage and the audit ends with it).
void copy_match_loop(const MatchLoopLab& lab) { lab::copy_config(lab.director, lab.record); }

}  // namespace

// Reads the record and not the director, so it gives the state of the last copy; control edits
// made since then are absent until copy_match_loop runs.
std::string match_loop_payload(const jov::MatchLoopLabPauseConfig& record) {
    return lab::rows_payload(kMatchLoopLabPauseFields, record);
}

// The four summaries are held in locals because the format calls take c_str() pointers into their
// strings. The third line joins two of them, lab runner and pause menu, which is why four
// summaries give three lines.
std::array<std::string, 3> match_loop_summary_lines(const MatchLoopLabPauseDirector& d) {
    const jov::MllpTickSummary tick = d.active_tick_summary();
    const jov::MllpSchedulerSummary scheduler = d.active_scheduler_summary();
    const jov::LabRunnerSummary runner = d.active_lab_summary();
    const jov::PauseMenuSummary pause = d.active_pause_summary();
    return {
        lab::format_text("Tick: branch=%s | eff=%.2fms | sim=%.2fms (%d ticks) | B120-30HzThrottle=%s",
                         tick.execution_branch.c_str(), tick.effective_elapsed_ms, tick.bounded_sim_elapsed_ms,
                         tick.estimated_physics_ticks, tick.status_dispatch_throttled ? "ON" : "OFF"),
        lab::format_text("Scheduler: verdict=%s | tokens=%.2f/%.2f | hiRefConf=%d/8 | watchdog=%dms | probe=%s",
                         scheduler.verdict.c_str(), scheduler.refilled_tokens, scheduler.token_threshold,
                         scheduler.next_confidence, scheduler.watchdog_ms, scheduler.probe_fresh ? "FRESH" : "STALE"),
        lab::format_text("Lab: %s (%s, slot=%d, left=%s, pitch=%s) | Pause: %s | Pad=%s | Replay=%.1fs (free=%d)",
                         runner.active_lab.c_str(), runner.fixture_id.c_str(), runner.measured_slot_index,
                         runner.measured_left_team ? "Home" : "Away", runner.pitch_pattern.c_str(),
                         pause.open ? "OPEN" : "CLOSED", pause.short_gamepad_name.c_str(), pause.saved_replay_seconds,
                         pause.replay_card_free),
    };
}

// The list's size serves as the "not found" index: an id outside a list of five presets gives 5,
// fails the range test and becomes nullopt, so no button is marked.
std::optional<std::size_t> match_loop_current_preset(const MatchLoopLabPauseDirector& d) {
    const auto& ids = MatchLoopLabPauseDirector::available_presets();
    const std::size_t i = lab::shown_item(d.config.preset_id, ids, ids.size());
    return i < ids.size() ? std::optional<std::size_t>(i) : std::nullopt;
}

// A row past the list returns before anything changes, the old status included. The copy has to
// follow apply_preset, since it takes whatever config the director holds at that moment; the other
// way round the record would keep the settings from before the press.
void press_match_loop_preset(const MatchLoopLab& lab, MatchLoopTabState& tab, std::size_t row) {
    const auto& ids = MatchLoopLabPauseDirector::available_presets();
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    copy_match_loop(lab);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Profil uygulandi", " -> " + std::string(ids[row]));
}

// Setting the delta to 16.67 makes both fields 16.67; writing only one would leave the tick loop
// with a delta that disagrees with its frame interval. The record catches up at the next action
// that copies.
void set_match_loop_compositor_delta(MatchLoopLabPauseDirector& d, double ms) {
    d.config.tick_loop.compositor_delta_ms = ms;
    d.config.tick_loop.raf_interval_ms = ms;  // the last compositor frame's length
}

void step_match_loop_frame(const MatchLoopLab& lab, MatchLoopTabState& tab, double frame_ms, std::string_view hz) {
    lab.director.step_compositor_frame(frame_ms);
    copy_match_loop(lab);
    // Fetched after the step so that the message shows the verdict and confidence this frame led
    // to, not those before it.
    const jov::MllpSchedulerSummary scheduler = lab.director.active_scheduler_summary();
    lab::set_table_status(tab.status, "\xE2\x9C\x93 " + std::string(hz) + " kare islendi",
           " verdict=" + scheduler.verdict + " conf=" + std::to_string(scheduler.next_confidence) + "/8");
}

void capture_match_loop_split_bind(const MatchLoopLab& lab, MatchLoopTabState& tab) {
    lab.director.toggle_pause_split_binding(kSplitBinding);
    copy_match_loop(lab);
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Bolunmus klavye baglama aktif", " " + std::string(kSplitBinding));
}

// The count comes from apply_staging_plan, so the message and the caller see what was placed and
// not what the plan asked for.
std::size_t stage_match_loop(const MatchLoopLab& lab, MatchLoopTabState& tab, Scene& scene) {
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_status(tab.status, "\xE2\x9C\x93 3B WebGPU sahnesi kuruldu",
           " -> " + std::string(MatchLoopLabPauseDirector::kSceneTag) + " (" + std::to_string(placed) + " nesne)");
    return placed;
}

// Both steps go in as callables, so neither runs while the arguments are being evaluated. The
// payload is read from the record, so send_lab has to run the copy before it asks for the payload.
lab::LabSendOutcome send_match_loop(const MatchLoopLab& lab, MatchLoopTabState& tab, const lab::LabLiveLink& link) {
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kMatchLoopLabPauseCommand, [&] { copy_match_loop(lab); }, [&] { return match_loop_payload(lab.record); });
    lab::set_table_send_status(
        tab.status,
        " DUDUDER_IZIVOVEZO_V1.matchLoopLabPause + " + std::string(kMatchLoopLabPauseCommand) + " gonderildi", sent);
    return sent;
}

// The route is built from the record's fields, so it carries the director's latest edits only
// because the copy is a separate step that comes first. The same route is shown in the message and
// returned.
std::string open_match_loop(const MatchLoopLab& lab, MatchLoopTabState& tab, const lab::LabLiveLink& link) {
    const std::string route = lab::open_lab_route(
        link, [&] { copy_match_loop(lab); },
        [&] { return jov::build_match_loop_lab_pause_route(jov::group_form(kMatchLoopLabPauseFields, lab.record)); });
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Canli rota acildi", " -> " + route);
    return route;
}

// A failed audit is still a complete report: the mark changes from a tick to "!", and the line
// total, branch and verdict follow either way.
bool audit_match_loop(const MatchLoopLab& lab, MatchLoopTabState& tab) {
    const jov::MatchLoopLabPauseAuditReport audit = lab.director.run_audit();
    lab::set_table_status(tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORMLLP1 GECTI" : "! QUORMLLP1 UYARI",
           " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 branch=" +
               audit.tick.execution_branch + " \xC2\xB7 verdict=" + audit.scheduler.verdict);
    return audit.all_checks_passed;
}

lab::LabPage match_loop_page(const MatchLoopLab& lab, MatchLoopTabState& tab, const lab::LabLiveLink& link,
                             const lab::LabStageTarget& target) {
    MatchLoopLabPauseDirector& d = lab.director;
    jov::MatchLoopLabPauseConfig& c = d.config;
    lab::LabPage page;
    lab::table_page_top(page, kMatchLoopLabPauseText.header, kMatchLoopLabPauseHeaderColour,
                        kMatchLoopLabPauseText.sources, tab.status, MatchLoopLabPauseDirector::available_presets(),
                        match_loop_current_preset(d),
                        [lab, &tab](std::size_t row) { press_match_loop_preset(lab, tab, row); });

    // The controls write the director; the push and the buttons and actions copy it into the group. The frame cap
    // offers the caps the group keeps; the compositor delta (which moves the frame interval too) keeps a control of
    // its own.
    lab::PageItems& tick = page.section(std::string(kMatchLoopLabPauseText.section1), kMatchLoopLabPauseSection1Colour);
    // The names pick rows from the field table. The tick loop's fields are split over two calls so
    // that the hand-made delta slider can stand between them.
    tick.controls(kMatchLoopLabPauseFields, c, Language::English, {"renderStyle", "graphicsProfile", "maxFps"});
    // The slider works in float, so the config's value is narrowed for display and widened again
    // when it moves. The 4 to 65 ms range belongs to this control; the setter itself does not
    // clamp.
    tick.slider("Compositor Delta (ms)", static_cast<float>(c.tick_loop.compositor_delta_ms), 4.0f, 65.0f,
                [&d](float ms) { set_match_loop_compositor_delta(d, ms); }, "%.2f ms");
    tick.controls(kMatchLoopLabPauseFields, c, Language::English,
                  {"footballLifeAuthority", "onlineLockstepActive", "instantReplayActive", "paused"});
    tick.button(std::string(kMatchLoopLabPauseText.step144),
                [lab, &tab] { step_match_loop_frame(lab, tab, 6.94, "144Hz"); });
    tick.same_line().button(std::string(kMatchLoopLabPauseText.step60),
                            [lab, &tab] { step_match_loop_frame(lab, tab, 16.67, "60Hz"); });
    lab::PageItems& labs_menu =
        page.section(std::string(kMatchLoopLabPauseText.section2), kMatchLoopLabPauseSection2Colour);
    labs_menu.controls(kMatchLoopLabPauseFields, c, Language::English,
                       {"activeLab", "roleProfileDefensive", "kitLabArtificial"});
    labs_menu.separator();
    labs_menu.controls(
        kMatchLoopLabPauseFields, c, Language::English,
        {"pauseMenuOpen", "gameplayMutationsLocked", "keyboardMode", "savedReplayFrames", "replayCardUsed"});
    labs_menu.button(std::string(kMatchLoopLabPauseText.capture),
                     [lab, &tab] { capture_match_loop_split_bind(lab, tab); });

    // The lines are finished text, formatted from the director's state while the page is built; a
    // later press shows in them once the page is built again.
    for (const std::string& line : match_loop_summary_lines(d)) page.results.line(line);
    // The init-capture gives the lambda its own non-const copy of the target; a plain capture
    // would keep the parameter's const. With mutable, that copy can be passed on as modifiable.
    // The scene is only looked up when the button is pressed.
    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target]() mutable {
        lab::stage_on_loaded_scene(target, [&](Scene& scene) { return stage_match_loop(lab, tab, scene); });
    });
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_match_loop(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_match_loop(lab, tab, link); });
    page.action(std::string(kMatchLoopLabPauseText.audit), [lab, &tab] { audit_match_loop(lab, tab); });
    return page;
}

// The lab built here is a local, but it holds only references, so the callbacks may copy it and
// still reach the module's director and the workspace's record after this function has returned.
void labs::MatchLoopLabPauseModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const MatchLoopLab lab{director, ctx.workspace.match_loop_lab_pause};
    page = match_loop_page(lab, tab, ctx.link, ctx.stage);
}

}  // namespace quor::editor
