// Seeded coach profiles ("AI Coach DNA") and their mapping to and from the web game's team tactics.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

enum class CoachPersonality : std::uint8_t {
    attacking = 0,
    balanced = 1,
    defensive = 2,
    press_maniac = 3,
    counter_master = 4,
};

/// A coach: personality, six style numbers around 1.0 (the line offset around 0 m) and a five-axis mind.
struct CoachProfile {
    std::string name;
    CoachPersonality personality = CoachPersonality::balanced;
    double attackBias = 1.0;
    double pressing = 1.0;
    double riskTaking = 1.0;
    double wingPlay = 1.0;
    double defensiveLineM = 0.0;
    double tempo = 1.0;
    std::int32_t quality = 100;
    std::int32_t tacticalIntelligence = 100;
    std::int32_t adaptability = 100;
    std::int32_t decisiveness = 100;
    std::int32_t patience = 100;
};

/// The web game's team tactics selection.
struct CoachTacticsSelection {
    std::string defensiveStyle = "balanced";  ///< also "drop-back", "constant-pressure"
    std::int32_t defensiveDepth = 50;
    std::int32_t defensiveWidth = 50;
    std::string buildUpPlay = "balanced";     ///< also "slow", "fast", "long-ball"
    std::string chanceCreation = "balanced";  ///< also "possession", "forward-runs", "direct-passing"
    std::int32_t offensiveWidth = 50;
    std::int32_t playersInBox = 5;
    std::int32_t attackSupportCount = 3;
    std::int32_t riskSupportCount = 3;
};

/// Turkish label; "Dengeli" for a value above 4.
const char* coach_personality_tr(CoachPersonality p);
/// Slug; "balanced" for a value above 4.
const char* coach_personality_slug(CoachPersonality p);
/// Personality of a slug or Turkish label; balanced for any other text.
CoachPersonality coach_personality_from_slug(std::string_view text);
/// The user's own profile, named "Sen (Menajer)".
CoachProfile player_coach();
/// Deterministic coach from a seed key, a level (negative or not finite counts as 0) and an optional
/// manager name.
CoachProfile generate_coach(std::string_view seed_key, double level, std::string_view manager_name);
/// The selection a coach would pick by himself.
CoachTacticsSelection coach_to_baseline_team_tactics(const CoachProfile& coach);
/// Writes a chosen selection's styles onto a coach (name, personality, wing play and mind untouched).
void apply_team_tactics_to_coach(CoachProfile& coach, const CoachTacticsSelection& selection);

}  // namespace quor::jov
