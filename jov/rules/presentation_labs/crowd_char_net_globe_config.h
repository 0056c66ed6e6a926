// Open settings record of the crowd, character, goal net and globe lab; readers clamp or normalise it. The
// default member values are the preset "broadcast-v2-derby-globe".
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/sample_club_codes.h"

namespace quor::jov {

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

}  // namespace quor::jov
