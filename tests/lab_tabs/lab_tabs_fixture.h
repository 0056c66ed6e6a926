// Shared by the lab tab tests: a studio state in English with a fixed lab clock, the tabs' own values reset,
// and a live-game link that records what a tab sends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/editor_state.h"
#include "editor/features/shared_directors.h"
#include "editor/lab_tabs/ai_v3_audit_tab.h"
#include "editor/labs/lab_kit.h"
#include "editor/lab_tabs/lab_studio.h"
#include "editor/labs/registered_labs.h"
#include "engine/world/scene_templates.h"
#include "jov/lab/lab_squads.h"
#include "editor/lab_tabs/manager_brain_tab.h"
#include "editor/lab_tabs/mind_manager_tab.h"
#include "editor/lab_tabs/master_host_tab.h"
#include "editor/lab_tabs/tactics_board_tab.h"
#include "editor/lab_tabs/tactics_v3_tab.h"
#include "editor/lab_tabs/training_teamai_tab.h"
#include "editor/lab_tabs/wasm_ffi_gpf_tab.h"

namespace quor::editor::testing {

/// Whether the text holds the part.
inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// What a recording link saw: each command with its payload, each route, how many saves.
struct RecordedLink {
    bool save_ok = true;
    bool queue_ok = true;  ///< whether the queue takes commands (a started live-game server)
    bool game_shown = false;  ///< whether the live game is shown, so that page scripts run
    int saves = 0;
    std::vector<std::pair<std::string, std::string>> commands;
    std::vector<std::string> routes;
    std::vector<std::string> scripts;

    lab::LabLiveLink link() {
        lab::LabLiveLink l;
        l.push_workspace = [this] {
            ++saves;
            return save_ok;
        };
        l.queue_command = [this](std::string_view c, std::string p) { commands.emplace_back(std::string(c), p); };
        l.offer_command = [this](std::string_view c, std::string p) {
            if (queue_ok) commands.emplace_back(std::string(c), p);
            return queue_ok;
        };
        l.navigate = [this](std::string_view r) { routes.emplace_back(r); };
        l.run_page_script = [this](std::string_view script) {
            if (game_shown) scripts.emplace_back(script);
            return game_shown;
        };
        return l;
    }

    /// `link()` whose save first raises `revision`, as the studio raises the workspace revision on every save, a
    /// failed one too.
    lab::LabLiveLink revision_link(std::uint32_t& revision) {
        lab::LabLiveLink l = link();
        l.push_workspace = [this, &revision] {
            ++revision;
            ++saves;
            return save_ok;
        };
        return l;
    }

    /// The one command sent with its payload; a failure, and nothing, unless exactly one was sent.
    std::pair<std::string, std::string> only_command() const {
        if (commands.size() == 1) return commands[0];
        ADD_FAILURE() << commands.size() << " commands sent";
        return {};
    }
};

class LabTabTest : public ::testing::Test {
protected:
    LabTabTest() : clock_([] { return lab::ClockTime{9, 5, 3}; }) {
        state.language = Language::English;
        tactics_v3_tab_state() = TacticsV3TabState{};
        manager_brain_tab_state() = ManagerBrainTabState{};
        tactics_board_tab_state() = TacticsBoardTabState{};
        master_host_tab_state() = MasterHostTabState{};
        ai_v3_audit_tab_state() = AiV3AuditTabState{};
        mind_manager_tab_state() = MindManagerTabState{};
        training_teamai_tab_state() = TrainingTeamAiTabState{};
        wasm_ffi_gpf_tab_state() = WasmFfiGpfTabState{};
    }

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
                              state.features.jov_workspace.mind_manager_tactical};
    }

    TrainingTeamAiLab training() {
        return TrainingTeamAiLab{state.labs->director<jov::TrainingTeamAiFlReplayDirector>(),
                                 state.features.jov_workspace.training_team_ai_fl};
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
