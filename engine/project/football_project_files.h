// Safe file operations inside an open football project, and the code tabs' text search.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quor::jov {

/// Every operation below resolves `rel_path` against the project root (its folder when the root is a
/// file) and refuses paths that are empty, absolute, hold a NUL byte or a ".." component, or leave the
/// root once links are resolved. Operations that change the disk also refuse the read-only reference
/// tree, whatever `read_only` says. Failures return false with a one-line reason in `error` (when given).

/// Reads at most `limit` bytes of a file into `text`; `truncated` tells whether more followed. A file
/// with a NUL byte among its first 512 kept bytes gives the text "[Binary file preview not supported]".
bool read_project_file_preview(const std::filesystem::path& root, std::string_view rel_path, std::string* text,
                               bool* truncated, std::uint64_t limit, std::string* error = nullptr);

/// Replaces (or creates) the file with `content` through the shared atomic writer (atomic_write_text), creating
/// parent folders; the target keeps its earlier content on failure, and the writer's line names the file and the
/// system's reason.
bool write_project_file_atomic(const std::filesystem::path& root, std::string_view rel_path,
                               std::string_view content, bool read_only, std::string* error = nullptr);

/// Like write_project_file_atomic, but only when nothing exists at the path yet.
bool create_project_file_atomic(const std::filesystem::path& root, std::string_view rel_path,
                                std::string_view content, bool read_only, std::string* error = nullptr);

/// Removes a regular file; folders are never removed.
bool delete_project_file_safely(const std::filesystem::path& root, std::string_view rel_path, bool read_only,
                                std::string* error = nullptr);

/// Renames a regular file to a path where nothing exists yet, creating the destination's folders.
bool rename_project_file_safely(const std::filesystem::path& root, std::string_view from_rel,
                                std::string_view to_rel, bool read_only, std::string* error = nullptr);

/// One match of a text search.
struct CodeTextMatch {
    std::uint64_t offset = 0;  ///< byte offset of the first byte
    std::uint64_t length = 0;  ///< the query's length
    std::int32_t line = 1;     ///< 1-based line of the first byte
    std::int32_t column = 1;   ///< 1-based byte column of the first byte
};

/// Every (also overlapping) occurrence of `query` in `text`, in ascending offset, at most `max_matches`;
/// ASCII letters compare without case unless `case_sensitive`.
std::vector<CodeTextMatch> find_text_matches_in_code(std::string_view text, std::string_view query,
                                                     bool case_sensitive, std::uint64_t max_matches);

}  // namespace quor::jov
