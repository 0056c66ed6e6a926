// The cup, replay, bridge and choreography lab tab: the cup setup, the restart replay presentation, the engine
// bridge locks and the choreography timing of their director, with the cup size, cut style and left-foot mirror
// actions, two summary lines, the preview staged in the scene and one button that audits and saves the workspace
// (the tab sends no command and opens no route). Its controls come from the config's rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/cup_replay_bridge_choreo_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class CupReplayBridgeChoreoDirector;
struct CupReplayBridgeChoreoConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (a copy of its config).
struct CupReplayLab {
    jov::CupReplayBridgeChoreoDirector& director;
    jov::CupReplayBridgeChoreoConfig& record;
};

/// The two summary lines under the table, from the director's summaries now.
std::array<std::string, 2> cup_replay_summary_lines(const jov::CupReplayBridgeChoreoDirector& director);
/// The preset button drawn highlighted: the one whose id equals the settings' preset id exactly, if any.
std::optional<std::size_t> cup_replay_current_preset(const jov::CupReplayBridgeChoreoDirector& director);

void press_cup_replay_preset(const CupReplayLab& lab, CupReplayTabState& tab, std::size_t row);
// Each action below copies the config into the group record (lab::copy_config) after it acted; the group
// holds the team count, humans and sliding version normalised, the rating and cut style held to their ranges
// (the config's rows).

/// The cup size on (4, 8, 16, 32, back to 4), the copy, the count reported; the count.
std::int32_t cycle_cup_size(const CupReplayLab& lab, CupReplayTabState& tab);
/// The restart cut style on (0, 1, 2, back to 0), the copy, the style reported; the style.
std::int32_t advance_cut_style(const CupReplayLab& lab, CupReplayTabState& tab);
/// The left-foot mirror flipped, the copy, the new state reported; the new state.
bool toggle_left_foot_mirror(const CupReplayLab& lab, CupReplayTabState& tab);
/// The preview staged on the scene as it is (no template), then the copy; the count.
std::size_t stage_cup_replay(const CupReplayLab& lab, CupReplayTabState& tab, Scene& scene);
/// Copy, audit, save the workspace; the audit's verdict and the save ("Sync=OK" or "Sync=ERR") reported. Whether
/// the audit passed.
bool audit_and_save_cup_replay(const CupReplayLab& lab, CupReplayTabState& tab, const lab::LabLiveLink& link);

/// The page: the sources line, the presets (the current one marked), the cup/replay and bridge/choreography
/// sections (the controls of the config's rows, labelled in `lang`, and the cup size, cut style and mirror buttons),
/// the summary lines and the stage and audit-and-save actions.
lab::LabPage cup_replay_page(const CupReplayLab& lab, CupReplayTabState& tab, const lab::LabLiveLink& link,
                             const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
