// Open settings record of the contract offer, hair editor, match launch and penalty shoot-out lab. The
// default member values are the preset "contract-hair-launch-penalty-ok"; the field table gives the ranges
// the snapshot reader holds the numbers to (the record itself keeps whatever it is given). The record is also the
// lab's workspace group record: the table names each setting's group key (the web game's names), its read and write
// rules, the payload's keys and the page's editor hints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kContractHairLaunchPenaltyPresetIds{
    "contract-hair-launch-penalty-ok", "contract-rejected-hair-strip-versus-blocked",
    "contract-review-online-live-sudden-death", "free-agent-hair-clear-route-recover-watch-only"};
/// The squad roles a contract promises, in the page's order.
inline constexpr std::string_view kContractSquadRoles[] = {"prospect", "rotation", "important", "star"};
inline constexpr std::string_view kHairBaseModes[] = {"short", "bald"};
/// The hair editor's nine tools, in the page's order.
inline constexpr std::string_view kHairTools[] = {"paint", "erase",    "strip", "sphere",    "box",
                                                  "cone",  "cylinder", "disc",  "removePart"};
/// The native diagnostics labs a launch can open, in the page's order.
inline constexpr std::string_view kLaunchNativeLabs[] = {"none",           "kit",          "setpiece",
                                                         "tactical-phase", "role-profile", "gk-press"};
inline constexpr std::string_view kSideSelectModes[] = {"none", "free", "versus"};
inline constexpr std::string_view kPenaltyRoles[] = {"kick", "save"};

/// The 3D hair editor's state.
struct HairEditorConfig {
    std::string base_mode = "bald";     ///< "bald" or "short"
    std::string active_tool = "paint";  ///< "paint", "erase", "strip", "removePart" or a shape tool
    std::int32_t brush_px = 18;         ///< brush or part size
    double head_hit_height = 1.82;      ///< metres; at 1.5 or lower the hit lies on the neck
    double uv_stroke_jump = 24.0;       ///< mask pixels between two stroke samples
    double cam_pitch = 0.04;            ///< requested camera pitch
    std::int32_t part_count = 3;        ///< 3D hair parts placed

    friend bool operator==(const HairEditorConfig&, const HairEditorConfig&) = default;
};

/// How the match is launched from the web game's route.
struct LaunchRouteConfig {
    std::string route = "#game?home=Castelmar&away=Corvana";
    bool match_handed_off = true;
    std::string native_lab = "none";  ///< "none", "kit", "setpiece", "gk-press", "role-profile", "tactical-phase"
    bool online_career_live = false;
    bool fl_authority = false;
    std::string side_select_mode = "free";  ///< "free", "versus" or "none"
    std::string home_seat_input = "keyboard-left";  ///< "none" for an empty seat
    std::string away_seat_input = "none";
    bool side_select_locked = false;

    friend bool operator==(const LaunchRouteConfig&, const LaunchRouteConfig&) = default;
};

struct ContractHairLaunchPenaltyConfig {
    std::string preset_id = "contract-hair-launch-penalty-ok";  ///< id of the preset last applied
    std::int32_t age = 24;
    std::int32_t overall = 86;
    std::int32_t market_value = 500000;
    bool free_agent = false;
    double demand_factor = 1.0;   ///< scales the requested wage and moves the acceptance threshold
    double money_priority = 0.55;
    double role_priority = 0.6;
    double min_fee_ratio = 0.98;  ///< lowest fee the selling club accepts, as a fraction of the market value
    std::int32_t budget = 900000;
    std::int32_t transfer_fee_offer = 500000;
    std::int32_t weekly_wage = 14000;
    std::int32_t signing_bonus_offer = 85000;
    std::int32_t duration_years = 3;
    std::string squad_role = "star";  ///< "star", "important", "rotation" or "prospect"
    HairEditorConfig hair;
    LaunchRouteConfig launch;
    std::string locale = "tr";          ///< "tr", "en", "es", "zh"
    std::string penalty_role = "kick";  ///< "kick" (the player shoots) or "save"
    std::int32_t player_score = 2;
    std::int32_t opponent_score = 1;
    std::int32_t player_kicks = 3;
    std::int32_t opponent_kicks = 2;
    bool sudden_death = false;  ///< latched
    double shot_x = 0.72;       ///< goal units, the mouth spans -1..1
    double shot_y = -0.45;
    double keeper_x = -0.78;
    double keeper_y = 0.1;
    double keeper_skill = 0.55;  ///< 0..1
    bool short_save_reach = false;

    friend bool operator==(const ContractHairLaunchPenaltyConfig&, const ContractHairLaunchPenaltyConfig&) = default;
};

namespace contract_hair_fields {
using C = ContractHairLaunchPenaltyConfig;
using H = HairEditorConfig;
using L = LaunchRouteConfig;
}  // namespace contract_hair_fields

}  // namespace quor::jov
