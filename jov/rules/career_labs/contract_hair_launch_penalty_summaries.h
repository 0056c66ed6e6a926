// What the contract, hair, launch and penalty lab shows: four records computed from its settings, and
// their field tables as the "QUORCHLP1" document writes them.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The player's answer to the contract offer.
struct ChlpContractSummary {
    std::string decision;  ///< "accepted", "review" or "rejected"
    std::string expected_role;
    std::int32_t preferred_duration = 3;
    std::int32_t requested_wage = 0;
    std::int32_t requested_signing_bonus = 0;
    std::int32_t immediate_cost = 0;
    std::int32_t first_year_commitment = 0;
    std::int32_t promised_minutes_pct = 0;
    double acceptance_score = 0.0;
    double acceptance_threshold = 0.99;
};

/// The hair editor's checks.
struct ChlpHairSummary {
    double part_size_m = 0.0324;
    bool is_shape_tool = false;
    bool head_hit_valid = true;
    bool uv_stroke_continuous = true;
    double clamped_cam_pitch = 0.04;
    std::int32_t mask_size = 1024;  ///< hair mask side in pixels
};

/// Which way the match is launched and who sits where.
struct ChlpLaunchRouteSummary {
    bool jov_match_route = true;
    std::string launch_branch;
    bool side_select_allowed = true;
    bool seat_plan_blocked = false;
    bool watch_only = false;
    bool local_multiplayer = false;
    std::string keyboard_share;
    bool hair_editor_hidden = false;
    std::int32_t lineup_hold_ms = 1150;  ///< how long the line-up shows before kick-off
};

/// The penalty shoot-out's state.
struct ChlpPenaltySummary {
    bool shot_missed = false;
    double keeper_distance = 0.0;
    double save_reach = 0.0;
    bool sudden_death_active = false;
    std::int32_t sudden_death_round = 1;
    bool shootout_finished = false;
    std::int32_t regulation_kicks = 5;
};

inline constexpr Field<ChlpContractSummary> kChlpContractFields[] = {
    field<&ChlpContractSummary::decision>("decision"),
    field<&ChlpContractSummary::expected_role>("expectedRole"),
    field<&ChlpContractSummary::preferred_duration>("preferredDuration"),
    field<&ChlpContractSummary::requested_wage>("requestedWage"),
    field<&ChlpContractSummary::requested_signing_bonus>("requestedSigningBonus"),
    field<&ChlpContractSummary::immediate_cost>("immediateCost"),
    field<&ChlpContractSummary::first_year_commitment>("firstYearCommitment"),
    field<&ChlpContractSummary::promised_minutes_pct>("promisedMinutesPct"),
    field<&ChlpContractSummary::acceptance_score>("acceptanceScore"),
    field<&ChlpContractSummary::acceptance_threshold>("acceptanceThreshold"),
};

inline constexpr Field<ChlpHairSummary> kChlpHairFields[] = {
    field<&ChlpHairSummary::part_size_m>("partSizeM"),
    field<&ChlpHairSummary::is_shape_tool>("isShapeTool"),
    field<&ChlpHairSummary::head_hit_valid>("headHitValid"),
    field<&ChlpHairSummary::uv_stroke_continuous>("uvStrokeContinuous"),
    field<&ChlpHairSummary::clamped_cam_pitch>("clampedCamPitch"),
    field<&ChlpHairSummary::mask_size>("maskSize"),
};

inline constexpr Field<ChlpLaunchRouteSummary> kChlpLaunchFields[] = {
    field<&ChlpLaunchRouteSummary::jov_match_route>("jovMatchRoute"),
    field<&ChlpLaunchRouteSummary::launch_branch>("launchBranch"),
    field<&ChlpLaunchRouteSummary::side_select_allowed>("sideSelectAllowed"),
    field<&ChlpLaunchRouteSummary::seat_plan_blocked>("seatPlanBlocked"),
    field<&ChlpLaunchRouteSummary::watch_only>("watchOnly"),
    field<&ChlpLaunchRouteSummary::local_multiplayer>("localMultiplayer"),
    field<&ChlpLaunchRouteSummary::keyboard_share>("keyboardShare"),
    field<&ChlpLaunchRouteSummary::hair_editor_hidden>("hairEditorHidden"),
    field<&ChlpLaunchRouteSummary::lineup_hold_ms>("lineupHoldMs"),
};

inline constexpr Field<ChlpPenaltySummary> kChlpPenaltyFields[] = {
    field<&ChlpPenaltySummary::shot_missed>("shotMissed"),
    field<&ChlpPenaltySummary::keeper_distance>("keeperDistance"),
    field<&ChlpPenaltySummary::save_reach>("saveReach"),
    field<&ChlpPenaltySummary::sudden_death_active>("suddenDeathActive"),
    field<&ChlpPenaltySummary::sudden_death_round>("suddenDeathRound"),
    field<&ChlpPenaltySummary::shootout_finished>("shootoutFinished"),
    field<&ChlpPenaltySummary::regulation_kicks>("regulationKicks"),
};

}  // namespace quor::jov
