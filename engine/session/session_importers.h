// The image and GLB decoders a game session uses for archive assets: the asset importers unless a
// program or test installs others (empty members skip such entries like undecodable ones).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/assets/mesh_asset.h"
#include "engine/assets/pbr_textures.h"

namespace quor {

struct SessionImporters {
    /// A texture set from image bytes (normal strength 1.6, roughness 0.55, metallic 0.05); none on failure.
    std::function<std::optional<PbrTextureSet>(std::span<const std::uint8_t> bytes)> texture_from_image;
    /// A mesh from GLB bytes named after `stem`; none on failure.
    std::function<std::optional<MeshAsset>(std::string_view stem, std::span<const std::uint8_t> bytes)> mesh_from_glb;
};

/// The asset importers: image bytes through the PBR image import, GLB bytes through the glTF import.
SessionImporters asset_importers();
/// Replaces the process-wide decoders (call before booting sessions, from the main thread).
void set_session_importers(SessionImporters importers);
/// The installed decoders (the asset importers until replaced).
const SessionImporters& session_importers();

}  // namespace quor
