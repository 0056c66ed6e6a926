// Mapping of the web game's look keys and RGB colours onto the engine's character looks and kit text.
#pragma once

#include <cstdint>
#include <string_view>

namespace quor::jov {

/// Engine hair mesh slug for a hair style key (exact match); "jov_kendi_kisa_klasik" for any other key.
const char* resolve_engine_hair_style_slug(std::string_view key);
/// Beard mask 1..5 for "stubble", "full", "heavy", "goatee", "mustache"; 0 for any other key.
std::int32_t resolve_engine_beard_mask(std::string_view key);
/// Nearest of "blonde", "darkblonde", "brown", "black", "red" to a 0xRRGGBB colour; ties go darker.
const char* nearest_engine_hair_color(std::uint32_t rgb);
/// Skin tier 1 (lightest) .. 4 from the colour's luma.
std::int32_t engine_skin_color_tier(std::uint32_t rgb);
/// Per-channel multiplier first / second as a colour (128 stands for 1.0), capped at `gain_cap`, at least 0.3.
std::uint32_t tint_towards_rgb(std::uint32_t first, std::uint32_t second, double gain_cap);
/// Readable text colour on a kit colour: 0x141414 on light kits, 0xFFFFFF on dark ones.
std::uint32_t resolved_kit_text_wcag_rgb(std::uint32_t kit_rgb);

}  // namespace quor::jov
