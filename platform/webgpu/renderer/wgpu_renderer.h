// The WebGPU renderer: shadow cascades, a linear HDR main pass and a tone-mapping post pass, with WGSL files
// read from a shader folder at run time (hot-reloaded on change) and PNG capture of the offscreen target.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/particles.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"
#include "platform/webgpu/renderer/fixed_buffers.h"

typedef struct WGPUDeviceImpl* WGPUDevice;
typedef struct WGPUQueueImpl* WGPUQueue;

namespace quor {

struct RendererGpuState;

/// When a renderer builds what drawing needs (its pipelines, fixed buffers, start-up textures and targets).
enum class RendererSetUp : std::uint8_t {
    Now,       ///< in the constructor
    Deferred,  ///< at finish_set_up(): a host that shows something else first starts sooner
};

/// The renderer's seven pipelines, one bit each.
enum RendererPipelineBits : std::uint32_t {
    kShadowPipelineBit = 1u << 0,     ///< the shadow cascades' depth
    kSkyPipelineBit = 1u << 1,        ///< the sky
    kPbrPipelineBit = 1u << 2,        ///< lit meshes
    kInstancedPipelineBit = 1u << 3,  ///< instanced props
    kVfxPipelineBit = 1u << 4,        ///< particles
    kPostPipelineBit = 1u << 5,       ///< tone mapping into the display target
    kWirePipelineBit = 1u << 6,       ///< the wire view
    kEveryPipelineBit = (1u << 7) - 1,
};

/// The renderer; its settings are the plain public fields it inherits, read at the start of every frame.
class WgpuRenderer final : public IRenderDevice, public RenderSettings {
public:
    /// Fixed GPU buffers, in creation order (for read-back by tools and tests).
    using FixedBuffer = RendererFixedBuffer;

    /// Stores the device, queue and display format (a WGPUTextureFormat), raises each side to 64 and runs the
    /// set-up on the shader folder, now or deferred; never throws: is_valid() tells whether the renderer can draw.
    /// A deferred renderer already takes texture uploads, sizes, mesh invalidations and settings; it draws and
    /// captures nothing (as an invalid one) until finish_set_up().
    WgpuRenderer(WGPUDevice device, WGPUQueue queue, std::uint32_t display_format, std::filesystem::path shader_dir,
                 std::uint32_t width, std::uint32_t height, RendererSetUp set_up = RendererSetUp::Now);
    ~WgpuRenderer() override;
    WgpuRenderer(const WgpuRenderer&) = delete;
    WgpuRenderer& operator=(const WgpuRenderer&) = delete;

    /// True when the set-up finished with all six pipelines and the offscreen target.
    bool is_valid() const;
    /// True while a deferred set-up has not run yet.
    bool set_up_pending() const;
    /// Begins a deferred set-up on the calling thread: the pipelines are made on the WebGPU library's own threads
    /// (the slowest first) while the fixed buffers, shadow maps and default texture are made here; finish_set_up
    /// completes it. Nothing when no set-up is pending or it began already.
    void begin_set_up();
    /// Makes the offscreen targets of a begun set-up on the calling thread, at the size last asked for by
    /// ensure_size; finish_set_up keeps them unless another size was asked for since. Nothing before begin_set_up
    /// or once the set-up finished.
    void make_targets_during_set_up();
    /// Runs a deferred set-up (or completes a begun one), with the targets at the size last asked for by ensure_size; a texture uploaded
    /// before it under a start-up texture's name is kept. Nothing when the set-up already ran. Returns is_valid().
    bool finish_set_up();
    /// The next frame draws every pass, as a renderer's first frame does: nothing drawn before is kept (the
    /// offscreen image, the shadow layers).
    void forget_drawn_frames();

    bool ensure_size(std::uint32_t width, std::uint32_t height) override;
    void render_scene(const Scene& scene, const AssetRegistry& assets, const ViewportCamera& camera, const DVec3& origin,
                      std::optional<std::uint64_t> selected, ShadingMode mode, TextureViewHandle target) override;
    TextureViewHandle offscreen_color_view() const override;
    void invalidate_mesh(const std::string& name) override;
    void upload_pbr_texture(const std::string& name, const PbrTextureSet& set) override;
    /// The start-up textures made elsewhere (kStartUpTextureCount sets in preset order, as
    /// renderer_start_up_texture makes them), taken before the set-up runs: the set-up makes none of its own, and
    /// a set's pixels go to the device when a frame first draws with it (waiting for the sets then if they are not
    /// made yet), so a start copies only what its first image shows. A texture uploaded under a start-up texture's
    /// name, before or after, takes its place.
    void take_start_up_textures(std::shared_future<std::vector<PbrTextureSet>> sets);
    bool save_viewport_png(const std::filesystem::path& path, std::uint32_t* out_width = nullptr,
                           std::uint32_t* out_height = nullptr, std::string* error = nullptr) override;

    /// Rebuilds the six pipelines from the shader folder (running a deferred set-up with them); false with the
    /// reason, the old pipelines kept.
    bool reload_shaders(std::string* error = nullptr);
    /// Rebuilds when a shader file's modification time changed; true after a successful rebuild (message
    /// "WGSL Shaders Hot-Reloaded (#n)"), false with "Shader reload error: ..." after a failed one or when
    /// nothing changed (message untouched). Checks nothing while the set-up is deferred.
    bool check_hot_reload_shaders(std::string* message = nullptr);

    /// The last offscreen frame as RGBA rows of width x 4 bytes; false with a reason on failure.
    bool read_viewport_rgba(std::vector<std::uint8_t>& rgba, std::uint32_t& width, std::uint32_t& height,
                            std::string* error = nullptr);
    /// The current bytes of a fixed buffer (waits for the GPU); empty with a reason on failure.
    std::vector<std::uint8_t> read_fixed_buffer(FixedBuffer which, std::string* error = nullptr);
    /// Longest wait for a GPU read-back before it is reported as failed.
    void set_readback_timeout(std::chrono::milliseconds timeout);
    /// The shader folder the renderer reads.
    const std::filesystem::path& shader_directory() const;

    /// With it set, a frame into the offscreen target that would draw exactly what the target already holds
    /// (the same records, meshes, textures, shaders and size; the animation clock counts only for water) is
    /// left out and the last image kept. The studio's edit view sets it; the player draws every frame.
    bool reuse_unchanged_frames = false;
    std::uint64_t frames_reused = 0;  ///< frames left out so far
    /// Called by render_scene when it draws (not for a frame left out), before anything of the frame is handed to
    /// the device. A host that shows the image in a window acquires the window's next image there: taken after
    /// this frame's passes were queued, the image would wait for them as well as for the frame it last showed.
    std::function<void()> before_drawing;

    /// Milliseconds of the last render_scene call spent recording each pass and handing them to the device
    /// (all zero when the frame was left out); the rest of the call builds the records and uploads them.
    struct PassTimes {
        double shadows_ms = 0.0;
        double main_ms = 0.0;
        double post_ms = 0.0;
        double submit_ms = 0.0;
    };
    PassTimes pass_times;
    /// With it set each pass is handed to the device on its own and waited for, so pass_times hold what the
    /// device took for it (for profiling only: the frame then waits on the device three more times). A wait that
    /// does not end within kPassWaitLimit clears it: the frame's other passes and later frames no longer wait
    /// (their work would queue behind what the device still owes, so every later wait would run out too), and
    /// device_timing_ended says so.
    bool time_passes_on_device = false;
    bool device_timing_ended = false;
    static constexpr std::chrono::seconds kPassWaitLimit{10};
    /// How a pass is waited for: true when the device finished it within the limit (gpu::wait_for_device;
    /// replaceable for tests).
    bool (*wait_for_pass)(WGPUDevice device, std::chrono::milliseconds limit) = nullptr;
    /// While passes are timed on the device: waits for what was handed to it so far, as after each of the frame's
    /// passes (the host's own pass into the window, too), ending the timing when the wait runs out. Nothing
    /// otherwise.
    void wait_for_timed_work();

    /// The pipelines a frame draws with (RendererPipelineBits); a draw or pass whose pipeline is left out is
    /// skipped, so the image is incomplete. A shader warm-up draws with only some of them; every frame of a
    /// program's own view draws with all.
    std::uint32_t drawn_pipelines = kEveryPipelineBit;
    /// When not zero, each pass shades only the top-left square of its target this many pixels wide; its clears
    /// still cover the whole target. A shader warm-up frame draws so: the driver compiles the same code for each
    /// draw and has next to nothing to shade.
    std::uint32_t shaded_square = 0;

    ParticleSystem particle_system;  ///< drawn as camera-facing quads; the host emits and steps it
    RenderFrameStats stats;          ///< statistics of the last frame

    using Impl = RendererGpuState;

private:
    std::unique_ptr<Impl> impl_;
};

enum class PbrMaterialPreset : std::uint8_t;
/// Number of material presets: a renderer's set-up makes a start-up texture for each.
inline constexpr std::uint8_t kStartUpTextureCount = 8;
/// The side in texels of a start-up texture's square maps.
inline constexpr std::uint32_t kStartUpTextureSide = 256;
/// The start-up texture a renderer's set-up makes for a preset (kept under the preset's id, unless a texture was
/// uploaded under that id before): a host may make them beforehand, off its own thread, and hand them over
/// (WgpuRenderer::take_start_up_textures).
PbrTextureSet renderer_start_up_texture(PbrMaterialPreset preset);

/// The shader folder for a program path: the bundle's Resources/shaders, the folder "shaders" beside the program,
/// "shaders" in the working folder, the build's source-tree folder, else the relative path "shaders".
std::filesystem::path resolve_shader_directory(std::string_view program_path);

namespace detail {
/// The six shader files in load order.
inline constexpr std::array<const char*, 6> kShaderNames{"pbr.wgsl",  "shadow.wgsl", "sky.wgsl",
                                                         "vfx.wgsl",  "post.wgsl",   "instanced.wgsl"};
/// The whole file as bytes; empty when it cannot be opened.
std::string load_text_file(const std::filesystem::path& path);
/// Row pitch of a texture read-back: width x 4 rounded up to a multiple of 256.
constexpr std::uint32_t readback_row_pitch(std::uint32_t width) { return (width * 4u + 255u) / 256u * 256u; }
}  // namespace detail

}  // namespace quor
