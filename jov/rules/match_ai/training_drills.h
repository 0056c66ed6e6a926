// Ball-training drills: the fifteen training scenarios, the drill session that counts attempts and
// successes, and its bilingual head-up display lines.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quor::jov {

/// One training scenario (static texts).
struct TrainingScenarioSpec {
    const char* id;
    const char* category;  ///< "foundation", "advanced", "situations" or "setpieces"
    const char* label_tr;
    const char* label_en;
    const char* description_tr;
    const char* description_en;
};

/// One observed shot.
struct TrainingShotEvent {
    std::uint32_t shot_id = 0;  ///< fresh per shot; 0 never names a shot
    bool saved = false;
    bool scored = false;
    float distance_m = 0.0f;  ///< distance of the strike from goal
    float launch_vy = 0.0f;   ///< vertical launch speed, m/s
    bool ground_shot = false;
};

/// What the lab prints for a session.
struct TrainingDrillHud {
    std::string primary_label;
    std::string secondary_label;
    std::string score_text;   ///< "successes - attempts"
    std::string detail_text;
};

/// The fifteen scenarios in catalogue order.
std::span<const TrainingScenarioSpec> all_training_scenarios();
/// The scenario with exactly that id; "free-practice" for any other text.
const TrainingScenarioSpec& training_scenario_spec(std::string_view id);
/// True exactly for the fifteen ids.
bool is_valid_training_scenario_id(std::string_view id);

/// Counts attempts and successes of the scenario being practised.
struct TrainingDrillSession {
    std::string scenario_id = "free-practice";
    std::uint32_t attempts = 0;
    std::uint32_t successes = 0;
    std::uint32_t gate = 0;
    std::uint32_t gate_count = 5;
    std::uint32_t last_shot_id = 0;
    std::uint32_t qualified_shot_id = 0;
    std::uint32_t last_success_shot_id = 0;
    bool completed = false;

    /// Starts over on that scenario (unknown ids become "free-practice"); the gate count stays.
    void reset(std::string_view id);
    /// Opens a new attempt; counts it for "dribbling" and "defending".
    void begin_attempt();
    /// Counts an accepted shot (goalkeeper: saved; long-shot and ground-shot: scored and not saved).
    /// False for a repeated shot id or a shot the scenario does not accept.
    bool observe_shot(const TrainingShotEvent& event);
    /// Passes one slalom gate; true when it completed the course and credited a success.
    bool advance_gate();
    /// Credits the open attempt; false when already credited, for the shot credited last, or (long and
    /// low shots) for a shot id that did not qualify.
    bool complete_success(std::uint32_t shot_id);
    /// The HUD lines in Turkish or English.
    TrainingDrillHud hud(bool turkish) const;
};

}  // namespace quor::jov
