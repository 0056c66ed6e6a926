/*
 * Starts three independent builds, each on its own thread at once, and hands back futures. An
 * exception in a build reaches the caller at get(), and dropping an unfinished future waits for
 * its thread.
 */
#include "editor/app/studio_start_builds.h"

#include <cstdint>
#include <optional>

#include "editor/app/studio_ui.h"
#include "editor/editor_state.h"
#include "imgui.h"
#include "platform/webgpu/renderer/wgpu_renderer.h"

namespace quor::editor {

std::future<std::unique_ptr<ImFontAtlas>> build_start_fonts(float content_scale) {
    return std::async(std::launch::async, [content_scale] {
        auto atlas = std::make_unique<ImFontAtlas>();
        build_studio_fonts(*atlas, content_scale);
        // The pixels the UI's back end uploads, converted here too.
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        // The atlas owns the converted pixels, so the local pointer and sizes can be dropped.
        atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
        return atlas;
    });
}

std::shared_future<std::vector<PbrTextureSet>> make_start_up_texture_sets() {
    return std::async(std::launch::async, [] {
               std::vector<PbrTextureSet> sets;
               for (std::uint8_t p = 0; p < kStartUpTextureCount; ++p)
                   sets.push_back(renderer_start_up_texture(static_cast<PbrMaterialPreset>(p)));
               return sets;
           }).share();
}

std::future<std::unique_ptr<EditorState>> build_start_editor_state() {
    // The state is moved out by get(), which therefore works once.
    return std::async(std::launch::async, [] { return std::make_unique<EditorState>(std::nullopt); });
}

}  // namespace quor::editor
