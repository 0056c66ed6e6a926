// The training stations, team AI and Zuzadere Vivi authority lab as a module: its place in the bar, the director it
// tunes, its tab state and its page.
#pragma once

#include <string>

#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_module.h"
#include "jov/rules/match_ai/training_teamai_director.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::editor {

/// The rig a player model runs: the full-body model the "player" skeleton, the other the JOV one.
inline std::string rig_of(const jov::TrainingTeamAiFlConfig& config) {
    return config.player_model == "fullbody" ? "player" : "jov_player";
}

/// The lab's own values for the life of the process (never saved).
struct TrainingTeamAiTabState {
    lab::LabStatus status;
};

}  // namespace quor::editor

namespace quor::editor::labs {

struct TrainingTeamaiModule {
    static constexpr LabPlace place{56, "15 Training, GPF TeamAI & FL Authority (56)", "15 Antrenman, GPF TeamAI & FL Otorite (56)"};
    using Director = jov::TrainingTeamAiFlReplayDirector;
    /// The lab's director, default constructed (its first preset).
    Director director;
    /// The rig follows the player model (rig_of); the pull gives the director the rig of the group's model.
    static constexpr auto group = lab::config_group(
        jov::kTrainingTeamAiFlGroup, &jov::JovProjectWorkspace::training_team_ai_fl,
        lab::after_pull(
            +[](const jov::TrainingTeamAiFlConfig& r, Director& d) { d.config.player_skeleton = rig_of(r); }),
        lab::probe(
            "player_model (rig)",
            +[](jov::TrainingTeamAiFlConfig& r) { r.player_model = r.player_model == "fullbody" ? "jov" : "fullbody"; },
            +[](const jov::TrainingTeamAiFlConfig& r, const Director& d) {
                return d.config.player_skeleton == rig_of(r);
            }));
    TrainingTeamAiTabState tab;
    /// Builds the page (editor/lab_tabs/training_teamai_tab.cpp), over this module's director and tab state.
    void page(LabPageContext& ctx, lab::LabPage& page);
};

}  // namespace quor::editor::labs

namespace quor::editor {

template <>
struct LabOfDirector<jov::TrainingTeamAiFlReplayDirector> {
    using type = labs::TrainingTeamaiModule;
};

}  // namespace quor::editor
