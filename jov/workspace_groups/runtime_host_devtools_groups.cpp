#include "jov/workspace_groups/runtime_host_devtools_groups.h"
#include "engine/core/text_util.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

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
using detail::one_of;

// The groups' field rows, fields in record order.

namespace career_tactics_fl_training {
using R = CareerTacticsFlTrainingWorkspaceSnapshot;
constexpr GroupField<R> kFields[] = {
    field("presetId", &R::preset_id, word(&R::is_valid_preset)),
    field("transferRoute", &R::transfer_route, word(&R::is_valid_transfer_route)),
    field("negotiationRound", &R::negotiation_round, truncated(1, 4)),
    field("upfrontPercent", &R::upfront_percent, truncated(25, 100)),
    field("installmentCount", &R::installment_count, truncated_if(&R::is_valid_installment_count)),
    field("sellOnPercent", &R::sell_on_percent, truncated(0, 25)),
    field("releaseClauseTriggered", &R::release_clause_triggered, on_off()),
    field("insuranceStatus", &R::insurance_status, word(&R::is_valid_insurance_status)),
    field("agentMandateStatus", &R::agent_mandate_status, whole_text(0, 48)),
    field("tacticsTab", &R::tactics_tab, word(&R::is_valid_tactics_tab)),
    field("formation", &R::formation, word(&R::is_valid_formation)),
    field("isPreGame", &R::is_pre_game, on_off()),
    field("layoutVersion", &R::layout_version, truncated_through(&one_or_two)),
    field("subsUsed", &R::subs_used, truncated(0, 5)),
    field("flPurpose", &R::fl_purpose, word(&R::is_valid_fl_purpose)),
    field("flFocus", &R::fl_focus, word(&R::is_valid_fl_focus)),
    field("flActivity", &R::fl_activity, word(&R::is_valid_fl_activity)),
    field("flVerifyStatus", &R::fl_verify_status, word(&R::is_valid_fl_verify_status)),
    field("flHttpStatus", &R::fl_http_status, truncated_if(&R::is_valid_fl_http_status)),
    field("honourKind", &R::honour_kind, word(&R::is_valid_honour_kind)),
    field("clauseType", &R::clause_type, word(&R::is_valid_clause_type)),
    field("clauseStatus", &R::clause_status, word(&R::is_valid_clause_status)),
    field("loanDaysElapsed", &R::loan_days_elapsed, truncated(0, 365)),
    field("loanActiveInjury", &R::loan_active_injury, on_off()),
};
constexpr GroupRows<R> kRows{kFields};
}  // namespace career_tactics_fl_training

/// The value when valid, else the fallback, percent-encoded.
std::string runtime_route_word(const std::string& value, bool (*valid)(std::string_view), std::string_view fallback) {
    return detail::percent_encode(valid(value) ? std::string_view(value) : fallback);
}

/// Whether the value is one of the words.
bool runtime_listed(const std::string& value, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), value) != words.end();
}

/// The value when it is one of the words, else the fallback, percent-encoded.
std::string runtime_route_word(const std::string& value, std::span<const std::string_view> words,
                               std::string_view fallback) {
    return detail::percent_encode(runtime_listed(value, words) ? std::string_view(value) : fallback);
}

std::string runtime_route_number(int value, int lo, int hi) { return std::to_string(std::clamp(value, lo, hi)); }

}  // namespace

// --- route, menu, pad and dialogue -------------------------------------------------------------------------

std::string build_route_menu_pad_dialogue_route(const RouteMenuPadDialogueConfig& group) {
    const RouteMenuPadDialogueConfig& g = group;
    const std::string_view kind =
        runtime_listed(g.route.route_kind, kRmpdRouteKinds) ? std::string_view(g.route.route_kind) : "menu";
    const std::string locale = runtime_route_word(g.dialogue_locale, kRmpdDialogueLocales, "tr");
    const std::string slots = runtime_route_number(g.gamepad_slot_count, 1, 12);
    if (kind == "career") return "index.html#team-facility?from=studio&rmpd=1&locale=" + locale + "&slots=" + slots;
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
    const std::string ai = runtime_route_number(g.ai_v3_mode, 0, 2);
    if (g.online_career_live) return "index.html#game?from=studio&lmrt=1&online=1&formation=" + shape + "&v3=" + ai;
    if (g.tutorial_completed_steps <= 15 && g.preset_id == "online-pause-tutorial-complete")
        return "index.html#training?from=studio&lmrt=1&tutorial=1&step=" + step;
    return "index.html#game?from=studio&lmrt=1&formation=" + shape + "&v3=" + ai + "&step=" + step;
}

// --- match loop, lab runner and pause ----------------------------------------------------------------------

std::string build_match_loop_lab_pause_route(const MatchLoopLabPauseConfig& group) {
    const MatchLoopLabPauseConfig& g = group;
    const std::string gfx = runtime_route_word(g.tick_loop.graphics_profile, kMatchLoopGraphicsProfiles, "broadcast120");
    if (g.preset_id == "native-role-profile-ab-lab" || g.preset_id == "kit-lab-split-keyboard-replay")
        return "cppmatch.html?from=studio&mllp=1&lab=" +
               runtime_route_word(g.lab_runner.active_lab, kMatchLoopNativeLabs, "tactical-phase") + "&gfx=" + gfx;
    return "index.html#game?from=studio&mllp=1&gfx=" + gfx + "&fps=" + runtime_route_number(g.tick_loop.max_fps, 0, 120) +
           (g.tick_loop.online_lockstep_active ? "&online=1" : "");
}

// --- dev tools, diagnostics and animation editor -----------------------------------------------------------

std::string build_devtools_diag_anim_editor_route(const DevtoolsDiagAnimEditorConfig& group) {
    const DevtoolsDiagAnimEditorConfig& g = group;
    const std::string motion = std::string("&aiMotion=") + (g.debug.naturalness_enabled ? "1" : "off") +
                               "&aiMotionSeed=" + runtime_route_number(g.debug.naturalness_style, 1, 5);
    if (g.preset_id == "mirrored-symmetry-clip-editor") {
        const double s = g.playback_speed;
        const char* speed = s == 0.25 ? "0.25" : s == 0.5 ? "0.5" : s == 1.5 ? "1.5" : "1";
        return std::string("cppanimedit.html?from=studio&ddae=1&mirror=") + (g.tuning.mirrored_view ? "1" : "0") +
               "&speed=" + speed + motion;
    }
    return "index.html#game?from=studio&ddae=1" + motion + "&defAudit=" + (g.defense_audit_enabled ? "1" : "0");
}

// --- master host orchestrator ------------------------------------------------------------------------------

std::string build_master_host_orchestrator_route(const MasterHostOrchestratorConfig& group) {
    const MasterHostOrchestratorConfig& g = group;
    if (g.preset_id == "fl-first-1v1-shot-complete")
        return "index.html#football-life?from=studio&mho=1&view=" +
               runtime_route_word(g.football_life.active_view, kMasterHostLifeViews, "hub") +
               "&pos=" + runtime_route_word(g.football_life.position, kMasterHostPositions, "CF") +
               "&locale=" + runtime_route_word(g.football_life.locale, kMasterHostLocales, "tr");
    if (g.preset_id == "online-lockstep-career-401")
        return "index.html#career?from=studio&mho=1&season=" + runtime_route_number(g.career_season, 1, 99) +
               "&week=" + runtime_route_number(g.career_week, 1, 60) + "&online=1";
    return "cppmatch.html?from=studio&mho=1&purpose=" +
           runtime_route_word(g.fl_training_purpose, kMasterHostTrainingPurposes, "weekly_objective") +
           "&startup=" + runtime_route_word(g.engine_startup_state, kMasterHostStartupStates, "ready");
}

// --- career, tactics, life-mode training and contracts -----------------------------------------------------

bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_preset(std::string_view id) {
    return one_of(id, {"transfer-counter-lineup-verified", "release-clause-subcap-pending",
                       "agent-dispute-loan-injury-hold", "insurance-lapsed-429-quota-unavailable"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_transfer_route(std::string_view route) {
    return one_of(route, {"#my-squad", "#career-squad", "#career-offers", "#career-scouting", "#incoming-offers",
                          "#career-transfers", "#transfer-catalog", "#career-incoming-offers"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_installment_count(int count) {
    return count == 0 || count == 2 || count == 4 || count == 6;
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_insurance_status(std::string_view status) {
    return one_of(status, {"active", "lapsed", "pending", "premium-overdue"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_tactics_tab(std::string_view tab) {
    return one_of(tab, {"match", "lineup", "tactics", "environment"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_formation(std::string_view formation) {
    return one_of(formation, {"4-2-3-1", "4-3-3", "4-4-2", "3-5-2", "5-3-2"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_fl_purpose(std::string_view purpose) {
    return one_of(purpose, {"training", "first_1v1", "practice_1v1", "weekly_objective"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_fl_focus(std::string_view focus) {
    return one_of(focus, {"pace", "passing", "stamina", "dribbling", "finishing"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_fl_activity(std::string_view activity) {
    return one_of(activity, {"1v1", "freekick", "wing-right", "free-practice"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_fl_verify_status(std::string_view status) {
    return one_of(status, {"verified", "verification_pending", "verification_rejected", "verification_unavailable"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_fl_http_status(int status) {
    for (const int allowed : {0, 200, 401, 404, 408, 409, 422, 429, 500, 503})
        if (status == allowed) return true;
    return false;
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_honour_kind(std::string_view kind) {
    return one_of(kind, {"promotion", "super-cup", "milestone", "invincible", "league-title", "knockout-cup",
                         "continental-cup"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_clause_type(std::string_view type) {
    return one_of(type, {"goals", "appearances", "sell_on_profit"});
}
bool CareerTacticsFlTrainingWorkspaceSnapshot::is_valid_clause_status(std::string_view status) {
    return one_of(status, {"due", "fulfilled", "cancelled", "active"});
}
std::string CareerTacticsFlTrainingWorkspaceSnapshot::build_career_tactics_fl_training_route() const {
    if (preset_id == "insurance-lapsed-429-quota-unavailable")
        return "index.html#training?from=studio&ctft=1&type=" + runtime_route_word(fl_activity, &is_valid_fl_activity, "1v1") +
               "&focus=" + runtime_route_word(fl_focus, &is_valid_fl_focus, "finishing");
    if (preset_id == "release-clause-subcap-pending")
        return "index.html#game?from=studio&ctft=1&tab=" + runtime_route_word(tactics_tab, &is_valid_tactics_tab, "lineup") +
               "&formation=" + runtime_route_word(formation, &is_valid_formation, "4-3-3") +
               "&subs=" + runtime_route_number(subs_used, 0, 5);
    // The transfer route goes in as it is, only once its validator has accepted it.
    const std::string_view route =
        is_valid_transfer_route(transfer_route) ? std::string_view(transfer_route) : "#career-transfers";
    return "index.html" + std::string(route) + "?from=studio&ctft=1&round=" + runtime_route_number(negotiation_round, 1, 4) +
           "&sellOn=" + runtime_route_number(sell_on_percent, 0, 25);
}

namespace detail {

constexpr GroupEntry<RuntimeHostDevtoolsLabWorkspaces> kRuntimeHostDevtoolsGroups[] = {
    group_with_shown<&RuntimeHostDevtoolsLabWorkspaces::route_menu_pad_dialogue, kRouteMenuPadDialogueConfigFields,
                     kRouteMenuPadDialogueShownFields>("routeMenuPadDialogue"),
    group<&RuntimeHostDevtoolsLabWorkspaces::live_match_runtime, kLiveMatchRuntimeConfigFields>("liveMatchRuntime"),
    group<&RuntimeHostDevtoolsLabWorkspaces::match_loop_lab_pause, kMatchLoopLabPauseConfigFields>("matchLoopLabPause"),
    group<&RuntimeHostDevtoolsLabWorkspaces::devtools_diag_anim_editor, kDevtoolsDiagAnimEditorFields>("devtoolsDiagAnimEditor"),
    group<&RuntimeHostDevtoolsLabWorkspaces::master_host_orchestrator, kMasterHostConfigFields>("masterHostOrchestrator"),
    group<&RuntimeHostDevtoolsLabWorkspaces::career_tactics_fl_training, career_tactics_fl_training::kRows>("careerTacticsFlTraining"),
};

void write_runtime_host_devtools_groups(json& document, const RuntimeHostDevtoolsLabWorkspaces& records) {
    write_groups(kRuntimeHostDevtoolsGroups, records, document);
}

void read_runtime_host_devtools_groups(const json& document, RuntimeHostDevtoolsLabWorkspaces& records) {
    read_groups(kRuntimeHostDevtoolsGroups, document, records);
}

}  // namespace detail

RuntimeHostDevtoolsLabWorkspaces::RuntimeHostDevtoolsLabWorkspaces() {
    // The plan revision has always started at 5, the next revision of the default plan.
    live_match_runtime.plan_revision = 5;
}

}  // namespace quor::jov
