// The six built-in achievements with their progress and the banner of the last one unlocked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

/// One achievement; progress never exceeds target.
struct AchievementDef {
    std::string id;
    std::string title_en;
    std::string title_tr;
    std::string description;
    std::uint32_t target = 1;
    std::uint32_t progress = 0;
    bool unlocked = false;
    friend bool operator==(const AchievementDef&, const AchievementDef&) = default;
};

/// Seconds a newly unlocked achievement's banner shows.
inline constexpr float kAchievementBannerSeconds = 3.8f;

/// Holds the built-in achievements; saves and restores their progress as QUORACH1.
class AchievementTracker {
public:
    std::vector<AchievementDef> defs;
    std::optional<AchievementDef> banner;
    float banner_seconds = 0.0f;

    /// The six built-ins, all locked, no banner.
    AchievementTracker();
    /// Adds progress; answers the achievement when this call unlocked it, else nothing (also for unknown ids).
    std::optional<AchievementDef> record_progress(std::string_view id, std::uint32_t amount);
    /// Count of unlocked achievements.
    std::size_t unlocked_count() const;
    /// Unlocked share in percent (single precision); 0 for an empty list.
    float completion_pct() const;
    /// Counts the banner down; clears it when its time runs out.
    void step_banner(float dt);
    /// The QUORACH1 document text; never fails.
    std::string to_json_pretty() const;
    /// Restores progress from QUORACH1; false for a bad document (items before a bad item stay applied).
    bool apply_json(std::string_view text);
};

}  // namespace quor
