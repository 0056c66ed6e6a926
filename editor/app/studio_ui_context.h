// What the studio's UI frame and its panels get from the program besides the editor state.
#pragma once

#include <cstdint>
#include <string>

typedef struct WGPUTextureViewImpl* WGPUTextureView;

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

}  // namespace quor::editor
