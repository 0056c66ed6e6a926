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

    /// The named profiles.
    static constexpr std::string_view kProfiles[] = {"low", "normal", "high", "ultra", "custom", "broadcast120"};
    /// The render styles.
    static constexpr std::string_view kRenderStyles[] = {"broadcast2027", "classic"};
    /// The shadow qualities.
    static constexpr std::string_view kShadowQualities[] = {"off", "basic", "soft"};
    /// The frame caps (0: none); the group reads any other number as 120.
    static constexpr int kMaxFpsChoices[] = {0, 30, 60, 90, 120};
    /// The shadow map sizes; the group reads any other number as 2048.
    static constexpr int kShadowMapChoices[] = {512, 1024, 2048, 4096};

    /// One of kProfiles.
    static bool is_valid_profile(std::string_view name);
    /// One of kRenderStyles.
    static bool is_valid_render_style(std::string_view style);
    /// The profile's row; any other name gives "broadcast120".
    static GraphicsProfileSnapshot preset_by_name(std::string_view name);

    friend bool operator==(const GraphicsProfileSnapshot&, const GraphicsProfileSnapshot&) = default;
};

}  // namespace quor::jov
