// Open settings record of the crowd, character, goal net and globe lab; readers clamp or normalise it.
#pragma once

#include <cstdint>
#include <string>

namespace quor::jov {

struct CrowdCharNetGlobeConfig {
    /// The defaults, equal to the preset "broadcast-v2-derby-globe".
    CrowdCharNetGlobeConfig();

    std::string preset_id;                  ///< id of the preset last applied
    std::string crowd_style;                ///< "v2" single atlas, "v1" earlier style; anything else counts as "v2"
    bool ad_boards_hd;                      ///< LED advertising boards in HD
    std::string club_code;                  ///< sanitised when read
    std::uint32_t crowd_primary_rgb;        ///< crowd and banner colour, packed 0xRRGGBB
    std::string slogan_text;                ///< ultras banner slogan
    std::int32_t slogan_variant;            ///< taken modulo 5 when read
    std::int32_t shirt_number;              ///< 1..99 when read
    std::uint32_t shirt_color_rgb;          ///< packed 0xRRGGBB
    std::uint32_t skin_color_rgb;           ///< packed 0xRRGGBB
    std::int32_t scalp_sample_luma;         ///< luma of the sampled scalp texel, 0..255
    std::int32_t custom_hair_mask_version;  ///< 0 for none
    std::string goal_architecture;          ///< "neighborhood-scrap" is the torn net
    std::string net_weave;                  ///< net weave pattern
    double top_depth_m;                     ///< net depth at the crossbar
    double bottom_depth_m;                  ///< net depth at the ground
    std::string country_key;                ///< two-letter country of the globe pin
    bool using_photo_texture;               ///< photo texture instead of the drawn one
    bool compact_globe;                     ///< smaller render cap (640 instead of 960 px)
    double center_lat_deg;                  ///< view centre latitude
    double center_lon_deg;                  ///< view centre longitude
    double target_lat_deg;                  ///< pin latitude
    double target_lon_deg;                  ///< pin longitude

    friend bool operator==(const CrowdCharNetGlobeConfig&, const CrowdCharNetGlobeConfig&) = default;
};

}  // namespace quor::jov
