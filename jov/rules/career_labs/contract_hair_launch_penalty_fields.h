// The field rows of the contract hair launch penalty lab's settings record (`contract_hair_launch_penalty_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_config.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// Every field in snapshot order, with the ranges the snapshot reader holds the numbers to.
// The group rows carry the web game's keys; the group holds the wage, the years, the brush, the parts and the
// scores to their ranges.
inline constexpr Field<ContractHairLaunchPenaltyConfig> kContractHairLaunchPenaltyConfigFields[] = {
    field<&contract_hair_fields::C::preset_id>("presetId")
        .in_group(word(kContractHairLaunchPenaltyPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&contract_hair_fields::C::age>("age", limits(16, 45)),
    field<&contract_hair_fields::C::overall>("overall", limits(40, 99)),
    field<&contract_hair_fields::C::market_value>("marketValue", limits(0, 50000000)),
    field<&contract_hair_fields::C::free_agent>("freeAgent")
        .in_group("contractFreeAgent", on_off())  // the page picks the row as "freeAgent"
        .edited(check_box_hint("Free agent (no transfer fee)", "Serbest Oyuncu (Bonservis 0)")),
    field<&contract_hair_fields::C::demand_factor>("demandFactor"),
    field<&contract_hair_fields::C::money_priority>("moneyPriority"),
    field<&contract_hair_fields::C::role_priority>("rolePriority"),
    field<&contract_hair_fields::C::min_fee_ratio>("minFeeRatio"),
    field<&contract_hair_fields::C::budget>("budget", limits(0, 50000000)),
    field<&contract_hair_fields::C::transfer_fee_offer>("transferFeeOffer", limits(0, 50000000)),
    // the page picks the row as "weeklyWage"
    field<&contract_hair_fields::C::weekly_wage>("weeklyWage", limits(0, 500000))
        .in_group("contractWeeklyWage", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Weekly wage ($)", "Haftalik Maas ($)", 500, 40000)),
    field<&contract_hair_fields::C::signing_bonus_offer>("signingBonusOffer", limits(0, 5000000)),
    // the page picks the row as "durationYears"
    field<&contract_hair_fields::C::duration_years>("durationYears", limits(1, 5))
        .in_group("contractDurationYears", truncated_to_limits(), held_to_range())
        .edited(slider_hint("Contract length (years)", "Sozlesme Suresi (Yil)", 1, 5)),
    field<&contract_hair_fields::C::squad_role>("squadRole")
        .in_group("contractSquadRole", word(kContractSquadRoles))  // the page picks the row as "squadRole"
        .in_payload()
        .edited(combo_hint("Squad role", "Kadro Rolu", 0)),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::base_mode>("hairBaseMode").in_group(word(kHairBaseModes)),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::active_tool>("hairActiveTool")
        .in_group(word(kHairTools))
        .in_payload()
        .edited(combo_hint("Hair tool (9 tools)", "Sac Araci (9 Arac)", 0)),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::brush_px>("hairBrushPx", limits(6, 48))
        .in_group(truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Brush / part size (px)", "Firca / Parca Boyutu (px)", 6, 48)),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::head_hit_height>("hairHeadHitHeight"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::uv_stroke_jump>("hairUvStrokeJump"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::cam_pitch>("hairCamPitch"),
    field<&contract_hair_fields::C::hair, &contract_hair_fields::H::part_count>("hairPartCount", limits(0, 64))
        .in_group(truncated_to_limits(), held_to_range()),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::route>("launchRoute"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::match_handed_off>("launchMatchHandedOff"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::native_lab>("launchNativeLab")
        .in_group(word(kLaunchNativeLabs))
        .edited(combo_hint("Native diagnostics lab", "Yerel Teshis Labi", 0)),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::online_career_live>("launchOnlineCareerLive")
        .in_group(on_off())
        .edited(check_box_hint("Online career live", "Online Kariyer Canli")),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::fl_authority>("launchFlAuthority")
        .in_group(on_off())
        .edited(check_box_hint("FL authority", "FL Otorite")),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::side_select_mode>("launchSideSelectMode")
        .in_group(word(kSideSelectModes))
        .in_payload()
        .edited(combo_hint("Side select mode", "Taraf Secim Modu", 0)),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::home_seat_input>("launchHomeSeatInput"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::away_seat_input>("launchAwaySeatInput"),
    field<&contract_hair_fields::C::launch, &contract_hair_fields::L::side_select_locked>("launchSideSelectLocked"),
    field<&contract_hair_fields::C::locale>("locale"),
    field<&contract_hair_fields::C::penalty_role>("penaltyRole").in_group(word(kPenaltyRoles)),
    // the page picks the row as "playerScore", the lab's audit document has penalty.playerScore
    field<&contract_hair_fields::C::player_score>("playerScore", limits(0, 20))
        .in_group("penaltyPlayerScore", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Penalty score (player)", "Penalti Skor (Oyuncu)", 0, 12)),
    // the page picks the row as "opponentScore", the lab's audit document has penalty.opponentScore
    field<&contract_hair_fields::C::opponent_score>("opponentScore", limits(0, 20))
        .in_group("penaltyOpponentScore", truncated_to_limits(), held_to_range())
        .in_payload()
        .edited(slider_hint("Penalty score (opponent)", "Penalti Skor (Rakip)", 0, 12)),
    field<&contract_hair_fields::C::player_kicks>("playerKicks", limits(0, 20)),
    field<&contract_hair_fields::C::opponent_kicks>("opponentKicks", limits(0, 20)),
    field<&contract_hair_fields::C::sudden_death>("suddenDeath")
        .in_group("penaltySuddenDeath", on_off())  // the page picks the row as "suddenDeath"
        .edited(check_box_hint("Sudden death", "Seri Penaltilar (Sudden Death)")),
    field<&contract_hair_fields::C::shot_x>("shotX"),
    field<&contract_hair_fields::C::shot_y>("shotY"),
    field<&contract_hair_fields::C::keeper_x>("keeperX"),
    field<&contract_hair_fields::C::keeper_y>("keeperY"),
    field<&contract_hair_fields::C::keeper_skill>("keeperSkill"),
    field<&contract_hair_fields::C::short_save_reach>("shortSaveReach"),
};

/// The lab's group in the workspace document.
inline constexpr auto kContractHairLaunchPenaltyGroup = document_group<kContractHairLaunchPenaltyConfigFields>("contractHairLaunchPenalty");

}  // namespace quor::jov
