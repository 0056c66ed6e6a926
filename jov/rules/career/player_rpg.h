// The story hero's five RPG stats, body physique (integer BMI bands and their stat deltas) and the monthly
// training economy of mastery points.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace quor::jov {

/// Five stats (values, mastery progress or deltas).
struct PlayerRpgStats {
    std::int32_t dribbling = 0;
    std::int32_t finishing = 0;
    std::int32_t passing = 0;
    std::int32_t pace = 0;
    std::int32_t stamina = 0;

    /// "finishing", "passing", "pace", "stamina"; anything else selects dribbling.
    std::int32_t& by_focus(std::string_view focus);
    std::int32_t by_focus(std::string_view focus) const;
    /// (sum + 2) / 5.
    std::int32_t average_overall() const;

    friend bool operator==(const PlayerRpgStats&, const PlayerRpgStats&) = default;
};

struct MasteryAwardResult {
    std::int32_t mastery_gained = 0;
    std::int32_t permanent_points_gained = 0;
    std::int32_t monthly_stat_gains = 0;
    bool monthly_cap_reached = false;
};

/// Most permanent points a month of training gives.
inline constexpr std::int32_t kMonthlyStatGainCap = 2;

struct PlayerRpgProfile {
    std::int32_t height_cm = 180;
    std::int32_t weight_kg = 75;
    PlayerRpgStats stats{62, 60, 61, 64, 65};
    PlayerRpgStats mastery{};
    std::int32_t monthly_stat_gains = 0;
    std::int32_t fatigue = 10;
    std::int32_t xp = 0;
    std::int32_t money = 0;
    bool has_coach = false;
    bool has_physician = false;

    MasteryAwardResult award_mastery(std::string_view focus, int amount);
    MasteryAwardResult run_training_session(std::string_view focus);
    void rest_recovery(int amount);
};

/// weight × 100000 / height² in 32-bit unsigned arithmetic; 0 for arguments below 1 and for a square that
/// wraps to 0.
std::int32_t compute_physique_bmi_tenths(int height_cm, int weight_kg);
bool is_valid_physique(int height_cm, int weight_kg);
std::pair<std::int32_t, std::int32_t> physique_weight_range_for_height(int height_cm);
PlayerRpgStats evaluate_physique_stat_deltas(int height_cm, int weight_kg);
PlayerRpgStats apply_physique_deltas_to_stats(const PlayerRpgStats& base, int height_cm, int weight_kg);

}  // namespace quor::jov
