// The competition and kit lab's record as the workspace document holds it, the words its group accepts and the
// lab's route builder, which gives the web game's relative address of the lab.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// The words the group accepts as the format.
inline constexpr std::string_view kCompetitionKitFormats[] = {"league", "cup", "nations"};

/// Competition and kit lab: the competition format and draw, and the home and away kits.
struct CompetitionKitWorkspaceSnapshot {
    std::string format = "league";
    int team_count = 8;
    std::uint32_t seed = 2027;
    std::string competition_label = "JOV ELIT LIG";
    int home_pattern = 5;
    int away_pattern = 2;
    std::string home_shirt_hex = "#a90432";
    std::string home_shorts_hex = "#ffffff";
    std::string home_socks_hex = "#a90432";
    std::string home_pattern_hex = "#fdb912";
    std::string away_shirt_hex = "#0f172a";
    std::string away_shorts_hex = "#1e293b";
    std::string away_socks_hex = "#0f172a";
    std::string away_pattern_hex = "#38bdf8";
    bool auto_resolve_clash = true;

    /// The team count the format allows: nations 8; league 16 above 11, else 8; any other text 4, 8, 16 or
    /// 32 for counts below 7, below 13, below 25 and the rest.
    static int normalize_team_count(std::string_view format, int team_count);
    /// "index.html#menu?scene=<format>&step=setup", an invalid format giving "league".
    std::string build_competition_launch_route() const;

    bool operator==(const CompetitionKitWorkspaceSnapshot&) const = default;
};

}  // namespace quor::jov
