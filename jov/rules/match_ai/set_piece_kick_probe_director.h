// Lab director of the set-piece kick probe: one ballistic configuration with six presets, the support-foot
// probe, scene staging of the ball, the 24-point arc and the wall, and the QUORSETPIECE1 audit document.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/match_ai/set_piece_ballistics.h"
#include "jov/rules/match_ai/set_piece_probe_record.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

class SetPieceKickProbeDirector {
public:
    SetPieceBallisticConfig config;
    GoalKickRestartMode keeper_restart = GoalKickRestartMode::Mixed;
    KickProbeSupportWindow probe;

    /// The free-kick preset with the default probe.
    SetPieceKickProbeDirector();

    /// Resets to the base values, then applies the preset of the kind the name resolves to (any other
    /// name is a free kick); returns that kind's number.
    int apply_preset(std::string_view name);
    /// The flight of the current configuration.
    SetPieceArcSolution compute_arc() const;
    /// Checks a support-foot window, stores it as the probe and returns it.
    KickProbeSupportWindow run_support_probe(int contact_frame, bool right_foot, double correction_m,
                                             double first_error_m, double second_error_m);
    /// Plan: moves the ball, places the 24 arc markers and the wall, parks the wall players not needed.
    StagingPlan staging_plan() const;
    /// The QUORSETPIECE1 document reporting the preset name given.
    std::string to_setpiece_audit_json(std::string_view preset_name) const;
};

/// The audit a fresh director prints after applying the preset named (runtime option "--setpiece-audit").
std::string setpiece_audit_document(std::string_view preset);

}  // namespace quor::jov
