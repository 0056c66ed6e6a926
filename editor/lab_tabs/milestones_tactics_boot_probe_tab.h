// The milestones, tactics overlay, boot and roster probe lab tab: Zuzadere Vivi weekly drills and medical
// treatments, the tactics overlay, the main boot route with its draft fence and the roster and cadence probe; its
// workspace group and the "apply_milestones_tactics_boot_probe" command. Its texts are in one
// language.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/milestones_tactics_boot_probe_lab.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class MilestonesTacticsBootProbeDirector;
struct MilestonesTacticsBootProbeConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (a copy of its config).
struct MilestonesProbeLab {
    jov::MilestonesTacticsBootProbeDirector& director;
    jov::MilestonesTacticsBootProbeConfig& record;
};

// The copy step is lab::copy_config (the record takes the config whole); the group holds the numbers to its ranges
// (the config's rows).

/// The payload of "apply_milestones_tactics_boot_probe": the six rows marked for it, as the group writes them.
std::string milestones_probe_payload(const jov::MilestonesTacticsBootProbeConfig& record);
/// The two summary lines under the sections.
std::array<std::string, 2> milestones_probe_summary_lines(const jov::MilestonesTacticsBootProbeDirector& director);
std::optional<std::size_t> milestones_probe_current_preset(const jov::MilestonesTacticsBootProbeDirector& director);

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

/// The page: the sources line, the presets (the current one marked), the milestones and tactics/probe sections
/// (controls that write the director only, the drill, treatment and cadence buttons that copy), the summary lines and
/// the stage, send, open and audit actions.
lab::LabPage milestones_probe_page(const MilestonesProbeLab& lab, MilestonesProbeTabState& tab,
                                   const lab::LabLiveLink& link, const lab::LabStageTarget& target);

}  // namespace quor::editor
