// Director of the match result, hand-off and career generation authority lab: four presets, the evaluators
// of the end-of-match contracts, the "QUORMATCHAUTH1" audit document and a scene preview.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/directors/base/config_director.h"
#include "jov/rules/online/match_handoff_auth_rules.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// The lab's scenario; the default member values are the default preset.
struct MatchHandoffAuthDirectorConfig {
    std::string preset_id = "fulltime-derby-events";
    std::int32_t game_mode = 0;
    std::string clip_key = "authored:kick/power_shot.anim";
    std::string route_hash = "#game?home=Halvorsund&away=Merrowdale";
    std::string handoff_mode = "match";
    bool training_scenario_present = false;
    bool training_fallback_squad = false;
    std::string online_session_id = "vq-derby-2027-01";
    std::string online_build_id = "a1b2c3d4e5f60708";
    std::string match_outcome = "completed";
    std::string post_match_action = "menu";
    bool telemetry_valid = true;
    bool stats_present = true;
    bool events_present = true;
    std::int32_t played_steps = 5400;
    std::int32_t game_duration_steps = 5400;
    double final_fatigue = 0.32;
    bool goal_scorer_away = false;
    std::int32_t career_generation = 2;
    bool has_career_id = true;
    std::int32_t career_id = 104;
    std::string create_intent{};
    std::string mutation_method = "POST";
    std::string mutation_path = "/api/online-career/match/start";
    std::int32_t approved_credits = 2500;

    friend bool operator==(const MatchHandoffAuthDirectorConfig&, const MatchHandoffAuthDirectorConfig&) = default;
};

class MatchResultHandoffGenAuthDirector
    : public ConfigDirector<MatchResultHandoffGenAuthDirector, MatchHandoffAuthDirectorConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovMatchHandoffAuth3D";
    /// Preset ids in button order; the first is the default.
    static constexpr std::array<std::string_view, 4> kPresetIds{"fulltime-derby-events", "training-handoff-guard",
                                                                "career-gen-conflict-409", "online-career-live-auth"};

    /// On the default preset.
    MatchResultHandoffGenAuthDirector() = default;

    /// The presets in button order; the first is the default.
    static std::span<const MatchHandoffAuthDirectorConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;

    std::string active_game_mode_name() const;
    NativeAnimClipSource active_clip_source() const;
    double active_minutes_played() const;
    MatchFatigueStamina active_fatigue_stamina() const;
    MatchRuleCheck active_handoff_guard() const;
    MatchRuleCheck active_result_contract() const;
    MatchRuleCheck active_authority_report() const;
    bool active_mutation_bound() const;
    std::int32_t active_effective_credits() const;

    /// The "QUORMATCHAUTH1" document (no final line break).
    std::string to_match_handoff_auth_audit_json() const;
    /// Plan: replaces the lab's tagged preview boxes with twelve new ones.
    StagingPlan staging_plan() const;


    friend bool operator==(const MatchResultHandoffGenAuthDirector&, const MatchResultHandoffGenAuthDirector&) =
        default;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string match_handoff_auth_audit_document(std::string_view preset_id) {
    using D = MatchResultHandoffGenAuthDirector;
    return audit_document<D, &D::to_match_handoff_auth_audit_json>(preset_id);
}

}  // namespace quor::jov
