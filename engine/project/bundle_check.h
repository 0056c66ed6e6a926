// Checks an export folder from disk (required files, archive CRCs, a size map) and writes the
// continuous-integration workflow text of a project.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/target_platform.h"

namespace quor {

/// What the check found; every member starts at zero, false or empty.
struct BundleVerification {
    bool archive_found = false;        ///< assets/game.quorpak exists
    bool archive_valid = false;        ///< it read back with every entry's CRC-32 intact
    std::uint64_t entry_count = 0;
    std::uint64_t archive_bytes = 0;
    std::uint64_t scene_bytes = 0;     ///< entries under "scenes/"
    std::uint64_t audio_bytes = 0;     ///< entries under "audio/" or "assets/audio/"
    std::uint64_t texture_bytes = 0;   ///< entries under "assets/textures/"
    std::uint64_t material_bytes = 0;  ///< entries under "assets/materials/"
    std::uint64_t script_bytes = 0;    ///< entries under "scripts/"
    std::uint64_t manifest_bytes = 0;  ///< the entry "manifest.json"
    std::uint64_t other_bytes = 0;     ///< every other entry
    std::uint64_t total_bytes = 0;     ///< the archive size, set only when it verified
    std::uint64_t audio_clips = 0;
    std::uint64_t custom_assets = 0;   ///< entries under "assets/"
    std::vector<std::string> missing_files;  ///< required files not found, in checking order
    std::string summary;               ///< one-line result about the archive
};

/// Reads the export folder of a platform back from disk; only reads, never fails beyond its result.
BundleVerification verify_export_bundle(const std::filesystem::path& export_dir, TargetPlatform platform);

/// True when the archive was found and verified and no required file is missing.
bool bundle_verification_passed(const BundleVerification& v);

/// The export tool's notice: "Export OK: " + summary only when passed, else "Export check failed: " +
/// summary (with the missing files named).
std::string bundle_verification_notice(const BundleVerification& v);

/// The CI workflow text for a project; the values are printed as detail::printable_text gives them (a control
/// character or a byte of no UTF-8 as '?'), and the name line is quoted when the values would otherwise not read
/// back as one plain text.
std::string generate_ci_workflow_yaml(std::string_view project_name, std::string_view version);

}  // namespace quor
