// What the crowd, character, goal net and globe lab shows: four records computed from its settings.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// Triangles of the undamaged goal net.
inline constexpr std::int32_t kCleanNetTriangles = 5536;

/// The generated crowd atlas, LED boards and ultras banner.
struct CrowdTextureSummary {
    std::string crowd_style;  ///< "v1" or "v2"
    bool ad_boards_hd = false;
    std::int32_t ad_board_width = 1024;
    std::int32_t ad_board_height = 64;
    // The default is the v2 atlas size below multiplied out: 256 x 128 = 32768.
    std::int32_t active_atlas_texels = 32768;
    std::int32_t slogan_variant = 0;
    std::string club_code;
    std::uint32_t slogan_hash = 0;
    // Packed 0xRRGGBB. The initial 0 cannot come from ccng_crowd_slogan_accent, which turns even
    // black into 0x6B6B6B.
    std::uint32_t slogan_accent_rgb = 0;
    std::int32_t flag_ssaa_samples = 16;
    std::int32_t slogan_count = 50;
    // Height is declared before width and both have the same type, so a positional initialiser
    // with the two swapped would still compile.
    std::int32_t v2_atlas_height = 128;
    std::int32_t v2_atlas_width = 256;
};

/// The character texture registry: shirt, skin and scalp masks.
struct CharTextureSummary {
    std::int32_t atlas_size = 1024;
    std::int32_t shirt_number = 1;
    std::uint32_t shirt_color_rgb = 0;
    // Matches the black default shirt: ccng_srgb_hex_luminance lifts each zero channel to 0.05,
    // and its weights add up to 1.
    double shirt_luminance = 0.05;
    bool dark_ink_on_shirt = false;
    std::uint32_t skin_color_rgb = 0;
    // Matches the black default skin: ccng_body_skin_soften(0) is its lower bound, 0.1, and white
    // reaches 0.45.
    double skin_soften_factor = 0.1;
    // ccng_scalp_hair_mix yields 0 for an unforced luma of 140 or more, so the default means no
    // hair is mixed in.
    double scalp_mix_at_sample_luma = 0.0;
    bool scalp_face_excluded = true;
    std::int32_t custom_hair_mask_version = 0;
};

/// The goal net mesh and its depths.
struct GoalNetSummary {
    std::string architecture;
    std::string weave_pattern;
    bool damaged_net = false;
    // Equals the grid corners of the four panels in kTornNetPanels, with no corners shared between
    // panels: 57 x 11 + 57 x 25 + 19 x 25 + 19 x 25 = 3002. A change to the panel grid makes this
    // default stale.
    std::int32_t vertex_count = 3002;
    // The defaults describe the whole net, so survivors and removed triangles add up to
    // clean_triangles. The torn count of 4974 stated for ccng_count_torn_net_surviving_triangles
    // would leave 5536 - 4974 = 562 removed.
    std::int32_t surviving_triangles = 5536;
    std::int32_t removed_triangles = 0;
    std::int32_t torn_rope_count = 0;
    double top_depth_m = 0.4;
    double bottom_depth_m = 0.4;
    double back_panel_height_m = 2.64;
    std::int32_t architecture_count = 11;
    // Two triangles for each cell of the four panels: 2 x (560 + 1344 + 432 + 432) = 5536. The
    // constant is not derived from the panel table, so the two have to be changed together.
    std::int32_t clean_triangles = kCleanNetTriangles;
    double visual_bottom_embed_m = 0.2;
};

/// The country globe and its pin.
struct GlobeSummary {
    std::string country_key;
    bool using_photo_texture = false;
    // With the height below this is a 2:1 surface; a full 360 by 180 degree map on it has 4 texels
    // per degree both ways.
    std::int32_t surface_width = 1440;
    std::int32_t surface_height = 720;
    // ccng_globe_project_depth holds the centre latitude to +-75 for its own calculation only; it
    // uses the point's latitude as given.
    double center_lat_deg = 0.0;
    double center_lon_deg = 0.0;
    double target_lat_deg = 0.0;
    double target_lon_deg = 0.0;
    double shortest_lon_delta_deg = 0.0;
    // A cosine, not a distance: 1 means the target sits exactly at the view centre, as it does
    // with the four zero angles above.
    double projected_depth = 1.0;
    bool pin_visible = true;
    // The value of ccng_globe_sphere_shade for a normal pointing straight at the viewer: (0.38 +
    // 0.74 x 0.76) x 1 = 0.9424. It goes stale if the light direction or the weights there change.
    double center_shade = 0.9424;
    // The peak of ccng_globe_atmosphere_rim, reached at a facing of 0, the edge of the disc.
    double limb_atmosphere = 28.0;
    double sample_cloud_veil = 0.23574619234651514;
    std::int32_t render_cap_px = 960;
    std::int32_t land_polygon_count = 21;
    std::int32_t transition_ms = 650;
};

/// The records as the "QUORCCNG1" document writes them (keys of its groups). A number that is not finite
/// prints as the default preset's value where the row says kFiniteOrDefault.
inline constexpr Field<CrowdTextureSummary> kCrowdCharNetGlobeCrowdTextureFields[] = {
    field<&CrowdTextureSummary::crowd_style>("crowdStyle"),
    field<&CrowdTextureSummary::ad_boards_hd>("adBoardsHd"),
    field<&CrowdTextureSummary::ad_board_width>("adBoardWidth"),
    field<&CrowdTextureSummary::ad_board_height>("adBoardHeight"),
    field<&CrowdTextureSummary::active_atlas_texels>("activeAtlasTexels"),
    field<&CrowdTextureSummary::slogan_variant>("sloganVariant"),
    field<&CrowdTextureSummary::club_code>("clubCode"),
    field<&CrowdTextureSummary::slogan_hash>("sloganHash"),
    field<&CrowdTextureSummary::slogan_accent_rgb>("sloganAccentRgb"),
    field<&CrowdTextureSummary::flag_ssaa_samples>("flagSsaaSamples"),
    field<&CrowdTextureSummary::slogan_count>("sloganCount"),
    field<&CrowdTextureSummary::v2_atlas_height>("v2AtlasHeight"),
    field<&CrowdTextureSummary::v2_atlas_width>("v2AtlasWidth"),
};

// One row per member, in declaration order. A member added to the record needs its own row here to
// be part of this table, and changing a key string changes the document's format. No row here asks
// for the finite-or-default rule, not even those of the three doubles.
inline constexpr Field<CharTextureSummary> kCrowdCharNetGlobeCharTextureFields[] = {
    field<&CharTextureSummary::atlas_size>("atlasSize"),
    field<&CharTextureSummary::shirt_number>("shirtNumber"),
    field<&CharTextureSummary::shirt_color_rgb>("shirtColorRgb"),
    field<&CharTextureSummary::shirt_luminance>("shirtLuminance"),
    field<&CharTextureSummary::dark_ink_on_shirt>("darkInkOnShirt"),
    field<&CharTextureSummary::skin_color_rgb>("skinColorRgb"),
    field<&CharTextureSummary::skin_soften_factor>("skinSoftenFactor"),
    field<&CharTextureSummary::scalp_mix_at_sample_luma>("scalpMixAtSampleLuma"),
    field<&CharTextureSummary::scalp_face_excluded>("scalpFaceExcluded"),
    field<&CharTextureSummary::custom_hair_mask_version>("customHairMaskVersion"),
};

// The two empty arguments only fill the positions ahead of the print rule. The two depths and the
// panel height carry that rule; visualBottomEmbedM is also a double but does not.
inline constexpr Field<GoalNetSummary> kCrowdCharNetGlobeGoalNetFields[] = {
    field<&GoalNetSummary::architecture>("architecture"),
    field<&GoalNetSummary::weave_pattern>("weavePattern"),
    field<&GoalNetSummary::damaged_net>("damagedNet"),
    field<&GoalNetSummary::vertex_count>("vertexCount"),
    field<&GoalNetSummary::surviving_triangles>("survivingTriangles"),
    field<&GoalNetSummary::removed_triangles>("removedTriangles"),
    field<&GoalNetSummary::torn_rope_count>("tornRopeCount"),
    field<&GoalNetSummary::top_depth_m>("topDepthM", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GoalNetSummary::bottom_depth_m>("bottomDepthM", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GoalNetSummary::back_panel_height_m>("backPanelHeightM", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GoalNetSummary::architecture_count>("architectureCount"),
    field<&GoalNetSummary::clean_triangles>("cleanTriangles"),
    field<&GoalNetSummary::visual_bottom_embed_m>("visualBottomEmbedM"),
};

// The four angles and the two values that depend on them carry the finite-or-default rule. They
// need it together, because a NaN longitude passes through ccng_wrap_longitude into both the
// difference and the depth.
inline constexpr Field<GlobeSummary> kCrowdCharNetGlobeGlobeFields[] = {
    field<&GlobeSummary::country_key>("countryKey"),
    field<&GlobeSummary::using_photo_texture>("usingPhotoTexture"),
    field<&GlobeSummary::surface_width>("surfaceWidth"),
    field<&GlobeSummary::surface_height>("surfaceHeight"),
    field<&GlobeSummary::center_lat_deg>("centerLatDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GlobeSummary::center_lon_deg>("centerLonDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GlobeSummary::target_lat_deg>("targetLatDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GlobeSummary::target_lon_deg>("targetLonDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GlobeSummary::shortest_lon_delta_deg>("shortestLonDeltaDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GlobeSummary::projected_depth>("projectedDepth", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&GlobeSummary::pin_visible>("pinVisible"),
    field<&GlobeSummary::center_shade>("centerShade"),
    field<&GlobeSummary::limb_atmosphere>("limbAtmosphere"),
    field<&GlobeSummary::sample_cloud_veil>("sampleCloudVeil"),
    field<&GlobeSummary::render_cap_px>("renderCapPx"),
    field<&GlobeSummary::land_polygon_count>("landPolygonCount"),
    field<&GlobeSummary::transition_ms>("transitionMs"),
};

}  // namespace quor::jov
