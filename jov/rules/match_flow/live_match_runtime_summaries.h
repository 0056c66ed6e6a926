// What the live-match runtime lab shows: four records computed from its settings, with the field tables of
// the audit document ("manager", "camera", "tactics", "tutorial").
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

struct LmrtManagerSummary {
    bool active_v3 = false;
    bool manager_controls_side = false;
    bool evaluation_window_open = false;
    bool half_time_talk_due = false;
    bool fl_journal_permitted = false;
    double match_progress = 0.0;
    std::int32_t committed_plan_changes = 0;
    std::string mode_label;
};

struct CameraSummary {
    bool kickoff_intro_active = false;
    double kickoff_eased = 1.0;
    std::string restart_cut_state;
    std::string set_piece_camera_label;
    bool goal_celebration_active = false;
    std::int32_t celebration_seed = 0;
    std::int32_t celebration_stage = -1;
    bool inside_goal_active = false;
    double inside_goal_behind_line_m = 0.0;
    std::int32_t inside_goal_post_sign = -1;
    double inside_goal_shake_amplitude_m = 0.0;
};

struct TacticsSubsSummary {
    std::string formation;
    std::int32_t next_plan_revision = 0;
    std::int32_t substitutions_used = 0;
    bool fl_owner_sub_blocked = false;
    bool w12_sub_board_active = false;
    std::string formatted_off_number;
    std::string formatted_on_number;
    std::int32_t total_board_cycle_ms = 0;
    std::string online_tactics_verdict;
};

struct LmrtTutorialSummary {
    std::string step_id;
    bool is_movement_step = false;
    std::int32_t target_count = 0;
    double target_distance_m = 0.0;
    double step_progress = 0.0;
    bool step_qualified_now = false;
    double rearm_window_sec = 0.9;
    bool tutorial_complete = false;
    std::int32_t completed_steps = 0;
};

inline constexpr Field<LmrtManagerSummary> kLiveMatchRuntimeManagerFields[] = {
    field<&LmrtManagerSummary::active_v3>("activeV3"),
    field<&LmrtManagerSummary::manager_controls_side>("managerControlsSide"),
    field<&LmrtManagerSummary::evaluation_window_open>("evaluationWindowOpen"),
    field<&LmrtManagerSummary::half_time_talk_due>("halfTimeTalkDue"),
    field<&LmrtManagerSummary::fl_journal_permitted>("flJournalPermitted"),
    field<&LmrtManagerSummary::match_progress>("matchProgress"),
    field<&LmrtManagerSummary::committed_plan_changes>("committedPlanChanges"),
    field<&LmrtManagerSummary::mode_label>("modeLabel"),
};

inline constexpr Field<CameraSummary> kLiveMatchRuntimeCameraFields[] = {
    field<&CameraSummary::kickoff_intro_active>("kickoffIntroActive"),
    field<&CameraSummary::kickoff_eased>("kickoffEased"),
    field<&CameraSummary::restart_cut_state>("restartCutState"),
    field<&CameraSummary::set_piece_camera_label>("setPieceCameraLabel"),
    field<&CameraSummary::goal_celebration_active>("goalCelebrationActive"),
    field<&CameraSummary::celebration_seed>("celebrationSeed"),
    field<&CameraSummary::celebration_stage>("celebrationStage"),
    field<&CameraSummary::inside_goal_active>("insideGoalActive"),
    field<&CameraSummary::inside_goal_behind_line_m>("insideGoalBehindLineM"),
    field<&CameraSummary::inside_goal_post_sign>("insideGoalPostSign"),
    field<&CameraSummary::inside_goal_shake_amplitude_m>("insideGoalShakeAmplitudeM"),
};

inline constexpr Field<TacticsSubsSummary> kLiveMatchRuntimeTacticsFields[] = {
    field<&TacticsSubsSummary::formation>("formation"),
    field<&TacticsSubsSummary::next_plan_revision>("nextPlanRevision"),
    field<&TacticsSubsSummary::substitutions_used>("substitutionsUsed"),
    field<&TacticsSubsSummary::fl_owner_sub_blocked>("flOwnerSubBlocked"),
    field<&TacticsSubsSummary::w12_sub_board_active>("w12SubBoardActive"),
    field<&TacticsSubsSummary::formatted_off_number>("formattedOffNumber"),
    field<&TacticsSubsSummary::formatted_on_number>("formattedOnNumber"),
    field<&TacticsSubsSummary::total_board_cycle_ms>("totalBoardCycleMs"),
    field<&TacticsSubsSummary::online_tactics_verdict>("onlineTacticsVerdict"),
};

inline constexpr Field<LmrtTutorialSummary> kLiveMatchRuntimeTutorialFields[] = {
    field<&LmrtTutorialSummary::step_id>("stepId"),
    field<&LmrtTutorialSummary::is_movement_step>("isMovementStep"),
    field<&LmrtTutorialSummary::target_count>("targetCount"),
    field<&LmrtTutorialSummary::target_distance_m>("targetDistanceM"),
    field<&LmrtTutorialSummary::step_progress>("stepProgress"),
    field<&LmrtTutorialSummary::step_qualified_now>("stepQualifiedNow"),
    field<&LmrtTutorialSummary::rearm_window_sec>("rearmWindowSec"),
    field<&LmrtTutorialSummary::tutorial_complete>("tutorialComplete"),
    field<&LmrtTutorialSummary::completed_steps>("completedSteps"),
};

}  // namespace quor::jov
