/*
 * Carries out three independent jobs for action commands: two pure calculations on an hour and a
 * rotation, and one that adds a mesh entity with a physics body to the scene.
 */
#include "engine/gameplay/blueprint_actions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/scene.h"

namespace quor {

float blueprint_shifted_sun_hour(float hour, float by) {
    if (!std::isfinite(by)) return hour;
    // fmod keeps the sign of its input, hence the correction below: 23 + 3 gives 2, while 1 - 3
    // gives -2 and then 22.
    float r = std::fmod(hour + by, 24.0f);
    if (r < 0.0f) r += 24.0f;
    return r;
}

Quat blueprint_turned_yaw(const Quat& q, float degrees) {
    constexpr float kRadToDeg = 57.295776f;
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float pitch = std::asin(std::clamp(2.0f * (q.w * q.x - q.z * q.y), -1.0f, 1.0f)) * kRadToDeg;
    const float yaw = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRadToDeg;
    const float roll = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRadToDeg;
    return Quat::from_euler_yxz_deg(Vec3{pitch, yaw + degrees, roll});
}

std::uint64_t spawn_blueprint_prop(Scene& scene, const BlueprintCommand& c) {
    MeshRef mesh;
    mesh.kind = c.text == "Sphere" ? MeshKind::Sphere : c.text == "Cylinder" ? MeshKind::Cylinder : MeshKind::Cube;
    Transform64 at;
    // Lifted by at least 1 above the command position, even for a value of 0.
    at.position = DVec3{c.position.x, c.position.y + std::max(c.value, 1.0f), c.position.z};
    at.scale = Vec3{1.5f, 1.5f, 1.5f};
    MaterialPbr material;
    material.base_color = Rgba{0.24f, 0.88f, 1.0f, 1.0f};
    material.metallic = 0.1f;
    material.roughness = 0.25f;
    material.emissive = Rgb{0.156f, 0.572f, 0.65f};
    const std::uint64_t id = scene.spawn_mesh(c.text.empty() ? "Blueprint Prop" : "BP " + c.text, at, mesh, material);
    // If the lookup gives null, the id is still returned, without a body set here.
    if (Entity* e = scene.get(id)) {
        PhysicsBodyComponent body;
        body.kind = RigidBodyKind::Dynamic;
        body.shape = ColliderKind::Box;
        // Half of the 1.5 scale above, so change both together. Spheres and cylinders get this box
        // as well.
        body.half_extents = Vec3{0.75f, 0.75f, 0.75f};
        body.radius = 0.5f;
        body.half_height = 0.5f;
        body.mass_kg = 40.0f;
        body.friction = 0.72f;
        body.restitution = 0.08f;
        e->physics = body;
    }
    return id;
}

}  // namespace quor
