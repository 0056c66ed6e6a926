// Records of the six runtime, host and developer-tool labs and their workspace groups. Each record is its
// director's config (with the values its lab shows beside it, for two of them), read and written through the
// config's field table; a whole number is cut toward zero before its clamp, mapping or set test. A free route
// builder gives the web game's relative address of each lab.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/career_labs/career_tactics_fl_training_config.h"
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

/// The web game's address of the career tactics lab for its config as the group holds it: the training, the
/// tactics or the transfer page, chosen by the preset; a value outside what the group accepts gives the page's
/// default.
std::string build_career_tactics_fl_training_route(const CareerTacticsFlTrainingConfig& group);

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
    /// The career tactics lab's config and the up-front share it shows beside it, read and written by their rows.
    CareerTacticsFlTrainingGroupRecord career_tactics_fl_training;

    bool operator==(const RuntimeHostDevtoolsLabWorkspaces&) const = default;
};

namespace detail {

/// Stores every one of these groups under its key in the document object, replacing what was there.
void write_runtime_host_devtools_groups(nlohmann::json& document, const RuntimeHostDevtoolsLabWorkspaces& records);
/// Applies every one of these groups that is present and an object onto its record; anything else is left alone.
void read_runtime_host_devtools_groups(const nlohmann::json& document, RuntimeHostDevtoolsLabWorkspaces& records);

}  // namespace detail
}  // namespace quor::jov
