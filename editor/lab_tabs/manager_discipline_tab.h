// The manager brain and discipline lab tab: the match manager director's decision from an evidence record, the
// matchday squad with at most three substitutions, cards, the owner substitution lock and the quiet-pause lease;
// its workspace group and the "apply_manager_discipline" command. Column layout of the lab kit.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/manager_discipline_lab.h"
#include "jov/rules/tactics/manager_decision.h"

namespace quor::jov {
class MatchManagerDisciplineDirector;
class TacticalPlanV3Director;
struct ManagerDisciplineRecord;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on; the tactics director receives an applied decision.
struct ManagerBrainLab {
    jov::MatchManagerDisciplineDirector& director;
    jov::ManagerDisciplineRecord& record;  ///< its workspace group record
    jov::TacticalPlanV3Director& tactics;
};

/// One scenario button.
struct ManagerScenario {
    std::string_view id;
    lab::LabText label;
};
std::span<const ManagerScenario> manager_brain_scenarios();

/// A decision's confidence as a whole percentage, cut and not rounded.
int manager_confidence_percent(double confidence);

/// Copies the director's decision, counts and lock into the group record (jov::capture_manager_discipline_record),
/// then the lab's policy.
void copy_manager_brain(const ManagerBrainLab& lab, const ManagerBrainTabState& tab);
/// The payload of "apply_manager_discipline" from the group record: its seven rows, as the group writes them.
std::string manager_brain_payload(const jov::ManagerDisciplineRecord& record);
/// The summary line: on pitch, subs, cards, the clutch clock and the last decision with its confidence.
std::string manager_brain_summary(const jov::MatchManagerDisciplineDirector& director, Language lang);
/// "#<shirt> <name>" with " [RED]" or " [Y]" for a starter, " [OUT]" for a bench player subbed off earlier.
std::string manager_brain_starter_item(const jov::MatchManagerDisciplineDirector& director, std::size_t index);
std::string manager_brain_bench_item(const jov::MatchManagerDisciplineDirector& director, std::size_t index);

/// The mean-fatigue slider moved: the peak follows at mean + 0.12, at most 1.
void set_manager_mean_fatigue(ManagerBrainTabState& tab, double mean);
/// Scenario button: fresh evidence and memory, a decision, its label and whole-percent confidence reported.
void press_manager_scenario(const ManagerBrainLab& lab, ManagerBrainTabState& tab, std::size_t row, Language lang);
/// "Evaluate": the evidence clock advances 30 s, then a decision.
void evaluate_manager_brain(const ManagerBrainLab& lab, ManagerBrainTabState& tab, Language lang);
/// "Apply to Tactics V3": true when the plan changed.
bool apply_manager_to_tactics(const ManagerBrainLab& lab, ManagerBrainTabState& tab, Language lang);
/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps manager_brain_steps(const ManagerBrainLab& lab, const ManagerBrainTabState& tab);
/// Owner-lock check box changed to `on`.
void set_manager_owner_lock(const ManagerBrainLab& lab, ManagerBrainTabState& tab, bool on, Language lang);
/// Selections past the squad's ends go back to the first player.
void clamp_manager_selection(const ManagerBrainLab& lab, ManagerBrainTabState& tab);
/// "Make Substitution": true when done; a refusal reports its code.
bool substitute_manager_player(const ManagerBrainLab& lab, ManagerBrainTabState& tab, Language lang);
/// Yellow (minute 68) or red (minute 74) card for the selected starter.
void card_manager_player(const ManagerBrainLab& lab, ManagerBrainTabState& tab, bool red, Language lang);
/// "Reset Match".
void reset_manager_match(const ManagerBrainLab& lab, ManagerBrainTabState& tab, Language lang);
/// Quiet-pause button: releases a held pause, else acquires a lease.
void toggle_manager_quiet_pause(const ManagerBrainLab& lab, ManagerBrainTabState& tab, Language lang);

/// The tab's page this frame: the scenario presets, the evidence and squad sections, and the stage, sync and open
/// actions over the link and the stage target.
lab::LabPage manager_brain_page(const ManagerBrainLab& lab, ManagerBrainTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
