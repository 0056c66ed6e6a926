// Morale, tutorial and clock lab: default eleven's morale, tutorial progress, short-match clock, stick
// filters, heavy-rain preview staging and the QUORMORALETUT1 audit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/tactics/morale_tutorial_clock_config.h"
#include "jov/rules/tactics/morale_tutorial_clock_fields.h"
#include "jov/rules/tactics/pre_match_morale.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Tag of the staged puddles.
inline constexpr std::string_view kHeavyRainPuddleTag = "HeavyRainPuddle";

/// The morale, tutorial and clock director.
class MoraleTutorialClockDirector {
public:
    /// The preset ids in button order; the first is the default.
    static constexpr std::array<std::string_view, 4> kPresetIds{"derby-kickoff", "tutorial", "storm-late",
                                                                "replay-freeze"};
    using ConfigType = MoraleTutorialClockConfig;
    /// The config's rows: its workspace group, the pull, the payload and the page's controls.
    static constexpr const auto& kConfigFields = kMoraleTutorialClockConfigFields;

    MoraleTutorialClockConfig config;          ///< lab configuration
    std::vector<MoralePlayerInput> default_xi;  ///< the default eleven

    /// Defaults and the default eleven.
    MoraleTutorialClockDirector();
    /// "derby-kickoff" (and unknown ids), "tutorial", "storm-late" or "replay-freeze".
    void apply_preset(std::string_view id);
    /// Deterministic morale of the default eleven in the configured fixture.
    std::vector<PreMatchMoraleSnapshot> evaluate_default_xi_morale() const;
    /// Mean morale (50 when empty).
    double average_xi_morale() const;
    /// Mean gameplay multiplier (1 when empty).
    double average_xi_multiplier() const;
    /// Football clock seconds of the configuration.
    double current_football_clock_seconds() const;
    /// "MM:SS" of the floored football clock.
    std::string format_football_clock_mmss() const;
    /// Plan: replaces the puddles (when enabled) and tints home players by morale.
    StagingPlan staging_plan() const;
    /// The QUORMORALETUT1 document (sorted keys, no final newline).
    std::string to_morale_tutorial_audit_json() const;
};

/// QUORMORALETUT1 of a fresh director after apply_preset(preset).
inline std::string morale_tutorial_audit_document(std::string_view preset) {
    using D = MoraleTutorialClockDirector;
    return audit_document<D, &D::to_morale_tutorial_audit_json>(preset);
}

}  // namespace quor::jov
