// The career simulation lab's record as the workspace document holds it, the words its group accepts and the
// lab's route builder, which gives the web game's relative address of the lab.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// The words the group accepts as the identity.
inline constexpr std::string_view kCareerSimIdentities[] = {"balanced", "possession", "pressing", "counter", "direct"};

/// The words the group accepts as the target screen.
inline constexpr std::string_view kCareerSimTargets[] = {"hub", "fixtures", "league-table"};

/// Career simulation lab: the division, the two sides' identities, the matchday and the season's seed.
struct CareerSimWorkspaceSnapshot {
    int division_level = 1;
    std::string home_identity = "pressing";
    std::string away_identity = "possession";
    int matchday = 0;
    std::uint32_t seed = 2027;
    std::string target_screen = "hub";

    /// The league table or fixtures screen for those targets, else "index.html#career".
    std::string build_career_sim_route() const;

    bool operator==(const CareerSimWorkspaceSnapshot&) const = default;
};

}  // namespace quor::jov
