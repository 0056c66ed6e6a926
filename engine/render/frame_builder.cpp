/*
 * Turns a scene and a camera into the records, draw lists and shadow caster lists of one frame.
 * Control runs in one pass through build_frame: camera, sun, cascades and lights come first
 * because each entity is tested against them, then entities, instance batches and particles fill
 * their lists. Along the way the lowest height drawn is gathered, and only when it is final are
 * the cascade bits of the draws pruned with it. The casters left are then sorted into instanced
 * runs for each layer. The helpers share no state except the FrameBuild and the palette slice
 * handed to them.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/assets/asset_registry.h"
#include "engine/assets/skeleton.h"
#include "engine/core/vec_ops.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/scene/scene.h"

namespace quor {

namespace {

// Accepts "#1" only where a space follows it or the name ends, so that longer numbers do not
// match: "Keeper #1" finds the mark at 7, and 7 + 2 equals its size of 9, while "Player #10" fails
// both tests.
bool contains_goalkeeper_mark(std::string_view name) {
    if (name.find("#1 ") != std::string_view::npos) return true;
    const std::size_t first = name.find("#1");
    return first != std::string_view::npos && first + 2 == name.size();
}

/// Velocity of the articulation input: forward times the gait speed while running or walking.
Vec3 articulation_velocity(const Entity& e, Vec3 forward) {
    // No animation, a paused one, or a clip other than the two gaits gives zero velocity, so the
    // pose is then articulated as if standing still.
    if (!e.animation || !e.animation->playing) return Vec3{};
    const float gait = e.animation->active_clip == "Run" ? 6.2f : e.animation->active_clip == "Walk" ? 2.6f : 0.0f;
    if (gait == 0.0f) return Vec3{};
    // The playback speed scales the gait but is held at 0.2 or more, so a slow or negative speed
    // still moves forward: running at speed 0.1 gives 6.2 x 0.2 = 1.24.
    return detail::mul(forward, gait * std::max(e.animation->speed, 0.2f));
}

/// The first visible ball of the scene, relative to the origin: what posed players look at.
std::optional<Vec3> find_ball(const Scene& scene, DVec3 origin) {
    for (const Entity& e : scene.entities) {
        if (e.visible && (e.tag == "Ball" || e.tag == "MatchBall"))
            return detail::to_local(scene.world_transform(e.id).position, origin);
    }
    return std::nullopt;
}

/// Poses a skinned entity into palette slot `slot` of the skin list.
void pose_entity(const Entity& e, const Transform64& world, Vec3 p, const MeshAsset& source,
                 const RenderSettings& settings, const std::optional<Vec3>& ball, std::span<Mat4> palette_out) {
    const float time_seconds = settings.time_seconds;
    std::string clip = "Idle";
    // Without an animation the idle clip starts at an offset taken from the id, so that a crowd
    // does not move in step: id 20 gives 20 % 17 = 3, hence 0.57 seconds ahead. Offsets repeat
    // every 17 ids.
    float clip_time = static_cast<float>(e.id % 17) * 0.19f + time_seconds;
    std::string blend_clip;
    float blend_weight = 0.0f;
    if (e.animation) {
        clip = e.animation->active_clip;
        // A playing clip advances with the frame's time scaled by its own speed; a paused one
        // holds its stored time, so it stays on the same pose whatever the frame time is.
        clip_time = e.animation->time_sec + (e.animation->playing ? time_seconds * e.animation->speed : 0.0f);
        blend_clip = e.animation->previous_clip;
        blend_weight = std::clamp(e.animation->blend_weight, 0.0f, 1.0f);
    }
    const SkeletalPoseOverride* pose_override =
        e.pose_override && e.pose_override->weight > 0.0001f ? &*e.pose_override : nullptr;
    // Declared outside the branch because the pointer to it is still read by
    // evaluate_skeleton_pose below. The pointer stays null when an override with a weight above
    // 0.0001 is present or articulation is off, so an override and articulation are never passed
    // together.
    HumanoidArticulationPose articulation;
    const HumanoidArticulationPose* articulation_ptr = nullptr;
    if (pose_override == nullptr && settings.articulation_enabled && settings.articulation_intensity > 0.01f) {
        HumanoidArticulationInput in;
        in.position = p;
        in.forward = world.forward();
        in.velocity = articulation_velocity(e, in.forward);
        in.has_look_target = ball.has_value();
        if (ball) in.look_target = *ball;
        in.time = time_seconds;
        // Keeps the low byte of the product, which gives neighbouring ids scattered seeds: id 1
        // gives 177, id 2 gives 354 - 256 = 98. The multiplier is odd, so ids that differ in their
        // low byte never share a seed.
        in.phase_seed = static_cast<std::uint8_t>(static_cast<std::uint32_t>(e.id) * 0x9E3779B1u);
        in.ready_stance = contains_goalkeeper_mark(e.name);
        in.track_target = true;
        in.intensity = settings.articulation_intensity;
        articulation = compute_humanoid_articulation(in);
        articulation_ptr = &articulation;
    }
    SkinPalette palette;
    evaluate_skeleton_pose(source.skeleton, clip, clip_time, palette, blend_clip, blend_weight, articulation_ptr,
                           pose_override);
    // The destination must have room for a whole palette; the caller passes the kMaxSkinBones
    // matrices of one slot.
    std::copy(palette.begin(), palette.end(), palette_out.begin());
}

/// Pixels read cascade k only from an eye distance of cascade k - 1's far distance on; a caster whose shadow
/// cannot fall that far from the eye leaves nothing in layer k that a pixel reads. The spread covers the
/// lookup's offset along the normal (0.04) and the filter's reach (two texels of the layer).
void prune_cascades(FrameBuild& out, float receiver_floor) {
    // The tolerance grows with the height because float rounding does: a floor at 0 allows 0.004,
    // one at -9 allows 0.04. With a floor of minus infinity the sum below is not a number, the
    // comparison is false, and no caster is dropped by it.
    const float floor_tolerance = 4e-3f * (1.0f + std::abs(receiver_floor));
    for (FrameDraw& d : out.draws) {
        if (!d.casts_shadow) continue;
        // A caster lying wholly at the lowest height of everything drawn (a ground plane) has nothing beneath
        // it to shadow; in the layers it would only shadow itself where the depth comparison is unsure.
        if (d.top <= receiver_floor + floor_tolerance) {
            d.cascades = 0;
            continue;
        }
        // Starts at 1 because cascade 0 is read from the eye outwards, so no distance can rule a
        // caster out of it.
        for (std::size_t k = 1; k < 3; ++k) {
            if ((d.cascades & (1u << k)) == 0) continue;
            // World size of one shadow texel, the box being two half widths across. A half width
            // of 32 over 2048 texels would give 0.03125, and so a spread of 0.05 + 0.0625 =
            // 0.1125.
            const float texel = 2.0f * kCascadeShapes[k].half_width / static_cast<float>(kShadowMapSize);
            if (!shadow_reaches_distance(d.bounds, out.sun.light_dir, receiver_floor, 0.05f + 2.0f * texel, out.eye,
                                         kCascadeFarDistances[k - 1])) {
                // Clears bit k alone, so the layers are judged independently: a mask of 7 that
                // fails for k = 1 becomes 5.
                d.cascades = static_cast<std::uint8_t>(d.cascades & ~(1u << k));
            }
        }
    }
}

/// The casters of each layer grouped by mesh range: a depth-only pass keeps the nearest depth of each texel
/// whatever the order of its draws, so each run of one range can be one instanced draw.
void group_shadow_casters(FrameBuild& out) {
    // Sorts indices instead of the draws themselves, because out.draws must stay in scene order.
    std::vector<std::uint32_t> order;
    order.reserve(out.draws.size());
    for (std::uint32_t i = 0; i < out.draws.size(); ++i) {
        if (out.draws[i].casts_shadow) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const FrameDraw& x = out.draws[a];
        const FrameDraw& y = out.draws[b];
        // std::less gives a total order over pointers to unrelated objects, which the plain <
        // operator does not promise and the sort needs. Texture and material are left out of the
        // key, so casters that differ only in those share a run.
        if (x.mesh != y.mesh) return std::less<const void*>()(x.mesh, y.mesh);
        if (x.lod != y.lod) return x.lod < y.lod;
        if (x.first_index != y.first_index) return x.first_index < y.first_index;
        return x.count < y.count;
    });
    // The layers are the outer loop so that each run's instances lie next to each other in the one
    // caster list all three layers share. A caster skipped for layer k does not split a run, since
    // run_draw changes only when a drawn caster has another range.
    for (std::uint32_t k = 0; k < 3; ++k) {
        const FrameDraw* run_draw = nullptr;
        for (const std::uint32_t i : order) {
            const FrameDraw& d = out.draws[i];
            // Casters wholly outside this cascade's box cannot write a texel of its layer.
            if ((d.cascades & (1u << k)) == 0) continue;
            if (run_draw == nullptr || run_draw->mesh != d.mesh || run_draw->lod != d.lod ||
                run_draw->first_index != d.first_index || run_draw->count != d.count) {
                run_draw = &d;
                // first_instance is the list's size before this caster is appended, so the run
                // must be opened before the push below. It starts with zero instances and is
                // counted up with each caster, this first one included.
                out.shadow_runs[k].push_back(FrameShadowRun{d.mesh, d.lod, d.first_index, d.count,
                                                            static_cast<std::uint32_t>(out.shadow_casters.size()), 0});
            }
            // Packs both indices into one number: object 3 with slot 2 gives 770. They can be told
            // apart again only while the slot stays below 256.
            out.shadow_casters.push_back(d.object * 256u + d.skin_slot);
            ++out.shadow_runs[k].back().instances;
        }
    }
}

}  // namespace

void build_frame(const Scene& scene, const AssetRegistry& assets, const FrameView& request,
                 const RenderSettings& settings, std::span<const Particle> particles, FrameResources& resources,
                 FrameBuild& out) {
    // Clearing keeps the capacity of the lists. out.skin is not cleared, so slots from skin_slots
    // on may still hold matrices of an earlier frame and must not be read.
    out.objects.clear();
    out.draws.clear();
    out.instances.clear();
    out.batches.clear();
    out.particles.clear();
    for (auto& runs : out.shadow_runs) runs.clear();
    out.shadow_casters.clear();
    out.stats = RenderFrameStats{};
    // Slot 0 is reserved for draws without a pose, so the first posed entity gets slot 1.
    out.skin_slots = 1;
    RenderFrameStats& frame = out.stats;
    const DVec3 origin = request.origin;
    const float time_seconds = settings.time_seconds;

    // Camera.
    const float aspect = static_cast<float>(request.width) / static_cast<float>(std::max<std::uint32_t>(request.height, 1));
    // The view must carry a camera: the pointer is dereferenced without a test.
    const ViewportCamera& camera = *request.camera;
    camera.view_proj(aspect, origin, out.view, out.projection, out.eye);
    out.view_proj = out.projection * out.view;
    const Mat4& vp = out.view_proj;
    const Vec3 eye = out.eye;
    const Frustum frustum = Frustum::from_view_proj(vp);
    const Vec3 target_local = detail::to_local(camera.target, origin);

    // Sun, atmosphere, cascades and the camera and sky records.
    out.sun = compute_sun(scene.environment);
    const SunState& sun = out.sun;
    const Atmosphere atmo = compute_atmosphere(scene.environment, sun);
    // The order matters here: the cascades need the eye and the sun direction, and the camera
    // record needs the finished cascades.
    out.cascades = fit_shadow_cascades(eye, target_local, sun.light_dir);
    out.camera = make_camera_record(vp, out.cascades, eye, settings, scene.environment, sun, atmo, request.mode);
    out.sky = make_sky_record(vp.inverse(), sun, atmo, time_seconds);

    // Lights.
    out.lights = collect_lights(scene, origin, time_seconds);
    frame.lights = out.lights.count;

    // Entity draws.
    if (out.skin.size() != kSkinSlots * kMaxSkinBones) out.skin.assign(kSkinSlots * kMaxSkinBones, Mat4{});
    const std::optional<Vec3> ball = find_ball(scene, origin);
    // The lowest height any lit draw reaches: shadows fall no further down than this.
    float receiver_floor = INFINITY;
    for (const Entity& e : scene.entities) {
        if (out.objects.size() >= kMaxObjectRecords) break;
        if (!e.visible || !e.mesh) continue;
        const Transform64 world = scene.world_transform(e.id);
        const Vec3 p = detail::to_local(world.position, origin);
        // Tested before the mesh is looked up, so a culled entity does not make the resources load
        // anything. It also enters no list, so it neither casts a shadow nor lowers the receiver
        // floor.
        if (entity_culled(frustum, p, world.scale, e.tag)) {
            ++frame.culled;
            continue;
        }
        const std::string key = e.mesh->key();
        const std::optional<FrameMesh> mesh = resources.mesh(key);
        if (!mesh || mesh->lod_index_counts[0] == 0) continue;

        bool posed = false;
        std::uint32_t skin_slot = 0;
        const MeshAsset* source = assets.get(key);
        // When the slots run out, further skinned entities are still drawn, but unposed with slot
        // 0.
        if (mesh->skinned && out.skin_slots < kSkinSlots && source != nullptr && !source->skeleton.bones.empty()) {
            skin_slot = out.skin_slots++;
            pose_entity(e, world, p, *source, settings, ball,
                        std::span<Mat4>(out.skin.data() + std::size_t(skin_slot) * kMaxSkinBones, kMaxSkinBones));
            posed = true;
            ++frame.skinned;
        }

        std::uint8_t lod = 0;
        // Posed meshes and those with several submeshes stay at level 0, because the submesh
        // ranges index that level alone.
        if (!posed && mesh->submeshes.size() <= 1) {
            const float distance = detail::length(detail::sub(p, eye));
            const int level = select_lod_level(distance, settings.lod_bias);
            // A level the mesh does not have falls back to level 0 and is not counted as saving:
            // going from 3000 indices to 900 saves 700 triangles.
            if (level > 0 && mesh->lod_index_counts[static_cast<std::size_t>(level)] != 0) {
                lod = static_cast<std::uint8_t>(level);
                ++frame.lod_draws;
                frame.lod_triangles_saved += (mesh->lod_index_counts[0] - mesh->lod_index_counts[lod]) / 3;
            }
        }
        const Mat4 model = entity_model_matrix(world.rotation, world.scale, p);
        // Where the draw can be at all: the mesh's sphere, widened over the bones of its pose.
        const BoundingSphere local_bounds =
            posed ? skinned_bounds(std::span<const Mat4>(out.skin.data() + std::size_t(skin_slot) * kMaxSkinBones,
                                                         kMaxSkinBones),
                                   mesh->bounds)
                  : mesh->bounds;
        const BoundingSphere bounds = transform_bounds(model, local_bounds);
        // An unposed draw takes its heights from the box, since the sphere of a wide flat mesh
        // rises far above its surface and would hide that it lies at the floor. A posed one must
        // use the widened sphere, because bones can carry vertices out of the unskinned box.
        const HeightSpan heights = posed ? (bounds.bounded ? HeightSpan{bounds.centre.y - bounds.radius,
                                                                        bounds.centre.y + bounds.radius}
                                                           : HeightSpan{})
                                         : height_span(model, mesh->box);
        receiver_floor = std::min(receiver_floor, heights.lowest);
        const std::uint32_t reaching = lights_reaching(out.lights, bounds);
        std::uint8_t cascade_mask = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // A bit is cleared only when the draw is surely outside that cascade, so an unbounded
            // draw keeps all three. A draw outside cascade 0 alone gets the mask 6.
            if (!outside_ortho_volume(out.cascades[k], bounds)) cascade_mask |= std::uint8_t(1u << k);
        }
        const float variation = entity_variation(e);
        const bool is_selected = request.selected && *request.selected == e.id;

        const auto add_draw = [&](const MaterialPbr& m, const std::string& texture_key, std::uint32_t first,
                                  std::uint32_t count) {
            // The limit is tested again here because an entity with several submeshes can reach it
            // midway; its remaining ranges are then dropped.
            if (count == 0 || out.objects.size() >= kMaxObjectRecords) return;
            std::optional<FrameTexture> texture;
            // The first name that is set decides: the material's, then the range's, then the
            // mesh's. If that set is not found the later names are not tried, and the draw uses
            // the default texture.
            if (!m.texture_id.empty()) {
                texture = resources.texture(m.texture_id);
            } else if (!texture_key.empty()) {
                texture = resources.texture(texture_key);
            } else if (!mesh->texture_name.empty()) {
                texture = resources.texture(std::string(mesh->texture_name));
            }
            const bool found = texture.has_value();
            FrameDraw d;
            d.entity = e.id;
            // Read before the record is pushed, so it is that record's index. Objects and draws
            // are pushed together, so draw i uses object i.
            d.object = static_cast<std::uint32_t>(out.objects.size());
            d.skin_slot = skin_slot;
            d.mesh = mesh->handle;
            d.lod = lod;
            d.first_index = first;
            d.count = count;
            d.texture = found ? texture->handle : nullptr;
            d.casts_shadow = !m.is_water;
            // The alpha must be exactly 1; 0.99 already makes the draw not opaque. The default
            // texture counts as opaque.
            d.opaque = m.base_color[3] == 1.0f && (!found || texture->opaque);
            d.cascades = cascade_mask;
            d.lights = reaching;
            d.bounds = bounds;
            d.top = heights.highest;
            out.objects.push_back(make_object_record(model, m, is_selected, posed, variation, found, time_seconds));
            out.draws.push_back(d);
            ++frame.draws;
            frame.triangles += count / 3;
        };
        if (lod == 0 && mesh->submeshes.size() > 1) {
            for (const SubMeshRange& range : mesh->submeshes) {
                // Works on a copy, so the entity's texture can replace the range's without
                // altering the shared mesh. The entity's other material values are not used on
                // this path.
                MaterialPbr m = range.material;
                if (!e.material.texture_id.empty()) m.texture_id = e.material.texture_id;
                add_draw(m, range.texture_key, range.first_index, range.index_count);
            }
        } else {
            add_draw(e.material, std::string(), 0, mesh->lod_index_counts[lod]);
        }
    }

    // Instanced batches.
    for (const InstanceBatch& batch : scene.instance_batches) {
        if (batch.items.empty()) continue;
        if (out.instances.size() >= kMaxMeshInstances) break;
        const std::optional<FrameMesh> mesh = resources.mesh(batch.mesh_id);
        if (!mesh || mesh->lod_index_counts[0] == 0) continue;
        const auto first = static_cast<std::uint32_t>(out.instances.size());
        // Items only lower the receiver floor; they are not added to the caster list. Both box
        // ends are scaled because a negative scale swaps them: scale 2, heights -0.5 to 3 and an
        // item at 4 reach down to 4 - 1 = 3, less a margin of 0.005.
        for (const InstanceItem& item : batch.items) {
            if (out.instances.size() >= kMaxMeshInstances) break;
            const Vec3 p = detail::to_local(item.position, origin);
            // An item is the mesh scaled and turned about the vertical, then moved.
            receiver_floor = std::min(receiver_floor, mesh->box.bounded
                                                          ? p.y + std::min(item.scale * mesh->box.lo.y, item.scale * mesh->box.hi.y) -
                                                                1e-3f * (1.0f + std::abs(p.y))
                                                          : -INFINITY);
            out.instances.push_back(
                MeshInstance{{p.x, p.y, p.z, item.scale, item.tint.x, item.tint.y, item.tint.z, item.phase}});
        }
        // Counts the instances stored, not the items given, so a batch cut off by the limit is
        // still drawn: with room for 10, a batch of 25 gets a count of 10.
        const auto count = static_cast<std::uint32_t>(out.instances.size()) - first;
        if (count == 0) continue;
        out.batches.push_back(FrameBatch{mesh->handle, mesh->lod_index_counts[0], first, count});
        frame.instances += count;
        ++frame.draws;
        frame.triangles += std::uint64_t(count) * (mesh->lod_index_counts[0] / 3);
    }

    // Particles.
    const std::size_t quads = std::min(particles.size(), kMaxParticleQuads);
    for (std::size_t i = 0; i < quads; ++i) {
        const Particle& pt = particles[i];
        out.particles.push_back(make_particle_instance(detail::to_local(pt.position, origin), pt.size, pt.color, pt.age,
                                                       pt.lifetime, pt.velocity.y));
    }
    out.particle_camera = ParticleCameraRecord{};
    if (quads > 0) {
        out.particle_camera.view_proj = vp;
        // The first two rows of the view matrix are the camera's right and up axes in world space,
        // which turn the quads to face it. With no quads the record keeps its defaults.
        out.particle_camera.right = {out.view.at(0, 0), out.view.at(0, 1), out.view.at(0, 2), 0.0f};
        out.particle_camera.up = {out.view.at(1, 0), out.view.at(1, 1), out.view.at(1, 2), 0.0f};
    }
    frame.vfx_quads = quads;

    // Post record.
    const SunScreen sun_screen = compute_sun_screen(vp, eye, target_local, sun.sun_dir, atmo.overcast);
    out.post = make_post_record(settings, camera.distance, sun_screen, sun.golden);

    // Which shadow layers hold which casters.
    prune_cascades(out, receiver_floor);
    // Grouping reads the cascade bits, so it must follow the pruning, which in turn needs the
    // floor lowered by both entities and instances. With shadows off the bits are still pruned,
    // but the runs and the caster list stay empty.
    if (settings.shadows_enabled) group_shadow_casters(out);
    frame.shadows_active = settings.shadows_enabled;
}

}  // namespace quor
