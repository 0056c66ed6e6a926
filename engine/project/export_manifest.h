// The manifest.json an export writes beside its archive: what was exported, for which platform and with
// which quality settings; read back to tell which platform an earlier export in a folder was for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/target_platform.h"

namespace quor {

class Scene;
struct ExportRequest;

/// The manifest's text (pretty JSON) for an export of `scene` that packs `custom_assets` project asset files;
/// `chunk_size_m` is the world streamer's chunk edge in metres.
std::string make_export_manifest(const ExportRequest& request, const Scene& scene, double chunk_size_m,
                                 std::uint64_t custom_assets);

/// The platform a manifest's text names; none when it is no export's manifest (not a JSON object, its "engine" not
/// this product's, its "target_platform" no known slug).
std::optional<TargetPlatform> export_manifest_platform(std::string_view text);

}  // namespace quor
