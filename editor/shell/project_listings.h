// What the project window and the hub list: the open project's scenes and content, the projects found on this
// machine, and where a file lies in the project.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quor::editor {

class EditorState;
struct StudioShell;

/// Re-reads the project's scene list and the content listing of the browser's folder.
void refresh_project_scenes_and_browser(EditorState& state, StudioShell& shell);
/// Re-reads the local projects list; the open project is on it, also when found nowhere else.
void refresh_discovered_projects(StudioShell& shell);

/// The project folder: the root, or its parent when the root is a file; empty without a project.
std::filesystem::path project_folder_of(const std::filesystem::path& root);
/// `file` relative to `folder` when it lies inside it (both resolved as far as they exist); none outside.
std::optional<std::string> path_inside_project(const std::filesystem::path& folder, const std::filesystem::path& file);

}  // namespace quor::editor
