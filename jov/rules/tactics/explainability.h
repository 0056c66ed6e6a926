// Explainability v3: Turkish labels of the match AI's vocabulary and the projection of one player's
// utility breakdown onto its dominant source.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// One player's choice as eight signed contributions plus task and local override.
struct PlayerUtilityBreakdownV3 {
    std::int32_t player_number = 0;
    std::string player_name;
    std::int32_t task = 0;
    std::int32_t local_override = 0;
    bool hard_safety = false;
    double native = 0.0;
    double local = 0.0;
    double tactic = 0.0;
    double trait = 0.0;
    double readiness = 0.0;
    double affect = 0.0;
    double fatigue = 0.0;
    double difficulty = 0.0;
};

/// What the lab shows of a breakdown.
struct ProjectedPlayerExplanationV3 {
    std::int32_t player_number = 0;
    std::string task_label;
    std::string local_override_label;
    std::string dominant_source;
    std::int32_t dominant_percent = 0;  ///< -100..100
    bool hard_safety = false;
};

/// Match moment label (0 out of play .. 7 settled attack); "Bilinmeyen an" outside.
const char* explain_moment_label_tr(std::int32_t index);
/// Family label; "Bilinmeyen aile" outside 0..3.
const char* explain_family_label_tr(std::int32_t index);
/// Task label; "Görev" outside 0..10.
const char* explain_task_label_tr(std::int32_t index);
/// Local override label; "Yerel karar" outside 0..8.
const char* explain_local_override_label_tr(std::int32_t index);
/// On-ball action label; "Aksiyon" outside 0..6.
const char* explain_on_ball_action_label_tr(std::int32_t index);

/// Labels, dominant source (largest magnitude, earlier wins ties) and its percentage.
ProjectedPlayerExplanationV3 project_player_explanation_v3(const PlayerUtilityBreakdownV3& breakdown);
/// 0 for exactly "engine", 1 for any other text.
std::int32_t ball_flight_model_engine_code(std::string_view model);
/// The uniform pattern held to 0..13.
std::int32_t rendered_uniform_index(std::int32_t pattern);

}  // namespace quor::jov
