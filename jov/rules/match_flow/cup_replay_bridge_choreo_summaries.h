// What the cup, replay, bridge and choreography lab shows: four records computed from its settings, with the
// field tables of the audit document ("cup", "replay", "bridge", "choreo").
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

// The defaults fit together as an eight-team knockout: 8 teams play 4 opening matches and need 3
// rounds (8 to 4 to 2 to 1). Set the three counts together, or a partly filled record contradicts
// itself. The label starts empty, while the counts start with a usable value.
struct CrbcCupSetupSummary {
    std::int32_t normalized_team_count = 8;
    std::int32_t effective_human_count = 1;
    bool controller_limit_notice = false;
    std::int32_t round_count = 3;
    std::int32_t first_round_matches = 4;
    std::string opening_round_label;
    std::int32_t league_weeks = 0;
    double star_rating = 1.0;
    bool setup_ready = false;
};

// A freshly made record already reads as a valid state with the stinger on and no replay or
// half-time active. Only transition_kind starts empty, so a filler must write it even when every
// other default fits.
struct CrbcReplaySummary {
    bool stinger_enabled = true;
    bool wants_curtain = false;
    std::string transition_kind;
    bool foul_replay_triggered = false;
    bool halftime_suppressed = false;
    bool halftime_active = false;
    std::int32_t next_cut_style = 0;
    std::int32_t clamped_banner_ms = 400;
};

// The two mutation permissions default to true while the career activation defaults to false. A
// record that was never filled therefore reports mutations as allowed, so the code that computes
// it has to write these flags rather than rely on the defaults.
struct CrbcBridgeSummary {
    bool can_activate_online_career = false;
    bool gameplay_mutations_allowed = true;
    bool lab_profile_mutations_allowed = true;
    bool effective_joint_tuning = false;
    std::int32_t normalized_sliding_version = 1;
    double normalized_speed_scale = 1.0;
    double normalized_fixed_frame_ms = 0.0;
    bool local_seat_hud_active = false;
    bool pitch_cursor_single_seat = true;
    double clamped_possession_pct = 50.0;
    bool rng_audit_valid = true;
};

// Every member starts at zero, false or empty, so an unfilled record cannot be told from one whose
// results really are zero; the two strings are the best hint.
struct ChoreoRunnerSummary {
    double phase_duration_sec = 0.0;
    double eased_progress = 0.0;
    bool ball_attached = false;
    std::string resolved_element_kind;
    double clamped_player_y = 0.0;
    double mirrored_move_side = 0.0;
    std::string def_source;
};

// Each row ties a member pointer to its document key. Renaming a member without updating its row
// stops the build, but a changed key still compiles and silently renames the value for readers of
// the document.
inline constexpr Field<CrbcCupSetupSummary> kCupReplayBridgeChoreoCupFields[] = {
    field<&CrbcCupSetupSummary::normalized_team_count>("normalizedTeamCount"),
    field<&CrbcCupSetupSummary::effective_human_count>("effectiveHumanCount"),
    field<&CrbcCupSetupSummary::controller_limit_notice>("controllerLimitNotice"),
    field<&CrbcCupSetupSummary::round_count>("roundCount"),
    field<&CrbcCupSetupSummary::first_round_matches>("firstRoundMatches"),
    field<&CrbcCupSetupSummary::opening_round_label>("openingRoundLabel"),
    field<&CrbcCupSetupSummary::league_weeks>("leagueWeeks"),
    field<&CrbcCupSetupSummary::star_rating>("starRating"),
    field<&CrbcCupSetupSummary::setup_ready>("setupReady"),
};

// A member added to the record does not appear here by itself; without its own row it stays out of
// the table and so out of what is written from it.
inline constexpr Field<CrbcReplaySummary> kCupReplayBridgeChoreoReplayFields[] = {
    field<&CrbcReplaySummary::stinger_enabled>("stingerEnabled"),
    field<&CrbcReplaySummary::wants_curtain>("wantsCurtain"),
    field<&CrbcReplaySummary::transition_kind>("transitionKind"),
    field<&CrbcReplaySummary::foul_replay_triggered>("foulReplayTriggered"),
    field<&CrbcReplaySummary::halftime_suppressed>("halftimeSuppressed"),
    field<&CrbcReplaySummary::halftime_active>("halftimeActive"),
    field<&CrbcReplaySummary::next_cut_style>("nextCutStyle"),
    field<&CrbcReplaySummary::clamped_banner_ms>("clampedBannerMs"),
};

// The element type names the record, so this table cannot be applied to one of the other summaries
// by mistake.
inline constexpr Field<CrbcBridgeSummary> kCupReplayBridgeChoreoBridgeFields[] = {
    field<&CrbcBridgeSummary::can_activate_online_career>("canActivateOnlineCareer"),
    field<&CrbcBridgeSummary::gameplay_mutations_allowed>("gameplayMutationsAllowed"),
    field<&CrbcBridgeSummary::lab_profile_mutations_allowed>("labProfileMutationsAllowed"),
    field<&CrbcBridgeSummary::effective_joint_tuning>("effectiveJointTuning"),
    field<&CrbcBridgeSummary::normalized_sliding_version>("normalizedSlidingVersion"),
    field<&CrbcBridgeSummary::normalized_speed_scale>("normalizedSpeedScale"),
    field<&CrbcBridgeSummary::normalized_fixed_frame_ms>("normalizedFixedFrameMs"),
    field<&CrbcBridgeSummary::local_seat_hud_active>("localSeatHudActive"),
    field<&CrbcBridgeSummary::pitch_cursor_single_seat>("pitchCursorSingleSeat"),
    field<&CrbcBridgeSummary::clamped_possession_pct>("clampedPossessionPct"),
    field<&CrbcBridgeSummary::rng_audit_valid>("rngAuditValid"),
};

// Keys must stay unique within a table, because a JSON object holds one value per key.
inline constexpr Field<ChoreoRunnerSummary> kCupReplayBridgeChoreoChoreoFields[] = {
    field<&ChoreoRunnerSummary::phase_duration_sec>("phaseDurationSec"),
    field<&ChoreoRunnerSummary::eased_progress>("easedProgress"),
    field<&ChoreoRunnerSummary::ball_attached>("ballAttached"),
    field<&ChoreoRunnerSummary::resolved_element_kind>("resolvedElementKind"),
    field<&ChoreoRunnerSummary::clamped_player_y>("clampedPlayerY"),
    field<&ChoreoRunnerSummary::mirrored_move_side>("mirroredMoveSide"),
    field<&ChoreoRunnerSummary::def_source>("defSource"),
};

}  // namespace quor::jov
