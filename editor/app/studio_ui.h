// The studio's UI frame: menu bar, toolbar strip, dock host with the five main windows and the modals.
#pragma once

#include <cstdint>
#include <string>

typedef struct WGPUTextureViewImpl* WGPUTextureView;
struct ImFontAtlas;

namespace quor {
class WgpuRenderer;
}

namespace quor::editor {

class EditorState;
struct StudioShell;
class ProjectBuildRunner;
struct RendererLink;

/// What the UI frame needs from the program besides the editor state.
struct StudioUiContext {
    EditorState* state = nullptr;
    StudioShell* shell = nullptr;
    WGPUTextureView scene_view = nullptr;  ///< the renderer's offscreen target, shown by the viewport
    std::uint32_t* scene_width = nullptr;  ///< the viewport writes the size it wants
    std::uint32_t* scene_height = nullptr;
    bool* layout_built = nullptr;
    float frame_time = 0.0f;
    // Menu bar, modals, project window and code editor tab: the renderer (shader reload, draw counts) and the
    // build runner.
    WgpuRenderer* renderer = nullptr;
    ProjectBuildRunner* build_runner = nullptr;
    const RendererLink* link = nullptr;     ///< toolbar capture, viewport drops and sculpting; may be null
    /// The program's own path, where the export tab looks for the standalone runtime first.
    std::string program_path;
};

/// Applies the studio's theme, then loads DejaVu Sans (Turkish letters) with Symbola merged in for the symbols and
/// pictographs of the texts, each when installed; without DejaVu Sans keeps the default font. Builds the atlas.
void setup_studio_fonts_and_style(float content_scale);
/// The fonts alone, built into `atlas`: needs no UI context, so it may run on another thread while the window and
/// the device start; a context made with the atlas then takes the theme with apply_studio_style().
void build_studio_fonts(ImFontAtlas& atlas, float content_scale);
/// The studio's theme on the current UI context.
void apply_studio_style();

/// Builds the frame's UI (between NewFrame and Render).
void draw_studio_ui(StudioUiContext& ctx);

}  // namespace quor::editor
