// What the match-loop lab shows: four records computed from its settings, with the field tables of the
// audit document ("tick", "scheduler", "lab", "pause").
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// Step, elapsed time, physics ticks and branch of one frame of the tick loop.
struct MllpTickSummary {
    bool broadcast_interpolated = false;
    double effective_fixed_frame_ms = 0.0;
    double effective_elapsed_ms = 0.0;
    double bounded_sim_elapsed_ms = 0.0;
    std::int32_t estimated_physics_ticks = 0;
    bool status_dispatch_throttled = false;
    // Starts at 33.33 ms, which is thirty dispatches a second. Its row in the field table is
    // marked hidden, as is the one for dispatch_tick.
    double status_dispatch_interval_ms = 100.0 / 3.0;
    bool dispatch_tick = false;
    std::string execution_branch;
};

/// The presented-frame scheduler's verdict on the current frame.
struct MllpSchedulerSummary {
    bool broadcast120_target = false;
    // Follows 1 − max_fps / 500, so a cap of 120 gives 0.76 and a cap of 60 gives 0.88. From 500
    // upwards the floor holds it at 0, the same value a cap below 1 gives.
    double token_threshold = 0.0;
    // The refill rule limits the level to 3, and a reset of the bucket gives 1 rather than an
    // empty bucket.
    double refilled_tokens = 0.0;
    bool frame_admitted = false;
    double next_deadline_ms = 0.0;
    // Stays within 0 to 8. Intervals of at most 8 ms add 3 each, so a count of 0 goes to 3, 6 and
    // then 8, while a longer interval takes off only 1.
    std::int32_t next_confidence = 0;
    bool probe_fresh = false;
    std::int32_t watchdog_ms = 0;
    std::string verdict;
};

/// The native lab runner's fixture and measured side.
struct LabRunnerSummary {
    std::string active_lab;
    std::string fixture_id;
    bool measured_left_team = false;
    std::int32_t measured_slot_index = 7;
    bool settlement_within_budget = false;
    double lateral_min = -0.82;
    double lateral_max = 0.82;
    std::string pitch_pattern;
    // Starts true, unlike the other flags of these records, so a default record already counts as
    // ready.
    bool runner_ready = true;
};

/// The pause menu's split binding, gamepad line and replay cards.
struct PauseMenuSummary {
    bool open = false;
    bool split_section_open = false;
    bool split_binding_active = false;
    std::string split_side;
    std::string split_action;
    bool gameplay_mutations_locked = false;
    // Lengths are counted in bytes, not characters. A name of 28 bytes stays whole, while one of
    // 29 becomes 27 bytes plus three dots.
    std::string short_gamepad_name;
    std::string gamepad_status_line;
    // Moves in steps of a tenth: 640 frames give 6.4, 5 frames round up to 0.1 and 4 frames round
    // down to 0.
    double saved_replay_seconds = 0.0;
    std::int32_t replay_card_free = 0;
};

// Ties each member to its key, so a new member stays out of table-driven output until it gets a
// row. The empty braces only fill the arguments before the print mode, which marks the two
// dispatch details as hidden.
inline constexpr Field<MllpTickSummary> kMatchLoopLabPauseTickSummaryFields[] = {
    field<&MllpTickSummary::broadcast_interpolated>("broadcastInterpolated"),
    field<&MllpTickSummary::effective_fixed_frame_ms>("effectiveFixedFrameMs"),
    field<&MllpTickSummary::effective_elapsed_ms>("effectiveElapsedMs"),
    field<&MllpTickSummary::bounded_sim_elapsed_ms>("boundedSimElapsedMs"),
    field<&MllpTickSummary::estimated_physics_ticks>("estimatedPhysicsTicks"),
    field<&MllpTickSummary::status_dispatch_throttled>("statusDispatchThrottled"),
    field<&MllpTickSummary::status_dispatch_interval_ms>("statusDispatchIntervalMs", {}, {}, FieldPrint::kHidden),
    field<&MllpTickSummary::dispatch_tick>("dispatchTick", {}, {}, FieldPrint::kHidden),
    field<&MllpTickSummary::execution_branch>("executionBranch"),
};

// No row is hidden here, so the whole verdict is open to printing, including the inputs that led
// to it.
inline constexpr Field<MllpSchedulerSummary> kMatchLoopLabPauseSchedulerSummaryFields[] = {
    field<&MllpSchedulerSummary::broadcast120_target>("broadcast120Target"),
    field<&MllpSchedulerSummary::token_threshold>("tokenThreshold"),
    field<&MllpSchedulerSummary::refilled_tokens>("refilledTokens"),
    field<&MllpSchedulerSummary::frame_admitted>("frameAdmitted"),
    field<&MllpSchedulerSummary::next_deadline_ms>("nextDeadlineMs"),
    field<&MllpSchedulerSummary::next_confidence>("nextConfidence"),
    field<&MllpSchedulerSummary::probe_fresh>("probeFresh"),
    field<&MllpSchedulerSummary::watchdog_ms>("watchdogMs"),
    field<&MllpSchedulerSummary::verdict>("verdict"),
};

// The two lateral bounds and the ready flag are marked hidden; they remain readable on the record
// itself.
inline constexpr Field<LabRunnerSummary> kMatchLoopLabPauseLabRunnerSummaryFields[] = {
    field<&LabRunnerSummary::active_lab>("activeLab"),
    field<&LabRunnerSummary::fixture_id>("fixtureId"),
    field<&LabRunnerSummary::measured_left_team>("measuredLeftTeam"),
    field<&LabRunnerSummary::measured_slot_index>("measuredSlotIndex"),
    field<&LabRunnerSummary::settlement_within_budget>("settlementWithinBudget"),
    field<&LabRunnerSummary::lateral_min>("lateralMin", {}, {}, FieldPrint::kHidden),
    field<&LabRunnerSummary::lateral_max>("lateralMax", {}, {}, FieldPrint::kHidden),
    field<&LabRunnerSummary::pitch_pattern>("pitchPattern"),
    field<&LabRunnerSummary::runner_ready>("runnerReady", {}, {}, FieldPrint::kHidden),
};

// The side and action parsed for the split binding and the composed gamepad line are marked
// hidden. The short name and the active flag stay visible.
inline constexpr Field<PauseMenuSummary> kMatchLoopLabPausePauseMenuSummaryFields[] = {
    field<&PauseMenuSummary::open>("open"),
    field<&PauseMenuSummary::split_section_open>("splitSectionOpen"),
    field<&PauseMenuSummary::split_binding_active>("splitBindingActive"),
    field<&PauseMenuSummary::split_side>("splitSide", {}, {}, FieldPrint::kHidden),
    field<&PauseMenuSummary::split_action>("splitAction", {}, {}, FieldPrint::kHidden),
    field<&PauseMenuSummary::gameplay_mutations_locked>("gameplayMutationsLocked"),
    field<&PauseMenuSummary::short_gamepad_name>("shortGamepadName"),
    field<&PauseMenuSummary::gamepad_status_line>("gamepadStatusLine", {}, {}, FieldPrint::kHidden),
    field<&PauseMenuSummary::saved_replay_seconds>("savedReplaySeconds"),
    field<&PauseMenuSummary::replay_card_free>("replayCardFree"),
};

}  // namespace quor::jov
