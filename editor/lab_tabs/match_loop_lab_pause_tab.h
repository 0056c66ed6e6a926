// The match loop, frame scheduler, lab runner and pause menu lab tab: the tick loop's settings, single compositor
// frames fed to the Broadcast120 scheduler, the native lab runner and the pause menu's split binding, the four
// summaries, a scene preview, its workspace group, the "apply_match_loop_lab_pause" command and the QUORMLLP1
// audit. Table layout of the lab kit: English controls and summaries, buttons and messages in Turkish without
// Turkish letters.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/match_loop_lab_pause_lab.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class MatchLoopLabPauseDirector;
struct MatchLoopLabPauseConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct MatchLoopLab {
    jov::MatchLoopLabPauseDirector& director;
    jov::MatchLoopLabPauseConfig& record;
};

/// The payload of "apply_match_loop_lab_pause": the config's payload rows, as the group writes them.
std::string match_loop_payload(const jov::MatchLoopLabPauseConfig& record);
/// The tick, scheduler and lab/pause lines under the sections.
std::array<std::string, 3> match_loop_summary_lines(const jov::MatchLoopLabPauseDirector& director);
/// The index of the current preset's button, if the director's preset id is one of them.
std::optional<std::size_t> match_loop_current_preset(const jov::MatchLoopLabPauseDirector& director);

/// Preset button `row`: apply, copy, report.
void press_match_loop_preset(const MatchLoopLab& lab, MatchLoopTabState& tab, std::size_t row);
/// "Compositor Delta (ms)" moved to `ms`: the delta and the last compositor frame both take it (no copy).
void set_match_loop_compositor_delta(jov::MatchLoopLabPauseDirector& director, double ms);
/// A step button: one compositor frame of `frame_ms` (6.94 or 16.67), the copy, the scheduler's verdict reported
/// under the `hz` label ("144Hz" or "60Hz").
void step_match_loop_frame(const MatchLoopLab& lab, MatchLoopTabState& tab, double frame_ms, std::string_view hz);
/// "Capture Split-Right Shoot Bind": the pause menu's split binding, the copy, the report.
void capture_match_loop_split_bind(const MatchLoopLab& lab, MatchLoopTabState& tab);
/// Stage button: the twelve preview objects into whatever scene is loaded, nothing copied; how many it placed.
std::size_t stage_match_loop(const MatchLoopLab& lab, MatchLoopTabState& tab, Scene& scene);
/// Send button: copy, save, queue the command whatever the save did; the message tells a failed save or a
/// refused command.
lab::LabSendOutcome send_match_loop(const MatchLoopLab& lab, MatchLoopTabState& tab, const lab::LabLiveLink& link);
/// Route button: copy, navigate to the group's route; the route.
std::string open_match_loop(const MatchLoopLab& lab, MatchLoopTabState& tab, const lab::LabLiveLink& link);
/// Audit button: the verdict with the line total, the tick branch and the scheduler verdict; whether it passed.
bool audit_match_loop(const MatchLoopLab& lab, MatchLoopTabState& tab);

/// The page: the sources line, the presets (the current one marked), the tick loop and the labs and pause menu
/// sections (controls that write the director only, buttons that copy), the summary lines and the stage, send, open
/// and audit actions.
lab::LabPage match_loop_page(const MatchLoopLab& lab, MatchLoopTabState& tab, const lab::LabLiveLink& link,
                             const lab::LabStageTarget& target);

}  // namespace quor::editor
