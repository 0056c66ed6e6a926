// Settings of the training, team-AI and Zuzadere Vivi lab, and the results its workspace group shows beside them.
// The config's field table names the settings' group keys (the web game's names), read and write rules (the
// group holds the station, the role and the kicks version normalised and the knobs held to their ranges, as the
// lab's summaries see them), payload keys and the page's editor hints; the results record holds what the director
// computes from the config (the station's flow, the team AI's bias, trap and marking, the effective fixed frame).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/team_roles.h"

namespace quor::jov {

/// The station ids in catalogue order.
inline constexpr std::string_view kTrainingStationIds[] = {
    "free-practice", "dribbling", "goalkeeper", "defending", "long-shot", "ground-shot", "1v1", "wing-right",
    "wing-left",     "target",    "freekick",   "corner",    "penalty",   "goalkick",    "tutorial",
};
/// The flows of a training station.
inline constexpr std::string_view kTrainingStationFlows[] = {"repeating-restart", "continuous"};
/// The player models.
inline constexpr std::string_view kTrainingPlayerModels[] = {"fullbody", "jov"};

/// The id when it names a station, else "target" (the station the lab falls back to).
std::string normalize_training_station(std::string_view station_id);
/// The role when it is one of kTeamRoleCodes, else "CF".
std::string normalize_training_role(std::string_view role);

/// Preset ids in list order, the default first.
inline constexpr std::array<std::string_view, 4> kTrainingTeamAiFlPresetIds = {
    "target-drill-fl-authority", "freekick-teamai-offside-trap", "wing-cross-dribble-lab",
    "tracking-replay-crowd-audit"};

/// The lab's settings; the defaults are the base every preset starts from.
struct TrainingTeamAiFlConfig {
    std::string preset_id = "target-drill-fl-authority";
    std::string station_id = "target";
    std::string role = "CF";
    std::int32_t own_goals = 0;
    std::int32_t opponent_goals = 0;
    double match_elapsed_ms = 2700000.0;
    double possession_balance_60s = 0.0;
    bool is_left_team = true;  ///< own goal line at x = -55
    double user_tactics = 0.5;
    double marking_defender_x = 18.0;
    double marking_defender_y = 2.0;
    double marking_target_x = 15.5;
    double marking_target_y = 2.2;
    std::string player_model = "jov";
    std::string player_skeleton = "jov_player";
    bool authority_locked = true;
    std::int32_t fixed_frame_ms = 16;
    double fixed_point_value = 1.0;
    std::int32_t shot_input_buffer_ms = 180;
    std::int32_t zavoni_kicks_version = 2;
    double full_sprint_touch_scale = 1.075;
    double defence_jockey_gap_m = 1.7;
    std::int32_t forced_shot_type = 0;
    bool tracking_replay_active = false;
    std::int32_t tracking_frame_count = 0;
    std::int32_t saved_replay_slots = 4;
    std::int32_t crowd_spectators = 28000;
    double pose_weight = 0.42;  ///< the pose counts as active above 0.05

    friend bool operator==(const TrainingTeamAiFlConfig&, const TrainingTeamAiFlConfig&) = default;
};

/// What the lab computes from its config and the group shows: the station's flow, the team AI's offensiveness, trap
/// offset and marking quality, and the fixed frame the authority runs (0 while it is locked). The defaults are those
/// of the default preset.
struct TrainingTeamAiFlResults {
    std::string station_flow = "repeating-restart";
    float offensiveness_bias = 0.5f;
    float trap_offset_xm = 25.0f;
    float marking_quality = 0.78f;
    std::int32_t effective_fixed_frame_ms = 0;  ///< always 0 after a read while the authority is locked

    bool operator==(const TrainingTeamAiFlResults&) const = default;
};

}  // namespace quor::jov
