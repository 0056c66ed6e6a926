// Zuzadere Vivi training stations and the team-AI field rules behind the training lab: station catalogue,
// validators, offensiveness bias, live tactic values, man-marking quality and the runtime authority's
// fixed-frame and fixed-point rules. Pitch frame: goal lines at x = -55 and 55, touchlines near y = +-36.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/team_roles.h"
#include "jov/rules/match_ai/training_teamai_config.h"

namespace quor::jov {

/// One training station.
struct TrAiFlTrainingStationSpec {
    std::string station_id;
    std::string flow;  ///< "repeating-restart" or "continuous"
    std::int32_t left_count = 0;
    std::int32_t right_count = 0;
    std::int32_t left_controllable_count = 0;
    bool has_explicit_ball = false;
    double trainee_x = 0.0;
    double trainee_y = 0.0;
    double ball_x = 0.0;
    double ball_y = 0.0;
    double ball_norm_x = 0.0;  ///< ball_x / 55
    double ball_norm_y = 0.0;  ///< ball_y / 36
    std::int32_t session_steps = 864000;
    bool disable_tactical_plans = true;
    bool disable_match_lifecycle = true;
};

inline constexpr int kTrainingStationCount = 15;
inline constexpr int kTrainingContinuousStationCount = 4;
inline constexpr int kTrainingRepeatingStationCount = 11;
inline constexpr int kTrainingTacticFieldCount = 14;

/// The station ids in catalogue order (kTrainingStationIds).
std::span<const std::string_view> tr_ai_fl_station_ids();
bool tr_ai_fl_is_valid_station(std::string_view station_id);
/// One of the ten two-letter role ids (exact).
bool tr_ai_fl_is_valid_role(std::string_view role);
/// ("jov", "jov_player") or ("fullbody", "player").
bool tr_ai_fl_is_valid_model_pair(std::string_view model, std::string_view skeleton);
/// The station's record; an unknown id gives the "target" station.
TrAiFlTrainingStationSpec tr_ai_fl_training_station(std::string_view station_id);
/// Team-AI offensiveness 0..1: trailing raises it, more so late in the match; possession shifts it.
double tr_ai_fl_offensiveness_bias(int own_goals, int opponent_goals, double elapsed_ms, double possession_60s,
                                   bool left_team);
/// Live value 0..1 of a team-AI tactic field for a user tactics value and a role.
double tr_ai_fl_live_tactic_value(std::string_view key, double user_tactics, std::string_view role);
/// How well a defender at (ax, ay) marks a player at (bx, by) with his own goal at (gx, 0); 0..1.
double tr_ai_fl_marking_quality(double ax, double ay, double bx, double by, double gx);
/// 0 when the authority is locked, else the requested frame held to 0..100 ms.
int tr_ai_fl_effective_fixed_frame_ms(int requested_ms, bool authority_locked);
/// The host runs its own match lifecycle only without the authority lock.
bool tr_ai_fl_host_lifecycle_enabled(bool authority_locked);
/// Finite, within lo..hi, and representable in millionths.
bool tr_ai_fl_validate_fixed_point(double value, double lo, double hi);

}  // namespace quor::jov
