// The staged textures of a four-roll artificial (3G) turf pitch and its shade across the rolls.
#pragma once

#include <cstdint>

namespace quor::jov {

/// Staged texture sizes and the turf shade at one probe position.
struct ProArtificialTurfSpec {
    std::uint32_t base_turf_bmp_bytes = 786486;     ///< 512 x 512 24-bit BMP
    std::uint32_t micro_turf_bmp32_bytes = 262282;  ///< 256 x 256 32-bit BMP
    std::uint32_t fence_bmp32_bytes = 262282;       ///< 256 x 256 32-bit BMP
    std::uint32_t kickboard_bmp_bytes = 98358;      ///< 256 x 128 24-bit BMP
    std::uint32_t total_staged_bytes = 1409408;     ///< sum of the four
    double roll_shade_at_probe = 0;                 ///< 1.058 on even rolls, 0.942 on odd, darker on seams
    bool on_roll_seam = false;
};

/// Texture figures of the turf set.
inline constexpr std::int32_t kTurfBaseSize = 512;
inline constexpr std::int32_t kTurfMicroSize = 256;
inline constexpr std::int32_t kTurfFenceSize = 256;
inline constexpr std::int32_t kTurfKickboardWidth = 256;
inline constexpr std::int32_t kTurfKickboardHeight = 128;
inline constexpr std::int32_t kTurfRollCount = 4;

/// Turf figures at `probe_u`, a position across the turf in units of the full four-roll width (only
/// its fractional part counts; a non-finite probe reads as 0).
ProArtificialTurfSpec evaluate_pro_artificial_turf_spec(double probe_u);

}  // namespace quor::jov
