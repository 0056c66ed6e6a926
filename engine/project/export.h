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

/// The six shared shaders an export copies, in copying order.
inline constexpr std::string_view kExportShaderNames[] = {"pbr.wgsl", "shadow.wgsl", "sky.wgsl",
                                                          "vfx.wgsl", "post.wgsl",   "instanced.wgsl"};

/// Exports the scene for the request's platform; `chunk_size_m` is the world streamer's chunk edge in
/// metres. None with a one-line reason in `error` when a required step fails (an invalid bundle
/// identifier is refused before anything is written). A shader of `shader_dir` or a web core file that is there and
/// cannot be read or written fails the export, its line naming the file and the system's reason; one that is not there
/// is skipped. A failed export leaves the folder as it was: what it wrote is removed, what it replaced is put back, the
/// folders it made are removed while empty.
std::optional<ExportReport> export_project(const ExportRequest& request, const Scene& scene, double chunk_size_m,
                                           std::string* error = nullptr);

/// The platform of the export whose manifest.json stands in `output_dir`; none when there is no such file or it
/// is no export's manifest (its "engine" is not this product's, its "target_platform" no known slug).
std::optional<TargetPlatform> earlier_export_platform(const std::filesystem::path& output_dir);

/// The files of its own an export for `platform` writes beside the archive, manifest and shaders, relative to the
/// output folder: its start file and what the platform adds ("index.html" and the web core for web-wasm, the
/// empty "include" folder for a console).
std::vector<std::string_view> export_platform_files(TargetPlatform platform);

/// After an export into a folder that held an earlier one for `earlier`: removes each of the earlier platform's
/// files (export_platform_files) that `report`'s export did not write again, so no start file of the earlier
/// export is left to start the wrong game. The include folder goes only when empty. Returns the names removed.
std::vector<std::string> remove_stale_export_files(TargetPlatform earlier, const ExportReport& report);

/// The lower-case file-name form of a project name used by export ("my--game-2"); "quorgame" when empty.
std::string export_slugify(std::string_view name);

/// True for identifiers like "com.studio.game": two or more dot-separated parts, each an ASCII letter
/// followed by letters, digits or '_'.
bool is_valid_bundle_identifier(std::string_view bundle_id);

}  // namespace quor
