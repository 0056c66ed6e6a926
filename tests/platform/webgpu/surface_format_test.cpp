// The texture format a window surface is configured with, by rule, from the formats it offers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/webgpu/gpu_surface.h"
#include "platform/webgpu/webgpu.h"

namespace quor::gpu {
namespace {

TEST(SurfaceFormat, EachRuleOverTheOfferedLists) {
    const auto f = [](WGPUTextureFormat v) { return static_cast<std::uint32_t>(v); };
    const std::uint32_t bgra = f(WGPUTextureFormat_BGRA8Unorm);
    const std::uint32_t rgba = f(WGPUTextureFormat_RGBA8Unorm);
    const std::uint32_t srgb = f(WGPUTextureFormat_BGRA8UnormSrgb);
    const std::uint32_t half = f(WGPUTextureFormat_RGBA16Float);
    struct Row {
        std::vector<std::uint32_t> offered;
        std::uint32_t player;  // BGRA8, else RGBA8, else first
        std::uint32_t studio;  // BGRA8 when offered or nothing listed, else first
    };
    const Row rows[] = {
        {{}, 0, bgra},
        {{bgra}, bgra, bgra},
        {{rgba, bgra}, bgra, bgra},
        {{srgb, rgba}, rgba, srgb},
        {{half, srgb}, half, half},
        {{rgba}, rgba, rgba},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(choose_surface_format(row.offered.data(), row.offered.size(), SurfaceFormatRule::BgraThenRgba),
                  row.player)
            << row.offered.size();
        EXPECT_EQ(choose_surface_format(row.offered.data(), row.offered.size(), SurfaceFormatRule::BgraElseFirst),
                  row.studio)
            << row.offered.size();
    }
}

}  // namespace
}  // namespace quor::gpu
