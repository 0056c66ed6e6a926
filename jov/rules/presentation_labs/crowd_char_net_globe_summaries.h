// What the crowd, character, goal net and globe lab shows: four records computed from its settings.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// Triangles of the undamaged goal net.
inline constexpr std::int32_t kCleanNetTriangles = 5536;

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
    std::int32_t slogan_count = 50;
    std::int32_t v2_atlas_height = 128;
    std::int32_t v2_atlas_width = 256;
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
    std::int32_t architecture_count = 11;
    std::int32_t clean_triangles = kCleanNetTriangles;
    double visual_bottom_embed_m = 0.2;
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
    std::int32_t land_polygon_count = 21;
    std::int32_t transition_ms = 650;
};

/// The records as the "QUORCCNG1" document writes them (keys of its groups). A number that is not finite
/// prints as the default preset's value where the row says kFiniteOrDefault.
inline constexpr Field<CcngCrowdTextureSummary> kCcngCrowdTextureFields[] = {
    field<&CcngCrowdTextureSummary::crowd_style>("crowdStyle"),
    field<&CcngCrowdTextureSummary::ad_boards_hd>("adBoardsHd"),
    field<&CcngCrowdTextureSummary::ad_board_width>("adBoardWidth"),
    field<&CcngCrowdTextureSummary::ad_board_height>("adBoardHeight"),
    field<&CcngCrowdTextureSummary::active_atlas_texels>("activeAtlasTexels"),
    field<&CcngCrowdTextureSummary::slogan_variant>("sloganVariant"),
    field<&CcngCrowdTextureSummary::club_code>("clubCode"),
    field<&CcngCrowdTextureSummary::slogan_hash>("sloganHash"),
    field<&CcngCrowdTextureSummary::slogan_accent_rgb>("sloganAccentRgb"),
    field<&CcngCrowdTextureSummary::flag_ssaa_samples>("flagSsaaSamples"),
    field<&CcngCrowdTextureSummary::slogan_count>("sloganCount"),
    field<&CcngCrowdTextureSummary::v2_atlas_height>("v2AtlasHeight"),
    field<&CcngCrowdTextureSummary::v2_atlas_width>("v2AtlasWidth"),
};

inline constexpr Field<CcngCharTextureSummary> kCcngCharTextureFields[] = {
    field<&CcngCharTextureSummary::atlas_size>("atlasSize"),
    field<&CcngCharTextureSummary::shirt_number>("shirtNumber"),
    field<&CcngCharTextureSummary::shirt_color_rgb>("shirtColorRgb"),
    field<&CcngCharTextureSummary::shirt_luminance>("shirtLuminance"),
    field<&CcngCharTextureSummary::dark_ink_on_shirt>("darkInkOnShirt"),
    field<&CcngCharTextureSummary::skin_color_rgb>("skinColorRgb"),
    field<&CcngCharTextureSummary::skin_soften_factor>("skinSoftenFactor"),
    field<&CcngCharTextureSummary::scalp_mix_at_sample_luma>("scalpMixAtSampleLuma"),
    field<&CcngCharTextureSummary::scalp_face_excluded>("scalpFaceExcluded"),
    field<&CcngCharTextureSummary::custom_hair_mask_version>("customHairMaskVersion"),
};

inline constexpr Field<CcngGoalNetSummary> kCcngGoalNetFields[] = {
    field<&CcngGoalNetSummary::architecture>("architecture"),
    field<&CcngGoalNetSummary::weave_pattern>("weavePattern"),
    field<&CcngGoalNetSummary::damaged_net>("damagedNet"),
    field<&CcngGoalNetSummary::vertex_count>("vertexCount"),
    field<&CcngGoalNetSummary::surviving_triangles>("survivingTriangles"),
    field<&CcngGoalNetSummary::removed_triangles>("removedTriangles"),
    field<&CcngGoalNetSummary::torn_rope_count>("tornRopeCount"),
    field<&CcngGoalNetSummary::top_depth_m>("topDepthM", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&CcngGoalNetSummary::bottom_depth_m>("bottomDepthM", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&CcngGoalNetSummary::back_panel_height_m>("backPanelHeightM", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&CcngGoalNetSummary::architecture_count>("architectureCount"),
    field<&CcngGoalNetSummary::clean_triangles>("cleanTriangles"),
    field<&CcngGoalNetSummary::visual_bottom_embed_m>("visualBottomEmbedM"),
};

inline constexpr Field<CcngGlobeSummary> kCcngGlobeFields[] = {
    field<&CcngGlobeSummary::country_key>("countryKey"),
    field<&CcngGlobeSummary::using_photo_texture>("usingPhotoTexture"),
    field<&CcngGlobeSummary::surface_width>("surfaceWidth"),
    field<&CcngGlobeSummary::surface_height>("surfaceHeight"),
    field<&CcngGlobeSummary::center_lat_deg>("centerLatDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&CcngGlobeSummary::center_lon_deg>("centerLonDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&CcngGlobeSummary::target_lat_deg>("targetLatDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&CcngGlobeSummary::target_lon_deg>("targetLonDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&CcngGlobeSummary::shortest_lon_delta_deg>("shortestLonDeltaDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&CcngGlobeSummary::projected_depth>("projectedDepth", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&CcngGlobeSummary::pin_visible>("pinVisible"),
    field<&CcngGlobeSummary::center_shade>("centerShade"),
    field<&CcngGlobeSummary::limb_atmosphere>("limbAtmosphere"),
    field<&CcngGlobeSummary::sample_cloud_veil>("sampleCloudVeil"),
    field<&CcngGlobeSummary::render_cap_px>("renderCapPx"),
    field<&CcngGlobeSummary::land_polygon_count>("landPolygonCount"),
    field<&CcngGlobeSummary::transition_ms>("transitionMs"),
};

}  // namespace quor::jov
