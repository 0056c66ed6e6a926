// What a game export is asked for and what it reports: plain values shared by the export and the texts it writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/target_platform.h"

namespace quor {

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

}  // namespace quor
