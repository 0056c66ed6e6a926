// The unsaved-changes guard: the action that would throw away unsaved work, parked until the guard's modal is
// answered, and what runs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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

/// A press on a lab's page that handed its template load to the guard: once the guard has run that load (after Save
/// & Continue or Discard Changes), the page presses it again, so the stage the user asked for follows the load.
struct HeldLabPress {
    std::size_t lab = 0;     ///< the lab's slot in the game manager's bar
    std::string label;       ///< the label of the control pressed
    bool load_done = false;  ///< the guard has run the load
};

/// The parked action and its argument (a path or a template), and the runners.
struct UnsavedChangesGuard {
    PendingDirtyAction pending_action = PendingDirtyAction::None;
    std::string pending_path;
    ProjectTemplate pending_template = ProjectTemplate::OpenWorldCity;
    GuardedActionRunners runners;
    /// How many actions were handed to the guard so far (a press can tell whether it handed one).
    std::uint64_t requests = 0;
    /// The lab press waiting for the parked template load, if any; a new request drops it.
    std::optional<HeldLabPress> held_press;
};

}  // namespace quor::editor
