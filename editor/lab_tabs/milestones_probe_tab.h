// The milestones, tactics overlay, boot and roster probe lab tab: Zuzadere Vivi weekly drills and medical
// treatments, the tactics overlay, the main boot route with its draft fence and the roster and cadence probe; its
// workspace group and the "apply_milestones_tactics_boot_probe" command. Table layout of the lab kit, texts in one
// language.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/labs/lab_kit.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class MilestonesTacticsBootProbeDirector;
struct MilestonesTacticsBootProbeWorkspaceSnapshot;
}  // namespace quor::jov

namespace quor::editor {

struct LabTabContext;

/// The parts the tab acts on.
struct MilestonesProbeLab {
    jov::MilestonesTacticsBootProbeDirector& director;
    jov::MilestonesTacticsBootProbeWorkspaceSnapshot& snapshot;
};

/// The note the status line shows until the first action.
std::string_view milestones_probe_ready_note();

/// The tab's own values for the life of the process (never saved): its status text, the ready note at first.
struct MilestonesProbeTabState {
    lab::LabStatus status{true, std::string(milestones_probe_ready_note())};
};
MilestonesProbeTabState& milestones_probe_tab_state();

/// Copies 16 values into the group, holding the numbers to the group's ranges; the director is left as it is.
void sync_mtbp_to_workspace(const MilestonesProbeLab& lab);
/// The payload of "apply_milestones_tactics_boot_probe" from the group.
std::string milestones_probe_payload(const jov::MilestonesTacticsBootProbeWorkspaceSnapshot& snapshot);
/// The two summary lines under the sections.
std::array<std::string, 2> milestones_probe_summary_lines(const jov::MilestonesTacticsBootProbeDirector& director);
std::optional<std::size_t> milestones_probe_current_preset(const jov::MilestonesTacticsBootProbeDirector& director);
/// The combos: drill and treatment in the first column, formation in the second.
std::span<const lab::TextCombo<jov::MilestonesTacticsBootProbeDirector>> milestones_probe_combos();

void press_milestones_probe_preset(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab, std::size_t row);
bool complete_milestones_drill(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab);
bool apply_milestones_treatment(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab);
/// The cadence write of "commitTeamTacticalPlanV3": +10 ticks; the digest.
std::uint32_t record_milestones_cadence(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab);
std::size_t stage_milestones_probe(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab, Scene& scene);
lab::LabSendOutcome send_milestones_probe(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab,
                                          const lab::LabLiveLink& link);
std::string open_milestones_probe(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab,
                                  const lab::LabLiveLink& link);
bool audit_milestones_probe(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab);

}  // namespace quor::editor
