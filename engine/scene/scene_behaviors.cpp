/*
 * Moves, lights and animates entities in place, from their own components and the frame time. One
 * step writes transforms, emissive colours and point light intensities from the behaviour part;
 * the other derives a speed, picks a clip from it and advances the clip player's blend and clock.
 * Neither step calls the other, and both skip entities whose part is absent or disabled.
 */
#include "engine/scene/scene_behaviors.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace quor {

std::uint64_t step_scene_behaviors(Scene& scene, float dt, double t, const DVec3& player_pos) {
    const float tf = static_cast<float>(t);
    std::uint64_t stepped = 0;
    for (auto& e : scene.entities) {
        if (!e.behavior || !e.behavior->enabled) continue;
        ++stepped;
        const BehaviorComponent& b = *e.behavior;
        auto& pos = e.transform.position;
        switch (b.kind) {
            case BehaviorKind::RotateY: {
                const Quat q = Quat::from_euler_yxz_deg(Vec3{0.0f, dt * b.speed * 45.0f, 0.0f});
                // Multiplying on the right turns about the entity's own Y axis; normalizing stops
                // rounding error from building up over many frames.
                e.transform.rotation = (e.transform.rotation * q).normalized();
                break;
            }
            case BehaviorKind::BobFloat:
                // Adds the slope of amplitude * sin(speed * t) times dt, so the entity sways
                // around where it was placed without a stored rest position.
                pos.y += dt * (b.speed * (b.amplitude * std::cos(b.speed * tf)));
                break;
            case BehaviorKind::PatrolPingPong:
                pos.x += dt * (b.speed * (b.amplitude * std::cos(b.speed * tf)));
                break;
            case BehaviorKind::ProximityBeacon: {
                const double dx = pos.x - player_pos.x;
                const double dy = pos.y - player_pos.y;
                const double dz = pos.z - player_pos.z;
                const float d = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
                float r = b.trigger_radius_m;
                // Keeps the division below away from zero and negative radii.
                if (r < 1.0f) r = 1.0f;
                // 1 at the entity, falling linearly to 0 at the radius: d = 2.5 with r = 10 gives
                // 0.75, hence a light intensity of 31.
                const float g = std::clamp(1.0f - d / r, 0.0f, 1.0f);
                const float h = g * (b.amplitude * 2.0f + 2.5f) + 0.25f;
                const auto& c = e.material.base_color;
                e.material.emissive = {c[0] * h, c[1] * h, c[2] * h};
                if (e.point_light) e.point_light->intensity = g * 36.0f + 4.0f;
                break;
            }
            case BehaviorKind::StadiumFloodStrobe: {
                // s swings between 0.1 and 1.0; adding the id shifts the phase so that neighbours
                // do not flash together.
                const float s = std::sin(b.speed * tf * 6.0f + static_cast<float>(e.id)) * 0.45f + 0.55f;
                if (e.point_light) e.point_light->intensity = s * 26.0f * b.amplitude + 14.0f;
                const float em = s * 2.2f + 1.2f;
                e.material.emissive = {em, 0.95f * em, 0.85f * em};
                break;
            }
            default:
                break;  // unknown kinds are counted and do nothing
        }
    }
    return stepped;
}

std::uint64_t step_scene_animators(Scene& scene, float dt) {
    // Written as a negation so that a NaN dt is refused too.
    if (!(dt > 0.0f)) return 0;
    std::uint64_t stepped = 0;
    for (auto& e : scene.entities) {
        if (!e.animator || !e.animator->enabled) continue;
        AnimatorStateMachineComponent& a = *e.animator;
        if (a.action_timer_sec > 0.0f) a.action_timer_sec = std::max(a.action_timer_sec - dt, 0.0f);

        float v = a.current_speed_mps;
        // The fastest source wins; fabs lets a reversing vehicle count, and 36 km/h becomes 10
        // m/s.
        if (e.vehicle) v = std::max(v, std::fabs(e.vehicle->current_speed_kmh) / 3.6f);
        if (e.nav_agent && e.nav_agent->active && !e.nav_agent->path.empty()) v = std::max(v, e.nav_agent->speed_mps);
        if (e.ai_brain && e.ai_brain->enabled) {
            const auto st = e.ai_brain->state;
            if (st == AiBrainState::Chase || st == AiBrainState::Flee)
                v = std::max(v, e.ai_brain->chase_speed_mps);
            else if (st == AiBrainState::Patrol)
                v = std::max(v, e.ai_brain->patrol_speed_mps);
        }

        if (!e.animation) {
            AnimationPlayerComponent player;
            player.active_clip = a.idle_clip;
            e.animation = std::move(player);
        }
        AnimationPlayerComponent& p = *e.animation;

        const std::string* clip = &a.idle_clip;
        // A running action outranks speed. An empty clip name falls through to the next slower
        // choice, so a fast entity without a run clip walks.
        if (a.action_timer_sec > 0.0f && !a.action_clip.empty())
            clip = &a.action_clip;
        else if (v >= a.run_speed_threshold && !a.run_clip.empty())
            clip = &a.run_clip;
        else if (v >= a.walk_speed_threshold && !a.walk_clip.empty())
            clip = &a.walk_clip;
        if (!clip->empty() && *clip != p.active_clip) p.transition_to(*clip, a.blend_duration_sec);

        if (p.blend_weight > 0.0f) {
            // Linear fade: a duration of 0.2 with dt 0.05 takes off 0.25 per step. The 0.02 floor
            // prevents division by zero.
            p.blend_weight = std::max(p.blend_weight - dt / std::max(p.blend_duration, 0.02f), 0.0f);
            if (p.blend_weight <= 0.001f) {
                p.blend_weight = 0.0f;
                p.previous_clip.clear();
            }
        }
        if (p.playing) {
            p.previous_time_sec = p.time_sec;
            // A negative speed holds the clip still instead of playing it backwards.
            p.time_sec += dt * std::max(p.speed, 0.0f);
        }
        ++stepped;
    }
    return stepped;
}

}  // namespace quor
