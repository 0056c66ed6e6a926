/*
 * Stores each saved game as one file in a folder and lists, loads and deletes those files. Names
 * are cleaned before a path is built, so different spellings that clean to the same stem reach the
 * same file. The overloads taking a second, older folder are built on the single-folder ones and
 * give the first folder precedence. Nothing is cached: every call works on the file system as it
 * is at that moment. Most file system calls use error codes, so a missing file or folder becomes
 * an empty or false result.
 */
#include "engine/gameplay/save_slots.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/app_data_folder.h"
#include "engine/core/atomic_file.h"
#include "engine/core/text_util.h"

namespace quor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSlotSuffix = ".quorsave.json";
// Shortest listed file name: one character of stem and the suffix.
constexpr std::size_t kMinSlotFileName = kSlotSuffix.size() + 1;

// Expects a cleaned name, since it is joined to the folder unchecked: "my_save" gives
// "my_save.quorsave.json".
fs::path slot_path(const fs::path& dir, std::string_view clean_name) {
    return dir / (std::string(clean_name) + std::string(kSlotSuffix));
}

// Whole file as text; none when it is not a regular file (a FIFO would block) or cannot be read.
std::optional<std::string> read_regular_file(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    // Binary mode keeps the bytes unchanged, without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool ends_with(std::string_view s, std::string_view suffix) {
    // The size test must come first; for a shorter string the subtraction would wrap and substr
    // would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

std::string SaveSlotManager::sanitize_slot_name(std::string_view name) {
    return sanitize_save_slot_name(name);
}

fs::path SaveSlotManager::default_saves_dir() {
    const char* home = std::getenv("HOME");
    // An empty HOME is treated like an unset one. The fallback path is relative, so it then
    // depends on the working directory.
    if (home && *home) return app_data_folder(data_folder_environment(home)) / "saves";
    return fs::path("saves");
}

std::optional<fs::path> SaveSlotManager::legacy_saves_dir() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return std::nullopt;
    const std::optional<fs::path> older = legacy_app_data_folder(data_folder_environment(home));
    if (!older) return std::nullopt;
    return *older / "saves";
}

bool SaveSlotManager::save_slot(const fs::path& dir, const SaveSlotPayload& payload, std::string* error) {
    // Works on a copy so that the caller's payload keeps its own name and time stamp.
    SaveSlotPayload copy = payload;
    copy.slot_name = sanitize_slot_name(payload.slot_name);
    // A non-zero stamp is kept, so a loaded payload saved again retains its old time unless the
    // caller sets it to 0.
    if (copy.saved_unix_sec == 0) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        copy.saved_unix_sec = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The error code is tested rather than the return value, because create_directories also
    // returns false when the folder already exists.
    if (ec) {
        if (error) *error = ec.message();
        return false;
    }
    return atomic_write_text(slot_path(dir, copy.slot_name), copy.to_json_pretty(), error);
}

std::optional<SaveSlotPayload> SaveSlotManager::load_slot(const fs::path& dir, std::string_view slot_name,
                                                          std::string* error) {
    const std::string clean = sanitize_slot_name(slot_name);
    const auto text = read_regular_file(slot_path(dir, clean));
    if (!text) {
        if (error) *error = "Save slot not found: " + clean;
        return std::nullopt;
    }
    return SaveSlotPayload::from_json(*text, error);
}

bool SaveSlotManager::delete_slot(const fs::path& dir, std::string_view slot_name) {
    const fs::path path = slot_path(dir, sanitize_slot_name(slot_name));
    std::error_code ec;
    // Looks at the entry itself without following a symbolic link; remove likewise deletes the
    // link and not its target.
    const auto st = fs::symlink_status(path, ec);
    if (ec || fs::is_directory(st)) return false;  // never remove a folder that happens to carry the name
    return fs::remove(path, ec) && !ec;
}

std::vector<SaveSlotSummary> SaveSlotManager::list_slots(const fs::path& dir) {
    std::vector<SaveSlotSummary> rows;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return rows;
    // An error while stepping through the folder ends the loop, and the rows gathered so far are
    // still returned.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file_name = it->path().filename().string();
        // The suffix has 14 characters, so a name needs at least 15; a file called just
        // ".quorsave.json" is passed over.
        if (file_name.size() < kMinSlotFileName || !ends_with(file_name, kSlotSuffix)) continue;
        const auto text = read_regular_file(it->path());
        if (!text) continue;
        const auto payload = SaveSlotPayload::from_json(*text);
        if (!payload) continue;
        std::error_code size_ec;
        const auto size = fs::file_size(it->path(), size_ec);
        // The name shown comes from the document, not from the file name. If the size query fails,
        // the length of the text just read stands in.
        rows.push_back({payload->slot_name, payload->scene_name, payload->saved_unix_sec, payload->mission_score,
                        payload->combo_best, size_ec ? static_cast<std::uint64_t>(text->size()) : size});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.saved_unix_sec > b.saved_unix_sec; });
    return rows;
}

std::vector<SaveSlotSummary> SaveSlotManager::list_slots(const fs::path& dir, const std::optional<fs::path>& older) {
    std::vector<SaveSlotSummary> rows = list_slots(dir);
    // With the same folder given twice, this avoids reading every file again.
    if (!older || *older == dir) return rows;
    for (SaveSlotSummary& row : list_slots(*older)) {
        // Rows already taken from the older folder are compared too. That list arrives newest
        // first, so of two older files with the same cleaned name the newer is kept.
        const bool hidden = std::any_of(rows.begin(), rows.end(), [&](const SaveSlotSummary& r) {
            return sanitize_slot_name(r.slot_name) == sanitize_slot_name(row.slot_name);
        });
        if (!hidden) rows.push_back(std::move(row));
    }
    // Older rows were appended at the end, so the order must be restored: times 50, 30 and then 40
    // become 50, 40, 30.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.saved_unix_sec > b.saved_unix_sec; });
    return rows;
}

std::optional<SaveSlotPayload> SaveSlotManager::load_slot(const fs::path& dir, const std::optional<fs::path>& older,
                                                          std::string_view slot_name, std::string* error) {
    const std::string clean = sanitize_slot_name(slot_name);
    std::error_code ec;
    // The older folder is used when nothing at all exists under that name in dir. A damaged file
    // in dir therefore reports its own error instead of being replaced by the older copy.
    if (older && !fs::exists(slot_path(dir, clean), ec) && fs::is_regular_file(slot_path(*older, clean), ec))
        return load_slot(*older, clean, error);
    return load_slot(dir, clean, error);
}

bool SaveSlotManager::delete_slot(const fs::path& dir, const std::optional<fs::path>& older, std::string_view slot_name) {
    // Both copies go, so that a deleted slot does not come back from the older folder.
    const bool removed = delete_slot(dir, slot_name);
    const bool removed_older = older && *older != dir && delete_slot(*older, slot_name);
    // Both deletions have been tried by now; joining the two calls directly with || would skip the
    // second whenever the first succeeded.
    return removed || removed_older;
}

}  // namespace quor
