// A render device that draws nothing and records what the studio hands it: the meshes it drops for upload and
// the texture sets it uploads (name and width), in order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/pbr_textures.h"
#include "engine/render/render_device.h"

namespace quor::editor::testing {

class UploadRecorder : public IRenderDevice {
public:
    bool ensure_size(std::uint32_t, std::uint32_t) override { return false; }
    void render_scene(const Scene&, const AssetRegistry&, const ViewportCamera&, const DVec3&,
                      std::optional<std::uint64_t>, ShadingMode, TextureViewHandle) override {}
    TextureViewHandle offscreen_color_view() const override { return nullptr; }
    void invalidate_mesh(const std::string& name) override { invalidated.push_back(name); }
    void upload_pbr_texture(const std::string& name, const PbrTextureSet& set) override {
        uploads.push_back(name);
        sizes.push_back(set.width);
    }
    bool save_viewport_png(const std::filesystem::path&, std::uint32_t*, std::uint32_t*, std::string*) override {
        return false;
    }
    std::vector<std::string> uploads;
    std::vector<std::uint32_t> sizes;
    std::vector<std::string> invalidated;
};

}  // namespace quor::editor::testing
