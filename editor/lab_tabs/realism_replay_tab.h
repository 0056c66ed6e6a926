// The realism, xG and replay lab tab: the realism director's score of a match observation against its
// reference card, the shot and pass models probed at one point, the replay director with its VAR line and the
// controller haptics; its workspace group and the "apply_realism_replay" command. Column frame of the page kit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/realism_replay_lab.h"
#include "jov/rules/match_physics/realism_scoring.h"
#include "jov/rules/match_physics/replay_haptics.h"

namespace quor::jov {
class MatchRealismReplayHapticsDirector;
struct RealismReplayRecord;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct RealismReplayLab {
    jov::MatchRealismReplayHapticsDirector& director;
    jov::RealismReplayRecord& record;  ///< its workspace group record
};

/// What one draw shows, evaluated once at its start in this order.
struct RealismReplayEvaluation {
    jov::RealismScoreReport report;
    double open_play_xg = 0.0;
    double free_kick_xg = 0.0;
    double pass_probability = 0.0;  ///< 0..1
    std::vector<std::string> plan;
    jov::ReplayOrbit orbit;
    std::string near_miss;
    jov::HapticRumble haptic;
};
RealismReplayEvaluation evaluate_realism_replay(const jov::MatchRealismReplayHapticsDirector& director);

/// The summary's colour by the overall score: green from 80, amber from 55, red below (and for NaN).
lab::LabColour realism_score_colour(double overall);
/// The summary line: the score and its four parts, scored and total metrics, the release dwell median.
std::string realism_summary(const jov::RealismScoreReport& report, Language lang);
/// "Open-Play xG: … | FK xG: … | Pen: …" with the fixed penalty xG.
std::string realism_xg_line(double open_play_xg, double free_kick_xg);
/// The probe's distance and goal angle (goal line at 105), the pass kind and its success in percent.
std::string realism_probe_line(const jov::MatchRealismReplayHapticsDirector& director, double pass_probability);
/// "Plan: a -> b -> c | NearMiss: …".
std::string realism_plan_line(std::span<const std::string> plan, std::string_view near_miss);
/// The orbit and the fixed VAR hold time.
std::string realism_orbit_line(const jov::ReplayOrbit& orbit);
/// The rumble's channel, duration and motors, and the stride step at the director's running speed.
std::string realism_rumble_line(const jov::HapticRumble& haptic, double stride_speed_mps);

/// Copies the director's settings and a fresh overall score into the group record
/// (jov::capture_realism_replay_record).
void copy_realism_replay(const RealismReplayLab& lab);
/// The payload of "apply_realism_replay" from the group record: its twelve rows, as the group writes them.
std::string realism_replay_payload(const jov::RealismReplayRecord& record);

/// Preset button `row` of the realism profiles.
void press_realism_preset(const RealismReplayLab& lab, RealismReplayTabState& tab, std::size_t row, Language lang);
/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps realism_replay_steps(const RealismReplayLab& lab);
/// Pass kind combo: kind `row` (0..6); other rows change nothing.
void choose_realism_pass_kind(const RealismReplayLab& lab, std::size_t row);
/// Replay camera combo: angle `row` of the seven; other rows change nothing.
void choose_realism_replay_angle(const RealismReplayLab& lab, std::size_t row);
/// Haptic event combo: event `row` of the seven; other rows change nothing.
void choose_realism_haptic_event(const RealismReplayLab& lab, std::size_t row);

/// The page: the column frame (presets, stage, sync, open; the summary in its score's colour) around the xG and pass
/// models section (the timebase and header boxes, the shot sliders, the pass kind combo, the xG and probe lines) and
/// the replay and haptics section (the camera combo, its sliders, the plan and orbit lines, the haptic event combo,
/// the intensity slider, the rumble line), the lines from one evaluation made as the page is built.
lab::LabPage realism_replay_page(const RealismReplayLab& lab, RealismReplayTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
