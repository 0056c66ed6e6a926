// Director of the local pad roster, action trace v2, literature.v0 realism and replay authority lab: a
// two-seat pad setup, one recorded action, four observed statistics and one replay request.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_physics/local_pads_traces.h"
#include "jov/rules/match_physics/pad_trace_realism_config.h"
#include "jov/rules/match_physics/pad_trace_realism_fields.h"
#include "jov/rules/match_physics/replay_authority.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Scene tag of the pad-trace preview entities.
inline constexpr std::string_view kPadTraceRealismTag = "JovPadTraceRealism3D";
class PadTraceRealismAuthorityDirector
    : public ConfigDirector<PadTraceRealismAuthorityDirector, PadTraceRealismAuthorityConfig> {
public:
    /// The settings' rows: the workspace group, the pull, the payload and the page's controls.
    static constexpr const auto& kConfigFields = kPadTraceRealismConfigFields;
    /// What the lab's workspace group shows beside the config.
    using ShownType = PadTraceShown;

    /// Applies "local-2p-split-watch".
    PadTraceRealismAuthorityDirector();

    /// The presets in button order; the first is the default.
    static std::span<const PadTraceRealismAuthorityConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;
    /// Keyboard mode of the two seats.
    std::string_view active_keyboard_mode() const;
    /// Heartbeat watchdog verdict.
    LocalPadWatchdogStatus active_pad_watchdog() const;
    /// Aim stick check of the configured trace version.
    bool active_aim_stick_valid() const;
    /// Literature composite 0..99 of pass completion, PPDA, goals per match and tempo.
    double active_realism_composite_score() const;
    /// Bounds check of the replay request.
    FlReplayAuthorityBoundsReportCpp active_authority_report() const;
    /// Plan: replaces the "JovPadTraceRealism3D" preview.
    StagingPlan staging_plan() const;
    /// The "QUORPADREALISM1" audit document (no final line break).
    std::string to_pad_trace_realism_audit_json() const;
    /// What the lab shows of the director's scenario: the keyboard mode, the stall, the aim stick's verdict, the
    /// realism score and the replay authority's model and verdict.
    PadTraceShown shown() const;
};

/// Audit document of a fresh director after apply_preset(preset).
inline std::string pad_trace_realism_audit_document(std::string_view preset) {
    using D = PadTraceRealismAuthorityDirector;
    return audit_document<D, &D::to_pad_trace_realism_audit_json>(preset);
}

}  // namespace quor::jov
