// Director of the realism lab: a realism test profile, a probe shot and pass, replay camera settings, a
// near-miss point, the offside replay depth and a haptic event, answered from the realism, shot/pass,
// replay and haptics models. Its fields are its configuration.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/match_physics/realism_replay_record.h"
#include "jov/rules/match_physics/realism_scoring.h"
#include "jov/rules/match_physics/replay_haptics.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Scene tag of the realism preview entities.
inline constexpr std::string_view kRealismReplayTag = "RealismReplay3D";

/// The realism, replay and haptics lab. Its settings are its members; a new director holds the "wyscout-pro"
/// settings with VAR depth 14, stride 6.8 m/s and stride boost on. A preset is a whole director value.
class MatchRealismReplayHapticsDirector {
public:
    std::string profile_id{kRealismPresetIds[0]};  ///< realism test profile of the observation
    bool real_timebase = false;              ///< score the real 90-minute timebase
    double probe_shot_x = 93.0;              ///< probe shot point, goal line at 105
    double probe_shot_y = 4.2;
    bool probe_is_header = false;
    std::int32_t probe_pass_kind = 0;        ///< pass kind 0-6 of the probe pass
    std::int32_t replay_plan_index = 0;      ///< row of the replay plan pairs
    std::int32_t replay_loops = 2;           ///< entries of the replay plan
    std::string replay_angle = "broadcast";  ///< orbit angle id
    double near_miss_lateral_m = 4.15;       ///< where a missed shot crossed the goal line
    double near_miss_height_m = 1.95;
    double var_offside_depth_m = 14.0;       ///< offside line depth for the VAR replay; kept by presets
    std::string haptic_event = "shot_right";
    double haptic_intensity = 0.78;          ///< used held to [0, 1]
    double stride_speed_mps = 6.8;           ///< kept by presets
    bool stride_boost = true;                ///< kept by presets

    friend bool operator==(const MatchRealismReplayHapticsDirector&,
                           const MatchRealismReplayHapticsDirector&) = default;

    /// Applies a preset by exact id; any other id applies "wyscout-pro". Keeps the VAR depth and stride.
    void apply_preset(std::string_view id);

    /// Realism report of the configured profile's observation.
    RealismScoreReport evaluate_realism() const;
    /// Open-play xG of the probe shot.
    double evaluate_probe_xg() const;
    /// Free-kick xG from the probe point.
    double evaluate_probe_free_kick_xg() const;
    /// Success probability of a pass from (62, -8) to the probe point.
    double evaluate_probe_pass_prob() const;
    /// Replay plan ending in "insideGoal".
    std::vector<std::string> resolve_active_replay_plan() const;
    /// Orbit of the configured replay angle.
    ReplayOrbit active_replay_orbit() const;
    /// Near-miss angle of the configured point against the 3.66 m posts and 2.44 m bar.
    std::string active_near_miss_angle() const;
    /// Rumble of the configured haptic event.
    HapticRumble evaluate_active_haptic() const;

    /// Plan: replaces the "RealismReplay3D" preview: 8 xG pads, probe beacon, orbit camera, VAR line.
    StagingPlan staging_plan() const;
    /// The "QUORREALISM1" audit document (no final line break).
    std::string to_realism_audit_json() const;
};

/// Audit document of a fresh director after apply_preset(preset).
inline std::string realism_audit_document(std::string_view preset) {
    using D = MatchRealismReplayHapticsDirector;
    return audit_document<D, &D::to_realism_audit_json>(preset);
}

}  // namespace quor::jov
