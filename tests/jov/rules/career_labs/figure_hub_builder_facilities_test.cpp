// The figure, hub, builder and facilities lab: rules, actions, preset audits, the "QUORFHBF1" snapshot and the
// preview.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_director.h"
#include "tests/jov/rules/career_labs/career_labs_test_support.h"

namespace quor::jov {
namespace {

using FigureHubBuilderFacilitiesLab = FigureHubBuilderFacilitiesDirector;

// The functions under test are static and take plain values, so each row stands alone with no
// director or config behind it.
TEST(FigureHubBuilderFacilitiesRules, MeshClassesAndGoalkeeperClips) {
    const struct {
        // Letter case does not matter: CH38_SHIRT and ch38_hair both match. The name short_shirt
        // contains "short" yet must come out as shirt, so a loose test for shorts placed before
        // the shirt test would break it. A cape gives other while a face gives body, so the two
        // results must stay distinct.
        std::string_view name, part;
    } meshes[] = {{"CH38_SHIRT", "shirt"},       {"ch38_eyelashes", "eyelash_or_beard"}, {"ch38_shoes", "boots"},
                  {"ch38_hair", "hair"},         {"short_shirt", "shirt"},               {"ch38_cape", "other"},
                  {"face_01", "body"},           {"ch38_pants", "shorts"},               {"Sock_L", "socks"}};
    for (const auto& m : meshes) EXPECT_EQ(FigureHubBuilderFacilitiesLab::classify_character_mesh_part(m.name), m.part) << m.name;
    // The __M suffix appears when clip and target differ in sign: spread with clip 1 and target -1
    // gives gk_idle__M, with target 1 plain gk_idle. The last row has the same mismatch, but with
    // side 0 and height 0 the name stays plain.
    const struct {
        int side, height;
        std::string_view archetype;
        int clip, target;
        std::string_view name;
    } clips[] = {
        {1, 1, "dive", -1, -1, "gk_dive_save"}, {-1, -1, "dive", 1, -1, "gk_block__M"},
        {1, 0, "spread", 1, 1, "gk_idle"},      {1, 0, "spread", 1, -1, "gk_idle__M"},
        {0, 0, "dive", 0, 0, "gk_idle"},        {0, 0, "dive", 1, -1, "gk_idle"},
    };
    for (const auto& c : clips)
        EXPECT_EQ(FigureHubBuilderFacilitiesLab::resolve_gk_clip_name(c.side, c.height, c.archetype, c.clip, c.target), c.name);
    // With all three flags false the hair is hidden, and raising the second flag alone shows it,
    // yet all three true hides it again. The answer is therefore neither a plain "and" nor a plain
    // "or" of the flags.
    EXPECT_TRUE(FigureHubBuilderFacilitiesLab::should_hide_character_hair_mesh(true, true, true));
    EXPECT_TRUE(FigureHubBuilderFacilitiesLab::should_hide_character_hair_mesh(false, false, false));
    EXPECT_FALSE(FigureHubBuilderFacilitiesLab::should_hide_character_hair_mesh(false, true, false));
}

TEST(FigureHubBuilderFacilitiesRules, ClipSteppingAndNumbers) {
    // Times are seconds and the range is in frames, so 0 to 30 at 30 fps spans one second. Looping
    // wraps 1.2 to 0.2 and, playing backwards, -0.2 to 0.8. Without looping, 1.5 is held at the
    // end, 1.0, and -1.0 at the start, 0, and both ask for a pause. The odd digits of the first
    // result are what 1.2 - 1.0 leaves in a double.
    const struct {
        double time;
        int start, end;
        double fps, speed;
        bool loop;
        double out;
        bool paused;
    } rows[] = {
        {1.2, 0, 30, 30.0, 1.0, true, 0.19999999999999996, false}, {1.5, 0, 30, 30.0, 1.0, false, 1.0, true},
        {-0.2, 0, 30, 30.0, -1.0, true, 0.8, false},                {0.5, 0, 30, 30.0, 1.0, true, 0.5, false},
        {5.0, 0, 3, 0.0, 1.0, false, 3.0, true},  // fps 0 counts as 1
        {2.5, 2, 2, 1.0, 1.0, true, 2.5, false},  // equal frames: span 1 / fps
        {-1.0, 0, 30, 30.0, -1.0, false, 0.0, true},
    };
    for (const auto& r : rows) {
        // The start value -9 lies outside the expected results, so a row fails if the function
        // leaves the time unwritten.
        double out = -9.0;
        bool paused = false;
        FigureHubBuilderFacilitiesLab::advance_clip_range_time(r.time, r.start, r.end, r.fps, r.speed, r.loop, out, paused);
        EXPECT_DOUBLE_EQ(out, r.out) << r.time;
        EXPECT_EQ(paused, r.paused) << r.time;
    }
    // The three results fit 0.42 + 0.58x with x held to 0.72..1: 0.8 gives 0.884, 0.5 counts as
    // 0.72 and gives 0.8376, and 2.0 counts as 1 and gives 1.
    EXPECT_DOUBLE_EQ(FigureHubBuilderFacilitiesLab::compute_pass_leg_foot_retention(0.8), 0.884);
    EXPECT_DOUBLE_EQ(FigureHubBuilderFacilitiesLab::compute_pass_leg_foot_retention(0.5), 0.8376);
    EXPECT_DOUBLE_EQ(FigureHubBuilderFacilitiesLab::compute_pass_leg_foot_retention(2.0), 1.0);
    // These two checks only place the scores on either side of 120: white against dark blue above
    // it, two close reds below it. Exact scores are pinned through the Hub notes of the presets.
    EXPECT_GT(FigureHubBuilderFacilitiesLab::compute_kit_contrast_score(0xFFFFFF, 0x1E3A8A), 120.0);
    EXPECT_LT(FigureHubBuilderFacilitiesLab::compute_kit_contrast_score(0xCC2222, 0xB91C1C), 120.0);
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::build_career_sim_request_key(42, 7, "fx-104"), "42:7:fx-104");
    // A negative first number is written as the word local, so a career without a stored id still
    // gets a usable key.
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::build_career_sim_request_key(-1, 1, "fx-local-1"), "local:1:fx-local-1");
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::resolve_builder_kit_text_hex(0xF8FAFC), "#111827");
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::resolve_builder_kit_text_hex(0x1E293B), "#ffffff");
    // The byte above the 24 colour bits must not affect the ink: 0xFF1E293B gives the same white
    // text as 0x1E293B.
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::resolve_builder_kit_text_hex(0xFF1E293B), "#ffffff");
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::facility_catalog_price("Gym"), 0);
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::facility_catalog_price("atk-coach"), 9000);
    // The shortfall is the second amount less the first, and equal amounts leave nothing missing.
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::compute_termination_shortfall(50000, 200000), 150000);
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::compute_termination_shortfall(9000, 9000), 0);
    // 2147483647 - (-2147483648) is 4294967295, which is -1 in 32 bits, and a result below zero is
    // reported as 0.
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::compute_termination_shortfall(INT32_MIN, INT32_MAX), 0);  // wraps to a negative value
    // Unlike the shortfall, this sum saturates. The first two amounts add and the last two
    // subtract, so twice INT32_MAX is held at INT32_MAX and minus twice INT32_MAX at INT32_MIN.
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::compute_builder_available_budget(INT32_MAX, INT32_MAX, 0, 0), INT32_MAX);
    EXPECT_EQ(FigureHubBuilderFacilitiesLab::compute_builder_available_budget(0, 0, INT32_MAX, INT32_MAX), INT32_MIN);
}

// Every preset is run through the whole audit, so a change to one rule shows up here as a changed
// note or summary field.
TEST(FigureHubBuilderFacilitiesDirector, NotesAndSummariesOfThePresets) {
    // The stepped times and pause flags are results the clip stepping table also covers: a forward
    // wrap, a stop at the end, a backward wrap and a time left alone.
    const struct {
        std::string_view id;
        std::vector<std::string> notes;
        double stepped;
        bool paused;
        int secondary;
        bool shifted, regression, can_add;
    } rows[] = {
        {"figure-dive-hub-builder-ok",
         {"Figure: part=shirt gk=gk_dive_save", "Hub: contrast=616 key=42:7:fx-104",
          "Builder: avail=63000 ink=#111827 err=none", "Facilities: buy=OK termShortfall=150000"},
         0.19999999999999996, false, 2, false, false, true},
        {"figure-gk-mirror-kit-clash",
         {"Figure: part=eyelash_or_beard gk=gk_block__M", "Hub: contrast=36 key=99:12:fx-208",
          "Builder: avail=39500 ink=#ffffff err=similar_taken", "Facilities: buy=OK termShortfall=10500"},
         1.0, true, 4, true, true, true},
        {"figure-one-on-one-builder-cap32",
         {"Figure: part=hair gk=gk_idle", "Hub: contrast=560 key=7:31:fx-305",
          "Builder: avail=54000 ink=#111827 err=forbidden", "Facilities: buy=BLOCKED termShortfall=0"},
         0.8, false, 0, true, false, false},
        {"figure-boots-local-hub-place-only",
         {"Figure: part=boots gk=gk_idle", "Hub: contrast=435 key=local:1:fx-local-1",
          "Builder: avail=5000 ink=#ffffff err=place_only", "Facilities: buy=BLOCKED termShortfall=0"},
         0.5, false, 4, false, false, false},
    };
    for (const auto& r : rows) {
        // A new director for each row keeps values of an earlier preset from hiding a field that
        // the next preset fails to set.
        FigureHubBuilderFacilitiesLab d;
        ASSERT_TRUE(d.apply_preset(r.id));
        const auto report = d.run_audit();
        // The notes are compared as one list, so their order, figure, hub, builder, facilities, is
        // fixed along with the wording.
        EXPECT_EQ(report.notes, r.notes) << r.id;
        // A blocked purchase or a rejected kit or name is an outcome the lab reports, not a failed
        // check, so the audit passes even for presets that contain one.
        EXPECT_TRUE(report.all_checks_passed) << r.id;
        EXPECT_NEAR(report.figure.stepped_clip_time_sec, r.stepped, 1e-12) << r.id;
        EXPECT_EQ(report.figure.clip_should_pause, r.paused) << r.id;
        EXPECT_EQ(report.builder.resolved_secondary_kit_index, r.secondary) << r.id;
        EXPECT_EQ(report.builder.secondary_kit_auto_shifted, r.shifted) << r.id;
        EXPECT_EQ(report.facilities.dependent_regression_active, r.regression) << r.id;
        EXPECT_EQ(report.builder.can_add_candidate, r.can_add) << r.id;
    }
    FigureHubBuilderFacilitiesLab d;
    ASSERT_TRUE(d.apply_preset("figure-gk-mirror-kit-clash"));
    // This is the preset whose Hub note gives a contrast of 36, so the warning flag and the note
    // must agree.
    EXPECT_TRUE(d.active_hub_summary().kit_clash_warning);
    ASSERT_TRUE(d.apply_preset("figure-one-on-one-builder-cap32"));
    // The summary gives the receipt count after clamping, and at 96 the cap flag is set with it.
    EXPECT_EQ(d.active_hub_summary().clamped_receipt_count, 96);
    EXPECT_TRUE(d.active_hub_summary().receipts_at_cap);
    ASSERT_TRUE(d.apply_preset("figure-boots-local-hub-place-only"));
    EXPECT_TRUE(d.active_figure_summary().hair_hidden);
    // This agrees with the preset's Facilities note, which reports a termination shortfall of 0.
    EXPECT_TRUE(d.active_facilities_summary().can_afford_termination);
}

TEST(FigureHubBuilderFacilitiesDirector, PresetsKitWrapAndActions) {
    FigureHubBuilderFacilitiesLab d;
    EXPECT_EQ(d.config, FigureHubBuilderFacilitiesConfig{});
    const FigureHubBuilderFacilitiesConfig fresh = d.config;
    // Preset ids are matched exactly: an empty id and one differing only in letter case are both
    // refused, and the config must stay as it was.
    EXPECT_FALSE(d.apply_preset(""));
    EXPECT_FALSE(d.apply_preset("Figure-Dive-Hub-Builder-OK"));
    EXPECT_EQ(d.config, fresh);
    // A count below two is treated as two kits. Primary and secondary both sit on 0, so the
    // secondary shifts to 1, an index outside the stored count of 1.
    d.config.builder_kit_count = 1;
    d.config.builder_primary_kit_index = 0;
    d.config.builder_secondary_kit_index = 0;
    EXPECT_EQ(d.active_builder_summary().resolved_secondary_kit_index, 1);
    d.config.builder_kit_count = 8;
    // Negative indices wrap from the end: -1 among 8 kits is 7. The primary is still 0, so no
    // shift follows.
    d.config.builder_secondary_kit_index = -1;
    EXPECT_EQ(d.active_builder_summary().resolved_secondary_kit_index, 7);
    // The kit edits above must be undone before the actions, whose expected totals depend on the
    // starting config.
    ASSERT_TRUE(d.reset());

    EXPECT_TRUE(d.purchase_target_facility());
    EXPECT_EQ(d.config.facilities_club_budget, 38000);
    EXPECT_TRUE(d.config.facilities_target_owned);
    EXPECT_EQ(d.config.facilities_owned_count, 4);
    // The target is owned by now, so a second purchase is refused and must not charge the budget
    // again.
    EXPECT_FALSE(d.purchase_target_facility());
    EXPECT_EQ(d.config.facilities_club_budget, 38000);

    // A draft moves two fields together, the owned count and the money spent; changing one without
    // the other would put the squad and its budget out of step.
    EXPECT_TRUE(d.draft_one_builder_player());
    EXPECT_EQ(d.config.builder_owned_count, 19);
    EXPECT_EQ(d.config.builder_spent, 45500);
    ASSERT_TRUE(d.apply_preset("figure-one-on-one-builder-cap32"));
    // The copy covers the whole config, so a refused draft has to leave every field alone, not
    // just the squad count.
    const FigureHubBuilderFacilitiesConfig full = d.config;
    EXPECT_FALSE(d.draft_one_builder_player());
    EXPECT_EQ(d.config, full);
}

// Kit indices wrap into 0..count-1 whatever the count: a count near 2^31 once overflowed the wrap's sum
// (1 + 2147483647) and gave a negative secondary kit.
TEST(FigureHubBuilderFacilitiesDirector, KitWrapStaysInRangeForEveryCount) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Each index is wrapped first and the two are compared afterwards. With 8 kits INT_MIN wraps
    // to 0 and INT_MAX to 7, which differ, so 7 stands; INT_MAX and -1 both wrap to 7, so the
    // secondary moves on to 0. With two kits, 3 becomes 1 and 4 becomes 0, again no clash.
    const struct {
        std::int32_t count, primary, secondary;
        bool shifted;
        std::int32_t resolved;
    } rows[] = {
        {kMax, 1, 1, true, 2},                // the fuzzer's case
        {kMax, kMax - 1, -1, true, 0},        // both wrap to the last kit, the shift wraps to the first
        {kMax, kMin, 0, false, 0},            // INT_MIN wraps to kMax - 1
        {kMax, 0, kMin, false, kMax - 1},
        {kMin, 3, 4, false, 0},               // a negative count is two kits
        {8, kMin, kMax, false, 7},
        {8, kMax, -1, true, 0},
    };
    for (const auto& r : rows) {
        FigureHubBuilderFacilitiesLab d;
        // Fields are set directly, without passing through the snapshot reader's limit, so the
        // summary has to cope with any count by itself.
        d.config.builder_kit_count = r.count;
        d.config.builder_primary_kit_index = r.primary;
        d.config.builder_secondary_kit_index = r.secondary;
        const BuilderSummary s = d.active_builder_summary();
        EXPECT_EQ(s.secondary_kit_auto_shifted, r.shifted) << r.count << " " << r.primary << " " << r.secondary;
        EXPECT_EQ(s.resolved_secondary_kit_index, r.resolved) << r.count << " " << r.primary << " " << r.secondary;
    }
}

// The snapshot reader holds the kit count to the list's largest size; every other number stays as stored.
TEST(FigureHubBuilderFacilitiesSnapshot, KitCountIsHeldToTheListSize) {
    const struct {
        std::int32_t stored, read;
    } rows[] = {{std::numeric_limits<std::int32_t>::max(), kFigureHubBuilderFacilitiesMaxKitCount},
                {kFigureHubBuilderFacilitiesMaxKitCount + 1, kFigureHubBuilderFacilitiesMaxKitCount},
                {kFigureHubBuilderFacilitiesMaxKitCount, kFigureHubBuilderFacilitiesMaxKitCount},
                {8, 8},
                {-5, 0},
                {std::numeric_limits<std::int32_t>::min(), 0}};
    for (const auto& r : rows) {
        FigureHubBuilderFacilitiesLab src, dst;
        src.config.builder_kit_count = r.stored;
        // Equal indices force the shift, so the summary below exercises the wrap with the count as
        // it was read back.
        src.config.builder_primary_kit_index = 1;
        src.config.builder_secondary_kit_index = 1;
        const auto bytes = src.serialize_binary();
        ASSERT_TRUE(dst.deserialize_binary(bytes.data(), bytes.size())) << r.stored;
        EXPECT_EQ(dst.config.builder_kit_count, r.read) << r.stored;
        const BuilderSummary s = dst.active_builder_summary();
        EXPECT_GE(s.resolved_secondary_kit_index, 0) << r.stored;
        // A count of 0 still resolves as two kits, so the upper bound is never less than 2:
        // indices 1 and 1 shift to 0.
        EXPECT_LT(s.resolved_secondary_kit_index, std::max(r.read, 2)) << r.stored;
        // Only the kit count is replaced in this copy, so comparing whole configs proves the
        // reader altered no other field.
        auto held = src.config;
        held.builder_kit_count = r.read;
        EXPECT_EQ(dst.config, held) << r.stored;
    }
}

TEST(FigureHubBuilderFacilitiesAudit, DocumentMembers) {
    FigureHubBuilderFacilitiesLab d;
    const auto doc = nlohmann::json::parse(d.run_audit_json());
    EXPECT_EQ(doc["format"], "QUORFHBF1");
    EXPECT_EQ(doc["totalSourceLinesPorted"], 3927);
    EXPECT_EQ(doc["figure"]["poseBoneCount"], 22);
    EXPECT_EQ(doc["builder"]["maxSquadSize"], 32);
    EXPECT_EQ(doc["facilities"]["catalogCount"], 12);
    // The sizes pin the shape of the document: adding or dropping a member in a section fails
    // here, even if no check names that member.
    EXPECT_EQ(doc["notes"].size(), 4u);
    EXPECT_EQ(doc["figure"].size(), 8u);
    EXPECT_EQ(doc["hub"].size(), 6u);
    EXPECT_EQ(doc["builder"].size(), 7u);
    EXPECT_EQ(doc["facilities"].size(), 6u);
    EXPECT_EQ(doc.size(), 9u);
    // JSON has no infinity, and 0xC3 opens a two-byte UTF-8 sequence that never finishes, on which
    // the library's dump throws by default. The audit must still return text that parses.
    d.config.clip_time_sec = std::numeric_limits<double>::infinity();
    d.config.gk_archetype = "\xC3";
    EXPECT_TRUE(nlohmann::json::accept(d.run_audit_json()));
}

TEST(FigureHubBuilderFacilitiesSnapshot, DefaultSizeRoundTripsAndRefusals) {
    const auto bytes = FigureHubBuilderFacilitiesLab{}.serialize_binary();
    ASSERT_EQ(bytes.size(), 245u);
    // The nine magic characters come first with no length before them, so the first text's length
    // starts at byte 9.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 9), "QUORFHBF1");
    for (const std::string& id : FigureHubBuilderFacilitiesLab::available_presets()) {
        FigureHubBuilderFacilitiesLab src, dst;
        ASSERT_TRUE(src.apply_preset(id));
        // The target starts from another preset's values, so a field the reader skipped would
        // usually show up as a difference.
        ASSERT_TRUE(dst.apply_preset("figure-gk-mirror-kit-clash"));
        const auto b = src.serialize_binary();
        ASSERT_TRUE(dst.deserialize_binary(b.data(), b.size())) << id;
        EXPECT_EQ(dst.config, src.config) << id;
    }
    FigureHubBuilderFacilitiesLab d;
    ASSERT_TRUE(d.apply_preset("figure-boots-local-hub-place-only"));
    const FigureHubBuilderFacilitiesConfig before = d.config;
    // Every shorter prefix, from empty to one byte short, must be refused.
    for (std::size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(d.deserialize_binary(bytes.data(), n)) << n;
    FigureHubBuilderFacilitiesLab nan_src;
    // The audit tolerates a number that is not finite, but the snapshot reader refuses a NaN.
    nan_src.config.clip_speed = std::nan("");
    auto b = nan_src.serialize_binary();
    EXPECT_FALSE(d.deserialize_binary(b.data(), b.size()));
    auto long_text = bytes;
    // Lengths are stored low byte first, so 0x2C and 0x01 read as 44 + 256 = 300, above the
    // 256-byte text limit and longer than the entire snapshot.
    long_text[9] = 0x2C;  // 300
    long_text[10] = 0x01;
    EXPECT_FALSE(d.deserialize_binary(long_text.data(), long_text.size()));
    auto magic = bytes;
    // Byte 8 is the last magic character, so this changes only the format's trailing digit.
    magic[8] = '2';
    EXPECT_FALSE(d.deserialize_binary(magic.data(), magic.size()));
    // One comparison covers all the refusals above: the reader may not leave a partly read config
    // behind when it fails.
    EXPECT_EQ(d.config, before);

    // Texts are cut to 256 bytes; no other range is checked; extra bytes are ignored.
    FigureHubBuilderFacilitiesLab big;
    big.config.figure_mesh_name = std::string(300, 'm');
    big.config.builder_owned_count = 500;
    auto big_bytes = big.serialize_binary();
    // The default mesh name takes 10 bytes and the cut one 256, which gives 491 bytes; nothing
    // else changes size.
    EXPECT_EQ(big_bytes.size(), 245u - 10u + 256u);
    big_bytes.push_back(9);
    ASSERT_TRUE(d.deserialize_binary(big_bytes.data(), big_bytes.size()));
    EXPECT_EQ(d.config.figure_mesh_name, std::string(256, 'm'));
    EXPECT_EQ(d.config.builder_owned_count, 500);
}

TEST(FigureHubBuilderFacilitiesPreview, TwelveTaggedBoxes) {
    Scene scene;
    // This untagged entity must survive staging, which is why the scene ends with 13 entities and
    // not 12.
    scene.spawn_mesh("Keep", Transform64{}, MeshRef{}, MaterialPbr{});
    FigureHubBuilderFacilitiesLab d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // Staging the same plan again replaces the tagged boxes instead of adding twelve more.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    EXPECT_EQ(career_labs_test::tagged(scene, FigureHubBuilderFacilitiesLab::kSceneTag).size(), 12u);
    EXPECT_EQ(scene.entities.size(), 13u);
    // The name is looked up at each use, so checks made after restaging read the entities then in
    // the scene.
    const auto box = [&](std::string_view name) { return career_labs_test::named(scene, name); };
    // Colour bytes are divided by 255 with no gamma step: a red byte of 0x1E is 30 and gives
    // 30/255.
    EXPECT_FLOAT_EQ(box("FhbfHubAwaySwatch")->material.base_color[0], 30.0f / 255.0f);
    EXPECT_FLOAT_EQ(box("FhbfBuilderSquadTower")->transform.scale.y, 2.04f);
    // The centre rises 0.05 for each of 18 players, from 0.5 to 1.4.
    EXPECT_DOUBLE_EQ(box("FhbfBuilderSquadTower")->transform.position.y, 0.5 + 0.05 * 18.0);
    // The glow values are compared with a small tolerance because they are held as floats.
    EXPECT_NEAR(box("FhbfTerminationBudgetGate")->material.emissive[0], 1.536f, 1e-5);
    EXPECT_FLOAT_EQ(box("FhbfFacilityPavilion")->material.roughness, 0.25f);
    ASSERT_TRUE(d.apply_preset("figure-gk-mirror-kit-clash"));
    // The boxes hold values from when they were staged, so a preset change shows only after the
    // plan is applied again.
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_NEAR(box("FhbfAnimatedFigureMannequin")->material.emissive[1], 0.84f, 1e-5);
    EXPECT_NEAR(box("FhbfHubContrastReceiptGate")->material.emissive[0], 1.568f, 1e-5);
    EXPECT_FLOAT_EQ(box("FhbfVacancyRegressionBeacon")->material.roughness, 0.25f);
    EXPECT_FLOAT_EQ(box("FhbfBuilderKitGuard")->material.roughness, 0.25f);
    EXPECT_EQ(career_labs_test::tagged(scene, FigureHubBuilderFacilitiesLab::kSceneTag).size(), 12u);
}

}  // namespace
}  // namespace quor::jov
