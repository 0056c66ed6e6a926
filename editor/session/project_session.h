// The project session: the game's name and bundle id, the export folder, the open project and scene file, the
// live web game's view and route, and the quit request.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace quor::editor {

class EmbeddedGameViewport;

struct ProjectSession {
    std::string game_name = "QuorCity";
    std::string bundle_id = "com.marlowind.quorcity";
    std::filesystem::path export_dir;
    std::filesystem::path project_root;
    /// The project the preferences remembered.
    std::filesystem::path last_project_root;
    /// The scene file being edited; empty for a template or an unsaved scene.
    std::filesystem::path scene_path;
    /// Counts the scenes that took the old one's place: what was written over an older scene (the studio's status
    /// line) tells of a scene no longer shown.
    std::uint64_t scene_serial = 0;
    /// The viewport shows the live web game instead of the 3D scene.
    bool live_view = false;
    std::string live_route = "index.html#menu";
    /// The embedded web view that shows the live game, owned by the program (none in headless use).
    EmbeddedGameViewport* web_view = nullptr;
    bool quit_requested = false;
};

}  // namespace quor::editor
