/*
 * Checks one director from its presets through to its outputs. A preset fills the config, the four
 * summaries read that config with out-of-range values corrected, and both the audit JSON and the
 * staging plan are built from the director. Tests either apply a preset or write config fields
 * directly, then compare summaries, golden documents or the entities placed in a scene. Many
 * doubles are compared exactly, so reordering the arithmetic behind them can fail a test although
 * the result is mathematically the same.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation_labs/crowd_char_net_globe_director.h"
#include "lab_test_support.h"
#include "tests/jov/golden_file.h"

namespace quor::jov::crowd_char_net_globe_director_test {
namespace {

using Director = CrowdCharNetGlobeDirector;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Uses EXPECT because the fatal ASSERT macros return without a value and cannot stand in a
// function that returns one. After a failed lookup the caller therefore still gets a director, in
// its default state.
Director on_preset(std::string_view id) {
    Director d;
    EXPECT_TRUE(d.apply_preset(id)) << id;
    return d;
}

// The defaults exist twice, as initial values of the config and as a preset, and this keeps the
// two in step.
TEST(CrowdCharNetGlobeDirector, NewDirectorEqualsTheDefaultPresetApplied) {
    EXPECT_EQ(Director{}, on_preset("broadcast-v2-derby-globe"));
    EXPECT_EQ(Director{}.config, CrowdCharNetGlobeConfig{});
}

TEST(CrowdCharNetGlobeDirector, UnknownIdReturnsFalseAndChangesNothing) {
    Director d = on_preset("retro-aframe-tokyo-globe");
    // The changed shirt number makes a partial or silent reset visible: a refused id must leave 42
    // in place. The ids tried cover empty text, a different case and a trailing space.
    d.config.shirt_number = 42;
    const Director before = d;
    for (const char* id : {"", "Retro-aframe-tokyo-globe", "broadcast-v2-derby-globe ", "unknown"}) {
        EXPECT_FALSE(d.apply_preset(id)) << id;
        EXPECT_EQ(d, before) << id;
    }
    EXPECT_EQ(d.config.preset_id, "retro-aframe-tokyo-globe");
    // A successful call overwrites earlier edits, so 99 goes back to the preset's 10.
    d.config.shirt_number = 99;
    EXPECT_TRUE(d.apply_preset("broadcast-v2-derby-globe"));
    EXPECT_EQ(d.config.shirt_number, 10);
}

TEST(CrowdCharNetGlobeDirector, SummariesOfThePresetsFollowTheirTable) {
    struct Expected {
        const char* id;
        const char* style;
        int board_width, texels, variant;
        std::uint32_t hash, accent;
        int shirt;
        bool dark_ink;
        double scalp_mix;
        int mask;
        int surviving, removed, ropes;
        double top, bottom;
        const char* country;
        int surface_width;
        double center_lon, target_lon, delta;
        int cap;
    };
    // Removed and surviving triangles add up to 5536: 4974 + 562 for the torn net. The longitude
    // delta is target minus centre, taken the short way round: 139.65 + 170 = 309.65, less 360,
    // gives -50.35. Digits such as 28.97999999999999 are what wrapping 28.98 leaves in a double,
    // and they are compared exactly.
    const Expected cases[] = {
        {"broadcast-v2-derby-globe", "v2", 2048, 32768, 0, 0x35BB3326, 0xCD6D88, 10, false, 0.6, 0, 5536, 0, 0, 0.85,
         2.0, "TR", 2048, 28.97999999999999, 28.97999999999999, 0.0, 960},
        {"championship-suspended-hex", "v2", 2048, 32768, 2, 0xFBECBEE0, 0x998E00, 9, true, 0.9, 3, 5536, 0, 0, 1.15,
         2.3, "ES", 2048, 28.97999999999999, -3.6999999999999886, -32.67999999999998, 640},
        {"neighborhood-scrap-torn-net", "v1", 1024, 721044, 1, 0xAAE126CD, 0x777777, 7, false, 0.3, 1, 4974, 562, 3,
         0.72, 1.75, "BR", 1440, -43.170000000000016, -43.170000000000016, 0.0, 960},
        {"retro-aframe-tokyo-globe", "v2", 2048, 32768, 4, 0x6A6EF050, 0x7394C8, 11, false, 1.0, 2, 5536, 0, 0, 0.9,
         2.05, "JP", 2048, -170.0, 139.64999999999998, -50.35000000000002, 960},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.id);
        const Director d = on_preset(e.id);
        const CrowdTextureSummary c = d.active_crowd_summary();
        EXPECT_EQ(c.crowd_style, e.style);
        EXPECT_EQ(c.ad_board_width, e.board_width);
        EXPECT_EQ(c.active_atlas_texels, e.texels);
        EXPECT_EQ(c.slogan_variant, e.variant);
        EXPECT_EQ(c.slogan_hash, e.hash);
        EXPECT_EQ(c.slogan_accent_rgb, e.accent);
        const CharTextureSummary h = d.active_char_texture_summary();
        EXPECT_EQ(h.shirt_number, e.shirt);
        EXPECT_EQ(h.dark_ink_on_shirt, e.dark_ink);
        EXPECT_DOUBLE_EQ(h.scalp_mix_at_sample_luma, e.scalp_mix);
        EXPECT_EQ(h.custom_hair_mask_version, e.mask);
        const GoalNetSummary n = d.active_goal_net_summary();
        EXPECT_EQ(n.surviving_triangles, e.surviving);
        EXPECT_EQ(n.removed_triangles, e.removed);
        EXPECT_EQ(n.torn_rope_count, e.ropes);
        EXPECT_EQ(n.top_depth_m, e.top);
        EXPECT_EQ(n.bottom_depth_m, e.bottom);
        const GlobeSummary g = d.active_globe_summary();
        EXPECT_EQ(g.country_key, e.country);
        EXPECT_EQ(g.surface_width, e.surface_width);
        EXPECT_EQ(g.center_lon_deg, e.center_lon);
        EXPECT_EQ(g.target_lon_deg, e.target_lon);
        EXPECT_EQ(g.shortest_lon_delta_deg, e.delta);
        EXPECT_TRUE(g.pin_visible);
        EXPECT_EQ(g.render_cap_px, e.cap);
    }
}

// Config fields are plain data and accept anything; correction happens when a summary is read. The
// director is reused throughout, so each block builds on the fields set above it.
TEST(CrowdCharNetGlobeDirector, ReadsAreNormalisedAndHeld) {
    Director d;
    // Style names are case-sensitive, and anything other than the two known ones tried here reads
    // as "v2".
    for (const char* style : {"V1", "v3", ""}) {
        d.config.crowd_style = style;
        EXPECT_EQ(d.active_crowd_summary().crowd_style, "v2");
        EXPECT_EQ(d.active_crowd_summary().active_atlas_texels, 32768);
    }
    d.config.crowd_style = "v1";  // independent of the HD flag
    EXPECT_EQ(d.active_crowd_summary().ad_board_width, 2048);
    EXPECT_EQ(d.active_crowd_summary().active_atlas_texels, 721044);

    // The variant wraps modulo 5 into 0..4, negatives included: -1 becomes 4, and -2147483648
    // leaves -3, which becomes 2. The minimum is written as a subtraction because 2147483648 does
    // not fit an int.
    const int variants[][2] = {{7, 2}, {-1, 4}, {-5, 0}, {-2147483647 - 1, 2}};
    for (const auto& v : variants) {
        d.config.slogan_variant = v[0];
        EXPECT_EQ(d.active_crowd_summary().slogan_variant, v[1]) << v[0];
    }
    // Shirt numbers are held to 1..99 rather than wrapped.
    const int shirts[][2] = {{0, 1}, {-3, 1}, {150, 99}};
    for (const auto& s : shirts) {
        d.config.shirt_number = s[0];
        EXPECT_EQ(d.active_char_texture_summary().shirt_number, s[1]);
    }
    d.config.custom_hair_mask_version = -4;
    EXPECT_EQ(d.active_char_texture_summary().custom_hair_mask_version, 0);

    d.config.top_depth_m = 0.1;
    EXPECT_EQ(d.active_goal_net_summary().top_depth_m, 0.4);
    d.config.bottom_depth_m = 0.2;
    EXPECT_EQ(d.active_goal_net_summary().bottom_depth_m, 0.4);
    EXPECT_EQ(d.active_goal_net_summary().back_panel_height_m, 2.64);
    d.config.top_depth_m = 2.2;
    d.config.bottom_depth_m = 9.0;
    EXPECT_EQ(d.active_goal_net_summary().bottom_depth_m, 3.0);

    // The architecture name must match exactly; with a capital S the net counts as undamaged and
    // keeps its full 5536 triangles.
    d.config.goal_architecture = "neighborhood-Scrap";
    EXPECT_FALSE(d.active_goal_net_summary().damaged_net);
    EXPECT_EQ(d.active_goal_net_summary().surviving_triangles, 5536);

    // Just the empty key is replaced by "TR"; a key such as "XX" passes through unchanged.
    d.config.country_key = "";
    EXPECT_EQ(d.active_globe_summary().country_key, "TR");
    d.config.country_key = "XX";
    EXPECT_EQ(d.active_globe_summary().country_key, "XX");

    // Both points lie on the equator 120 degrees apart, so the depth is cos 120° = -0.5. A
    // negative depth is the far side of the globe, where the pin is hidden.
    d.config.center_lat_deg = 0.0;
    d.config.center_lon_deg = 0.0;
    d.config.target_lat_deg = 0.0;
    d.config.target_lon_deg = 120.0;
    EXPECT_NEAR(d.active_globe_summary().projected_depth, -0.5, 1e-12);
    EXPECT_FALSE(d.active_globe_summary().pin_visible);
    d.config.target_lat_deg = 89.0;
    EXPECT_EQ(d.active_globe_summary().target_lat_deg, 75.0);
}

TEST(CrowdCharNetGlobeDirector, AuditDocumentsOfEveryPresetMatchTheirGoldens) {
    for (const std::string_view id : Director::kPresetIds) {
        const std::string golden = jov::testing::read_golden("crowd-char-net-globe-audit", id);
        // Stops on an empty golden, so that a failed read shows up as such and not as a long text
        // difference.
        ASSERT_FALSE(golden.empty()) << id;
        EXPECT_EQ(on_preset(id).to_crowd_char_net_globe_audit_json(), golden) << id;
        // The member function and the free function are two routes to the same text and must agree
        // byte for byte.
        EXPECT_EQ(crowd_char_net_globe_audit_document(id), golden) << id;
    }
    const std::string retro = crowd_char_net_globe_audit_document("retro-aframe-tokyo-globe");
    EXPECT_NE(retro.find("\"centerLonDeg\": -170.0,"), std::string::npos);
    EXPECT_NE(retro.find("\"shortestLonDeltaDeg\": -50.35000000000002,"), std::string::npos);
    EXPECT_NE(retro.find("\"clubCode\": \"JOV\","), std::string::npos);
    const std::string doc = Director{}.to_crowd_char_net_globe_audit_json();
    // A search from the back limited to position 0 tests for a prefix, which fixes the first key
    // of the document.
    EXPECT_EQ(doc.rfind("{\n  \"charTextureRegistry\": {", 0), 0u);
    EXPECT_NE(doc.find("\"signature\": \"QUORCCNG1\","), std::string::npos);
    // JSON carries these values in decimal: 901460774 is the slogan hash 0x35BB3326 and 11076658
    // is the shirt colour 0xA90432.
    EXPECT_NE(doc.find("\"sloganHash\": 901460774,"), std::string::npos);
    EXPECT_NE(doc.find("\"shirtColorRgb\": 11076658,"), std::string::npos);
    EXPECT_EQ(crowd_char_net_globe_audit_document("bogus"), doc);
}

// JSON has no NaN, so a non-finite number must neither appear as null nor leak into the output.
// The default takes its place before the usual correction, which is why the longitude shows the
// wrapped 28.97999999999999 and not 28.98.
TEST(CrowdCharNetGlobeDirector, NonFiniteDepthsAndCoordinatesAreWrittenAsTheirDefaults) {
    Director d;
    d.config.top_depth_m = kNaN;
    d.config.bottom_depth_m = kNaN;
    d.config.center_lon_deg = kNaN;
    d.config.target_lat_deg = kNaN;
    const std::string doc = d.to_crowd_char_net_globe_audit_json();
    EXPECT_EQ(doc.find("null"), std::string::npos);
    EXPECT_NE(doc.find("\"topDepthM\": 0.85,"), std::string::npos);
    EXPECT_NE(doc.find("\"centerLonDeg\": 28.97999999999999,"), std::string::npos);
}

TEST(CrowdCharNetGlobeStaging, StagesTwelveBoxesInOneRowAndReplacesThem) {
    Scene scene;
    // Carries the name of a staged box but not the tag. It has to survive both calls, which shows
    // that replacement goes by tag: 12 staged boxes plus this one make 13 entities.
    const std::uint64_t untagged = scene.spawn("Ccng_CrowdAtlasMonolith", Transform64{});
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    const auto boxes = lab_test::tagged(scene, Director::kSceneTag);
    ASSERT_EQ(boxes.size(), 12u);
    EXPECT_EQ(boxes[0]->name, "Ccng_CrowdAtlasMonolith");
    EXPECT_EQ(boxes[11]->name, "Ccng_GlobeAtmosphereHalo");
    for (const Entity* e : boxes) EXPECT_EQ(e->transform.position.z, -26.0) << e->name;
    EXPECT_NE(scene.get(untagged), nullptr);
    EXPECT_EQ(scene.entities.size(), 13u);

    const Entity* gauge = lab_test::named(scene, "Ccng_GoalNetMeshGauge");
    EXPECT_FLOAT_EQ(gauge->transform.scale.y, 3.2f);
    // Half of the 3.2 height, so the box stands with its base at 0.
    EXPECT_EQ(gauge->transform.position.y, 1.6);
    EXPECT_FLOAT_EQ(lab_test::named(scene, "Ccng_CharScalpMaskColumn")->transform.scale.y, 2.7f);
    EXPECT_EQ(lab_test::named(scene, "Ccng_GoalArchitectureFrame")->transform.scale.z, 2.0f);
}

TEST(CrowdCharNetGlobeStaging, TornNetPresetLooks) {
    Scene scene;
    apply_staging_plan(scene, on_preset("neighborhood-scrap-torn-net").staging_plan());
    EXPECT_EQ(lab_test::named(scene, "Ccng_GoalArchitectureFrame")->material.base_color,
              (Rgba{0.68f, 0.58f, 0.42f, 1.0f}));
    const Entity* gauge = lab_test::named(scene, "Ccng_GoalNetMeshGauge");
    // The gauge height follows the share of surviving triangles: 4974 / 5536 × 3.2 = 2.87514.
    EXPECT_NEAR(gauge->transform.scale.y, 2.87514, 1e-5);
    // The ratio is divided in float and widened before the multiplication. An exact comparison
    // needs the same order here, since a division in double gives different low bits.
    EXPECT_EQ(gauge->transform.position.y, static_cast<double>(4974.0f / 5536.0f) * 1.6);
    EXPECT_EQ(gauge->material.base_color, (Rgba{0.96f, 0.62f, 0.24f, 1.0f}));
    EXPECT_EQ(lab_test::named(scene, "Ccng_GoalStanchionPillar")->material.base_color,
              (Rgba{0.76f, 0.66f, 0.48f, 1.0f}));
    const Entity* strip = lab_test::named(scene, "Ccng_LedAdBoardStrip");
    EXPECT_EQ(strip->transform.scale.x, 4.5f);
    EXPECT_EQ(strip->material.roughness, 0.55f);
    EXPECT_EQ(lab_test::named(scene, "Ccng_CrowdAtlasMonolith")->material.emissive, (Rgb{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(lab_test::named(scene, "Ccng_GlobeBlueMarbleCore")->material.base_color,
              (Rgba{0.28f, 0.66f, 0.68f, 1.0f}));
    // The column follows the scalp mix: 0.3 in this preset gives 1.95, while the default's 0.6
    // gives 2.7.
    EXPECT_FLOAT_EQ(lab_test::named(scene, "Ccng_CharScalpMaskColumn")->transform.scale.y, 1.95f);
}

// The same 120-degree setup as in the summary test, with depth -0.5; here the hidden state has to
// reach the material of the staged pin.
TEST(CrowdCharNetGlobeStaging, HiddenPinTurnsGreyAndStopsGlowing) {
    Director d;
    d.config.center_lat_deg = 0.0;
    d.config.center_lon_deg = 0.0;
    d.config.target_lat_deg = 0.0;
    d.config.target_lon_deg = 120.0;
    Scene scene;
    apply_staging_plan(scene, d.staging_plan());
    const Entity* pin = lab_test::named(scene, "Ccng_GlobeCountryPinBeacon");
    EXPECT_EQ(pin->material.base_color, (Rgba{0.5f, 0.55f, 0.62f, 1.0f}));
    EXPECT_EQ(pin->material.emissive, (Rgb{0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace quor::jov::crowd_char_net_globe_director_test
