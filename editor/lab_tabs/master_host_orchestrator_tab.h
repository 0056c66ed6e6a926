// The master host orchestrator lab tab: the web game's start-up host (training gate, engine stopwatch and slot
// cache, the Zuzadere Vivi hub shell, the career sync gate), its workspace group and the
// "apply_master_host_orchestrator" command. Table layout of the lab kit: English controls and summaries, buttons
// and messages in Turkish without Turkish letters.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/master_host_orchestrator_lab.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class MasterHostOrchestratorDirector;
struct MasterHostOrchestratorConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct MasterHostLab {
    jov::MasterHostOrchestratorDirector& director;
    jov::MasterHostOrchestratorConfig& record;
};

/// The payload of "apply_master_host_orchestrator": the config's payload rows, as the group writes them.
std::string master_host_payload(const jov::MasterHostOrchestratorConfig& record);
/// The three summary lines under the sections: host, engine, hub and career.
std::array<std::string, 3> master_host_summary_lines(const jov::MasterHostOrchestratorDirector& director);
/// The index of the current preset's button, if the director's preset id is one of them.
std::optional<std::size_t> master_host_current_preset(const jov::MasterHostOrchestratorDirector& director);

/// Preset button `row`: apply, copy, report.
void press_master_host_preset(const MasterHostLab& lab, MasterHostTabState& tab, std::size_t row);
/// "+200 Training Steps": steps on, copy, report the step and the completion reason.
void advance_master_host_steps(const MasterHostLab& lab, MasterHostTabState& tab);
/// "Ready Anonsu Al": takes the ready announcement when there is one; copies either way. Whether it was taken.
bool take_master_host_ready(const MasterHostLab& lab, MasterHostTabState& tab);
/// Stage button: the twelve preview objects into whatever scene is loaded, nothing copied; how many it placed.
std::size_t stage_master_host(const MasterHostLab& lab, MasterHostTabState& tab, Scene& scene);
/// Send button: copy, save, queue the command whatever the save did; the message tells a failed save or a
/// refused command.
lab::LabSendOutcome send_master_host(const MasterHostLab& lab, MasterHostTabState& tab, const lab::LabLiveLink& link);
/// Route button: copy, navigate to the group's route; the route.
std::string open_master_host(const MasterHostLab& lab, MasterHostTabState& tab, const lab::LabLiveLink& link);
/// Audit button: the verdict with the line total, the sync decision and the start-up state; whether it passed.
bool audit_master_host(const MasterHostLab& lab, MasterHostTabState& tab);

/// The page: the sources line, the presets (the current one marked), the host and hub sections (controls that write
/// the director only, buttons that copy), the summary lines and the stage, send, open and audit actions.
lab::LabPage master_host_page(const MasterHostLab& lab, MasterHostTabState& tab, const lab::LabLiveLink& link,
                              const lab::LabStageTarget& target);

}  // namespace quor::editor
