// The mind signals, manager policy and tactical adapter lab tab: eight inputs of the mind and manager director
// (one mind signal's raw value and data confidence, match progress, the eleven's fatigue, a player stat, form,
// the plan's source schema and revision), its three summaries, the preview props staged in the stadium, its
// workspace group and the "apply_mind_manager_tactical" command. Column layout of the lab kit.
#pragma once

#include <cstddef>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/mind_manager_tactical_lab.h"

namespace quor::jov {
class MindManagerTacticalAdapterDirector;
struct MindManagerTacticalAdapterConfig;
struct MindManagerTacticalResults;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct MindManagerLab {
    jov::MindManagerTacticalAdapterDirector& director;
    jov::MindManagerTacticalAdapterConfig& record;   ///< the group's settings: the director's config
    jov::MindManagerTacticalResults& results;        ///< the group's results, computed from that config
};

/// The payload of "apply_mind_manager_tactical" from the group: its settings and its results, as it writes them.
std::string mind_manager_payload(const jov::MindManagerTacticalAdapterConfig& record,
                                 const jov::MindManagerTacticalResults& results);
/// The summary line (one text in both languages).
std::string mind_manager_summary(const jov::MindManagerTacticalAdapterDirector& director);
/// The left column's result line: stretch, manager ability, production scale, cooldown.
std::string mind_manager_left_line(const jov::MindManagerTacticalAdapterDirector& director);
/// The right column's result line: communication, tempo, pass bias, the live line and the upgrade verdict.
std::string mind_manager_right_line(const jov::MindManagerTacticalAdapterDirector& director);

/// Preset button of the row.
void press_mind_manager_preset(const MindManagerLab& lab, MindManagerTabState& tab, std::size_t row, Language lang);
/// A slider moved: the group takes the director's config and the results computed from it.
void change_mind_manager_input(const MindManagerLab& lab);
/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps mind_manager_steps(const MindManagerLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the mind and manager section and the adapter and plan section, each with its sliders and its line.
lab::LabPage mind_manager_page(const MindManagerLab& lab, MindManagerTabState& tab, const lab::LabLiveLink& link, const lab::LabStageTarget& target,
                     Language lang);

}  // namespace quor::editor
