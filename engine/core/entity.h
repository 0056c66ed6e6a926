// One scene object: a plain value record with a fixed head and one optional slot per kind of built-in part.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/entity_parts.h"
#include "engine/core/math.h"

namespace quor {

/// The id that names no entity.
inline constexpr std::uint64_t kInvalidEntity = 0;

/// Column and row of a square chunk of the streamed world.
struct ChunkCoord {
    std::int32_t x = 0;
    std::int32_t z = 0;
    friend bool operator==(const ChunkCoord&, const ChunkCoord&) = default;
};

/// Shape of a drawn mesh; a stored value outside the list is possible (it draws as a cube).
enum class MeshKind : std::uint8_t {
    Cube = 0,
    Sphere = 1,
    Cylinder = 2,
    Capsule = 3,
    Plane = 4,
    VehicleBody = 5,
    Wheel = 6,
    Imported = 7,
};

/// What an entity draws: a built-in mesh or an imported asset.
struct MeshRef {
    MeshKind kind = MeshKind::Cube;
    std::string asset_id;  ///< used only by Imported

    /// Name under which the mesh registry holds the mesh: the fixed key, the asset id for Imported,
    /// "cube" for an unknown kind. The pointer is valid while this reference is unchanged.
    const char* key() const {
        static constexpr const char* kKeys[] = {"cube",  "sphere",       "cylinder", "capsule",
                                                "plane", "vehicle_body", "wheel"};
        const auto k = static_cast<std::uint8_t>(kind);
        if (k == static_cast<std::uint8_t>(MeshKind::Imported)) return asset_id.c_str();
        return k < 7 ? kKeys[k] : kKeys[0];
    }

    friend bool operator==(const MeshRef&, const MeshRef&) = default;
};

/// Surface of a mesh.
struct MaterialPbr {
    Rgba base_color{0.82f, 0.85f, 0.9f, 1.0f};  ///< albedo and opacity
    float metallic = 0.1f;
    float roughness = 0.55f;
    Rgb emissive{0.0f, 0.0f, 0.0f};  ///< may exceed 1
    std::string texture_id;          ///< empty means none
    float uv_scale = 1.0f;
    bool is_water = false;

    friend bool operator==(const MaterialPbr&, const MaterialPbr&) = default;
};

/// One scene object. A default entity is exactly the member defaults; copies and moves are member-wise.
/// Nothing here keeps `parent` sane: the scene guards against self or missing parents.
struct Entity {
    std::uint64_t id = kInvalidEntity;  ///< assigned by the scene
    std::string name;
    std::string tag = "Prop";
    bool visible = true;
    bool persistent = true;  ///< false: removing the entity's chunk removes the entity
    std::optional<std::uint64_t> parent;
    std::optional<ChunkCoord> chunk;
    Transform64 transform;  ///< relative to the parent, or to the world without one
    std::optional<MeshRef> mesh;
    MaterialPbr material;

    std::optional<PhysicsBodyComponent> physics;
    std::optional<VehicleComponent> vehicle;
    std::optional<CharacterComponent> character;
    std::optional<NpcTrafficComponent> npc_traffic;
    std::optional<NpcPedestrianComponent> npc_pedestrian;
    std::optional<PolicePursuitComponent> police_pursuit;
    std::optional<DialogueTriggerComponent> dialogue_trigger;
    std::optional<PointLightComponent> point_light;
    std::optional<AnimationPlayerComponent> animation;
    std::optional<SkeletalPoseOverride> pose_override;
    std::optional<BehaviorComponent> behavior;
    std::optional<NavAgentComponent> nav_agent;
    std::optional<TriggerVolumeComponent> trigger_volume;
    std::optional<DestructibleComponent> destructible;
    std::optional<PickupComponent> pickup;
    std::optional<AiBrainComponent> ai_brain;
    std::optional<PhysicsJointComponent> joint;
    std::optional<AudioEmitterComponent> audio_emitter;
    std::optional<CameraComponent> camera;
    std::optional<ParticleEmitterComponent> particle_emitter;
    std::optional<AnimatorStateMachineComponent> animator;

    friend bool operator==(const Entity&, const Entity&) = default;
};

}  // namespace quor
