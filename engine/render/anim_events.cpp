/*
 * Finds the clip markers passed in one time step and gathers them for a whole scene. The scene
 * step reads both the previous and the current time of each player, so it has to run while the two
 * still frame the latest step.
 */
#include "engine/render/anim_events.h"

#include <algorithm>
#include <cmath>

namespace quor {

std::vector<AnimEventMarker> collect_crossed_anim_events(const AnimationClip& clip, float t0, float t1) {
    std::vector<AnimEventMarker> out;
    const float d = clip.duration;
    // The negated comparisons also turn away NaN times and durations.
    if (clip.events.empty() || !(t1 > t0) || !(d > 1e-4f)) return out;
    // A step of a whole clip or more reports each marker once, however many loops it spans.
    if (t1 - t0 >= d) return clip.events;
    float u0 = std::fmod(t0, d);
    float u1 = std::fmod(t1, d);
    // fmod keeps the sign of its first argument, so -0.25 in a 1 s clip becomes 0.75.
    if (u0 < 0.0f) u0 += d;
    if (u1 < 0.0f) u1 += d;
    u0 /= d;
    u1 /= d;
    for (const AnimEventMarker& m : clip.events) {
        const float e = std::clamp(m.time, 0.0f, 1.0f);
        // The start is excluded and the end included, so consecutive steps do not fire a border
        // marker twice. With d = 2, a step from 1.8 to 2.2 gives u0 = 0.9 and u1 = 0.1, and the
        // second form takes markers above 0.9 or up to 0.1.
        const bool crossed = u0 <= u1 ? (u0 < e && e <= u1) : (e > u0 || e <= u1);
        if (crossed) out.push_back(m);
    }
    return out;
}

}  // namespace quor

#include "engine/core/scene.h"
#include "engine/render/asset_registry.h"

namespace quor {

std::vector<FiredAnimEvent> step_scene_anim_events(const Scene& scene, const AssetRegistry& registry) {
    std::vector<FiredAnimEvent> out;
    for (const Entity& e : scene.entities) {
        if (!e.visible || !e.mesh.has_value() || !e.animation.has_value()) continue;
        const AnimationPlayerComponent& player = *e.animation;
        if (!player.playing || !(player.time_sec > player.previous_time_sec)) continue;
        const MeshAsset* mesh = registry.get(e.mesh->key());
        if (mesh == nullptr || mesh->skeleton.bones.empty() || mesh->skeleton.clips.empty()) continue;
        const AnimationClip* clip = mesh->skeleton.find_clip(player.active_clip);
        if (clip == nullptr || clip->events.empty()) continue;
        const std::vector<AnimEventMarker> crossed =
            collect_crossed_anim_events(*clip, player.previous_time_sec, player.time_sec);
        if (crossed.empty()) continue;
        const DVec3 position = scene.world_transform(e.id).position;
        for (const AnimEventMarker& m : crossed) {
            out.push_back(FiredAnimEvent{e.id, clip->name, m.time, m.name, m.kind, position});
        }
    }
    return out;
}

}  // namespace quor
