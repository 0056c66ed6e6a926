// Named save slots: one "<slot>.quorsave.json" file each in a per-user saves folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gameplay/save_slot_payload.h"

namespace quor {

/// One row of the slot list.
struct SaveSlotSummary {
    std::string slot_name;
    std::string scene_name;
    std::int64_t saved_unix_sec = 0;
    std::uint32_t mission_score = 0;
    std::uint32_t combo_best = 0;
    std::uint64_t file_bytes = 0;
    friend bool operator==(const SaveSlotSummary&, const SaveSlotSummary&) = default;
};

/// Stateless slot operations; every file name comes from a cleaned slot name, so it stays in the folder.
class SaveSlotManager {
public:
    /// File stem of a slot: lower-case ASCII letters, digits, '-' and '_', at most 40; never empty.
    static std::string sanitize_slot_name(std::string_view name);
    /// "saves" in the app data folder (`app_data_folder`: ~/.local/share/QuorGameStudio on Linux,
    /// ~/Library/Application Support/QuorGameStudio on macOS), or the relative "saves" without HOME.
    static std::filesystem::path default_saves_dir();
    /// "saves" in the folder earlier versions used on this platform, whose slots are still listed and read;
    /// none on macOS (the folder never moved) and without HOME.
    static std::optional<std::filesystem::path> legacy_saves_dir();
    /// Writes the slot file atomically (stamping the time when 0); false with a reason in error.
    static bool save_slot(const std::filesystem::path& dir, const SaveSlotPayload& payload,
                          std::string* error = nullptr);
    /// Reads a slot; empty with "Save slot not found: <name>" or the document's reason in error.
    static std::optional<SaveSlotPayload> load_slot(const std::filesystem::path& dir, std::string_view slot_name,
                                                    std::string* error = nullptr);
    /// Removes the slot file; false when there was none or removal failed.
    static bool delete_slot(const std::filesystem::path& dir, std::string_view slot_name);
    /// Summaries of every readable slot file, newest first; empty when the folder is missing.
    static std::vector<SaveSlotSummary> list_slots(const std::filesystem::path& dir);

    /// The same operations over the slot folder and an older one whose slots are still read: a slot in `dir`
    /// hides a slot of the same name in `older`; a slot found only in `older` is listed and loaded from there;
    /// deleting removes the slot from both.
    static std::vector<SaveSlotSummary> list_slots(const std::filesystem::path& dir,
                                                   const std::optional<std::filesystem::path>& older);
    static std::optional<SaveSlotPayload> load_slot(const std::filesystem::path& dir,
                                                    const std::optional<std::filesystem::path>& older,
                                                    std::string_view slot_name, std::string* error = nullptr);
    static bool delete_slot(const std::filesystem::path& dir, const std::optional<std::filesystem::path>& older,
                            std::string_view slot_name);
};

}  // namespace quor
