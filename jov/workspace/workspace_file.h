// The football workspace file: its standard place, its atomic save and its bounded load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "engine/project/football_workspace_path.h"
#include "jov/workspace/jov_workspace.h"

namespace quor::jov {

/// Largest workspace file that is saved or loaded, final line break included.
inline constexpr std::size_t kJovWorkspaceMaxBytes = 131072;

/// Process-wide lock held by every writer of a workspace file (the studio's push and the live-game
/// server's PUT) from the text's temporary sibling to the rename.
std::mutex& jov_workspace_write_mutex();

/// Writes the document's text and one line feed to `target` through a temporary sibling of its own
/// (missing folders created, synced, renamed into place) under jov_workspace_write_mutex(). False, with the
/// target as it was, when a folder or the temporary cannot be made, the write or rename fails, or the
/// text would be larger than kJovWorkspaceMaxBytes; then `error` (when given) holds the one line that says so, naming
/// the file (the atomic writer's line, with the system's reason).
bool save_jov_workspace_atomic(const std::filesystem::path& target, const JovProjectWorkspace& document,
                               std::string* error = nullptr);

/// A push: saves like save_jov_workspace_atomic, with the document's revision raised above the revision of
/// the workspace file at `target` when that one is as high or higher (the game may have saved since the last
/// pull; saturating at 4294967295). The revision written, or 0 when nothing was saved (`error` as for the save).
std::uint32_t push_jov_workspace_atomic(const std::filesystem::path& target, JovProjectWorkspace document,
                                        std::string* error = nullptr);

/// Why a workspace file was not loaded.
enum class JovWorkspaceLoadError : std::uint8_t {
    None,
    Missing,       ///< nothing at the path (or a folder of the shared base that is not safely ours)
    NotRegular,    ///< a folder, device, FIFO or socket
    Unreadable,    ///< the read failed
    TooLarge,      ///< more than kJovWorkspaceMaxBytes
    NotWorkspace,  ///< not one JSON object, or its "format" is not the tag
};

/// A load's outcome: the document, or why there is none.
struct JovWorkspaceLoad {
    std::optional<JovProjectWorkspace> document;
    JovWorkspaceLoadError error = JovWorkspaceLoadError::None;
};

/// A default document with the file's text applied, or the reason it was refused.
JovWorkspaceLoad read_jov_workspace(const std::filesystem::path& path);

/// The document of read_jov_workspace; empty when the file is missing, not a regular file, larger than
/// kJovWorkspaceMaxBytes, or not a workspace document.
std::optional<JovProjectWorkspace> load_jov_workspace(const std::filesystem::path& path);

}  // namespace quor::jov
