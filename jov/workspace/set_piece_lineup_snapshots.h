// The dead-ball situation the web game stages and the team's starting eleven, as workspace records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor::jov {

struct ClubSquad;

/// One set piece: kind, attacking side, taker, ball spot (metres from the centre spot; the home side attacks
/// the goal at +52.5), wall and target strike.
struct SetPieceScenarioSnapshot {
    std::string kind = "free_kick";
    std::string attacking_side = "home";  ///< "home" or "away"
    std::uint32_t taker_shirt_number = 10;  ///< 1..99
    float ball_spot_x_m = 31.0f;            ///< -52.5..52.5
    float ball_spot_y_m = 4.5f;             ///< -34..34
    std::uint32_t wall_count = 4;           ///< 0..6
    float target_power_pct = 78.0f;         ///< 10..100
    float target_curve_pct = 35.0f;         ///< -100..100

    /// The set-piece kinds.
    static constexpr std::string_view kKinds[] = {"free_kick",    "penalty",  "corner_left",
                                                  "corner_right", "throw_in", "goal_kick"};

    /// One of kKinds.
    static bool is_valid_kind(std::string_view kind);
    /// "away", or "home" for any other text.
    static std::string side_or_home(std::string_view side);
    /// The kind's row for the home side (or mirrored for the away side); an unknown kind gives "free_kick".
    static SetPieceScenarioSnapshot preset_for_kind(std::string_view kind, bool home_side);
    /// Straight distance from the spot to the centre of the attacked goal.
    float compute_shot_distance_m() const;

    friend bool operator==(const SetPieceScenarioSnapshot&, const SetPieceScenarioSnapshot&) = default;
};

/// One starter of a line-up: shirt, name, role, rating and a normalised pitch position.
struct SquadStarterSlotSnapshot {
    std::uint32_t shirt_number = 1;  ///< 1..99
    std::string name;                ///< at most 40 bytes
    std::string role = "MF";         ///< "GK", "DF", "MF" or "FW"
    std::uint32_t overall = 75;      ///< 40..99
    float x_norm = 0.5f;             ///< 0 at the own goal line, 1 at the opponents'
    float y_norm = 0.5f;             ///< 0.5 in the centre

    friend bool operator==(const SquadStarterSlotSnapshot&, const SquadStarterSlotSnapshot&) = default;
};

/// A team's name, formation and starting eleven.
struct SquadLineupSnapshot {
    std::string team_name = "Castelmar";  ///< at most 48 bytes
    std::string formation = "4-3-3";
    std::vector<SquadStarterSlotSnapshot> starters;

    /// "GK", "DF", "MF" or "FW".
    static bool is_valid_role(std::string_view role);
    /// The eight formations of the tactics group.
    static bool is_valid_formation(std::string_view formation);
    /// The 11 (x, y) slots of a formation (slot 0 the goalkeeper); an unknown text gives "4-3-3"'s.
    static const std::array<std::pair<float, float>, 11>& formation_slots_norm(std::string_view formation);
    /// The squad's eleven on the formation's slots.
    static SquadLineupSnapshot from_club_squad(const ClubSquad& squad, std::string_view formation);
    /// Mean rating, summed in list order as 32-bit floats; 0 for no starters.
    float average_overall() const;
    /// FNV-1a 32-bit of the "shirt:name" tokens joined by "|".
    std::uint32_t compute_fingerprint() const;

    friend bool operator==(const SquadLineupSnapshot&, const SquadLineupSnapshot&) = default;
};

}  // namespace quor::jov
