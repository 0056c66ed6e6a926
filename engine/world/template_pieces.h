// Small helpers the starter scenes share: a material from its base colour and a spawned, tagged piece.
#pragma once

#include <string>

#include "engine/core/entity.h"
#include "engine/scene/scene.h"

namespace quor {

/// A material with that base colour, metallic and roughness; everything else at its defaults.
inline MaterialPbr template_material(const Rgba& base, float metallic = 0.1f, float roughness = 0.55f) {
    MaterialPbr m;
    m.base_color = base;
    m.metallic = metallic;
    m.roughness = roughness;
    return m;
}

/// The emissive colour of a glowing marker: the base colour times the factor.
inline Rgb template_glow(const Rgba& base, float factor) {
    return Rgb{base[0] * factor, base[1] * factor, base[2] * factor};
}

/// A built-in mesh reference.
inline MeshRef template_mesh(MeshKind kind) { return MeshRef{kind, {}}; }
/// A mesh asset reference by id.
inline MeshRef template_asset(std::string id) { return MeshRef{MeshKind::Imported, std::move(id)}; }

/// Spawns the piece at the position with that scale and, when the scene hands the entity back, sets
/// its tag (an empty tag keeps the default). Null when the scene cannot return the new entity.
inline Entity* spawn_template_piece(Scene& scene, std::string name, const DVec3& position, const Vec3& scale,
                                    const MeshRef& mesh, const MaterialPbr& material, const std::string& tag = {},
                                    const Quat& rotation = Quat{}) {
    Transform64 t;
    t.position = position;
    t.rotation = rotation;
    t.scale = scale;
    Entity* e = scene.get(scene.spawn_mesh(std::move(name), t, mesh, material));
    if (e && !tag.empty()) e->tag = tag;
    return e;
}

/// A physics part: static box with those half extents (every other field at its default).
inline PhysicsBodyComponent template_static_box(const Vec3& half_extents) {
    PhysicsBodyComponent p;
    p.kind = RigidBodyKind::Static;
    p.shape = ColliderKind::Box;
    p.half_extents = half_extents;
    return p;
}

/// A clip player on that clip and start time, playing and looping at speed 1 with a 0.18 s blend.
inline AnimationPlayerComponent template_clip(std::string clip, float time_sec) {
    AnimationPlayerComponent a;
    a.active_clip = std::move(clip);
    a.time_sec = time_sec;
    a.speed = 1.0f;
    a.playing = true;
    a.looping = true;
    a.blend_duration = 0.18f;
    return a;
}

}  // namespace quor
