// Frame time of the renderer on a representative scene: ground, props, skinned humanoids, 16 lights, particles
// and one instanced batch of 3,000 items at 1280 x 720, 200 frames. Prints median and p95 milliseconds per frame
// (each frame waited for on the GPU), the CPU recording's share of the frame, the frame builder alone (the scene
// turned into records and draws, no GPU) and the frame's draws and triangles.
// Usage: bench_render_frame [frames] [capture.png]
// QUOR_BENCH_VARIANT (comma-separated words): empty (no entities), noinst (no instanced batch), noshadow, small (320 x 180), still (clock
// and camera held, as in an idle editor viewport), dof (depth of field on), radial (radial blur 0.6).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sys/resource.h>

#include "bench/bench_command_line.h"
#include "engine/assets/asset_registry.h"
#include "engine/render/camera.h"
#include "engine/render/draw_bounds.h"
#include "engine/render/frame_builder.h"
#include "engine/scene/scene.h"
#include "platform/webgpu/gpu_context.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"
#include "platform/webgpu/webgpu.h"

namespace {

quor::Scene make_scene() {
    using namespace quor;
    Scene scene;
    scene.environment.time_of_day_hours = 16.0f;
    const auto place = [&](const char* name, MeshKind kind, std::string asset, DVec3 p, Vec3 s, Rgba color) {
        Transform64 t;
        t.position = p;
        t.scale = s;
        MeshRef mesh;
        mesh.kind = kind;
        mesh.asset_id = std::move(asset);
        MaterialPbr m;
        m.base_color = color;
        return scene.spawn_mesh(name, t, mesh, m);
    };
    const std::uint64_t ground = place("Ground", MeshKind::Plane, "", {48, 0, 56}, {240, 1, 240}, {0.3f, 0.5f, 0.25f, 1});
    scene.get(ground)->tag = "Terrain";
    scene.get(ground)->material.texture_id = "football_turf";
    // Props: a ring of crates, pillars, balls and cars around the view target.
    const MeshKind kinds[] = {MeshKind::Cube, MeshKind::Cylinder, MeshKind::Sphere, MeshKind::VehicleBody};
    for (int i = 0; i < 120; ++i) {
        const double a = i * 0.41;
        const double r = 8.0 + (i % 9) * 3.5;
        const MeshKind kind = kinds[i % 4];
        const float s = kind == MeshKind::VehicleBody ? 1.0f : 1.2f + 0.3f * float(i % 3);
        place("Prop", kind, "", {48 + r * std::cos(a), s * 0.5, 56 + r * std::sin(a)}, {s, s, s},
              {0.3f + 0.1f * float(i % 5), 0.5f, 0.7f - 0.1f * float(i % 4), 1});
    }
    // Skinned humanoids idling and running.
    for (int i = 0; i < 24; ++i) {
        const std::uint64_t id = place(i == 0 ? "Keeper #1" : "Player", MeshKind::Imported, "humanoid_demo",
                                       {40.0 + (i % 6) * 3.0, 0, 50.0 + (i / 6) * 3.0}, {1, 1, 1}, {0.9f, 0.2f, 0.2f, 1});
        if (i % 2 == 1) {
            AnimationPlayerComponent anim;
            anim.active_clip = "Run";
            scene.get(id)->animation = anim;
        }
    }
    // Sixteen lights.
    for (int i = 0; i < 16; ++i) {
        Transform64 t;
        t.position = {48.0 + 20.0 * std::cos(i * 0.39), 4.0, 56.0 + 20.0 * std::sin(i * 0.39)};
        const std::uint64_t id = scene.spawn("Lamp", t);
        PointLightComponent light;
        light.pulse_hz = i % 3 == 0 ? 1.5f : 0.0f;
        light.police_strobe = i % 5 == 0;
        light.is_spot = i % 4 == 0;
        scene.get(id)->point_light = light;
    }
    // One instanced batch of 3,000 small items spread over the field.
    InstanceBatch batch;
    batch.name = "Debris";
    batch.mesh_id = "cube";
    for (int i = 0; i < 3000; ++i) {
        const double x = 48.0 + double(i % 60) * 1.6 - 48.0;
        const double z = 56.0 + double(i / 60) * 1.6 - 40.0;
        batch.items.push_back(InstanceItem{{x, 0.2, z}, 0.4f, {0.8f, 0.7f, 0.3f}, float(i) * 0.3f});
    }
    scene.instance_batches.push_back(std::move(batch));
    return scene;
}

void fill_particles(quor::ParticleSystem& particles) {
    particles.particles.clear();
    for (int i = 0; i < 1200; ++i) {
        quor::Particle p;
        p.position = {48.0 + (i % 40) * 0.3 - 6.0, 1.0 + (i / 40) * 0.15, 56.0};
        p.velocity = {0.0f, i % 7 == 0 ? -20.0f : 1.0f, 0.0f};
        p.color = {1.0f, 0.55f, 0.15f, 0.8f};
        p.size = 0.25f;
        p.lifetime = 2.0f;
        p.age = float(i % 10) * 0.15f;
        particles.particles.push_back(p);
    }
}

/// The built-in meshes as the frame builder sees them, each looked up once and kept.
class RegistryResources final : public quor::FrameResources {
public:
    explicit RegistryResources(const quor::AssetRegistry& assets) : assets_(assets) {}
    std::optional<quor::FrameMesh> mesh(const std::string& key) override {
        if (const auto it = meshes_.find(key); it != meshes_.end()) return it->second;
        const quor::MeshAsset* asset = assets_.get(key);
        if (asset == nullptr) asset = assets_.get("cube");
        if (asset == nullptr) return std::nullopt;
        quor::FrameMesh m;
        m.handle = asset;
        m.lod_index_counts[0] = static_cast<std::uint32_t>(asset->indices.size());
        for (const quor::LodMesh& lod : asset->lods) {
            if (lod.level == 1 || lod.level == 2) m.lod_index_counts[lod.level] = static_cast<std::uint32_t>(lod.indices.size());
        }
        m.submeshes = asset->submeshes;
        m.skinned = !asset->skeleton.bones.empty();
        const std::span<const quor::Vertex> vertices(asset->vertices);
        m.bounds = quor::vertex_bounds(std::span<const std::span<const quor::Vertex>>(&vertices, 1));
        m.box = quor::vertex_box(std::span<const std::span<const quor::Vertex>>(&vertices, 1));
        return meshes_.emplace(key, m).first->second;
    }
    std::optional<quor::FrameTexture> texture(const std::string&) override { return std::nullopt; }

private:
    const quor::AssetRegistry& assets_;
    std::unordered_map<std::string, quor::FrameMesh> meshes_;
};

constexpr std::string_view kProgram = "bench_render_frame";

void print_usage(std::ostream& out) {
    out << "Usage: bench_render_frame [frames] [capture.png]\n"
        << "       bench_render_frame --help | --version\n"
        << "[frames]: frames measured, 1 to 100000 (default 200); [capture.png]: the last frame written there.\n"
        << "Frame time of the renderer on a representative scene: ground, props, skinned humanoids, 16 lights, particles\n"
        << "and one instanced batch of 3,000 items at 1280 x 720, 200 frames. Prints median and p95 milliseconds per frame\n"
        << "(each frame waited for on the GPU), the CPU recording's share of the frame, the frame builder alone (the scene\n"
        << "turned into records and draws, no GPU) and the frame's draws and triangles.\n";
}

}  // namespace

int main(int argc, char** argv) {
    const quor::bench::BenchArguments args =
        quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, 2);
    if (args.exit_code) return *args.exit_code;
    const std::optional<std::int64_t> frames_read = args.whole_number(0, kProgram, "[frames]", "frames", 1, 100000, 200);
    if (!frames_read) return quor::runtime::kExitUsage;
    const int frames = static_cast<int>(*frames_read);
    const char* variant = std::getenv("QUOR_BENCH_VARIANT");
    // Comma-separated variant words, e.g. "empty,dof".
    const auto has_variant = [&](std::string_view word) {
        std::string_view rest = variant ? variant : "";
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            if (rest.substr(0, comma) == word) return true;
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        return false;
    };
    quor::gpu::Context context;
    std::string error;
    if (!context.create(quor::gpu::ContextSettings{}, &error)) {
        std::fprintf(stderr, "no WebGPU device: %s\n", error.c_str());
        return 1;
    }
    quor::WgpuRenderer renderer(context.device(), context.queue(), WGPUTextureFormat_BGRA8Unorm,
                                quor::resolve_shader_directory(argv[0]), 1280, 720);
    if (!renderer.is_valid()) {
        renderer.reload_shaders(&error);
        std::fprintf(stderr, "renderer not valid: %s\n", error.c_str());
        return 1;
    }
    quor::Scene scene = make_scene();
    if (has_variant("empty")) scene = quor::Scene();
    if (has_variant("noinst")) scene.instance_batches.clear();
    const quor::AssetRegistry registry = quor::AssetRegistry::with_builtin_primitives();
    fill_particles(renderer.particle_system);
    if (has_variant("noshadow")) renderer.shadows_enabled = false;
    if (has_variant("small")) renderer.ensure_size(320, 180);
    if (has_variant("dof")) renderer.dof_enabled = true;
    if (has_variant("radial")) renderer.radial_blur = 0.6f;
    // The post pass's edge smoothing, ambient occlusion and sharpening are on by default; each can be left out.
    if (has_variant("nofxaa")) renderer.fxaa_enabled = false;
    if (has_variant("nossao")) renderer.ssao_enabled = false;
    if (has_variant("nosharpen")) renderer.sharpen = 0.0f;
    const quor::ShadingMode mode = has_variant("wire") ? quor::ShadingMode::Wire : quor::ShadingMode::Pbr;
    quor::ViewportCamera camera;  // orbit around (48, 2, 56)
    camera.distance = 34.0f;

    // Warm-up frame: uploads the meshes.
    renderer.render_scene(scene, registry, camera, quor::DVec3{}, std::nullopt, quor::ShadingMode::Pbr, nullptr);
    quor::gpu::wait_for_device(context.device(), std::chrono::seconds(60));

    const auto process_cpu_ms = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return (double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
    };
    const double cpu_start = process_cpu_ms();
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(frames));
    std::vector<double> cpu_ms;
    const bool still = has_variant("still");
    for (int i = 0; i < frames; ++i) {
        renderer.time_seconds = still ? 0.0f : float(i) / 60.0f;
        camera.yaw = 0.55f + (still ? 0.0f : float(i) * 0.002f);
        const auto start = std::chrono::steady_clock::now();
        renderer.render_scene(scene, registry, camera, quor::DVec3{}, std::nullopt, mode, nullptr);
        cpu_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        quor::gpu::wait_for_device(context.device(), std::chrono::seconds(60));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpu_per_frame = (process_cpu_ms() - cpu_start) / double(frames);
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    const double p95 = sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
    std::sort(cpu_ms.begin(), cpu_ms.end());
    const quor::RenderFrameStats s = renderer.stats;

    // The frame builder alone over the same scene and camera path.
    RegistryResources resources(registry);
    quor::FrameBuild build;
    std::vector<double> build_ms;
    for (int i = 0; i < frames; ++i) {
        renderer.time_seconds = still ? 0.0f : float(i) / 60.0f;
        camera.yaw = 0.55f + (still ? 0.0f : float(i) * 0.002f);
        quor::FrameView view;
        view.camera = &camera;
        view.width = has_variant("small") ? 320 : 1280;
        view.height = has_variant("small") ? 180 : 720;
        const auto start = std::chrono::steady_clock::now();
        quor::build_frame(scene, registry, view, renderer, renderer.particle_system.particles, resources, build);
        build_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(build_ms.begin(), build_ms.end());
    std::printf("render_frame 1280x720, %d frames on %s (%s)\n", frames, context.adapter_summary().device.c_str(),
                context.adapter_summary().backend.c_str());
    std::printf("  ms/frame: median %.2f  p95 %.2f  min %.2f  (anchor 16.0 ms: median x%.2f)\n", median, p95, sorted.front(),
                median / 16.0);
    std::printf("  CPU recording ms/frame: median %.2f; CPU time of all threads (driver included) per frame %.1f ms"
                " (/8 cores: %.1f ms)\n", cpu_ms[cpu_ms.size() / 2], cpu_per_frame, cpu_per_frame / 8.0);
    std::printf("  CPU recording share of the frame: %.2f %% (aim: at most 2 %%); frame builder alone: median %.3f ms"
                " (%.2f %% of the frame)\n", 100.0 * cpu_ms[cpu_ms.size() / 2] / median, build_ms[build_ms.size() / 2],
                100.0 * build_ms[build_ms.size() / 2] / median);
    std::printf("  draws %llu  triangles %llu  instances %llu  skinned %llu  lights %llu  particles %llu  culled %llu\n",
                (unsigned long long)s.draws, (unsigned long long)s.triangles, (unsigned long long)s.instances,
                (unsigned long long)s.skinned, (unsigned long long)s.lights, (unsigned long long)s.vfx_quads,
                (unsigned long long)s.culled);
    if (args.words.size() > 1 && !renderer.save_viewport_png(args.words[1], nullptr, nullptr, &error)) {
        std::fprintf(stderr, "capture failed: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
