// The player motor, ball carry and frame probe lab tab: the motor director's run (speed, turn, gait), the capsule
// duel of two players, the ball carry rendezvous and the 120 FPS frame probe, its four evaluations, the capsules,
// carry arc and frame beacon staged in the stadium, its workspace group and the "apply_player_motor_perf" command.
// Column frame of the page kit.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/player_motor_perf_lab.h"
#include "jov/rules/match_physics/player_motor_director.h"

namespace quor::jov {
struct PlayerMotorPerfRecord;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct PlayerMotorLab {
    jov::PlayerMotorBallPerfDirector& director;
    jov::PlayerMotorPerfRecord& record;  ///< its workspace group record
};

/// The dribble pocket combo's items, the same in both languages.
inline constexpr const auto& kDribbleModes = jov::kPlayerDribbleModes;

/// What one draw shows, evaluated once at its start in this order.
struct PlayerMotorEvaluation {
    jov::PlayerMotorStepReport motor;
    jov::PlayerCollisionReport duel;
    jov::BallRendezvousReport carry;
    jov::FramePerformanceSummary frames;
};
PlayerMotorEvaluation evaluate_player_motor(const jov::PlayerMotorBallPerfDirector& director);

/// The summary (one text in both languages): gait and run, duel, pocket and launch, frame P95 and its verdict
/// against the fixed 8.5 ms budget.
std::string player_motor_summary(const PlayerMotorEvaluation& e);
/// The first column's result line: pivot, lean, soft avoidance, hard separation, tie-break angle.
std::string player_motor_duel_line(const PlayerMotorEvaluation& e);
/// The second column's result line: the counter catalogue's size, the trace capacity, whether the acceptance run
/// id is a version 4 UUID, the carried ball's travel.
std::string player_motor_probe_line(const jov::PlayerMotorBallPerfDirector& director, const PlayerMotorEvaluation& e);

/// Copies the settings and the results evaluated afresh into the group record
/// (jov::capture_player_motor_perf_record, then jov::capture_player_motor_perf_results).
void copy_player_motor(const PlayerMotorLab& lab);
/// The payload of "apply_player_motor_perf" from the group record: its twelve rows, as the group writes them.
std::string player_motor_payload(const jov::PlayerMotorPerfRecord& record);

/// The sliders of the first column (speed, turn, opponent distance) and of the second (rendezvous, P95 target).
std::span<const lab::LabSlider<jov::PlayerMotorBallPerfDirector>> player_motor_left_sliders();
std::span<const lab::LabSlider<jov::PlayerMotorBallPerfDirector>> player_motor_right_sliders();

/// Preset button of the row; a row past the buttons does nothing.
void press_player_motor_preset(const PlayerMotorLab& lab, PlayerMotorTabState& tab, std::size_t row, Language lang);
/// Dribble pocket combo: mode `row` of the four, copied also when it was already chosen; other rows change nothing.
void choose_dribble_mode(const PlayerMotorLab& lab, std::size_t row);
/// Stage button; returns how many entities were placed.
std::size_t stage_player_motor(const PlayerMotorLab& lab, PlayerMotorTabState& tab, lab::LabStageTarget& target,
                               Language lang);
/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps player_motor_steps(const PlayerMotorLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the kinematics and collision section (its sliders,
/// the duel line) and the ball carry and frame probe section (the dribble pocket combo, its sliders, the probe line),
/// the lines from one evaluation made as the page is built.
lab::LabPage player_motor_page(const PlayerMotorLab& lab, PlayerMotorTabState& tab, const lab::LabLiveLink& link,
                               const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
