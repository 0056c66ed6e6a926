// The training stations, team AI and Zuzadere Vivi authority lab tab: three team-AI inputs, the runtime
// authority lock and three gameplay knobs of the training director, its four summaries, the training rig staged
// in the stadium, its workspace group and the "apply_training_teamai_fl" command. Column layout of the lab kit.
#pragma once

#include <cstddef>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/training_teamai_lab.h"

namespace quor::jov {
class TrainingTeamAiFlReplayDirector;
struct TrainingTeamAiFlConfig;
struct TrainingTeamAiFlResults;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct TrainingTeamAiLab {
    jov::TrainingTeamAiFlReplayDirector& director;
    jov::TrainingTeamAiFlConfig& record;    ///< the group's settings: the director's config
    jov::TrainingTeamAiFlResults& results;  ///< the group's results, computed from that config
};

/// The payload of "apply_training_teamai_fl" from the group: its settings and its results, as it writes them.
std::string training_teamai_payload(const jov::TrainingTeamAiFlConfig& record, const jov::TrainingTeamAiFlResults& results);
/// The summary line (one text in both languages): station, team AI, authority ("LOCK"/"OPEN") and lab knobs.
std::string training_teamai_summary(const jov::TrainingTeamAiFlReplayDirector& director);
/// The left column's result line: trainee place, offence width, own-half lines, trap start distance.
std::string training_teamai_left_line(const jov::TrainingTeamAiFlReplayDirector& director);
/// The right column's result line: model pair, team ids, keys, tracking, replay slots, pose.
std::string training_teamai_right_line(const jov::TrainingTeamAiFlReplayDirector& director);

/// Preset button of the row.
void press_training_teamai_preset(const TrainingTeamAiLab& lab, TrainingTeamAiTabState& tab, std::size_t row,
                                  Language lang);
/// The authority lock check box or a slider moved: the group takes the director's config and the results computed
/// from it.
void change_training_teamai_input(const TrainingTeamAiLab& lab);
/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps training_teamai_steps(const TrainingTeamAiLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the training and team AI section and the authority and replay section (the lock, then its
/// sliders), each with its line.
lab::LabPage training_teamai_page(const TrainingTeamAiLab& lab, TrainingTeamAiTabState& tab, const lab::LabLiveLink& link, const lab::LabStageTarget& target,
                     Language lang);

}  // namespace quor::editor
