// What the studio's start builds on threads of its own while the windowing layer and the window open: the fonts, the
// renderer's start-up textures and the editor state. Each is taken where a step of the start needs it.
#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/assets/pbr_textures.h"

struct ImFontAtlas;

namespace quor::editor {

class EditorState;

/// The fonts at a content scale, built on a thread of their own.
std::future<std::unique_ptr<ImFontAtlas>> build_start_fonts(float content_scale);

/// The renderer's start-up textures, one per start-up preset in preset order, made on a thread of their own.
std::shared_future<std::vector<PbrTextureSet>> make_start_up_texture_sets();

/// The editor state (its sound device, plugins and catalogues) with no scene yet, built on a thread of its own.
std::future<std::unique_ptr<EditorState>> build_start_editor_state();

}  // namespace quor::editor
