// The project workspace around the scene: the manifest of the open project, new projects and scenes,
// the football game's folder, the scene list, the content listing and the projects found on this machine,
// with the project window's and the hub's own fields.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/text_buffer.h"
#include "engine/project/football_project_index.h"
#include "engine/project/project_assets.h"
#include "engine/project/project_manifest.h"
#include "engine/scene/scene.h"

namespace quor::editor {

class EditorState;
struct StudioShell;
struct RendererLink;

/// Project files, manifest and listings of the open workspace, and the project window's and hub's fields.
struct ProjectWorkspaceState {
    /// The studio's own executable: the hint for the football game's folder and the local projects.
    std::filesystem::path program_path;
    /// project.quorproj.json of the open project; none for the football project or a folder without one.
    std::optional<StudioProjectManifest> manifest;
    std::vector<jov::StudioProjectSummary> discovered;
    std::vector<std::string> project_scenes;
    std::vector<DiskAssetEntry> disk_assets;
    std::string browser_subfolder;
    bool browser_shows_project_files = true;
    // The project files browser's search, kind filter (-1 all kinds) and new folder's name; they keep their
    // values while the tab is closed or the mode switched.
    TextBuffer<96> browser_search{};
    int browser_kind_filter = -1;
    TextBuffer<64> browser_new_folder_name{};
    // The project window and the hub.
    int layer_filter = -1;     ///< -1 all layers
    int category_filter = -1;  ///< -1 all categories
    std::string search_text;   ///< at most 127 bytes
    std::string new_file_path; ///< at most 255 bytes
    std::string hub_path;      ///< at most 511 bytes
    std::string pending_delete_path;
};

/// Longest texts of the panel's fields, in bytes.
inline constexpr std::size_t kProjectSearchMaxBytes = 127;
inline constexpr std::size_t kProjectNewFileMaxBytes = 255;
inline constexpr std::size_t kHubPathMaxBytes = 511;

/// Start-up: the last project when it still exists, else the football game's folder; false when neither
/// opened (the caller then shows a template).
bool init_project_workspace(EditorState& state, StudioShell& shell, const std::filesystem::path& program_path,
                            const RendererLink* renderer);

/// Opens the football game's folder found near the studio; otherwise the hub opens with a toast.
bool open_quorjov_project(EditorState& state, StudioShell& shell, const RendererLink* renderer);

/// The starter scene of a new project: 0 (or less) the empty scene with ground, player cube and key
/// light; 1..6 the templates 0..5 (6 and above build template 5).
Scene new_project_starter_scene(EditorState& state, std::string_view scene_name, int starter);
/// The clean scene of the new-scene modal: the empty starter's sky and one 50 m ground plane.
Scene new_clean_scene(std::string_view name);

/// Creates <parent>/<slug of name> with its manifest and main scene and opens it; false with a toast and
/// nothing changed when it cannot be made.
bool create_and_open_new_project(EditorState& state, StudioShell& shell, const std::filesystem::path& parent,
                                 std::string_view name, std::string_view bundle_id, int starter,
                                 const RendererLink* renderer);
/// Writes a new scene file into the project (or the default project folder when none is open), clean or
/// a copy of the current scene, and switches to it; false with a toast on failure.
bool create_and_open_new_scene(EditorState& state, StudioShell& shell, std::string_view name, bool clean,
                               const RendererLink* renderer);

/// Re-reads the project's scene list and the content listing of the browser's folder.
void refresh_project_scenes_and_browser(EditorState& state, StudioShell& shell);
/// Re-reads the local projects list; the open project is on it, also when found nowhere else.
void refresh_discovered_projects(StudioShell& shell);

/// How a guarded opening of a workspace ended.
enum class WorkspaceOpenResult : std::uint8_t { Opened, Failed, Parked };
/// Opens a folder or scene file at once when nothing is unsaved; otherwise parks the opening behind the
/// unsaved-changes guard (opening closes every code tab and may replace the scene).
WorkspaceOpenResult open_workspace_guarded(EditorState& state, StudioShell& shell, const std::filesystem::path& path,
                                           bool football_tab);
/// Loads a scene or project file as the scene at once when nothing is unsaved; otherwise parks the loading
/// behind the unsaved-changes guard.
WorkspaceOpenResult open_scene_file_guarded(EditorState& state, StudioShell& shell, const std::filesystem::path& path);
/// open_quorjov_project behind the same guard.
WorkspaceOpenResult open_quorjov_guarded(EditorState& state, StudioShell& shell);

/// The project folder: the root, or its parent when the root is a file; empty without a project.
std::filesystem::path project_folder_of(const std::filesystem::path& root);
/// `file` relative to `folder` when it lies inside it (both resolved as far as they exist); none outside.
std::optional<std::string> path_inside_project(const std::filesystem::path& folder, const std::filesystem::path& file);

}  // namespace quor::editor
