// The unsaved-changes guard: the action that would throw away unsaved work, parked until the guard's modal is
// answered, and what runs it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/world/scene_templates.h"

namespace quor::editor {

/// An action that throws away unsaved work and therefore goes through the guard.
/// NewScene creates the scene the New Scene modal describes (its name and clean flag as they stand when it runs).
enum class PendingDirtyAction : std::uint8_t { None = 0, Quit = 1, OpenProjectFile = 2, LoadTemplate = 3,
                                               NewProject = 4, ProjectHub = 5, OpenProjectWorkspace = 6,
                                               NewScene = 7 };

/// What the guard runs when an action executes; the program fills the parts that need the renderer.
struct GuardedActionRunners {
    std::function<void(const std::string& path)> open_project_file;
    std::function<void(ProjectTemplate tpl)> load_template;
    std::function<void()> refresh_discovered_projects;
    std::function<void(const std::filesystem::path& file)> import_asset;
};

/// The parked action and its argument (a path or a template), and the runners.
struct UnsavedChangesGuard {
    PendingDirtyAction pending_action = PendingDirtyAction::None;
    std::string pending_path;
    ProjectTemplate pending_template = ProjectTemplate::OpenWorldCity;
    GuardedActionRunners runners;
};

}  // namespace quor::editor
