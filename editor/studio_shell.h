// The studio shell's state beside the editor state: the unsaved-changes guard with its parked action,
// the window title, the project's code tabs and the modal switches the guard opens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/code_editor_view.h"
#include "editor/studio_files.h"
#include "editor/studio_layout.h"
#include "editor/studio_projects.h"
#include "engine/project/build_runner.h"
#include "engine/project/football_project_index.h"
#include "engine/world/scene_templates.h"

namespace quor::editor {

class EditorState;
struct RendererLink;

/// An action that throws away unsaved work and therefore goes through the guard.
/// NewScene creates the scene the New Scene modal describes (its name and clean flag as they stand when it runs).
enum class PendingDirtyAction : std::uint8_t { None = 0, Quit = 1, OpenProjectFile = 2, LoadTemplate = 3,
                                               NewProject = 4, ProjectHub = 5, OpenProjectWorkspace = 6,
                                               NewScene = 7 };

/// One open project file.
struct OpenCodeTab {
    std::string path;          ///< relative to the project root; identifies the tab
    std::uint8_t layer = 0;    ///< project layer of the index entry with the same path, else 0
    std::string text;
    bool read_only = false;    ///< longer than kCodePreviewLimit: only its start is loaded, never saved
    bool modified = false;
};

/// Largest part of a file the code tabs load (512 KiB).
inline constexpr std::uint64_t kCodePreviewLimit = 524288;
/// Tabs kept open while clean tabs exist.
inline constexpr std::size_t kMaxCleanCodeTabs = 16;

/// What the guard runs when an action executes; the program fills the parts that need the renderer.
struct GuardedActionRunners {
    std::function<void(const std::string& path)> open_project_file;
    std::function<void(ProjectTemplate tpl)> load_template;
    std::function<void()> refresh_discovered_projects;
    std::function<void(const std::filesystem::path& file)> import_asset;
};

struct StudioShell {
    PendingDirtyAction pending_action = PendingDirtyAction::None;
    std::string pending_path;
    ProjectTemplate pending_template = ProjectTemplate::OpenWorldCity;
    bool show_unsaved_guard = false;
    bool show_new_project_modal = false;
    bool show_new_scene_modal = false;
    bool show_project_hub = false;

    std::vector<OpenCodeTab> code_tabs;
    int active_code_tab = -1;
    jov::StudioProjectIndex project_index;
    /// The older single-file editor's fields, mirroring the active tab.
    OpenCodeTab legacy;
    /// Code editor tab: display mode, find bar, go-to line and new-file path.
    CodeEditorView code_view;

    GuardedActionRunners runners;
    /// Answers of the native dialogs, taken once per frame.
    DialogMailbox dialogs;
    /// The native window the dialogs belong to (opaque here).
    void* window = nullptr;
    /// Where the viewport wants the live web game this frame (UI points); set again every frame it shows it.
    bool web_view_visible = false;
    UiRect web_view_rect;
    /// The last finished build and the status line made of it.
    std::optional<ProjectBuildCompletion> last_build;
    std::string build_status;
    bool build_status_ok = false;
    // Project window, hub and the new-project and new-scene modals: the workspace's files and fields, the
    // football-tab request of a parked workspace opening, and the renderer the project operations hand on
    // (set by the program; null in headless use).
    ProjectWorkspaceState workspace;
    bool pending_football_tab = false;
    const RendererLink* renderer = nullptr;
};

/// True when a code tab (read-only ones included) or the legacy editor holds unsaved text.
bool has_any_dirty_code_tab(const StudioShell& shell);
/// True when the scene or a code file is unsaved.
bool has_unsaved_work(const EditorState& state, const StudioShell& shell);

/// Parks the action; with unsaved work the guard's modal opens, otherwise quit, new project, new scene and hub
/// run at once and opening a file or a template waits for the end of the frame.
void request_guarded_action(EditorState& state, StudioShell& shell, PendingDirtyAction action, std::string path,
                            ProjectTemplate tpl);
/// Runs and clears the parked action (the guard closes first). A new scene that cannot be made opens its modal
/// again with the typed values.
void execute_pending_dirty_action(EditorState& state, StudioShell& shell);
/// The guard's Cancel: closes the modal and drops the parked action.
void cancel_pending_dirty_action(StudioShell& shell);

/// "QuorGameStudio v4.92.5 — <game> — <scene file or scene name>", with " *" while work is unsaved.
std::string window_title_string(const EditorState& state, const StudioShell& shell);

// --- code tabs -----------------------------------------------------------------------------------------
/// The active tab, or null.
OpenCodeTab* active_code_tab_ptr(StudioShell& shell);
/// Copies the active tab's path, layer and read-only flag to the legacy fields; their modified flag tells
/// whether any tab is modified.
void sync_active_tab_to_legacy_fields(StudioShell& shell);
/// Opens (or focuses) the tab of a project-relative path; false with a toast when it cannot be read.
bool select_project_file(EditorState& state, StudioShell& shell, std::string_view path);
/// Closes a tab without saving; an index outside the tabs does nothing.
void close_code_tab(StudioShell& shell, int index);
/// Saves the active tab; false (with a toast, except when nothing is open) when refused or failed.
bool save_active_project_file(EditorState& state, StudioShell& shell);
/// Reads the active tab's file again.
void revert_active_project_file(EditorState& state, StudioShell& shell);
/// The initial text of a new file by its extension.
std::string new_project_file_text(std::string_view path);
/// Creates a file with its initial text and opens it; false with a toast when it exists or cannot be made.
bool create_and_open_project_file(EditorState& state, StudioShell& shell, std::string_view path);
/// Deletes a file and closes its tabs; false with a toast on failure.
bool delete_project_file_and_close_tab(EditorState& state, StudioShell& shell, std::string_view path);

}  // namespace quor::editor
