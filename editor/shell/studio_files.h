// Project folders and scene files of the studio, the mailbox that carries native dialog answers to the
// frame loop, and the programs the studio starts (the runtime and the desktop opener).
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/session/dialog_mailbox.h"
#include "engine/core/target_platform.h"

namespace quor::editor {

class EditorState;
struct StudioShell;
struct RendererLink;

/// One display name and its semicolon-separated extensions.
struct DialogFilter {
    std::string_view name;
    std::string_view pattern;
};

/// The filters a dialog offers, in order (none for the folder picker).
std::vector<DialogFilter> dialog_filters(PendingDialogKind kind);

/// The folder a dialog opens in; empty for none.
std::filesystem::path dialog_default_location(const EditorState& state, PendingDialogKind kind);
/// The file the save dialog proposes: the open scene file, else a ".quorscene" file named after the scene
/// (characters a file name cannot hold become "_"; "Untitled" for a name with nothing left) in the dialog's
/// folder, else in the studio's folder.
std::filesystem::path save_dialog_proposal(const EditorState& state);

/// Indexes a folder (or the folder of a file) as the project: its name (or its manifest's) becomes the
/// game name, the code tabs close, the first code file opens, the manifest's scene loads, a football
/// project loads its catalogues and stadium, project plugins are linked. A scene or project file is
/// loaded instead. False with a toast, and nothing changed, when it cannot be opened. `football_tab`
/// brings the football tools to the front.
bool open_project_workspace(EditorState& state, StudioShell& shell, const std::filesystem::path& path,
                            bool football_tab = false, const RendererLink* renderer = nullptr);
/// Loads a scene document as the scene being edited; false with a toast when it cannot be read. With the
/// shell, a file inside the project becomes the manifest's active scene and a file outside it makes its
/// own folder the workspace.
bool load_project_file(EditorState& state, const std::filesystem::path& path, StudioShell* shell = nullptr);
/// Writes the scene document to the path through a sibling temporary file and one rename; false with a
/// toast on failure (the old file is kept). The text an open field holds goes into the scene first. With the
/// shell, a file inside the project is recorded in the manifest and the scene list is read again.
bool save_project_file(EditorState& state, const std::filesystem::path& path, StudioShell* shell = nullptr);
/// Writes the scene to its own file, else (with the shell) to the manifest's active scene when that stays
/// inside the project; false when there is none or the write fails.
bool save_current_scene(EditorState& state, StudioShell* shell = nullptr);

// --- launching -----------------------------------------------------------------------------------------
/// The runtime program: beside the studio's executable, else in the build tree's runtime/ beside the studio's
/// editor/ folder, else $HOME/.local/bin, else in the application bundle under $HOME, else the first executable
/// one in an absolute folder of `search_path` (a PATH value); empty when none is a regular file.
std::filesystem::path resolve_runtime_binary_path(const std::filesystem::path& editor_executable, const char* home,
                                                  const char* search_path = nullptr);

/// Starts a program detached: argv only (no shell), no descriptor of ours but 0..2 inherited, SIGPIPE at
/// its default, in a process group of its own. False when it could not be started (also a failed exec).
bool spawn_detached(const std::vector<std::string>& argv);
/// Collects the exit status of finished children started by spawn_detached; returns how many ended.
std::size_t reap_finished_children();

/// Starts the runtime on an exported archive: "<runtime> --pak <archive> --platform <slug>".
bool launch_exported_game_safely(EditorState& state, const std::filesystem::path& editor_executable,
                                 const std::filesystem::path& archive, TargetPlatform platform);

/// The desktop opener on Linux.
inline constexpr std::string_view kDesktopOpener = "/usr/bin/xdg-open";
/// Opens the football game app with the desktop opener; false with a toast when missing or not started.
bool launch_quorjov_app_safely(EditorState& state, std::string_view opener = kDesktopOpener);
/// Shows an existing file's folder in the file manager; nothing for an empty or missing path.
void reveal_in_file_manager_safely(const std::filesystem::path& path, std::string_view opener = kDesktopOpener);

}  // namespace quor::editor
