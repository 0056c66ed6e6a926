#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>

#include "engine/assets/asset_registry.h"
#include "engine/core/vec_ops.h"
#include "engine/render/camera.h"
#include "engine/render/draw_bounds.h"
#include "engine/render/frame_records.h"
#include "engine/scene/scene.h"
#include "platform/webgpu/renderer/renderer_impl.h"

namespace quor {

namespace {

WGPUStringView sv(std::string_view text) { return WGPUStringView{text.data(), text.size()}; }

struct DrawRecord {
    std::uint32_t object = 0;
    std::uint32_t skin_slot = 0;
    const detail::GpuMeshSlot* slot = nullptr;
    std::uint32_t first_index = 0;
    std::uint32_t count = 0;
    WGPUBindGroup material = nullptr;
    bool casts_shadow = true;
    bool opaque = true;           ///< writes alpha 1, so what it covers does not show through
    std::uint8_t cascades = 0x7;  ///< bit k: may reach cascade k's shadow layer
    std::uint32_t lights = 0;     ///< bit i: light i can reach the draw (the lit draw's first instance)
    BoundingSphere bounds;        ///< where the draw can be
    float top = INFINITY;         ///< the highest height the draw reaches
};

struct BatchRecord {
    const detail::GpuMeshSlot* slot = nullptr;
    std::uint32_t first_instance = 0;
    std::uint32_t count = 0;
};

/// Records bindings on one pass, leaving out a call that would bind what is bound already: most draws share their
/// skin slot, material and mesh.
class PassBindings {
public:
    explicit PassBindings(WGPURenderPassEncoder pass) : pass_(pass) {}
    void group(std::uint32_t index, WGPUBindGroup group) {
        if (bound_[index] == group) return;
        bound_[index] = group;
        wgpuRenderPassEncoderSetBindGroup(pass_, index, group, 0, nullptr);
    }
    void mesh(const detail::GpuMeshSlot& s) {
        if (&s == mesh_) return;
        mesh_ = &s;
        wgpuRenderPassEncoderSetVertexBuffer(pass_, 0, s.vertices, 0, s.vertex_bytes);
        wgpuRenderPassEncoderSetIndexBuffer(pass_, s.indices, WGPUIndexFormat_Uint32, 0, s.index_bytes);
    }
    /// Forgets the vertex buffer of slot 0 (after something else was bound there).
    void forget_mesh() { mesh_ = nullptr; }

private:
    WGPURenderPassEncoder pass_;
    std::array<WGPUBindGroup, 4> bound_{};
    const detail::GpuMeshSlot* mesh_ = nullptr;
};

/// Running 64-bit digest of byte blocks (a multiply-rotate mix of 8-byte words).
class Digest {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, bytes + i, 8);
            mix(w);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes + i, size - i);
        mix(tail ^ (std::uint64_t(size) << 56));
    }
    void add(std::uint64_t value) { mix(value); }
    std::uint64_t value() const { return h_; }

private:
    void mix(std::uint64_t w) {
        h_ ^= w * 0x9E3779B97F4A7C15ull;
        h_ = ((h_ << 27) | (h_ >> 37)) * 0xC2B2AE3D27D4EB4Full + 0x165667B19E3779F9ull;
    }
    std::uint64_t h_ = 0x27D4EB2F165667C5ull;
};

bool contains_goalkeeper_mark(std::string_view name) {
    if (name.find("#1 ") != std::string_view::npos) return true;
    const std::size_t first = name.find("#1");
    return first != std::string_view::npos && first + 2 == name.size();
}

/// Velocity of the articulation input: forward times the gait speed while running or walking.
Vec3 articulation_velocity(const Entity& e, Vec3 forward) {
    if (!e.animation || !e.animation->playing) return Vec3{};
    const float gait = e.animation->active_clip == "Run" ? 6.2f : e.animation->active_clip == "Walk" ? 2.6f : 0.0f;
    if (gait == 0.0f) return Vec3{};
    return detail::mul(forward, gait * std::max(e.animation->speed, 0.2f));
}

}  // namespace

void WgpuRenderer::render_scene(const Scene& scene, const AssetRegistry& assets, const ViewportCamera& camera,
                                const DVec3& origin, std::optional<std::uint64_t> selected, ShadingMode mode,
                                TextureViewHandle target) {
    if (!is_valid()) return;
    Impl& im = *impl_;
    RenderFrameStats frame{};
    frame.shader_reloads = im.reload_counter;

    // 1. Camera.
    Mat4 view, proj;
    Vec3 eye;
    const float aspect = static_cast<float>(im.width) / static_cast<float>(std::max<std::uint32_t>(im.height, 1));
    camera.view_proj(aspect, origin, view, proj, eye);
    const Mat4 vp = proj * view;
    const Frustum frustum = Frustum::from_view_proj(vp);
    const Vec3 target_local = detail::to_local(camera.target, origin);

    // 2-5. Sun, atmosphere, cascades and the camera, cascade and sky records.
    const SunState sun = compute_sun(scene.environment);
    const Atmosphere atmo = compute_atmosphere(scene.environment, sun);
    const std::array<Mat4, 3> cascades = fit_shadow_cascades(eye, target_local, sun.light_dir);
    const RenderSettings& settings = *this;
    const CameraRecord camera_record =
        make_camera_record(vp, cascades, eye, settings, scene.environment, sun, atmo, mode);
    wgpuQueueWriteBuffer(im.queue, im.buffer(FixedBuffer::Camera), 0, &camera_record, sizeof camera_record);
    std::array<std::uint8_t, 768> cascade_slots{};
    for (std::size_t k = 0; k < 3; ++k) std::memcpy(&cascade_slots[k * kUniformSlotBytes], &cascades[k], sizeof(Mat4));
    wgpuQueueWriteBuffer(im.queue, im.buffer(FixedBuffer::Cascades), 0, cascade_slots.data(), cascade_slots.size());
    const SkyRecord sky = make_sky_record(vp.inverse(), sun, atmo, time_seconds);
    wgpuQueueWriteBuffer(im.queue, im.buffer(FixedBuffer::Sky), 0, &sky, sizeof sky);

    // 6. Lights.
    const LightListRecord lights = collect_lights(scene, origin, time_seconds);
    wgpuQueueWriteBuffer(im.queue, im.buffer(FixedBuffer::Lights), 0, &lights, sizeof lights);
    frame.lights = lights.count;

    // 7. Entity draws.
    std::vector<DrawRecord> draws;
    std::uint32_t objects = 0;
    std::uint32_t next_skin = 1;
    std::optional<Vec3> ball;
    // The lowest height any lit draw reaches: shadows fall no further down than this.
    float receiver_floor = INFINITY;
    for (const Entity& e : scene.entities) {
        if (e.visible && (e.tag == "Ball" || e.tag == "MatchBall")) {
            ball = detail::to_local(scene.world_transform(e.id).position, origin);
            break;
        }
    }
    for (const Entity& e : scene.entities) {
        if (objects >= kMaxObjectRecords) break;
        if (!e.visible || !e.mesh) continue;
        const Transform64 world = scene.world_transform(e.id);
        const Vec3 p = detail::to_local(world.position, origin);
        if (entity_culled(frustum, p, world.scale, e.tag)) {
            ++frame.culled;
            continue;
        }
        const std::string key = e.mesh->key();
        detail::GpuMeshEntry* entry = im.ensure_mesh(key, assets);
        if (entry == nullptr || entry->lods[0].index_count == 0) continue;

        bool posed = false;
        std::uint32_t skin_slot = 0;
        const MeshAsset* source = assets.get(key);
        if (entry->skinned && next_skin <= 127 && source != nullptr && !source->skeleton.bones.empty()) {
            std::string clip = "Idle";
            float clip_time = static_cast<float>(e.id % 17) * 0.19f + time_seconds;
            std::string blend_clip;
            float blend_weight = 0.0f;
            if (e.animation) {
                clip = e.animation->active_clip;
                clip_time = e.animation->time_sec + (e.animation->playing ? time_seconds * e.animation->speed : 0.0f);
                blend_clip = e.animation->previous_clip;
                blend_weight = std::clamp(e.animation->blend_weight, 0.0f, 1.0f);
            }
            const SkeletalPoseOverride* pose_override =
                e.pose_override && e.pose_override->weight > 0.0001f ? &*e.pose_override : nullptr;
            HumanoidArticulationPose articulation;
            const HumanoidArticulationPose* articulation_ptr = nullptr;
            if (pose_override == nullptr && articulation_enabled && articulation_intensity > 0.01f) {
                HumanoidArticulationInput in;
                in.position = p;
                in.forward = world.forward();
                in.velocity = articulation_velocity(e, in.forward);
                in.has_look_target = ball.has_value();
                if (ball) in.look_target = *ball;
                in.time = time_seconds;
                in.phase_seed = static_cast<std::uint8_t>(static_cast<std::uint32_t>(e.id) * 0x9E3779B1u);
                in.ready_stance = contains_goalkeeper_mark(e.name);
                in.track_target = true;
                in.intensity = articulation_intensity;
                articulation = compute_humanoid_articulation(in);
                articulation_ptr = &articulation;
            }
            SkinPalette palette;
            evaluate_skeleton_pose(source->skeleton, clip, clip_time, palette, blend_clip, blend_weight, articulation_ptr,
                                   pose_override);
            std::copy(palette.begin(), palette.end(), im.skin_staging.begin() + std::ptrdiff_t(next_skin) * 64);
            skin_slot = next_skin++;
            posed = true;
            ++frame.skinned;
        }

        const detail::GpuMeshSlot* slot = &entry->lods[0];
        if (!posed && entry->submeshes.size() <= 1) {
            const float distance = detail::length(detail::sub(p, eye));
            const int level = select_lod_level(distance, lod_bias);
            if (level > 0 && entry->lods[static_cast<std::size_t>(level)].index_count != 0) {
                slot = &entry->lods[static_cast<std::size_t>(level)];
                ++frame.lod_draws;
                frame.lod_triangles_saved += (entry->lods[0].index_count - slot->index_count) / 3;
            }
        }
        const Mat4 model = entity_model_matrix(world.rotation, world.scale, p);
        // Where the draw can be at all: the mesh's sphere, widened over the bones of its pose.
        const BoundingSphere local_bounds =
            posed ? skinned_bounds(std::span<const Mat4>(im.skin_staging.data() + std::ptrdiff_t(skin_slot) * 64, 64),
                                   entry->bounds)
                  : entry->bounds;
        const BoundingSphere bounds = transform_bounds(model, local_bounds);
        const HeightSpan heights = posed ? (bounds.bounded ? HeightSpan{bounds.centre.y - bounds.radius,
                                                                        bounds.centre.y + bounds.radius}
                                                           : HeightSpan{})
                                         : height_span(model, entry->box);
        receiver_floor = std::min(receiver_floor, heights.lowest);
        const std::uint32_t reaching = lights_reaching(lights, bounds);
        std::uint8_t cascade_mask = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            if (!outside_ortho_volume(cascades[k], bounds)) cascade_mask |= std::uint8_t(1u << k);
        }
        const float variation = entity_variation(e);
        const bool is_selected = selected && *selected == e.id;

        const auto make_record = [&](const MaterialPbr& m, const std::string& texture_key, std::uint32_t first,
                                     std::uint32_t count) {
            if (count == 0 || objects >= kMaxObjectRecords) return;
            const detail::GpuTextureEntry* texture = &im.default_texture;
            bool found = false;
            const auto lookup = [&](const std::string& name) {
                const auto it = im.texture_cache.find(name);
                if (it != im.texture_cache.end()) {
                    texture = &it->second;
                    found = true;
                }
            };
            if (!m.texture_id.empty()) {
                lookup(m.texture_id);
            } else if (!texture_key.empty()) {
                lookup(texture_key);
            } else if (entry->has_texture) {
                lookup(entry->texture_name);
            }
            const ObjectRecord record = make_object_record(model, m, is_selected, posed, variation, found, time_seconds);
            std::memcpy(&im.object_staging[std::size_t(objects) * kUniformSlotBytes], &record, sizeof record);
            const bool opaque = m.base_color[3] == 1.0f && (!found || texture->opaque);
            draws.push_back(DrawRecord{objects, skin_slot, slot, first, count, texture->bind_group, !m.is_water, opaque,
                                       cascade_mask, reaching, bounds, heights.highest});
            ++frame.draws;
            frame.triangles += count / 3;
            ++objects;
        };
        if (slot == &entry->lods[0] && entry->submeshes.size() > 1) {
            for (const SubMeshRange& range : entry->submeshes) {
                MaterialPbr m = range.material;
                if (!e.material.texture_id.empty()) m.texture_id = e.material.texture_id;
                make_record(m, range.texture_key, range.first_index, range.index_count);
            }
        } else {
            make_record(e.material, std::string(), 0, slot->index_count);
        }
    }
    if (objects > 0) {
        wgpuQueueWriteBuffer(im.queue, im.buffer(FixedBuffer::Objects), 0, im.object_staging.data(),
                             std::size_t(objects) * kUniformSlotBytes);
    }
    if (next_skin > 1) {
        wgpuQueueWriteBuffer(im.queue, im.buffer(FixedBuffer::Skin), 4096, im.skin_staging.data() + 64,
                             std::size_t(next_skin - 1) * 4096);
    }

    // 8. Instanced batches.
    std::vector<BatchRecord> batches;
    std::vector<MeshInstance> instances;
    for (const InstanceBatch& batch : scene.instance_batches) {
        if (batch.items.empty()) continue;
        if (instances.size() >= kMaxMeshInstances) break;
        detail::GpuMeshEntry* entry = im.ensure_mesh(batch.mesh_id, assets);
        if (entry == nullptr || entry->lods[0].index_count == 0) continue;
        const auto first = static_cast<std::uint32_t>(instances.size());
        for (const InstanceItem& item : batch.items) {
            if (instances.size() >= kMaxMeshInstances) break;
            const Vec3 p = detail::to_local(item.position, origin);
            // An item is the mesh scaled and turned about the vertical, then moved.
            receiver_floor = std::min(receiver_floor, entry->box.bounded
                                                          ? p.y + std::min(item.scale * entry->box.lo.y, item.scale * entry->box.hi.y) -
                                                                1e-3f * (1.0f + std::abs(p.y))
                                                          : -INFINITY);
            instances.push_back(MeshInstance{{p.x, p.y, p.z, item.scale, item.tint.x, item.tint.y, item.tint.z, item.phase}});
        }
        const auto count = static_cast<std::uint32_t>(instances.size()) - first;
        if (count == 0) continue;
        batches.push_back(BatchRecord{&entry->lods[0], first, count});
        frame.instances += count;
        ++frame.draws;
        frame.triangles += std::uint64_t(count) * (entry->lods[0].index_count / 3);
    }
    if (!instances.empty()) {
        wgpuQueueWriteBuffer(im.queue, im.buffer(FixedBuffer::MeshInstances), 0, instances.data(),
                             instances.size() * sizeof(MeshInstance));
    }

    // 9. Particles.
    const std::size_t quads = std::min(particle_system.particles.size(), kMaxParticleQuads);
    if (quads > 0) {
        std::vector<ParticleInstance> particles(quads);
        for (std::size_t i = 0; i < quads; ++i) {
            const Particle& pt = particle_system.particles[i];
            particles[i] = make_particle_instance(detail::to_local(pt.position, origin), pt.size, pt.color, pt.age,
                                                  pt.lifetime, pt.velocity.y);
        }
        ParticleCameraRecord vfx{};
        vfx.view_proj = vp;
        vfx.right = {view.at(0, 0), view.at(0, 1), view.at(0, 2), 0.0f};
        vfx.up = {view.at(1, 0), view.at(1, 1), view.at(1, 2), 0.0f};
        wgpuQueueWriteBuffer(im.queue, im.buffer(FixedBuffer::VfxCamera), 0, &vfx, sizeof vfx);
        wgpuQueueWriteBuffer(im.queue, im.buffer(FixedBuffer::VfxInstances), 0, particles.data(),
                             quads * sizeof(ParticleInstance));
    }
    frame.vfx_quads = quads;

    // 10. Post record.
    const SunScreen sun_screen = compute_sun_screen(vp, eye, target_local, sun.sun_dir, atmo.overcast);
    const PostRecord post = make_post_record(settings, camera.distance, sun_screen, sun.golden);
    wgpuQueueWriteBuffer(im.queue, im.buffer(FixedBuffer::Post), 0, &post, sizeof post);

    // Pixels read cascade k only from an eye distance of cascade k - 1's far distance on; a caster whose shadow
    // cannot fall that far from the eye leaves nothing in layer k that a pixel reads. The spread covers the
    // lookup's offset along the normal (0.04) and the filter's reach (two texels of the layer).
    const float floor_tolerance = 4e-3f * (1.0f + std::abs(receiver_floor));
    for (DrawRecord& d : draws) {
        if (!d.casts_shadow) continue;
        // A caster lying wholly at the lowest height of everything drawn (a ground plane) has nothing beneath
        // it to shadow; in the layers it would only shadow itself where the depth comparison is unsure.
        if (d.top <= receiver_floor + floor_tolerance) {
            d.cascades = 0;
            continue;
        }
        for (std::size_t k = 1; k < 3; ++k) {
            if ((d.cascades & (1u << k)) == 0) continue;
            const float texel = 2.0f * kCascadeShapes[k].half_width / static_cast<float>(kShadowMapSize);
            if (!shadow_reaches_distance(d.bounds, sun.light_dir, receiver_floor, 0.05f + 2.0f * texel, eye,
                                         kCascadeFarDistances[k - 1])) {
                d.cascades = static_cast<std::uint8_t>(d.cascades & ~(1u << k));
            }
        }
    }

    // 11. Passes.
    WGPUCommandEncoder encoder = wgpuDeviceCreateCommandEncoder(im.device, nullptr);
    // A depth-only pass keeps the nearest depth of each texel whatever the order of its draws, so the casters go
    // grouped by mesh range, and each run of one range is one instanced draw.
    std::vector<std::uint32_t> caster_order;
    caster_order.reserve(draws.size());
    for (std::uint32_t i = 0; i < draws.size(); ++i) {
        if (draws[i].casts_shadow) caster_order.push_back(i);
    }
    const auto same_range = [&](const DrawRecord& x, const DrawRecord& y) {
        return x.slot == y.slot && x.first_index == y.first_index && x.count == y.count;
    };
    std::stable_sort(caster_order.begin(), caster_order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const DrawRecord& x = draws[a];
        const DrawRecord& y = draws[b];
        if (x.slot != y.slot) return std::less<const detail::GpuMeshSlot*>()(x.slot, y.slot);
        if (x.first_index != y.first_index) return x.first_index < y.first_index;
        return x.count < y.count;
    });
    struct ShadowRun {
        const detail::GpuMeshSlot* slot;
        std::uint32_t first_index, count, first_instance, instances;
    };
    std::vector<std::uint32_t> caster_entries;  // object slot x 256 + skin slot, by instance
    std::array<std::vector<ShadowRun>, 3> shadow_runs;
    std::array<bool, 3> redraw_layer{};
    // The cascades are cleared whenever shadows are on, so that nothing samples stale casters; a layer that
    // already holds exactly this frame's casters is left alone.
    if (shadows_enabled) {
        for (std::uint32_t k = 0; k < 3; ++k) {
            // What the layer would hold after this pass: with no casters just the cleared depth, otherwise
            // the light matrix and every caster's record, pose and geometry. A layer that already holds it
            // is left as it is.
            Digest digest;
            digest.add(im.reload_counter);
            bool any_caster = false;
            for (const std::uint32_t i : caster_order) {
                const DrawRecord& d = draws[i];
                if ((d.cascades & (1u << k)) == 0) continue;
                if (!any_caster) digest.add(&cascades[k], sizeof(Mat4));
                any_caster = true;
                digest.add(&im.object_staging[std::size_t(d.object) * kUniformSlotBytes], sizeof(ObjectRecord));
                if (d.skin_slot != 0) digest.add(&im.skin_staging[std::size_t(d.skin_slot) * 64], 64 * sizeof(Mat4));
                digest.add(d.slot->upload);
                digest.add((std::uint64_t(d.first_index) << 32) | d.count);
            }
            if (im.shadow_layer_digest[k] == digest.value()) continue;
            im.shadow_layer_digest[k] = digest.value();
            redraw_layer[k] = true;
            const DrawRecord* run_draw = nullptr;
            for (const std::uint32_t i : caster_order) {
                const DrawRecord& d = draws[i];
                // Casters wholly outside this cascade's box cannot write a texel of its layer.
                if ((d.cascades & (1u << k)) == 0) continue;
                if (run_draw == nullptr || !same_range(*run_draw, d)) {
                    run_draw = &d;
                    shadow_runs[k].push_back(ShadowRun{d.slot, d.first_index, d.count,
                                                       static_cast<std::uint32_t>(caster_entries.size()), 0});
                }
                caster_entries.push_back(d.object * 256u + d.skin_slot);
                ++shadow_runs[k].back().instances;
            }
        }
        if (!caster_entries.empty()) {
            wgpuQueueWriteBuffer(im.queue, im.shadow_casters_buffer, 0, caster_entries.data(),
                                 caster_entries.size() * sizeof(std::uint32_t));
        }
        for (std::uint32_t k = 0; k < 3; ++k) {
            if (!redraw_layer[k]) continue;
            WGPURenderPassDepthStencilAttachment depth{};
            depth.view = im.shadow_layer_views[k];
            depth.depthLoadOp = WGPULoadOp_Clear;
            depth.depthStoreOp = WGPUStoreOp_Store;
            depth.depthClearValue = 1.0f;
            WGPURenderPassDescriptor rp{};
            rp.label = sv("QuorCsmShadowPass");
            rp.depthStencilAttachment = &depth;
            WGPURenderPassEncoder pass = wgpuCommandEncoderBeginRenderPass(encoder, &rp);
            if (!shadow_runs[k].empty()) {
                wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[Impl::kShadowPipe]);
                PassBindings bind(pass);
                bind.group(0, im.cascade_slot_groups[k]);
                bind.group(1, im.shadow_casters_group);
                for (const ShadowRun& run : shadow_runs[k]) {
                    bind.mesh(*run.slot);
                    wgpuRenderPassEncoderDrawIndexed(pass, run.count, run.instances, run.first_index, 0, run.first_instance);
                }
            }
            wgpuRenderPassEncoderEnd(pass);
            wgpuRenderPassEncoderRelease(pass);
        }
    }
    {
        WGPURenderPassColorAttachment color{};
        color.view = im.hdr_view;
        color.depthSlice = WGPU_DEPTH_SLICE_UNDEFINED;
        color.loadOp = WGPULoadOp_Clear;
        color.storeOp = WGPUStoreOp_Store;
        color.clearValue = {0.03, 0.05, 0.1, 1.0};
        WGPURenderPassDepthStencilAttachment depth{};
        depth.view = im.depth_view;
        depth.depthLoadOp = WGPULoadOp_Clear;
        depth.depthStoreOp = WGPUStoreOp_Store;
        depth.depthClearValue = 1.0f;
        WGPURenderPassDescriptor rp{};
        rp.label = sv("QuorMainHdrPass");
        rp.colorAttachmentCount = 1;
        rp.colorAttachments = &color;
        rp.depthStencilAttachment = &depth;
        WGPURenderPassEncoder pass = wgpuCommandEncoderBeginRenderPass(encoder, &rp);
        // The sky lies on the far plane and only shows where nothing was drawn, so it is drawn after the
        // opaque draws that lead the list (their depth then rejects its pixels before they are shaded) and
        // before the first draw that blends over what lies behind it.
        std::size_t opaque_lead = 0;
        while (opaque_lead < draws.size() && draws[opaque_lead].opaque) ++opaque_lead;
        const bool all_opaque = opaque_lead == draws.size();
        PassBindings bind(pass);
        const auto draw_sky = [&] {
            wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[Impl::kSkyPipe]);
            bind.group(0, im.groups[Impl::kSkyGroup]);
            wgpuRenderPassEncoderDraw(pass, 3, 1, 0, 0);
        };
        const auto draw_objects = [&](std::size_t from, std::size_t to) {
            if (from >= to) return;
            wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[Impl::kPbrPipe]);
            bind.group(0, im.groups[Impl::kFrameGroup]);
            for (std::size_t i = from; i < to; ++i) {
                const DrawRecord& d = draws[i];
                bind.group(1, im.object_group(d.object));
                bind.group(2, im.skin_group(d.skin_slot));
                bind.group(3, d.material);
                bind.mesh(*d.slot);
                // The one instance's index carries the mask of the lights that can reach the draw; the
                // mesh pipeline reads no per-instance vertex data.
                wgpuRenderPassEncoderDrawIndexed(pass, d.count, 1, d.first_index, 0, d.lights);
            }
        };
        draw_objects(0, opaque_lead);
        if (!all_opaque) {
            draw_sky();
            draw_objects(opaque_lead, draws.size());
        }
        if (!batches.empty()) {
            wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[Impl::kInstancedPipe]);
            bind.group(0, im.groups[Impl::kFrameGroup]);
            wgpuRenderPassEncoderSetVertexBuffer(pass, 1, im.buffer(FixedBuffer::MeshInstances), 0,
                                                 instances.size() * sizeof(MeshInstance));
            for (const BatchRecord& b : batches) {
                bind.mesh(*b.slot);
                wgpuRenderPassEncoderDrawIndexed(pass, b.slot->index_count, b.count, 0, 0, b.first_instance);
            }
        }
        // Instanced batches are opaque too.
        if (all_opaque) draw_sky();
        if (quads > 0) {
            wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[Impl::kVfxPipe]);
            bind.group(0, im.groups[Impl::kVfxGroup]);
            wgpuRenderPassEncoderSetVertexBuffer(pass, 0, im.buffer(FixedBuffer::VfxInstances), 0,
                                                 quads * sizeof(ParticleInstance));
            bind.forget_mesh();
            // One six-vertex quad per particle instance.
            wgpuRenderPassEncoderDraw(pass, 6, static_cast<std::uint32_t>(quads), 0, 0);
        }
        wgpuRenderPassEncoderEnd(pass);
        wgpuRenderPassEncoderRelease(pass);
    }
    {
        WGPURenderPassColorAttachment color{};
        color.view = target != nullptr ? reinterpret_cast<WGPUTextureView>(target) : im.display_view;
        color.depthSlice = WGPU_DEPTH_SLICE_UNDEFINED;
        color.loadOp = WGPULoadOp_Clear;
        color.storeOp = WGPUStoreOp_Store;
        color.clearValue = {0.0, 0.0, 0.0, 1.0};
        WGPURenderPassDescriptor rp{};
        rp.label = sv("QuorPostAcesPass");
        rp.colorAttachmentCount = 1;
        rp.colorAttachments = &color;
        WGPURenderPassEncoder pass = wgpuCommandEncoderBeginRenderPass(encoder, &rp);
        wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[Impl::kPostPipe]);
        wgpuRenderPassEncoderSetBindGroup(pass, 0, im.post_group, 0, nullptr);
        wgpuRenderPassEncoderDraw(pass, 3, 1, 0, 0);
        wgpuRenderPassEncoderEnd(pass);
        wgpuRenderPassEncoderRelease(pass);
    }
    WGPUCommandBuffer commands = wgpuCommandEncoderFinish(encoder, nullptr);
    wgpuQueueSubmit(im.queue, 1, &commands);
    wgpuCommandBufferRelease(commands);
    wgpuCommandEncoderRelease(encoder);

    // 12. Statistics.
    frame.mesh_cache_entries = im.mesh_cache.size();
    frame.frame_rendered = true;
    frame.shadows_active = shadows_enabled;
    frame.width = im.width;
    frame.height = im.height;
    stats = frame;
}

}  // namespace quor
