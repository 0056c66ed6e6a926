// The studio shell beside the editor state, made of its parts (the unsaved-changes guard, the code tabs, project
// browsing), and the operations on the guard, the window title and the code tabs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/session/code_tabs.h"
#include "editor/session/dialog_mailbox.h"
#include "editor/session/project_browsing.h"
#include "editor/session/unsaved_guard.h"
#include "editor/rules/studio_layout.h"
#include "editor/views/project_modals_view.h"
#include "engine/project/build_runner.h"
#include "engine/world/scene_templates.h"

namespace quor::jov {
class JovLiveGameServer;
}

namespace quor::editor {

class EditorState;
struct FootballFeatures;
struct RendererLink;

/// The studio shell: the unsaved-changes guard, the code tabs, project browsing, the native dialogs' answers, the
/// live web game's place and the build status.
struct StudioShell {
    /// Built and ended in studio_shell.cpp, so that a file holding a shell does not compile the building of its parts.
    StudioShell();
    ~StudioShell();
    StudioShell(const StudioShell&) = delete;
    StudioShell& operator=(const StudioShell&) = delete;

    UnsavedChangesGuard guard;
    CodeTabs code;
    ProjectBrowsing projects;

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
    /// The status line's message in English and in Turkish when its writer gave both (see lab::status_text_in).
    std::string build_status_en;
    std::string build_status_tr;
    /// The newest command queued for the live game when the status line was written (see LiveDelivery::newest).
    std::uint64_t build_status_after_command = 0;
    /// The live-game server whose commands the status line may speak of (set by the program; null in headless use).
    const jov::JovLiveGameServer* live_server = nullptr;
    /// The scene the status line was written over (the studio's scene counter then): once another scene has taken
    /// its place, the line tells of a scene no longer shown and is not shown either.
    std::uint64_t build_status_scene = 0;
    /// The studio's scene counter, `ProjectSession::scene_serial` (set by the program; null in headless use, where
    /// every line stays).
    const std::uint64_t* scene_serial = nullptr;
    /// The choreography launch the status line tells of (see LabStatus::choreography_launch), none when it tells of
    /// none: once that choreography has ended, or another was launched, the line is not shown.
    std::optional<std::uint64_t> build_status_choreography;
    /// The studio's football features, whose choreography the status line may tell of (set by the program; null in
    /// headless use, where every line stays).
    const FootballFeatures* features = nullptr;
    /// The renderer the project operations hand on (set by the program; null in headless use).
    const RendererLink* renderer = nullptr;
};

/// Writes the status line: its flag, its text and the text in English and in Turkish (empty when its writer gave
/// only one), noting the newest command queued for the live game and the scene shown at that moment; the line tells
/// of no choreography.
void write_studio_status(StudioShell& shell, bool ok, std::string text, std::string text_en = {},
                         std::string text_tr = {});

/// True when a code tab (read-only ones included) or the legacy editor holds unsaved text.
bool has_any_dirty_code_tab(const StudioShell& shell);
/// True when the scene (a field holding typed text included) or a code file is unsaved.
bool has_unsaved_work(const EditorState& state, const StudioShell& shell);

/// The guard's Cancel: closes the modal and drops the parked action.
void cancel_pending_dirty_action(ProjectModalsView& modals, UnsavedChangesGuard& guard);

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
