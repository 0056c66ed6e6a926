// Quick-spawn commands: ready-made lights, cameras, primitives, effects, physics props, triggers,
// props, pickups, AI, joints and an audio beacon near the editor camera's orbit target; the camera
// projectile and the level-brush stamp.
#include <algorithm>
#include <cmath>
#include <string>

#include "editor/editor_state.h"
#include "editor/texts/ui_texts.h"
#include "engine/core/vec_ops.h"

using quor::detail::length;
#include "engine/gameplay/launcher.h"
#include "engine/render/particles.h"

namespace quor::editor {

namespace {

// Keys of the toast texts below. A new key needs its own row in kSpawnTexts.
enum class SpawnText : std::uint8_t {
    Spawned16StuntLaunch, SpawnedDynamicPointLight, SpawnedDirectionalSpotLight, CreatedEmptyEntity, Created,
    SpawnedSceneCameraUse, AlignedSceneCameraTo, Spawned3dParticleVfx, SpawnedPoliceInterceptor, SpawnedDynamicCrate,
    Spawned6CrateDestructible, Spawned3dProp, SpawnedAiGuardFsm, SpawnedBullet3dPendulum, SpawnedBulletHingeGate,
    Spawned3dSpatialAudio, GravitygrabNoDynamicBullet,
    LootPickup
};
// A row holds the key, the English text and the Turkish text, in the order of the enum. Texts that
// end in a colon and a space are prefixes: the caller appends the name of what was spawned.
constexpr auto kSpawnTexts = text_table<SpawnText>({
    {SpawnText::Spawned16StuntLaunch, "Spawned 16° Stunt Launch Ramp", "16° Akrobasi Rampası Eklendi"},
    {SpawnText::SpawnedDynamicPointLight, "Spawned Dynamic Point Light", "Dinamik Nokta Işığı Eklendi"},
    {SpawnText::SpawnedDirectionalSpotLight, "Spawned Directional Spot Light", "Spot Işık Eklendi"},
    {SpawnText::CreatedEmptyEntity, "Created Empty Entity", "Boş Varlık Eklendi"},
    {SpawnText::Created, "Created: ", "Oluşturuldu: "},
    {SpawnText::SpawnedSceneCameraUse, "Spawned Scene Camera (Use 'Pilot Camera' in Inspector)",
     "Sahne Kamerası eklendi (Inspector'dan 'Kameradan Bak' ile önizle)"},
    {SpawnText::AlignedSceneCameraTo, "Aligned Scene Camera to current viewport view",
     "Kamera mevcut bakış açısına hizalandı"},
    {SpawnText::Spawned3dParticleVfx, "Spawned 3D Particle VFX: ", "3B Parçacık VFX eklendi: "},
    {SpawnText::SpawnedPoliceInterceptor, "Spawned Police Interceptor", "Polis Aracı (Çakarlı) Eklendi"},
    {SpawnText::SpawnedDynamicCrate, "Spawned Dynamic Crate", "Fiziksel Küp Eklendi"},
    {SpawnText::Spawned6CrateDestructible, "Spawned 6-Crate Destructible Wall (Press V or X in Play!)",
     "6'lı Kırılabilir Duvar Eklendi (Play'de V veya X ile parçala!)"},
    {SpawnText::Spawned3dProp, "Spawned 3D Prop: ", "3B Prop eklendi: "},
    {SpawnText::SpawnedAiGuardFsm, "Spawned AI Guard (FSM + Vision Cone + NavA*)!",
     "AI Muhafız (FSM + Görüş Konisi + NavA*) eklendi!"},
    {SpawnText::SpawnedBullet3dPendulum, "Spawned Bullet 3D Pendulum (Hit with V/X in Play!)",
     "Bullet 3B Sarkaç eklendi (Play'de V/X ile salla!)"},
    {SpawnText::SpawnedBulletHingeGate, "Spawned Bullet Hinge Gate (Swings on impact!)",
     "Bullet Menteşeli Kapı eklendi (Çarpınca döner!)"},
    {SpawnText::Spawned3dSpatialAudio, "Spawned 3D Spatial Audio Beacon (Wave ring under F3)",
     "3B Uzamsal Ses İşaretçisi eklendi (F3 ile dalga halkası)"},
    {SpawnText::GravitygrabNoDynamicBullet, "GravityGrab: No dynamic Bullet prop in crosshair",
     "GravityGrab: Dinamik nesne bulunamad\xC4\xB1"},
    {SpawnText::LootPickup, "Spawned 3D Loot Pickup: ", "3B Ganimet eklendi: "},
});

// 180 divided by pi: turns the radians of atan2 and asin into the degrees that from_euler_yxz_deg
// takes.
constexpr float kDegPerRad = 57.295776f;

// Shared base for the spawned materials, opaque and with metallic fixed at 0.1; a caller that
// needs another value changes the result, as the police car does. Emissive may go above 1: the
// point light passes its base colour times 2.2, so 0.88 becomes 1.936.
MaterialPbr spawn_material(Rgb color, float roughness, Rgb emissive = Rgb{0.0f, 0.0f, 0.0f},
                           std::string texture = {}) {
    MaterialPbr m;
    m.base_color = Rgba{color[0], color[1], color[2], 1.0f};
    m.metallic = 0.1f;
    m.roughness = roughness;
    m.emissive = emissive;
    m.texture_id = std::move(texture);
    m.uv_scale = 1.0f;
    m.is_water = false;
    return m;
}

Rgb times(Rgb c, float k) { return Rgb{c[0] * k, c[1] * k, c[2] * k}; }

Transform64 placed(const DVec3& p, Vec3 scale) {
    Transform64 t;
    t.position = p;
    t.scale = scale;
    return t;
}

Vec3 uniform(float s) { return Vec3{s, s, s}; }

// Takes half sizes, so they must follow the scale given to placed: a crate scaled to 2.0 passes
// 1.0. The static bodies in this file pass a mass of 0, and the box bodies pass 0.5 as a radius. A
// change of scale in a spawn command needs the same change here, or the collider no longer fits
// the mesh.
PhysicsBodyComponent body(RigidBodyKind kind, ColliderKind shape, Vec3 half, float radius, float mass, float friction,
                          float restitution = 0.08f) {
    PhysicsBodyComponent b;
    b.kind = kind;
    b.shape = shape;
    b.half_extents = half;
    b.radius = radius;
    b.half_height = 0.5f;
    b.mass_kg = mass;
    b.friction = friction;
    b.restitution = restitution;
    return b;
}

// Serves both kinds of light, since a spot is a PointLightComponent with is_spot set. The
// direction is fixed straight down, so a caller that wants another one has to change the component
// afterwards. A pulse of 0 is what the spot lights, the police strobe and the triggers pass.
PointLightComponent light(Rgb color, float intensity, float radius, float pulse, bool strobe = false, bool spot = false,
                          float cone = 42.0f) {
    PointLightComponent l;
    l.color = color;
    l.intensity = intensity;
    l.radius_m = radius;
    l.pulse_hz = pulse;
    l.police_strobe = strobe;
    l.is_spot = spot;
    l.spot_dir = Vec3{0.0f, -1.0f, 0.0f};
    l.spot_cone_deg = cone;
    return l;
}

MeshRef mesh_of(MeshKind kind, std::string asset = {}) {
    MeshRef m;
    m.kind = kind;
    m.asset_id = std::move(asset);
    return m;
}

// The rows below fill this struct by position, so moving a field would silently shift the numbers
// of the presets into the wrong places.
struct ParticleRow {
    const char* name;
    float rate, speed, spread, size, life;
    Rgb color;
    float alpha;
    bool light;
};

// Tuning values by preset. The light flag, set for Fire and MagicRing, decides whether
// spawn_particle_emitter also adds a point light.
ParticleRow particle_row(ParticlePresetKind preset) {
    switch (preset) {
        case ParticlePresetKind::Fire: return {"Fire / Torch", 30, 3.6f, 0.55f, 0.3f, 0.95f, {1.0f, 0.52f, 0.12f}, 0.94f, true};
        case ParticlePresetKind::Smoke: return {"Smoke Plume", 16, 2.0f, 0.85f, 0.48f, 1.85f, {0.58f, 0.62f, 0.68f}, 0.52f, false};
        case ParticlePresetKind::Sparks: return {"Electric Sparks", 36, 6.5f, 0.35f, 0.14f, 0.65f, {1.0f, 0.84f, 0.26f}, 0.98f, false};
        case ParticlePresetKind::MagicRing: return {"Magic Aura Ring", 34, 2.4f, 1.85f, 0.22f, 1.25f, {0.26f, 0.88f, 1.0f}, 0.92f, true};
        case ParticlePresetKind::Snow: return {"Snowfall Cloud", 28, 1.4f, 6.0f, 0.16f, 2.4f, {0.92f, 0.96f, 1.0f}, 0.86f, false};
        case ParticlePresetKind::Fountain: return {"Energy Fountain", 40, 7.8f, 0.45f, 0.22f, 1.3f, {0.22f, 0.96f, 0.72f}, 0.9f, false};
    }
    // Reached when the value matches none of the cases, for example after a cast from a stored
    // integer. The caller still gets a usable row, without a light.
    return {"Fire", 24, 3.2f, 0.65f, 0.28f, 1.15f, {1.0f, 0.56f, 0.14f}, 0.92f, false};
}

}  // namespace

// Common last step of the spawn commands: selection, gizmos, toast. It hands the id back unchanged
// so that a command can return the call directly. The return expression is evaluated before the
// caller's SceneChangeScope is destroyed, so the new selection still falls inside that scope.
std::uint64_t EditorState::finish_spawn(std::uint64_t id, bool select_whole, bool debug_gizmos, std::string text) {
    if (select_whole) {
        select_single(id);
    } else {
        // Writes the selected entity alone and does not go through select_single, so other
        // selection state is not touched here.
        document.selected_entity = id;
    }
    // Turns the gizmos on but never off: with false the user's own setting stays. Commands whose
    // entities have something to show there, such as triggers, joints and guards, pass true.
    if (debug_gizmos) viewport.show_debug_gizmos = true;
    toast(std::move(text));
    return id;
}

std::uint64_t EditorState::spawn_quick_ramp() {
    // Opened before the first edit and alive until the function returns, so the new entity and the
    // components added to it belong to one change. Edits made above this line would fall outside
    // it.
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    // Offsets are from the orbit target, with the ramp 14 toward -z. A target of (10, 0, 5) puts
    // its centre at (10, 1.35, -9).
    Transform64 tr = placed(DVec3{t.x, t.y + 1.35, t.z - 14.0}, Vec3{7.0f, 0.75f, 15.0f});
    // A tilt of 16 degrees about the x axis, written as a quaternion with w last: sin(8°) is
    // 0.139173 and cos(8°) is 0.990268, as a quaternion holds half the angle. Another angle needs
    // both numbers changed, and the toast names the 16 degrees too.
    tr.rotation = Quat{-0.139173f, 0.0f, 0.0f, 0.990268f};
    const std::uint64_t id = document.scene.spawn_mesh("Stunt Launch Ramp", tr, mesh_of(MeshKind::Cube),
                                              spawn_material({1.0f, 0.45f, 0.14f}, 0.25f, {0.45f, 0.2025f, 0.063f},
                                                             "neon_grid_tile"));
    // The entity is looked up again by id because spawn_mesh returns no pointer. The components
    // are then added in place, and are skipped if the lookup finds nothing.
    if (Entity* e = document.scene.get(id)) {
        e->tag = "Ramp";
        // Half of the 7.0 by 0.75 by 15.0 scale above. The collider takes no angle of its own; the
        // tilt is in the entity's transform.
        e->physics = body(RigidBodyKind::Static, ColliderKind::Box, {3.5f, 0.375f, 7.5f}, 0.5f, 0.0f, 0.8f);
    }
    return finish_spawn(id, false, false, std::string(kSpawnTexts(SpawnText::Spawned16StuntLaunch, language)));
}

std::uint64_t EditorState::spawn_quick_light() {
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    // The sphere is the visible bulb of the lamp. Its base colour is the same as that of the light
    // component below, so change both together.
    const std::uint64_t id = document.scene.spawn_mesh("Point Light", placed(DVec3{t.x, t.y + 5.5, t.z}, uniform(0.6f)),
                                              mesh_of(MeshKind::Sphere),
                                              spawn_material({0.24f, 0.88f, 1.0f}, 0.25f, {0.528f, 1.936f, 2.2f}));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "Light";
        e->point_light = light({0.24f, 0.88f, 1.0f}, 24.0f, 44.0f, 0.8f);
    }
    return finish_spawn(id, true, false, std::string(kSpawnTexts(SpawnText::SpawnedDynamicPointLight, language)));
}

std::uint64_t EditorState::spawn_spot_light() {
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    const std::uint64_t id = document.scene.spawn_mesh("Spot Light", placed(DVec3{t.x, t.y + 6.5, t.z}, uniform(0.55f)),
                                              mesh_of(MeshKind::Sphere),
                                              spawn_material({1.0f, 0.9f, 0.68f}, 0.25f, {2.4f, 2.16f, 1.632f}));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "Light";
        // The last argument makes it a spot, with the default cone of 42 degrees pointing down
        // from 6.5 above the target.
        e->point_light = light({1.0f, 0.9f, 0.68f}, 34.0f, 52.0f, 0.0f, false, true);
    }
    return finish_spawn(id, true, false, std::string(kSpawnTexts(SpawnText::SpawnedDirectionalSpotLight, language)));
}

std::uint64_t EditorState::spawn_empty_entity(std::optional<std::uint64_t> parent) {
    const SceneChangeScope change(document);
    // Under a parent the camera target is of no use, as the position is meant as an offset from
    // that parent; a default DVec3 is used instead.
    const DVec3 at = parent ? DVec3{} : viewport.camera.target;
    const std::uint64_t id = document.scene.spawn("Empty", placed(at, uniform(1.0f)));
    if (Entity* e = document.scene.get(id)) e->tag = "Group";
    if (parent) document.scene.set_parent(id, parent);
    return finish_spawn(id, true, false, std::string(kSpawnTexts(SpawnText::CreatedEmptyEntity, language)));
}

std::uint64_t EditorState::spawn_primitive_entity(std::string name, const MeshRef& mesh,
                                                  std::optional<std::uint64_t> parent) {
    const SceneChangeScope change(document);
    const bool plane = mesh.kind == MeshKind::Plane;
    // A target of (4, 2, -3) gives a cube at (4, 3, -3), lifted by half its size of 2 so that it
    // rests at the target's height. Under a parent the same cube goes to (0, 1.5, 0).
    DVec3 at = parent ? DVec3{0.0, 1.5, 0.0} : DVec3{viewport.camera.target.x, viewport.camera.target.y + 1.0, viewport.camera.target.z};
    // Planes act as ground, so their height is 0 whatever the target's height: the target (4, 2,
    // -3) gives a plane at (4, 0, -3).
    if (plane) at.y = 0.0;
    const Vec3 scale = plane ? Vec3{24.0f, 1.0f, 24.0f} : uniform(2.0f);
    const std::uint64_t id = document.scene.spawn_mesh(name, placed(at, scale), mesh, spawn_material({0.76f, 0.8f, 0.86f}, 0.55f));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "Prop";
        // Spheres are the one primitive that gets a dynamic body here. Planes and the other shapes
        // are static with a mass of 0, and every shape other than a sphere or a plane gets a box
        // collider of half size 1, to match its scale of 2.
        if (mesh.kind == MeshKind::Sphere) {
            e->physics = body(RigidBodyKind::Dynamic, ColliderKind::Sphere, {0.5f, 0.5f, 0.5f}, 1.0f, 45.0f, 0.8f);
        } else if (plane) {
            e->physics = body(RigidBodyKind::Static, ColliderKind::Box, {12.0f, 0.25f, 12.0f}, 0.5f, 0.0f, 0.8f);
        } else {
            e->physics = body(RigidBodyKind::Static, ColliderKind::Box, {1.0f, 1.0f, 1.0f}, 0.5f, 0.0f, 0.8f);
        }
    }
    // Parenting comes after the components are set, and the pointer from the lookup above is out
    // of scope by now, so nothing depends on it surviving this call.
    if (parent) document.scene.set_parent(id, parent);
    return finish_spawn(id, true, false, std::string(kSpawnTexts(SpawnText::Created, language)) + name);
}

namespace {

// Rotation of a camera at `eye` looking at `target`; none when they (nearly) coincide.
std::optional<Quat> look_rotation(const DVec3& eye, const DVec3& target) {
    // Subtracts in double and narrows the difference afterwards. Narrowing the two positions first
    // would lose the small distance between them when both are far from the world origin.
    const Vec3 d{static_cast<float>(target.x - eye.x), static_cast<float>(target.y - eye.y),
                 static_cast<float>(target.z - eye.z)};
    const float len2 = d.x * d.x + d.y * d.y + d.z * d.z;
    // The limit is on the squared length, so points closer than 0.01 count as the same. Written as
    // a negated comparison, it also turns away NaN, for which a plain "less than" test would be
    // false.
    if (!(len2 > 0.0001f)) return std::nullopt;
    const float len = std::sqrt(len2);
    const Vec3 n{d.x / len, d.y / len, d.z / len};
    // The unrotated camera looks along -z, hence the minus signs. A target toward -z gives a yaw
    // of 0, and one toward +x gives atan2(-1, 0), which is -90 degrees.
    const float yaw = std::atan2(-n.x, -n.z) * kDegPerRad;
    // The clamp keeps the pitch within about 78.5 degrees up or down, short of the vertical where
    // yaw loses its meaning. It also keeps rounding from pushing asin out of its range.
    const float pitch = std::asin(std::clamp(n.y, -0.98f, 0.98f)) * kDegPerRad;
    return Quat::from_euler_yxz_deg(Vec3{pitch, yaw, 0.0f});
}

}  // namespace

std::uint64_t EditorState::spawn_scene_camera() {
    const SceneChangeScope change(document);
    // Asked before the spawn, so the answer concerns the scene as the user had it. It decides
    // below whether the new camera becomes the primary one, which happens when there was none.
    const bool had_primary = document.scene.primary_camera_entity().has_value();
    DVec3 eye = camera_eye_world();
    // Raised before the rotation is worked out, so the camera still aims at the target from its
    // final place: an eye at height 0.4 moves to 1.5 and looks down a little more.
    eye.y = std::max(eye.y, 1.5);
    Transform64 tr = placed(eye, Vec3{0.75f, 0.55f, 1.15f});
    // When eye and target nearly coincide there is no direction to take, and the transform keeps
    // its default rotation.
    if (const auto q = look_rotation(eye, viewport.camera.target)) tr.rotation = *q;
    const std::uint64_t id = document.scene.spawn_mesh("Main Camera", tr, mesh_of(MeshKind::Cube),
                                              spawn_material({0.24f, 0.88f, 1.0f}, 0.25f, {0.204f, 0.748f, 0.85f}));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "Camera";
        CameraComponent c;
        c.fov_y_deg = viewport.camera.fov_deg;
        c.near_clip = 0.25f;
        c.far_clip = 1500.0f;
        c.is_primary = !had_primary;
        c.follow_player = false;
        c.follow_offset = Vec3{0.0f, 4.5f, 11.0f};
        c.enabled = true;
        e->camera = c;
    }
    return finish_spawn(id, true, true,
                        std::string(kSpawnTexts(SpawnText::SpawnedSceneCameraUse, language)));
}

void EditorState::align_camera_entity_to_viewport(std::uint64_t id) {
    Entity* e = document.scene.get(id);
    // Checked before the scope is opened, so a call for an entity that is gone or has no camera
    // returns without starting a scene change.
    if (e == nullptr || !e->camera) return;
    const SceneChangeScope change(document);
    // Fetched again so that the pointer used for the writes was obtained after the scope had been
    // set up.
    e = document.scene.get(id);
    const DVec3 eye = camera_eye_world();
    e->transform.position = eye;
    // Without a usable direction the entity keeps the rotation it had, while its position and
    // field of view are still taken over.
    if (const auto q = look_rotation(eye, viewport.camera.target)) e->transform.rotation = *q;
    e->camera->fov_y_deg = viewport.camera.fov_deg;
    toast(std::string(kSpawnTexts(SpawnText::AlignedSceneCameraTo, language)));
}

std::uint64_t EditorState::spawn_particle_emitter(ParticlePresetKind preset) {
    const SceneChangeScope change(document);
    const ParticleRow row = particle_row(preset);
    const DVec3& t = viewport.camera.target;
    const std::string name = std::string("VFX: ") + row.name;
    // The row's colour serves the marker sphere, its glow, the particles and the optional light.
    // For Fire the glow is (1.0, 0.52, 0.12) times 1.6, which is (1.6, 0.832, 0.192).
    const std::uint64_t id = document.scene.spawn_mesh(name, placed(DVec3{t.x, t.y + 1.0, t.z - 6.0}, uniform(0.55f)),
                                              mesh_of(MeshKind::Sphere),
                                              spawn_material(row.color, 0.25f, times(row.color, 1.6f)));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "VFX";
        ParticleEmitterComponent p;
        p.preset = preset;
        p.emit_rate = row.rate;
        p.speed_mps = row.speed;
        p.spread_radius = row.spread;
        p.particle_size = row.size;
        p.lifetime_sec = row.life;
        p.color_start = Rgba{row.color[0], row.color[1], row.color[2], row.alpha};
        p.enabled = true;
        p.emit_accum = 0.0f;
        e->particle_emitter = p;
        if (row.light) e->point_light = light(row.color, 12.0f, 22.0f, 3.2f);
    }
    return finish_spawn(id, true, false,
                        std::string(kSpawnTexts(SpawnText::Spawned3dParticleVfx, language)) + std::string(row.name));
}

std::uint64_t EditorState::spawn_quick_police() {
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    MaterialPbr m = spawn_material({0.1f, 0.14f, 0.24f}, 0.22f);
    // Overrides the 0.1 that spawn_material sets, and must happen before the spawn call below is
    // given the material.
    m.metallic = 0.85f;
    const std::uint64_t id = document.scene.spawn_mesh("Police Interceptor",
                                              placed(DVec3{t.x + 12.0, t.y + 1.05, t.z - 18.0}, {2.1f, 1.2f, 4.7f}),
                                              mesh_of(MeshKind::VehicleBody), m);
    if (Entity* e = document.scene.get(id)) {
        e->tag = "Police";
        e->physics = body(RigidBodyKind::Dynamic, ColliderKind::Box, {1.05f, 0.6f, 2.35f}, 0.5f, 1650.0f, 0.72f);
        // The strobe flag is set and the pulse stays at 0, so the flashing is left to the strobe
        // rather than to pulse_hz.
        e->point_light = light({1.0f, 0.12f, 0.18f}, 18.0f, 34.0f, 0.0f, true);
        PolicePursuitComponent pursuit;
        pursuit.max_speed_mps = 35.0f;
        pursuit.active = true;
        e->police_pursuit = pursuit;
    }
    return finish_spawn(id, false, false, std::string(kSpawnTexts(SpawnText::SpawnedPoliceInterceptor, language)));
}

std::uint64_t EditorState::spawn_quick_cube() {
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    const std::uint64_t id = document.scene.spawn_mesh("Dynamic Crate", placed(DVec3{t.x, t.y + 1.5, t.z}, uniform(2.0f)),
                                              mesh_of(MeshKind::Cube),
                                              spawn_material({0.28f, 0.72f, 0.96f}, 0.55f, {0, 0, 0}, services.pbr_texture_set_name));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "Prop";
        e->physics = body(RigidBodyKind::Dynamic, ColliderKind::Box, {1.0f, 1.0f, 1.0f}, 0.5f, 90.0f, 0.72f);
    }
    return finish_spawn(id, false, false, std::string(kSpawnTexts(SpawnText::SpawnedDynamicCrate, language)));
}

std::uint64_t EditorState::spawn_quick_trigger(TriggerVolumeKind kind) {
    // What differs between the trigger kinds. An empty light_color means that no point light is
    // added.
    struct Row {
        const char* name;
        MeshRef mesh;
        Rgb color, emissive;
        Vec3 half;
        float magnitude;
        const char* label;
        std::optional<Rgb> light_color;
        const char* toast_name;
    };
    const Row pad{"Kinetic Jump & Boost Pad", mesh_of(MeshKind::Cube), {0.68f, 0.28f, 1.0f}, {0.952f, 0.392f, 1.4f},
                  {3.2f, 2.4f, 3.2f}, 26.0f, "KINETIC JUMP PAD", std::nullopt, "Goal / Checkpoint Zone"};
    // SpeedBoost, GoalZone and AudioCue begin with the pad's values and change a few fields at
    // most; Teleport and ShockwaveTrap replace the whole row. An edit of pad therefore reaches the
    // first three and the default case, but not the last two.
    Row row = pad;
    switch (kind) {
        case TriggerVolumeKind::SpeedBoost:
            row.mesh = mesh_of(MeshKind::Imported, "jump_pad");
            row.light_color = Rgb{0.74f, 0.4f, 1.0f};
            row.toast_name = "Speed Boost Pad";
            break;
        case TriggerVolumeKind::GoalZone: break;
        case TriggerVolumeKind::Teleport:
            row = Row{"Quantum Teleport Portal", mesh_of(MeshKind::Imported, "portal_gate"), {0.24f, 0.9f, 1.0f},
                      {0.36f, 1.35f, 1.5f}, {3.0f, 4.2f, 2.2f}, 26.0f, "QUANTUM PORTAL", Rgb{0.22f, 0.92f, 1.0f},
                      "Teleport Portal"};
            break;
        case TriggerVolumeKind::AudioCue: row.toast_name = "3D Audio Cue Zone"; break;
        case TriggerVolumeKind::ShockwaveTrap:
            row = Row{"Shockwave Trap Trigger", mesh_of(MeshKind::Cube), {1.0f, 0.38f, 0.14f}, {1.4f, 0.532f, 0.196f},
                      {3.2f, 2.4f, 3.2f}, 22.0f, "SHOCKWAVE TRAP", std::nullopt, "Physics Shockwave Trap"};
            break;
        default: row.toast_name = "Speed Boost Pad"; break;
    }
    // The bound 4 stands for the five kinds named in the switch and has to grow with the enum. A
    // kind with the value 7 is stored as GoalZone, so no unknown value gets into the scene.
    const bool known = static_cast<std::uint8_t>(kind) <= 4;
    const TriggerVolumeKind stored = known ? kind : TriggerVolumeKind::GoalZone;
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    // These two kinds use imported models at their own scale, placed at the target's height. The
    // others are a cube squashed to a slab 0.35 thick and raised by 0.35.
    const bool flat = stored == TriggerVolumeKind::SpeedBoost || stored == TriggerVolumeKind::Teleport;
    const DVec3 at{t.x, t.y + (flat ? 0.0 : 0.35), t.z - 10.0};
    const Vec3 scale = flat ? uniform(1.0f) : Vec3{5.5f, 0.35f, 5.5f};
    const std::uint64_t id = document.scene.spawn_mesh(row.name, placed(at, scale), row.mesh,
                                              spawn_material(row.color, 0.25f, row.emissive));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "Trigger";
        TriggerVolumeComponent tv;
        tv.kind = stored;
        // The volume is larger than the visible slab: half sizes of 3.2, 2.4 and 3.2 make it 6.4
        // wide and 4.8 high around a slab 5.5 wide, so it reaches well above the surface.
        tv.half_extents = row.half;
        tv.magnitude = row.magnitude;
        tv.label = row.label;
        // Filled in for every kind, not just for Teleport. The trigger stands 10 toward -z from
        // the target and this point 48, so the destination is 38 beyond the trigger.
        tv.target_pos = DVec3{t.x, t.y + 1.2, t.z - 48.0};
        tv.cooldown_sec = 1.5f;
        tv.cooldown_remaining = 0.0f;
        tv.enabled = true;
        e->trigger_volume = tv;
        if (row.light_color) e->point_light = light(*row.light_color, 16.0f, 20.0f, 0.0f);
    }
    return finish_spawn(id, true, true, std::string("Spawned Trigger: ") + row.toast_name);
}

std::uint64_t EditorState::spawn_destructible_wall() {
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    std::uint64_t last = 0;
    // Heights are in world space and do not follow the target. The colliders are 2.0 high, so the
    // lower row spans 0.1 to 2.1 and the upper one 2.25 to 4.25, a gap of 0.15. Columns 2.25 apart
    // with crates 2.1 wide leave the same gap sideways, so the bodies do not start out
    // overlapping.
    for (const double y : {1.1, 3.25}) {
        for (const double dx : {-2.25, 0.0, 2.25}) {
            // Overwritten on each pass, so what gets selected and returned is the last crate, in
            // the upper row at +x. The six share the scope opened above.
            last = document.scene.spawn_mesh("Destructible Crate", placed(DVec3{t.x + dx, y, t.z - 14.0}, {2.1f, 2.0f, 1.2f}),
                                    mesh_of(MeshKind::Cube),
                                    spawn_material({0.86f, 0.42f, 0.22f}, 0.55f, {0, 0, 0}, "brick_facade"));
            if (Entity* e = document.scene.get(last)) {
                e->tag = "Destructible";
                e->physics = body(RigidBodyKind::Dynamic, ColliderKind::Box, {1.05f, 1.0f, 0.6f}, 0.5f, 45.0f, 0.72f);
                DestructibleComponent d;
                d.health = 30.0f;
                d.max_health = 30.0f;
                d.shard_count = 6;
                d.fractured = false;
                e->destructible = d;
            }
        }
    }
    return finish_spawn(last, true, false,
                        std::string(kSpawnTexts(SpawnText::Spawned6CrateDestructible, language)));
}

std::uint64_t EditorState::spawn_prop_mesh(const std::string& mesh_id, bool with_light) {
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    const MeshAsset* asset = services.assets.get(mesh_id);
    std::string name = mesh_id;
    MaterialPbr material = spawn_material({0.85f, 0.9f, 0.95f}, 0.55f);
    // A mesh id without an asset is still spawned, under its id as name and with the pale default
    // material, but it gets no physics body because there are no bounds to size one from.
    if (asset != nullptr) {
        if (!asset->source_name.empty()) name = asset->source_name;
        material = asset->material;
    }
    const std::uint64_t id = document.scene.spawn_mesh(name, placed(DVec3{t.x, 0.0, t.z - 8.0}, uniform(1.0f)),
                                              mesh_of(MeshKind::Imported, mesh_id), material);
    if (Entity* e = document.scene.get(id)) {
        e->tag = "Prop";
        if (asset != nullptr) {
            const Aabb64& b = asset->bounds;
            // Half of the bounds, with a lower limit so that thin models keep a solid collider: a
            // panel 0.1 deep would give 0.05 and gets 0.3 instead. The limit for height is 0.5, so
            // no collider is lower than 1.0.
            const Vec3 half{std::max(static_cast<float>((b.max.x - b.min.x) * 0.5), 0.3f),
                            std::max(static_cast<float>((b.max.y - b.min.y) * 0.5), 0.5f),
                            std::max(static_cast<float>((b.max.z - b.min.z) * 0.5), 0.3f)};
            e->physics = body(RigidBodyKind::Static, ColliderKind::Box, half, 0.5f, 0.0f, 0.8f);
        }
    }
    if (with_light) {
        // The position is an offset from the prop, since the lamp becomes its child below. It
        // suits a post with an arm, with the light 6.72 up and 1.65 to the side, whatever the size
        // of the mesh.
        const std::uint64_t lamp = document.scene.spawn_mesh(name + " Luminaire",
                                                    placed(DVec3{1.65, 6.72, 0.0}, {0.28f, 0.14f, 0.28f}),
                                                    mesh_of(MeshKind::Sphere),
                                                    spawn_material({1.0f, 0.88f, 0.64f}, 0.25f, {2.4f, 2.112f, 1.536f}));
        if (Entity* e = document.scene.get(lamp)) {
            e->tag = "Light";
            e->point_light = light({1.0f, 0.88f, 0.64f}, 22.0f, 36.0f, 0.0f, false, true, 54.0f);
        }
        document.scene.set_parent(lamp, id);
    }
    // Passes the prop's id rather than the lamp's, so the selection lands on the parent.
    return finish_spawn(id, true, false, std::string(kSpawnTexts(SpawnText::Spawned3dProp, language)) + name);
}

std::uint64_t EditorState::spawn_quick_pickup(const std::string& item_id) {
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    const InventoryItem item = InventoryStore::make_catalog_item(item_id, 1);
    // One item id has its own colours; any other gets the green pair. The emissive values are the
    // base colour times 2.4, for example 0.75 to 1.8, so adjust both lines together.
    const bool nitro = item_id == "nitro_cell";
    const Rgb color = nitro ? Rgb{0.75f, 0.32f, 1.0f} : Rgb{0.22f, 0.96f, 0.58f};
    const Rgb emissive = nitro ? Rgb{1.8f, 0.768f, 2.4f} : Rgb{0.528f, 2.304f, 1.392f};
    const std::uint64_t id = document.scene.spawn_mesh("Loot: " + item.name_en,
                                              placed(DVec3{t.x + 4.0, 1.35, t.z - 6.0}, uniform(0.95f)),
                                              mesh_of(MeshKind::Cube), spawn_material(color, 0.25f, emissive));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "Pickup";
        PickupComponent p;
        // Keeps the id as it was passed in, while the entity's name comes from the catalogue
        // item's English name in either language. The language affects the toast alone.
        p.item_id = item_id;
        p.quantity = 1;
        p.pickup_radius_m = 3.4f;
        p.respawn_sec = 14.0f;
        p.cooldown_remaining = 0.0f;
        p.enabled = true;
        e->pickup = p;
        e->point_light = light(color, 9.0f, 16.0f, 1.8f);
    }
    return finish_spawn(id, true, false,
                        std::string(kSpawnTexts(SpawnText::LootPickup, language)) + (is_turkish(language) ? item.name_tr : item.name_en));
}

std::uint64_t EditorState::spawn_ai_guard(bool hostile) {
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    // Baked on first need, when the grid has no size; an existing grid is reused as it is, so
    // geometry added since then is not picked up here. It comes before the guard is spawned, so
    // the guard itself is not part of the scene being baked.
    if (services.nav_grid.width == 0 || services.nav_grid.height == 0) services.nav_grid.bake_from_scene(document.scene, t, 96.0f, 2.0f, 0.85f);
    const DVec3 p{t.x - 6.0, 0.0, t.z - 12.0};
    // With the target at the origin the guard starts at (-6, 0, -12) and patrols to (16, 0, -2).
    const DVec3 goal{p.x + 22.0, p.y, p.z + 10.0};
    const std::uint64_t id = document.scene.spawn_mesh(hostile ? "AI Syndicate Guard" : "AI Scout Drone", placed(p, uniform(1.0f)),
                                              mesh_of(MeshKind::Imported, "humanoid_demo"),
                                              spawn_material(hostile ? Rgb{0.92f, 0.24f, 0.28f} : Rgb{0.28f, 0.8f, 0.96f},
                                                             0.55f));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "AiAgent";
        AnimationPlayerComponent anim;
        anim.active_clip = "Run";
        e->animation = anim;
        // The brain and the nav agent below hold the same route twice: home_pos and start_anchor
        // are the spawn point, patrol_target and goal the far end, and both carry the speed 5.5.
        // Change them in pairs.
        AiBrainComponent brain;
        brain.state = AiBrainState::Patrol;
        brain.sight_range_m = 26.0f;
        brain.fov_deg = 92.0f;
        brain.patrol_speed_mps = 5.5f;
        brain.chase_speed_mps = 11.5f;
        brain.alert_timer = 0.0f;
        brain.home_pos = p;
        brain.patrol_target = goal;
        brain.hostile = hostile;
        brain.enabled = true;
        e->ai_brain = brain;
        NavAgentComponent agent;
        agent.goal = goal;
        agent.start_anchor = p;
        agent.speed_mps = 5.5f;
        agent.arrival_radius_m = 1.35f;
        agent.active = true;
        agent.loop_patrol = true;
        agent.path = services.nav_grid.find_path(p, goal);
        // The first point of a path is where the guard already stands, so it heads for the second.
        // An empty path or one with a single point keeps index 0, which avoids an index past the
        // end.
        agent.path_index = agent.path.size() > 1 ? 1 : 0;
        e->nav_agent = std::move(agent);
    }
    return finish_spawn(id, true, true,
                        std::string(kSpawnTexts(SpawnText::SpawnedAiGuardFsm, language)));
}

std::uint64_t EditorState::spawn_physics_pendulum() {
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    const std::uint64_t id = document.scene.spawn_mesh("Bullet Pendulum Orb", placed(DVec3{t.x + 2.6, 3.8, t.z - 10.0}, uniform(1.5f)),
                                              mesh_of(MeshKind::Sphere),
                                              spawn_material({0.24f, 0.88f, 1.0f}, 0.25f, {0.384f, 1.408f, 1.6f}));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "JointProp";
        // Bounces far more than the other props, with a restitution of 0.55 against the default of
        // 0.08. The radius is half of the 1.5 scale.
        e->physics = body(RigidBodyKind::Dynamic, ColliderKind::Sphere, {0.75f, 0.75f, 0.75f}, 0.75f, 30.0f, 0.8f, 0.55f);
        PhysicsJointComponent j;
        j.kind = JointKind::DistanceSpring;
        j.target_entity = 0;
        // Straight above the target, while the orb hangs 2.6 to the side and 5.7 lower. That is a
        // distance of about 6.265, slightly over max_dist_m, so the orb starts off the vertical
        // with the joint drawn tight and begins to swing.
        j.world_anchor = DVec3{t.x, 9.5, t.z - 10.0};
        j.min_dist_m = 0.5f;
        j.max_dist_m = 6.2f;
        j.spring_hz = 4.0f;
        j.damping = 0.15f;
        j.enabled = true;
        e->joint = j;
    }
    return finish_spawn(id, true, true,
                        std::string(kSpawnTexts(SpawnText::SpawnedBullet3dPendulum, language)));
}

std::uint64_t EditorState::spawn_hinge_gate() {
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    const std::uint64_t id = document.scene.spawn_mesh("Bullet Hinge Barrier", placed(DVec3{t.x - 0.2, 1.4, t.z - 12.0}, {5.4f, 1.6f, 0.4f}),
                                              mesh_of(MeshKind::Cube),
                                              spawn_material({1.0f, 0.68f, 0.18f}, 0.25f, {0.8f, 0.544f, 0.144f}));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "JointProp";
        e->physics = body(RigidBodyKind::Dynamic, ColliderKind::Box, {2.7f, 0.8f, 0.2f}, 0.5f, 45.0f, 0.72f);
        PhysicsJointComponent j;
        j.kind = JointKind::HingeY;
        j.target_entity = 0;
        // The gate's centre is at -0.2 and its half width is 2.7, so its edge lies at -2.9. The
        // anchor at -3.0 is just outside that edge, which makes the gate turn about its end and
        // not its middle. A new width or position needs a new anchor.
        j.world_anchor = DVec3{t.x - 3.0, 1.4, t.z - 12.0};
        j.min_dist_m = 0.0f;
        j.max_dist_m = 0.0f;
        j.spring_hz = 0.0f;
        j.damping = 0.2f;
        j.enabled = true;
        e->joint = j;
    }
    return finish_spawn(id, true, true,
                        std::string(kSpawnTexts(SpawnText::SpawnedBulletHingeGate, language)));
}

std::uint64_t EditorState::spawn_audio_beacon() {
    const SceneChangeScope change(document);
    const DVec3& t = viewport.camera.target;
    const std::uint64_t id = document.scene.spawn_mesh("3D Spatial Audio Beacon", placed(DVec3{t.x, 1.5, t.z - 8.0}, {0.85f, 1.6f, 0.85f}),
                                              mesh_of(MeshKind::Cylinder),
                                              spawn_material({0.68f, 0.36f, 1.0f}, 0.25f, {1.496f, 0.792f, 2.2f}));
    if (Entity* e = document.scene.get(id)) {
        e->tag = "AudioBeacon";
        AudioEmitterComponent a;
        a.preset_index = 9;
        a.gain = 0.7f;
        a.max_dist_m = 70.0f;
        a.interval_sec = 2.8f;
        a.timer_sec = 0.2f;
        a.enabled = true;
        a.clip_id.clear();
        e->audio_emitter = a;
        // Uses the base colour of the cylinder. The cylinder's glow is that colour times 2.2, for
        // example 0.68 to 1.496.
        e->point_light = light({0.68f, 0.36f, 1.0f}, 10.0f, 18.0f, 2.2f);
    }
    return finish_spawn(id, true, true,
                        std::string(kSpawnTexts(SpawnText::Spawned3dSpatialAudio, language)));
}

std::uint64_t EditorState::fire_camera_projectile(const RendererLink* renderer) {
    const SceneChangeScope change(document);  // the orbs are entities of the scene
    // The mode is stored as a small integer; cycle_launcher_mode writes it with the opposite cast.
    const LauncherSpec& launcher = launcher_spec(static_cast<LauncherMode>(gameplay.launcher_mode));
    gameplay.projectile_speed = launcher.speed;
    const DVec3 eye = camera_eye_world();
    const DVec3& t = viewport.camera.target;
    Vec3 n{static_cast<float>(t.x - eye.x), static_cast<float>(t.y - eye.y), static_cast<float>(t.z - eye.z)};
    const float nlen = length(n);
    // When the eye sits on the target there is no aim, and the shot goes straight up rather than
    // dividing by zero.
    n = nlen > 0.000001f ? Vec3{n.x / nlen, n.y / nlen, n.z / nlen} : Vec3{0.0f, 1.0f, 0.0f};
    // The yaw is in radians here. The vector (c, 0, -s) points sideways in the ground plane and
    // spreads the shots; at a yaw of 0 it is +x.
    const float s = std::sin(viewport.camera.yaw);
    const float c = std::cos(viewport.camera.yaw);
    const DVec3 muzzle{eye.x + 3.2 * n.x, eye.y + 3.2 * n.y, eye.z + 3.2 * n.z};
    const int count = launcher.projectile_count;
    const bool multi = count >= 2;
    std::uint64_t last = 0;
    // A launcher with a count of 0 still fires one shot, so last is set to the result of a launch.
    for (int i = 0; i < std::max(count, 1); ++i) {
        // Centres the fan on the aim. Three shots with a spread of 0.1 get -0.1, 0 and 0.1; two
        // get -0.05 and 0.05. A single shot has no offset.
        const float e = multi ? (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * launcher.spread : 0.0f;
        // Adds a lift of 0.2, and more for the outer shots. A level aim of (0, 0, -1) becomes (0,
        // 0.2, -1), about 11 degrees upward.
        Vec3 v{n.x + c * e, n.y + 0.2f + 0.25f * std::fabs(e), n.z - s * e};
        const float vlen = length(v);
        // Scaled back to length 1 after the lift and the spread, so that the shots of a fan all
        // leave at launcher.speed.
        v = vlen > 0.000001f ? Vec3{v.x / vlen, v.y / vlen, v.z / vlen} : Vec3{0.0f, 1.0f, 0.0f};
        v = Vec3{v.x * launcher.speed, v.y * launcher.speed, v.z * launcher.speed};
        // Moves the starting points apart along the same sideways vector, so the orbs do not start
        // inside one another: an offset of 0.1 shifts a shot by 0.4.
        const DVec3 at{muzzle.x + 4.0 * c * e, muzzle.y, muzzle.z - 4.0 * s * e};
        last = services.physics.launch_projectile(document.scene, services.world_streamer.origin, at, v, launcher.radius, launcher.mass);
    }
    // Trauma adds up over shots and is held at 1, so rapid fire cannot raise it without limit.
    viewport.camera.trauma = std::clamp(viewport.camera.trauma + (multi ? 0.4f : 0.26f), 0.0f, 1.0f);
    emit_sparks(renderer, muzzle, multi ? 1.4f : 0.9f);
    play_sound_3d(SfxPreset::PlasmaLaser, muzzle, 0.85f, 110.0f);
    const std::string label = is_turkish(language) ? launcher.label_tr : launcher.label_en;
    gameplay.floating_texts.emit(muzzle, label, Vec3{1.0f, 0.86f, 0.25f}, 0.85f);
    gameplay.achievements.record_progress("sharpshooter", 1);
    toast("Fired " + label + " (#" + std::to_string(last) + ")");
    return last;
}

std::uint64_t EditorState::stamp_level_brush(const DVec3& p) {
    // Brush 0 means that none is chosen: the call leaves before the camera is touched or the click
    // is played.
    if (viewport.level_brush == 0) return 0;
    // The spawn commands place things relative to the camera target, so the target is moved for
    // the duration of the call and put back after the switch. A return from inside the switch
    // would leave the user's camera displaced.
    const DVec3 saved = viewport.camera.target;
    std::uint64_t id = 0;
    // The offsets cancel those of the called command. A prop lands 8 toward -z of the target, so
    // the target goes to +8 and the prop ends at p; a guard's (-6, -12) is met with (6, 12).
    // Changing a placement in one of those commands means changing its case here.
    const auto at = [&](double dx, double dz) { viewport.camera.target = DVec3{p.x + dx, p.y, p.z + dz}; };
    switch (viewport.level_brush) {
        case 1: at(0, 8); id = spawn_prop_mesh("stylized_tree", false); break;
        case 2: at(0, 8); id = spawn_prop_mesh("street_lamp", true); break;
        // Built here because the wall command makes six crates at once. The crate needs no shift
        // of the target, as it is placed straight from p, with its height fixed at 1.05 so that
        // the collider's underside is at 0.05.
        case 3: {
            const SceneChangeScope change(document);
            id = document.scene.spawn_mesh("Destructible Crate", placed(DVec3{p.x, 1.05, p.z}, {2.0f, 2.0f, 1.4f}),
                                  mesh_of(MeshKind::Cube),
                                  spawn_material({0.86f, 0.42f, 0.22f}, 0.55f, {0, 0, 0}, "brick_facade"));
            if (Entity* e = document.scene.get(id)) {
                e->tag = "Destructible";
                e->physics = body(RigidBodyKind::Dynamic, ColliderKind::Box, {1.0f, 1.0f, 0.7f}, 0.5f, 42.0f, 0.72f);
                DestructibleComponent d;
                d.health = 30.0f;
                d.max_health = 30.0f;
                d.shard_count = 6;
                e->destructible = d;
            }
            select_single(id);
            break;
        }
        case 4: at(-4, 6); id = spawn_quick_pickup("repair_kit"); break;
        case 5: at(6, 12); id = spawn_ai_guard(true); break;
        case 6: at(0, 8); id = spawn_prop_mesh("concrete_barrier", false); break;
        case 7: at(0, 8); id = spawn_prop_mesh("cyber_billboard", false); break;
        case 8: at(0, 10); id = spawn_quick_trigger(TriggerVolumeKind::Teleport); break;
        case 9: at(0, 10); id = spawn_quick_trigger(TriggerVolumeKind::SpeedBoost); break;
        case 10: at(0, 8); id = spawn_prop_mesh("watchtower", false); break;
        case 11: at(0, 8); id = spawn_prop_mesh("drone_pad", false); break;
        case 12: at(0, 8); id = spawn_prop_mesh("floodlight_tower", true); break;
        case 13: at(0, 8); id = spawn_prop_mesh("neon_archway", false); break;
        // An unknown brush spawns nothing and returns 0, but still goes through the restore and
        // the click below.
        default: break;
    }
    viewport.camera.target = saved;
    play_sound(SfxPreset::GlassUiClick, 0.65f);
    return id;
}

void EditorState::cycle_launcher_mode() {
    const LauncherMode next = next_launcher_mode(static_cast<LauncherMode>(gameplay.launcher_mode));
    gameplay.launcher_mode = static_cast<std::uint8_t>(next);
    play_sound(SfxPreset::GlassUiClick, 0.75f);
    const LauncherSpec& spec = launcher_spec(next);
    toast(std::string("Launcher -> ") + (is_turkish(language) ? spec.label_tr : spec.label_en));
}

void EditorState::toggle_gravity_grab() {
    // The same command grabs and lets go. Zero velocity makes this a drop; throw_grabbed_body
    // calls the same function with a speed.
    if (services.physics.grabbed_entity()) {
        services.physics.release_or_throw_grabbed(Vec3{0.0f, 0.0f, 0.0f});
        toast("GravityGrab: Released prop");
        return;
    }
    const FloatingOrigin& origin = services.world_streamer.origin;
    // The ray is built relative to the floating origin, which keeps its floats small. A target at
    // x 100002.5 with the origin at 100000 becomes 2.5. Eye and target must be in the same space,
    // so neither can be swapped for a world position.
    const Vec3 eye = viewport.camera.eye_local(origin.origin);
    const Vec3 target{static_cast<float>(viewport.camera.target.x - origin.origin.x),
                      static_cast<float>(viewport.camera.target.y - origin.origin.y),
                      static_cast<float>(viewport.camera.target.z - origin.origin.z)};
    Vec3 dir{target.x - eye.x, target.y - eye.y, target.z - eye.z};
    const float len = length(dir);
    dir = len > 0.000001f ? Vec3{dir.x / len, dir.y / len, dir.z / len} : Vec3{0.0f, 1.0f, 0.0f};
    // The reach is 40 along the ray. A hit gives the id of the entity now held; with no hit
    // nothing is grabbed and the user is told so.
    if (const auto hit = services.physics.grab_body_raycast(Ray3{eye, dir}, document.scene, origin, 40.0f)) {
        play_sound(SfxPreset::GlassUiClick, 0.85f);
        toast("GravityGrab: Locked Entity #" + std::to_string(*hit) + " ([V] Throw!)");
    } else {
        toast(std::string(kSpawnTexts(SpawnText::GravitygrabNoDynamicBullet, language)));
    }
}

bool EditorState::throw_grabbed_body() {
    // Checked first, so that without a held body there is no shake, sound or text and the caller
    // learns that nothing was thrown.
    if (!services.physics.grabbed_entity()) return false;
    const DVec3 eye = camera_eye_world();
    Vec3 d{static_cast<float>(viewport.camera.target.x - eye.x), static_cast<float>(viewport.camera.target.y - eye.y),
           static_cast<float>(viewport.camera.target.z - eye.z)};
    const float len = length(d);
    // The lift is added to the unit vector, so it weighs the same however far away the target is.
    // This leaves the length off 1, hence the second normalisation.
    d = len > 0.000001f ? Vec3{d.x / len, d.y / len + 0.14f, d.z / len} : Vec3{0.0f, 1.14f, 0.0f};
    const float len2 = length(d);
    // A level aim gives (0, 0.14, -1) with a length of about 1.01, and so a velocity of roughly
    // (0, 5.3, -37.6), whose length is 38. The toast repeats that speed as text.
    const Vec3 v = len2 > 0.000001f ? Vec3{d.x / len2 * 38.0f, d.y / len2 * 38.0f, d.z / len2 * 38.0f}
                                    : Vec3{0.0f, 38.0f, 0.0f};
    services.physics.release_or_throw_grabbed(v);
    viewport.camera.trauma = std::clamp(viewport.camera.trauma + 0.32f, 0.0f, 1.0f);
    play_sound(SfxPreset::NitroBoost, 0.85f);
    gameplay.floating_texts.emit(DVec3{viewport.camera.target.x, viewport.camera.target.y + 1.5, viewport.camera.target.z}, "THROW!!",
                        Vec3{0.3f, 0.92f, 1.0f}, 1.0f);
    toast("GravityGrab: Threw Prop (38 m/s)!");
    return true;
}

std::uint64_t EditorState::fire_shockwave(const RendererLink* renderer) {
    DVec3 centre = viewport.camera.target;
    // The blast is centred on the player when the scene has one, otherwise on the camera's target.
    // The world transform is used so that a player under a parent is found at its real place.
    if (const auto player = document.scene.active_player_entity()) centre = document.scene.world_transform(*player).position;
    // The centre is given in world space along with the floating origin. The result is the number
    // of bodies pushed, which is shown and returned; with 0 the sparks, the sound and the shake
    // still follow.
    const std::uint64_t pushed = services.physics.apply_radial_impulse(centre, document.scene, services.world_streamer.origin, 28.0f, 18.0f);
    emit_sparks(renderer, DVec3{centre.x, centre.y + 1.0, centre.z}, 1.8f);
    play_sound_3d(SfxPreset::ExplosionBoom, centre, 0.95f, 120.0f);
    viewport.camera.trauma = std::clamp(viewport.camera.trauma + 0.62f, 0.0f, 1.0f);
    toast("Shockwave Impulse -> " + std::to_string(pushed) + " Bullet bodies!");
    return pushed;
}

}  // namespace quor::editor
