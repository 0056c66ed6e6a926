// The image and GLB decoders a game session uses for archive assets: the asset importers unless a
// program or test installs others (empty members skip such entries without a word; an entry a decoder refuses
// is named in the session's asset warnings).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/mesh_asset.h"
#include "engine/assets/pbr_textures.h"

namespace quor {

struct SessionImporters {
    /// A texture set from image bytes (normal strength 1.6, roughness 0.55, metallic 0.05); none on failure, with
    /// the decoder's one-line reason in `error` (when given).
    std::function<std::optional<PbrTextureSet>(std::span<const std::uint8_t> bytes, std::string* error)>
        texture_from_image;
    /// A mesh from GLB bytes named after `stem`; none on failure, with the importer's one-line reason in `error`
    /// (when given); what it left out of a mesh it imported goes to `warnings` (when given), one line each.
    std::function<std::optional<MeshAsset>(std::string_view stem, std::span<const std::uint8_t> bytes,
                                           std::string* error, std::vector<std::string>* warnings)>
        mesh_from_glb;
};

/// The asset importers: image bytes through the PBR image import, GLB bytes through the glTF import.
SessionImporters asset_importers();
/// Replaces the process-wide decoders (call before booting sessions, from the main thread).
void set_session_importers(SessionImporters importers);
/// The installed decoders (the asset importers until replaced).
const SessionImporters& session_importers();

}  // namespace quor
