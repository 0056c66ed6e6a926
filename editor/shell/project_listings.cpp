/*
 * Fills the workspace's scene, asset and project lists from disk and works out where a file lies
 * relative to the project. The root may name a folder or a single file, so the scene and asset
 * scans first pass it through project_folder_of. A refresh replaces the earlier lists, so it has
 * to run again once the root, the browser's subfolder or the open project's index has changed.
 */
#include "editor/shell/project_listings.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "editor/editor_state.h"
#include "editor/shell/studio_shell.h"
#include "engine/project/football_project_discovery.h"

namespace quor::editor {

namespace fs = std::filesystem;

fs::path project_folder_of(const fs::path& root) {
    if (root.empty()) return {};
    std::error_code ec;
    // A failed check counts as "not a file", so a root that does not exist comes back unchanged.
    return fs::is_regular_file(root, ec) ? root.parent_path() : root;
}

std::optional<std::string> path_inside_project(const fs::path& folder, const fs::path& file) {
    if (folder.empty() || file.empty()) return std::nullopt;
    std::error_code ec1, ec2;
    const fs::path base = fs::weakly_canonical(folder, ec1);
    const fs::path target = fs::weakly_canonical(file, ec2);
    if (ec1 || ec2) return std::nullopt;
    // Both sides are resolved first, so a link in the project that points elsewhere counts as
    // outside. With folder /p, /p/scenes/a gives "scenes/a", while /q/a gives "../q/a" and is
    // refused below.
    const fs::path rel = target.lexically_relative(base);
    if (rel.empty() || rel == ".") return std::nullopt;
    // Compares the whole first component, so a file named "..notes" still counts as inside.
    if (*rel.begin() == "..") return std::nullopt;
    return rel.generic_string();
}

void refresh_project_scenes_and_browser(EditorState& state, StudioShell& shell) {
    ProjectWorkspaceState& ws = shell.projects.workspace;
    if (state.session.project_root.empty()) {
        ws.project_scenes.clear();
        ws.disk_assets.clear();
        return;
    }
    const fs::path folder = project_folder_of(state.session.project_root);
    ws.project_scenes = list_project_scenes(folder);
    ws.disk_assets = scan_project_assets_dir(folder, ws.browser_subfolder);
    // A browser subfolder that yields nothing, perhaps because it was deleted or belonged to
    // another project, falls back to the top listing.
    if (ws.disk_assets.empty() && !ws.browser_subfolder.empty()) {
        ws.browser_subfolder.clear();
        ws.disk_assets = scan_project_assets_dir(folder, ws.browser_subfolder);
    }
}

void refresh_discovered_projects(StudioShell& shell) {
    std::vector<jov::StudioProjectSummary>& found = shell.projects.workspace.discovered;
    found = jov::discover_local_projects(shell.projects.workspace.program_path);
    // The open project is listed too, wherever its folder is.
    const jov::StudioProjectSummary& open = shell.projects.index.summary;
    const auto listed = [&](const jov::StudioProjectSummary& p) { return p.root_path == open.root_path; };
    if (!open.name.empty() && !open.root_path.empty() && std::none_of(found.begin(), found.end(), listed))
        found.push_back(open);
}

}  // namespace quor::editor
