// The archive an export packs: the scene, the visual script, the project's asset files, the built-in sound bank and
// the manifest, as one .quorpak image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

class Scene;
struct ExportRequest;

/// Most project asset files one archive packs.
inline constexpr std::size_t kExportMaxAssetFiles = 256;
/// Largest project asset file packed (16 MiB).
inline constexpr std::uint64_t kExportMaxAssetBytes = 16777216;

/// A packed archive: its image and what went into it.
struct ExportArchive {
    std::vector<std::uint8_t> image;  ///< the .quorpak bytes
    std::uint64_t entries = 0;
    std::uint64_t custom_assets = 0;  ///< project asset files packed
    std::string manifest;             ///< the manifest's text, packed and written beside the archive
};

/// Packs "scenes/main.quorscene" (the scene's pretty JSON), "scripts/main.quorbp" (the request's visual script, when
/// it has one), up to kExportMaxAssetFiles asset files of the request's project that resolve inside its root, the
/// built-in sound bank and "manifest.json"; `chunk_size_m` is the world streamer's chunk edge in metres. None with
/// the archive's reason in `error` when an entry is refused.
std::optional<ExportArchive> pack_export_archive(const ExportRequest& request, const Scene& scene, double chunk_size_m,
                                                 std::string* error);

}  // namespace quor
