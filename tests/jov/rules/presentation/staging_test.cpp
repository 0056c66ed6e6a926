/*
 * Checks three presentation directors by changing their public config, building a staging plan
 * from it and applying that plan to a Scene. Entities are then looked up by name and compared with
 * expected positions, shapes and colours. Each director's entities share one scene tag, which lets
 * a new plan replace the old set while entities with other tags stay. Other tests call the
 * directors' evaluate and active methods directly, without a scene. Presets overwrite config, so a
 * test that wants its own values sets them after applying the preset, unless it is checking what a
 * preset keeps or resets.
 */
#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/presentation/camera_emblem_life_director.h"
#include "jov/rules/presentation/match_audio_control_palette_director.h"
#include "jov/rules/presentation/match_broadcast_director.h"

#include <gtest/gtest.h>

#include <string>

namespace quor::jov {
namespace {

// A missing name records a failure without ending the test, and the shared empty entity gives the
// caller something to refer to. The result is a reference, not a copy, so look the name up again
// after restaging, because the old entities are replaced.
const Entity& named(Scene& scene, std::string_view name) {
    const Entity* e = find_by_name(scene, name);
    EXPECT_NE(e, nullptr) << name;
    static const Entity kMissing{};
    return e ? *e : kMissing;
}

// A bystander entity with another tag, to show staging leaves it alone.
std::uint64_t add_bystander(Scene& scene) {
    // The id is handed back instead of a pointer, so the caller can ask the scene for the entity
    // after staging has added and removed others.
    const std::uint64_t id = scene.spawn_mesh("Bystander", Transform64{}, MeshRef{}, MaterialPbr{});
    scene.get(id)->tag = "Prop";
    return id;
}

TEST(AudioPaletteStaging, StagesTwelveTaggedEntitiesAndReplacesThemOnRestage) {
    Scene scene;
    const std::uint64_t bystander = add_bystander(scene);
    MatchAudioControlPaletteDirector director;
    EXPECT_EQ(apply_staging_plan(scene, director.staging_plan()), 12u);
    // The second call must also report 12. The total of 13 below is those 12 plus the bystander;
    // if the old set were left in place it would be 25.
    EXPECT_EQ(apply_staging_plan(scene, director.staging_plan()), 12u);
    EXPECT_EQ(tagged_ids(scene, kAudioPaletteSceneTag).size(), 12u);
    EXPECT_EQ(scene.entities.size(), 13u);
    EXPECT_NE(scene.get(bystander), nullptr);

    const Entity& tap0 = named(scene, "JovAudioPal_VoiceTap_0");
    // Positions that come out of inexact decimal arithmetic get a 1e-12 tolerance, while values
    // expected to be bit-identical use EXPECT_EQ.
    EXPECT_NEAR(tap0.transform.position.x, -7.04, 1e-12);
    EXPECT_EQ(tap0.transform.position.y, 2.8);
    EXPECT_NEAR(tap0.transform.position.z, -16.08, 1e-12);
    const Entity& tap1 = named(scene, "JovAudioPal_VoiceTap_1");
    EXPECT_NEAR(tap1.transform.position.x, 8.96, 1e-12);
    EXPECT_NEAR(tap1.transform.position.z, -20.16, 1e-12);
    EXPECT_EQ(tap1.mesh->kind, MeshKind::Sphere);
    // emerald accent #35d875 glows at 1.4 times its colour
    EXPECT_EQ(tap1.material.base_color[0], 0x35 / 255.0f);
    // 0xd8 is 216, so this is 1.4 x 216 / 255, about 1.186: emissive values may exceed 1 and are
    // not clamped.
    EXPECT_EQ(tap1.material.emissive[1], 1.4f * (0xd8 / 255.0f));
    const Entity& home = named(scene, "JovAudioPal_KitHome");
    EXPECT_EQ(home.mesh->kind, MeshKind::Capsule);
    EXPECT_EQ(home.material.base_color[1], 0x96 / 255.0f);  // #059669
    EXPECT_EQ(home.material.roughness, 0.55f);
    // The kit figure does not glow, so its emissive is exactly black, in contrast to the voice tap
    // and the whistle core.
    EXPECT_EQ(home.material.emissive, (Rgb{0, 0, 0}));
    const Entity& whistle = named(scene, "JovAudioPal_WhistleCore");
    EXPECT_EQ(whistle.material.emissive, (Rgb{1.6f, 1.36f, 0.4f}));
}

TEST(AudioPaletteStaging, SilentCueLeavesEverySpectrumBarHalfAMetreHigh) {
    Scene scene;
    MatchAudioControlPaletteDirector director;
    // Gain zero makes the cue silent, leaving the bars no level to show, so they rest at their
    // minimum height.
    director.config.output_gain = 0.0;
    apply_staging_plan(scene, director.staging_plan());
    for (int i = 0; i < 6; ++i) {
        const Entity& bar = named(scene, "JovAudioPal_Spectrum_" + std::to_string(i));
        EXPECT_EQ(bar.transform.scale.y, 0.5f) << i;
        // The centre lies at half the bar's height, 0.5 / 2 = 0.25, which puts its foot at y = 0.
        // A change to the height has to move the centre too.
        EXPECT_EQ(bar.transform.position.y, 0.25) << i;
        // Bars stand 3 apart and symmetrically about x = 0: i = 0 gives -7.5 and i = 5 gives 7.5.
        EXPECT_EQ(bar.transform.position.x, 3.0 * i - 7.5) << i;
    }
    director.config.output_gain = 1.0;
    // The plan is built from the current config at each call, so the changed gain takes effect
    // only once a new plan is applied.
    apply_staging_plan(scene, director.staging_plan());
    EXPECT_GT(named(scene, "JovAudioPal_Spectrum_1").transform.scale.y, 0.5f);
}

TEST(CamEmblemStaging, StagesTenTaggedEntitiesAlongTheSightLine) {
    Scene scene;
    const std::uint64_t bystander = add_bystander(scene);
    CameraGeometryEmblemLifeDirector director;
    EXPECT_EQ(apply_staging_plan(scene, director.staging_plan()), 10u);
    // Restaging again replaces the set: 10 tagged entities plus the bystander make the 11 counted
    // below.
    EXPECT_EQ(apply_staging_plan(scene, director.staging_plan()), 10u);
    EXPECT_EQ(tagged_ids(scene, kCamEmblemSceneTag).size(), 10u);
    EXPECT_EQ(scene.entities.size(), 11u);
    EXPECT_NE(scene.get(bystander), nullptr);

    const Entity& eye = named(scene, "JovCamEmblem_EyeRig");
    EXPECT_EQ(eye.transform.position.x, 17.064);
    EXPECT_NEAR(eye.transform.position.y, 30.441794, 5e-7);
    const Entity& ray = named(scene, "JovCamEmblem_Ray_1");
    // The expected coordinates are written to six decimals, and the 5e-7 tolerance is half a unit
    // in the last of them.
    EXPECT_NEAR(ray.transform.position.x, 17.262, 5e-7);
    EXPECT_NEAR(ray.transform.position.y, 24.393435, 5e-7);
    EXPECT_NEAR(ray.transform.position.z, 53.335381, 5e-7);
    // Ray numbering ends at 4; the next name must be absent.
    EXPECT_NE(find_by_name(scene, "JovCamEmblem_Ray_4"), nullptr);
    EXPECT_EQ(find_by_name(scene, "JovCamEmblem_Ray_5"), nullptr);
    const Entity& target = named(scene, "JovCamEmblem_Target");
    EXPECT_NEAR(target.transform.position.y, 0.7, 1e-12);
    // crest in the emblem's colours: #dc2626 body, #fbbf24 symbol glowing 1.5 times
    const Entity& body = named(scene, "JovCamEmblem_ShieldBody");
    EXPECT_EQ(body.material.base_color[0], 220.0f / 255.0f);
    const Entity& symbol = named(scene, "JovCamEmblem_SymbolCore");
    // 0xfb is 251, so the glow is 1.5 x 251 / 255, about 1.476, again above 1.
    EXPECT_EQ(symbol.material.emissive[0], 1.5f * (251.0f / 255.0f));
    EXPECT_EQ(named(scene, "JovCamEmblem_CrestHalo").mesh->kind, MeshKind::Cylinder);
}

TEST(CamEmblemStaging, InvalidColoursDrawInTheFallbackGreen) {
    const std::array<float, 3> green{0.02f, 0.59f, 0.41f};
    // Each pair of hex digits becomes one channel over 255: 1d is 1 x 16 + 13 = 29.
    EXPECT_EQ(parse_hex_rgb_f("#1d4ed8"), (std::array<float, 3>{29 / 255.0f, 78 / 255.0f, 216 / 255.0f}));
    EXPECT_EQ(parse_hex_rgb_f("1D4ED8"), parse_hex_rgb_f("#1d4ed8"));
    // The leading hash is optional, letter case does not matter and dashes between the digits are
    // ignored.
    EXPECT_EQ(parse_hex_rgb_f("1d-4e-d8"), parse_hex_rgb_f("#1d4ed8"));
    // Exactly six digits are needed: the three-digit short form is not expanded, and seven digits
    // are rejected instead of being cut to six.
    EXPECT_EQ(parse_hex_rgb_f("#fff"), green);
    EXPECT_EQ(parse_hex_rgb_f(""), green);
    EXPECT_EQ(parse_hex_rgb_f("#1d4ed80"), green);
    Scene scene;
    CameraGeometryEmblemLifeDirector director;
    // A colour word lacks six hex digits, so it takes the fallback too. The pedestal shows that
    // the primary colour reaches the material, with alpha 1.
    director.config.emblem.primary = "red";
    apply_staging_plan(scene, director.staging_plan());
    EXPECT_EQ(named(scene, "JovCamEmblem_Pedestal").material.base_color, (Rgba{0.02f, 0.59f, 0.41f, 1.0f}));
}

TEST(CamEmblemDirector, PresetsKeepTheLabsTuningAndMoodInputs) {
    CameraGeometryEmblemLifeDirector director;
    EXPECT_EQ(director.config.preset_id, "tele-derby");
    EXPECT_EQ(director.config.tuning.tracking_speed, 10.0);
    EXPECT_EQ(director.config.mood_roll_b, 350);
    // These two are changed before the preset is applied, because the test is that they survive it
    // while camera mode and club name are replaced.
    director.config.tuning.zoom = 3;
    director.config.fatigue = 50;
    EXPECT_TRUE(director.apply_preset("life-rpg-cap"));
    EXPECT_EQ(director.config.tuning.zoom, 3.0);
    EXPECT_EQ(director.config.fatigue, 50);
    EXPECT_EQ(director.config.camera_mode_id, "wide");
    // The escapes spell a non-ASCII letter as its two UTF-8 bytes, keeping the expected text
    // independent of the source file's encoding.
    EXPECT_EQ(director.config.club_name, "Y\xc4\xb1ld\xc4\xb1z Akademi");
    // Matching is case-sensitive. False does not mean that nothing happened: the config now holds
    // the default preset, with its camera mode and club name back in place of those loaded above.
    EXPECT_FALSE(director.apply_preset("TELE-derby"));
    EXPECT_EQ(director.config.preset_id, "tele-derby");
    EXPECT_EQ(director.config.camera_mode_id, "broadcast");
    EXPECT_EQ(director.config.club_name, "Dada VA");
    EXPECT_FALSE(director.apply_preset("player-cam-stree7"));  // same length, other bytes
    EXPECT_EQ(director.config.preset_id, "tele-derby");
    EXPECT_TRUE(director.apply_preset("tele-derby"));
}

TEST(CamEmblemDirector, FieldScaleIsHeldForTheShotButWrittenAsConfigured) {
    CameraGeometryEmblemLifeDirector director;
    director.config.field_scale = 0.2;  // held to 0.4: half sizes 21 and 13.6
    director.config.camera_mode_id = "top";
    CameraGeometryEmblemLifeDirector same;
    same.config.camera_mode_id = "top";
    same.config.field_scale = 0.4;
    // Exact equality is fair here because both directors run the same arithmetic once the scale is
    // held; 0.2 must behave just like 0.4.
    EXPECT_EQ(director.evaluate_camera_shot().eye.x, same.evaluate_camera_shot().eye.x);
    EXPECT_EQ(director.evaluate_camera_shot().eye.z, same.evaluate_camera_shot().eye.z);
    // The upper limit works the same way: 1.7 is held to 1.0.
    director.config.field_scale = 1.7;
    same.config.field_scale = 1.0;
    EXPECT_EQ(director.evaluate_camera_shot().eye.y, same.evaluate_camera_shot().eye.y);
}

TEST(BroadcastStaging, StagesTwelveTaggedCubesWithVarLinesAndCameraMarkers) {
    Scene scene;
    const std::uint64_t bystander = add_bystander(scene);
    MatchBroadcastOffsideTurfDirector director;
    EXPECT_EQ(apply_staging_plan(scene, director.staging_plan()), 12u);
    EXPECT_EQ(apply_staging_plan(scene, director.staging_plan()), 12u);
    EXPECT_EQ(tagged_ids(scene, kBroadcastOffsideSceneTag).size(), 12u);
    EXPECT_EQ(scene.entities.size(), 13u);
    EXPECT_NE(scene.get(bystander), nullptr);

    // Despite its name, y is compared with an x position. The pitch half length of 52.5 maps to 11
    // scene units, so a line at 34.2 lands at about 7.166.
    const double y = 34.2 / 52.5 * 11.0;
    EXPECT_NEAR(named(scene, "JovBroadcast_VarYellowLine").transform.position.x, 7.166, 5e-4);
    // The rounded figure above is for the reader; this check demands the same double, so
    // reordering the multiplication and division in the director could break it.
    EXPECT_EQ(named(scene, "JovBroadcast_VarYellowLine").transform.position.x, y);
    EXPECT_NEAR(named(scene, "JovBroadcast_VarRedAttackerLine").transform.position.x, 7.488, 5e-4);
    // The number in the marker's name depends on the config: 23 here and 62 under the silence
    // preset below. Looking it up by name therefore checks the number as well.
    const Entity& marker = named(scene, "JovBroadcast_VarBodyMarker_23");
    EXPECT_EQ(marker.material.base_color, (Rgba{0.98f, 0.62f, 0.2f, 1.0f}));  // marginal: amber
    const Entity& cam = named(scene, "JovBroadcast_Cam_box-high");
    // Camera positions are scaled down by 0.24 across and 0.35 in height: 35.5 becomes 8.52 and
    // 10.5 becomes 3.675.
    EXPECT_EQ(cam.transform.position.x, 0.24 * 35.5);
    EXPECT_EQ(cam.transform.position.y, 0.35 * 10.5);
    EXPECT_EQ(cam.transform.position.z, 10.5);  // 0.24 x 45 = 10.8 held to 10.5
    const Entity& replay = named(scene, "JovBroadcast_Replay_behindGoal");
    // 0.24 x 72.5 would be 17.4. The x limit of 14 is wider than the z limit of 10.5.
    EXPECT_EQ(replay.transform.position.x, 14.0);  // 0.24 x 72.5 held to 14
    EXPECT_EQ(replay.transform.position.y, 0.35 * 11.5);
    EXPECT_EQ(named(scene, "JovBroadcast_W12CommentaryBooth").material.base_color, (Rgba{0.24f, 0.92f, 0.56f, 1.0f}));
    EXPECT_EQ(named(scene, "JovBroadcast_TurfRoll_3").transform.position.x, 9.75);
}

TEST(BroadcastStaging, PresetsColourTheBoothAndTheBodyMarker) {
    Scene scene;
    MatchBroadcastOffsideTurfDirector director;
    // The same booth and marker names pick up other colours from this preset: the booth turns from
    // green to red and the marker from amber to red.
    director.apply_preset("w12-post-goal-silence");
    apply_staging_plan(scene, director.staging_plan());
    EXPECT_EQ(named(scene, "JovBroadcast_W12CommentaryBooth").material.base_color, (Rgba{0.88f, 0.34f, 0.32f, 1.0f}));
    EXPECT_EQ(named(scene, "JovBroadcast_VarBodyMarker_62").material.base_color, (Rgba{0.94f, 0.24f, 0.28f, 1.0f}));
    EXPECT_EQ(director.active_offside_verdict().run_up_driver, "receiver_driven");

    // Set after the preset, which would otherwise overwrite them. 500 / 52.5 x 11 is about 104.8,
    // so the yellow line is held to 11, while the red line has its own limit of 12 and the two
    // stay apart.
    director.config.offside_line_x = 500;
    director.config.offside_margin_m = 3;
    apply_staging_plan(scene, director.staging_plan());
    EXPECT_EQ(named(scene, "JovBroadcast_VarYellowLine").transform.position.x, 11.0);
    EXPECT_EQ(named(scene, "JovBroadcast_VarRedAttackerLine").transform.position.x, 12.0);
    EXPECT_EQ(tagged_ids(scene, kBroadcastOffsideSceneTag).size(), 12u);
}

TEST(BroadcastDirector, PresetsStartFromTheDefaults) {
    MatchBroadcastOffsideTurfDirector director;
    director.apply_preset("halisaha-3g-turf-audit");
    EXPECT_EQ(director.config.half_length_m, 26.0);
    EXPECT_EQ(director.active_offside_verdict().run_up_driver, "already_offside");
    EXPECT_TRUE(director.active_commentary_gate().allowed);
    EXPECT_EQ(director.active_turf_spec().roll_shade_at_probe, 1.058);
    // A value no preset is expected to hold, planted to show that the next call resets the clock
    // to 45000 instead of leaving it alone.
    director.config.now_ms = 1;
    // An unknown id loads the default preset in full, so the half length of 26 from the previous
    // preset returns to 52.5.
    director.apply_preset("unknown");
    EXPECT_EQ(director.config.preset_id, "goal-celebration-box-high");
    EXPECT_EQ(director.config.half_length_m, 52.5);
    EXPECT_EQ(director.config.now_ms, 45000);
    const auto station = director.active_station_pose();
    EXPECT_EQ(station.eye_x, 35.5);
    // The field of view is quoted to two decimals, hence a tolerance of half a hundredth.
    EXPECT_NEAR(station.fov_deg, 6.85, 5e-3);
    const auto replay = director.active_replay_pose();
    EXPECT_EQ(replay.target_height, 1.3);
    EXPECT_NEAR(replay.fov_deg, 15.63, 5e-3);
}

TEST(AudioPaletteDirector, PresetsAndTheirEvaluations) {
    MatchAudioControlPaletteDirector director;
    EXPECT_EQ(director.config.w12_power, 0.86);
    EXPECT_EQ(director.evaluate_default_voice()->name, "Bora");
    // The plan is a value computed from the config at the time of the call, so it is evaluated
    // again after each preset.
    auto plan = director.evaluate_control_plan();
    EXPECT_FALSE(plan.reverse_sides);
    // The size check is fatal because the next line indexes the list.
    ASSERT_EQ(plan.bindings.size(), 1u);
    EXPECT_EQ(plan.bindings[0].gamepad, 0);
    EXPECT_TRUE(plan.complete);

    EXPECT_TRUE(director.apply_preset("penalty-drama"));
    plan = director.evaluate_control_plan();
    EXPECT_TRUE(plan.reverse_sides);
    ASSERT_EQ(plan.bindings.size(), 1u);
    EXPECT_TRUE(plan.bindings[0].keyboard);
    EXPECT_TRUE(plan.complete);

    EXPECT_TRUE(director.apply_preset("local-2p-cup"));
    plan = director.evaluate_control_plan();
    ASSERT_EQ(plan.bindings.size(), 2u);
    // Pads are numbered from 0, so the second player's binding uses pad 1.
    EXPECT_EQ(plan.bindings[1].gamepad, 1);
    EXPECT_TRUE(plan.complete);
    EXPECT_EQ(director.evaluate_default_voice()->name, "Evelyn");
    EXPECT_EQ(director.evaluate_default_voice()->lang, "en-US");

    EXPECT_TRUE(director.apply_preset("neon-cyber-custom"));
    EXPECT_EQ(director.evaluate_default_voice()->lang, "es-ES");
    EXPECT_EQ(director.evaluate_default_voice()->name, "Lucia");
    EXPECT_TRUE(director.apply_preset("derby-broadcast"));
    EXPECT_EQ(director.config.custom_accent, "#22d3ee");
    EXPECT_EQ(director.config.custom_bg, "#03101a");
    EXPECT_EQ(director.config.custom_accent_light, "#f43f5e");
    EXPECT_FALSE(director.apply_preset("unknown"));
    EXPECT_EQ(director.config.preset_id, "derby-broadcast");
    EXPECT_EQ(director.config.custom_accent, "#22d3ee");
    // The plan reports the count held to 0 through 4: -3 gives 0 and 99 gives 4.
    director.config.connected_gamepads = -3;
    EXPECT_EQ(director.evaluate_control_plan().connected_gamepads, 0);
    director.config.connected_gamepads = 99;
    EXPECT_EQ(director.evaluate_control_plan().connected_gamepads, 4);
}

TEST(AudioPaletteDirector, EachBuiltInVoiceCarriesOnlyItsOwnGendersFragment) {
    const auto& voices = builtin_announcer_voice_candidates();
    ASSERT_EQ(voices.size(), 6u);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        // Names are lower-cased first because the substring search below is case-sensitive.
        const std::string name = ascii_lower_trim(voices[i].name);
        // Gender is taken from the position in the list, so inserting or reordering a voice breaks
        // this test unless the alternation is kept.
        const bool female = i % 2 == 0;  // female, male, female, male, female, male
        const auto& own = female ? female_voice_name_fragments() : male_voice_name_fragments();
        const auto& other = female ? male_voice_name_fragments() : female_voice_name_fragments();
        bool has_own = false;
        for (auto f : own) has_own = has_own || name.find(f) != std::string::npos;
        // One fragment of the other gender inside a name is enough to fail, since the voice would
        // then match both lists.
        for (auto f : other) EXPECT_EQ(name.find(f), std::string::npos) << name << " " << f;
        EXPECT_TRUE(has_own) << name;
    }
}

}  // namespace
}  // namespace quor::jov
