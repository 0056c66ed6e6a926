// The studio preferences file: "studio_prefs.json" in the studio folder. The studio gathers its
// preferences from its parts, and hands what was read back to them; reading stops at the first value of a
// type that does not convert, and what was applied before stays.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "editor/editor_state.h"
#include "editor/services/renderer_link.h"
#include "editor/services/studio_folders.h"
#include "editor/services/studio_prefs.h"
#include "engine/core/atomic_file.h"
#include "engine/render/render_settings.h"

namespace quor::editor {

namespace {

std::filesystem::path prefs_path() { return default_projects_dir() / "studio_prefs.json"; }

// The position in this table is the index into bus_gains on both saving and loading. Reordering it
// would hand gains already saved to other buses.
constexpr AudioBus kPrefsBuses[5] = {AudioBus::Master, AudioBus::Sfx, AudioBus::Ambience, AudioBus::Engine,
                                     AudioBus::Music};

// The studio's preferences as they stand, with `root` as the project folder to remember.
StudioPrefs gathered_prefs(const EditorState& s, const std::filesystem::path& root, const RenderSettings* renderer) {
    StudioPrefs prefs;
    prefs.turkish = is_turkish(s.language);
    prefs.workspace_mode = s.dock.workspace_mode;
    prefs.gizmo_space = s.viewport.gizmo_space;
    prefs.snap_enabled = s.viewport.snap_enabled;
    prefs.show_debug_gizmos = s.viewport.show_debug_gizmos;
    prefs.show_tactical_overlay = s.viewport.show_tactical_overlay;
    prefs.last_project_root = root.string();
    for (std::size_t i = 0; i < 5; ++i) prefs.bus_gains[i] = s.services.audio.bus_gain(kPrefsBuses[i]);
    // Without a renderer these fields keep the defaults of StudioPrefs and has_renderer is not set
    // here.
    if (renderer != nullptr) {
        prefs.has_renderer = true;
        prefs.ssao_enabled = renderer->ssao_enabled;
        prefs.dof_enabled = renderer->dof_enabled;
        prefs.god_rays_enabled = renderer->god_rays_enabled;
        prefs.bloom_strength = renderer->bloom_strength;
        prefs.color_grade = renderer->color_grade;
    }
    return prefs;
}

}  // namespace

bool EditorState::save_studio_prefs(const RenderSettings* renderer, std::string* error) const {
    const StudioPrefs prefs = gathered_prefs(*this, session.project_root, renderer);
    const std::filesystem::path path = prefs_path();
    std::error_code ec;
    // The error_code overload reports a failure through ec instead of throwing; the result
    // returned to the caller is that of the write alone.
    std::filesystem::create_directories(path.parent_path(), ec);
    return atomic_write_text(path, studio_prefs_json(prefs), error);
}

bool EditorState::load_studio_prefs(RenderSettings* renderer) {
    std::ifstream in(prefs_path(), std::ios::binary);
    // With no file to open, the current settings stay as they are and the caller gets false.
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();

    // Starting from the current state means that a value the reader does not set is written back
    // unchanged below. The root passed here is the remembered last_project_root, while saving
    // passes the open project_root.
    StudioPrefs prefs = gathered_prefs(*this, session.last_project_root, renderer);
    const bool read = apply_studio_prefs_json(buffer.str(), prefs);

    // The copy back runs even when read is false, so the values taken before the reader stopped
    // still reach the editor.
    language = language_of(prefs.turkish);
    dock.workspace_mode = prefs.workspace_mode;
    viewport.gizmo_space = prefs.gizmo_space;
    viewport.snap_enabled = prefs.snap_enabled;
    viewport.show_debug_gizmos = prefs.show_debug_gizmos;
    viewport.show_tactical_overlay = prefs.show_tactical_overlay;
    session.last_project_root = std::filesystem::path(prefs.last_project_root);
    for (std::size_t i = 0; i < 5; ++i) services.audio.set_bus_gain(kPrefsBuses[i], prefs.bus_gains[i]);
    // Tests the caller's pointer, so loading without a renderer drops the render values that were
    // read.
    if (renderer != nullptr) {
        renderer->ssao_enabled = prefs.ssao_enabled;
        renderer->dof_enabled = prefs.dof_enabled;
        renderer->god_rays_enabled = prefs.god_rays_enabled;
        renderer->bloom_strength = prefs.bloom_strength;
        renderer->color_grade = prefs.color_grade;
    }
    return read;
}

}  // namespace quor::editor
