/*
 * Turns the lab's raw settings into normalised summaries, and those into a scene preview, the
 * results shown beside the settings and an audit document. The config may hold out-of-range
 * values, so each summary clamps, wraps or defaults what it reads and leaves the config untouched.
 * The preview, the results and the audit all start from these summaries, which keeps them in
 * agreement about the same settings. Summaries are recomputed on each call, so a changed setting
 * shows up at the next call without a refresh step.
 */
#include "jov/rules/presentation_labs/crowd_char_net_globe_director.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/sample_club_codes.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_rules.h"
#include "jov/rules/presentation_labs/lab_preview_box.h"

namespace quor::jov {
namespace {

// Rows in button order; the first is the default (the record's own default values).
const std::array<CrowdCharNetGlobeConfig, 4>& ccng_presets() {
    // The rows are filled by position, so their values must follow the member order of the record.
    // Neighbours of one type, such as the two depths or the four coordinates, would swap without a
    // compile error. The array is static because preset_rows() hands out a span over it, which
    // would dangle if the rows were local.
    static const std::array<CrowdCharNetGlobeConfig, 4> rows{{
        CrowdCharNetGlobeConfig{},
        CrowdCharNetGlobeConfig{"championship-suspended-hex", "v2", true, std::string(kSampleRivalClubCode),
            0xFFED00, "HEART OF CHAMPIONS", 2, 9, 0xF4F4F6, 0xEDD1B0, 95, 3, "championship-suspended", "hexagonal",
            1.15, 2.3, "ES", true, true, 41.01, 28.98, 40.42, -3.7},
        CrowdCharNetGlobeConfig{"neighborhood-scrap-torn-net", "v1", false, std::string(kSampleAwayClubCode),
            0x141414, "PLAY WITH HEART", 1, 7, 0x181A1E, 0xC68642, 125, 1, "neighborhood-scrap", "braided", 0.72,
            1.75, "BR", false, false, -22.91, -43.17, -22.91, -43.17},
        CrowdCharNetGlobeConfig{"retro-aframe-tokyo-globe", "v2", true, "JOV", 0x0D47A1, "THE FUTURE IS OURS", 4,
            11, 0x0D47A1, 0x5E3B22, 85, 2, "retro-a-frame", "diamond", 0.9, 2.05, "JP", true, false, 35.68, -170.0,
            35.68, 139.65},
    }};
    return rows;
}

}  // namespace

CrowdCharNetGlobeDirector::CrowdCharNetGlobeDirector() = default;

std::span<const CrowdCharNetGlobeConfig> CrowdCharNetGlobeDirector::preset_rows() { return ccng_presets(); }

CrowdCharNetGlobeResults CrowdCharNetGlobeDirector::shown() const {
    const GoalNetSummary net = active_goal_net_summary();
    const GlobeSummary globe = active_globe_summary();
    CrowdCharNetGlobeResults r;
    r.dark_ink_on_shirt = active_char_texture_summary().dark_ink_on_shirt;
    r.damaged_net = net.damaged_net;
    r.surviving_triangles = net.surviving_triangles;
    // Narrowed to float only here; the visibility below was decided on the double values.
    r.target_lon_deg = static_cast<float>(globe.target_lon_deg);
    r.pin_visible = globe.pin_visible;
    return r;
}

CrowdTextureSummary CrowdCharNetGlobeDirector::active_crowd_summary() const {
    const CrowdCharNetGlobeConfig& c = config;
    CrowdTextureSummary s;
    const bool v1 = c.crowd_style == "v1";
    s.crowd_style = v1 ? "v1" : "v2";
    s.ad_boards_hd = c.ad_boards_hd;
    s.ad_board_width = c.ad_boards_hd ? 2048 : 1024;
    s.ad_board_height = c.ad_boards_hd ? 128 : 64;
    s.active_atlas_texels = v1 ? 721044 : 32768;
    // The remainder takes the sign of the dividend, so a negative variant needs the extra 5: -1
    // gives -1, then 4, while 7 gives 2.
    std::int32_t variant = c.slogan_variant % 5;
    if (variant < 0) variant += 5;
    s.slogan_variant = variant;
    // The config can hold any text here, so the code is cleaned on reading; the slogan is hashed
    // exactly as stored.
    s.club_code = ccng_sanitize_club_code(c.club_code);
    s.slogan_hash = ccng_crowd_stable_hash(c.slogan_text);
    s.slogan_accent_rgb = ccng_crowd_slogan_accent(c.crowd_primary_rgb);
    return s;
}

CharTextureSummary CrowdCharNetGlobeDirector::active_char_texture_summary() const {
    const CrowdCharNetGlobeConfig& c = config;
    CharTextureSummary s;
    s.shirt_number = std::clamp(c.shirt_number, std::int32_t{1}, std::int32_t{99});
    // The mask drops anything above the 24 colour bits, so 0xFFA90432 becomes 0xA90432. It has to
    // come before the luminance, which is taken from the masked colour and in turn decides the
    // ink.
    s.shirt_color_rgb = c.shirt_color_rgb & 0xFFFFFFu;
    s.shirt_luminance = ccng_srgb_hex_luminance(s.shirt_color_rgb);
    // The comparison is strict: a luminance of exactly 0.45 does not get dark ink.
    s.dark_ink_on_shirt = s.shirt_luminance > 0.45;
    s.skin_color_rgb = c.skin_color_rgb & 0xFFFFFFu;
    s.skin_soften_factor = ccng_body_skin_soften(s.skin_color_rgb);
    s.scalp_mix_at_sample_luma = ccng_scalp_hair_mix(static_cast<double>(c.scalp_sample_luma), false);
    s.scalp_face_excluded = true;
    s.custom_hair_mask_version = std::max(c.custom_hair_mask_version, std::int32_t{0});
    return s;
}

GoalNetSummary CrowdCharNetGlobeDirector::active_goal_net_summary() const {
    const CrowdCharNetGlobeConfig& c = config;
    GoalNetSummary s;
    s.architecture = c.goal_architecture;
    s.weave_pattern = c.net_weave;
    s.damaged_net = c.goal_architecture == "neighborhood-scrap";
    s.surviving_triangles = s.damaged_net ? ccng_count_torn_net_surviving_triangles() : kCleanNetTriangles;
    // Derived from the count above rather than counted separately, so surviving and removed
    // triangles add up to the clean net's total in both cases.
    s.removed_triangles = s.damaged_net ? kCleanNetTriangles - s.surviving_triangles : 0;
    s.torn_rope_count = s.damaged_net ? 3 : 0;
    s.top_depth_m = clamp_keep_nan(c.top_depth_m, 0.4, 2.2);
    // The bottom depth is capped at 3.0 first and then raised to the top depth if it is smaller.
    // The top is at most 2.2, so the raise cannot break the cap. With a top of 0.85, a bottom of
    // 0.5 becomes 0.85 and one of 4.0 becomes 3.0. A NaN fails both comparisons and passes
    // through; the audit replaces it later.
    double bottom = c.bottom_depth_m > 3.0 ? 3.0 : c.bottom_depth_m;
    if (bottom < s.top_depth_m) bottom = s.top_depth_m;
    s.bottom_depth_m = bottom;
    // The back panel is the slanted side of a right triangle, 2.64 high and as wide as the
    // difference of the depths. Depths of 0.85 and 2.0 give about 2.88; equal depths give 2.64.
    // The raise above keeps that difference from going negative.
    s.back_panel_height_m = std::hypot(2.64, s.bottom_depth_m - s.top_depth_m);
    return s;
}

GlobeSummary CrowdCharNetGlobeDirector::active_globe_summary() const {
    const CrowdCharNetGlobeConfig& c = config;
    GlobeSummary s;
    s.country_key = c.country_key.empty() ? "TR" : c.country_key;
    s.using_photo_texture = c.using_photo_texture;
    s.surface_width = c.using_photo_texture ? 2048 : 1440;
    s.surface_height = c.using_photo_texture ? 1024 : 720;
    s.center_lat_deg = clamp_keep_nan(c.center_lat_deg, -kCcngGlobeMaxLatDeg, kCcngGlobeMaxLatDeg);
    s.center_lon_deg = ccng_wrap_longitude(c.center_lon_deg);
    s.target_lat_deg = clamp_keep_nan(c.target_lat_deg, -kCcngGlobeMaxLatDeg, kCcngGlobeMaxLatDeg);
    s.target_lon_deg = ccng_wrap_longitude(c.target_lon_deg);
    // The difference of two wrapped longitudes can still exceed 180, so it is wrapped again to get
    // the short way round. From -170 to 139.65 the plain difference is 309.65, which wraps to
    // -50.35.
    s.shortest_lon_delta_deg = ccng_wrap_longitude(s.target_lon_deg - s.center_lon_deg);
    s.projected_depth =
        ccng_globe_project_depth(s.center_lat_deg, s.center_lon_deg, s.target_lat_deg, s.target_lon_deg);
    // A small positive depth below 0.07 already counts as hidden, not just a negative one.
    s.pin_visible = s.projected_depth >= 0.07;
    s.render_cap_px = c.compact_globe ? 640 : 960;
    return s;
}

StagingPlan CrowdCharNetGlobeDirector::staging_plan() const {
    StagingPlan plan;
    // Clearing is planned ahead of the new boxes, which carry the same tag, so a repeated preview
    // replaces the old boxes instead of piling up.
    plan.clear_tag(kSceneTag);
    const CrowdTextureSummary cr = active_crowd_summary();
    const CharTextureSummary ch = active_char_texture_summary();
    const GoalNetSummary net = active_goal_net_summary();
    const GlobeSummary gl = active_globe_summary();

    // The column grows with the hair mix: 0 gives 1.2 and 0.5 gives 2.45. Its box is placed at
    // half this height, so the foot stays at ground level while the top moves.
    const float scalp_h = 1.2f + 2.5f * static_cast<float>(ch.scalp_mix_at_sample_luma);
    const bool custom_mask = ch.custom_hair_mask_version > 0;
    // Both counts are converted before dividing, since an integer division would give 0 for a torn
    // net. A clean net gives 1 and the full 3.2 height; the gauge's centre uses 1.6 times the same
    // share, which is half its height.
    const float net_f = static_cast<float>(net.surviving_triangles) / static_cast<float>(kCleanNetTriangles);
    const float net_h = 3.2f * net_f;
    constexpr double z = -26.0;

    // The crowd colour is read straight from the config; the other settings reach the boxes
    // through the summaries, already normalised.
    const LabPreviewBox boxes[] = {
        {"Ccng_CrowdAtlasMonolith", {-26.0, 1.8, z}, {3.0f, 3.6f, 0.8f}, rgb_from_packed(config.crowd_primary_rgb),
         cr.crowd_style == "v2"},
        {"Ccng_LedAdBoardStrip", {-18.0, 0.9, z}, {cr.ad_boards_hd ? 8.0f : 4.5f, 1.1f, 0.45f}, {0.92f, 0.14f, 0.14f},
         cr.ad_boards_hd},
        {"Ccng_UltrasSloganBanner", {-8.0, 2.4, z}, {7.2f, 1.6f, 0.35f}, rgb_from_packed(cr.slogan_accent_rgb),
         true},
        {"Ccng_CharUv4ShirtPodium", {-1.0, 1.6, z}, {1.8f, 3.2f, 1.2f}, rgb_from_packed(ch.shirt_color_rgb),
         false},
        {"Ccng_CharSkinTintBeacon", {3.0, 1.5, z}, {1.3f, 3.0f, 1.3f}, rgb_from_packed(ch.skin_color_rgb),
         false},
        {"Ccng_CharScalpMaskColumn", {7.0, scalp_h / 2.0f, z}, {1.2f, scalp_h, 1.2f},
         custom_mask ? Rgb{0.34f, 0.72f, 0.98f} : Rgb{0.28f, 0.88f, 0.62f}, custom_mask},
        {"Ccng_GoalArchitectureFrame", {13.0, 1.5, z}, {3.8f, 3.0f, static_cast<float>(net.bottom_depth_m)},
         net.damaged_net ? Rgb{0.68f, 0.58f, 0.42f} : Rgb{0.94f, 0.96f, 0.98f}, false},
        {"Ccng_GoalNetMeshGauge", {18.0, static_cast<double>(net_f) * 1.6, z}, {1.2f, net_h, 1.2f},
         net.damaged_net ? Rgb{0.96f, 0.62f, 0.24f} : Rgb{0.24f, 0.94f, 0.68f}, true},
        {"Ccng_GoalStanchionPillar", {22.0, 1.4, z}, {0.9f, 2.8f, 0.9f},
         net.torn_rope_count > 0 ? Rgb{0.76f, 0.66f, 0.48f} : Rgb{0.42f, 0.8f, 0.96f}, false},
        {"Ccng_GlobeBlueMarbleCore", {28.0, 2.2, z}, {2.8f, 2.8f, 2.8f},
         gl.using_photo_texture ? Rgb{0.14f, 0.48f, 0.86f} : Rgb{0.28f, 0.66f, 0.68f}, true},
        {"Ccng_GlobeCountryPinBeacon", {32.0, 2.0, z}, {0.85f, 3.6f, 0.85f},
         gl.pin_visible ? Rgb{0.95f, 0.78f, 0.47f} : Rgb{0.5f, 0.55f, 0.62f}, gl.pin_visible},
        {"Ccng_GlobeAtmosphereHalo", {36.0, 1.5, z}, {1.8f, 2.4f, 1.8f}, {0.66f, 0.86f, 0.98f}, true},
    };
    for (const LabPreviewBox& box : boxes) {
        add_lab_preview_box(plan, kSceneTag, box, 1.55f);
    }
    return plan;
}

std::string CrowdCharNetGlobeDirector::to_crowd_char_net_globe_audit_json() const {
    const CrowdTextureSummary cr = active_crowd_summary();
    const CharTextureSummary ch = active_char_texture_summary();
    const GoalNetSummary net = active_goal_net_summary();
    const GlobeSummary gl = active_globe_summary();
    // A depth or coordinate that is not finite (only from a direct field write) is written as the default
    // preset's value, which is what a reader would store for it.
    static const CrowdCharNetGlobeDirector kDefaults;
    // The fallbacks come from the same summary functions as the live values, so each field is
    // replaced by its own counterpart.
    const GoalNetSummary dn = kDefaults.active_goal_net_summary();
    const GlobeSummary dg = kDefaults.active_globe_summary();

    nlohmann::json crowd = nlohmann::json::object(), character = nlohmann::json::object(),
                   goal_net = nlohmann::json::object(), globe = nlohmann::json::object();
    // The crowd and character summaries read no floating-point setting, so only the net and globe
    // calls below pass defaults.
    put_fields(kCrowdCharNetGlobeCrowdTextureFields, cr, crowd);
    put_fields(kCrowdCharNetGlobeCharTextureFields, ch, character);
    put_fields(kCrowdCharNetGlobeGoalNetFields, net, dn, goal_net);
    put_fields(kCrowdCharNetGlobeGlobeFields, gl, dg, globe);
    // The four section objects are moved into the document and must be filled before this point.
    // The library sorts object keys by name, so the order of the rows does not affect the text.
    // The preset id is written as stored, without a check against the known ids.
    nlohmann::json doc = {
        {"charTextureRegistry", std::move(character)},
        {"countryGlobe", std::move(globe)},
        {"crowdTextures", std::move(crowd)},
        {"goalNet", std::move(goal_net)},
        {"presetId", config.preset_id},
        {"signature", "QUORCCNG1"},
        {"subTab", 61},
        {"wave", 106},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
