// How the web game's match plays for the user, and its ball training drill, as workspace records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// AI multipliers of a difficulty (the line shift is added, in metres).
struct DifficultyMultipliers {
    float attack_scale = 1.0f;
    float press_scale = 1.0f;
    float line_shift_m = 0.0f;
    float extra_scale = 1.0f;
    float skill_scale = 1.0f;
    float delay_scale = 1.0f;
    float keeper_scale = 1.0f;

    friend bool operator==(const DifficultyMultipliers&, const DifficultyMultipliers&) = default;
};

/// One gear of the game speed: the gear and the speed factor it gives.
struct GameplaySpeedGear {
    float gear;
    float scale;
};

/// Assist levels, next-switch indicator, difficulty, game speed gear and controller haptics.
struct GameplayControlSnapshot {
    struct Assist {
        std::string defence = "semi";
        std::string sliding = "semi";
        std::string switching = "semi";
        std::string pass = "semi";
        std::string through_pass = "semi";
        std::string shot = "semi";
        friend bool operator==(const Assist&, const Assist&) = default;
    };
    struct Haptics {
        bool enabled = true;
        float intensity = 0.8f;  ///< 0..1
        bool ball_feedback = true;
        bool tackle_feedback = true;
        bool duel_feedback = true;
        friend bool operator==(const Haptics&, const Haptics&) = default;
    };

    Assist assist;
    std::string next_switch_indicator = "on";  ///< "on" or "off"
    std::string difficulty = "normal";         ///< "easy", "normal", "hard" or "ultra"
    float game_speed_gear = 2.0f;              ///< one of kSpeedGears
    Haptics haptics;

    /// The assist levels.
    static constexpr std::string_view kAssistLevels[] = {"assisted", "semi", "manual"};
    /// The AI difficulties.
    static constexpr std::string_view kDifficulties[] = {"easy", "normal", "hard", "ultra"};
    /// The seven gears, slowest first, with their speed factors: a reader takes the nearest, the speed scale reads
    /// its factor, the camera page offers them.
    static constexpr GameplaySpeedGear kSpeedGears[] = {{1.0f, 1.0f},  {1.5f, 1.05f}, {2.0f, 1.1f}, {2.5f, 1.15f},
                                                        {3.0f, 1.2f},  {4.0f, 1.35f}, {5.0f, 1.5f}};

    /// One of kAssistLevels.
    static bool is_valid_assist_level(std::string_view level);
    /// One of kDifficulties.
    static bool is_valid_difficulty(std::string_view difficulty);
    /// The nearest of kSpeedGears (a tie takes the lower one); not finite gives 2.
    static float normalize_speed_gear(float gear);
    /// "off", or "on" for any other text.
    static std::string off_or_on(std::string_view indicator);
    /// The difficulty's row; any other text gives the neutral "normal" row.
    static DifficultyMultipliers difficulty_multipliers(std::string_view difficulty);
    /// Game speed factor of the record's nearest gear (kSpeedGears: 1.0 at gear 1 up to 1.5 at gear 5).
    float speed_scale() const;

    friend bool operator==(const GameplayControlSnapshot&, const GameplayControlSnapshot&) = default;
};

/// Ball style and drill of the web game's training mode, and its small-sided street setup.
struct BallTrainingWorkspaceSnapshot {
    std::string ball_style = "classic";
    std::string training_scenario = "dribbling";
    std::string street_venue = "turf-court";  ///< "turf-court", "small-field" or "street-stadium"
    std::string street_goal_size = "small";   ///< "mini", "small" or "standard"
    std::int32_t street_side_size = 5;        ///< 1..6

    /// The balls of the training mode.
    static constexpr std::string_view kBallStyles[] = {"classic", "pink",        "neon",          "orange",
                                                       "yellow",  "futsal",      "power-heavy",   "retro-leather",
                                                       "training-light"};
    /// The drills.
    static constexpr std::string_view kTrainingScenarios[] = {
        "1v1",       "target",    "corner",     "penalty",    "freekick",    "goalkick",     "tutorial",   "dribbling",
        "defending", "long-shot", "wing-left",  "wing-right", "goalkeeper", "ground-shot", "free-practice"};
    /// The street venues.
    static constexpr std::string_view kStreetVenues[] = {"turf-court", "small-field", "street-stadium"};
    /// The street goal sizes.
    static constexpr std::string_view kStreetGoalSizes[] = {"mini", "small", "standard"};

    /// One of kBallStyles.
    static bool is_valid_ball_style(std::string_view style);
    /// One of kTrainingScenarios.
    static bool is_valid_training_scenario(std::string_view scenario);
    /// One of kStreetVenues.
    static bool is_valid_street_venue(std::string_view venue);
    /// One of kStreetGoalSizes.
    static bool is_valid_street_goal_size(std::string_view size);
    /// "index.html#game?training=1&scenario=…&ball=…&skip=1" (invalid ids: "free-practice", "classic").
    std::string build_training_launch_route() const;

    friend bool operator==(const BallTrainingWorkspaceSnapshot&, const BallTrainingWorkspaceSnapshot&) = default;
};

}  // namespace quor::jov
