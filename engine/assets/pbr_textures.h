// Albedo / normal / ORM texture sets and their procedural presets.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quor {

class JobSystem;

/// Three RGBA8 maps of one size, row 0 first: albedo, tangent-space normal, occlusion-roughness-metallic.
struct PbrTextureSet {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> albedo;
    std::vector<std::uint8_t> normal;
    std::vector<std::uint8_t> orm;

    friend bool operator==(const PbrTextureSet&, const PbrTextureSet&) = default;
};

/// Procedural recipes; values above 7 fall back to flat grey.
enum class PbrMaterialPreset : std::uint8_t {
    AsphaltRoad = 0,
    CyberConcrete = 1,
    BrushedTitanium = 2,
    BrickFacade = 3,
    ScifiHex = 4,
    NeonGrid = 5,
    FootballTurf = 6,
    ProArtificialTurf3g = 7,
};

/// Generator input; the size is clamped to 32..512.
struct PbrTexParams {
    PbrMaterialPreset preset = PbrMaterialPreset::AsphaltRoad;
    std::uint32_t size = 256;
    float normal_strength = 2.2f;
    float roughness = 0.55f;
    float metallic = 0.15f;
    std::uint32_t seed = 42;
};

/// Texture id of a preset; "asphalt_road" for any value outside 1..7.
std::string_view pbr_preset_id(PbrMaterialPreset preset);
/// Display label of a preset; "Asphalt" for a value above 7.
std::string_view pbr_preset_label(PbrMaterialPreset preset);
/// Preset whose id equals the text exactly; empty for any other text.
std::optional<PbrMaterialPreset> pbr_preset_from_id(std::string_view id);
/// Builds a square set (never fails); shading and the normal pass run on the global job system.
PbrTextureSet generate_pbr_texture_set(const PbrTexParams& params);
/// The same on a given job system; the bytes do not depend on its worker count.
PbrTextureSet generate_pbr_texture_set(const PbrTexParams& params, JobSystem& jobs);

}  // namespace quor
