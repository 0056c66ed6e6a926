/*
 * Checks the decor rules as plain functions first and then through the director, which holds a
 * config and answers from it. The rule tests use tables whose rows sit at the edges where an
 * answer changes. The director test applies presets or edits the config in place, asks for floor,
 * fit and arrow, and turns the config into a staging plan. One scene is kept across several
 * stagings.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/club/facility_decor_director.h"
#include "jov/rules/club/facility_decor_rules.h"
#include "jov/rules/common/fnv1a.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {
namespace {

const FacilityDeskAccessorySpec& accessory_row(const std::string& id) {
    for (const auto& a : all_facility_desk_accessories())
        if (a.id == id) return a;
    return all_facility_desk_accessories().front();
}
const FacilityDeskSurfaceSpec& surface_row(const std::string& id) {
    for (const auto& s : all_facility_desk_surfaces())
        if (s.id == id) return s;
    return all_facility_desk_surfaces().front();
}

// An iterator over const char* does not convert to std::string, so these braces select the
// vector's iterator-range constructor and not its list constructor.
std::vector<std::string> ids_of(std::initializer_list<const char*> ids) { return {ids.begin(), ids.end()}; }

TEST(FacilityDecorRules, FloorsAndPlacement) {
    // A height on a midpoint goes to the lower floor: 1.73 lies 1.73 from both 0.0 and 3.46 and
    // gives 0.0. At 9.77 the distance to 7.76 is 2.01 and to 11.76 is 1.99, so the upper one wins.
    // Values past either end take the end floor, and NaN or infinity gives 0.0.
    const std::pair<double, double> floors[] = {{-5.0, 0.0},   {1.73, 0.0},  {9.76, 7.76},
                                                {9.77, 11.76}, {100.0, 11.76}, {std::nan(""), 0.0},
                                                {std::numeric_limits<double>::infinity(), 0.0}};
    for (const auto& [y, floor] : floors) EXPECT_EQ(nearest_facility_floor_y(y), floor) << y;
    EXPECT_EQ(all_facility_desk_accessories().size(), 13u);
    EXPECT_EQ(all_facility_desk_surfaces().size(), 10u);
    EXPECT_EQ(accessory_row("tablet").facility_item_id, "facility-desk-tablet");
    const struct {
        const char* accessory;
        const char* surface;
        bool fits;
    } rows[] = {{"luxury-executive-computer", "president-executive", true},
                {"professional-dual-monitor", "media-workstation", true},
                {"tablet", "tactics-meeting-table", true},
                {"mini-pc-monitor", "finance-consultation", true},
                {"luxury-executive-computer", "owner-lounge-north", false},
                {"professional-dual-monitor", "owner-executive-desk", false}};
    for (const auto& r : rows)
        EXPECT_EQ(can_place_desk_accessory_on_surface(accessory_row(r.accessory), surface_row(r.surface)), r.fits)
            << r.accessory << " on " << r.surface;
    // Edits a copy of the tablet row, which fits this table above. Without categories it no longer
    // fits, so an empty list means no match, not a match with everything.
    FacilityDeskAccessorySpec bare = accessory_row("tablet");
    bare.categories.clear();
    EXPECT_FALSE(can_place_desk_accessory_on_surface(bare, surface_row("tactics-meeting-table")));
}

TEST(FacilityDecorRules, LineupAlignmentKeepsEveryOwnedId) {
    // Owned ids keep the plan's order, an unowned one leaves its place to an owned id the plan
    // does not name, and leftovers go to the end. Owned a, b with plan x, y, z, a: b takes the
    // place of x, y and z find nobody left, then a follows, giving b, a with one matched slot. A
    // repeated owned id is kept once.
    const struct {
        std::vector<std::string> owned, plan, aligned;
        bool modified;
        int slots;
    } rows[] = {
        {ids_of({"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11", "p12", "p13"}),
         ids_of({"p1", "p12", "p3", "p4", "p5", "p6", "p7", "p8", "p13", "p10", "p11"}),
         ids_of({"p1", "p12", "p3", "p4", "p5", "p6", "p7", "p8", "p13", "p10", "p11", "p2", "p9"}), true, 11},
        {ids_of({"a", "b", "c"}), ids_of({"c"}), ids_of({"c", "a", "b"}), true, 1},
        {ids_of({"a", "b"}), ids_of({"x", "b"}), ids_of({"a", "b"}), false, 1},
        {ids_of({"a", "b"}), ids_of({"x", "y"}), ids_of({"a", "b"}), false, 0},
        {ids_of({"a", "b"}), ids_of({"x", "y", "z", "a"}), ids_of({"b", "a"}), true, 1},
        {ids_of({"a", "b", "a"}), ids_of({"a"}), ids_of({"a", "b"}), true, 1},
        {{}, ids_of({"a"}), {}, false, 0},
    };
    for (const auto& r : rows) {
        const LineupAlignmentReport report = align_owned_player_ids_with_tactical_plan(r.owned, r.plan);
        EXPECT_EQ(report.aligned_ids, r.aligned);
        // Tells whether the result differs from the owned list, not whether a slot matched: plan
        // x, b matches one slot yet leaves a, b as it was.
        EXPECT_EQ(report.modified, r.modified);
        EXPECT_EQ(report.matched_slots, r.slots);
    }
}

TEST(FacilityDecorRules, NameGuardMoraleAndLocale) {
    // The literals are split because a hex escape takes in every hex digit after it: the e after
    // 9F and the 5 after BA would otherwise become part of the escape.
    EXPECT_EQ(normalize_person_name_key("Stra\xC3\x9F" "e-\xC3\x96l  N\xC2\xBA" "5"), "strasse ol n 5");
    EXPECT_EQ(normalize_person_name_key("\xC4\xB0STANBUL"), "istanbul");
    EXPECT_EQ(normalize_person_name_key("--"), "");
    // 811c9dc5 is the starting value of 32-bit FNV-1a, the hash of no bytes at all, so the dashes
    // never reach the hash.
    EXPECT_EQ(generated_name_fingerprint_hex("--"), "811c9dc5");
    char expected[16];
    std::snprintf(expected, sizeof expected, "%08x", fnv1a_u32("lukasz weiss"));
    EXPECT_EQ(generated_name_fingerprint_hex(kSampleDecorNameGuard), expected);
    EXPECT_EQ(normalize_person_name_key(kSampleDecorNameGuard), "lukasz weiss");

    // Values are first limited to 0..100 and then sorted into bands ending at 24, 42, 58, 78 and
    // 100; most rows test the last value of one band or the first of the next.
    const struct {
        int morale, value;
        const char* arrow;
    } rows[] = {{-10, 0, "strong_down"}, {24, 24, "strong_down"}, {25, 25, "down"},   {42, 42, "down"},
                {43, 43, "steady"},      {58, 58, "steady"},      {59, 59, "up"},     {78, 78, "up"},
                {79, 79, "strong_up"},   {150, 100, "strong_up"}};
    for (const auto& r : rows) {
        const FacilityMoraleArrowSpec s = evaluate_facility_morale_arrow(r.morale);
        EXPECT_EQ(s.value, r.value) << r.morale;
        EXPECT_EQ(s.arrow, r.arrow) << r.morale;
    }
    // The language code is matched with its case, so EN does not count as en and falls back to
    // tr-TR.
    const std::pair<const char*, const char*> locales[] = {
        {"en", "en-US"}, {"es", "es-ES"}, {"zh", "zh-CN"}, {"tr", "tr-TR"}, {"EN", "tr-TR"}, {"", "tr-TR"}};
    for (const auto& [lang, locale] : locales) EXPECT_EQ(resolve_career_euro_locale(lang), locale) << lang;
}

TEST(FacilityDecorDirector, PresetsAndFallbacks) {
    const struct {
        const char* preset;
        double floor;
        int price;
        const char* arrow;
        const char* locale;
    } rows[] = {{"executive-suite-desk", 7.76, 4800, "strong_up", "tr-TR"},
                {"media-dual-monitor", 0.0, 2800, "up", "en-US"},
                {"tactical-xi-realign", 3.46, 650, "steady", "es-ES"},
                {"fnv-name-guard-audit", 11.76, 1250, "strong_down", "zh-CN"}};
    for (const auto& r : rows) {
        FacilityDecorLineupGuardDirector d;
        ASSERT_TRUE(d.apply_preset(r.preset));
        EXPECT_EQ(nearest_facility_floor_y(d.config.probe_world_y), r.floor) << r.preset;
        EXPECT_EQ(d.active_accessory().price_eur, r.price) << r.preset;
        EXPECT_TRUE(d.evaluate_placement_fit()) << r.preset;
        EXPECT_EQ(d.evaluate_morale_arrow().arrow, r.arrow) << r.preset;
        EXPECT_EQ(resolve_career_euro_locale(d.config.language), r.locale) << r.preset;
    }
    const FacilityDecorLineupConfig plain;
    EXPECT_EQ(plain.probe_world_y, 3.2);
    EXPECT_EQ(plain.morale_value, 84);
    FacilityDecorLineupGuardDirector d;
    const auto before = d.config;
    EXPECT_FALSE(d.apply_preset("EXECUTIVE-SUITE-DESK"));
    EXPECT_EQ(d.config, before);
    d.config.accessory_id = "no-such-item";
    EXPECT_EQ(d.active_accessory().id, "laptop");
    // This pair does not fit, and the config keeps it for the staging below, where the accessory
    // turns red.
    d.config.accessory_id = "professional-dual-monitor";
    d.config.surface_id = "owner-executive-desk";
    EXPECT_FALSE(d.evaluate_placement_fit());

    Scene scene;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    const Entity* red = find_by_name(scene, "FacilityDecor_Accessory_professional-dual-monitor");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->material.base_color[0], 0.98f);
    const std::pair<const char*, float> tops[] = {
        {"tactics-meeting-table", 4.5f}, {"lobby-reception", 0.5f}, {"owner-executive-desk", 1.02f}};
    for (const auto& [surface, expected] : tops) {
        d.config.surface_id = surface;
        EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
        const Entity* top = find_by_name(scene, "FacilityDecor_DeskTabletop");
        ASSERT_NE(top, nullptr);
        const float measured = std::string(surface) == "tactics-meeting-table" ? top->transform.scale.x
                                                                                : top->transform.scale.z;
        EXPECT_EQ(measured, expected) << surface;
    }
    // Four stagings have run on this scene by now; 12 tagged entities and not 48 means each one
    // replaces the last.
    EXPECT_EQ(tagged_ids(scene, FacilityDecorLineupGuardDirector::kSceneTag).size(), 12u);
    FacilityDecorLineupGuardDirector fresh;
    apply_staging_plan(scene, fresh.staging_plan());
    const Entity* pillar = find_by_name(scene, "FacilityDecor_MoraleArrow");
    ASSERT_NE(pillar, nullptr);
    // The tolerance is far below one step of an 8-bit colour channel, about 0.0039, so a
    // neighbouring shade would fail.
    EXPECT_NEAR(pillar->material.base_color[0], 0.157f, 0.0005f);
    EXPECT_NEAR(pillar->material.base_color[1], 0.851f, 0.0005f);
    EXPECT_NEAR(pillar->material.base_color[2], 0.678f, 0.0005f);
    const Entity* floor2 = find_by_name(scene, "FacilityDecor_Floor_2");
    ASSERT_NE(floor2, nullptr);
    EXPECT_EQ(floor2->material.base_color[1], 0.88f);
}

}  // namespace
}  // namespace quor::jov
