/*
 * Previews, writes, creates, deletes and renames single files inside a project folder, and
 * searches text for a query. The file operations take a path relative to the project and pass it
 * through resolve_contained_target, which gives a canonical path under the root or a reason for
 * refusing. Those that change something first ask refuses_writes, so a read-only project is turned
 * down before the path is looked at. Failures come back as false with a line in the error string.
 * The search touches no files.
 */
#include "engine/project/football_project_files.h"

#include "engine/core/atomic_file.h"
#include "engine/core/failure.h"
#include "engine/core/text_util.h"
#include "engine/project/football_project_signature.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

namespace quor::jov {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBinaryProbe = 512;

std::string errno_text(int err) { return std::error_code(err, std::generic_category()).message(); }

// The canonical file `rel` names under the project, or false with the reason.
bool resolve_contained_target(const fs::path& root, std::string_view rel, fs::path& out, std::string* error) {
    if (root.empty() || rel.empty()) return fail_false(error, "Empty project root or relative path");
    // System calls end a path at its first NUL, so the path checked here would differ from the one
    // opened.
    if (rel.find('\0') != std::string_view::npos) return fail_false(error, "Invalid NUL byte in path");
    const fs::path rel_path{std::string(rel)};
    if (rel.front() == '/' || rel_path.has_root_directory()) return fail_false(error, "Absolute relative path rejected");
    // Whole components are compared, so "a..b" is a valid name, while "a/../b" is refused even
    // though it would stay inside.
    for (const fs::path& part : rel_path)
        if (part == "..") return fail_false(error, "Path traversal (..) rejected");

    std::error_code ec;
    fs::path base = root;
    // The root may be given as a project file; its folder is then the base.
    if (fs::is_regular_file(root, ec)) base = root.parent_path();
    const fs::path canonical_base = fs::weakly_canonical(base, ec);
    if (ec || !fs::is_directory(canonical_base, ec)) return fail_false(error, "Project root does not exist");

    // Links in the part that exists are followed, so a link leading out of the project shows its
    // real destination to the prefix test below. The rest of the path need not exist, which lets
    // new files be named.
    const fs::path target = fs::weakly_canonical(canonical_base / rel_path, ec);
    if (ec) return fail_false(error, "Cannot resolve target path");

    std::string prefix = canonical_base.string();
    // The closing slash keeps siblings out: with the base /p/game, the path /p/game2/x would
    // otherwise match. A base of "/" already ends in one and gets no second.
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    const std::string text = target.string();
    if (text.compare(0, prefix.size(), prefix) != 0 || text.size() == prefix.size())
        return fail_false(error, "Path escapes project root");
    out = target;
    return true;
}

// Either reason is enough: the caller's flag, or a root inside the reference project even when the
// flag is false.
bool refuses_writes(const fs::path& root, bool read_only) { return read_only || is_inside_jov2027_reference(root); }

// The link itself is looked at, not what it leads to, so a link that leads nowhere still counts as
// taken.
bool exists_no_follow(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

// A binary file is no failure: the result is true, with a notice as the text and the truncated
// flag left false. Both outputs are cleared first, so a failed call leaves no old preview behind.
// Either may be null.
bool read_project_file_preview(const fs::path& root, std::string_view rel_path, std::string* text, bool* truncated,
                               std::uint64_t limit, std::string* error) {
    if (text) text->clear();
    if (truncated) *truncated = false;
    fs::path target;
    if (!resolve_contained_target(root, rel_path, target, error)) return false;
    std::error_code ec;
    if (!fs::is_regular_file(target, ec)) return fail_false(error, "Target file not found");
    std::ifstream in(target, std::ios::binary);
    if (!in) return fail_false(error, "Cannot open file for reading");

    // One buffer, sized once: the limit plus one byte, but no larger than the file needs.
    const std::uintmax_t size = fs::file_size(target, ec);
    std::uint64_t want = limit;
    if (!ec) want = std::min<std::uint64_t>(want, size);
    // The extra byte shows whether the file goes past the limit. With a limit of 1000, a file of
    // 5000 bytes asks for 1001 and is marked as truncated, while one of 300 bytes asks for 301 and
    // gets 300. Capping at the maximum less one keeps the addition from wrapping to zero.
    want = std::min<std::uint64_t>(want, std::numeric_limits<std::size_t>::max() - 1) + 1;
    std::string bytes(static_cast<std::size_t>(want), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const std::uint64_t got = static_cast<std::uint64_t>(in.gcount());
    // Drops the extra byte again, so the preview never exceeds the limit.
    const std::size_t kept = static_cast<std::size_t>(std::min(got, limit));
    bytes.resize(kept);

    // A NUL among the first 512 kept bytes marks the file as binary; one further on does not. An
    // empty file has nothing to probe and gives an empty preview.
    if (std::memchr(bytes.data(), '\0', std::min(kept, kBinaryProbe)) != nullptr) {
        if (text) *text = "[Binary file preview not supported]";
        return true;
    }
    if (truncated) *truncated = got > limit;
    if (text) *text = std::move(bytes);
    return true;
}

bool write_project_file_atomic(const fs::path& root, std::string_view rel_path, std::string_view content,
                               bool read_only, std::string* error) {
    if (refuses_writes(root, read_only))
        return fail_false(error, "Refusing write to read-only reference project (jov2027)");
    fs::path target;
    if (!resolve_contained_target(root, rel_path, target, error)) return false;
    return atomic_write_text(target, content, error);
}

bool create_project_file_atomic(const fs::path& root, std::string_view rel_path, std::string_view content,
                                bool read_only, std::string* error) {
    if (refuses_writes(root, read_only))
        return fail_false(error, "Refusing file creation in read-only reference project");
    fs::path target;
    if (!resolve_contained_target(root, rel_path, target, error)) return false;
    // This test is what sets creating apart from write_project_file_atomic, which accepts a target
    // that exists.
    if (exists_no_follow(target)) return fail_false(error, "File already exists");
    return atomic_write_text(target, content, error);
}

bool delete_project_file_safely(const fs::path& root, std::string_view rel_path, bool read_only,
                                std::string* error) {
    if (refuses_writes(root, read_only)) return fail_false(error, "Refusing delete in read-only reference project");
    fs::path target;
    if (!resolve_contained_target(root, rel_path, target, error)) return false;
    std::error_code ec;
    if (!fs::is_regular_file(target, ec)) return fail_false(error, "Target is not a regular file");
    const bool removed = fs::remove(target, ec);
    // fs::remove returns false without an error when the file is already gone, so that case
    // borrows the ENOENT text.
    if (ec || !removed)
        return fail_false(error, "Failed to delete file: " + (ec ? ec.message() : errno_text(ENOENT)));
    return true;
}

bool rename_project_file_safely(const fs::path& root, std::string_view from_rel, std::string_view to_rel,
                                bool read_only, std::string* error) {
    if (refuses_writes(root, read_only)) return fail_false(error, "Refusing rename in read-only reference project");
    fs::path from, to;
    if (!resolve_contained_target(root, from_rel, from, error)) return false;
    if (!resolve_contained_target(root, to_rel, to, error)) return false;
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return fail_false(error, "Source file not found");
    // On POSIX systems a rename silently replaces an existing file, so a taken destination has to
    // be refused beforehand.
    if (exists_no_follow(to)) return fail_false(error, "Destination file already exists");
    // The error is not tested here: the rename sets the code anew, and if the folder is still
    // missing it fails and reports that.
    fs::create_directories(to.parent_path(), ec);
    fs::rename(from, to, ec);
    if (ec) return fail_false(error, "Rename failed: " + ec.message());
    return true;
}

std::vector<CodeTextMatch> find_text_matches_in_code(std::string_view text, std::string_view query,
                                                     bool case_sensitive, std::uint64_t max_matches) {
    std::vector<CodeTextMatch> matches;
    if (query.empty() || text.size() < query.size() || max_matches == 0) return matches;
    std::int32_t line = 1;
    std::int32_t column = 1;
    for (std::size_t pos = 0; pos + query.size() <= text.size(); ++pos) {
        bool hit = true;
        for (std::size_t k = 0; k < query.size() && hit; ++k) {
            const char a = text[pos + k];
            const char b = query[k];
            hit = case_sensitive ? a == b : detail::ascii_lower(a) == detail::ascii_lower(b);
        }
        if (hit) {
            matches.push_back({pos, query.size(), line, column});
            if (matches.size() >= max_matches) break;
        }
        // The position moves on after the hit is stored, so a match that begins with a newline
        // belongs to the line which that newline ends.
        if (text[pos] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return matches;
}

}  // namespace quor::jov
