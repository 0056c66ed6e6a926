/*
 * Draws one frame of a scene. The frame builder turns the scene, camera and particles into records
 * and draw lists; these are uploaded to fixed buffers and then drawn as shadow cascades, a main
 * pass into the HDR target and a post pass into the given target or the offscreen display texture.
 * Digests of what would be drawn let an unchanged offscreen frame, or a single unchanged shadow
 * layer, be skipped. Normally the passes share one command buffer; with timing on the device the
 * recording is submitted and waited for after each stage.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/render/frame_builder.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/renderer/renderer_impl.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"

namespace quor {

namespace {

// The view borrows the text, so the text must live until the call that reads it; the pass labels
// are literals.
WGPUStringView sv(std::string_view text) { return WGPUStringView{text.data(), text.size()}; }

/// Records bindings on one pass, leaving out a call that would bind what is bound already: most draws share their
/// skin slot, material and mesh.
class PassBindings {
public:
    explicit PassBindings(WGPURenderPassEncoder pass) : pass_(pass) {}
    void group(std::uint32_t index, WGPUBindGroup group) {
        // A new pass starts with nothing bound, just as bound_ starts out null, so one object
        // serves one pass and must not be carried into the next. The index must be below 4.
        if (bound_[index] == group) return;
        bound_[index] = group;
        wgpuRenderPassEncoderSetBindGroup(pass_, index, group, 0, nullptr);
    }
    void mesh(const detail::GpuMeshSlot& s, bool edges = false) {
        // The slot's address stands for the mesh, so slots must stay where they are while the pass
        // is recorded. The edge flag is compared too, because the same slot can be bound with
        // either index buffer.
        if (&s == mesh_ && edges == edges_) return;
        mesh_ = &s;
        edges_ = edges;
        wgpuRenderPassEncoderSetVertexBuffer(pass_, 0, s.vertices, 0, s.vertex_bytes);
        if (edges) {
            // A triangle's three indices become three edges of two indices each, so the edge
            // buffer is twice the size of the triangle one.
            wgpuRenderPassEncoderSetIndexBuffer(pass_, s.edges, WGPUIndexFormat_Uint32, 0, s.index_bytes * 2);
        } else {
            wgpuRenderPassEncoderSetIndexBuffer(pass_, s.indices, WGPUIndexFormat_Uint32, 0, s.index_bytes);
        }
    }
    /// Forgets the vertex buffer of slot 0 (after something else was bound there).
    void forget_mesh() { mesh_ = nullptr; }

private:
    WGPURenderPassEncoder pass_;
    std::array<WGPUBindGroup, 4> bound_{};
    const detail::GpuMeshSlot* mesh_ = nullptr;
    bool edges_ = false;
};

/// Running 64-bit digest of byte blocks (a multiply-rotate mix of 8-byte words).
class Digest {
public:
    // Mixes whole 8-byte words, then the 0 to 7 bytes left over, padded with zeros. A 12-byte
    // block gives one word and a 4-byte tail. The size is mixed into the tail's top byte, so
    // blocks that differ only in trailing zero bytes do not look alike.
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
        // The rotation and multiplication after each word make the order count, so callers must
        // add their values in a fixed sequence.
        h_ = ((h_ << 27) | (h_ >> 37)) * 0xC2B2AE3D27D4EB4Full + 0x165667B19E3779F9ull;
    }
    std::uint64_t h_ = 0x27D4EB2F165667C5ull;
};

/// The renderer's caches as the frame builder sees them: meshes are uploaded on first use.
class CachedResources final : public FrameResources {
public:
    CachedResources(WgpuRenderer::Impl& im, const AssetRegistry& assets) : im_(im), assets_(assets) {}
    std::optional<FrameMesh> mesh(const std::string& key) override {
        // Fetching a mesh may upload it, so merely building a frame can change the cache.
        detail::GpuMeshEntry* entry = im_.ensure_mesh(key, assets_);
        if (entry == nullptr) return std::nullopt;
        FrameMesh m;
        // The handle is the cache entry itself, which mesh_slot() casts back. Entries must
        // therefore stay in place from the build until the last draw is recorded.
        m.handle = entry;
        for (std::size_t k = 0; k < 3; ++k) m.lod_index_counts[k] = entry->lods[k].index_count;
        m.submeshes = entry->submeshes;
        m.skinned = entry->skinned;
        if (entry->has_texture) m.texture_name = entry->texture_name;
        m.bounds = entry->bounds;
        m.box = entry->box;
        return m;
    }
    std::optional<FrameTexture> texture(const std::string& name) override {
        detail::GpuTextureEntry* entry = im_.find_texture(name);
        if (entry == nullptr) return std::nullopt;
        // The entry pointer travels through the frame's draws and is cast back when the texture's
        // bind group is needed.
        return FrameTexture{entry, entry->opaque};
    }

private:
    WgpuRenderer::Impl& im_;
    const AssetRegistry& assets_;
};

// The pointer must be a handle given out by CachedResources::mesh, and lod must be below 3, the
// number of levels reported there.
const detail::GpuMeshSlot& mesh_slot(const void* mesh, std::uint8_t lod) {
    return static_cast<const detail::GpuMeshEntry*>(mesh)->lods[lod];
}

/// What a frame would draw into its target: every record it uploads, the meshes, textures and ranges of its
/// draws, the shaders, the pipelines it draws with and the size. The animation clock counts only where water shows
/// it; the sky, the grain and the other objects do not move with it on their own.
std::uint64_t frame_digest(const WgpuRenderer::Impl& im, const FrameBuild& fb, ShadingMode mode, std::uint32_t pipelines) {
    Digest d;
    // Empty lists are skipped, so they leave no mark of their own in the digest.
    const auto block = [&d](const void* data, std::size_t size) {
        if (size > 0) d.add(data, size);
    };
    // Reloaded shaders and re-uploaded textures change the picture without changing a record, so
    // their counters are digested as well.
    d.add(im.reload_counter);
    d.add(im.texture_uploads);
    d.add((std::uint64_t(im.width) << 32) | im.height);
    d.add(static_cast<std::uint64_t>(mode));
    d.add(pipelines);
    CameraRecord camera = fb.camera;
    // Cleared in a copy, so the uploaded record keeps its time. Left in, the running clock would
    // make every frame look new.
    camera.eye_time[3] = 0.0f;
    block(&camera, sizeof camera);
    block(fb.cascades.data(), sizeof fb.cascades);
    SkyRecord sky = fb.sky;
    sky.zenith_time[3] = 0.0f;
    block(&sky, sizeof sky);
    block(&fb.lights, sizeof fb.lights);
    PostRecord post = fb.post;
    post.time = 0.0f;
    block(&post, sizeof post);
    for (ObjectRecord object : fb.objects) {
        // An object with water keeps its time, so a frame showing one digests differently as soon
        // as the clock moves.
        if (object.water == 0.0f) object.time = 0.0f;
        block(&object, sizeof object);
    }
    d.add(fb.skin_slots);
    // Slot 0 is left out, matching the upload, which starts at slot 1. With skin_slots at 3, this
    // covers the 128 matrices from index 64 on.
    if (fb.skin_slots > 1) block(fb.skin.data() + 64, std::size_t(fb.skin_slots - 1) * 64 * sizeof(Mat4));
    block(fb.instances.data(), fb.instances.size() * sizeof(MeshInstance));
    block(&fb.particle_camera, sizeof fb.particle_camera);
    block(fb.particles.data(), fb.particles.size() * sizeof(ParticleInstance));
    for (const FrameDraw& draw : fb.draws) {
        // The upload value stands in for the vertex and index data, which are not digested
        // themselves.
        d.add(mesh_slot(draw.mesh, draw.lod).upload);
        d.add((std::uint64_t(draw.first_index) << 32) | draw.count);
        d.add(reinterpret_cast<std::uintptr_t>(draw.texture));
        // The object sits in the upper half, the skin slot from bit 8 and the opaque flag in bit
        // 0: object 5 with slot 2, opaque, gives 5 in the upper half and 0x201 in the lower.
        d.add((std::uint64_t(draw.object) << 32) | (std::uint64_t(draw.skin_slot) << 8) | (draw.opaque ? 1u : 0u));
    }
    for (const FrameBatch& batch : fb.batches) {
        d.add(mesh_slot(batch.mesh, 0).upload);
        d.add((std::uint64_t(batch.first_instance) << 32) | batch.count);
        d.add(batch.index_count);
    }
    return d.value();
}

}  // namespace

// The work to be timed must already be submitted when this is called, as finish_on_device does.
void WgpuRenderer::wait_for_timed_work() {
    if (!time_passes_on_device) return;
    const auto wait = wait_for_pass != nullptr ? wait_for_pass : gpu::wait_for_device;
    // A failed wait switches device timing off, so the remaining stages and later frames do not
    // each sit through the limit again. device_timing_ended records that it stopped here.
    if (!wait(impl_->device, kPassWaitLimit)) {
        time_passes_on_device = false;
        device_timing_ended = true;
    }
}

void WgpuRenderer::render_scene(const Scene& scene, const AssetRegistry& assets, const ViewportCamera& camera,
                                const DVec3& origin, std::optional<std::uint64_t> selected, ShadingMode mode,
                                TextureViewHandle target) {
    // Reset before any return, so a skipped or reused frame shows zero times rather than those of
    // an earlier one. The stats, in contrast, keep describing the last frame drawn.
    pass_times = PassTimes{};
    if (!is_valid()) return;
    Impl& im = *impl_;
    using PassClock = std::chrono::steady_clock;
    const auto ms_since = [](PassClock::time_point from, PassClock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };

    // What the frame uploads and draws.
    FrameView request;
    request.camera = &camera;
    request.origin = origin;
    request.width = im.width;
    request.height = im.height;
    request.selected = selected;
    request.mode = mode;
    CachedResources resources(im, assets);
    FrameBuild& fb = im.frame;
    // Must come before the digest: meshes first met during the build are uploaded through
    // resources, and the digest reads their upload values.
    build_frame(scene, assets, request, *this, particle_system.particles, resources, fb);
    RenderFrameStats frame = fb.stats;
    frame.shader_reloads = im.reload_counter;

    // The offscreen target already holding exactly this frame is kept as it is.
    if (reuse_unchanged_frames && target == nullptr) {
        const std::uint64_t digest = frame_digest(im, fb, mode, drawn_pipelines);
        if (im.shown_frame_digest == digest) {
            ++frames_reused;
            return;
        }
        im.shown_frame_digest = digest;
    } else {
        // Forgetting the digest makes the next offscreen frame draw, whatever it contains.
        im.shown_frame_digest.reset();
    }
    // Runs only for frames that are really drawn, after the reuse check has let them through.
    if (before_drawing) before_drawing();

    // Uploads.
    wgpuQueueWriteBuffer(im.queue, im.buffer(RendererFixedBuffer::Camera), 0, &fb.camera, sizeof fb.camera);
    std::array<std::uint8_t, 768> cascade_slots{};
    // Each matrix gets a slot of its own so that each cascade can bind just its part. With
    // 256-byte slots, WebGPU's default uniform offset alignment, they start at 0, 256 and 512.
    for (std::size_t k = 0; k < 3; ++k) std::memcpy(&cascade_slots[k * kUniformSlotBytes], &fb.cascades[k], sizeof(Mat4));
    wgpuQueueWriteBuffer(im.queue, im.buffer(RendererFixedBuffer::Cascades), 0, cascade_slots.data(), cascade_slots.size());
    wgpuQueueWriteBuffer(im.queue, im.buffer(RendererFixedBuffer::Sky), 0, &fb.sky, sizeof fb.sky);
    wgpuQueueWriteBuffer(im.queue, im.buffer(RendererFixedBuffer::Lights), 0, &fb.lights, sizeof fb.lights);
    const std::size_t objects = fb.objects.size();
    // The shadow digests below read the staging copy again, so it must be filled even before the
    // passes are considered.
    for (std::size_t i = 0; i < objects; ++i)
        std::memcpy(&im.object_staging[i * kUniformSlotBytes], &fb.objects[i], sizeof(ObjectRecord));
    if (objects > 0) {
        wgpuQueueWriteBuffer(im.queue, im.buffer(RendererFixedBuffer::Objects), 0, im.object_staging.data(),
                             objects * kUniformSlotBytes);
    }
    // Each slot is 64 matrices of 64 bytes, 4096 in all. Slot 0 is not written here; with
    // skin_slots at 3 the write covers bytes 4096 to 12287.
    if (fb.skin_slots > 1) {
        wgpuQueueWriteBuffer(im.queue, im.buffer(RendererFixedBuffer::Skin), 4096, fb.skin.data() + 64,
                             std::size_t(fb.skin_slots - 1) * 4096);
    }
    if (!fb.instances.empty()) {
        wgpuQueueWriteBuffer(im.queue, im.buffer(RendererFixedBuffer::MeshInstances), 0, fb.instances.data(),
                             fb.instances.size() * sizeof(MeshInstance));
    }
    const std::size_t quads = fb.particles.size();
    if (quads > 0) {
        wgpuQueueWriteBuffer(im.queue, im.buffer(RendererFixedBuffer::VfxCamera), 0, &fb.particle_camera,
                             sizeof fb.particle_camera);
        wgpuQueueWriteBuffer(im.queue, im.buffer(RendererFixedBuffer::VfxInstances), 0, fb.particles.data(),
                             quads * sizeof(ParticleInstance));
    }
    wgpuQueueWriteBuffer(im.queue, im.buffer(RendererFixedBuffer::Post), 0, &fb.post, sizeof fb.post);

    // Passes.
    WGPUCommandEncoder encoder = wgpuDeviceCreateCommandEncoder(im.device, nullptr);
    // Timing on the device: what is recorded so far is submitted and waited for.
    const auto finish_on_device = [&] {
        // Without device timing this does nothing, and the passes stay together in one command
        // buffer.
        if (!time_passes_on_device) return;
        WGPUCommandBuffer recorded = wgpuCommandEncoderFinish(encoder, nullptr);
        wgpuQueueSubmit(im.queue, 1, &recorded);
        wgpuCommandBufferRelease(recorded);
        wgpuCommandEncoderRelease(encoder);
        wait_for_timed_work();
        // A finished encoder takes no more commands, so a new one is needed even when the wait has
        // just switched timing off.
        encoder = wgpuDeviceCreateCommandEncoder(im.device, nullptr);
    };
    // Queued buffer writes are carried out ahead of the next submit, so this keeps their cost out
    // of the shadow time.
    finish_on_device();  // the uploads
    const PassClock::time_point passes_start = PassClock::now();
    // Every pass's targets are at least as large as the image, or the shadow map where that is smaller.
    const std::uint32_t square = std::min({shaded_square, im.width, im.height, kShadowMapSize});
    const auto begin_pass = [&](const WGPURenderPassDescriptor& rp) {
        WGPURenderPassEncoder pass = wgpuCommandEncoderBeginRenderPass(encoder, &rp);
        if (square != 0) wgpuRenderPassEncoderSetScissorRect(pass, 0, 0, square, square);
        return pass;
    };
    // The cascades are cleared whenever shadows are on, so that nothing samples stale casters; a layer that
    // already holds exactly this frame's casters is left alone.
    const auto drawn = [this](std::uint32_t bit) { return (drawn_pipelines & bit) != 0; };
    if (shadows_enabled && drawn(kShadowPipelineBit)) {
        // The three cascades share one caster list, written once; their runs point into it by
        // first_instance.
        if (!fb.shadow_casters.empty()) {
            wgpuQueueWriteBuffer(im.queue, im.shadow_casters_buffer, 0, fb.shadow_casters.data(),
                                 fb.shadow_casters.size() * sizeof(std::uint32_t));
        }
        for (std::uint32_t k = 0; k < 3; ++k) {
            // What the layer would hold after this pass: with no casters just the cleared depth, otherwise
            // the light matrix and every caster's record, pose and geometry.
            Digest digest;
            digest.add(im.reload_counter);
            // Without casters the matrix does not matter, so an empty layer is cleared once and
            // then skipped even while the camera moves.
            if (!fb.shadow_runs[k].empty()) digest.add(&fb.cascades[k], sizeof(Mat4));
            for (const FrameShadowRun& run : fb.shadow_runs[k]) {
                const std::uint64_t upload = mesh_slot(run.mesh, run.lod).upload;
                for (std::uint32_t i = 0; i < run.instances; ++i) {
                    const std::uint32_t entry = fb.shadow_casters[run.first_instance + i];
                    // An entry is object times 256 plus skin slot: 1283 means object 5 with slot
                    // 3.
                    const std::uint32_t object = entry / 256u;
                    const std::uint32_t skin_slot = entry % 256u;
                    digest.add(&im.object_staging[std::size_t(object) * kUniformSlotBytes], sizeof(ObjectRecord));
                    if (skin_slot != 0) digest.add(&fb.skin[std::size_t(skin_slot) * 64], 64 * sizeof(Mat4));
                    digest.add(upload);
                    digest.add((std::uint64_t(run.first_index) << 32) | run.count);
                }
            }
            // Skipping is possible because the layer still holds the depth stored by the pass that
            // last drew it.
            if (im.shadow_layer_digest[k] == digest.value()) continue;
            im.shadow_layer_digest[k] = digest.value();
            WGPURenderPassDepthStencilAttachment depth{};
            depth.view = im.shadow_layer_views[k];
            depth.depthLoadOp = WGPULoadOp_Clear;
            depth.depthStoreOp = WGPUStoreOp_Store;
            depth.depthClearValue = 1.0f;
            WGPURenderPassDescriptor rp{};
            rp.label = sv("QuorCsmShadowPass");
            rp.depthStencilAttachment = &depth;
            WGPURenderPassEncoder pass = begin_pass(rp);
            // With no runs the pass is still recorded, for its clear alone.
            if (!fb.shadow_runs[k].empty()) {
                wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[Impl::kShadowPipe]);
                PassBindings bind(pass);
                bind.group(0, im.cascade_slot_groups[k]);
                bind.group(1, im.shadow_casters_group);
                for (const FrameShadowRun& run : fb.shadow_runs[k]) {
                    bind.mesh(mesh_slot(run.mesh, run.lod));
                    // The instance index begins at first_instance and selects the caster entry: a
                    // run starting at 10 with 3 instances uses entries 10 to 12.
                    wgpuRenderPassEncoderDrawIndexed(pass, run.count, run.instances, run.first_index, 0, run.first_instance);
                }
            }
            wgpuRenderPassEncoderEnd(pass);
            wgpuRenderPassEncoderRelease(pass);
        }
    }
    finish_on_device();
    const PassClock::time_point main_start = PassClock::now();
    // Unless passes are timed on the device, this is only the time spent recording commands on the
    // CPU; the same holds for the main and post times.
    pass_times.shadows_ms = ms_since(passes_start, main_start);
    {
        WGPURenderPassColorAttachment color{};
        color.view = im.hdr_view;
        // Required for a view that is not 3D: the zero left by initialisation would name a depth
        // slice and fail validation.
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
        WGPURenderPassEncoder pass = begin_pass(rp);
        // The sky lies on the far plane and only shows where nothing was drawn, so it is drawn after the
        // opaque draws that lead the list (their depth then rejects its pixels before they are shaded) and
        // before the first draw that blends over what lies behind it.
        const std::vector<FrameDraw>& draws = fb.draws;
        // Counts only the unbroken run at the front: for opaque, opaque, blended, opaque it is 2,
        // and the last draw comes after the sky.
        std::size_t opaque_lead = 0;
        while (opaque_lead < draws.size() && draws[opaque_lead].opaque) ++opaque_lead;
        const bool all_opaque = opaque_lead == draws.size();
        PassBindings bind(pass);
        const auto draw_sky = [&] {
            if (!drawn(kSkyPipelineBit)) return;
            wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[Impl::kSkyPipe]);
            // Bound through the tracker, so that draw_objects notices group 0 has changed and
            // binds the frame group again.
            bind.group(0, im.groups[Impl::kSkyGroup]);
            wgpuRenderPassEncoderDraw(pass, 3, 1, 0, 0);
        };
        const auto draw_objects = [&](std::size_t from, std::size_t to) {
            // The wire view draws each range's triangle edges as lines instead of its triangles.
            const bool wire = mode == ShadingMode::Wire;
            // An empty range or a pipeline that is switched off leaves the pass state untouched.
            if (from >= to || !drawn(wire ? kWirePipelineBit : kPbrPipelineBit)) return;
            wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[wire ? Impl::kWirePipe : Impl::kPbrPipe]);
            bind.group(0, im.groups[Impl::kFrameGroup]);
            for (std::size_t i = from; i < to; ++i) {
                const FrameDraw& d = draws[i];
                const auto* texture = static_cast<const detail::GpuTextureEntry*>(d.texture);
                bind.group(1, im.object_group(d.object));
                bind.group(2, im.skin_group(d.skin_slot));
                // The pipeline expects group 3 for every draw, so a draw without a texture binds
                // the default one.
                bind.group(3, texture != nullptr ? texture->bind_group : im.default_texture.bind_group);
                const detail::GpuMeshSlot& slot = mesh_slot(d.mesh, d.lod);
                // The one instance's index carries the mask of the lights that can reach the draw; the
                // mesh pipeline reads no per-instance vertex data.
                if (wire && slot.edges != nullptr) {
                    bind.mesh(slot, true);
                    // The edge list has two indices for each triangle index, so both numbers
                    // double: a range of 12 from index 30 becomes 24 from 60.
                    wgpuRenderPassEncoderDrawIndexed(pass, d.count * 2, 1, d.first_index * 2, 0, d.lights);
                } else if (!wire) {
                    bind.mesh(slot);
                    wgpuRenderPassEncoderDrawIndexed(pass, d.count, 1, d.first_index, 0, d.lights);
                }
            }
        };
        draw_objects(0, opaque_lead);
        // If everything in the list is opaque, the sky waits until the instanced batches are drawn
        // too, so they can also hide its pixels.
        if (!all_opaque) {
            draw_sky();
            draw_objects(opaque_lead, draws.size());
        }
        if (!fb.batches.empty() && drawn(kInstancedPipelineBit)) {
            wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[Impl::kInstancedPipe]);
            bind.group(0, im.groups[Impl::kFrameGroup]);
            // Per-instance data goes in vertex slot 1, beside the mesh vertices in slot 0, so the
            // tracker's record of the mesh stays true.
            wgpuRenderPassEncoderSetVertexBuffer(pass, 1, im.buffer(RendererFixedBuffer::MeshInstances), 0,
                                                 fb.instances.size() * sizeof(MeshInstance));
            for (const FrameBatch& b : fb.batches) {
                bind.mesh(mesh_slot(b.mesh, 0));
                // Batches share one instance buffer and find their part by first_instance. They
                // use the mesh's level 0, as the digest does.
                wgpuRenderPassEncoderDrawIndexed(pass, b.index_count, b.count, 0, 0, b.first_instance);
            }
        }
        // Instanced batches are opaque too.
        if (all_opaque) draw_sky();
        if (quads > 0 && drawn(kVfxPipelineBit)) {
            wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[Impl::kVfxPipe]);
            bind.group(0, im.groups[Impl::kVfxGroup]);
            wgpuRenderPassEncoderSetVertexBuffer(pass, 0, im.buffer(RendererFixedBuffer::VfxInstances), 0,
                                                 quads * sizeof(ParticleInstance));
            bind.forget_mesh();
            // One six-vertex quad per particle instance.
            wgpuRenderPassEncoderDraw(pass, 6, static_cast<std::uint32_t>(quads), 0, 0);
        }
        wgpuRenderPassEncoderEnd(pass);
        wgpuRenderPassEncoderRelease(pass);
    }
    finish_on_device();
    const PassClock::time_point post_start = PassClock::now();
    pass_times.main_ms = ms_since(main_start, post_start);
    // With this pipeline switched off the target is not even cleared and keeps what it held.
    if (drawn(kPostPipelineBit)) {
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
        WGPURenderPassEncoder pass = begin_pass(rp);
        wgpuRenderPassEncoderSetPipeline(pass, im.pipelines[Impl::kPostPipe]);
        wgpuRenderPassEncoderSetBindGroup(pass, 0, im.post_group, 0, nullptr);
        // Three vertices without a vertex buffer; the pipeline makes its own positions, as for the
        // sky.
        wgpuRenderPassEncoderDraw(pass, 3, 1, 0, 0);
        wgpuRenderPassEncoderEnd(pass);
        wgpuRenderPassEncoderRelease(pass);
    }
    finish_on_device();
    const PassClock::time_point submit_start = PassClock::now();
    pass_times.post_ms = ms_since(post_start, submit_start);
    // With device timing on, the stages have already been submitted and this encoder is empty;
    // otherwise it carries the whole frame.
    WGPUCommandBuffer commands = wgpuCommandEncoderFinish(encoder, nullptr);
    wgpuQueueSubmit(im.queue, 1, &commands);
    wgpuCommandBufferRelease(commands);
    wgpuCommandEncoderRelease(encoder);
    pass_times.submit_ms = ms_since(submit_start, PassClock::now());

    // Statistics.
    frame.mesh_cache_entries = im.mesh_cache.size();
    frame.frame_rendered = true;
    frame.shadows_active = shadows_enabled;
    frame.width = im.width;
    frame.height = im.height;
    // Replaced in one step at the end, so the early returns above leave the previous statistics
    // whole.
    stats = frame;
}

}  // namespace quor
