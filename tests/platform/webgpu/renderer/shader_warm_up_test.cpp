// The shader warm-up: how its draws are shared over devices, its stamp, and warm-ups drawn on devices of their own.
#include "tests/platform/webgpu/renderer/renderer_test_util.h"

#include <algorithm>
#include <fstream>

#include "platform/webgpu/renderer/shader_warm_up.h"

namespace quor::test {
namespace {

namespace fs = std::filesystem;

struct SharesRow {
    std::uint32_t draws;
    int devices;
    std::vector<std::uint32_t> shares;
};

const std::vector<SharesRow> kSharesRows = {
    {0, 2, {}},
    {kWarmUpAll, 0, {}},
    {kWarmUpAll, -1, {}},
    {1u << 7, 2, {}},  // no draw the warm-up knows
    {kWarmUpLit | kWarmUpInstanced, 1, {kWarmUpLit | kWarmUpInstanced}},
    {kWarmUpLit | kWarmUpInstanced, 2, {kWarmUpLit, kWarmUpInstanced}},
    {kWarmUpLit | kWarmUpInstanced, 4, {kWarmUpLit, kWarmUpInstanced}},
    {kWarmUpLit, 3, {kWarmUpLit}},
    {kWarmUpAll, 2, {kWarmUpLit, kWarmUpInstanced | kWarmUpWire | kWarmUpParticles}},
    {kWarmUpAll, 3, {kWarmUpLit, kWarmUpInstanced | kWarmUpParticles, kWarmUpWire}},
    {kWarmUpAll, 4, {kWarmUpLit, kWarmUpInstanced, kWarmUpWire, kWarmUpParticles}},
    {kWarmUpAll, 9, {kWarmUpLit, kWarmUpInstanced, kWarmUpWire, kWarmUpParticles}},
    {kWarmUpWire | kWarmUpParticles, 2, {kWarmUpWire, kWarmUpParticles}},
    {kWarmUpAll | (1u << 9), 1, {kWarmUpAll}},
};

TEST(ShaderWarmUpShares, EveryDrawGoesToExactlyOneShareOnAtMostTheDevicesAllowed) {
    for (const SharesRow& row : kSharesRows) {
        SCOPED_TRACE("draws " + std::to_string(row.draws) + ", devices " + std::to_string(row.devices));
        const std::vector<std::uint32_t> shares = warm_up_shares(row.draws, row.devices);
        EXPECT_EQ(shares, row.shares);
        std::uint32_t covered = 0;
        for (const std::uint32_t share : shares) {
            EXPECT_NE(share, 0u);
            EXPECT_EQ(covered & share, 0u) << "a draw in two shares";
            covered |= share;
        }
        if (row.devices > 0) {
            EXPECT_EQ(covered, row.draws & kWarmUpAll);
        }
        EXPECT_LE(shares.size(), static_cast<std::size_t>(std::clamp(row.devices, 0, 4)));
    }
}

void copy_warm_up_shaders(const fs::path& to) {
    for (const char* name : detail::kShaderNames) fs::copy_file(source_shaders() / name, to / name, fs::copy_options::overwrite_existing);
}

TEST(ShaderWarmUpStamp, TheNameFollowsTheShaderTextTheFormatAndTheDraws) {
    TempDir dir("warm_up_stamp");
    copy_warm_up_shaders(dir.path);
    ShaderWarmUpSettings settings;
    settings.display_format = WGPUTextureFormat_BGRA8Unorm;
    settings.shader_dir = dir.path;
    const std::string name = warm_up_stamp_name(settings);
    EXPECT_EQ(name.rfind("shader-warm-up-", 0), 0u) << name;
    EXPECT_EQ(warm_up_stamp_name(settings), name);

    ShaderWarmUpSettings other = settings;
    other.display_format = WGPUTextureFormat_RGBA8Unorm;
    EXPECT_NE(warm_up_stamp_name(other), name);
    other = settings;
    other.draws = kWarmUpAll;
    EXPECT_NE(warm_up_stamp_name(other), name);
    other = settings;
    other.devices = 4;  // how the draws are shared does not change what the driver's cache holds
    other.width = 640;
    EXPECT_EQ(warm_up_stamp_name(other), name);

    for (const char* file : detail::kShaderNames) {
        SCOPED_TRACE(file);
        const fs::path path = dir.path / file;
        const std::string before = detail::load_text_file(path);
        std::ofstream(path, std::ios::binary | std::ios::app) << "\n// edited\n";
        EXPECT_NE(warm_up_stamp_name(settings), name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
        EXPECT_EQ(warm_up_stamp_name(settings), name);
    }
}

TEST(ShaderWarmUpDevices, EveryShareDrawsCleanlyThenTheStampKeepsTheNextWarmUpFromStarting) {
    TempDir dir("warm_up_devices");
    ShaderWarmUpSettings settings;
    settings.display_format = WGPUTextureFormat_BGRA8Unorm;
    settings.shader_dir = source_shaders();
    settings.width = 96;
    settings.height = 80;
    settings.draws = kWarmUpAll;
    settings.devices = 2;
    settings.stamp_folder = dir.path / "cache";
    const fs::path stamp = settings.stamp_folder / warm_up_stamp_name(settings);
    {
        ShaderWarmUp warm_up(settings);
        EXPECT_EQ(warm_up.started(), 2);
        warm_up.wait();
        EXPECT_TRUE(warm_up.finished());
        // A share that failed to set up, drew with a device error or did not finish counts as not drawn.
        EXPECT_EQ(warm_up.devices_drawn(), 2) << "a warm-up device failed (no device, or an error while drawing)";
    }
    EXPECT_TRUE(fs::exists(stamp));

    ShaderWarmUp again(settings);
    EXPECT_EQ(again.started(), 0);
    EXPECT_TRUE(again.finished());
    EXPECT_EQ(again.devices_drawn(), 0);
}

TEST(ShaderWarmUpDevices, AWarmUpThatCannotSetUpWritesNoStamp) {
    TempDir dir("warm_up_broken");
    ShaderWarmUpSettings settings;
    settings.display_format = WGPUTextureFormat_BGRA8Unorm;
    settings.shader_dir = dir.path / "no-shaders-here";
    settings.devices = 1;
    settings.stamp_folder = dir.path / "cache";
    {
        ShaderWarmUp warm_up(settings);
        EXPECT_EQ(warm_up.started(), 1);
        warm_up.wait();
        EXPECT_EQ(warm_up.devices_drawn(), 0);
    }
    EXPECT_FALSE(fs::exists(settings.stamp_folder / warm_up_stamp_name(settings)));

    settings.devices = 0;
    ShaderWarmUp none(settings);
    EXPECT_EQ(none.started(), 0);
    EXPECT_TRUE(none.finished());
}

}  // namespace
}  // namespace quor::test
