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

#include "jov/rules/common/field_table.h"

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

/// Every field in snapshot order, with the ranges the snapshot reader holds the numbers to.
// The group rows carry the web game's keys; the group holds the wage, the years, the brush, the parts and the
// scores to their ranges.
inline constexpr Field<ContractHairLaunchPenaltyConfig> kContractHairLaunchPenaltyConfigFields[] = {
    field<&contract_hair_fields::C::preset_id>("presetId")
        .in_group("presetId", word(kContractHairLaunchPenaltyPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&contract_hair_fields::C::age>("age", limits(16, 45)),
    field<&contract_hair_fields::C::overall>("overall", limits(40, 99)),
    field<&contract_hair_fields::C::market_value>("marketValue", limits(0, 50000000)),
    field<&contract_hair_fields::C::free_agent>("freeAgent")
        .in_group("contractFreeAgent", on_off())
        .edited(check_box_hint("Free agent (no transfer fee)", "Serbest Oyuncu (Bonservis 0)")),
    field<&contract_hair_fields::C::demand_factor>("demandFactor"),
    field<&contract_hair_fields::C::money_priority>("moneyPriority"),
    field<&contract_hair_fields::C::role_priority>("rolePriority"),
    field<&contract_hair_fields::C::min_fee_ratio>("minFeeRatio"),
    field<&contract_hair_fields::C::budget>("budget", limits(0, 50000000)),
    field<&contract_hair_fields::C::transfer_fee_offer>("transferFeeOffer", limits(0, 50000000)),
    field<&contract_hair_fields::C::weekly_wage>("weeklyWage", limits(0, 500000))
        .in_group("contractWeeklyWage", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Weekly wage ($)", "Haftalik Maas ($)", 500, 40000)),
    field<&contract_hair_fields::C::signing_bonus_offer>("signingBonusOffer", limits(0, 5000000)),
    field<&contract_hair_fields::C::duration_years>("durationYears", limits(1, 5))
        .in_group("contractDurationYears", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Contract length (years)", "Sozlesme Suresi (Yil)", 1, 5)),
    field<&contract_hair_fields::C::squad_role>("squadRole")
        .in_group("contractSquadRole", word(kContractSquadRoles))
        .in_payload()
        .edited(combo_hint("Squad role", "Kadro Rolu", 0)),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::base_mode>("hairBaseMode").in_group("hairBaseMode", word(kHairBaseModes)),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::active_tool>("hairActiveTool")
        .in_group("hairActiveTool", word(kHairTools))
        .in_payload()
        .edited(combo_hint("Hair tool (9 tools)", "Sac Araci (9 Arac)", 0)),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::brush_px>("hairBrushPx", limits(6, 48))
        .in_group("hairBrushPx", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Brush / part size (px)", "Firca / Parca Boyutu (px)", 6, 48)),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::head_hit_height>("hairHeadHitHeight"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::uv_stroke_jump>("hairUvStrokeJump"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::cam_pitch>("hairCamPitch"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::part_count>("hairPartCount", limits(0, 64))
        .in_group("hairPartCount", truncated_to_limits(), held_to_range()),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::route>("launchRoute"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::match_handed_off>("launchMatchHandedOff"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::native_lab>("launchNativeLab")
        .in_group("launchNativeLab", word(kLaunchNativeLabs))
        .edited(combo_hint("Native diagnostics lab", "Yerel Teshis Labi", 0)),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::online_career_live>("launchOnlineCareerLive")
        .in_group("launchOnlineCareerLive", on_off())
        .edited(check_box_hint("Online career live", "Online Kariyer Canli")),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::fl_authority>("launchFlAuthority")
        .in_group("launchFlAuthority", on_off())
        .edited(check_box_hint("FL authority", "FL Otorite")),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::side_select_mode>("launchSideSelectMode")
        .in_group("launchSideSelectMode", word(kSideSelectModes))
        .in_payload()
        .edited(combo_hint("Side select mode", "Taraf Secim Modu", 0)),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::home_seat_input>("launchHomeSeatInput"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::away_seat_input>("launchAwaySeatInput"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::side_select_locked>("launchSideSelectLocked"),
    field<&contract_hair_fields::C::locale>("locale"),
    field<&contract_hair_fields::C::penalty_role>("penaltyRole").in_group("penaltyRole", word(kPenaltyRoles)),
    field<&contract_hair_fields::C::player_score>("playerScore", limits(0, 20))
        .in_group("penaltyPlayerScore", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Penalty score (player)", "Penalti Skor (Oyuncu)", 0, 12)),
    field<&contract_hair_fields::C::opponent_score>("opponentScore", limits(0, 20))
        .in_group("penaltyOpponentScore", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Penalty score (opponent)", "Penalti Skor (Rakip)", 0, 12)),
    field<&contract_hair_fields::C::player_kicks>("playerKicks", limits(0, 20)),
    field<&contract_hair_fields::C::opponent_kicks>("opponentKicks", limits(0, 20)),
    field<&contract_hair_fields::C::sudden_death>("suddenDeath")
        .in_group("penaltySuddenDeath", on_off())
        .edited(check_box_hint("Sudden death", "Seri Penaltilar (Sudden Death)")),
    field<&contract_hair_fields::C::shot_x>("shotX"),
    field<&contract_hair_fields::C::shot_y>("shotY"),
    field<&contract_hair_fields::C::keeper_x>("keeperX"),
    field<&contract_hair_fields::C::keeper_y>("keeperY"),
    field<&contract_hair_fields::C::keeper_skill>("keeperSkill"),
    field<&contract_hair_fields::C::short_save_reach>("shortSaveReach"),
};

}  // namespace quor::jov
