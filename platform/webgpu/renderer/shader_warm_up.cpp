#include "platform/webgpu/renderer/shader_warm_up.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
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

namespace quor {

struct ShaderWarmUp::State {
    std::vector<std::thread> threads;
    std::atomic<int> running{0};
    std::atomic<int> drawn{0};
    int shares = 0;
    std::filesystem::path stamp;  ///< written once every share drew; empty: none
    bool ran = false;             ///< threads were started in this process
    /// The first share's renderer is set up (or failed to): the others, and the caller, set up after it.
    std::mutex lead_mutex;
    std::condition_variable lead_cv;
    std::atomic<bool> lead_set_up{true};
    /// The driver the first device to open found, written into the stamp.
    std::mutex driver_mutex;
    std::string driver;

    void lead_finished_set_up() {
        {
            std::lock_guard<std::mutex> lock(lead_mutex);
            lead_set_up.store(true);
        }
        lead_cv.notify_all();
    }
    void wait_for_lead() {
        std::unique_lock<std::mutex> lock(lead_mutex);
        lead_cv.wait(lock, [this] { return lead_set_up.load(); });
    }
};

namespace {

/// What compiling each pipeline's shaders for its first draw costs on the software driver, relative to the sky's
/// (measured: the shadow cascades' depth about nine times the sky, tone mapping five, lit meshes four and a half).
constexpr std::array<std::pair<std::uint32_t, int>, 7> kPipelineCosts{{
    {kShadowPipelineBit, 9},
    {kPostPipelineBit, 5},
    {kPbrPipelineBit, 4},
    {kWirePipelineBit, 3},
    {kInstancedPipelineBit, 3},
    {kVfxPipelineBit, 2},
    {kSkyPipelineBit, 1},
}};

/// What a share draws: a ground plane and a box in the afternoon sun (shadows, lit meshes, the wire view, the
/// sky and the post pass over them), a row of instanced boxes and a particle, each only where the share draws
/// with its pipeline.
Scene warm_up_scene(std::uint32_t pipelines) {
    Scene scene;
    scene.environment.time_of_day_hours = 15.0f;
    if ((pipelines & ~(kInstancedPipelineBit | kVfxPipelineBit)) != 0) {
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
    if ((pipelines & kInstancedPipelineBit) != 0) {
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

/// One share on a device of its own; the first share (`lead`) sets its renderer up before the others do.
bool warm_up_on_own_device(const ShaderWarmUpSettings& settings, std::uint32_t pipelines, bool lead,
                           ShaderWarmUp::State& state) {
    struct LeadSignal {
        ShaderWarmUp::State& state;
        bool lead;
        ~LeadSignal() {
            if (lead) state.lead_finished_set_up();
        }
    } signal{state, lead};
    gpu::ContextSettings context_settings;
    context_settings.device_label = "QuorShaderWarmUpDevice";
    gpu::Context context;
    if (!context.create(context_settings)) return false;
    {
        std::lock_guard<std::mutex> lock(state.driver_mutex);
        if (state.driver.empty()) state.driver = warm_up_driver_text(context.adapter_summary());
    }
    if (!lead) state.wait_for_lead();
    // The targets' size does not change what the driver compiles: the smallest the renderer makes.
    WgpuRenderer renderer(context.device(), context.queue(), settings.display_format, settings.shader_dir, 64, 64,
                          RendererSetUp::Deferred);
    const PbrTextureSet stand_in = stand_in_texture_set();
    for (std::uint8_t p = 0; p < kStartUpTextureCount; ++p)
        renderer.upload_pbr_texture(std::string(pbr_preset_id(static_cast<PbrMaterialPreset>(p))), stand_in);
    const bool set_up = renderer.finish_set_up();
    if (lead) state.lead_finished_set_up();
    if (!set_up) return false;
    draw_warm_up_frame(renderer, AssetRegistry::with_builtin_primitives(), pipelines);
    const bool waited = context.wait_idle(std::chrono::seconds(120));
    return waited && context.uncaptured_error_count() == 0;
}

std::string read_stamp(const std::filesystem::path& path) {
    std::string text = detail::load_text_file(path);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

void draw_warm_up_frame(WgpuRenderer& renderer, const AssetRegistry& assets, std::uint32_t pipelines) {
    if (!renderer.is_valid()) return;
    const Scene scene = warm_up_scene(pipelines);
    ViewportCamera camera;
    camera.target = {0.0, 1.0, 0.0};
    camera.distance = 12.0f;
    const std::uint32_t drawn_before = renderer.drawn_pipelines;
    const bool shadows_before = renderer.shadows_enabled;
    const std::uint32_t square_before = renderer.shaded_square;
    const std::vector<Particle> particles_before = renderer.particle_system.particles;
    const RenderFrameStats stats_before = renderer.stats;
    const WgpuRenderer::PassTimes pass_times_before = renderer.pass_times;
    renderer.drawn_pipelines = pipelines;
    // The driver compiles each draw's code whatever it covers: a few pixels of each pass are shaded.
    renderer.shaded_square = 8;
    renderer.shadows_enabled = (pipelines & kShadowPipelineBit) != 0;
    renderer.particle_system.particles.clear();
    if ((pipelines & kVfxPipelineBit) != 0) {
        Particle p;
        p.position = {0.0, 2.0, 0.0};
        p.color = {1.0f, 0.6f, 0.2f, 0.8f};
        p.size = 0.4f;
        p.lifetime = 1.0f;
        renderer.particle_system.particles.push_back(p);
    }
    if ((pipelines & ~kWirePipelineBit) != 0)
        renderer.render_scene(scene, assets, camera, DVec3{}, std::nullopt, ShadingMode::Pbr, nullptr);
    if ((pipelines & kWirePipelineBit) != 0)
        renderer.render_scene(scene, assets, camera, DVec3{}, std::nullopt, ShadingMode::Wire, nullptr);
    renderer.drawn_pipelines = drawn_before;
    renderer.shaded_square = square_before;
    renderer.shadows_enabled = shadows_before;
    renderer.particle_system.particles = particles_before;
    renderer.stats = stats_before;
    renderer.pass_times = pass_times_before;
    renderer.forget_drawn_frames();
}

std::vector<std::uint32_t> warm_up_shares(std::uint32_t pipelines, int devices) {
    pipelines &= kEveryPipelineBit;
    if (devices <= 0 || pipelines == 0) return {};
    std::vector<std::uint32_t> shares;
    std::vector<int> loads;
    const std::size_t most = static_cast<std::size_t>(std::min(devices, 4));
    // Costliest first; a new share while the devices allow, else the share with the least so far (the first of
    // equal ones).
    for (const auto& [bit, cost] : kPipelineCosts) {
        if ((pipelines & bit) == 0) continue;
        if (shares.size() < most) {
            shares.push_back(bit);
            loads.push_back(cost);
            continue;
        }
        const std::size_t least = static_cast<std::size_t>(std::min_element(loads.begin(), loads.end()) - loads.begin());
        shares[least] |= bit;
        loads[least] += cost;
    }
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
    add(std::to_string(settings.display_format) + "/pipelines " + std::to_string(settings.pipelines & kEveryPipelineBit));
    char text[40];
    std::snprintf(text, sizeof text, "shader-warm-up-%016llx", static_cast<unsigned long long>(h));
    return text;
}

std::string warm_up_driver_text(const gpu::AdapterSummary& adapter) {
    std::string text = adapter.backend + " | " + adapter.device + " | " + adapter.description;
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

ShaderWarmUp::ShaderWarmUp(ShaderWarmUpSettings settings) : settings_(std::move(settings)), state_(std::make_shared<State>()) {
    if (warm_up_shares(settings_.pipelines, settings_.devices).empty()) return;
    if (!settings_.stamp_folder.empty()) {
        state_->stamp = settings_.stamp_folder / warm_up_stamp_name(settings_);
        std::error_code ec;
        if (std::filesystem::exists(state_->stamp, ec)) return;  // check_driver tells whether it is this driver's
    }
    start();
}

void ShaderWarmUp::start() {
    const std::vector<std::uint32_t> shares = warm_up_shares(settings_.pipelines, settings_.devices);
    if (shares.empty() || state_->ran) return;
    state_->ran = true;
    state_->shares = static_cast<int>(shares.size());
    state_->running.store(state_->shares);
    state_->lead_set_up.store(false);
    for (std::size_t i = 0; i < shares.size(); ++i) {
        state_->threads.emplace_back([state = state_, settings = settings_, share = shares[i], lead = i == 0] {
            if (warm_up_on_own_device(settings, share, lead, *state) && state->drawn.fetch_add(1) + 1 == state->shares &&
                !state->stamp.empty()) {
                std::error_code ec;
                std::filesystem::create_directories(state->stamp.parent_path(), ec);
                std::string driver;
                {
                    std::lock_guard<std::mutex> lock(state->driver_mutex);
                    driver = state->driver;
                }
                atomic_write_text(state->stamp, driver + "\n");
            }
            if (state->running.fetch_sub(1) == 1 && settings.on_finished) settings.on_finished();
        });
    }
}

void ShaderWarmUp::check_driver(const gpu::AdapterSummary& adapter) {
    if (state_->ran || state_->stamp.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(state_->stamp, ec)) return;
    if (read_stamp(state_->stamp) == warm_up_driver_text(adapter)) return;
    std::filesystem::remove(state_->stamp, ec);
    start();
}

ShaderWarmUp::~ShaderWarmUp() { wait(); }

int ShaderWarmUp::started() const { return static_cast<int>(state_->threads.size()); }

bool ShaderWarmUp::finished() const { return state_->running.load() == 0; }

bool ShaderWarmUp::set_up_cached() const { return state_->lead_set_up.load(); }

int ShaderWarmUp::devices_drawn() const { return state_->drawn.load(); }

void ShaderWarmUp::wait() {
    for (std::thread& t : state_->threads)
        if (t.joinable()) t.join();
}

}  // namespace quor
