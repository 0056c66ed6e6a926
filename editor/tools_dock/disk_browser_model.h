// The project files view of the Content Browser as data: the byte counts on the cards, the kind colours, what
// each kind's card button says, which entries the search and kind filter let through, the folder above the
// browsed one, and the folder a project root browses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "editor/texts/ui_texts.h"
#include "engine/core/entity_parts.h"
#include "engine/project/project_assets.h"

namespace quor::editor {

/// "N B" below 1024, "%.1f KB" below 1,048,576, "%.1f MB" from there on.
std::string format_bytes_short(std::uint64_t bytes);

/// The card colour of a kind (alpha 1); kinds above Other get a neutral grey.
Rgba disk_kind_color(DiskAssetKind kind);

/// The action button of a kind's card in both languages.
struct DiskEntryButton {
    std::string_view english;
    std::string_view turkish;
};
DiskEntryButton disk_entry_button(DiskAssetKind kind);

/// True for the kinds a card offers as a drag payload (3D model, texture, prefab, material).
bool disk_entry_draggable(DiskAssetKind kind);

/// Whether an entry shows: `kind_filter` -1 lets every kind through, otherwise only that kind; a non-empty
/// `search` must occur in the name, both lower-cased byte by byte (ASCII letters only).
bool disk_entry_visible(const DiskAssetEntry& entry, int kind_filter, std::string_view search);

/// The folder "<- .." goes to: the parent of a "/"-separated project-relative folder, empty for the root.
std::string disk_browser_parent_folder(std::string_view folder);

/// The folder a project root browses: a root naming a file (the manifest) gives its parent; none when the
/// result is empty or not an existing folder.
std::optional<std::filesystem::path> disk_browser_project_folder(const std::filesystem::path& project_root);

/// The labels of the kind filter combo: item i stands for filter i - 1 (Other has no item of its own).
inline constexpr int kDiskKindFilterItems = 10;
std::string_view disk_kind_filter_label(int item, Language language);

}  // namespace quor::editor
