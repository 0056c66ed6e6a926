// PlayStyle strength (plain or "+"), the two strongest special abilities, the dribble profile and the
// AI play-style intent of a player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/tactics/player_stats.h"

namespace quor::jov {

/// Ball-carrying profile: nine measures in 0..1, then five multipliers.
struct PlayerDribbleProfile {
    double mastery = 0.0;
    double close_control = 0.0;
    double tightness = 0.0;
    double burst = 0.0;
    double agility = 0.0;
    double press_resistance = 0.0;
    double versatility = 0.0;
    double touch_rhythm = 0.0;
    double carry_quality = 0.0;
    double touch_length_scale = 1.0;
    double sprint_open_scale = 1.0;
    double touch_interval_scale = 1.0;
    double carry_speed_scale = 1.0;
    double contact_recovery_scale = 1.0;
};

/// How strongly the AI leans to each on-ball choice, 0..1.35.
struct PlayStyleIntent6 {
    double dribble = 0.0;
    double pass = 0.0;
    double through = 0.0;
    double cross = 0.0;
    double finish = 0.0;
    double long_shot = 0.0;
};

/// Trimmed, one trailing "+" dropped, trimmed again, ASCII lower case.
std::string skill_base_lower(std::string_view text);
/// 0 when absent, 1 when present, 1.35 when present with "+"; a few older skill names also accept
/// related PlayStyles.
double panel_skill_strength(const std::vector<std::string>& playstyles, std::string_view query);
/// Up to two ability ids, largest margin over the threshold first (table order on equal margins).
std::vector<std::string> derive_special_abilities_top2(const CanonicalPlayerStats& stats, std::string_view role);
PlayerDribbleProfile build_player_dribble_profile(const CanonicalPlayerStats& stats,
                                                  const PlayerGameplayAttributes& attributes,
                                                  const std::vector<std::string>& playstyles);
PlayStyleIntent6 compute_panel_ai_playstyle_intent(const std::vector<std::string>& playstyles);

}  // namespace quor::jov
