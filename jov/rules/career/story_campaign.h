// The story campaign: six chapters, nineteen episodes and seven trophies, the player's place in the story,
// branching choices, four relationship counters and the hero's RPG profile.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "jov/rules/career/player_rpg.h"

namespace quor::jov {

struct StoryChapter {
    const char* id;
    std::int32_t number;
    const char* title_tr;
    const char* title_en;
    const char* age_range;
    std::uint32_t colour_rgb;
};

struct StoryEpisode {
    const char* id;
    const char* chapter_id;
    std::int32_t number;
    const char* title_tr;
    const char* title_en;
    const char* kind;
    std::int32_t xp_reward;
    std::int32_t money_reward;
    std::int32_t coach_trust_gain;
    std::int32_t fan_reputation_gain;
};

struct StoryTrophy {
    const char* id;
    const char* chapter_id;
    const char* required_episode_id;
    const char* kind;
    const char* title_tr;
    const char* title_en;
};

struct StoryChoiceDelta {
    std::int32_t coach_trust = 0;
    std::int32_t fan_reputation = 0;
    std::int32_t team_chemistry = 0;
    std::int32_t player_morale = 0;
    std::int32_t xp = 0;
};

class StoryCampaignDirector {
public:
    std::string current_chapter_id = "ch1_street";
    std::string current_episode_id = "ep_1_1_street_kickoff";
    std::unordered_set<std::string> completed_episodes;
    std::unordered_map<std::string, std::string> choices;
    std::int32_t coach_trust = 50;
    std::int32_t fan_reputation = 10;
    std::int32_t team_chemistry = 50;
    std::int32_t player_morale = 80;
    std::int32_t skill_points = 0;
    PlayerRpgProfile rpg;

    StoryCampaignDirector();
    void reset();

    static std::span<const StoryChapter> all_chapters();
    static std::span<const StoryEpisode> all_episodes();
    static std::span<const StoryTrophy> all_trophies();
    static std::optional<StoryChapter> find_chapter(std::string_view id);
    static std::optional<StoryEpisode> find_episode(std::string_view id);
    /// The episode after the given one (across chapters); none for the last or an unknown id.
    static std::optional<StoryEpisode> find_next_episode(std::string_view id);

    /// Rewards the first completion and moves the cursor to the next episode; false for an unknown id.
    bool complete_episode(std::string_view id);
    bool record_choice(std::string_view key, std::string_view choice, const StoryChoiceDelta& delta);
    bool record_tone_choice(std::string_view key, std::string_view tone);
    bool is_episode_completed(std::string_view id) const;
    bool is_trophy_unlocked(std::string_view id) const;
    std::size_t unlocked_trophy_count() const;
    void set_state_from_workspace(std::string_view chapter_id, std::string_view episode_id, int coach_trust_in,
                                  int fan_reputation_in, int team_chemistry_in, int player_morale_in);
};

}  // namespace quor::jov
