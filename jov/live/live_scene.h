// The live match on the stadium scene: ball and players moved to a frame, players posed bone by bone,
// the referee state written into the `jov.PlayerStatus` and `jov.MatchState` components. Entities are
// found by tag ("MatchBall" or "Ball", "HomePlayer", "AwayPlayer", "Pitch"); the k-th home (away) player
// entity in scene order is slot k (11 + k). Nothing here creates or deletes entities.
#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/scene.h"
#include "jov/live/live_datagrams.h"

namespace quor {
class ComponentRegistry;
}

namespace quor::jov {

/// Source text of the pose overrides the live link writes.
inline constexpr const char* kJovLivePoseSource = "jov-live";
/// Asset mesh of a posed player.
inline constexpr const char* kJovHumanoidMesh = "jov_humanoid";

struct JovPoseApplyStats {
    std::uint64_t applied = 0;  ///< players posed
    bool rig_mismatch = false;
    std::array<std::uint16_t, kJovActionCount> action_counts{};  ///< by JovAction, above 14 under 14
};

struct JovStateApplyStats {
    std::uint64_t players_written = 0;
    std::uint64_t carded = 0;
    std::uint64_t sent_off = 0;
    bool state_written = false;
};

/// Moves ball and players to the frame and picks their clips; returns the entities handled.
std::uint64_t apply_jov_frame_to_scene(const JovMatchFrame& frame, Scene& scene);
/// Poses the players through their pose overrides.
JovPoseApplyStats apply_jov_pose_frame_to_scene(const JovPoseFrame& pose, Scene& scene);
/// Removes every live pose override; overrides from other sources stay. Returns how many went.
std::uint64_t clear_jov_pose_overrides(Scene& scene);
/// Registers `jov.PlayerStatus` and `jov.MatchState` unless the registry has types of those ids.
void register_jov_match_components(ComponentRegistry& registry);
/// Writes the referee state into the players' and the pitch's components.
JovStateApplyStats apply_jov_match_state_to_scene(const JovMatchState& state, Scene& scene);
/// Removes both component types (showing sent-off players again); returns the components removed.
std::uint64_t clear_jov_match_state(Scene& scene);

}  // namespace quor::jov
