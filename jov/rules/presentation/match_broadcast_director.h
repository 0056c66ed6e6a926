// Lab director of the goal broadcast cameras, the offside verdict, the commentary gate and the turf.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jov/rules/common/config_director.h"
#include "jov/rules/presentation/artificial_turf.h"
#include "jov/rules/presentation/commentary_gate.h"
#include "jov/rules/presentation/goal_broadcast_geometry.h"
#include "jov/rules/presentation/match_broadcast_config.h"
#include "jov/rules/presentation/match_broadcast_fields.h"
#include "jov/rules/presentation/offside_verdict.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Scene tag of the staged preview entities.
inline constexpr std::string_view kBroadcastOffsideSceneTag = "JovBroadcastOffside3D";

class MatchBroadcastOffsideTurfDirector
    : public ConfigDirector<MatchBroadcastOffsideTurfDirector, MatchBroadcastOffsideTurfConfig> {
public:
    static constexpr const auto& kPresetIds = kMatchBroadcastPresetIds;
    using ShownType = MatchBroadcastShown;
    /// The config's rows and the shown values' rows: the workspace group, the pull, the payload and the page.
    static constexpr const auto& kConfigFields = kMatchBroadcastConfigFields;
    static constexpr const auto& kShownFields = kMatchBroadcastShownFields;

    /// The "goal-celebration-box-high" preset.
    MatchBroadcastOffsideTurfDirector();

    /// The presets in button order; the first is the default.
    static std::span<const MatchBroadcastOffsideTurfConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;

    /// Pose of the configured broadcast station.
    GoalBroadcastPose active_station_pose() const;
    /// Pose of the configured replay angle (ball 0.35 m high at the focus).
    GoalBroadcastPose active_replay_pose() const;
    /// Verdict of the configured offside measurements.
    OffsideV2VerdictResult active_offside_verdict() const;
    /// Gate decision for the configured cue and clock.
    CommentaryW12GateResult active_commentary_gate() const;
    /// Turf figures at the configured probe.
    ProArtificialTurfSpec active_turf_spec() const;
    /// What the lab shows beside its config now: the station's field of view, the verdict's marginal flag, the
    /// gate's answer, the turf's four rolls and its staged bytes, each evaluated afresh.
    MatchBroadcastShown shown() const;

    /// Plan: replaces the tagged preview (turf, VAR lines, camera markers, booth, kickboard).
    StagingPlan staging_plan() const;
    /// The QUORMATCHBROADCAST1 document (no final line break).
    std::string to_match_broadcast_audit_json() const;
};

/// The QUORMATCHBROADCAST1 document of a fresh director after applying `preset_id`.
inline std::string match_broadcast_audit_document(std::string_view preset_id) {
    using D = MatchBroadcastOffsideTurfDirector;
    return audit_document<D, &D::to_match_broadcast_audit_json>(preset_id);
}

}  // namespace quor::jov
