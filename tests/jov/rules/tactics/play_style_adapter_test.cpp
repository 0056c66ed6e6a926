/*
 * Checks how play styles change player attributes, how a squad is fitted to a formation, and how
 * looks and kit colours map to engine values. The rule functions are tested first, through small
 * tables that centre on exact name matching and fallbacks. The director tests then combine them:
 * its squad is edited through checked setters or directly, and the result is read as an affinity
 * total, a JSON audit or a staging plan applied to a Scene. Slot order links these parts, because
 * the solver fills slots in order and staging hands them to home players in order.
 */
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/appearance_colours.h"
#include "jov/rules/tactics/formation_affinity.h"
#include "jov/rules/tactics/play_style_adapter_director.h"
#include "jov/rules/tactics/play_styles.h"
#include "tests/jov/golden_file.h"

namespace quor::jov {
namespace {

// Keeps the slot order, so comparing the result checks positions in the list as well as which
// roles occur.
std::vector<std::string> roles_of(const std::vector<FormationEngineSlot>& slots) {
    std::vector<std::string> out;
    for (const auto& s : slots) out.push_back(s.slot_role);
    return out;
}

TEST(PlayStyles, AttributeDeltasAreHeldTo005And098AndSkipUnknownNames) {
    PlayerAttrProfile base;
    base.physical_acceleration = 0.97;  // Quick Step +0.07
    base.technical_dribble = 0.01;      // Flair +0.04
    // 0.97 + 0.07 would be 1.04 and is held to 0.98, while 0.01 + 0.04 gives 0.05. Flair counts
    // once here, because "flair" and "Flair " are not the same name.
    const PlayerAttrProfile out =
        apply_playstyles_to_profile(base, {"Quick Step", "Flair", "flair", "Flair ", "Dead Ball"}, 1.0);
    EXPECT_DOUBLE_EQ(out.physical_acceleration, 0.98);
    EXPECT_DOUBLE_EQ(out.technical_dribble, 0.05);
    // Comparing the whole profile shows that no other field moved.
    PlayerAttrProfile expected = base;
    expected.physical_acceleration = 0.98;
    expected.technical_dribble = 0.05;
    EXPECT_EQ(out, expected);  // "Dead Ball" and the mis-cased names changed nothing else

    // Zero and negative strengths leave the profile alone; -1.0 does not turn a bonus into a loss.
    EXPECT_EQ(apply_playstyles_to_profile(base, {"Quick Step"}, 0.0), base);
    EXPECT_EQ(apply_playstyles_to_profile(base, {"Quick Step"}, -1.0), base);
    // A duplicated name applies twice.
    PlayerAttrProfile mid;
    mid.technical_volley = 0.5;
    EXPECT_DOUBLE_EQ(apply_playstyles_to_profile(mid, {"First-time Shot", "First-time Shot"}, 1.0).technical_volley,
                     0.5 + 0.06 + 0.06);
}

TEST(PlayStyles, FieldBonusesScaleWithStrength) {
    auto [c0, p0] = compute_playstyle_field_bonus({"Dead Ball"}, 1.0);
    EXPECT_DOUBLE_EQ(c0, 0.05);
    EXPECT_DOUBLE_EQ(p0, 0.08);
    // Bonuses add up: Finesse Shot contributes 0.04 and 0.06 on top of the 0.05 and 0.08 of Dead
    // Ball. Strength 2 doubles both sums with no cap at these values.
    auto [c1, p1] = compute_playstyle_field_bonus({"Finesse Shot", "Dead Ball"}, 1.0);
    EXPECT_DOUBLE_EQ(c1, 0.09);
    EXPECT_DOUBLE_EQ(p1, 0.14);
    auto [c2, p2] = compute_playstyle_field_bonus({"Finesse Shot", "Dead Ball"}, 2.0);
    EXPECT_DOUBLE_EQ(c2, 0.18);
    EXPECT_DOUBLE_EQ(p2, 0.28);
    auto [c3, p3] = compute_playstyle_field_bonus({"Dead Ball"}, 0.0);
    EXPECT_EQ(c3, 0.0);
    EXPECT_EQ(p3, 0.0);
    EXPECT_EQ(all_play_styles().size(), 30u);
    EXPECT_EQ(all_playing_styles().size(), 10u);
}

TEST(PlayStyles, PlayingStyleAppliesAtFullValueOrNotAtAll) {
    PlayerAttrProfile base;
    base.mental_offensivepositioning = 0.5;
    base.technical_shot = 0.5;
    // There is no strength argument: the named style adds its 0.07 and 0.04 in full, and an empty
    // or differently cased name adds nothing.
    const PlayerAttrProfile out = apply_playing_style_bonus(base, "Goal Poacher");
    EXPECT_DOUBLE_EQ(out.mental_offensivepositioning, 0.57);
    EXPECT_DOUBLE_EQ(out.technical_shot, 0.54);
    EXPECT_EQ(apply_playing_style_bonus(base, ""), base);
    EXPECT_EQ(apply_playing_style_bonus(base, "goal poacher"), base);
}

TEST(FormationSlots, RolesPerFormationAndTextVariantsFallBackTo433) {
    const std::vector<std::string> r433{"GK", "LB", "CB", "CB", "RB", "CM", "CM", "AM", "CF", "CF", "CF"};
    const std::vector<std::string> r442{"GK", "LB", "CB", "CB", "RB", "LM", "CM", "CM", "RM", "CF", "CF"};
    const std::vector<std::string> r352{"GK", "CB", "CB", "CB", "LM", "CM", "CM", "CM", "RM", "CF", "CF"};
    EXPECT_EQ(roles_of(build_engine_formation_slots("4-3-3")), r433);
    EXPECT_EQ(roles_of(build_engine_formation_slots("4-4-2")), r442);
    EXPECT_EQ(roles_of(build_engine_formation_slots("3-5-2")), r352);
    // The formation text must match exactly. A missing dash or a trailing blank is enough to get
    // the 4-3-3 roles.
    for (const char* variant : {"", "433", "3-5-2 ", "4-4-2x"})
        EXPECT_EQ(roles_of(build_engine_formation_slots(variant)), r433) << variant;

    const auto slots = build_engine_formation_slots("4-3-3");
    // Slot 1 is the left back, with a negative y; slot 9 is the middle of the three forwards, on
    // the centre line.
    EXPECT_NEAR(slots[1].x, -0.52, 1e-12);
    EXPECT_NEAR(slots[1].y, -0.2966, 5e-5);
    EXPECT_NEAR(slots[9].x, 0.68, 1e-12);
    EXPECT_DOUBLE_EQ(slots[9].y, 0.0);
}

TEST(FormationAffinity, CostTable) {
    // The table is not symmetric between the flanks: a CB slot costs 5 for an LB but 2 for an RB.
    // Role text that is not recognised, such as ST, C or cb, costs 6 even next to a fitting
    // position.
    struct Case {
        const char* role;
        const char* position;
        int cost;
    };
    for (const Case& c : {Case{"CB", "LB", 5}, Case{"CB", "RB", 2}, Case{"ST", "CF", 6}, Case{"GK", "GK", 0},
                          Case{"GK", "CB", 3}, Case{"CF", "RWF", 3}, Case{"CF", "AMF", 6}, Case{"C", "CB", 6},
                          Case{"cb", "CB", 6}})
        EXPECT_EQ(position_affinity_cost(c.role, c.position), c.cost) << c.role << " " << c.position;
}

TEST(FormationAffinity, GreedySolverKeepsKeepersApartAndPrefersEarlierOnTies) {
    const std::vector<FormationEngineSlot> slots{{0, 0, "GK"}, {0, 0, "CF"}, {0, 0, "CF"}, {0, 0, "CB"}};
    // Five players compete for four slots, two of them keepers, so one keeper has to be left out.
    const std::vector<SquadAdapterPlayer> squad{
        {"a", "A", "SS", 95, {}, ""}, {"b", "B", "CF", 70, {}, ""}, {"c", "C", "GK", 80, {}, ""},
        {"d", "D", "GK", 90, {}, ""}, {"e", "E", "CF", 70, {}, ""}};
    // Slots are filled in list order and a player is used once; the lowest score wins, with the
    // rating subtracted from the penalty for a poor fit. For the SS this is 100 - 95 = 5, against
    // -70 for a fitting CF.
    const auto lineup = solve_formation_affinity_order(squad, slots);
    ASSERT_EQ(lineup.size(), 4u);
    EXPECT_EQ(lineup[0].player_id, "d");  // better keeper
    EXPECT_EQ(lineup[1].player_id, "b");  // CF 70 (-70) beats SS 95 (5); b before e on the tie
    EXPECT_EQ(lineup[2].player_id, "e");
    EXPECT_EQ(lineup[3].player_id, "a");  // the second keeper never plays outfield
    EXPECT_EQ(lineup[3].cost, 5);
    EXPECT_EQ(lineup[3].slot_index, 3);

    // No keeper: the GK slot gets no entry; empty inputs give an empty lineup.
    const auto no_gk = solve_formation_affinity_order({{"x", "X", "CB", 80, {}, ""}}, slots);
    ASSERT_EQ(no_gk.size(), 1u);
    EXPECT_EQ(no_gk[0].slot_index, 1);
    EXPECT_TRUE(solve_formation_affinity_order({}, slots).empty());
    EXPECT_TRUE(solve_formation_affinity_order(squad, {}).empty());
}

TEST(AppearanceColours, KeysAreExactAndColoursFollowTheirTables) {
    // Names differing only in case count as unknown and get the default style, or mask 0 for
    // beards.
    EXPECT_STREQ(resolve_engine_hair_style_slug("bald"), "bald");
    EXPECT_STREQ(resolve_engine_hair_style_slug("Bald"), "jov_kendi_kisa_klasik");
    EXPECT_STREQ(resolve_engine_hair_style_slug(""), "jov_kendi_kisa_klasik");
    EXPECT_STREQ(resolve_engine_hair_style_slug("ponytail"), "jov_kendi_at_kuyrugu");
    EXPECT_STREQ(resolve_engine_hair_style_slug("parting"), "jov_kendi_yana_tarali");
    EXPECT_EQ(resolve_engine_beard_mask("mustache"), 5);
    EXPECT_EQ(resolve_engine_beard_mask("Stubble"), 0);

    EXPECT_STREQ(nearest_engine_hair_color(0x000000), "black");
    EXPECT_STREQ(nearest_engine_hair_color(0xB08D57), "blonde");
    EXPECT_STREQ(nearest_engine_hair_color(0x8A3324), "red");
    // Equally far from black and brown: the darker colour wins.
    EXPECT_STREQ(nearest_engine_hair_color((24u << 16) | (65u << 8) | 36u), "black");

    // Lower tiers are lighter. The boundary value itself falls on the darker side, so luma 200 is
    // tier 2.
    EXPECT_EQ(engine_skin_color_tier(0xFFFFFF), 1);
    EXPECT_EQ(engine_skin_color_tier(0xC8C8C8), 2);  // luma exactly 200
    EXPECT_EQ(engine_skin_color_tier(0x000000), 4);

    // Equal colours give 0x80 in each channel, and so does a second colour of zero. A black first
    // colour stops at 0x26 instead of reaching 0, and a NaN strength ends at that same value.
    EXPECT_EQ(tint_towards_rgb(0x336699, 0x336699, 2.0), 0x808080u);
    EXPECT_EQ(tint_towards_rgb(0x336699, 0x000000, 2.0), 0x808080u);
    EXPECT_EQ(tint_towards_rgb(0x000000, 0x336699, 2.0), 0x262626u);
    EXPECT_EQ(tint_towards_rgb(0xFFFFFF, 0x010101, std::nan("")), 0x262626u);

    // Light kits get near-black text and dark ones white. Pure red has a WCAG relative luminance
    // of only 0.2126 and is treated as dark, while yellow at about 0.93 is light.
    EXPECT_EQ(resolved_kit_text_wcag_rgb(0xFFFFFF), 0x141414u);
    EXPECT_EQ(resolved_kit_text_wcag_rgb(0xFFFF00), 0x141414u);
    EXPECT_EQ(resolved_kit_text_wcag_rgb(0x000080), 0xFFFFFFu);
    EXPECT_EQ(resolved_kit_text_wcag_rgb(0xFF0000), 0xFFFFFFu);
}

TEST(PlayStyleAdapterDirector, AuditDocumentsMatchTheGoldenFiles) {
    for (const char* formation : {"4-3-3", "4-4-2", "3-5-2"}) {
        EXPECT_EQ(squad_adapter_audit_document(formation),
                  testing::read_golden("squad-adapter-audit", formation))
            << formation;
    }
    // The trailing blank must not reach the document: the fallback formation is reported exactly
    // as if it had been asked for.
    EXPECT_EQ(squad_adapter_audit_document("4-3-3 "), testing::read_golden("squad-adapter-audit", "4-3-3"));
    PlayerPlayStyleAdapterDirector d;
    d.set_formation("3-5-2");
    EXPECT_EQ(d.total_affinity_cost(), 22);
}

TEST(PlayStyleAdapterDirector, EditsAreValidatedAndToggleRestoresTheList) {
    PlayerPlayStyleAdapterDirector d;
    const auto before = d.squad[6].play_styles;
    // The first toggle removes the style and the second appends it at the end. The list returns to
    // its old order only because Dead Ball was last.
    EXPECT_TRUE(d.toggle_player_playstyle(6, "Dead Ball"));
    EXPECT_EQ(d.squad[6].play_styles, (std::vector<std::string>{"Incisive Pass", "Finesse Shot"}));
    EXPECT_TRUE(d.toggle_player_playstyle(6, "Dead Ball"));
    EXPECT_EQ(d.squad[6].play_styles, (std::vector<std::string>{"Incisive Pass", "Finesse Shot", "Dead Ball"}));
    // Names must match exactly, so two blanks fail. The squad has indexes 0 to 10, so 11 is
    // refused.
    EXPECT_FALSE(d.toggle_player_playstyle(6, "Dead  Ball"));
    EXPECT_FALSE(d.toggle_player_playstyle(11, "Dead Ball"));

    // An empty name is a valid choice that clears the style, whereas an unknown one is refused and
    // the old style stays.
    EXPECT_TRUE(d.set_player_playing_style(3, ""));
    EXPECT_EQ(d.squad[3].playing_style, "");
    EXPECT_FALSE(d.set_player_playing_style(11, "Build Up"));
    EXPECT_FALSE(d.set_player_playing_style(2, "build up"));
    EXPECT_EQ(d.squad[2].playing_style, "Build Up");

    // Cutting the squad to six removes index 6, the creator. The audit must then print 0 for his
    // bonuses instead of reading past the end.
    d.squad.resize(6);
    const std::string doc = d.to_adapter_audit_json();
    EXPECT_NE(doc.find("\"creator_curl_bonus\": 0,\n"), std::string::npos);
    EXPECT_NE(doc.find("\"creator_place_kicking_bonus\": 0,\n"), std::string::npos);
}

TEST(PlayStyleAdapterDirector, StagingMovesElevenHomePlayersAndLightsMultiStylePlayers) {
    Scene scene;
    for (int i = 0; i < 14; ++i) {
        const auto id = scene.spawn("p", Transform64{});
        scene.get(id)->tag = "HomePlayer";
        scene.get(id)->transform.position.y = 1.5;
    }
    // The tag differs by one letter, which shows that the match is exact and not by prefix.
    const auto other = scene.spawn("x", Transform64{});
    scene.get(other)->tag = "HomePlayers";
    PlayerPlayStyleAdapterDirector d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 11u);
    const Entity& lb = scene.entities[1];
    // Slot x is scaled by 46, giving -23.92. Slot y becomes z with its sign turned, from -0.2966
    // to +19.6, and the height already set in the scene is kept.
    EXPECT_DOUBLE_EQ(lb.transform.position.x, -0.52 * 46.0);
    EXPECT_NEAR(lb.transform.position.z, 19.6, 1e-9);  // the left back stands on +z
    EXPECT_DOUBLE_EQ(lb.transform.position.y, 1.5);
    EXPECT_EQ(scene.entities[6].material.emissive, (Rgb{0.24f, 0.18f, 0.02f}));
    EXPECT_EQ(scene.entities[11].transform.position.x, 0.0);  // the 12th stays
    EXPECT_EQ(scene.entities[14].transform.position.x, 0.0);

    // The creator (p07, slot 7 in 4-3-3) loses his glow with a single play style.
    d.squad[6].play_styles = {"Dead Ball"};
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_EQ(scene.entities[7].material.emissive, (Rgb{0.0f, 0.0f, 0.0f}));

    Scene empty;
    EXPECT_EQ(apply_staging_plan(empty, d.staging_plan()), 0u);
}

}  // namespace
}  // namespace quor::jov
