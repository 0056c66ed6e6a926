// Match ball styles and the 32-panel truncated-icosahedron ball mesh.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/assets/mesh_asset.h"

namespace quor {

/// One ball style: labels, panel and seam colours (0xRRGGBB), seam inset, roughness and physics factors.
struct BallStyleSpec {
    std::string_view id;
    std::string_view label_tr;
    std::string_view label_en;
    std::uint32_t main_hex = 0;
    std::uint32_t pentagon_hex = 0;
    std::uint32_t hexagon_hex = 0;
    std::uint32_t seam_hex = 0;
    float seam_inset = 0.0f;
    float roughness_a = 0.0f;
    float roughness_b = 0.0f;
    float drag_scale = 1.0f;
    float bounce_scale = 1.0f;
    float mass_scale = 1.0f;
};

/// The nine styles in table order.
const std::array<BallStyleSpec, 9>& all_ball_styles();
/// The style with exactly this id; the "classic" row for any other text.
const BallStyleSpec& ball_style_spec(std::string_view id);
/// Whether the text is exactly one of the nine ids.
bool is_valid_ball_style_id(std::string_view id);
/// (R, G, B, 1) in 0..1 from 0xRRGGBB; bits above 24 are ignored.
std::array<float, 4> hex24_to_rgba(std::uint32_t hex);
/// 459-vertex, 1836-index ball of the style (unknown ids give "classic"); radius at least 0.05 (never fails).
MeshAsset generate_truncated_icosahedron_ball_mesh(std::string_view style_id, float radius, std::string_view name);

}  // namespace quor
