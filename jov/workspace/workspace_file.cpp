/*
 * Saves and loads the workspace document as one JSON text file, under a byte cap that holds in
 * both directions. Both ways of saving take the same mutex and then share one locked helper; a
 * push also reads the stored file under that lock to choose its revision. Reading takes no lock,
 * which is what lets a push read while holding the mutex.
 */
#include "jov/workspace/workspace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "engine/core/atomic_file.h"
#include "engine/core/failure.h"
#include "engine/core/text_util.h"

namespace quor::jov {

// Created on first use, which the language makes thread-safe. It orders the threads of this
// process, not other processes.
std::mutex& jov_workspace_write_mutex() {
    static std::mutex m;
    return m;
}

namespace {

// The save of a document under the held write lock.
bool save_locked(const std::filesystem::path& target, const JovProjectWorkspace& document, std::string* error) {
    std::string text = document.to_json_pretty();
    // Added before the size check, so the final newline counts towards the cap.
    text += '\n';
    // A file the loader would refuse is never published.
    if (text.size() > kJovWorkspaceMaxBytes)
        return fail_false(error, "Workspace not saved to " + quor::detail::echoed_path(target.string(), quor::detail::kNoQuote) +
                                     ": its text of " + std::to_string(text.size()) + " bytes is larger than " +
                                     std::to_string(kJovWorkspaceMaxBytes) + " bytes");
    return atomic_write_text(target, text, error);
}

}  // namespace

bool save_jov_workspace_atomic(const std::filesystem::path& target, const JovProjectWorkspace& document,
                               std::string* error) {
    try {
        std::lock_guard lock(jov_workspace_write_mutex());
        return save_locked(target, document, error);
    } catch (const std::exception& e) {
        return fail_false(error, std::string("Workspace not saved: ") + e.what());
    }
}

// The document comes by value, so a raised revision reaches the caller only through the return
// value.
std::uint32_t push_jov_workspace_atomic(const std::filesystem::path& target, JovProjectWorkspace document,
                                        std::string* error) {
    try {
        std::lock_guard lock(jov_workspace_write_mutex());
        // The lock spans the read and the save, so two pushes cannot both build on the same stored
        // revision. When no document can be read, the given revision stands.
        if (const JovWorkspaceLoad current = read_jov_workspace(target);
            current.document && current.document->revision >= document.revision) {
            const std::uint32_t above = current.document->revision;
            // Stored 7 and pushed 5 gives 8, while pushed 9 stays 9. At the largest value the
            // revision stays put instead of wrapping to 0.
            document.revision = above == UINT32_MAX ? above : above + 1;
        }
        // Calls the locked helper because the public save would lock the same non-recursive mutex
        // again.
        return save_locked(target, document, error) ? document.revision : 0;
    } catch (const std::exception& e) {
        fail_false(error, std::string("Workspace not saved: ") + e.what());
        return 0;
    }
}

JovWorkspaceLoad read_jov_workspace(const std::filesystem::path& path) {
    using E = JovWorkspaceLoadError;
    try {
        // Non-blocking open, so a FIFO at the path cannot hold the caller; only regular files are read.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist and
        // counts as missing.
        if (fd < 0) return {std::nullopt, errno == ENOENT || errno == ENOTDIR ? E::Missing : E::Unreadable};
        struct stat st {};
        // Asks the open descriptor, not the path, so the check concerns the very file read below
        // even if the path is replaced meanwhile.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return {std::nullopt, E::NotRegular};
        }
        // One byte beyond the cap tells an oversized file without reading the rest of it.
        std::string text(kJovWorkspaceMaxBytes + 1, '\0');
        std::size_t got = 0;
        bool failed = false;
        // A read may return fewer bytes than asked for, so it repeats until the end of the file,
        // an error or a full buffer; an interrupted call is retried.
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        ::close(fd);
        if (failed) return {std::nullopt, E::Unreadable};
        // A file of exactly the cap passes, matching the limit on saving.
        if (got > kJovWorkspaceMaxBytes) return {std::nullopt, E::TooLarge};
        text.resize(got);
        // Parsed into a local, so a refused text never hands out a half-filled document.
        JovProjectWorkspace doc;
        if (!doc.apply_json(text)) return {std::nullopt, E::NotWorkspace};
        return {std::move(doc), E::None};
    } catch (const std::exception&) {
        return {std::nullopt, E::Unreadable};
    }
}

// Drops the reason for a failure; callers that must tell a missing file from a damaged one need
// read_jov_workspace.
std::optional<JovProjectWorkspace> load_jov_workspace(const std::filesystem::path& path) {
    return read_jov_workspace(path).document;
}

}  // namespace quor::jov
