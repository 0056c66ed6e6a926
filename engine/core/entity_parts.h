// The optional part records an entity can carry. Parts are passive values: the subsystems that step them
// give their members meaning. Members the entity JSON stores are named by their JSON key; runtime members
// (marked "runtime") are not saved and start at their default in a fresh part.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace quor {

/// Three 32-bit floats red, green, blue.
using Rgb = std::array<float, 3>;
/// Four 32-bit floats red, green, blue, alpha.
using Rgba = std::array<float, 4>;

// ---------------------------------------------------------------------------------------------------------
// Enumerations (one byte each; a stored value outside the listed ones is possible and must be tolerated).

/// Motion type of a rigid body.
enum class RigidBodyKind : std::uint8_t { Static = 0, Dynamic = 1, Kinematic = 2 };
/// Collision shape of a rigid body.
enum class ColliderKind : std::uint8_t { Box = 0, Sphere = 1, CapsuleY = 2 };
/// Constraint type of a physics joint.
enum class JointKind : std::uint8_t { HingeY = 0, DistanceSpring = 1, Fixed = 2 };
/// Effect of a scripted behaviour.
enum class BehaviorKind : std::uint8_t {
    RotateY = 0,
    BobFloat = 1,
    ProximityBeacon = 2,
    PatrolPingPong = 3,
    StadiumFloodStrobe = 4,
};
/// Effect of a trigger volume when entered.
enum class TriggerVolumeKind : std::uint8_t {
    SpeedBoost = 0,
    GoalZone = 1,
    Teleport = 2,
    AudioCue = 3,
    ShockwaveTrap = 4,
};
/// Look and motion of emitted particles.
enum class ParticlePresetKind : std::uint8_t {
    Fire = 0,
    Smoke = 1,
    Sparks = 2,
    MagicRing = 3,
    Snow = 4,
    Fountain = 5,
};
/// Behaviour state of an AI brain.
enum class AiBrainState : std::uint8_t { Idle = 0, Patrol = 1, Alert = 2, Chase = 3, Flee = 4 };

// ---------------------------------------------------------------------------------------------------------
// Physics and gameplay parts.

/// Rigid body.
struct PhysicsBodyComponent {
    RigidBodyKind kind = RigidBodyKind::Static;
    ColliderKind shape = ColliderKind::Box;
    Vec3 half_extents{0.5f, 0.5f, 0.5f};  ///< box half sizes, metres
    float radius = 0.5f;                  ///< sphere and capsule radius, metres
    float half_height = 0.5f;             ///< half length of the capsule's cylinder along Y
    float mass_kg = 0.0f;
    float friction = 0.8f;
    float restitution = 0.08f;

    friend bool operator==(const PhysicsBodyComponent&, const PhysicsBodyComponent&) = default;
};

/// Constraint to another entity or to a world point.
struct PhysicsJointComponent {
    JointKind kind = JointKind::DistanceSpring;
    std::uint64_t target_entity = 0;  ///< 0 ties the body to the world
    DVec3 world_anchor;
    float min_dist_m = 0.0f;
    float max_dist_m = 6.0f;
    float spring_hz = 2.5f;
    float damping = 0.25f;
    bool enabled = true;

    friend bool operator==(const PhysicsJointComponent&, const PhysicsJointComponent&) = default;
};

/// Breakable object.
struct DestructibleComponent {
    float health = 35.0f;
    float max_health = 35.0f;
    std::uint8_t shard_count = 6;  ///< pieces when broken; the JSON reader holds it to 2..12
    bool fractured = false;

    friend bool operator==(const DestructibleComponent&, const DestructibleComponent&) = default;
};

/// Drivable vehicle. Player-controlled by default (the JSON reader defaults the flag to false).
struct VehicleComponent {
    bool is_player_controlled = true;  ///< JSON key "player"
    float max_speed_kmh = 220.0f;
    float acceleration = 32.0f;
    float brake_force = 44.0f;
    float steer_speed = 2.6f;
    float current_speed_kmh = 0.0f;  ///< runtime, signed
    float steer_angle_rad = 0.0f;    ///< runtime
    float health = 100.0f;
    float max_health = 100.0f;
    float damage_flash = 0.0f;  ///< runtime

    friend bool operator==(const VehicleComponent&, const VehicleComponent&) = default;
};

/// On-foot character.
struct CharacterComponent {
    bool is_player_controlled = false;  ///< JSON key "player"
    float walk_speed_mps = 6.2f;
    float sprint_speed_mps = 11.5f;
    float jump_velocity = 7.8f;

    friend bool operator==(const CharacterComponent&, const CharacterComponent&) = default;
};

/// Simple scripted motion or light effect, stepped by the scene behaviours.
struct BehaviorComponent {
    BehaviorKind kind = BehaviorKind::RotateY;
    float speed = 1.6f;
    float amplitude = 0.65f;
    float trigger_radius_m = 28.0f;
    bool enabled = true;

    friend bool operator==(const BehaviorComponent&, const BehaviorComponent&) = default;
};

/// Box-shaped trigger around the entity.
struct TriggerVolumeComponent {
    TriggerVolumeKind kind = TriggerVolumeKind::SpeedBoost;
    Vec3 half_extents{3.5f, 2.2f, 3.5f};
    float magnitude = 22.0f;
    DVec3 target_pos;  ///< carried with the trigger's events (teleport destination)
    float cooldown_sec = 1.5f;
    float cooldown_remaining = 0.0f;  ///< runtime
    bool enabled = true;
    std::string label = "Boost Pad";

    friend bool operator==(const TriggerVolumeComponent&, const TriggerVolumeComponent&) = default;
};

/// Collectable item.
struct PickupComponent {
    std::string item_id = "repair_kit";
    std::uint32_t quantity = 1;  ///< the JSON reader raises 0 to 1
    float pickup_radius_m = 3.2f;
    float respawn_sec = 16.0f;
    float cooldown_remaining = 0.0f;  ///< runtime
    bool enabled = true;

    friend bool operator==(const PickupComponent&, const PickupComponent&) = default;
};

/// Starts a dialogue when the player comes near.
struct DialogueTriggerComponent {
    std::string speaker_label = "Fixer Vega";
    std::string start_node_id = "intro";
    float radius_m = 11.0f;

    friend bool operator==(const DialogueTriggerComponent&, const DialogueTriggerComponent&) = default;
};

// ---------------------------------------------------------------------------------------------------------
// Presentation parts.

/// Light source.
struct PointLightComponent {
    Rgb color{0.35f, 0.88f, 1.0f};
    float intensity = 14.0f;
    float radius_m = 32.0f;
    float pulse_hz = 0.0f;  ///< 0 is steady
    bool police_strobe = false;
    bool is_spot = false;
    Vec3 spot_dir{0.0f, -1.0f, 0.0f};
    float spot_cone_deg = 42.0f;

    friend bool operator==(const PointLightComponent&, const PointLightComponent&) = default;
};

/// Camera.
struct CameraComponent {
    float fov_y_deg = 60.0f;
    float near_clip = 0.25f;
    float far_clip = 1500.0f;
    bool is_primary = true;
    bool follow_player = false;
    Vec3 follow_offset{0.0f, 4.5f, 11.0f};
    bool enabled = true;

    friend bool operator==(const CameraComponent&, const CameraComponent&) = default;
};

/// Particle source.
struct ParticleEmitterComponent {
    ParticlePresetKind preset = ParticlePresetKind::Fire;
    float emit_rate = 24.0f;  ///< particles per second
    float speed_mps = 3.2f;
    float spread_radius = 0.65f;
    float particle_size = 0.28f;
    float lifetime_sec = 1.15f;
    Rgba color_start{1.0f, 0.56f, 0.14f, 0.92f};
    bool enabled = true;
    float emit_accum = 0.0f;  ///< runtime: fractional particles carried to the next frame

    friend bool operator==(const ParticleEmitterComponent&, const ParticleEmitterComponent&) = default;
};

/// Clip player with a cross-fade from the previous clip.
struct AnimationPlayerComponent {
    std::string active_clip = "Idle";
    float time_sec = 0.0f;           ///< runtime
    float previous_time_sec = 0.0f;  ///< runtime: time_sec before the last advance
    float speed = 1.0f;
    bool playing = true;
    bool looping = true;
    std::string previous_clip;     ///< runtime: clip being faded out
    float blend_weight = 0.0f;     ///< runtime: weight of previous_clip, 1 at a transition falling to 0
    float blend_duration = 0.18f;  ///< runtime: length of the current cross-fade, seconds

    /// Starts a cross-fade to `clip` (blend time at least 0.02 s); does nothing when it already plays.
    /// The new clip continues from the current playback time.
    void transition_to(std::string clip, float blend_sec) {
        if (clip == active_clip) return;
        previous_clip = std::move(active_clip);
        active_clip = std::move(clip);
        blend_duration = std::max(blend_sec, 0.02f);
        blend_weight = 1.0f;
    }

    friend bool operator==(const AnimationPlayerComponent&, const AnimationPlayerComponent&) = default;
};

/// Speed-driven clip selection, stepped by the scene animators.
struct AnimatorStateMachineComponent {
    std::string idle_clip = "Idle";
    std::string walk_clip = "Walk";
    std::string run_clip = "Run";
    std::string action_clip = "Kick";
    float walk_speed_threshold = 0.75f;  ///< m/s from which the walk clip plays
    float run_speed_threshold = 4.5f;    ///< m/s from which the run clip plays
    float blend_duration_sec = 0.18f;
    float current_speed_mps = 0.0f;  ///< runtime, reported by gameplay
    float action_timer_sec = 0.0f;   ///< runtime
    bool enabled = true;

    friend bool operator==(const AnimatorStateMachineComponent&, const AnimatorStateMachineComponent&) = default;
};

/// Repeating positional sound.
struct AudioEmitterComponent {
    std::uint8_t preset_index = 3;  ///< built-in sound preset 0..9
    float gain = 0.6f;
    float max_dist_m = 65.0f;
    float interval_sec = 3.5f;
    float timer_sec = 0.0f;  ///< runtime
    bool enabled = true;
    std::string clip_id;

    friend bool operator==(const AudioEmitterComponent&, const AudioEmitterComponent&) = default;
};

/// Per-bone rotation override for skinned drawing (never saved).
struct SkeletalPoseOverride {
    std::vector<Quat> bone_rotations;  ///< one local rotation per bone, in the rig's bone order
    float weight = 0.0f;
    std::string source_label;

    friend bool operator==(const SkeletalPoseOverride&, const SkeletalPoseOverride&) = default;
};

// ---------------------------------------------------------------------------------------------------------
// World AI parts.

/// Hostile or neutral AI state machine.
struct AiBrainComponent {
    AiBrainState state = AiBrainState::Patrol;
    float sight_range_m = 28.0f;
    float fov_deg = 95.0f;
    float patrol_speed_mps = 5.5f;
    float chase_speed_mps = 11.5f;
    float alert_timer = 0.0f;  ///< runtime, seconds
    DVec3 home_pos;
    DVec3 patrol_target{20.0, 0.0, 12.0};
    bool hostile = true;
    bool enabled = true;

    friend bool operator==(const AiBrainComponent&, const AiBrainComponent&) = default;
};

/// Path-following agent.
struct NavAgentComponent {
    DVec3 goal{24.0, 0.0, 12.0};
    DVec3 start_anchor;  ///< goal and start swap when a looping patrol arrives
    float speed_mps = 7.5f;
    float arrival_radius_m = 1.35f;
    bool active = false;
    bool loop_patrol = true;
    std::vector<DVec3> path;       ///< runtime: waypoints of the current route
    std::uint64_t path_index = 0;  ///< runtime: next waypoint in path
    /// runtime: the last search that found no path, as the grid's fingerprint and the start and goal
    /// cells; the search is not repeated while all of them stay the same
    bool failed_search = false;
    std::uint64_t failed_search_grid = 0;
    std::array<std::int32_t, 4> failed_search_cells{};

    friend bool operator==(const NavAgentComponent&, const NavAgentComponent&) = default;
};

/// Traffic car driven by the world (never saved).
struct NpcTrafficComponent {
    float cruise_speed_mps = 14.0f;
    bool along_z = true;     ///< drives along the world Z axis
    float direction = 1.0f;  ///< sign of the travel direction along its axis

    friend bool operator==(const NpcTrafficComponent&, const NpcTrafficComponent&) = default;
};

/// Walking pedestrian (never saved).
struct NpcPedestrianComponent {
    float walk_speed_mps = 2.0f;
    float phase = 0.0f;  ///< radians
    DVec3 patrol_origin;
    float patrol_radius_m = 14.0f;

    friend bool operator==(const NpcPedestrianComponent&, const NpcPedestrianComponent&) = default;
};

/// Pursuing police car.
struct PolicePursuitComponent {
    float max_speed_mps = 34.0f;
    bool active = true;
    std::optional<DVec3> route_target;  ///< runtime: next road point toward the player

    friend bool operator==(const PolicePursuitComponent&, const PolicePursuitComponent&) = default;
};

}  // namespace quor
