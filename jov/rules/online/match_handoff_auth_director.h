// Director of the match result, hand-off and career generation authority lab: four presets, the evaluators
// of the end-of-match contracts, the "QUORMATCHAUTH1" audit document and a scene preview.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/online/match_handoff_auth_config.h"
#include "jov/rules/online/match_handoff_auth_fields.h"
#include "jov/rules/online/match_handoff_auth_rules.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class MatchResultHandoffGenAuthDirector
    : public ConfigDirector<MatchResultHandoffGenAuthDirector, MatchHandoffAuthDirectorConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovMatchHandoffAuth3D";
    /// Preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kMatchHandoffAuthPresetIds;
    /// The settings' rows: the workspace group, the pull, the payload and the page's controls.
    static constexpr const auto& kConfigFields = kMatchHandoffAuthConfigFields;
    /// What the lab's workspace group shows beside the config.
    using ShownType = MatchHandoffAuthShown;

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
    /// What the lab shows of the director's scenario: the game mode's name, the clip source and the authority verdict.
    MatchHandoffAuthShown shown() const;
};

/// "Existing Career ID" set to `existing`, as the lab's check box sets it: an existing id (104 when there was none
/// above 0) and no creation intent, or no id and the intent "intent-gen-" + the generation.
void set_match_handoff_career_id(MatchHandoffAuthDirectorConfig& config, bool existing);

/// The pull's step after the group's rows: a career-id flag the file gives that the preset's career id and creation
/// intent break the authority's either-or with is set as the check box sets it, so the director the pull leaves
/// passes the authority check the director that wrote the file passed.
void keep_pulled_career_id(const MatchHandoffAuthDirectorConfig& record, MatchResultHandoffGenAuthDirector& director);

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string match_handoff_auth_audit_document(std::string_view preset_id) {
    using D = MatchResultHandoffGenAuthDirector;
    return audit_document<D, &D::to_match_handoff_auth_audit_json>(preset_id);
}

}  // namespace quor::jov
