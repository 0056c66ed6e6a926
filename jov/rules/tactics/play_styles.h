// Play styles (special abilities) and playing styles (role identities): the two catalogues and the
// small attribute deltas and set-piece field bonuses they give a player.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor::jov {

/// 21 attributes of a squad player, each nominally 0..1.
struct PlayerAttrProfile {
    double physical_shotpower = 0.0;
    double physical_agility = 0.0;
    double physical_balance = 0.0;
    double physical_acceleration = 0.0;
    double physical_velocity = 0.0;
    double physical_stamina = 0.0;
    double physical_reaction = 0.0;
    double technical_shot = 0.0;
    double technical_volley = 0.0;
    double technical_highpass = 0.0;
    double technical_shortpass = 0.0;
    double technical_dribble = 0.0;
    double technical_ballcontrol = 0.0;
    double technical_standingtackle = 0.0;
    double technical_slidingtackle = 0.0;
    double technical_header = 0.0;
    double mental_vision = 0.0;
    double mental_calmness = 0.0;
    double mental_workrate = 0.0;
    double mental_defensivepositioning = 0.0;
    double mental_offensivepositioning = 0.0;

    friend bool operator==(const PlayerAttrProfile&, const PlayerAttrProfile&) = default;
};

/// One play style: up to two attribute deltas and two set-piece field bonuses.
struct PlayStyleDef {
    const char* name;
    const char* category;
    const char* label_tr;
    const char* attr_a;  ///< attribute key, "" for none
    double delta_a;
    const char* attr_b;
    double delta_b;
    double curl_bonus;
    double place_kicking_bonus;
};

/// One playing style (role identity): two attribute deltas.
struct PlayingStyleDef {
    const char* name;
    const char* label_tr;
    const char* attr_a;
    double delta_a;
    const char* attr_b;
    double delta_b;
};

/// The 30 play styles in catalogue order.
std::span<const PlayStyleDef> all_play_styles();
/// First play style named exactly `name`, or null.
const PlayStyleDef* find_play_style(std::string_view name);
/// The 10 playing styles in catalogue order.
std::span<const PlayingStyleDef> all_playing_styles();
/// Playing style named exactly `name`, or null.
const PlayingStyleDef* find_playing_style(std::string_view name);

/// Copy of `base` with every listed play style's deltas times `strength` applied in list order
/// (unknown names skipped; each value held to 0.05..0.98). Strength <= 0 returns the copy unchanged.
PlayerAttrProfile apply_playstyles_to_profile(const PlayerAttrProfile& base, const std::vector<std::string>& names,
                                              double strength);
/// (curl, place kicking) field bonuses of the listed play styles times `strength`; (0, 0) for strength <= 0.
std::pair<double, double> compute_playstyle_field_bonus(const std::vector<std::string>& names, double strength);
/// Copy of `base` with the playing style's two deltas at full value; unchanged for an unknown name.
PlayerAttrProfile apply_playing_style_bonus(const PlayerAttrProfile& base, std::string_view name);

}  // namespace quor::jov
