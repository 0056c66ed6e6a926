// The second half of a glTF import: a parsed document's triangle primitives, materials, skin and clips made into
// one mesh asset. Every accessor's range is checked against its view and buffer before a byte is read, and image
// files are read only from inside the document's folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/mesh_asset.h"

namespace tinygltf {
class Model;
}

namespace quor {

/// Largest side of an image taken from a glTF document; larger ones are resampled nearest-neighbour.
inline constexpr std::uint32_t kGltfImageMaxSide = 8192;

}  // namespace quor

namespace quor::gltf_detail {

/// Why an import fails; each kind has its own line for the user.
enum class Failure { Parse, Buffers, NoTriangles };

/// Where a document's files may be read from: nowhere, or inside its folder.
struct FileScope {
    bool allow_files = false;
    std::filesystem::path root;  // weakly canonical
};

/// A URI that names a file relative to the document: not absolute, no scheme or drive, not a data URI.
bool relative_file_uri(std::string_view uri);

/// Reads a whole regular file that lies inside the scope's folder; false for any other.
bool read_confined_file(const FileScope& scope, const std::filesystem::path& path, std::vector<unsigned char>& out);

/// Adds the model's triangle primitives, the materials' texture sets, the first skin and its clips to `asset`;
/// `doc` is the document's JSON, for what the parsed model no longer tells (a material's own PBR block, a node's
/// own name). Notes what it leaves out in `warnings`. False with `kind` set when a range falls outside its data or
/// no whole triangle is found.
bool convert_model(const tinygltf::Model& model, const nlohmann::json& doc, const FileScope& scope, MeshAsset& asset,
                   std::vector<std::string>& warnings, Failure& kind);

}  // namespace quor::gltf_detail
