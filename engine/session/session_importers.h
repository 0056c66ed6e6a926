// The image and GLB decoders a game session uses for archive assets. The asset importers install
// them once at start-up; until then such archive entries are skipped like undecodable ones.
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

/// Replaces the process-wide decoders (call before booting sessions, from the main thread).
void set_session_importers(SessionImporters importers);
/// The installed decoders; members are empty until installed.
const SessionImporters& session_importers();

}  // namespace quor
