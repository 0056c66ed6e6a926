// glTF 2.0 (.gltf text and .glb binary) documents imported as one mesh asset.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/mesh_asset.h"

namespace quor {

/// Imports a .gltf or .glb file: all triangle primitives merged, one range per primitive, texture sets of
/// the materials, the first skin (at most 64 bones) and its clips. Buffers and images are read only from
/// the file's folder. Empty on failure with a one-line reason in `error` (when given). A triangle primitive
/// takes whole triangles only: the one or two indices left over are dropped, and each primitive that had them
/// adds a line to `warnings` (when given) on success. A document without one whole triangle is refused as having
/// no triangle primitive.
std::optional<MeshAsset> load_gltf_file(const std::filesystem::path& path, std::string* error = nullptr,
                                        std::vector<std::string>* warnings = nullptr);

/// Imports a whole GLB file or a glTF text whose buffers are all embedded; never opens a file.
/// Empty on failure with a one-line reason in `error` (when given); `warnings` as for a file.
std::optional<MeshAsset> load_gltf_bytes(std::string_view name, std::span<const std::uint8_t> bytes,
                                         std::string* error = nullptr, std::vector<std::string>* warnings = nullptr);

/// "imported_" + the name with ASCII letters and digits lower-cased and every other byte made "_".
std::string imported_mesh_name(std::string_view name);

}  // namespace quor
