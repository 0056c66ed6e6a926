// Director of the contract offer, 3D hair editor, match launch and console penalty lab: one open settings
// record, four presets, its rules and actions, four summaries, the "QUORCHLP1" audit, the "CHLP1" snapshot
// and the scene preview.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/career_labs/contract_hair_launch_penalty_config.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_fields.h"
#include "jov/rules/career_labs/contract_hair_launch_penalty_summaries.h"
#include "jov/rules/common/config_director.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// The audit: the four summaries and whether they pass the lab's checks.
struct ContractHairLaunchPenaltyAuditReport {
    std::string format = "QUORCHLP1";
    std::int32_t wave = 117;
    std::int32_t total_source_lines_ported = 3060;
    std::string preset_id;
    ContractHairLaunchPenaltyContractSummary contract;
    HairSummary hair;
    LaunchRouteSummary launch;
    PenaltySummary penalty;
    bool all_checks_passed = false;
};

class ContractHairLaunchPenaltyDirector
    : public ConfigDirector<ContractHairLaunchPenaltyDirector, ContractHairLaunchPenaltyConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovContractHairLaunchPenalty3D";
    /// Magic tag of the binary snapshot.
    static constexpr std::string_view kSnapshotMagic = "CHLP1";

    /// On the default preset.
    ContractHairLaunchPenaltyDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const ContractHairLaunchPenaltyConfig> preset_rows();

    // Contract and hair rules.
    /// The nearest multiple of ten (halves away from zero) of a positive finite amount, saturated to int32;
    /// 0 otherwise.
    static std::int32_t round_money_10(double amount);
    static std::int32_t role_minutes_percent(std::string_view role);
    static std::string expected_role_for_overall(std::int32_t overall);
    static std::int32_t preferred_duration_for_age(std::int32_t age);
    static double hair_brush_to_meters(std::int32_t pixels);
    static bool hair_uv_stroke_continuous(double jump);
    static bool hair_head_hit_valid(double height);
    static double hair_clamp_cam_pitch(double pitch);
    static bool hair_tool_is_shape(std::string_view tool);

    // Launch and penalty rules.
    static bool is_jov_match_route(std::string_view route);
    /// "split", "full" or "none" by the number of seats whose input begins with "keyboard-".
    static std::string resolve_keyboard_share(std::string_view home_input, std::string_view away_input);
    static bool penalty_shot_missed(double shot_x, double shot_y);
    static double penalty_keeper_distance(double shot_x, double shot_y, double keeper_x, double keeper_y);
    static double penalty_player_kick_save_threshold(double shot_x, double shot_y, double keeper_skill);
    static bool penalty_enters_sudden_death(std::int32_t player_score, std::int32_t opponent_score,
                                            std::int32_t player_kicks, std::int32_t opponent_kicks);
    static bool penalty_should_finish(std::int32_t player_score, std::int32_t opponent_score,
                                      std::int32_t player_kicks, std::int32_t opponent_kicks, bool sudden_death);
    static std::int32_t penalty_sudden_death_round(std::int32_t kicks, std::string_view role);

    // Actions.
    /// Raises the weekly wage by 10 % (from at least 100), rounded to tens and held to 100..500000.
    std::int32_t bump_contract_wage_10pct();
    /// One more hair part, at most 64.
    std::int32_t add_hair_part_at_crown();
    /// Records the kick of whoever's turn it is and hands the turn over; latches sudden death. Always true.
    bool record_penalty_kick(bool scored);

    ContractHairLaunchPenaltyContractSummary active_contract_summary() const;
    HairSummary active_hair_summary() const;
    LaunchRouteSummary active_launch_summary() const;
    PenaltySummary active_penalty_summary() const;

    ContractHairLaunchPenaltyAuditReport run_audit() const;
    /// The "QUORCHLP1" document (keys sorted, no final line break).
    std::string run_audit_json() const;

    /// The config's snapshot: its field table and tag.
    static constexpr const auto& kConfigFields = kContractHairLaunchPenaltyConfigFields;
    static constexpr ConfigSnapshot kSnapshot = tagged_snapshot(kSnapshotMagic, 320);

    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string contract_hair_launch_penalty_audit_document(std::string_view preset_id) {
    return audit_document<ContractHairLaunchPenaltyDirector>(preset_id);
}

}  // namespace quor::jov
