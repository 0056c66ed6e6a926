/*
 * Checks a director whose config is filled by apply_preset or written directly, and whose
 * summaries, shown settings, audit JSON and staging plan are all derived from that config. The
 * first tests cover presets and their fallback, the next ones the values read back and the JSON
 * against golden files. The staging tests apply the plan to a Scene and look the boxes up by tag
 * or name. A config write therefore shows in the next summary, but reaches a scene only when a new
 * plan is applied.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation_labs/sound_stadium_mud_pet_director.h"
#include "lab_test_support.h"
#include "tests/jov/golden_file.h"

namespace quor::jov::sound_stadium_mud_pet_director_test {
namespace {

using Director = SoundStadiumMudPetDirector;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Starts from a new Director, so nothing of an earlier preset or direct write can leak into the
// result.
Director on_preset(std::string_view id) {
    Director d;
    d.apply_preset(id);
    return d;
}

TEST(SoundStadiumMudPetDirector, NewDirectorEqualsTheDefaultPresetApplied) {
    // Ties three sources of defaults together: the constructor, the preset table and the member
    // initialisers of the config. A default changed in one place alone fails here.
    EXPECT_EQ(Director{}, on_preset("broadcast-derby-heavy-mud"));
    EXPECT_EQ(Director{}.config, SoundStadiumMudPetConfig{});
}

TEST(SoundStadiumMudPetDirector, UnknownIdRestoresEveryDefault) {
    Director d = on_preset("extreme-mud-ducked-var");
    // Shows that the preset really moved this field away from 2.4; without it the check after the
    // fallback could pass on a value that had not changed.
    EXPECT_EQ(d.config.pet_preferred_distance_m, 1.8);
    d.apply_preset("no-such-preset");
    EXPECT_EQ(d.config, SoundStadiumMudPetConfig{});
    EXPECT_EQ(d.config.pet_preferred_distance_m, 2.4);
    EXPECT_EQ(d.config.pet_rejoin_distance_m, 5.0);
    EXPECT_EQ(d.config.pet_response_delay_s, 1.0);
    EXPECT_EQ(d.config.pet_wander_radius_m, 3.2);
    // Ids are matched case-sensitively, so this one is unknown as well. The fallback also stores
    // the default id, not the id that was asked for.
    d.apply_preset("MUTED-ACCEPTANCE-SHELTER");
    EXPECT_EQ(d.config.preset_id, "broadcast-derby-heavy-mud");
}

TEST(SoundStadiumMudPetDirector, DirectFieldWritesLastUntilTheNextPreset) {
    Director d;
    d.config.crowd_intensity = 1.6;
    // The summary reads the config at the time of the call, so a direct write needs no refresh
    // step.
    EXPECT_EQ(d.active_sound_summary().crowd_intensity, 1.6);
    d.apply_preset("broadcast-derby-heavy-mud");
    EXPECT_EQ(d.config.crowd_intensity, 1.45);
}

TEST(SoundStadiumMudPetDirector, SummariesOfThePresetsFollowTheirTable) {
    struct Expected {
        const char* id;
        double volume, lowpass, body, roll, clang_volume, clang_rate, target;
        double raw_luma, lifted_luma;
        bool dark_ink;
        int columns;
        const char* intensity;
        int patches, strokes;
        double traffic;
        const char *species, *sex;
        int loyalty;
        double loyalty_normalized, morale;
    };
    // Raw luma is 0.299 R + 0.587 G + 0.114 B. For the first preset's primary, 169, 4, 50, that is
    // 50.53 + 2.35 + 5.70 = 58.58, which is lifted to the minimum of 70. Only the last preset, at
    // 81.85, is bright enough to stay as it is. Loyalty is normalised by dividing by 100. Patches
    // and strokes exclude each other: the extreme pitch has 520 strokes and no patches, the others
    // have patches alone.
    const Expected cases[] = {
        {"broadcast-derby-heavy-mud", 0.2784, 248.0, 117.4, 1080.0, 0.705, 1.021, 880.0, 58.58, 70.0, true, 107,
         "heavy", 28, 0, 0.9973, "dog", "male", 78, 0.78, 6.5},
        {"extreme-mud-ducked-var", 0.1173, 200.5, 111.9, 1264.0, 0.737, 1.029, 660.0, 28.79, 70.0, true, 107,
         "extreme", 0, 520, 1.0, "cat", "female", 92, 0.92, 9.0},
        {"clean-training-bullseye", 0.0936, 276.5, 120.7, 896.0, 0.514, 0.973, 880.0, 17.0, 70.0, true, 125,
         "normal", 10, 0, 0.42, "dog", "male", 12, 0.12, 3.0},
        {"muted-acceptance-shelter", 0.0, 162.5, 107.5, 0.0, 0.359, 0.935, 220.0, 81.85, 81.85, false, 125,
         "normal", 10, 0, 0.0213, "cat", "unknown", 0, 0.0, 0.0},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.id);
        const Director d = on_preset(e.id);
        const SoundSummary s = d.active_sound_summary();
        EXPECT_EQ(s.crowd_loop_volume, e.volume);
        EXPECT_EQ(s.dribble_lowpass_hz, e.lowpass);
        EXPECT_EQ(s.dribble_body_hz, e.body);
        EXPECT_EQ(s.turf_roll_bandpass_hz, e.roll);
        EXPECT_EQ(s.post_clang_volume, e.clang_volume);
        EXPECT_EQ(s.post_clang_rate, e.clang_rate);
        EXPECT_EQ(s.target_hit_hz, e.target);
        const StadiumTexturesSummary t = d.active_stadium_textures_summary();
        EXPECT_EQ(t.raw_primary_luma, e.raw_luma);
        EXPECT_EQ(t.lifted_primary_luma, e.lifted_luma);
        EXPECT_EQ(t.dark_ink_on_secondary, e.dark_ink);
        EXPECT_EQ(t.fascia_dot_columns, e.columns);
        const MuddyPitchSummary m = d.active_muddy_pitch_summary();
        EXPECT_EQ(m.intensity, e.intensity);
        EXPECT_EQ(m.scattered_patches, e.patches);
        EXPECT_EQ(m.extreme_strokes, e.strokes);
        EXPECT_EQ(m.sample_traffic_weight, e.traffic);
        const FacilityPetSummary p = d.active_facility_pet_summary();
        EXPECT_EQ(p.species, e.species);
        EXPECT_EQ(p.sex, e.sex);
        EXPECT_EQ(p.loyalty, e.loyalty);
        EXPECT_EQ(p.loyalty_normalized, e.loyalty_normalized);
        EXPECT_EQ(p.morale_bonus, e.morale);
        EXPECT_TRUE(p.idempotency_key_valid);
        EXPECT_TRUE(p.authoritative_snapshot);
    }
}

TEST(SoundStadiumMudPetDirector, ReadsAreNormalisedAndClamped) {
    Director d;
    // Intensity names are case-sensitive and an unknown one reads as "normal", so the counts below
    // are those of a normal pitch even though the default preset is heavy.
    d.config.mud_intensity = "Heavy";
    const MuddyPitchSummary m = d.active_muddy_pitch_summary();
    EXPECT_EQ(m.intensity, "normal");
    EXPECT_EQ(m.goal_opacity, 0.48);
    EXPECT_EQ(m.goal_scale, 0.78);
    EXPECT_EQ(m.water_pockets_per_end, 7);
    EXPECT_EQ(m.stud_clusters_per_end, 54);
    EXPECT_EQ(m.slide_scars_per_end, 8);
    EXPECT_EQ(m.grass_tufts_per_end, 92);
    EXPECT_EQ(m.scattered_patches, 10);

    // A code made of digits alone leaves nothing to show and falls back to JOV. Letters are put in
    // upper case and cut to three, so "stadiums" becomes STA.
    d.config.club_code = "2024";
    EXPECT_EQ(d.active_stadium_textures_summary().club_code, "JOV");
    EXPECT_EQ(d.active_stadium_textures_summary().fascia_dot_columns, 125);
    d.config.club_code = "stadiums";
    EXPECT_EQ(d.active_stadium_textures_summary().club_code, "STA");
    EXPECT_EQ(d.active_stadium_textures_summary().fascia_dot_columns, 125);

    // 166.66 x 0.9 = 149.994 falls just short of 150, so this colour and the next one sit on
    // either side of the switch to dark ink.
    d.config.secondary_color_rgb = 0x8CBA89;  // luma 166.66
    EXPECT_FALSE(d.active_stadium_textures_summary().dark_ink_on_secondary);
    d.config.secondary_color_rgb = 0x8DA9DE;  // luma 166.67, x 0.9 = 150.003
    EXPECT_TRUE(d.active_stadium_textures_summary().dark_ink_on_secondary);
    d.config.primary_color_rgb = 0x7FA90432;  // bits 24..31 ignored
    EXPECT_EQ(d.active_stadium_textures_summary().primary_rgb, 0xA90432u);

    // NaN loyalty reads as 12, not as 0.
    d.config.pet_loyalty = kNaN;
    EXPECT_EQ(d.active_facility_pet_summary().loyalty, 12);
    EXPECT_EQ(d.active_facility_pet_summary().loyalty_normalized, 0.12);
    // The loyalty is still NaN here, so the 0 comes from the adoption flag, which overrides the
    // fallback of 12.
    d.config.pet_adopted = false;
    EXPECT_EQ(d.active_facility_pet_summary().loyalty, 0);
    EXPECT_EQ(d.active_facility_pet_summary().loyalty_normalized, 0.0);

    // Each distance or delay has its own range. The first three values lie outside theirs and move
    // to the nearest end; the NaN radius lands on the lower end, 0.5.
    d.config.pet_preferred_distance_m = 0.2;
    d.config.pet_rejoin_distance_m = 25.0;
    d.config.pet_response_delay_s = 0.05;
    d.config.pet_wander_radius_m = kNaN;
    const FacilityPetSummary p = d.active_facility_pet_summary();
    EXPECT_EQ(p.preferred_distance_m, 0.3);
    EXPECT_EQ(p.rejoin_distance_m, 20.0);
    EXPECT_EQ(p.response_delay_s, 0.1);
    EXPECT_EQ(p.wander_radius_m, 0.5);

    // A key of seven characters is too short. Only the validity flag drops; the snapshot flag does
    // not depend on it.
    d.config.pet_idempotency_key = "abcdefg";
    EXPECT_FALSE(d.active_facility_pet_summary().idempotency_key_valid);
    EXPECT_TRUE(d.active_facility_pet_summary().authoritative_snapshot);

    d.config.crowd_intensity = kNaN;
    EXPECT_EQ(d.active_sound_summary().crowd_intensity, 0.5);
    // The default preset plays at 0.2784 = 0.192 x 1.45, so 0.192 is its volume at intensity 1.0.
    // The shown 0.5 would have given 0.096: the two reads replace NaN differently.
    EXPECT_EQ(d.active_sound_summary().crowd_loop_volume, 0.192);  // the volume counts it as 1.0
}

// The values the group shows of the settings the pull takes back are the settings held to their ranges, not rounded
// as the summaries round them: a setting finer than hundredths comes back from a pull and a push as it was set.
TEST(SoundStadiumMudPetDirector, TheShownSettingsAreHeldButNotRounded) {
    // One row inside the ranges, one beyond an end of each, and one of NaN. The expected values
    // are float literals because the inputs are doubles that must come out as the nearest float.
    const struct {
        double intensity, morale, radius;
        float shown_intensity, shown_morale, shown_radius;
    } rows[] = {
        {0.9137, 6.4321, 7.7153, 0.9137f, 6.4321f, 7.7153f},
        {9.0, 20.0, 0.1, 1.6f, 15.0f, 0.5f},
        {kNaN, kNaN, kNaN, 0.5f, 0.0f, 0.5f},
    };
    for (const auto& row : rows) {
        Director d;
        d.config.crowd_intensity = row.intensity;
        d.config.pet_morale_bonus = row.morale;
        d.config.pet_wander_radius_m = row.radius;
        const SoundStadiumMudPetResults shown = d.shown();
        EXPECT_EQ(shown.crowd_intensity, row.shown_intensity);
        EXPECT_EQ(shown.pet_morale_bonus, row.shown_morale);
        EXPECT_EQ(shown.pet_wander_radius_m, row.shown_radius);
    }
    Director d;
    d.config.crowd_intensity = 0.9137;
    d.config.pet_morale_bonus = 6.4321;
    // This radius would round to 7.72 in the summary, while the shown settings above keep all four
    // decimals.
    d.config.pet_wander_radius_m = 7.7163;
    EXPECT_EQ(d.active_sound_summary().crowd_intensity, 0.91);  // the summaries keep their decimals
    EXPECT_EQ(d.active_facility_pet_summary().morale_bonus, 6.43);
    EXPECT_EQ(d.active_facility_pet_summary().wander_radius_m, 7.72);
}

TEST(SoundStadiumMudPetDirector, AuditDocumentsOfEveryPresetMatchTheirGoldens) {
    for (const std::string_view id : Director::kPresetIds) {
        const std::string golden = jov::testing::read_golden("sound-stadium-mud-pet-audit", id);
        // A golden that comes back empty ends the test with its id, before the comparisons print a
        // whole document as the difference.
        ASSERT_FALSE(golden.empty()) << id;
        EXPECT_EQ(on_preset(id).to_sound_stadium_mud_pet_audit_json(), golden) << id;
        // The free function takes an id and must give the same text as a director with that preset
        // applied.
        EXPECT_EQ(sound_stadium_mud_pet_audit_document(id), golden) << id;
    }
    const std::string doc = Director{}.to_sound_stadium_mud_pet_audit_json();
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test. The checks after it pin the number format: doubles keep a decimal, as in 880.0, and
    // integers such as 104 do not.
    EXPECT_EQ(doc.rfind("{\n  \"facilityPetApi\": {\n    \"adopted\": true,", 0), 0u);
    EXPECT_NE(doc.find("\"targetHitHz\": 880.0,"), std::string::npos);
    EXPECT_NE(doc.find("\"whistleVibratoHz\": 38.0\n"), std::string::npos);
    EXPECT_NE(doc.find("\"wave\": 104\n}"), std::string::npos);
    // The capital letter makes the id unknown, so the free function falls back to the default
    // document as apply_preset does.
    EXPECT_EQ(sound_stadium_mud_pet_audit_document("Broadcast-derby-heavy-mud"), doc);
}

TEST(SoundStadiumMudPetStaging, StagesTwelveTaggedBoxesAndReplacesThemOnRestaging) {
    Scene scene;
    // Has the name of a staged box but not the tag. It must survive, which shows that restaging
    // picks what it removes by tag and not by name.
    const std::uint64_t untagged = scene.spawn("Ssmp_CrowdLoopMixerTower", Transform64{});
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    const auto first = lab_test::tagged(scene, Director::kSceneTag);
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first[0]->name, "Ssmp_CrowdLoopMixerTower");
    EXPECT_EQ(first[11]->name, "Ssmp_PetIdempotencyGate");
    // The helper hands out const pointers, so the write goes through scene.get with the id.
    // Renaming keeps the tag, and the box is still replaced.
    scene.get(first[3]->id)->name = "my strip";
    // The id is copied out first because the pointers in first lead into scene.entities, and
    // restaging removes entities from there. With its tag changed, this box no longer counts as
    // staged and is kept, while a new one takes its place among the twelve.
    const std::uint64_t retagged = first[4]->id;
    scene.get(retagged)->tag = "Keep";
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(lab_test::tagged(scene, Director::kSceneTag).size(), 12u);
    EXPECT_EQ(lab_test::named(scene, "my strip"), nullptr);
    EXPECT_NE(scene.get(untagged), nullptr);
    EXPECT_NE(scene.get(retagged), nullptr);
}

TEST(SoundStadiumMudPetStaging, PresetHeightsAndLooks) {
    Scene scene;
    apply_staging_plan(scene, Director{}.staging_plan());
    const Entity* mixer = lab_test::named(scene, "Ssmp_CrowdLoopMixerTower");
    // The height fits 0.6 + 8 x crowd loop volume: 0.6 + 8 x 0.2784 = 2.8272. The muted preset,
    // with volume 0, gives the bare 0.6 further down.
    EXPECT_FLOAT_EQ(mixer->transform.scale.y, 2.8272f);
    // Half the height puts the foot of the box at y = 0. The half is taken in float and then
    // widened, and the exact comparison relies on that order.
    EXPECT_EQ(mixer->transform.position.y, static_cast<double>(mixer->transform.scale.y / 2.0f));
    // Fits 0.7 + roll frequency / 600, so 1080 Hz gives 0.7 + 1.8 = 2.5 and the muted preset's 0
    // Hz gives 0.7.
    EXPECT_FLOAT_EQ(lab_test::named(scene, "Ssmp_TurfRollFilterBar")->transform.scale.y, 2.5f);
    const Entity* strip = lab_test::named(scene, "Ssmp_HdFasciaLedStrip");
    // The strip takes the primary colour as configured, 0xA90432, and not the version lifted to
    // luma 70 that the texture summary reports.
    EXPECT_EQ(strip->material.base_color, (Rgba{169.0f / 255.0f, 4.0f / 255.0f, 50.0f / 255.0f, 1.0f}));
    EXPECT_EQ(strip->material.emissive[0], 1.55f * (169.0f / 255.0f));

    Scene muted;
    apply_staging_plan(muted, on_preset("muted-acceptance-shelter").staging_plan());
    const Entity* grey = lab_test::named(muted, "Ssmp_CrowdLoopMixerTower");
    EXPECT_FLOAT_EQ(grey->transform.scale.y, 0.6f);
    EXPECT_EQ(grey->material.base_color, (Rgba{0.55f, 0.58f, 0.62f, 1.0f}));
    EXPECT_EQ(grey->material.roughness, 0.55f);
    const Entity* bar = lab_test::named(muted, "Ssmp_TurfRollFilterBar");
    EXPECT_FLOAT_EQ(bar->transform.scale.y, 0.7f);
    EXPECT_EQ(bar->material.emissive, (Rgb{0.0f, 0.0f, 0.0f}));
    const Entity* west = lab_test::named(muted, "Ssmp_MudGoalMouthWest");
    // The full goal mouth is 4.5 by 9.0, scaled by the goal scale of the mud intensity. A normal
    // pitch has 0.78, which gives 3.51 by 7.02; the extreme preset below keeps the full size.
    EXPECT_FLOAT_EQ(west->transform.scale.x, 3.51f);
    EXPECT_FLOAT_EQ(west->transform.scale.z, 7.02f);
    EXPECT_EQ(west->material.base_color, (Rgba{0.38f, 0.45f, 0.24f, 1.0f}));
    const Entity* podium = lab_test::named(muted, "Ssmp_PetBondPodium");
    // 0.8 is the height at loyalty 0, which is what this preset has.
    EXPECT_FLOAT_EQ(podium->transform.scale.y, 0.8f);
    EXPECT_EQ(podium->material.base_color, (Rgba{0.68f, 0.72f, 0.78f, 1.0f}));
    EXPECT_EQ(podium->material.roughness, 0.55f);

    Scene extreme;
    apply_staging_plan(extreme, on_preset("extreme-mud-ducked-var").staging_plan());
    const Entity* amber = lab_test::named(extreme, "Ssmp_CrowdLoopMixerTower");
    EXPECT_EQ(amber->material.base_color, (Rgba{0.98f, 0.78f, 0.24f, 1.0f}));
    EXPECT_EQ(amber->material.roughness, 0.25f);
    const Entity* east = lab_test::named(extreme, "Ssmp_MudGoalMouthEast");
    EXPECT_EQ(east->transform.scale.x, 4.5f);
    EXPECT_EQ(east->transform.scale.z, 9.0f);
    EXPECT_EQ(east->material.base_color, (Rgba{0.34f, 0.23f, 0.14f, 1.0f}));
    const Entity* beacon = lab_test::named(extreme, "Ssmp_MudTrafficBeacon");
    EXPECT_FLOAT_EQ(beacon->transform.scale.y, 3.96f);
    EXPECT_EQ(beacon->material.roughness, 0.25f);
}

TEST(SoundStadiumMudPetStaging, GateAndRingFollowThePetSettings) {
    Director d;
    d.config.pet_idempotency_key = "abcdefg";
    d.config.pet_wander_radius_m = 20.0;
    Scene scene;
    apply_staging_plan(scene, d.staging_plan());
    const Entity* gate = lab_test::named(scene, "Ssmp_PetIdempotencyGate");
    // The key of seven characters is invalid, and the gate shows that by turning red.
    EXPECT_EQ(gate->material.base_color, (Rgba{0.98f, 0.28f, 0.3f, 1.0f}));
    EXPECT_EQ(gate->material.roughness, 0.25f);
    EXPECT_EQ(lab_test::named(scene, "Ssmp_PetFollowRing")->transform.scale.x, 4.0f);
    d.config.pet_wander_radius_m = 0.5;
    apply_staging_plan(scene, d.staging_plan());
    // The same scene is staged a second time, and named returns the first match. Had the old ring
    // stayed, the lookup would still read 4.0, so this also checks that it was removed.
    EXPECT_FLOAT_EQ(lab_test::named(scene, "Ssmp_PetFollowRing")->transform.scale.x, 0.6f);
}

}  // namespace
}  // namespace quor::jov::sound_stadium_mud_pet_director_test
