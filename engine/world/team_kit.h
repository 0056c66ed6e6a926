// A team kit as a value: colours, shirt pattern and texture size, with the kit colour and contrast rules.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quor {

/// One team kit; colours are 0xRRGGBB.
struct TeamKitDesign {
    std::uint32_t shirt_hex = 0xD32F2F;
    std::uint32_t shorts_hex = 0xFFFFFF;
    std::uint32_t socks_hex = 0xD32F2F;
    std::uint32_t pattern_hex = 0xFFFFFF;
    std::uint32_t text_hex = 0xFFFFFF;  ///< colour of shirt lettering
    std::int32_t pattern_index = 0;     ///< row of the pattern table, meaningful in 0..13
    float pattern_strength = 0.95f;     ///< opacity of the pattern, used held to 0..1
    std::uint32_t texture_size = 256;   ///< edge of the generated textures, used held to 64..512

    friend bool operator==(const TeamKitDesign&, const TeamKitDesign&) = default;
};

/// One row of the shirt pattern table.
struct KitPatternSpec {
    std::int32_t index = 0;
    std::string_view id;
    std::string_view label_tr;
    std::string_view label_en;
};

/// One row of the ready-made kit colours.
struct JovKitPreset {
    std::string_view label_tr;
    std::string_view label_en;
    std::uint32_t shirt_hex = 0;
    std::uint32_t shorts_hex = 0;
    std::uint32_t socks_hex = 0;
    std::uint32_t pattern_hex = 0;
    std::uint32_t accent_hex = 0;       ///< a contrasting colour carried with the preset
    std::uint32_t accent_dark_hex = 0;  ///< its darker companion
};

/// Three colour channels in 0..1.
struct KitRgb01 {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

/// Number of shirt patterns.
inline constexpr std::int32_t kKitPatternCount = 14;
/// Number of kit presets.
inline constexpr std::size_t kJovKitPresetCount = 22;

/// The fourteen shirt patterns, row number = index.
const std::array<KitPatternSpec, kKitPatternCount>& all_kit_patterns();
/// The index held to 0..13.
std::int32_t clamp_kit_pattern_index(std::int32_t index);
/// The pattern row at the held index.
const KitPatternSpec& kit_pattern_spec(std::int32_t index);
/// The twenty-two kit presets.
const std::array<JovKitPreset, kJovKitPresetCount>& all_jov_kit_presets();

/// "#RRGGBB" text (leading '#'/' ' and trailing ' ' ignored); the fallback (low 24 bits) for anything else.
std::uint32_t parse_kit_hex(std::string_view text, std::uint32_t fallback);
/// "#" and six lower-case hex digits of the low 24 bits.
std::string format_kit_hex(std::uint32_t hex);
/// Channels divided by 255.
KitRgb01 kit_hex_to_rgb01(std::uint32_t hex);
/// Each channel clamped to 0..1, times 255, rounded half up.
std::uint32_t rgb01_to_kit_hex(float r, float g, float b);
/// 0.299 R + 0.587 G + 0.114 B over 0..255 channels.
float kit_luminance_255(std::uint32_t hex);

/// 1.5 x luminance difference plus the RGB distance (0..255 channels).
float kit_contrast_score(std::uint32_t a, std::uint32_t b);
/// True when the contrast score is below 320.
bool has_kit_clash(std::uint32_t a, std::uint32_t b);
/// 0x111111 on a background brighter than 160, else 0xFFFFFF.
std::uint32_t resolve_contrast_text_hex(std::uint32_t background);
/// The pattern colour, or black/white when it sits within 55 of the base's luminance.
std::uint32_t resolve_contrast_pattern_hex(std::uint32_t base, std::uint32_t pattern);

/// An away kit that stands apart from the home shirt and shorts.
TeamKitDesign compute_auto_away_kit(std::uint32_t home_shirt, std::uint32_t home_shorts, std::int32_t pattern_index);
/// A third kit apart from both shirts, chosen from the candidates and a fixed list.
TeamKitDesign compute_auto_third_kit(std::uint32_t home_shirt, std::uint32_t away_shirt,
                                     std::span<const std::uint32_t> candidates);

}  // namespace quor
