// Open settings record of the contract offer, hair editor, match launch and penalty shoot-out lab. The
// default member values are the preset "contract-hair-launch-penalty-ok"; the field table gives the ranges
// the snapshot reader holds the numbers to (the record itself keeps whatever it is given).
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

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

/// Every field in snapshot order, with the ranges the snapshot reader holds the numbers to.
inline constexpr Field<ContractHairLaunchPenaltyConfig> kContractHairLaunchPenaltyConfigFields[] = {
    field<&contract_hair_fields::C::preset_id>("presetId"),
    field<&contract_hair_fields::C::age>("age", limits(16, 45)),
    field<&contract_hair_fields::C::overall>("overall", limits(40, 99)),
    field<&contract_hair_fields::C::market_value>("marketValue", limits(0, 50000000)),
    field<&contract_hair_fields::C::free_agent>("freeAgent"),
    field<&contract_hair_fields::C::demand_factor>("demandFactor"),
    field<&contract_hair_fields::C::money_priority>("moneyPriority"),
    field<&contract_hair_fields::C::role_priority>("rolePriority"),
    field<&contract_hair_fields::C::min_fee_ratio>("minFeeRatio"),
    field<&contract_hair_fields::C::budget>("budget", limits(0, 50000000)),
    field<&contract_hair_fields::C::transfer_fee_offer>("transferFeeOffer", limits(0, 50000000)),
    field<&contract_hair_fields::C::weekly_wage>("weeklyWage", limits(0, 500000)),
    field<&contract_hair_fields::C::signing_bonus_offer>("signingBonusOffer", limits(0, 5000000)),
    field<&contract_hair_fields::C::duration_years>("durationYears", limits(1, 5)),
    field<&contract_hair_fields::C::squad_role>("squadRole"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::base_mode>("hairBaseMode"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::active_tool>("hairActiveTool"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::brush_px>("hairBrushPx", limits(6, 48)),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::head_hit_height>("hairHeadHitHeight"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::uv_stroke_jump>("hairUvStrokeJump"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::cam_pitch>("hairCamPitch"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::part_count>("hairPartCount", limits(0, 64)),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::route>("launchRoute"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::match_handed_off>("launchMatchHandedOff"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::native_lab>("launchNativeLab"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::online_career_live>("launchOnlineCareerLive"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::fl_authority>("launchFlAuthority"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::side_select_mode>("launchSideSelectMode"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::home_seat_input>("launchHomeSeatInput"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::away_seat_input>("launchAwaySeatInput"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::side_select_locked>("launchSideSelectLocked"),
    field<&contract_hair_fields::C::locale>("locale"),
    field<&contract_hair_fields::C::penalty_role>("penaltyRole"),
    field<&contract_hair_fields::C::player_score>("playerScore", limits(0, 20)),
    field<&contract_hair_fields::C::opponent_score>("opponentScore", limits(0, 20)),
    field<&contract_hair_fields::C::player_kicks>("playerKicks", limits(0, 20)),
    field<&contract_hair_fields::C::opponent_kicks>("opponentKicks", limits(0, 20)),
    field<&contract_hair_fields::C::sudden_death>("suddenDeath"),
    field<&contract_hair_fields::C::shot_x>("shotX"),
    field<&contract_hair_fields::C::shot_y>("shotY"),
    field<&contract_hair_fields::C::keeper_x>("keeperX"),
    field<&contract_hair_fields::C::keeper_y>("keeperY"),
    field<&contract_hair_fields::C::keeper_skill>("keeperSkill"),
    field<&contract_hair_fields::C::short_save_reach>("shortSaveReach"),
};

}  // namespace quor::jov
