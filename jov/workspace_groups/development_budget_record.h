// The player development lab's record as the workspace document holds it, the words its group accepts and the
// lab's route builder, which gives the web game's relative address of the lab.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

/// The words the group accepts as the focus.
inline constexpr std::string_view kPlayerDevelopmentFocusAreas[] = {"attack", "defense", "physical", "goalkeeper"};

/// The words the group accepts as the intensity.
inline constexpr std::string_view kPlayerDevelopmentIntensities[] = {"rest", "light", "balanced", "intense"};

/// The words the group accepts as the temperament.
inline constexpr std::string_view kPlayerDevelopmentTemperaments[] = {"mentor", "balanced", "specialist", "disciplinarian"};

/// The words the group accepts as the target screen.
inline constexpr std::string_view kPlayerDevelopmentTargets[] = {"training", "development"};

/// Player development lab: the training focus, intensity and coach, the facilities and the render detail.
struct PlayerDevelopmentWorkspaceSnapshot {
    std::string focus = "attack";
    std::string intensity = "balanced";
    std::string coach_temperament = "mentor";
    bool has_training_ground = true;
    bool has_gym = false;
    float render_lod_bias = 1.0f;
    std::string target_screen = "training";

    /// "index.html#career-development" for that target, else "index.html#career-training".
    std::string build_training_route() const;

    bool operator==(const PlayerDevelopmentWorkspaceSnapshot&) const = default;
};

}  // namespace quor::jov
