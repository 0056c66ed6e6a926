/*
 * Checks the second lab director from preset to output: applying a preset fills the config, the
 * summaries derive held or snapped values from it, and the audit text and staged boxes show the
 * results. A table gives the exact summary values of the four presets, and later tests push single
 * fields out of range. The config keeps raw values, so the limits belong to the reads. Restaging
 * finds its earlier boxes by tag alone.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation_labs/graphics_anim_tactical_audio_director.h"
#include "lab_test_support.h"
#include "tests/jov/golden_file.h"

namespace quor::jov::graphics_anim_tactical_audio_director_test {
namespace {

using Director = GraphicsAnimTacticalAudioDirector;

Director on_preset(std::string_view id) {
    Director d;
    d.apply_preset(id);
    return d;
}

// The whole director is compared and not just its config, so any further state it holds must also
// match after applying the default preset.
TEST(GraphicsAnimTacticalAudioDirector, NewDirectorEqualsTheDefaultPresetApplied) {
    const Director fresh;
    EXPECT_EQ(fresh, on_preset("broadcast120-studio-live"));
    EXPECT_EQ(fresh.config, GfxAnimTacticalAudioConfig{});
    EXPECT_EQ(fresh.config.preset_id, "broadcast120-studio-live");
}

TEST(GraphicsAnimTacticalAudioDirector, ApplyPresetRestoresDefaultsBeforeSettingThePreset) {
    Director d;
    // A value set by hand must not survive the next preset, otherwise the outcome would depend on
    // what had been edited before.
    d.config.upscale_ratio = 2.2;
    d.apply_preset("ultra-cinematic-4k-grade");
    EXPECT_EQ(d.config.upscale_ratio, 1.25);
    EXPECT_EQ(d.config.target_fps, 0);
    EXPECT_EQ(d.config.crowd_count, 9000);

    // This preset changes two fields that the next one is expected to show at -1 and 1 again. It
    // catches a preset that only writes its own fields over the previous ones.
    d.apply_preset("tactical-v2-var-cancel");
    EXPECT_EQ(d.config.familiarity_floor_index, 4);
    EXPECT_EQ(d.config.goal_serial, 3);
    d.apply_preset("classic-low-fallback");
    EXPECT_EQ(d.config.familiarity_floor_index, -1);
    EXPECT_EQ(d.config.goal_serial, 1);
    EXPECT_EQ(d.config.render_style, "classic");
}

TEST(GraphicsAnimTacticalAudioDirector, UnknownOrCaseChangedIdsGiveTheDefaultConfiguration) {
    // A shortened id, an empty one, a capital letter and a trailing space are all unknown. The
    // director first gets a non-default preset, so an ignored call could not pass for a fall-back.
    for (const char* id : {"broadcast120", "", "Tactical-v2-var-cancel", "tactical-v2-var-cancel "}) {
        Director d = on_preset("tactical-v2-var-cancel");
        d.apply_preset(id);
        EXPECT_EQ(d.config, GfxAnimTacticalAudioConfig{}) << id;
    }
}

// The four presets' summaries, column by column of the lab's check table.
struct GraphicsAnimTacticalAudioExpected {
    const char* id;
    bool target;
    // Five separate switches share this column because they agree within each preset. A preset
    // that splits them needs its own columns.
    int flags;
    double sharpening;
    int shadow;
    double bloom;
    // One expected value serves four effect strengths, which are either all fully on or all off in
    // these presets.
    double leaf;
    double exposure, contrast, saturation, sepia, hue;
    int crowd;
    int scope, joint;
    double degrees;
    double engine_x, engine_y, press, familiarity, suitability, skill;
    int priority;
    double volume;
    int gap, window;
    double rate, pitch, gain;
    bool preempts, var_cancel;
    int serial;
};

// Values such as 1.0812000000000002 keep the rounding of the actual calculation. The announcer
// columns depend on priority: 10 and 8 share a gap of 700 and a quiet window of 900, 7 gives 2200
// and 1600, and 4 gives 6000 and 3200, with no preempting of player speech.
const GraphicsAnimTacticalAudioExpected kExpected[] = {
    {"broadcast120-studio-live", true, 1, 0.4, 1024, 0.0, 1.0, 1.01, 1.0506, 1.0812000000000002, 0.0, 0.0, 8100, 8,
     3, 12.5, 0.5, -0.0, 0.4666666666666667, 1.0, 1.0, 1.15, 10, 0.95, 700, 900, 1.0, 1.0, 1.0, true, false, 1},
    {"ultra-cinematic-4k-grade", false, 1, 0.165, 4096, 0.5, 1.0, 1.0185, 1.1880000000000002, 0.9588, 0.06, -3.0,
     9000, 1, 0, 8.0, 0.30000000000000004, -0.06779661016949154, 0.3333333333333333, 1.0, 1.0, 1.35, 8, 0.95, 700,
     900, 0.97, 1.0, 1.1, true, false, 1},
    {"classic-low-fallback", false, 0, 0.0, 512, 0.0, 0.0, 0.98, 0.98, 0.94, 0.0, 0.0, 0, 10, 8, -14.0, -0.84, -0.0,
     0.06666666666666667, 0.2, 0.88, 0.5, 4, 0.85, 6000, 3200, 1.02, 0.91, 0.9, false, false, 1},
    {"tactical-v2-var-cancel", false, 1, 0.42, 2048, 0.5, 1.0, 1.01, 1.0506, 1.1024, 0.0, 0.0, 9000, 7, 1, 10.0,
     -0.12, 0.0169491525423729, 1.0, 0.9, 0.96, 0.95, 7, 0.85, 2200, 1600, 0.98, 0.98, 1.0, true, true, 3},
};

TEST(GraphicsAnimTacticalAudioDirector, SummariesOfTheFourPresetsMatchTheirTable) {
    for (const GraphicsAnimTacticalAudioExpected& e : kExpected) {
        SCOPED_TRACE(e.id);
        const Director d = on_preset(e.id);
        const GraphicsSummary g = d.active_graphics_summary();
        EXPECT_EQ(g.broadcast120_target, e.target);
        // Looping over a list keeps the five reads together, though a failure shows only the value
        // and not which switch it came from.
        for (int flag : {g.aa_mode, g.shadow_fit, g.stadium_textures_hd, g.field_materials_hd, g.crowd_style_v2}) {
            EXPECT_EQ(flag, e.flags);
        }
        EXPECT_EQ(g.effective_sharpening, e.sharpening);
        EXPECT_EQ(g.shadow_map_size, e.shadow);
        EXPECT_EQ(g.bloom, e.bloom);
        for (double v : {g.ambient_fill, g.color_grade, g.env_specular, g.grass_feel}) EXPECT_EQ(v, e.leaf);
        EXPECT_EQ(g.adj_exposure, e.exposure);
        EXPECT_EQ(g.adj_contrast, e.contrast);
        EXPECT_EQ(g.adj_saturation, e.saturation);
        EXPECT_EQ(g.adj_sepia, e.sepia);
        EXPECT_EQ(g.adj_hue_deg, e.hue);
        EXPECT_EQ(g.crowd_render_count, e.crowd);

        const AnimTuningSummary a = d.active_anim_tuning_summary();
        EXPECT_TRUE(a.clip_key_valid);
        EXPECT_EQ(a.scope_id, e.scope);
        EXPECT_EQ(a.joint_id, e.joint);
        // The axis and the three window values are literals because they are the same in each of
        // the four presets.
        EXPECT_EQ(a.axis_id, 0);
        EXPECT_EQ(a.clamped_degrees, e.degrees);
        EXPECT_EQ(a.window_start, 0.1);
        EXPECT_EQ(a.window_end, 0.85);
        EXPECT_EQ(a.window_feather, 0.05);

        const TacticalAdapterSummary t = d.active_tactical_adapter_summary();
        EXPECT_EQ(t.engine_x, e.engine_x);
        EXPECT_EQ(t.engine_y, e.engine_y);
        // Ordinary equality treats -0.0 and 0.0 as the same number. The sign is checked separately
        // because it reaches the audit text, where the two are written differently.
        EXPECT_EQ(std::signbit(t.engine_y), std::signbit(e.engine_y));
        EXPECT_EQ(t.press_trigger_norm, e.press);
        EXPECT_EQ(t.familiarity, e.familiarity);
        EXPECT_EQ(t.role_suitability, e.suitability);
        EXPECT_EQ(t.skill_intent_clamped, e.skill);

        const AnnouncerSummary n = d.active_announcer_summary();
        EXPECT_EQ(n.priority, e.priority);
        EXPECT_EQ(n.volume, e.volume);
        EXPECT_EQ(n.min_gap_ms, e.gap);
        EXPECT_EQ(n.quiet_window_ms, e.window);
        EXPECT_EQ(n.tts_rate, e.rate);
        EXPECT_EQ(n.tts_pitch, e.pitch);
        EXPECT_EQ(n.tts_gain_scale, e.gain);
        EXPECT_EQ(n.preempts_player_speech, e.preempts);
        EXPECT_EQ(n.var_cancel_active, e.var_cancel);
        EXPECT_EQ(n.goal_serial, e.serial);
    }
}

TEST(GraphicsAnimTacticalAudioDirector, FrameRateSnapDecidesTheBroadcastTarget) {
    Director d;
    const struct {
        int fps;
        bool met;
    } cases[] = {{105, false}, {106, true}, {240, true}, {120, true}, {2147483647, true}, {-2147483647 - 1, false}};
    // The frame rate is snapped before the target is tested, with the change between 105 and 106.
    // Higher rates such as 240 count as meeting it, and the two int extremes must snap without
    // overflow.
    for (const auto& c : cases) {
        d.config.target_fps = c.fps;
        EXPECT_EQ(d.active_graphics_summary().broadcast120_target, c.met) << c.fps;
    }
    // The frame rate alone is not enough: 120 misses the target once the render style is classic.
    d.config.render_style = "classic";
    d.config.target_fps = 120;
    EXPECT_FALSE(d.active_graphics_summary().broadcast120_target);
}

TEST(GraphicsAnimTacticalAudioDirector, ShadowSizeSnapKeepsTiesLow) {
    Director d;
    d.config.render_style = "classic";  // the snap applies whatever the leaf
    // 768, 1536 and 3072 each lie exactly halfway between two sizes and go to the smaller one.
    // Values outside the range go to 512 or 4096, and for the lowest int the distance to a size
    // does not fit in an int.
    const int cases[][2] = {{768, 512}, {1536, 1024}, {0, 512}, {100000, 4096}, {3072, 2048}, {-2147483647 - 1, 512}};
    for (const auto& c : cases) {
        d.config.shadow_map_size = c[0];
        EXPECT_EQ(d.active_graphics_summary().shadow_map_size, c[1]) << c[0];
    }
}

TEST(GraphicsAnimTacticalAudioDirector, AnimationAndAnnouncerReadsAreHeld) {
    Director d;
    // A window given backwards is swapped, not rejected, so 0.9 to 0.2 reads as 0.2 to 0.9.
    d.config.window_start = 0.9;
    d.config.window_end = 0.2;
    // The ids are held to their ranges, with 20 coming down to scope 14, -4 up to joint 0 and 5
    // down to axis 2. The feather stops at 0.25.
    d.config.scope_id = 20;
    d.config.joint_id = -4;
    d.config.axis_id = 5;
    d.config.window_feather = 0.4;
    AnimTuningSummary a = d.active_anim_tuning_summary();
    EXPECT_EQ(a.window_start, 0.2);
    EXPECT_EQ(a.window_end, 0.9);
    EXPECT_EQ(a.scope_id, 14);
    EXPECT_EQ(a.joint_id, 0);
    EXPECT_EQ(a.axis_id, 2);
    EXPECT_EQ(a.window_feather, 0.25);
    // Both ends are also held to 0..1, so an oversized window covers exactly the whole clip.
    d.config.window_start = -1.0;
    d.config.window_end = 3.0;
    a = d.active_anim_tuning_summary();
    EXPECT_EQ(a.window_start, 0.0);
    EXPECT_EQ(a.window_end, 1.0);

    // Priority is held to 1..10 before the gap, volume and preempting are chosen from it. An input
    // of 0 therefore behaves as priority 1 and 42 as priority 10.
    d.config.priority = 0;
    AnnouncerSummary n = d.active_announcer_summary();
    EXPECT_EQ(n.priority, 1);
    EXPECT_EQ(n.min_gap_ms, 6000);
    EXPECT_FALSE(n.preempts_player_speech);
    d.config.priority = 42;
    n = d.active_announcer_summary();
    EXPECT_EQ(n.priority, 10);
    EXPECT_EQ(n.volume, 0.95);
    // The serial never reads below 1, even if the config holds zero or a negative number.
    for (int serial : {0, -5}) {
        d.config.goal_serial = serial;
        EXPECT_EQ(d.active_announcer_summary().goal_serial, 1);
    }
}

// The joint offset the group shows is the one set, held to -18..18 degrees but not rounded to the summary's
// thousandths, so a finer offset comes back from a pull and a push as it was set.
TEST(GraphicsAnimTacticalAudioDirector, TheShownJointOffsetIsHeldButNotRounded) {
    const struct {
        double set;
        // The shown value is a float, so the expected one is a float literal too; comparing with
        // the double 11.2625 would fail on precision alone.
        float shown;
    } rows[] = {{11.2625, 11.2625f}, {-30.0, -18.0f}, {25.0, 18.0f}, {std::numeric_limits<double>::quiet_NaN(), 0.0f}};
    for (const auto& row : rows) {
        GraphicsAnimTacticalAudioDirector d;
        d.config.joint_offset_deg = row.set;
        EXPECT_EQ(d.shown().anim_degrees, row.shown) << row.set;
    }
    GraphicsAnimTacticalAudioDirector d;
    d.config.joint_offset_deg = 11.2627;
    // The same offset is read in two ways: 11.2627 rounds to 11.263 for the summary, while the
    // shown value keeps the fourth decimal. Feeding the rounded one back would slowly alter the
    // setting.
    EXPECT_EQ(d.active_anim_tuning_summary().clamped_degrees, 11.263);  // the summary keeps thousandths
    EXPECT_EQ(d.shown().anim_degrees, 11.2627f);
}

TEST(GraphicsAnimTacticalAudioDirector, AuditDocumentsOfEveryPresetMatchTheirGoldens) {
    for (const std::string_view id : Director::kPresetIds) {
        const std::string golden = jov::testing::read_golden("gfx-anim-tactical-audio-audit", id);
        // An empty golden stops the test here and names the preset, before two less helpful text
        // comparisons.
        ASSERT_FALSE(golden.empty()) << id;
        EXPECT_EQ(on_preset(id).to_gfx_anim_tactical_audio_audit_json(), golden) << id;
        EXPECT_EQ(gfx_anim_tactical_audio_audit_document(id), golden) << id;
    }
    const std::string doc = Director{}.to_gfx_anim_tactical_audio_audit_json();
    // The writer has to keep the sign of a negative zero, which a detour through an integer would
    // lose.
    EXPECT_NE(doc.find("\"engineY\": -0.0,"), std::string::npos);
    EXPECT_NE(doc.find("\"adjSaturation\": 1.0812000000000002,"), std::string::npos);
    // The document ends with its closing brace and has no final newline, so a golden saved with
    // one would not match.
    EXPECT_EQ(doc.back(), '}');
    EXPECT_EQ(gfx_anim_tactical_audio_audit_document("no-such-preset"), doc);
}

TEST(GraphicsAnimTacticalAudioDirector, AuditKeepsAnEditedClipKeyAndWritesNoNull) {
    Director d;
    // The key contains a ".." step, so it is marked invalid, yet it is written as typed for the
    // reader to see what was wrong.
    d.config.clip_key = "authored:kick/../shot";
    d.config.exposure = std::numeric_limits<double>::quiet_NaN();
    d.config.pitch_x = std::numeric_limits<double>::quiet_NaN();
    const std::string doc = d.to_gfx_anim_tactical_audio_audit_json();
    EXPECT_NE(doc.find("\"clipKey\": \"authored:kick/../shot\""), std::string::npos);
    EXPECT_NE(doc.find("\"clipKeyValid\": false"), std::string::npos);
    EXPECT_EQ(doc.find("null"), std::string::npos);
    // The non-finite exposure and pitch position are replaced: 1.01 and 0.5 are the values of the
    // default preset's row in the table.
    EXPECT_NE(doc.find("\"adjExposure\": 1.01,"), std::string::npos);
    EXPECT_NE(doc.find("\"engineX\": 0.5,"), std::string::npos);
    // A second call must give the same text, which shows that building the document neither
    // repairs nor otherwise changes the config.
    EXPECT_EQ(d.to_gfx_anim_tactical_audio_audit_json(), doc);
}

TEST(GraphicsAnimTacticalAudioStaging, StagesTwelveTaggedBoxesAndReplacesThemOnRestaging) {
    Scene scene;
    // This bystander has the name of a staged box but not its tag, so a removal by name would
    // wrongly delete it.
    const std::uint64_t other = scene.spawn("Gata_Broadcast120Tower", Transform64{});
    Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    auto first = lab_test::tagged(scene, Director::kSceneTag);
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first[0]->name, "Gata_Broadcast120Tower");
    EXPECT_EQ(first[11]->name, "Gata_VarCancelLatch");
    // The ids are copied out now because restaging replaces the entities that the first list
    // refers to.
    const std::uint64_t first_id = first[0]->id;

    // Renaming a box does not protect it, since it still has the scene tag. Giving the next one a
    // different tag takes it out of the set, so it stays.
    scene.get(first[1]->id)->name = "renamed by the user";
    const std::uint64_t kept = first[2]->id;
    scene.get(kept)->tag = "MyTag";

    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    const auto second = lab_test::tagged(scene, Director::kSceneTag);
    ASSERT_EQ(second.size(), 12u);
    // A larger id shows that the box was created anew and not updated in place. Anything holding
    // an old id must look it up again after restaging.
    EXPECT_GT(second[0]->id, first_id);
    EXPECT_NE(scene.get(other), nullptr);
    EXPECT_NE(scene.get(kept), nullptr);
    // The total is the 12 new boxes, the bystander and the retagged box.
    EXPECT_EQ(scene.entities.size(), 14u);
}

TEST(GraphicsAnimTacticalAudioStaging, DefaultPreviewSizesAndLooks) {
    Scene scene;
    apply_staging_plan(scene, Director{}.staging_plan());
    const Entity* tower = lab_test::named(scene, "Gata_Broadcast120Tower");
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->mesh->kind, MeshKind::Cube);
    EXPECT_EQ(tower->material.base_color, (Rgba{0.18f, 0.95f, 0.72f, 1.0f}));
    EXPECT_EQ(tower->material.roughness, 0.25f);
    // An active box glows with 1.6 times its base colour. The products are written out as float
    // arithmetic so that exact comparison holds.
    EXPECT_EQ(tower->material.emissive, (Rgb{1.6f * 0.18f, 1.6f * 0.95f, 1.6f * 0.72f}));
    EXPECT_EQ(tower->transform.position, (DVec3{-24.0, 1.8, -28.0}));
    EXPECT_EQ(tower->transform.rotation, Quat{});
    const Entity* pillar = lab_test::named(scene, "Gata_ShadowAtlasPillar");
    // The height of 1.5 puts the centre at 0.75, so the box stands on the ground. A change to one
    // without the other would sink or lift it.
    EXPECT_EQ(pillar->transform.scale.y, 1.5f);
    EXPECT_EQ(pillar->transform.position.y, 0.75);
    EXPECT_EQ(pillar->material.roughness, 0.55f);
    EXPECT_EQ(pillar->material.emissive, (Rgb{0.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(lab_test::named(scene, "Gata_CrowdV2Meter")->transform.scale.y, 2.6f);
    EXPECT_FLOAT_EQ(lab_test::named(scene, "Gata_AnnouncerPriorityMast")->transform.scale.y, 4.0f);
}

TEST(GraphicsAnimTacticalAudioStaging, PresetLooksOfTheClassicAndTacticalRigs) {
    Scene scene;
    apply_staging_plan(scene, on_preset("classic-low-fallback").staging_plan());
    // With the broadcast target missed the tower turns grey and loses its glow.
    const Entity* tower = lab_test::named(scene, "Gata_Broadcast120Tower");
    EXPECT_EQ(tower->material.base_color, (Rgba{0.62f, 0.66f, 0.72f, 1.0f}));
    EXPECT_EQ(tower->material.emissive, (Rgb{0.0f, 0.0f, 0.0f}));
    const Entity* meter = lab_test::named(scene, "Gata_CrowdV2Meter");
    // An empty crowd keeps a height of 0.8, so the box never vanishes; the default crowd of 8100
    // brings it to 2.6.
    EXPECT_FLOAT_EQ(meter->transform.scale.y, 0.8f);
    EXPECT_EQ(meter->material.roughness, 0.55f);
    const Entity* pillar = lab_test::named(scene, "Gata_FamiliarityPillar");
    EXPECT_FLOAT_EQ(pillar->transform.scale.y, 1.28f);
    EXPECT_EQ(pillar->material.base_color, (Rgba{0.98f, 0.42f, 0.28f, 1.0f}));
    // The pillar is 1.25 high for a shadow size of 512 and 1.5 for the default 1024, in line with
    // 1 + size / 2048.
    EXPECT_FLOAT_EQ(lab_test::named(scene, "Gata_ShadowAtlasPillar")->transform.scale.y, 1.25f);

    Scene tactical;
    apply_staging_plan(tactical, on_preset("tactical-v2-var-cancel").staging_plan());
    const Entity* latch = lab_test::named(tactical, "Gata_VarCancelLatch");
    EXPECT_EQ(latch->material.base_color, (Rgba{0.98f, 0.24f, 0.28f, 1.0f}));
    EXPECT_EQ(latch->material.roughness, 0.25f);
    EXPECT_FLOAT_EQ(lab_test::named(tactical, "Gata_PressTriggerBeacon")->transform.scale.y, 3.4f);
    const Entity* slot = lab_test::named(tactical, "Gata_TacticalSlotNode");
    // The node follows the engine coordinates: -5.76 is 48 times -0.12, and 0.5085 is 30 times
    // 0.01695. The small tolerance absorbs the rounding of those products.
    EXPECT_NEAR(slot->transform.position.x, -5.76, 1e-12);
    EXPECT_NEAR(slot->transform.position.z, 0.508474576271187, 1e-12);
    // The familiarity pillar moves with the slot node, three units further along x: -5.76 + 3 =
    // -2.76.
    EXPECT_NEAR(lab_test::named(tactical, "Gata_FamiliarityPillar")->transform.position.x, -2.76, 1e-12);
    // Priority 7 gives 3.04 and the default 10 gives 4.0, a difference of 0.32 for each step.
    EXPECT_FLOAT_EQ(lab_test::named(tactical, "Gata_AnnouncerPriorityMast")->transform.scale.y, 3.04f);
}

}  // namespace
}  // namespace quor::jov::graphics_anim_tactical_audio_director_test
