// Project browsing: the open project's index, its manifest and listings, the projects found on this machine, and
// the project window's and the hub's own fields.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/views/text_buffer.h"
#include "engine/project/football_project_index.h"
#include "engine/project/project_assets.h"
#include "engine/project/project_manifest.h"

namespace quor::editor {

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

/// The open project's index and workspace, and whether a parked workspace opening brings the football tools to
/// the front.
struct ProjectBrowsing {
    jov::StudioProjectIndex index;
    ProjectWorkspaceState workspace;
    bool pending_football_tab = false;
};

}  // namespace quor::editor
