#include "engine/project/export_files.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/atomic_file.h"
#include "engine/core/text_util.h"

namespace quor {

namespace fs = std::filesystem;

namespace {

/// How many kept names one replaced entry may try before its write fails.
constexpr int kKeptNames = 100;

fs::path kept_name(const fs::path& target, int n) {
    fs::path kept = target;
    kept += ".kept-" + std::to_string(n);
    return kept;
}

std::string keep_failure(const fs::path& target, int err) {
    return "Failed to keep " + detail::echoed_path(target.string(), detail::kNoQuote) +
           " to put back should the export fail: " + std::error_code(err, std::generic_category()).message();
}

/// Closes a descriptor when it goes, whichever way the code holding it ends (a read into memory may throw).
struct OpenFile {
    int fd = -1;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

/// Opens the regular file at `path` for reading: its descriptor, else -1 with the system's error in `err` (EISDIR for
/// a folder; ENODEV for a device or a pipe, which is opened without waiting and never read: it may never end).
int open_regular_file(const fs::path& path, int& err, struct stat& st) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        err = errno;
        return -1;
    }
    err = 0;
    if (::fstat(fd, &st) != 0) err = errno;
    else if (S_ISDIR(st.st_mode)) err = EISDIR;
    else if (!S_ISREG(st.st_mode)) err = ENODEV;
    if (err == 0) return fd;
    ::close(fd);
    return -1;
}

/// Reads up to `size` bytes of `fd` into `into`, retrying an interrupted read: how many (0 at the end), or -1 with
/// `errno` set.
ssize_t read_some(int fd, std::uint8_t* into, std::size_t size) {
    while (true) {
        const ssize_t n = ::read(fd, into, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

/// Writes what is left of `source` into a temporary of `to`, a piece at a time; a read that fails puts its error in
/// `read_error`.
bool copy_open_file(int source, const fs::path& to, int& read_error, std::string* error) {
    std::vector<std::uint8_t> piece(kCopyPieceBytes);
    return atomic_write_content(
        to,
        [&](int fd) {
            while (true) {
                const ssize_t n = read_some(source, piece.data(), piece.size());
                if (n < 0) {
                    read_error = errno;
                    return -1;
                }
                if (n == 0) return 0;
                if (!write_all(fd, piece.data(), static_cast<std::size_t>(n))) return errno;
            }
        },
        error);
}

}  // namespace

int read_whole_file(const fs::path& path, std::vector<std::uint8_t>& bytes, std::uint64_t max_bytes) {
    bytes.clear();
    int err = 0;
    struct stat st {};
    const OpenFile file{open_regular_file(path, err, st)};
    const int fd = file.fd;
    if (fd < 0) return err;
    if (static_cast<std::uint64_t>(st.st_size) > max_bytes) err = EFBIG;
    else bytes.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[65536];
    while (err == 0) {
        const ssize_t n = read_some(fd, chunk, sizeof chunk);
        if (n < 0) err = errno;
        if (n <= 0) break;
        // A file that grew past the bound since it was measured is not held either.
        if (bytes.size() + static_cast<std::size_t>(n) > max_bytes) err = EFBIG;
        else bytes.insert(bytes.end(), chunk, chunk + n);
    }
    if (err != 0) bytes.clear();
    return err;
}

std::optional<std::vector<std::uint8_t>> read_file_bytes(const fs::path& path, std::uint64_t max_bytes) {
    std::vector<std::uint8_t> bytes;
    if (read_whole_file(path, bytes, max_bytes) != 0) return std::nullopt;
    return bytes;
}

bool copy_file_in_pieces(const fs::path& from, const fs::path& to, int& read_error, std::string* error) {
    struct stat st {};
    const OpenFile source{open_regular_file(from, read_error, st)};
    return source.fd >= 0 && copy_open_file(source.fd, to, read_error, error);
}

bool regular_file_exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

ExportJournal::~ExportJournal() {
    if (!finished_) roll_back();
}

void ExportJournal::create_folders(const fs::path& dir, std::error_code& ec) {
    std::vector<fs::path> missing;
    for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
        std::error_code st_ec;
        if (fs::exists(fs::symlink_status(p, st_ec)) || p == p.parent_path()) break;
        missing.push_back(p);
    }
    fs::create_directories(dir, ec);
    // Outermost first, so that rolling back in reverse removes the innermost first.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        std::error_code st_ec;
        if (fs::is_directory(fs::symlink_status(*it, st_ec))) changes_.push_back({*it, {}, true});
    }
}

bool ExportJournal::write(const fs::path& target, std::span<const std::uint8_t> bytes, std::string* error) {
    if (const int err = before_write(target); err != 0) {
        if (error) *error = keep_failure(target, err);
        return false;
    }
    if (!atomic_write_file(target, bytes, error)) return false;
    note_replaced(target);
    return true;
}

bool ExportJournal::copy(const fs::path& from, const fs::path& target, int& read_error, std::string* error) {
    struct stat st {};
    const OpenFile source{open_regular_file(from, read_error, st)};
    if (source.fd < 0) return false;
    if (const int err = before_write(target); err != 0) {
        if (error) *error = keep_failure(target, err);
        return false;
    }
    if (!copy_open_file(source.fd, target, read_error, error)) return false;
    note_replaced(target);
    return true;
}

bool ExportJournal::write_text(const fs::path& target, std::string_view text, std::string* error) {
    return write(target, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

void ExportJournal::note_replaced(const fs::path& target) {
    for (Change& c : changes_)
        if (c.target == target) c.replaced = true;
}

void ExportJournal::finish() {
    finished_ = true;
    std::vector<fs::path> folders;
    for (const Change& c : changes_) {
        std::error_code ec;
        if (!c.kept.empty()) fs::remove(c.kept, ec);
        if (!c.folder && std::find(folders.begin(), folders.end(), c.target.parent_path()) == folders.end())
            folders.push_back(c.target.parent_path());
    }
    for (const fs::path& folder : folders) remove_left_kept_names(folder);
    changes_.clear();
}

int ExportJournal::before_write(const fs::path& target) {
    if (finished_) return 0;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(target, ec);
    if (!fs::exists(st)) {
        changes_.push_back({target, {}, false});
        return 0;
    }
    // Only a file or a link is ever replaced: at a folder, a FIFO, a socket or a device node the writer refuses, and
    // what stands there is left as it was, with nothing beside it.
    if (!fs::is_regular_file(st) && !fs::is_symlink(st)) return 0;
    int err = EEXIST;
    for (int n = 0; n < kKeptNames && err == EEXIST; ++n) {
        fs::path kept = kept_name(target, n);
        std::error_code keep_ec;
        fs::create_hard_link(target, kept, keep_ec);
        // Where the file system has no hard links (or refuses one to this file), a copy keeps the bytes
        // and the permissions.
        if (keep_ec && keep_ec != std::errc::file_exists) {
            keep_ec.clear();
            if (fs::is_symlink(st)) fs::copy_symlink(target, kept, keep_ec);
            else if (fs::is_regular_file(st)) fs::copy_file(target, kept, fs::copy_options::none, keep_ec);
            else keep_ec = std::make_error_code(std::errc::operation_not_permitted);
            // A copy cut short goes again; a name already taken is someone else's.
            std::error_code rm_ec;
            if (keep_ec && keep_ec != std::errc::file_exists) fs::remove(kept, rm_ec);
        }
        err = keep_ec ? keep_ec.value() : 0;
        if (!keep_ec) changes_.push_back({target, std::move(kept), false});
    }
    return err;
}

void ExportJournal::remove_left_kept_names(const fs::path& folder) const {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::size_t mark = name.rfind(".kept-");
        if (mark == std::string::npos || mark + 6 == name.size() ||
            name.find_first_not_of("0123456789", mark + 6) != std::string::npos)
            continue;
        const fs::path target = folder / name.substr(0, mark);
        const bool ours = std::any_of(changes_.begin(), changes_.end(),
                                      [&](const Change& c) { return !c.folder && c.target == target; });
        std::error_code st_ec;
        if (ours && !fs::is_directory(it->symlink_status(st_ec))) fs::remove(it->path(), st_ec);
    }
}

void ExportJournal::roll_back() {
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it) {
        std::error_code ec;
        if (!it->kept.empty()) {
            // Replaced, the kept entry goes back in one rename. Never replaced, the earlier entry still
            // stands and its kept name (a second link of one file, which a rename would leave, or a copy) goes.
            if (it->replaced) fs::rename(it->kept, it->target, ec);
            else fs::remove(it->kept, ec);
        } else if (it->folder) {
            fs::remove(it->target, ec);  // only while empty: what another writer put there stays
        } else if (!fs::is_directory(fs::symlink_status(it->target, ec))) {
            fs::remove(it->target, ec);
        }
    }
    changes_.clear();
}

}  // namespace quor
