// The mailbox that carries the native dialogs' answers to the frame loop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

namespace quor::editor {

/// Which dialog produced an answer, and so what the frame loop does with it.
enum class PendingDialogKind : std::uint8_t { ProjectFolder = 0, SceneFile = 1, SaveSceneAs = 2, ImportAsset = 3 };

/// A one-slot mailbox filled from the dialog callbacks' threads and emptied by the frame loop; a newer
/// answer replaces one not taken yet.
class DialogMailbox {
public:
    void enqueue(std::filesystem::path path, PendingDialogKind kind);
    /// The waiting answer, leaving the slot empty; none when nothing waits.
    std::optional<std::pair<std::filesystem::path, PendingDialogKind>> take();

private:
    std::mutex mutex_;
    std::optional<std::filesystem::path> path_;
    PendingDialogKind kind_ = PendingDialogKind::ProjectFolder;
};

}  // namespace quor::editor
