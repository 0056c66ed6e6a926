// What the contract, hair, launch and penalty lab shows: four records computed from its settings, and
// their field tables as the "QUORCHLP1" document writes them.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The player's answer to the contract offer.
struct ContractHairLaunchPenaltyContractSummary {
    // Empty in a default record: none of the three words is there until the summary has been
    // computed.
    std::string decision;  ///< "accepted", "review" or "rejected"
    std::string expected_role;
    std::int32_t preferred_duration = 3;
    std::int32_t requested_wage = 0;
    std::int32_t requested_signing_bonus = 0;
    std::int32_t immediate_cost = 0;
    std::int32_t first_year_commitment = 0;
    std::int32_t promised_minutes_pct = 0;
    // In a default record the score of 0.0 lies below the threshold of 0.99, so an unfilled record
    // does not reach its own threshold.
    double acceptance_score = 0.0;
    double acceptance_threshold = 0.99;
};

/// The hair editor's checks.
struct HairSummary {
    double part_size_m = 0.0324;
    bool is_shape_tool = false;
    // Starts true, as does the stroke check below. A default record therefore reads as passing
    // both, and a false value must have been set by whoever filled it.
    bool head_hit_valid = true;
    bool uv_stroke_continuous = true;
    double clamped_cam_pitch = 0.04;
    std::int32_t mask_size = 1024;  ///< hair mask side in pixels
};

/// Which way the match is launched and who sits where.
struct LaunchRouteSummary {
    bool jov_match_route = true;
    std::string launch_branch;
    bool side_select_allowed = true;
    bool seat_plan_blocked = false;
    bool watch_only = false;
    bool local_multiplayer = false;
    // Takes the words of the director's resolve_keyboard_share, "split", "full" or "none"; empty
    // in a default record.
    std::string keyboard_share;
    bool hair_editor_hidden = false;
    std::int32_t lineup_hold_ms = 1150;  ///< how long the line-up shows before kick-off
};

/// The penalty shoot-out's state.
struct PenaltySummary {
    bool shot_missed = false;
    double keeper_distance = 0.0;
    double save_reach = 0.0;
    bool sudden_death_active = false;
    // Starts at 1 even though sudden_death_active starts false, so the round number alone does not
    // tell whether sudden death has begun.
    std::int32_t sudden_death_round = 1;
    bool shootout_finished = false;
    std::int32_t regulation_kicks = 5;
};

// Each row ties a member to its document key. The member pointer is checked at compile time, so
// renaming a member breaks the build here, while a misspelt key string goes unnoticed and changes
// the document. A member added to the record needs its own row to be written through this table.
inline constexpr Field<ContractHairLaunchPenaltyContractSummary> kContractHairLaunchPenaltyContractFields[] = {
    field<&ContractHairLaunchPenaltyContractSummary::decision>("decision"),
    field<&ContractHairLaunchPenaltyContractSummary::expected_role>("expectedRole"),
    field<&ContractHairLaunchPenaltyContractSummary::preferred_duration>("preferredDuration"),
    field<&ContractHairLaunchPenaltyContractSummary::requested_wage>("requestedWage"),
    field<&ContractHairLaunchPenaltyContractSummary::requested_signing_bonus>("requestedSigningBonus"),
    field<&ContractHairLaunchPenaltyContractSummary::immediate_cost>("immediateCost"),
    field<&ContractHairLaunchPenaltyContractSummary::first_year_commitment>("firstYearCommitment"),
    field<&ContractHairLaunchPenaltyContractSummary::promised_minutes_pct>("promisedMinutesPct"),
    field<&ContractHairLaunchPenaltyContractSummary::acceptance_score>("acceptanceScore"),
    field<&ContractHairLaunchPenaltyContractSummary::acceptance_threshold>("acceptanceThreshold"),
};

// Keys are spelled out separately from the members, so a member can be renamed without changing
// the document as long as its string stays: part_size_m, for example, is written as "partSizeM".
inline constexpr Field<HairSummary> kContractHairLaunchPenaltyHairFields[] = {
    field<&HairSummary::part_size_m>("partSizeM"),
    field<&HairSummary::is_shape_tool>("isShapeTool"),
    field<&HairSummary::head_hit_valid>("headHitValid"),
    field<&HairSummary::uv_stroke_continuous>("uvStrokeContinuous"),
    field<&HairSummary::clamped_cam_pitch>("clampedCamPitch"),
    field<&HairSummary::mask_size>("maskSize"),
};

// Covers the whole launch record, the two text members included; the row type follows from the
// member pointer, so text, flags and numbers share one table.
inline constexpr Field<LaunchRouteSummary> kContractHairLaunchPenaltyLaunchFields[] = {
    field<&LaunchRouteSummary::jov_match_route>("jovMatchRoute"),
    field<&LaunchRouteSummary::launch_branch>("launchBranch"),
    field<&LaunchRouteSummary::side_select_allowed>("sideSelectAllowed"),
    field<&LaunchRouteSummary::seat_plan_blocked>("seatPlanBlocked"),
    field<&LaunchRouteSummary::watch_only>("watchOnly"),
    field<&LaunchRouteSummary::local_multiplayer>("localMultiplayer"),
    field<&LaunchRouteSummary::keyboard_share>("keyboardShare"),
    field<&LaunchRouteSummary::hair_editor_hidden>("hairEditorHidden"),
    field<&LaunchRouteSummary::lineup_hold_ms>("lineupHoldMs"),
};

// Holds computed results only. The scores and kick counts are settings in the lab's record, so
// they have no row here.
inline constexpr Field<PenaltySummary> kContractHairLaunchPenaltyPenaltyFields[] = {
    field<&PenaltySummary::shot_missed>("shotMissed"),
    field<&PenaltySummary::keeper_distance>("keeperDistance"),
    field<&PenaltySummary::save_reach>("saveReach"),
    field<&PenaltySummary::sudden_death_active>("suddenDeathActive"),
    field<&PenaltySummary::sudden_death_round>("suddenDeathRound"),
    field<&PenaltySummary::shootout_finished>("shootoutFinished"),
    field<&PenaltySummary::regulation_kicks>("regulationKicks"),
};

}  // namespace quor::jov
