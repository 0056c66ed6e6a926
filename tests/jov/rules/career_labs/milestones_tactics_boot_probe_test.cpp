// The milestones, tactics overlay, main boot and probe lab: rules, actions, summaries, the "MTBP1" snapshot
// and the preview.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_director.h"
#include "tests/jov/rules/career_labs/career_labs_test_support.h"

namespace quor::jov {
namespace {


// The lookups and clamps are static, so they are tested without a config; the later tests rely on
// these same limits through the actions, summaries and preview.
TEST(MilestonesTacticsBootProbeRules, TablesAndClamps) {
    // The last two rows show that ids are matched exactly: a capital letter or an empty id gives 0
    // in all four lookups. Only nutrition_diet brings a permanent stamina bonus.
    const struct {
        std::string_view id;
        int cost, fatigue, morale, stamina;
    } treatments[] = {
        {"ice_bath", 50, 25, 3, 0},          {"sports_massage", 80, 35, 6, 0}, {"physio_therapy", 120, 45, 8, 0},
        {"hyperbaric_chamber", 200, 60, 10, 0}, {"nutrition_diet", 150, 15, 5, 1}, {"Ice_bath", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
    };
    for (const auto& t : treatments) {
        EXPECT_EQ(MilestonesTacticsBootProbeDirector::medical_treatment_cost(t.id), t.cost) << t.id;
        EXPECT_EQ(MilestonesTacticsBootProbeDirector::medical_fatigue_reduction(t.id), t.fatigue) << t.id;
        EXPECT_EQ(MilestonesTacticsBootProbeDirector::medical_morale_bonus(t.id), t.morale) << t.id;
        EXPECT_EQ(MilestonesTacticsBootProbeDirector::medical_permanent_stamina_bonus(t.id), t.stamina) << t.id;
    }
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::weekly_drill_stat_key("drill_rondo"), "passing");
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::weekly_drill_stat_key("drill_slalom"), "dribbling");
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::weekly_drill_stat_key("drill_aerial"), "stamina");
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::weekly_drill_stat_key("drill_freekick"), "finishing");
    // An empty drill id falls back to finishing, the same key drill_freekick gives, so this lookup
    // has no error result.
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::weekly_drill_stat_key(""), "finishing");
    // Each band is tested at its lowest value and one below it: 80 and up is green, 70 to 79
    // yellow, 60 to 69 orange, less is red. Values outside 0..100 are not refused and take the
    // nearest band.
    const struct {
        int value;
        std::string_view hex;
    } colours[] = {{80, "#2e7d32"}, {79, "#f57f17"}, {70, "#f57f17"}, {69, "#ef6c00"}, {60, "#ef6c00"},
                   {59, "#c62828"}, {-5, "#c62828"}, {150, "#2e7d32"}};
    for (const auto& c : colours) EXPECT_EQ(MilestonesTacticsBootProbeDirector::stat_color_hex(c.value), c.hex) << c.value;
    // Out of position costs 6 points, with a floor of 40: 46 gives 40, and 30 would give 24 but is
    // held at 40.
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::effective_slot_overall(46, true), 40);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::effective_slot_overall(30, true), 40);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::effective_slot_overall(120, false), 99);
    // The cap of 99 is applied before the penalty: 120 becomes 99, then 93. Taking 6 off first
    // would give 114, and the cap would then hide the penalty.
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::effective_slot_overall(120, true), 93);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::effective_slot_overall(74, true), 68);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_frame_perf_frames(9000), 7200);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_frame_perf_frames(5), 128);
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    // A value that is not finite takes a default, while a finite one is held to the nearest limit:
    // NaN gives 45, but 5 gives 10 and 120 gives 90.
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_inspect_fov(nan), 45.0);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_inspect_fov(5.0), 10.0);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_inspect_fov(120.0), 90.0);
    // Infinity gives the default 0.25 and not the upper limit 1.2, so the test for finite values
    // has to come before the clamp.
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_zavoni_elevation(inf), 0.25);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_zavoni_elevation(-0.3), -0.25);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_zavoni_elevation(2.0), 1.2);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_zavoni_distance(nan), 4.7);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_zavoni_distance(1.0), 2.0);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_weather_intensity(-0.3), 0.0);
    // For the weather values the default and the lower limit are both 0, so broken input turns the
    // weather off.
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_weather_intensity(nan), 0.0);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_weather_intensity(3.0), 2.0);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_weather_detail(-inf), 0.0);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::clamp_weather_detail(1.5), 1.0);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::football_life_recovery_destination("training", false), "#football-life?view=development");
    // The flag adds the cancelled marker for training only; weekly_objective below gets the same
    // route with the flag set or not, as far as its one row shows, without the marker.
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::football_life_recovery_destination("training", true),
              "#football-life?view=development&training=cancelled");
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::football_life_recovery_destination("weekly_objective", true),
              "#football-life?view=development");
    // This stage leads to the plain page with no view selected.
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::football_life_recovery_destination("first_1v1", false), "#football-life");
}

// A kit colour is a # followed by exactly six hex digits, in either letter case.
TEST(MilestonesTacticsBootProbeRules, KitHexParsing) {
    const struct {
        std::string_view text;
        bool ok;
        std::uint32_t rgb;
    } rows[] = {
        {"#ABCDEF", true, 0xABCDEF}, {"#f8fafc", true, 0xF8FAFC}, {"#07110b", true, 0x07110B},
        {"#fff", false, 7},          {"ABCDEF0", false, 7},       {"#12345g", false, 7},
        {"#1234567", false, 7},      {"", false, 7},
    };
    for (const auto& r : rows) {
        // The start value 7 shows that a failed parse leaves the output untouched, which lets a
        // caller keep an earlier colour.
        std::uint32_t rgb = 7;
        EXPECT_EQ(MilestonesTacticsBootProbeDirector::parse_kit_text_hex(r.text, rgb), r.ok) << r.text;
        EXPECT_EQ(rgb, r.rgb) << r.text;
    }
}

TEST(MilestonesTacticsBootProbeRules, RosterStatRoundingAndDigest) {
    // Rounding is to six decimals with halves going up: 0.1234565 is 123456.5 millionths and
    // becomes 123457, while 2.5e-7 is a quarter of a millionth and becomes 0.
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::native_roster_stat_round(0.1234565), 0.123457f);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::native_roster_stat_round(2.5e-7), 0.0f);
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::native_roster_stat_round(0.5), 0.5f);
    // Hashing no bytes returns the 32-bit FNV-1a offset basis unchanged.
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::fnv1a_cadence_digest(""), 0x811C9DC5u);
    // The cadence test below expects the same digest for this text.
    EXPECT_EQ(MilestonesTacticsBootProbeDirector::fnv1a_cadence_digest("commitTeamTacticalPlanV3"), 0x2A52E5D8u);
}

TEST(MilestonesTacticsBootProbeDirector, PresetsAndUnknownIds) {
    MilestonesTacticsBootProbeDirector d;
    EXPECT_EQ(d.config, MilestonesTacticsBootProbeConfig{});
    EXPECT_EQ(d.config.cadence_digest, 0x876F6C25u);
    const auto& ids = MilestonesTacticsBootProbeDirector::available_presets();
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[0], "fl-drill-tactics-boot-ok");
    // One director passes through all the presets, so each must also load correctly over the
    // values of the one before.
    for (const std::string& id : ids) {
        ASSERT_TRUE(d.apply_preset(id)) << id;
        EXPECT_EQ(d.config.preset_id, id);
        EXPECT_TRUE(d.run_audit().all_checks_passed) << id;
    }
    // The director holds the last preset at this point, so a refused id must keep that preset
    // rather than return to the defaults.
    const MilestonesTacticsBootProbeConfig before = d.config;
    EXPECT_FALSE(d.apply_preset("FL-DRILL-TACTICS-BOOT-OK"));
    EXPECT_EQ(d.config, before);
}

// The steps share one director and build on each other, so the expected numbers depend on their
// order.
TEST(MilestonesTacticsBootProbeDirector, WeeklyDrillsTreatmentsAndCadence) {
    MilestonesTacticsBootProbeDirector d;
    // Three completions bring the week's count to its limit of 4, and the next two calls are
    // refused. The totals are read after the refusals, so they also show that a refused drill
    // earns nothing.
    const bool expected[] = {true, true, true, false, false};
    for (bool e : expected) EXPECT_EQ(d.complete_weekly_drill(), e);
    EXPECT_EQ(d.config.weekly_drills_done, 4);
    EXPECT_EQ(d.config.xp, 1500);
    EXPECT_EQ(d.config.drill_stat, 79);
    EXPECT_EQ(d.config.morale, 93);

    d.config.medical_treatment_id = "nutrition_diet";
    // The diet costs 150, so 149 is one short and the refusal must change nothing; exactly 150 is
    // enough and leaves a balance of 0.
    d.config.balance = 149;
    const MilestonesTacticsBootProbeConfig before = d.config;
    EXPECT_FALSE(d.apply_medical_treatment());
    EXPECT_EQ(d.config, before);
    d.config.balance = 150;
    EXPECT_TRUE(d.apply_medical_treatment());
    EXPECT_EQ(d.config.balance, 0);
    // The stamina bonus of 1 goes to the drill stat, 79 to 80, and the morale bonus of 5 lifts 93
    // to 98.
    EXPECT_EQ(d.config.drill_stat, 80);
    EXPECT_EQ(d.config.morale, 98);

    d.config.medical_treatment_id = "hyperbaric_chamber";
    d.config.balance = 500;
    // Both ends are held: fatigue 10 less 60 stops at 0, and morale 98 plus 10 stops at 100.
    d.config.fatigue_pct = 10;
    EXPECT_TRUE(d.apply_medical_treatment());
    EXPECT_EQ(d.config.fatigue_pct, 0);
    EXPECT_EQ(d.config.morale, 100);
    // An unknown treatment costs 0, which any balance covers, so the refusal has to come from the
    // id and not from the price.
    d.config.medical_treatment_id = "unknown";
    EXPECT_FALSE(d.apply_medical_treatment());

    // The new digest is the hash of this text alone. It replaces the stored one and is not chained
    // onto it.
    EXPECT_EQ(d.record_cadence_write("commitTeamTacticalPlanV3"), 0x2A52E5D8u);
    EXPECT_EQ(d.config.cadence_ticks, 130);
    EXPECT_EQ(d.config.cadence_writes, 5);
    EXPECT_EQ(d.config.cadence_digest, 0x2A52E5D8u);
    // At INT32_MAX another addition would be signed overflow, so both counters must stay at the
    // top. The drill count goes back to 0 because a full week would refuse the drill before any xp
    // was added.
    d.config.cadence_ticks = INT32_MAX;
    d.config.xp = INT32_MAX;
    d.config.weekly_drills_done = 0;
    d.record_cadence_write("");
    EXPECT_TRUE(d.complete_weekly_drill());
    EXPECT_EQ(d.config.cadence_ticks, INT32_MAX);
    EXPECT_EQ(d.config.xp, INT32_MAX);
}

TEST(MilestonesTacticsBootProbeDirector, SummariesAndAuditDocument) {
    MilestonesTacticsBootProbeDirector d;
    auto doc = nlohmann::json::parse(d.run_audit_json());
    // The audit's format name is longer than the snapshot's magic, which is just MTBP1, so the two
    // strings are not interchangeable.
    EXPECT_EQ(doc["format"], "QUORMTBP1");
    EXPECT_EQ(doc["wave"], 115);
    EXPECT_EQ(doc["totalSourceLinesPorted"], 4187);
    EXPECT_EQ(doc["milestones"]["catalogDomains"], 24);
    EXPECT_EQ(doc["milestones"].size(), 10u);
    EXPECT_EQ(doc["tactics"].size(), 5u);
    EXPECT_EQ(doc["boot"].size(), 7u);
    EXPECT_EQ(doc["probe"].size(), 9u);
    // The colour is written as a decimal number: 0xF8FAFC is 248 * 65536 + 250 * 256 + 252 =
    // 16317180.
    EXPECT_EQ(doc["boot"]["kitTextRgb"], 16317180);
    EXPECT_EQ(doc["boot"]["flRecoveryHash"], "#football-life?view=development");
    // These two settings are kept out of the audit document on purpose of its fixed shape: the
    // probe section has nine members, and neither is one of them.
    EXPECT_FALSE(doc["probe"].contains("zavoniElevation"));
    EXPECT_FALSE(doc["probe"].contains("weatherDetail"));
    EXPECT_EQ(doc["probe"]["rngSamplesRecorded"], 12);
    EXPECT_EQ(doc["probe"]["presentationProbeDue"], true);
    // The raw text is searched because a parsed 45 and 45.0 compare equal; this pins the written
    // decimal point.
    EXPECT_NE(d.run_audit_json().find("\"inspectFovDeg\": 45.0"), std::string::npos);

    // A treatment that is not in the table still produces a complete document, with cost 0, and
    // the overall result turns false.
    d.config.medical_treatment_id = "unknown";
    doc = nlohmann::json::parse(d.run_audit_json());
    EXPECT_EQ(doc["milestones"]["treatmentCost"], 0);
    EXPECT_EQ(doc["allChecksPassed"], false);
    // Starting afresh removes the unknown treatment, so the next failed result can only come from
    // the kit colour.
    d = MilestonesTacticsBootProbeDirector{};
    d.config.kit_text_hex = "#f8fafz";
    doc = nlohmann::json::parse(d.run_audit_json());
    EXPECT_EQ(doc["boot"]["kitTextValid"], false);
    EXPECT_EQ(doc["boot"]["kitTextRgb"], 0);
    EXPECT_EQ(doc["allChecksPassed"], false);

    d = MilestonesTacticsBootProbeDirector{};
    // Frame 0 and a negative frame are not due, so the rule cannot be a bare remainder test, which
    // frame 0 would pass for any interval.
    for (int frame : {0, 130, -120}) {
        d.config.presentation_probe_frame = frame;
        EXPECT_FALSE(d.active_probe_summary().presentation_probe_due) << frame;
    }
    // Negative ticks count as no samples instead of giving a negative number.
    d.config.cadence_ticks = -50;
    EXPECT_EQ(d.active_probe_summary().rng_samples_recorded, 0);
    ASSERT_TRUE(d.apply_preset("fl-reload-fence-draft-corrupt"));
    const auto boot = d.active_boot_summary();
    EXPECT_TRUE(boot.draft_purged);
    // The route matches what the recovery lookup gives for training with its flag set.
    EXPECT_EQ(boot.fl_recovery_route, "#football-life?view=development&training=cancelled");
    EXPECT_EQ(boot.frame_perf_frames, 600);
    // Invalid UTF-8 reaching a text through an edit still gives a document.
    d.config.formation = "\xFF\xFE";
    EXPECT_TRUE(nlohmann::json::accept(d.run_audit_json()));
}

TEST(MilestonesTacticsBootProbeSnapshot, DefaultLayoutSizeAndRoundTrips) {
    const auto bytes = MilestonesTacticsBootProbeDirector{}.serialize_binary();
    ASSERT_EQ(bytes.size(), 246u);
    // The five magic bytes are followed by a four-byte length, low byte first: 0x18 is 24, the
    // length of the default preset id, which therefore fills bytes 9 to 32.
    const std::vector<std::uint8_t> head = {0x4D, 0x54, 0x42, 0x50, 0x31, 0x18, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 9), head);
    EXPECT_EQ(std::string(bytes.begin() + 9, bytes.begin() + 33), "fl-drill-tactics-boot-ok");
    MilestonesTacticsBootProbeDirector rain;
    // The reader starts from a different preset, and the result must equal a default config, so no
    // old value may survive a successful read.
    ASSERT_TRUE(rain.apply_preset("tactics-transient-rain-probe"));
    ASSERT_TRUE(rain.deserialize_binary(bytes.data(), bytes.size()));
    EXPECT_EQ(rain.config, MilestonesTacticsBootProbeConfig{});
    for (const std::string& id : MilestonesTacticsBootProbeDirector::available_presets()) {
        MilestonesTacticsBootProbeDirector src, dst;
        ASSERT_TRUE(src.apply_preset(id));
        const auto b = src.serialize_binary();
        ASSERT_TRUE(dst.deserialize_binary(b.data(), b.size())) << id;
        EXPECT_EQ(dst.config, src.config) << id;
    }
}

TEST(MilestonesTacticsBootProbeSnapshot, RefusalsLeaveTheConfigUnchanged) {
    const auto bytes = MilestonesTacticsBootProbeDirector{}.serialize_binary();
    MilestonesTacticsBootProbeDirector d;
    ASSERT_TRUE(d.apply_preset("fl-hyperbaric-oop-penalty"));
    const MilestonesTacticsBootProbeConfig before = d.config;
    // Every length short of the full 246 bytes must be refused, wherever the cut falls.
    for (std::size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(d.deserialize_binary(bytes.data(), n)) << n;
    // One string differs in its last character and the other only in letter case, so the magic has
    // to match byte for byte.
    for (const char* magic : {"MTBP0", "mtbp1"}) {
        auto bad = bytes;
        std::copy(magic, magic + 5, bad.begin());
        EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size())) << magic;
    }
    // Each of the six doubles (the last 48 bytes) as a NaN.
    for (std::size_t k = 0; k < 6; ++k) {
        auto bad = bytes;
        // The doubles start at 246 - 48 = 198 and lie 8 bytes apart, so k = 5 lands on 238, the
        // last one. The NaN bytes are in the same low-byte-first order as the lengths.
        const std::size_t at = bytes.size() - 48 + 8 * k;
        const std::uint8_t quiet_nan[8] = {0, 0, 0, 0, 0, 0, 0xF8, 0x7F};
        std::copy(quiet_nan, quiet_nan + 8, bad.begin() + static_cast<std::ptrdiff_t>(at));
        EXPECT_FALSE(d.deserialize_binary(bad.data(), bad.size())) << k;
    }
    auto long_id = bytes;
    // Byte 5 is the low byte of the id's length. 129 is one over the limit of 128, though that
    // many bytes do follow in the buffer.
    long_id[5] = 129;
    EXPECT_FALSE(d.deserialize_binary(long_id.data(), long_id.size()));
    // The comparison comes after all the refused reads, so none of them may have written even one
    // field.
    EXPECT_EQ(d.config, before);
}

TEST(MilestonesTacticsBootProbeSnapshot, ReaderClampsAndWriterCuts) {
    MilestonesTacticsBootProbeDirector src;
    // The values here lie outside what the reader accepts, apart from the digest and the field of
    // view, which must come back exactly.
    src.config.preset_id = std::string(129, 'p');
    src.config.fatigue_pct = 500;
    src.config.drill_stat = 10;
    src.config.frame_perf_frames = 9000;
    src.config.defensive_depth = 0;
    src.config.cadence_digest = 0xFFFFFFFFu;
    src.config.inspect_fov_deg = 1e308;  // finite doubles are taken as they are
    auto bytes = src.serialize_binary();
    // The writer cuts the id itself: 24 bytes become 128, not 129, for 350 in total.
    EXPECT_EQ(bytes.size(), 246u - 24u + 128u);
    MilestonesTacticsBootProbeDirector d;
    ASSERT_TRUE(d.deserialize_binary(bytes.data(), bytes.size()));
    // This id names no preset and is still accepted, so the reader does not look ids up.
    EXPECT_EQ(d.config.preset_id, std::string(128, 'p'));
    EXPECT_EQ(d.config.fatigue_pct, 100);
    EXPECT_EQ(d.config.drill_stat, 40);
    EXPECT_EQ(d.config.frame_perf_frames, 7200);
    EXPECT_EQ(d.config.defensive_depth, 1);
    EXPECT_EQ(d.config.cadence_digest, 0xFFFFFFFFu);
    // The 10..90 limit of clamp_inspect_fov is not applied on reading, so code that uses the field
    // must clamp it there.
    EXPECT_EQ(d.config.inspect_fov_deg, 1e308);

    // Bool bytes 2 and 255 read as true: out_of_position follows the three ints after the two texts.
    MilestonesTacticsBootProbeDirector plain;
    auto flags = plain.serialize_binary();
    // The sum is 124: 5 magic bytes, 28 for the id with its four-byte length, then the fields up
    // to the flag. Default texts of another length would move it.
    const std::size_t oop = 5 + 28 + 18 + 12 + 28 + 9 + 12 + 12;
    // This guards the offset: the flag is false by default, so a byte other than 0 means the
    // layout has shifted.
    ASSERT_EQ(flags[oop], 0);
    for (std::uint8_t v : {std::uint8_t{2}, std::uint8_t{255}}) {
        flags[oop] = v;
        ASSERT_TRUE(d.deserialize_binary(flags.data(), flags.size()));
        EXPECT_TRUE(d.config.out_of_position);
    }
    // An empty preset id is accepted; extra bytes at the end are ignored.
    plain.config.preset_id.clear();
    auto empty = plain.serialize_binary();
    empty.insert(empty.end(), 7, 0x55);
    ASSERT_TRUE(d.deserialize_binary(empty.data(), empty.size()));
    EXPECT_EQ(d.config.preset_id, "");
}

TEST(MilestonesTacticsBootProbePreview, TwelveTaggedBoxesWithTheirHeights) {
    Scene scene;
    scene.spawn_mesh("Near", Transform64{}, MeshRef{}, MaterialPbr{});
    // The tag differs from a near match only by its ending, and the next entity has an empty tag.
    // Staging must leave both alone, so tags have to be compared whole and not by prefix.
    scene.get(scene.spawn_mesh("NearTag", Transform64{}, MeshRef{}, MaterialPbr{}))->tag =
        "JovMilestonesTacticsBootProbe3";
    scene.get(scene.spawn_mesh("Empty", Transform64{}, MeshRef{}, MaterialPbr{}))->tag = "";
    MilestonesTacticsBootProbeDirector d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(career_labs_test::tagged(scene, MilestonesTacticsBootProbeDirector::kSceneTag).size(), 12u);
    // Three entities that were there before plus twelve boxes make 15, even after staging twice.
    EXPECT_EQ(scene.entities.size(), 15u);
    for (const Entity* e : career_labs_test::tagged(scene, MilestonesTacticsBootProbeDirector::kSceneTag)) {
        EXPECT_FLOAT_EQ(e->material.metallic, 0.25f) << e->name;
        EXPECT_FLOAT_EQ(e->material.roughness, 0.35f) << e->name;
    }
    // The height is the box's y scale, read from the scene at each call, so it follows every
    // restaging below.
    const auto height = [&](std::string_view name) { return career_labs_test::named(scene, name)->transform.scale.y; };
    EXPECT_FLOAT_EQ(height("MTBP_FL_WeeklyDrillTower"), 1.15f);
    EXPECT_FLOAT_EQ(height("MTBP_FL_MedicalChamber"), 1.2f);
    EXPECT_FLOAT_EQ(height("MTBP_Tactics_SlotOvrPillar"), 2.65f);
    EXPECT_FLOAT_EQ(height("MTBP_Probe_CadenceFnvTower"), 1.76f);
    EXPECT_FLOAT_EQ(height("MTBP_Probe_RainWeatherColumn"), 0.4f);
    EXPECT_NEAR(career_labs_test::named(scene, "MTBP_Tactics_DefDepthRail")->transform.position.z, 1.512, 1e-6);
    EXPECT_DOUBLE_EQ(career_labs_test::named(scene, "MTBP_Probe_ZavoniCamOrb")->transform.position.y, 1.75);

    // Both rows fit a height of 0.5 + 0.025 * fatigue: 59 gives 1.975 and 60 gives 2.0. The colour
    // does not change gradually but jumps at 60, where red goes from 0.2 to 0.95.
    const struct {
        int fatigue;
        float h, red;
    } chambers[] = {{59, 1.975f, 0.2f}, {60, 2.0f, 0.95f}};
    for (const auto& c : chambers) {
        d.config.fatigue_pct = c.fatigue;
        apply_staging_plan(scene, d.staging_plan());
        EXPECT_FLOAT_EQ(height("MTBP_FL_MedicalChamber"), c.h) << c.fatigue;
        EXPECT_FLOAT_EQ(career_labs_test::named(scene, "MTBP_FL_MedicalChamber")->material.base_color[0], c.red);
    }
    d.config.cadence_ticks = 900;
    // A NaN in the config must not reach a transform. The elevation falls back to 0.25 and the
    // rain to 0, so the orb and the column keep the places and sizes they had with the default
    // config.
    d.config.zavoni_elevation = std::nan("");
    d.config.rain_intensity = std::nan("");
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_FLOAT_EQ(height("MTBP_Probe_CadenceFnvTower"), 2.4f);
    EXPECT_DOUBLE_EQ(career_labs_test::named(scene, "MTBP_Probe_ZavoniCamOrb")->transform.position.y, 1.75);
    EXPECT_FLOAT_EQ(height("MTBP_Probe_RainWeatherColumn"), 0.4f);
    EXPECT_EQ(career_labs_test::tagged(scene, MilestonesTacticsBootProbeDirector::kSceneTag).size(), 12u);
}

}  // namespace
}  // namespace quor::jov
