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
#include "engine/project/export_request.h"

namespace quor {

class Scene;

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
