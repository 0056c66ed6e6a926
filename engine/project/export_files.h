// The files an export reads and writes: small regular files read at once, files of any size copied in pieces, and
// the journal of what an export changes in its folder, which takes everything back when the export fails.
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

/// Bytes a copy reads and writes at a time: a copy holds no more of a file than this, whatever the file's size.
inline constexpr std::size_t kCopyPieceBytes = std::size_t{1} << 20;

/// The whole of the regular file at `path` into `bytes`; 0, else the system's error (EISDIR for a folder, ENOENT
/// for nothing there or a link that leads nowhere). A device or a pipe is never read (ENODEV): it may never end.
/// A file of more than `max_bytes` is not read (EFBIG): nothing larger is ever held.
int read_whole_file(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::uint64_t max_bytes);
/// The whole of the regular file at `path`; none when it cannot be read (read_whole_file).
std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path, std::uint64_t max_bytes);

/// Copies the regular file at `from` to `to` through `atomic_write_content`, kCopyPieceBytes at a time, so that a
/// file of any size is copied without being held. True when copied. False with the system's error in `read_error`
/// when `from` cannot be read (ENOENT or ENOTDIR for nothing there or a link that leads nowhere, EISDIR for a folder,
/// ENODEV for a device or a pipe, or a read that fails midway), `error` untouched; false with the writer's line in
/// `error` (and `read_error` 0) when the write fails. The target then keeps what it held.
bool copy_file_in_pieces(const std::filesystem::path& from, const std::filesystem::path& to, int& read_error,
                         std::string* error);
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
    /// `copy_file_in_pieces` of `from` to `target`, kept first (nothing is kept when `from` cannot be opened); a
    /// target that cannot be kept fails the copy with the keep's line in `error`.
    bool copy(const std::filesystem::path& from, const std::filesystem::path& target, int& read_error,
              std::string* error);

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
    /// Notes that the export's own file now stands at `target`.
    void note_replaced(const std::filesystem::path& target);
    /// Removes, in `folder`, the kept names of the files this export wrote there that are still left.
    void remove_left_kept_names(const std::filesystem::path& folder) const;
    void roll_back();

    std::vector<Change> changes_;
    bool finished_ = false;
};

}  // namespace quor
