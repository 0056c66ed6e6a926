// Shader warm-up on devices of their own: a small scene drawn with the renderer's pipelines while the program
// that will draw the real scene is still starting.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quor {

/// Which of the renderer's draws a warm-up makes, one bit each; every draw also runs the sky and the post pass.
enum WarmUpDraws : std::uint32_t {
    kWarmUpLit = 1u << 0,        ///< shadows and lit meshes
    kWarmUpInstanced = 1u << 1,  ///< instanced props
    kWarmUpParticles = 1u << 2,  ///< particles
    kWarmUpWire = 1u << 3,       ///< the wire view
    kWarmUpAll = kWarmUpLit | kWarmUpInstanced | kWarmUpParticles | kWarmUpWire,
};

/// What to warm up, and where to note that it was done.
struct ShaderWarmUpSettings {
    std::uint32_t display_format = 0;  ///< the WGPUTextureFormat the post pass writes
    std::filesystem::path shader_dir;  ///< the renderer's shader folder
    std::uint32_t width = 1280;        ///< size of the warm-up's targets
    std::uint32_t height = 720;
    std::uint32_t draws = kWarmUpLit | kWarmUpInstanced;
    int devices = 2;                   ///< threads, each with a device and a share of `draws` (1 to 4)
    /// Folder of the stamp that says this warm-up already ran (shaders, format and draws); empty: no stamp.
    std::filesystem::path stamp_folder;
};

/// A software driver compiles a pipeline's shaders for the state of its first draw, when that draw runs on the
/// device (one queue, one thread), and keeps the result in its shader disk cache. ShaderWarmUp starts threads
/// that each open a device of their own (no window), make the renderer's pipelines, draw a small scene with
/// their share of the draws and wait for it: the compiling runs in parallel with the caller's own start, and a
/// device that later makes the same draws finds the results in the driver's cache. Once every share drew, a stamp
/// is written; a warm-up whose stamp exists starts nothing (the driver's cache already holds the results). On a
/// driver that compiles at pipeline creation, or without a disk cache, it costs only the threads' time. Never
/// throws; a thread without a device ends at once.
class ShaderWarmUp {
public:
    explicit ShaderWarmUp(ShaderWarmUpSettings settings);
    /// Waits for the threads.
    ~ShaderWarmUp();
    ShaderWarmUp(const ShaderWarmUp&) = delete;
    ShaderWarmUp& operator=(const ShaderWarmUp&) = delete;

    /// Number of threads started (0 with no draws, no devices or an existing stamp).
    int started() const;
    /// True once every thread has finished (true when none was started).
    bool finished() const;
    /// Number of threads whose device drew its share and finished it on the device.
    int devices_drawn() const;
    /// Waits for every thread.
    void wait();

    struct State;

private:
    std::shared_ptr<State> state_;
};

/// The shares of `draws` over at most `devices` devices (1 to 4): the lit draw alone, the others spread over the
/// rest; empty for no draws or no devices.
std::vector<std::uint32_t> warm_up_shares(std::uint32_t draws, int devices);
/// The stamp's file name for these settings: it changes with the shader files' text, the format and the draws.
std::string warm_up_stamp_name(const ShaderWarmUpSettings& settings);

}  // namespace quor
