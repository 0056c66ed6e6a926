// Open settings record of the crowd, character, goal net and globe lab; readers clamp or normalise it. The
// default member values are the preset "broadcast-v2-derby-globe". The config's field table names the settings'
// group keys (the web game's names), read and write rules (each setting as the lab's summaries see it), payload
// keys and the page's editor hints; the results record holds what the director computes from the config and the
// workspace group shows beside the settings (shirt ink, the net's damage, the pin, the wrapped longitude).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/sample_club_codes.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kCrowdCharNetGlobePresetIds{
    "broadcast-v2-derby-globe", "championship-suspended-hex", "neighborhood-scrap-torn-net",
    "retro-aframe-tokyo-globe"};
inline constexpr std::string_view kCrowdStyles[] = {"v1", "v2"};
inline constexpr std::string_view kGoalArchitectures[] = {
    "broadcast-tower", "classic-sloped", "continental-curve", "championship-suspended", "neighborhood-scrap",
    "retro-a-frame",   "minimal-cable",  "foldaway",          "rigid-box",              "portable-wheel",
    "jov-trapezoid"};
inline constexpr std::string_view kNetWeaves[] = {"square", "diamond", "hexagonal", "braided"};

/// The first three ASCII letters upper-cased, or "JOV" when there is none.
std::string ccng_sanitize_club_code(std::string_view text);
/// "v1" stays "v1"; anything else is "v2".
inline std::string normalize_crowd_style(std::string_view style) { return style == "v1" ? "v1" : "v2"; }
/// The variant taken modulo 5, into 0..4.
constexpr std::int32_t normalize_slogan_variant(std::int32_t variant) {
    const std::int32_t v = variant % 5;
    return v < 0 ? v + 5 : v;
}
/// Negative versions are 0.
constexpr std::int32_t normalize_hair_mask_version(std::int32_t version) { return version < 0 ? 0 : version; }
/// An empty key is "TR"; any other stays as it is.
inline std::string normalize_country_key(std::string_view key) { return key.empty() ? "TR" : std::string(key); }
/// The first eight ASCII letters, digits, "_" and "-" of the text, letters upper-cased; "TR" when fewer than two
/// remain.
inline std::string sanitize_country_key(std::string_view text) {
    std::string key;
    for (const char ch : text) {
        if (ch >= 'a' && ch <= 'z')
            key.push_back(static_cast<char>(ch - 'a' + 'A'));
        else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-')
            key.push_back(ch);
        else
            continue;
        if (key.size() == 8) break;
    }
    return key.size() < 2 ? std::string("TR") : key;
}

struct CrowdCharNetGlobeConfig {
    std::string preset_id = "broadcast-v2-derby-globe";   ///< id of the preset last applied
    std::string crowd_style = "v2"; ///< "v2" single atlas, "v1" earlier style; anything else counts as "v2"
    bool ad_boards_hd = true;                             ///< LED advertising boards in HD
    std::string club_code = std::string(kSampleClubCode); ///< sanitised when read
    std::uint32_t crowd_primary_rgb = 0xA90432;           ///< crowd and banner colour, packed 0xRRGGBB
    std::string slogan_text = "TOGETHER WE RISE";         ///< ultras banner slogan
    std::int32_t slogan_variant = 0;                      ///< taken modulo 5 when read
    std::int32_t shirt_number = 10;                       ///< 1..99 when read
    std::uint32_t shirt_color_rgb = 0xA90432;             ///< packed 0xRRGGBB
    std::uint32_t skin_color_rgb = 0xE0AC69;              ///< packed 0xRRGGBB
    std::int32_t scalp_sample_luma = 110;                 ///< luma of the sampled scalp texel, 0..255
    std::int32_t custom_hair_mask_version = 0;            ///< 0 for none
    std::string goal_architecture = "broadcast-tower";    ///< "neighborhood-scrap" is the torn net
    std::string net_weave = "square";                     ///< net weave pattern
    double top_depth_m = 0.85;                            ///< net depth at the crossbar
    double bottom_depth_m = 2.0;                          ///< net depth at the ground
    std::string country_key = "TR";                       ///< two-letter country of the globe pin
    bool using_photo_texture = true;                      ///< photo texture instead of the drawn one
    bool compact_globe = false;                           ///< smaller render cap (640 instead of 960 px)
    double center_lat_deg = 41.01;                        ///< view centre latitude
    double center_lon_deg = 28.98;                        ///< view centre longitude
    double target_lat_deg = 41.01;                        ///< pin latitude
    double target_lon_deg = 28.98;                        ///< pin longitude

    friend bool operator==(const CrowdCharNetGlobeConfig&, const CrowdCharNetGlobeConfig&) = default;
};

/// What the lab computes from its config and the group shows: the shirt's ink, the net's damage, the pin's
/// visibility and the pin's longitude wrapped into -180..180 (the studio's pull takes it back as the config's
/// longitude). The defaults are those of the default preset.
struct CrowdCharNetGlobeResults {
    bool dark_ink_on_shirt = false;
    bool damaged_net = false;
    std::int32_t surviving_triangles = 5536;
    float target_lon_deg = 28.98f;
    bool pin_visible = true;

    bool operator==(const CrowdCharNetGlobeResults&) const = default;
};

}  // namespace quor::jov
