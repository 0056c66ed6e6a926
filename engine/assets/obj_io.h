// Wavefront OBJ geometry: reading into a mesh asset and writing one back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/mesh_asset.h"

namespace quor {

/// Reads positions, texture coordinates, normals and polygon faces (fan-triangulated, one vertex per
/// distinct corner triple). Empty on failure with "Unable to open OBJ file: <path>" or
/// "OBJ file contains no valid triangles: <file name>" in `error` (when given); bad lines are skipped.
std::optional<MeshAsset> load_obj_file(const std::filesystem::path& path, std::string* error = nullptr);

/// Writes positions, texture coordinates, normals and complete triangles through the atomic writer.
/// False with "Mesh has no geometry to export" or the writer's reason in `error` (when given).
bool save_mesh_obj(const MeshAsset& mesh, const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace quor
