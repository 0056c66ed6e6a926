// The football life lab's record as the workspace document holds it, the words its group accepts and the
// lab's route builder, which gives the web game's relative address of the lab.
#pragma once

#include <string>
#include <string_view>

namespace quor::jov {

/// The words the group accepts as the chapter id.
inline constexpr std::string_view kFootballLifeChapterIds[] = {"ch1_street", "ch2_scout", "ch3_academy", "ch4_senior_debut", "ch5_league_glory", "ch6_national_pride"};

/// The words the group accepts as the training focus.
inline constexpr std::string_view kFootballLifeTrainingFocuses[] = {"pace", "passing", "stamina", "dribbling", "finishing"};

/// Football life lab: the story chapter and episode and the player's body, focus and relationships.
struct ZuzadereViviWorkspaceSnapshot {
    std::string chapter_id = "ch1_street";
    std::string episode_id = "ep_1_1_street_kickoff";
    int height_cm = 180;
    int weight_kg = 75;
    std::string training_focus = "dribbling";
    int coach_trust = 50;
    int fan_reputation = 10;
    int team_chemistry = 50;
    int player_morale = 80;
    bool has_coach = false;
    bool has_doctor = false;

    /// The story screen at the chapter (an invalid one giving "ch1_street") and episode.
    std::string build_football_life_route() const;

    bool operator==(const ZuzadereViviWorkspaceSnapshot&) const = default;
};

}  // namespace quor::jov
