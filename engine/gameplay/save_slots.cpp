#include "engine/gameplay/save_slots.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/atomic_file.h"
#include "engine/core/text_util.h"

namespace quor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSlotSuffix = ".quorsave.json";
// Shortest listed file name: one character of stem and the suffix.
constexpr std::size_t kMinSlotFileName = kSlotSuffix.size() + 1;

fs::path slot_path(const fs::path& dir, std::string_view clean_name) {
    return dir / (std::string(clean_name) + std::string(kSlotSuffix));
}

// Whole file as text; none when it is not a regular file (a FIFO would block) or cannot be read.
std::optional<std::string> read_regular_file(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

std::string SaveSlotManager::sanitize_slot_name(std::string_view name) {
    return sanitize_save_slot_name(name);
}

fs::path SaveSlotManager::default_saves_dir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / "Library/Application Support/QuorGameStudio/saves";
    return fs::path("saves");
}

bool SaveSlotManager::save_slot(const fs::path& dir, const SaveSlotPayload& payload, std::string* error) {
    SaveSlotPayload copy = payload;
    copy.slot_name = sanitize_slot_name(payload.slot_name);
    if (copy.saved_unix_sec == 0) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        copy.saved_unix_sec = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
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
    const auto st = fs::symlink_status(path, ec);
    if (ec || fs::is_directory(st)) return false;  // never remove a folder that happens to carry the name
    return fs::remove(path, ec) && !ec;
}

std::vector<SaveSlotSummary> SaveSlotManager::list_slots(const fs::path& dir) {
    std::vector<SaveSlotSummary> rows;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return rows;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file_name = it->path().filename().string();
        if (file_name.size() < kMinSlotFileName || !ends_with(file_name, kSlotSuffix)) continue;
        const auto text = read_regular_file(it->path());
        if (!text) continue;
        const auto payload = SaveSlotPayload::from_json(*text);
        if (!payload) continue;
        std::error_code size_ec;
        const auto size = fs::file_size(it->path(), size_ec);
        rows.push_back({payload->slot_name, payload->scene_name, payload->saved_unix_sec, payload->mission_score,
                        payload->combo_best, size_ec ? static_cast<std::uint64_t>(text->size()) : size});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.saved_unix_sec > b.saved_unix_sec; });
    return rows;
}

}  // namespace quor
