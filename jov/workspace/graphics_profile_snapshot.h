// The graphics settings the web game applies, as a workspace record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::jov {

/// A named graphics profile and the values it sets.
struct GraphicsProfileSnapshot {
    std::string profile = "broadcast120";
    std::string render_style = "broadcast2027";  ///< "broadcast2027" or "classic"
    std::uint32_t max_fps = 120;                 ///< 0, 30, 60, 90 or 120
    std::string shadow_quality = "soft";         ///< "off", "basic" or "soft"
    std::uint32_t shadow_map_size = 2048;        ///< 512, 1024, 2048 or 4096
    bool fxaa_enabled = true;
    float sharpening = 0.35f;  ///< 0..1
    float grass_feel = 0.85f;  ///< 0..1
    bool stadium_hd_textures = true;
    bool crowd_v2 = true;
    bool secondary_articulation = true;

    /// "low", "normal", "high", "ultra", "custom" or "broadcast120".
    static bool is_valid_profile(std::string_view name);
    /// "broadcast2027" or "classic".
    static bool is_valid_render_style(std::string_view style);
    /// The profile's row; any other name gives "broadcast120".
    static GraphicsProfileSnapshot preset_by_name(std::string_view name);

    friend bool operator==(const GraphicsProfileSnapshot&, const GraphicsProfileSnapshot&) = default;
};

}  // namespace quor::jov
