/*
 * Draws the editor's helper shapes for scene components: routes, trigger boxes, sight cones,
 * joints, pickups and sound emitters, plus the launch arc and spline paths. Shapes are built in
 * world space with double positions, then projected through the overlay view into a draw sink. The
 * scene-wide function filters by visibility and hands each entity to the per-entity one, which
 * works out the world transform once and shares it among the component helpers. The scene is only
 * read; animation comes from the clock passed in.
 */
#include "editor/overlays/debug_gizmo_overlays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/assets/spline.h"
#include "engine/physics/physics_simulation.h"
#include "engine/scene/scene.h"

namespace quor::editor {
namespace {

constexpr float kGizmoPi = 3.1415927f;

DVec3 gizmo_raised(DVec3 p, double dy) { return DVec3{p.x, p.y + dy, p.z}; }
// The offset is a float but the sum is made in double, so a position far from the origin keeps its
// precision.
DVec3 gizmo_plus(DVec3 p, Vec3 v) { return DVec3{p.x + v.x, p.y + v.y, p.z + v.z}; }

void gizmo_nav_route(DrawSink& sink, const OverlayView& view, const NavAgentComponent& agent) {
    const std::vector<DVec3>& path = agent.path;
    // A path with a single point draws nothing at all, not even its marker.
    if (path.size() < 2) return;
    for (std::size_t k = 1; k < path.size(); ++k) {
        const DVec3 a = gizmo_raised(path[k - 1], 0.35), b = gizmo_raised(path[k], 0.35);
        // Each leg is a polyline of its own with its midpoint added: from x 0 to x 10 it also
        // passes through 5.
        const std::array<DVec3, 3> segment = {a, DVec3{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5}, b};
        draw_world_polyline(sink, view, segment, Rgba8{48, 238, 255, 230}, 2.5f);
    }
    for (std::size_t k = 0; k < path.size(); ++k) {
        const auto p = view.screen_point(gizmo_raised(path[k], 0.35));
        // A waypoint with no screen position loses only its marker; the numbering goes on, so the
        // larger yellow marker still belongs to the last point of the path.
        if (!p) continue;
        const bool last = k + 1 == path.size();
        sink.circle_filled(*p, last ? 6.0f : 3.5f, last ? Rgba8{255, 215, 70, 245} : Rgba8{56, 245, 255, 220}, 0);
    }
}

void gizmo_trigger_box(DrawSink& sink, const OverlayView& view, const TriggerVolumeComponent& t, DVec3 position,
                 Quat rotation) {
    const Vec3 h = t.half_extents;
    std::array<std::optional<Vec2>, 8> corners;
    for (int k = 0; k < 8; ++k) {
        // The corner number encodes the signs: bit 0 picks x, bit 1 picks y and 4 or more picks
        // positive z. Corner 5 is therefore +x, -y, +z. The offset is turned by the entity's
        // rotation before the position is added.
        const Vec3 local{(k & 1) ? h.x : -h.x, (k & 2) ? h.y : -h.y, k < 4 ? -h.z : h.z};
        corners[static_cast<std::size_t>(k)] = view.screen_point(gizmo_plus(position, rotation.rotate(local)));
    }
    const auto kind = static_cast<std::uint8_t>(t.kind);
    // Kinds 1 and 4 have their own colours; every other kind shares the violet.
    const Rgba8 colour = kind == 1 ? Rgba8{80, 245, 145, 215} : kind == 4 ? Rgba8{255, 115, 64, 215}
                                                                           : Rgba8{198, 118, 255, 215};
    // Each pair differs in exactly one bit of the corner number: four edges along x, then four
    // along y, then four along z. This table and the corner numbering have to change together.
    static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                          {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& edge : kEdges) {
        const auto& a = corners[static_cast<std::size_t>(edge[0])];
        const auto& b = corners[static_cast<std::size_t>(edge[1])];
        // An edge with an end that has no screen position is left out, while the others are still
        // drawn.
        if (a && b) sink.line(*a, *b, colour, 1.8f);
    }
    // The height uses the unrotated half extent, so the label stays straight above the centre
    // however the box is turned.
    if (const auto p = view.screen_point(DVec3{position.x, position.y + h.y + 0.5, position.z}))
        sink.text(*p, colour, t.label);
}

void gizmo_vision_cone(DrawSink& sink, const OverlayView& view, const AiBrainComponent& brain, DVec3 position,
                 Quat rotation) {
    // Local -Z is forward. Only its horizontal part is used below, so the cone stays level when
    // the entity pitches.
    Vec3 f = rotation.rotate(Vec3{0.0f, 0.0f, -1.0f});
    float fx = f.x, fz = f.z;
    const float len = std::sqrt(fx * fx + fz * fz);
    // Looking almost straight up or down leaves next to no horizontal length, so the division is
    // skipped.
    if (len > 1e-6f) {
        fx /= len;
        fz /= len;
    }
    // The angle runs from +Z towards +X, which is why the arc below takes sin for x and cos for z.
    // An unrotated entity gets a heading of pi and its cone points along -Z.
    const float heading = std::atan2(fx, fz);
    // Half the view angle in radians, held between 7.5 degrees and a half turn: 90 gives 45
    // degrees, and 10 is treated as 15 and gives 7.5.
    const float half = brain.fov_deg < 15.0f    ? 0.1308997f
                       : brain.fov_deg > 360.0f ? kGizmoPi
                                                : brain.fov_deg * 0.5f * 0.017453292f;
    // clamp would let a NaN through, so that case is replaced by the shortest range first.
    const float range = std::isnan(brain.sight_range_m) ? 2.0f : std::clamp(brain.sight_range_m, 2.0f, 80.0f);
    const double y = position.y + 0.35;
    const auto state = static_cast<std::uint8_t>(brain.state);
    const Rgba8 colour = state == 2   ? Rgba8{255, 214, 68, 210}
                         : state == 3 ? Rgba8{255, 76, 92, 220}
                         : state == 4 ? Rgba8{204, 118, 255, 210}
                                      : Rgba8{64, 224, 255, 195};
    const DVec3 c{position.x, y, position.z};
    // Eleven points bound ten equal pieces, with both ends on the cone's sides. For a 90 degree
    // view the points are 9 degrees apart.
    std::array<DVec3, 11> arc;
    for (int i = 0; i <= 10; ++i) {
        const float a = heading - half + 2.0f * half * static_cast<float>(i) / 10.0f;
        arc[static_cast<std::size_t>(i)] = DVec3{position.x + static_cast<double>(range * std::sin(a)), y,
                                                 position.z + static_cast<double>(range * std::cos(a))};
    }
    const auto side = [&](const DVec3& end) {
        const std::vector<DVec3> edge = line_points(c, end, 4);
        draw_world_polyline(sink, view, edge, colour, 1.8f);
    };
    side(arc[0]);
    for (int i = 1; i <= 10; ++i) {
        if (i == 10) side(arc[10]);
        const std::array<DVec3, 2> segment = {arc[static_cast<std::size_t>(i - 1)], arc[static_cast<std::size_t>(i)]};
        draw_world_polyline(sink, view, segment, colour, 1.8f);
    }
}

void gizmo_joint_link(DrawSink& sink, const OverlayView& view, const Scene& scene, const PhysicsJointComponent& joint,
                DVec3 position) {
    DVec3 anchor = joint.world_anchor;
    // An id of 0 means no target. When the target is in the scene its current position replaces
    // the stored anchor; an id that no longer resolves falls back to that anchor.
    if (joint.target_entity != 0 && scene.get(joint.target_entity) != nullptr)
        anchor = scene.world_transform(joint.target_entity).position;
    const auto a = view.screen_point(anchor);
    const auto p = view.screen_point(position);
    // The line needs both ends on screen; without either one the marker and name are dropped too.
    if (!a || !p) return;
    sink.line(*a, *p, Rgba8{255, 208, 64, 230}, 2.4f);
    sink.circle_filled(*a, 5.5f, Rgba8{255, 212, 72, 245}, 0);
    // Any kind other than HingeY and Fixed is labelled SPRING.
    const char* name = joint.kind == JointKind::HingeY ? "HINGE" : joint.kind == JointKind::Fixed ? "WELD" : "SPRING";
    sink.text(Vec2{a->x + 8.0f, a->y - 7.0f}, Rgba8{255, 224, 110, 240}, name);
}

void gizmo_sound_pulse(DrawSink& sink, const OverlayView& view, const AudioEmitterComponent& emitter, std::uint64_t id,
                 DVec3 position, double clock) {
    // For a clock that is not negative the radius grows from 1.6 to just under 5.2 and then starts
    // again, about every 1.64 seconds. The id shifts the phase so that neighbouring emitters need
    // not pulse together: at clock 2, id 1 gives 5.4, which wraps to 1.8 and makes 3.4. The ring
    // is not the audible distance; the label gives that.
    const float r = std::fmod(static_cast<float>(clock) * 2.2f + static_cast<float>(id), 3.6f) + 1.6f;
    const Rgba8 colour{186, 118, 255, 210};
    const std::vector<DVec3> ring = ring_points(DVec3{position.x, position.y + 0.3, position.z}, r, 15);
    draw_world_polyline(sink, view, ring, colour, 1.8f);
    if (const auto p = view.screen_point(gizmo_raised(position, 1.6))) {
        char text[32];
        std::snprintf(text, sizeof text, "[SFX %.0fm]", static_cast<double>(emitter.max_dist_m));
        sink.text(*p, colour, text);
    }
}

}  // namespace

void draw_entity_gizmo(DrawSink& sink, const OverlayView& view, const Scene& scene, const Entity& e, double clock) {
    // Entities with nothing to draw leave before the world transform is computed. The list has to
    // match the draws below: a helper added there but not here would be skipped on an entity that
    // has no other listed component.
    const bool any = e.nav_agent || (e.trigger_volume && e.trigger_volume->enabled) || (e.ai_brain && e.ai_brain->enabled) ||
                     (e.pickup && e.pickup->enabled) || (e.joint && e.joint->enabled) ||
                     (e.audio_emitter && e.audio_emitter->enabled);
    if (!any) return;
    const Transform64 world = scene.world_transform(e.id);
    const DVec3 position = world.position;
    const Quat rotation = world.rotation;
    if (e.nav_agent) gizmo_nav_route(sink, view, *e.nav_agent);
    if (e.trigger_volume && e.trigger_volume->enabled) gizmo_trigger_box(sink, view, *e.trigger_volume, position, rotation);
    if (e.ai_brain && e.ai_brain->enabled) gizmo_vision_cone(sink, view, *e.ai_brain, position, rotation);
    // The label disappears while the pickup is cooling down and returns when the remaining time
    // reaches zero.
    if (e.pickup && e.pickup->enabled && e.pickup->cooldown_remaining <= 0.0f) {
        if (const auto p = view.screen_point(gizmo_raised(position, 1.25))) sink.text(*p, Rgba8{82, 255, 168, 235}, "[LOOT]");
    }
    if (e.joint && e.joint->enabled) gizmo_joint_link(sink, view, scene, *e.joint, position);
    if (e.audio_emitter && e.audio_emitter->enabled) gizmo_sound_pulse(sink, view, *e.audio_emitter, e.id, position, clock);
}

void draw_entity_gizmos(DrawSink& sink, const OverlayView& view, const Scene& scene, double clock) {
    for (const Entity& e : scene.entities)
        if (e.visible) draw_entity_gizmo(sink, view, scene, e, clock);
}

void draw_launch_arc(DrawSink& sink, const OverlayView& view, float projectile_speed) {
    const DVec3 o = view.floating_origin;
    const Vec3 e = view.camera.eye_local(o);
    // Eye and target are both taken relative to the floating origin, and the target is subtracted
    // in double before narrowing to float, so the aim stays precise far from the world's zero.
    const Vec3 g{static_cast<float>(view.camera.target.x - o.x), static_cast<float>(view.camera.target.y - o.y),
                 static_cast<float>(view.camera.target.z - o.z)};
    Vec3 d{g.x - e.x, g.y - e.y, g.z - e.z};
    const float dl = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // With the target on the eye there is no direction to normalize, so the aim falls back to
    // straight up.
    d = dl > 1e-6f ? Vec3{d.x / dl, d.y / dl, d.z / dl} : Vec3{0.0f, 1.0f, 0.0f};
    // The arc starts 3.2 units ahead of the eye along the aim itself, before the upward tilt is
    // added.
    const DVec3 start{o.x + e.x + 3.2 * d.x, o.y + e.y + 3.2 * d.y, o.z + e.z + 3.2 * d.z};
    // Lifts the shot above the aim, by about 12 degrees when the aim is level. The sum is
    // normalized again below so that the tilt does not change the launch speed.
    Vec3 up{d.x, d.y + 0.22f, d.z};
    const float ul = std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
    const Vec3 velocity = ul > 1e-6f ? Vec3{up.x / ul * projectile_speed, up.y / ul * projectile_speed,
                                            up.z / ul * projectile_speed}
                                     : Vec3{0.0f, projectile_speed, 0.0f};
    const std::vector<DVec3> points = predict_ballistic_arc(start, velocity, 2.2f, 18);
    draw_world_polyline(sink, view, points, Rgba8{255, 210, 68, 175}, 2.0f);
    // The end marker reads the last point, which an empty arc does not have.
    if (points.empty()) return;
    if (const auto end = view.screen_point(points.back())) sink.circle(*end, 8.0f, Rgba8{255, 210, 68, 225}, 16, 2.0f);
}

void draw_spline_path(DrawSink& sink, const OverlayView& view, const SplinePath3D& path) {
    if (path.points.size() < 2) return;
    std::vector<DVec3> samples;
    samples.reserve(49);
    // Dividing by 48 over 49 samples includes both 0 and 1, so the drawn curve reaches both ends
    // of the path.
    for (int i = 0; i <= 48; ++i) samples.push_back(gizmo_raised(path.sample_position(static_cast<float>(i) / 48.0f), 0.45));
    draw_world_polyline(sink, view, samples, Rgba8{255, 148, 56, 220}, 2.4f);
    for (const DVec3& p : path.points) {
        // The markers show the path's own points, raised slightly more than the sampled curve.
        if (const auto s = view.screen_point(gizmo_raised(p, 0.5))) sink.circle_filled(*s, 5.0f, Rgba8{255, 220, 90, 245}, 0);
    }
}

}  // namespace quor::editor
