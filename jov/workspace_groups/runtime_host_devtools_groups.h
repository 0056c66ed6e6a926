// Records of the six runtime, host and developer-tool labs and their workspace groups. The records hold texts,
// whole numbers and switches only; a whole number is cut toward zero before its clamp, mapping or set test. A lab
// with a snapshot record of its own carries static validators and a route builder giving the web game's relative
// address of its lab; a lab whose record is its director's config is read and written through the config's
// field table, with a free route builder.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/match_flow/live_match_runtime_config.h"
#include "jov/rules/match_flow/match_loop_lab_pause_config.h"
#include "jov/rules/match_flow/route_menu_pad_dialogue_config.h"
#include "jov/rules/online/master_host_orchestrator_config.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_config.h"

namespace quor::jov {

/// The web game's address of the route, menu, pad and dialogue lab for its config as the group holds it
/// (`group_form` of the config's table): the team facility page for the career kind, the street match for the
/// street kind, else the menu; a value outside what the group accepts gives the page's default.
std::string build_route_menu_pad_dialogue_route(const RouteMenuPadDialogueConfig& group);

/// The web game's address of the live match runtime lab for its config as the group holds it (`group_form` of
/// the config's table): the online match while a career match is live, the tutorial for the tutorial preset with
/// steps left, else the match with formation, AI generation and step; a value outside what the group accepts
/// gives the page's default.
std::string build_live_match_runtime_route(const LiveMatchRuntimeConfig& group);

/// The web game's address of the match loop, lab runner and pause menu lab for its config as the group holds it:
/// the native match page for the two lab-runner presets, else the match page; a value outside what the group
/// accepts gives the page's default.
std::string build_match_loop_lab_pause_route(const MatchLoopLabPauseConfig& group);

/// The match loop group's record in a fresh document: the default config with the default preset's native lab
/// ("tactical-phase"), which the group has always started from.
inline MatchLoopLabPauseConfig match_loop_lab_pause_group_default() {
    MatchLoopLabPauseConfig c;
    c.lab_runner.active_lab = "tactical-phase";
    return c;
}

/// The web game's address of the dev tools, diagnostics and animation editor lab for its config as the group holds
/// it: the animation editor page for the clip editor preset, else the match page.
std::string build_devtools_diag_anim_editor_route(const DevtoolsDiagAnimEditorConfig& group);

/// The web game's address of the master host orchestrator lab for its config as the group holds it: the life
/// mode, the online career or the native match page, chosen by the preset; a value outside what the group
/// accepts gives the page's default.
std::string build_master_host_orchestrator_route(const MasterHostOrchestratorConfig& group);

/// Career transfers, tactics, life-mode training and contracts lab.
struct CareerTacticsFlTrainingWorkspaceSnapshot {
    std::string preset_id = "transfer-counter-lineup-verified";
    std::string transfer_route = "#career-transfers";
    int negotiation_round = 2;
    int upfront_percent = 50;
    int installment_count = 4;  ///< 0, 2, 4 or 6
    int sell_on_percent = 15;
    bool release_clause_triggered = false;
    std::string insurance_status = "active";
    std::string agent_mandate_status = "formal_offer_received";  ///< at most 48 bytes when read
    std::string tactics_tab = "lineup";
    std::string formation = "4-3-3";
    bool is_pre_game = false;
    int layout_version = 2;
    int subs_used = 1;
    std::string fl_purpose = "weekly_objective";
    std::string fl_focus = "finishing";
    std::string fl_activity = "1v1";
    std::string fl_verify_status = "verified";
    int fl_http_status = 200;
    std::string honour_kind = "league-title";
    std::string clause_type = "sell_on_profit";
    std::string clause_status = "active";
    int loan_days_elapsed = 45;
    bool loan_active_injury = false;

    static bool is_valid_preset(std::string_view id);
    static bool is_valid_transfer_route(std::string_view route);
    static bool is_valid_installment_count(int count);
    static bool is_valid_insurance_status(std::string_view status);
    static bool is_valid_tactics_tab(std::string_view tab);
    static bool is_valid_formation(std::string_view formation);
    static bool is_valid_fl_purpose(std::string_view purpose);
    static bool is_valid_fl_focus(std::string_view focus);
    static bool is_valid_fl_activity(std::string_view activity);
    static bool is_valid_fl_verify_status(std::string_view status);
    static bool is_valid_fl_http_status(int status);
    static bool is_valid_honour_kind(std::string_view kind);
    static bool is_valid_clause_type(std::string_view type);
    static bool is_valid_clause_status(std::string_view status);
    /// The training, the tactics or the transfer page, chosen by the preset.
    std::string build_career_tactics_fl_training_route() const;

    bool operator==(const CareerTacticsFlTrainingWorkspaceSnapshot&) const = default;
};

/// The six records, as the workspace document holds them.
struct RuntimeHostDevtoolsLabWorkspaces {
    /// A fresh document's records: each group's defaults, but for the groups that have always started from other
    /// values than their record's own (set in the constructor, each with why).
    RuntimeHostDevtoolsLabWorkspaces();

    /// The route, menu, pad and dialogue lab's config and what it shows beside it, read and written by their rows.
    RouteMenuPadDialogueGroupRecord route_menu_pad_dialogue;
    // The live match runtime record is its director's config, read and written through the config's rows.
    LiveMatchRuntimeConfig live_match_runtime;
    MatchLoopLabPauseConfig match_loop_lab_pause = match_loop_lab_pause_group_default();
    DevtoolsDiagAnimEditorConfig devtools_diag_anim_editor;
    MasterHostOrchestratorConfig master_host_orchestrator;  ///< its director's config, read and written by its rows
    CareerTacticsFlTrainingWorkspaceSnapshot career_tactics_fl_training;

    bool operator==(const RuntimeHostDevtoolsLabWorkspaces&) const = default;
};

namespace detail {

/// Stores every one of these groups under its key in the document object, replacing what was there.
void write_runtime_host_devtools_groups(nlohmann::json& document, const RuntimeHostDevtoolsLabWorkspaces& records);
/// Applies every one of these groups that is present and an object onto its record; anything else is left alone.
void read_runtime_host_devtools_groups(const nlohmann::json& document, RuntimeHostDevtoolsLabWorkspaces& records);

}  // namespace detail
}  // namespace quor::jov
