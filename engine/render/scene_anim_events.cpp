/*
 * Collects the clip markers that visible, playing entities passed between their previous and
 * current clip times. It reads the times left in each animation component and changes nothing, so
 * the player must have been advanced beforehand.
 */
#include "engine/render/scene_anim_events.h"

#include "engine/scene/scene.h"
#include "engine/assets/anim_events.h"
#include "engine/assets/asset_registry.h"

namespace quor {

std::vector<FiredAnimEvent> step_scene_anim_events(const Scene& scene, const AssetRegistry& registry) {
    std::vector<FiredAnimEvent> out;
    for (const Entity& e : scene.entities) {
        if (!e.animation.has_value() || !e.visible || !e.mesh.has_value()) continue;
        const AnimationPlayerComponent& player = *e.animation;
        // The negated comparison skips a clock that stood still, ran backwards or holds NaN.
        if (!player.playing || !(player.time_sec > player.previous_time_sec)) continue;
        const MeshAsset* mesh = registry.get(e.mesh->key());
        if (mesh == nullptr || mesh->skeleton.bones.empty() || mesh->skeleton.clips.empty()) continue;
        const AnimationClip* clip = mesh->skeleton.find_clip(player.active_clip);
        if (clip == nullptr || clip->events.empty()) continue;
        const std::vector<AnimEventMarker> crossed =
            collect_crossed_anim_events(*clip, player.previous_time_sec, player.time_sec);
        if (crossed.empty()) continue;
        // Looked up once per entity, after a crossing is certain, and shared by its markers.
        const DVec3 position = scene.world_transform(e.id).position;
        for (const AnimEventMarker& m : crossed) {
            out.push_back(FiredAnimEvent{e.id, clip->name, m.time, m.name, m.kind, position});
        }
    }
    return out;
}

}  // namespace quor
