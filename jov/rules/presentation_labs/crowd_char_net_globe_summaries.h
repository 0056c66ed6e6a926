// What the crowd, character, goal net and globe lab shows: four records computed from its settings.
#pragma once

#include <cstdint>
#include <string>

namespace quor::jov {

/// The generated crowd atlas, LED boards and ultras banner.
struct CcngCrowdTextureSummary {
    std::string crowd_style;  ///< "v1" or "v2"
    bool ad_boards_hd = false;
    std::int32_t ad_board_width = 1024;
    std::int32_t ad_board_height = 64;
    std::int32_t active_atlas_texels = 32768;
    std::int32_t slogan_variant = 0;
    std::string club_code;
    std::uint32_t slogan_hash = 0;
    std::uint32_t slogan_accent_rgb = 0;
    std::int32_t flag_ssaa_samples = 16;
};

/// The character texture registry: shirt, skin and scalp masks.
struct CcngCharTextureSummary {
    std::int32_t atlas_size = 1024;
    std::int32_t shirt_number = 1;
    std::uint32_t shirt_color_rgb = 0;
    double shirt_luminance = 0.05;
    bool dark_ink_on_shirt = false;
    std::uint32_t skin_color_rgb = 0;
    double skin_soften_factor = 0.1;
    double scalp_mix_at_sample_luma = 0.0;
    bool scalp_face_excluded = true;
    std::int32_t custom_hair_mask_version = 0;
};

/// The goal net mesh and its depths.
struct CcngGoalNetSummary {
    std::string architecture;
    std::string weave_pattern;
    bool damaged_net = false;
    std::int32_t vertex_count = 3002;
    std::int32_t surviving_triangles = 5536;
    std::int32_t removed_triangles = 0;
    std::int32_t torn_rope_count = 0;
    double top_depth_m = 0.4;
    double bottom_depth_m = 0.4;
    double back_panel_height_m = 2.64;
};

/// The country globe and its pin.
struct CcngGlobeSummary {
    std::string country_key;
    bool using_photo_texture = false;
    std::int32_t surface_width = 1440;
    std::int32_t surface_height = 720;
    double center_lat_deg = 0.0;
    double center_lon_deg = 0.0;
    double target_lat_deg = 0.0;
    double target_lon_deg = 0.0;
    double shortest_lon_delta_deg = 0.0;
    double projected_depth = 1.0;
    bool pin_visible = true;
    double center_shade = 0.9424;
    double limb_atmosphere = 28.0;
    double sample_cloud_veil = 0.23574619234651514;
    std::int32_t render_cap_px = 960;
};

}  // namespace quor::jov
