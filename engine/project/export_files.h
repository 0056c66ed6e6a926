// The files an export reads and writes: whole regular files read at once, and the journal of what an export changes
// in its folder, which takes everything back when the export fails.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quor {

/// The whole of the regular file at `path` into `bytes`; 0, else the system's error (EISDIR for a folder, ENOENT
/// for nothing there or a link that leads nowhere). A device or a pipe is never read (ENODEV): it may never end.
int read_whole_file(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes);
/// The whole of the regular file at `path`; none when it cannot be read (read_whole_file).
std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path);
/// Whether a regular file (or a link to one) is at `path`.
bool regular_file_exists(const std::filesystem::path& path);

/// What an export changes in its folder, so that a failed export leaves the folder as it was: the folders it made,
/// the files it wrote where there were none, and the entries it replaced, each kept under a name of its own beside
/// it ("<name>.kept-<n>", a hard link, else a copy) until the export ends. Dropped unfinished (the export failed),
/// it puts everything back and leaves no kept name behind.
class ExportJournal {
public:
    ExportJournal() = default;
    ExportJournal(const ExportJournal&) = delete;
    ExportJournal& operator=(const ExportJournal&) = delete;
    ~ExportJournal();

    /// Creates `dir` with its parents, noting the folders that were missing.
    void create_folders(const std::filesystem::path& dir, std::error_code& ec);

    /// `atomic_write_file` of `bytes` to `target`, kept first.
    bool write(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, std::string* error);
    bool write_text(const std::filesystem::path& target, std::string_view text, std::string* error);

    /// The export succeeded: what was kept goes, with the kept names an export that ended before it could put
    /// them back left beside the same files.
    void finish();

private:
    struct Change {
        std::filesystem::path target;
        std::filesystem::path kept;  // empty: nothing was there
        bool folder = false;
        bool replaced = false;  // the export's own file now stands at `target`
    };

    /// Called before `target` is written: keeps what is there, or notes that nothing was. The system's error when
    /// what is there cannot be kept (it is then left alone and not written), else 0.
    int before_write(const std::filesystem::path& target);
    /// Removes, in `folder`, the kept names of the files this export wrote there that are still left.
    void remove_left_kept_names(const std::filesystem::path& folder) const;
    void roll_back();

    std::vector<Change> changes_;
    bool finished_ = false;
};

}  // namespace quor
