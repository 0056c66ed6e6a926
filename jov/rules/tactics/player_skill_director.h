// The player skill lab model: one player's profile (role, position, canonical stats, PlayStyles), the
// active set-piece routine with the club's takers and the roster, four archetype presets, a 3D skill
// radar with taker beacons, and the QUORSKILL1 audit document.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/tactics/name_matching.h"
#include "jov/rules/tactics/player_skill_set_piece_config.h"
#include "jov/rules/tactics/player_skill_set_piece_fields.h"
#include "jov/rules/tactics/player_stats.h"
#include "jov/rules/tactics/playstyle_profile.h"
#include "jov/rules/tactics/set_piece_takers.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class PlayerSkillSetPieceDirector {
public:
    /// The preset ids in button order; the first is the default.
    static constexpr const auto& kPresetIds = kPlayerSkillPresetIds;
    using ConfigType = PlayerSkillSetPieceConfig;
    using ShownType = PlayerSkillSetPieceShown;
    /// The config's rows and the shown values' rows: the workspace group, the pull, the payload and the page.
    static constexpr const auto& kConfigFields = kPlayerSkillSetPieceConfigFields;
    static constexpr const auto& kShownFields = kPlayerSkillSetPieceShownFields;

    /// Default record, default roster, then the "elite-striker" preset.
    PlayerSkillSetPieceDirector();

    /// "elite-striker", "tiki-taka-mid", "stopper-cb" or "sweeper-gk"; any other id applies and stores
    /// "elite-striker". Takers and roster stay.
    void apply_preset(std::string_view preset);

    PlayerGameplayAttributes gameplay_attributes() const;
    SkillCategoryRadar category_radar() const;
    PositionRatings13 position_ratings() const;
    /// Overall rating for the role (not the primary position).
    int overall_rating() const;
    PlayerDribbleProfile dribble_profile() const;
    PlayStyleIntent6 ai_intent() const;
    std::vector<std::string> derived_special_abilities() const;
    std::vector<std::string> active_routine_takers() const;
    /// What the lab shows beside its config now: the overall rating, the touch-length scale, the routine's first
    /// taker ("p_9" while it has none) and whether the first PlayStyle is a "+" one.
    PlayerSkillSetPieceShown shown() const;

    /// Plan: replaces the "SkillRadar3D" entities with a pedestal, six pillars and six set-piece beacons.
    StagingPlan staging_plan() const;
    /// The QUORSKILL1 document, without a final newline.
    std::string to_player_skill_audit_json() const;

    PlayerSkillSetPieceConfig config;
    std::vector<SetPieceRosterEntry> roster;
};

/// The default six-player roster.
std::vector<SetPieceRosterEntry> default_set_piece_roster();
/// Audit document for the runtime: a fresh director with the preset applied.
inline std::string player_skill_audit_document(std::string_view preset) {
    using D = PlayerSkillSetPieceDirector;
    return audit_document<D, &D::to_player_skill_audit_json>(preset);
}

}  // namespace quor::jov
