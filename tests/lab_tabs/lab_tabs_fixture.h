// Shared by the lab tab tests that still build a studio state: in English with a fixed lab clock and the tabs' own
// values reset (the recording live-game link is in recorded_link.h; a lab whose module holds its state is tested
// over lab_page_fixture.h instead).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/football_features.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/ai_v3_decision_audit_tab.h"
#include "editor/lab_tabs/manager_discipline_tab.h"
#include "editor/lab_tabs/master_host_orchestrator_tab.h"
#include "editor/lab_tabs/mind_manager_tactical_tab.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/lab_tabs/training_teamai_tab.h"
#include "editor/labs/ai_v3_decision_audit_lab.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/lab_set.h"
#include "editor/labs/manager_discipline_lab.h"
#include "editor/labs/master_host_orchestrator_lab.h"
#include "editor/labs/mind_manager_tactical_lab.h"
#include "editor/labs/training_teamai_lab.h"
#include "editor/shell/studio_lab_link.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/lab_squads.h"
#include "tests/lab_tabs/recorded_link.h"

namespace quor::editor::testing {

class LabTabTest : public ::testing::Test {
protected:
    /// Built and ended in lab_tabs_fixture.cpp, so the studio state's construction and destruction are compiled once.
    LabTabTest();
    ~LabTabTest() override;

    TacticsV3Lab tactics() {
        return TacticsV3Lab{state.features.shared->tactical_plan_v3_director,
                            state.features.jov_workspace.tactics_plan_v3};
    }
    ManagerBrainLab manager() {
        return ManagerBrainLab{state.labs->director<jov::MatchManagerDisciplineDirector>(),
                               state.features.jov_workspace.manager_discipline,
                               state.features.shared->tactical_plan_v3_director};
    }

    AiV3AuditLab ai_v3_audit() {
        return AiV3AuditLab{state.labs->director<jov::AiV3TacticalDecisionAuditDirector>(),
                            state.features.jov_workspace.ai_v3_decision_audit};
    }

    MindManagerLab mind_manager() {
        return MindManagerLab{state.labs->director<jov::MindManagerTacticalAdapterDirector>(),
                              state.features.jov_workspace.mind_manager_tactical.config,
                              state.features.jov_workspace.mind_manager_tactical.shown};
    }

    TrainingTeamAiLab training() {
        return TrainingTeamAiLab{state.labs->director<jov::TrainingTeamAiFlReplayDirector>(),
                                 state.features.jov_workspace.training_team_ai_fl.config,
                                 state.features.jov_workspace.training_team_ai_fl.shown};
    }

    TacticsBoardLab board() {
        return TacticsBoardLab{state.features.jov_workspace.squad_lineup, state.features.jov_workspace.tactics_v3,
                               board_squad, state.features.tactics_sim, state.features.workspace_revision};
    }

    MasterHostLab master_host() {
        return MasterHostLab{state.labs->director<jov::MasterHostOrchestratorDirector>(),
                             state.features.jov_workspace.master_host_orchestrator};
    }

    /// The studio's stage target with its template loads counted in `template_loads`.
    lab::LabStageTarget counting_stage_target() {
        lab::LabStageTarget t = lab::studio_stage_target(state, nullptr);
        t.load_template = [this](ProjectTemplate tpl) {
            ++template_loads;
            state.load_template(tpl, nullptr);
        };
        return t;
    }

    int template_loads = 0;
    lab::ScopedLabClock clock_;
    jov::ClubSquad board_squad = jov::ClubSquad::castelmar_5star();
    EditorState state;
};

}  // namespace quor::editor::testing
