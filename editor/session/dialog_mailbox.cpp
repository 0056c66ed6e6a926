/*
 * Passes one answer between threads; path and kind change under the same lock, so they stay a
 * pair.
 */
#include "editor/session/dialog_mailbox.h"

namespace quor::editor {

void DialogMailbox::enqueue(std::filesystem::path path, PendingDialogKind kind) {
    std::lock_guard<std::mutex> lock(mutex_);
    path_ = std::move(path);
    kind_ = kind;
}

std::optional<std::pair<std::filesystem::path, PendingDialogKind>> DialogMailbox::take() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!path_) return std::nullopt;
    auto out = std::make_pair(std::move(*path_), kind_);
    // A moved-from optional still counts as filled, so without this the next `take` would return
    // an answer again.
    path_.reset();
    return out;
}

}  // namespace quor::editor
