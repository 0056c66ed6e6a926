// The contents of a project folder: scene files, asset kinds by extension, folder listings confined
// to the project root, new scenes and sub-folders, and imports of outside files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

/// Kind of a listed entry; the extension table decides every kind but Directory.
enum class DiskAssetKind : std::uint8_t {
    Directory = 0,
    Scene = 1,
    Mesh = 2,
    Texture = 3,
    Audio = 4,
    Prefab = 5,
    Shader = 6,
    Code = 7,
    Material = 8,
    Other = 9,
};

/// One entry of a project folder listing.
struct DiskAssetEntry {
    std::string file_name;                ///< last path component
    std::string relative_path;            ///< "/"-separated, relative to the canonical project root
    std::filesystem::path absolute_path;  ///< the listed folder joined with the name
    DiskAssetKind kind = DiskAssetKind::Other;
    std::uint64_t size_bytes = 0;  ///< 0 for folders; all bits set when unreadable
    friend bool operator==(const DiskAssetEntry&, const DiskAssetEntry&) = default;
};

/// Scene files of a project ("scenes/<name>" and bare names in the root), ascending byte order.
std::vector<std::string> list_project_scenes(const std::filesystem::path& project_root);

/// Writes a new scene under a free name scenes/<slug>[_N].quorscene and records it in the manifest as
/// the active scene; the new file, or none with the reason in `error` (also when no name is free).
std::optional<std::filesystem::path> create_project_scene(const std::filesystem::path& project_root,
                                                          std::string_view scene_name, std::string_view scene_text,
                                                          std::string* out_relative_path = nullptr,
                                                          std::string* error = nullptr);

/// Kind of an extension, with or without one leading dot, in any ASCII case; never Directory.
DiskAssetKind classify_disk_asset_extension(std::string_view extension);
/// Short badge of a kind; "FILE" above 8.
std::string_view disk_asset_kind_badge(DiskAssetKind kind);
/// Project folder an import of that kind goes to ("" for Directory).
std::string_view disk_asset_import_folder(DiskAssetKind kind);

/// Direct entries of a project-relative folder, folders first, then by lower-cased name; empty with
/// the reason in `error` for a refused, outside or missing folder.
std::vector<DiskAssetEntry> scan_project_assets_dir(const std::filesystem::path& project_root,
                                                    std::string_view relative_dir, std::string* error = nullptr);

/// Makes <parent>/<slug of name> inside the project; true when it exists afterwards.
bool create_project_subfolder(const std::filesystem::path& project_root, std::string_view parent_relative,
                              std::string_view folder_name, std::string* error = nullptr);

/// Copies an outside file into the folder of its kind under a free slugged name; the copy, or none with
/// the reason in `error`.
std::optional<std::filesystem::path> import_external_asset_into_project(const std::filesystem::path& project_root,
                                                                        const std::filesystem::path& source_file,
                                                                        std::string* out_relative_path = nullptr,
                                                                        std::string* error = nullptr);

}  // namespace quor
