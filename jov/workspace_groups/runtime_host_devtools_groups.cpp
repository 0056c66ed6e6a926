/*
 * Turns six lab records into relative addresses of the web game and ties the same records to their
 * groups in the workspace document. Each route builder chooses a page from the record's preset,
 * kind or flags, then passes words through a list check and numbers through a clamp before joining
 * them. One table of groups drives writing, reading, listing and pulling, so the four operations
 * cover the same records. The constructor sets the one start value that differs from the record's
 * own default.
 */
#include "jov/workspace_groups/runtime_host_devtools_groups.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "jov/rules/career_labs/career_tactics_fl_training_fields.h"
#include "jov/rules/match_flow/live_match_runtime_fields.h"
#include "jov/rules/match_flow/match_loop_lab_pause_fields.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_fields.h"
#include "jov/rules/online/master_host_orchestrator_fields.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_fields.h"
#include "jov/workspace_groups/group_fields.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov {
namespace {

using nlohmann::json;
using namespace detail;

/// Whether the value is one of the words.
bool runtime_listed(const std::string& value, std::span<const std::string_view> words) {
    // Exact comparison: a word in another case or with extra spaces counts as unlisted.
    return std::find(words.begin(), words.end(), value) != words.end();
}

/// The value when it is one of the words, else the fallback, percent-encoded.
std::string runtime_route_word(const std::string& value, std::span<const std::string_view> words,
                               std::string_view fallback) {
    // The fallback is not checked against the list, so a caller must pass a word the page accepts.
    return detail::percent_encode(runtime_listed(value, words) ? std::string_view(value) : fallback);
}

// Out-of-range values move to the nearest bound and do not fall back to a default: 20 within 1 to
// 12 gives "12", and -3 gives "1". The low bound must not exceed the high one, as std::clamp
// requires.
std::string runtime_route_number(int value, int lo, int hi) { return std::to_string(std::clamp(value, lo, hi)); }

}  // namespace

// --- route, menu, pad and dialogue -------------------------------------------------------------------------

std::string build_route_menu_pad_dialogue_route(const RouteMenuPadDialogueConfig& group) {
    const RouteMenuPadDialogueConfig& g = group;
    // An unlisted kind becomes "menu", which matches neither branch below and so takes the last
    // return.
    const std::string_view kind =
        runtime_listed(g.route.route_kind, kRmpdRouteKinds) ? std::string_view(g.route.route_kind) : "menu";
    const std::string locale = runtime_route_word(g.dialogue_locale, kRmpdDialogueLocales, "tr");
    const std::string slots = runtime_route_number(g.gamepad_slot_count, 1, 12);
    if (kind == "career") return "index.html#team-facility?from=studio&rmpd=1&locale=" + locale + "&slots=" + slots;
    // A side size of 9 is written as "size=6"; the locale has no place in the street address.
    if (kind == "street")
        return "index.html#game?from=studio&rmpd=1&street=1&size=" +
               runtime_route_number(g.route.street_side_size, 2, 6) + "&slots=" + slots;
    return "index.html#menu?from=studio&rmpd=1&section=" +
           runtime_route_word(g.menu_section, kRmpdMenuSections, "matches") + "&locale=" + locale + "&slots=" + slots;
}

// --- live match runtime ------------------------------------------------------------------------------------

std::string build_live_match_runtime_route(const LiveMatchRuntimeConfig& group) {
    const LiveMatchRuntimeConfig& g = group;
    const std::string shape = runtime_route_word(g.formation, kLiveMatchRuntimeFormations, "4-3-3");
    const std::string step = runtime_route_word(g.tutorial_step_id, kLiveMatchTutorialStepIds, "beat_defender");
    // A mode of 5 is written as "v3=2". The training address leaves this value out.
    const std::string ai = runtime_route_number(g.ai_v3_mode, 0, 2);
    // The online flag is tested before the preset, so an online session opens the match even with
    // the tutorial preset, and its address has no step.
    if (g.online_career_live) return "index.html#game?from=studio&lmrt=1&online=1&formation=" + shape + "&v3=" + ai;
    // Both conditions must hold for the training page: the same preset with 16 in this field opens
    // the match instead, though still with its step.
    if (g.tutorial_completed_steps <= 15 && g.preset_id == "online-pause-tutorial-complete")
        return "index.html#training?from=studio&lmrt=1&tutorial=1&step=" + step;
    return "index.html#game?from=studio&lmrt=1&formation=" + shape + "&v3=" + ai + "&step=" + step;
}

// --- match loop, lab runner and pause ----------------------------------------------------------------------

std::string build_match_loop_lab_pause_route(const MatchLoopLabPauseConfig& group) {
    const MatchLoopLabPauseConfig& g = group;
    const std::string gfx = runtime_route_word(g.tick_loop.graphics_profile, kMatchLoopGraphicsProfiles, "broadcast120");
    // These two presets open the native match page, which gets the lab and graphics profile but no
    // frame rate or online flag.
    if (g.preset_id == "native-role-profile-ab-lab" || g.preset_id == "kit-lab-split-keyboard-replay")
        return "cppmatch.html?from=studio&mllp=1&lab=" +
               runtime_route_word(g.lab_runner.active_lab, kMatchLoopNativeLabs, "tactical-phase") + "&gfx=" + gfx;
    // The online parameter is left out altogether when lockstep is off; it is not written as 0.
    // The frame rate may be 0, the lower bound of its clamp.
    return "index.html#game?from=studio&mllp=1&gfx=" + gfx + "&fps=" + runtime_route_number(g.tick_loop.max_fps, 0, 120) +
           (g.tick_loop.online_lockstep_active ? "&online=1" : "");
}

// --- dev tools, diagnostics and animation editor -----------------------------------------------------------

std::string build_devtools_diag_anim_editor_route(const DevtoolsDiagAnimEditorConfig& group) {
    const DevtoolsDiagAnimEditorConfig& g = group;
    // Both pages below share this part. The seed is written even when naturalness is off: off with
    // style 7 gives "&aiMotion=off&aiMotionSeed=5". Starting from a std::string makes the first
    // plus a concatenation, since two character pointers cannot be added.
    const std::string motion = std::string("&aiMotion=") + (g.debug.naturalness_enabled ? "1" : "off") +
                               "&aiMotionSeed=" + runtime_route_number(g.debug.naturalness_style, 1, 5);
    if (g.preset_id == "mirrored-symmetry-clip-editor") {
        const double s = g.playback_speed;
        // Comparing exactly works because 0.25, 0.5 and 1.5 have exact binary forms. Other speeds,
        // 0.75 among them, give "1". Fixed texts also avoid the trailing zeros of std::to_string,
        // such as "0.250000".
        const char* speed = s == 0.25 ? "0.25" : s == 0.5 ? "0.5" : s == 1.5 ? "1.5" : "1";
        return std::string("cppanimedit.html?from=studio&ddae=1&mirror=") + (g.tuning.mirrored_view ? "1" : "0") +
               "&speed=" + speed + motion;
    }
    return "index.html#game?from=studio&ddae=1" + motion + "&defAudit=" + (g.defense_audit_enabled ? "1" : "0");
}

// --- master host orchestrator ------------------------------------------------------------------------------

std::string build_master_host_orchestrator_route(const MasterHostOrchestratorConfig& group) {
    const MasterHostOrchestratorConfig& g = group;
    // The preset alone picks the page; the record's career and training values are ignored in this
    // branch.
    if (g.preset_id == "fl-first-1v1-shot-complete")
        return "index.html#football-life?from=studio&mho=1&view=" +
               runtime_route_word(g.football_life.active_view, kMasterHostLifeViews, "hub") +
               "&pos=" + runtime_route_word(g.football_life.position, kMasterHostPositions, "CF") +
               "&locale=" + runtime_route_word(g.football_life.locale, kMasterHostLocales, "tr");
    // Season and week are clamped separately, so season 0 with week 75 gives "season=1&week=60".
    // The online flag is a fixed part of this address.
    if (g.preset_id == "online-lockstep-career-401")
        return "index.html#career?from=studio&mho=1&season=" + runtime_route_number(g.career_season, 1, 99) +
               "&week=" + runtime_route_number(g.career_week, 1, 60) + "&online=1";
    // Every other preset id, an empty or unknown one included, opens the native match page.
    return "cppmatch.html?from=studio&mho=1&purpose=" +
           runtime_route_word(g.fl_training_purpose, kMasterHostTrainingPurposes, "weekly_objective") +
           "&startup=" + runtime_route_word(g.engine_startup_state, kMasterHostStartupStates, "ready");
}

// --- career, tactics, life-mode training and contracts -----------------------------------------------------

std::string build_career_tactics_fl_training_route(const CareerTacticsFlTrainingConfig& group) {
    const CareerTacticsFlTrainingConfig& g = group;
    // The activity and focus are read from the nested session record and fall back one by one.
    if (g.preset_id == "insurance-lapsed-429-quota-unavailable")
        return "index.html#training?from=studio&ctft=1&type=" +
               runtime_route_word(g.session.activity, kCtftSessionActivities, "1v1") +
               "&focus=" + runtime_route_word(g.session.focus, kCtftSessionFocuses, "finishing");
    // Used substitutions are limited to 0 through 5, so 7 is written as 5.
    if (g.preset_id == "release-clause-subcap-pending")
        return "index.html#game?from=studio&ctft=1&tab=" +
               runtime_route_word(g.tactics_tab, kCtftTacticsTabs, "lineup") +
               "&formation=" + runtime_route_word(g.formation, kCtftFormations, "4-3-3") +
               "&subs=" + runtime_route_number(g.subs_used, 0, 5);
    // The transfer route goes in as it is, only once the list has it.
    const std::string_view route =
        runtime_listed(g.transfer_route, kCtftTransferRoutes) ? std::string_view(g.transfer_route) : "#career-transfers";
    // Percent-encoding would turn the leading "#" into "%23" and break the page fragment, which is
    // why the list check has to come first. With an unlisted route, round 6 and a sell-on of 30,
    // the result is "index.html#career-transfers?from=studio&ctft=1&round=4&sellOn=25".
    return "index.html" + std::string(route) + "?from=studio&ctft=1&round=" +
           runtime_route_number(g.negotiation_round, 1, 4) + "&sellOn=" + runtime_route_number(g.sell_on_pct, 0, 25);
}

namespace detail {

// Each row binds a record member to its field table and its group key. The route menu and career
// tactics rows name a second table as well, for their shown values. A lab added here is taken up
// by all four functions below.
constexpr GroupEntry<RuntimeHostDevtoolsLabWorkspaces> kRuntimeHostDevtoolsGroups[] = {
    group_with_shown<&RuntimeHostDevtoolsLabWorkspaces::route_menu_pad_dialogue, kRouteMenuPadDialogueConfigFields,
                     kRouteMenuPadDialogueShownFields>("routeMenuPadDialogue"),
    group<&RuntimeHostDevtoolsLabWorkspaces::live_match_runtime, kLiveMatchRuntimeConfigFields>("liveMatchRuntime"),
    group<&RuntimeHostDevtoolsLabWorkspaces::match_loop_lab_pause, kMatchLoopLabPauseConfigFields>("matchLoopLabPause"),
    group<&RuntimeHostDevtoolsLabWorkspaces::devtools_diag_anim_editor, kDevtoolsDiagAnimEditorFields>("devtoolsDiagAnimEditor"),
    group<&RuntimeHostDevtoolsLabWorkspaces::master_host_orchestrator, kMasterHostConfigFields>("masterHostOrchestrator"),
    group_with_shown<&RuntimeHostDevtoolsLabWorkspaces::career_tactics_fl_training, kCareerTacticsConfigFields,
                     kCareerTacticsShownFields>("careerTacticsFlTraining"),
};

// The shared helper takes its source before its target, so records and document stand in the
// opposite order to this function's own parameters.
void write_runtime_host_devtools_groups(json& document, const RuntimeHostDevtoolsLabWorkspaces& records) {
    write_groups(kRuntimeHostDevtoolsGroups, records, document);
}

void read_runtime_host_devtools_groups(const json& document, RuntimeHostDevtoolsLabWorkspaces& records) {
    read_groups(kRuntimeHostDevtoolsGroups, document, records);
}

void list_runtime_host_devtools_groups(std::vector<GroupLeaves>& groups) { list_groups(kRuntimeHostDevtoolsGroups, groups); }

// Both parameters have the same type, so the compiler may not notice swapped arguments: the
// document is the constant source and the studio records are the ones that can change.
void pull_runtime_host_devtools_groups(const RuntimeHostDevtoolsLabWorkspaces& document, RuntimeHostDevtoolsLabWorkspaces& studio) { pull_groups(kRuntimeHostDevtoolsGroups, document, studio); }

}  // namespace detail

// The assignment runs after the members' own initialisers and so replaces the default revision. A
// LiveMatchRuntimeConfig created on its own does not pass through here and keeps its own default.
RuntimeHostDevtoolsLabWorkspaces::RuntimeHostDevtoolsLabWorkspaces() {
    // The plan revision has always started at 5, the next revision of the default plan.
    live_match_runtime.plan_revision = 5;
}

}  // namespace quor::jov
