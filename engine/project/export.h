// Game export: the .quorpak archive of a project for one target platform, with its manifest, shader
// copies and the files the platform needs to build or start the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/target_platform.h"

namespace quor {

class Scene;

/// What to export; a plain value.
struct ExportRequest {
    std::string project_name;                 ///< display name; names the app bundle and gives the slug
    std::string version;                      ///< version text
    std::string bundle_id;                    ///< reverse-domain identifier, e.g. "com.marlowind.mygame"
    TargetPlatform platform = TargetPlatform::MacosArm64;
    std::filesystem::path output_dir;         ///< export folder; created when missing
    std::filesystem::path shader_dir;         ///< folder of the shared WGSL shaders; may be empty
    std::filesystem::path project_root;       ///< project whose asset folders are packed; may be empty
    std::string blueprint_json;               ///< visual-script graph; may be empty
    std::filesystem::path runtime_binary;     ///< runtime executable for the macOS app bundle; may be empty
};

/// What a successful export wrote; a plain value.
struct ExportReport {
    TargetPlatform platform = TargetPlatform::MacosArm64;
    std::filesystem::path output_dir;
    std::filesystem::path archive_path;      ///< output_dir/assets/game.quorpak
    std::filesystem::path app_bundle_path;   ///< empty unless a macOS app bundle was built
    std::uint64_t archive_bytes = 0;
    std::uint32_t archive_crc32 = 0;         ///< CRC-32 of the whole archive image
    std::uint64_t archive_entries = 0;
    std::uint64_t custom_assets = 0;         ///< project asset files packed
    std::vector<std::filesystem::path> written_files;  ///< in writing order
    bool requires_vendor_sdk = false;
    std::string build_command;               ///< how to build or start the exported game
};

/// Most project asset files one archive packs.
inline constexpr std::size_t kExportMaxAssetFiles = 256;
/// Largest project asset file packed (16 MiB).
inline constexpr std::uint64_t kExportMaxAssetBytes = 16777216;
/// The six shared shaders an export copies, in copying order.
inline constexpr std::string_view kExportShaderNames[] = {"pbr.wgsl", "shadow.wgsl", "sky.wgsl",
                                                          "vfx.wgsl", "post.wgsl",   "instanced.wgsl"};

/// Exports the scene for the request's platform; `chunk_size_m` is the world streamer's chunk edge in
/// metres. None with a one-line reason in `error` when a required step fails (an invalid bundle
/// identifier is refused before anything is written); files written before a failure stay.
std::optional<ExportReport> export_project(const ExportRequest& request, const Scene& scene, double chunk_size_m,
                                           std::string* error = nullptr);

/// The lower-case file-name form of a project name used by export ("my--game-2"); "quorgame" when empty.
std::string export_slugify(std::string_view name);

/// True for identifiers like "com.studio.game": two or more dot-separated parts, each an ASCII letter
/// followed by letters, digits or '_'.
bool is_valid_bundle_identifier(std::string_view bundle_id);

}  // namespace quor
