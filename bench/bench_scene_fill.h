// What the scene benchmarks share: a scene of many entities with a mix of parts, and the thread's CPU clock.
#pragma once

#include <ctime>
#include <string>

#include "engine/scene/scene.h"

namespace quor::bench {

/// Thread CPU time in milliseconds: on a shared machine it leaves out the time the thread waits for a core.
inline double thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

/// Adds `count` entities named "Entity <i>" in a row, each with a mesh, a material and a body, and by turns a light,
/// a behaviour, a brain, a camera, a navigation agent, a trigger, an emitter and a parent (the entity before it).
inline void fill_bench_scene(Scene& scene, int count) {
    for (int i = 0; i < count; ++i) {
        Transform64 t;
        t.position = {i * 1.25, (i % 7) * 0.5, -i * 0.75};
        t.rotation = Quat::from_euler_yxz_deg({float(i % 90), float(i % 360), 0.0f});
        t.scale = {1.0f + (i % 5) * 0.1f, 1.0f, 1.0f};
        const auto id = scene.spawn("Entity " + std::to_string(i), t);
        Entity& e = *scene.get(id);
        e.mesh = MeshRef{};
        e.mesh->asset_id = "mesh_" + std::to_string(i % 40);
        e.material.metallic = 0.1f + (i % 10) * 0.05f;
        e.physics = PhysicsBodyComponent{};
        e.physics->mass_kg = 1.0f + i % 13;
        if (i % 2 == 0) e.point_light = PointLightComponent{};
        if (i % 3 == 0) e.behavior = BehaviorComponent{};
        if (i % 4 == 0) e.ai_brain = AiBrainComponent{};
        if (i % 5 == 0) e.camera = CameraComponent{};
        if (i % 6 == 0) e.nav_agent = NavAgentComponent{};
        if (i % 7 == 0) e.trigger_volume = TriggerVolumeComponent{};
        if (i % 8 == 0) e.particle_emitter = ParticleEmitterComponent{};
        if (i > 0 && i % 9 == 0) e.parent = id - 1;
    }
}

/// A scene named "Bench City" of `count` entities of `fill_bench_scene`.
inline Scene make_bench_scene(int count) {
    Scene scene("Bench City");
    fill_bench_scene(scene, count);
    return scene;
}

/// A scene of `count` bare entities: a name and a pose each, nothing else.
inline Scene make_bare_scene(int count) {
    Scene scene("Bare City");
    for (int i = 0; i < count; ++i) {
        Transform64 t;
        t.position = {i * 1.25, (i % 7) * 0.5, -i * 0.75};
        scene.spawn("Entity " + std::to_string(i), t);
    }
    return scene;
}

}  // namespace quor::bench
