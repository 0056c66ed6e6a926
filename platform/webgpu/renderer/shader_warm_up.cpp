#include "platform/webgpu/renderer/shader_warm_up.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/assets/asset_registry.h"
#include "engine/assets/pbr_textures.h"
#include "engine/core/atomic_file.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"

namespace quor {

struct ShaderWarmUp::State {
    std::vector<std::thread> threads;
    std::atomic<int> running{0};
    std::atomic<int> drawn{0};
    int shares = 0;
    std::filesystem::path stamp;  ///< written once every share drew; empty: none
};

namespace {

/// What a share draws: a ground plane and a box in the afternoon sun for the lit and wire draws, a row of
/// instanced boxes for the instanced one.
Scene warm_up_scene(std::uint32_t draws) {
    Scene scene;
    scene.environment.time_of_day_hours = 15.0f;
    if ((draws & (kWarmUpLit | kWarmUpWire)) != 0) {
        for (const auto& [kind, position, scale] :
             {std::tuple{MeshKind::Plane, DVec3{0, 0, 0}, Vec3{30, 1, 30}}, std::tuple{MeshKind::Cube, DVec3{0, 1, 0}, Vec3{2, 2, 2}}}) {
            Transform64 t;
            t.position = position;
            t.scale = scale;
            MeshRef mesh;
            mesh.kind = kind;
            scene.spawn_mesh("WarmUp", t, mesh, MaterialPbr{});
        }
    }
    if ((draws & kWarmUpInstanced) != 0) {
        InstanceBatch batch;
        batch.name = "WarmUpProps";
        batch.mesh_id = "cube";
        for (int i = 0; i < 4; ++i) batch.items.push_back(InstanceItem{DVec3{-3.0 + i, 0.5, 2.0}, 0.5f});
        scene.instance_batches.push_back(std::move(batch));
    }
    return scene;
}

/// A 4 x 4 stand-in for a start-up material: the same format and the same kind of size (a power of two) as the
/// real one, so the shaders compile for the same texture state without generating the real maps.
PbrTextureSet stand_in_texture_set() {
    PbrTextureSet set;
    set.width = 4;
    set.height = 4;
    set.albedo.assign(4 * 4 * 4, 200);
    set.normal.assign(4 * 4 * 4, 128);
    set.orm.assign(4 * 4 * 4, 255);
    return set;
}

bool warm_up_on_own_device(const ShaderWarmUpSettings& settings, std::uint32_t draws) {
    gpu::ContextSettings context_settings;
    context_settings.device_label = "QuorShaderWarmUpDevice";
    gpu::Context context;
    if (!context.create(context_settings)) return false;
    WgpuRenderer renderer(context.device(), context.queue(), settings.display_format, settings.shader_dir, settings.width,
                          settings.height, RendererSetUp::Deferred);
    const PbrTextureSet stand_in = stand_in_texture_set();
    for (std::uint8_t p = 0; p < 8; ++p)
        renderer.upload_pbr_texture(std::string(pbr_preset_id(static_cast<PbrMaterialPreset>(p))), stand_in);
    if (!renderer.finish_set_up()) return false;
    const AssetRegistry assets = AssetRegistry::with_builtin_primitives();
    const Scene scene = warm_up_scene(draws);
    ViewportCamera camera;
    camera.target = {0.0, 1.0, 0.0};
    camera.distance = 12.0f;
    // The shadow pass belongs to the lit share; the others leave it to that device.
    renderer.shadows_enabled = (draws & kWarmUpLit) != 0;
    if ((draws & kWarmUpParticles) != 0) {
        Particle p;
        p.position = {0.0, 2.0, 0.0};
        p.color = {1.0f, 0.6f, 0.2f, 0.8f};
        p.size = 0.4f;
        p.lifetime = 1.0f;
        renderer.particle_system.particles.push_back(p);
    }
    if ((draws & (kWarmUpLit | kWarmUpInstanced | kWarmUpParticles)) != 0)
        renderer.render_scene(scene, assets, camera, DVec3{}, std::nullopt, ShadingMode::Pbr, nullptr);
    if ((draws & kWarmUpWire) != 0)
        renderer.render_scene(scene, assets, camera, DVec3{}, std::nullopt, ShadingMode::Wire, nullptr);
    return context.wait_idle(std::chrono::seconds(120)) && context.uncaptured_error_count() == 0;
}

}  // namespace

std::vector<std::uint32_t> warm_up_shares(std::uint32_t draws, int devices) {
    draws &= kWarmUpAll;
    std::vector<std::uint32_t> shares;
    if (devices <= 0 || draws == 0) return shares;
    devices = std::min(devices, 4);
    std::vector<std::uint32_t> rest;
    for (const std::uint32_t bit : {kWarmUpInstanced, kWarmUpWire, kWarmUpParticles})
        if ((draws & bit) != 0) rest.push_back(bit);
    const bool lit = (draws & kWarmUpLit) != 0;
    // With one device everything goes to it; otherwise the lit draw (the longest to compile) has one of its own.
    if (devices == 1) return {draws};
    if (lit) shares.push_back(kWarmUpLit);
    const std::size_t others = std::min<std::size_t>(rest.size(), static_cast<std::size_t>(devices) - shares.size());
    for (std::size_t i = 0; i < others; ++i) shares.push_back(0);
    for (std::size_t i = 0; i < rest.size(); ++i) shares[(lit ? 1 : 0) + i % others] |= rest[i];
    return shares;
}

std::string warm_up_stamp_name(const ShaderWarmUpSettings& settings) {
    std::uint64_t h = 14695981039346656037ull;
    const auto add = [&h](std::string_view bytes) {
        for (const char c : bytes) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
    };
    for (const char* name : detail::kShaderNames) {
        add(name);
        add(detail::load_text_file(settings.shader_dir / name));
    }
    add(std::to_string(settings.display_format) + "/" + std::to_string(settings.draws & kWarmUpAll));
    char text[40];
    std::snprintf(text, sizeof text, "shader-warm-up-%016llx", static_cast<unsigned long long>(h));
    return text;
}

ShaderWarmUp::ShaderWarmUp(ShaderWarmUpSettings settings) : state_(std::make_shared<State>()) {
    const std::vector<std::uint32_t> shares = warm_up_shares(settings.draws, settings.devices);
    if (shares.empty()) return;
    if (!settings.stamp_folder.empty()) {
        state_->stamp = settings.stamp_folder / warm_up_stamp_name(settings);
        std::error_code ec;
        if (std::filesystem::exists(state_->stamp, ec)) return;
    }
    state_->shares = static_cast<int>(shares.size());
    state_->running.store(state_->shares);
    for (const std::uint32_t share : shares) {
        state_->threads.emplace_back([state = state_, settings, share] {
            if (warm_up_on_own_device(settings, share) && state->drawn.fetch_add(1) + 1 == state->shares &&
                !state->stamp.empty()) {
                std::error_code ec;
                std::filesystem::create_directories(state->stamp.parent_path(), ec);
                atomic_write_text(state->stamp, "the driver's shader cache holds this renderer's draws\n");
            }
            state->running.fetch_sub(1);
        });
    }
}

ShaderWarmUp::~ShaderWarmUp() { wait(); }

int ShaderWarmUp::started() const { return static_cast<int>(state_->threads.size()); }

bool ShaderWarmUp::finished() const { return state_->running.load() == 0; }

int ShaderWarmUp::devices_drawn() const { return state_->drawn.load(); }

void ShaderWarmUp::wait() {
    for (std::thread& t : state_->threads)
        if (t.joinable()) t.join();
}

}  // namespace quor
