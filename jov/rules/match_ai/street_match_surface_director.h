// Lab director of street and small-sided matches: one configuration with four presets, the formation,
// player count and combined surface physics, placement of both sides and the ball, and the QUORSTREET1 audit.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_ai/street_match_config.h"
#include "jov/rules/match_ai/street_match_fields.h"
#include "jov/rules/match_ai/street_match_rules.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Preset names the audit command line offers, the default first.
inline constexpr std::array<std::string_view, 4> kStreetMatchPresetNames = {"turf-court", "futsal", "muddy",
                                                                            "street-stadium"};

class StreetMatchSurfaceDirector : public ConfigDirector<StreetMatchSurfaceDirector, StreetMatchConfigState> {
public:
    /// The "turf-court" preset.
    StreetMatchSurfaceDirector();

    /// The presets (with the two default controller slots) in the order of kStreetMatchPresetNames; the
    /// first is the default.
    static std::span<const StreetMatchConfigState> preset_rows();
    static constexpr const auto& kPresetNames = kStreetMatchPresetNames;
    /// Any other name applies "turf-court".
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;
    /// The config's rows: its workspace group, the studio's pull and the page's controls.
    static constexpr const auto& kConfigFields = kStreetMatchConfigFields;
    /// Sets one of the four accepted venues (others are ignored), with its default rules when asked.
    void set_venue(std::string_view venue_id, bool apply_rules);
    /// Outfield players per side, held to 1..6.
    void set_side_size(int outfield_players);
    std::vector<StreetFormationSpot> current_formation() const;
    CombinedBallSurfacePhysics combined_surface_physics() const;
    /// Outfield players held to 1..6, plus the keeper.
    int total_players_per_side() const;
    /// Plan: places home and away players on the formation (surplus players hidden) and the ball on the
    /// centre spot, on the compact pitch or the full one; counts the entities placed. Adds and removes nothing.
    StagingPlan street_plan(bool compact) const;
    /// street_plan(false): the full pitch.
    StagingPlan staging_plan() const;
    /// The QUORSTREET1 document.
    std::string to_street_audit_json() const;
};

/// The audit a fresh director prints after applying the preset named (runtime option "--street-match-audit").
inline std::string street_match_audit_document(std::string_view preset) {
    return audit_document<StreetMatchSurfaceDirector, &StreetMatchSurfaceDirector::to_street_audit_json>(preset);
}

}  // namespace quor::jov
