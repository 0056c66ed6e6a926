// A real studio state in English on the blank sandbox with the palette's services (a renderer that only captures,
// the shell, a build runner, a shader reload that fails), for the command palette's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/commands/command_palette.h"
#include "editor/editor_state.h"
#include "editor/rules/palette_operations.h"
#include "editor/services/renderer_link.h"
#include "editor/shell/studio_shell.h"
#include "engine/project/build_runner.h"
#include "engine/render/render_device.h"
#include "engine/render/render_settings.h"

namespace quor::editor::testing {

// A device that only captures: it records where the picture went and answers with a fixed size.
class CaptureRecorder : public IRenderDevice {
public:
    bool ensure_size(std::uint32_t, std::uint32_t) override;
    void render_scene(const Scene&, const AssetRegistry&, const ViewportCamera&, const DVec3&, std::optional<std::uint64_t>,
                      ShadingMode, TextureViewHandle) override;
    TextureViewHandle offscreen_color_view() const override;
    void invalidate_mesh(const std::string&) override;
    void upload_pbr_texture(const std::string&, const PbrTextureSet&) override;
    bool save_viewport_png(const std::filesystem::path& path, std::uint32_t* w, std::uint32_t* h, std::string*) override;
    std::vector<std::filesystem::path> captures;
};

class CommandPaletteTest : public ::testing::Test {
protected:
    void SetUp() override;

    std::vector<PaletteEntry> rows();

    // Runs the one row whose label starts with `prefix`.
    void run(std::string_view prefix);

    std::size_t tagged(std::string_view tag) const;

    EditorState s;
    StudioShell shell;
    ProjectBuildRunner runner;
    RenderSettings settings;
    CaptureRecorder device;
    RendererLink link{&device, &settings, nullptr};
    PaletteServices sv;
    int folder_dialogs = 0;
};

}  // namespace quor::editor::testing
