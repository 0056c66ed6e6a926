// Lab director of the training, team-AI and Zuzadere Vivi lab: one configuration with four presets, the
// active training station, team-AI, runtime-authority and lab/replay summaries, twelve preview props and
// the QUORTRAIFL1 document.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_ai/training_station_rules.h"
#include "jov/rules/match_ai/training_teamai_config.h"
#include "jov/rules/match_ai/training_teamai_fields.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

struct TrAiFlTeamAiSummary {
    std::string role;
    double offensiveness_bias = 0.5;
    double live_offense_depth = 0.0;
    double live_defense_depth = 0.0;
    double live_offense_width = 0.0;
    double live_offense_own_half = 0.0;
    double live_defense_own_half = 0.0;
    double trap_start_distance_m = 0.0;
    double trap_offset_x_m = 0.0;
    std::int32_t trap_ball_future_ms = 700;
    double marking_quality = 0.0;
    std::int32_t marked_opponents_cap = 3;
    std::int32_t attacking_run_duration_ms = 4000;
    double attacking_run_ahead_m = 26.0;
};

struct TrAiFlAuthoritySummary {
    std::string protocol;
    std::int32_t version = 1;
    std::string player_model;
    std::string player_skeleton;
    bool model_pair_valid = false;
    bool authority_locked = false;
    std::int32_t effective_fixed_frame_ms = 0;
    bool host_lifecycle_enabled = false;
    bool fixed_point_valid = false;
    bool target_drill_valid = false;
    std::int32_t native_left_team_id = 3;
    std::int32_t native_right_team_id = 8;
    std::int32_t total_property_keys = 44;
    std::int32_t tactics_override_keys = 5;
};

struct TrAiFlLabReplaySummary {
    std::int32_t knob_count = 102;
    std::int32_t crowd_metrics = 26;
    std::int32_t snow_metrics = 7;
    std::int32_t tracking_fields = 35;
    std::int32_t shot_input_buffer_ms = 0;
    std::int32_t zavoni_kicks_version = 2;
    double full_sprint_touch_scale = 1.0;
    double defence_jockey_gap_m = 0.5;
    std::int32_t forced_shot_type = 0;
    bool tracking_replay_active = false;
    std::int32_t tracking_frame_count = 0;
    std::int32_t saved_replay_slots = 0;
    std::int32_t crowd_spectators = 0;
    bool pose_active = false;
};

class TrainingTeamAiFlReplayDirector : public ConfigDirector<TrainingTeamAiFlReplayDirector, TrainingTeamAiFlConfig> {
public:
    static constexpr const auto& kConfigFields = kTrainingTeamAiFlConfigFields;
    /// What the lab's workspace group holds beside the config.
    using ShownType = TrainingTeamAiFlResults;

    /// The base with "target-drill-fl-authority" applied.
    TrainingTeamAiFlReplayDirector();

    /// The presets in button order; the first is the default.
    static std::span<const TrainingTeamAiFlConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;
    TrAiFlTrainingStationSpec active_training_station() const;
    TrAiFlTeamAiSummary active_team_ai_summary() const;
    TrAiFlAuthoritySummary active_authority_summary() const;
    TrAiFlLabReplaySummary active_lab_replay_summary() const;
    /// Plan: replaces the twelve preview props (tag "JovTrainingTeamAiFl3D").
    StagingPlan staging_plan() const;
    /// The QUORTRAIFL1 document.
    std::string to_training_teamai_fl_audit_json() const;
    /// The results the lab's group shows, from the station, team-AI and authority summaries of the director's config.
    TrainingTeamAiFlResults shown() const;
};

/// The audit a fresh director prints after applying the preset named (runtime option
/// "--training-teamai-fl-audit").
inline std::string training_teamai_fl_audit_document(std::string_view preset) {
    using D = TrainingTeamAiFlReplayDirector;
    return audit_document<D, &D::to_training_teamai_fl_audit_json>(preset);
}

}  // namespace quor::jov
