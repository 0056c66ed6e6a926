/*
 * Pins the tactical catalogue and the plan director to exact results. The catalogue tests call
 * free functions that look up ids or derive roles, anchors and weights from a slot's place and the
 * match moment. The director tests change one director step by step, so the expected revision,
 * error count and principles at a line depend on the calls before it. The last test follows a plan
 * out of the director through moment_plan and apply_staging_plan into the entities of a scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/tactical_plan_catalogue.h"
#include "jov/rules/tactics/tactical_plan_director.h"

namespace quor::jov {
namespace {

using M = TacticalMacroMomentV3;
using R = TacticalBroadRole;

// A lookup compares the id byte for byte: a capital letter or a trailing space gives null. The id
// conversions have no null to give, so unknown text falls back to settled attack or support.
TEST(TacticalCatalogue, LookupsAreExact) {
    EXPECT_EQ(find_tactical_role_archetype_v3("Goalkeeper"), nullptr);
    // Asserted rather than expected, because the next line dereferences the result and a null
    // would crash the test program.
    ASSERT_NE(find_tactical_role_archetype_v3("false-nine"), nullptr);
    EXPECT_EQ(find_tactical_role_archetype_v3("false-nine")->index, 31);
    EXPECT_EQ(all_tactical_role_archetypes_v3()[9].label_tr, "Çapa (Anchor)");
    EXPECT_EQ(find_tactical_team_instruction_v3("tempo "), nullptr);
    EXPECT_EQ(find_tactical_team_instruction_v3("offsideTrap")->value_count, 2);
    EXPECT_FALSE(find_tactical_team_instruction_v3("offsideTrap")->allows(""));
    EXPECT_EQ(tactical_macro_moment_from_id("settled-attack"), M::SettledAttack);
    EXPECT_EQ(tactical_macro_moment_from_id("nonsense"), M::SettledAttack);
    // A number cast into the enum without matching a moment still yields an id, the same fallback
    // as unknown text.
    EXPECT_EQ(tactical_macro_moment_id(static_cast<M>(9)), "settled-attack");
    EXPECT_EQ(tactical_macro_moment_label(M::SettledDefence, true), "Yerleşik Savunma");
    EXPECT_EQ(tactical_duty_from_id(""), TacticalDutyV3::Support);
    EXPECT_EQ(tactical_duty_id(static_cast<TacticalDutyV3>(7)), "support");
    // The capital P misses the penalty entry and gets 2 runners, where the exact id gives 1.
    EXPECT_EQ(set_piece_runner_count_v3("Penalty"), 2);
    EXPECT_EQ(set_piece_runner_count_v3("penalty"), 1);
    EXPECT_EQ(set_piece_runner_count_v3("corner-left-defend"), 4);
    // With no bytes to mix in, the FNV-1a hash is its 32-bit offset basis.
    EXPECT_EQ(stable_tactical_fnv1a_u32(""), 2166136261u);
}

TEST(TacticalCatalogue, DerivedRolesAnchorsAndResponsibilities) {
    // The same midfielder at 0.60, 0.5 changes role with the moment alone; two lines on, moving
    // the second coordinate to 0.24 makes it a wide forward.
    EXPECT_EQ(derive_tactical_role_for_slot_v3(R::Midfielder, 0.60, 0.5, M::SettledAttack), "attacking-midfielder");
    EXPECT_EQ(derive_tactical_role_for_slot_v3(R::Midfielder, 0.60, 0.5, M::SettledDefence), "central-midfielder");
    EXPECT_EQ(derive_tactical_role_for_slot_v3(R::Midfielder, 0.60, 0.24, M::SettledAttack), "wide-forward");
    EXPECT_EQ(derive_tactical_role_for_slot_v3(R::Forward, 0.8, 0.5, M::DefensiveTransition), "support-forward");
    EXPECT_EQ(derive_tactical_role_for_slot_v3(R::Defender, 0.2, 0.9, M::SettledAttack), "wide-defender");
    EXPECT_EQ(derive_tactical_anchor_for_slot_v3(R::Forward, 0.93, 0.5, M::SettledAttack).x, 0.94);
    EXPECT_EQ(derive_tactical_anchor_for_slot_v3(R::Goalkeeper, 0.0, 0.5, M::SettledAttack).x, 0.03);
    EXPECT_EQ(derive_tactical_anchor_for_slot_v3(R::Goalkeeper, 0.0, 0.5, M::SettledAttack).radius, 0.08);
    EXPECT_EQ(derive_tactical_anchor_for_slot_v3(R::Defender, 0.3, 0.5, M::DefensiveTransition).radius, 0.18);
    const auto w = derive_tactical_responsibilities_for_slot_v3(R::Defender, false, M::DefensiveTransition);
    EXPECT_EQ(w.w4, 0.43);
    // Compared within 1e-12 where double arithmetic may miss the decimal literal by its last bits.
    EXPECT_NEAR(w.w1, 0.90, 1e-12);
    EXPECT_NEAR(w.w2, 0.80, 1e-12);
    EXPECT_NEAR(w.w7, 0.06, 1e-12);
    EXPECT_EQ(derive_tactical_responsibilities_for_slot_v3(R::Goalkeeper, false, M::DefensiveTransition).w6, 1.0);
    EXPECT_EQ(derive_tactical_responsibilities_for_slot_v3(R::Forward, true, M::SettledAttack).w4, 0.86);
    EXPECT_EQ(neutral_tactical_moment_principles_v3(static_cast<M>(4)).risk, 0.5);
}

TEST(TacticalPlan, RevisionsAndRefusals) {
    TacticalPlanV3Director d;
    auto v = d.validate_schema_5();
    EXPECT_TRUE(v.valid);
    // The escaped bytes are the middle dot in UTF-8. The space after each pair matters: a hex
    // digit there would be taken into the escape.
    EXPECT_EQ(v.summary, "Schema-5 Valid (11 slots \xC2\xB7 33 archetypes \xC2\xB7 14 instructions \xC2\xB7 rev 1)");
    const struct {
        const char* preset;
        int revision;
    } rows[] = {{"gegenpress", 8}, {"tiki_taka", 8}, {"low_block_counter", 9}, {"balanced", 1}, {"GEGENPRESS", 1}};
    // One director takes the rows in order, yet the revision doesn't add up: gegenpress and then
    // tiki_taka both end at 8, so a preset starts the count afresh. The capitalised name comes
    // after balanced and stays at 1.
    for (const auto& r : rows) {
        d.apply_tactical_preset(r.preset);
        EXPECT_EQ(d.revision, r.revision) << r.preset;
    }
    // Slots run from 0 to 10, so 11 is one past the end. The next three calls fail on an unknown
    // archetype, a value the instruction doesn't allow and an unknown instruction; none of the
    // four may move the revision.
    EXPECT_FALSE(d.set_slot_archetype(11, "anchor", TacticalDutyV3::Defend));
    EXPECT_FALSE(d.set_slot_archetype(3, "libero", TacticalDutyV3::Defend));
    EXPECT_FALSE(d.set_team_instruction("tempo", "slow"));
    EXPECT_FALSE(d.set_team_instruction("press", "high"));
    EXPECT_EQ(d.revision, 1);
    EXPECT_TRUE(d.set_team_instruction("tempo", "balanced"));
    EXPECT_EQ(d.revision, 2);
    EXPECT_EQ(d.team_instruction_value("press"), "");
    // Written straight into the fields, past the setters that would refuse them, so that
    // validation has something to find.
    d.instruction_values[0] = "warp";
    d.slots[4].archetype = "libero";
    v = d.validate_schema_5();
    EXPECT_FALSE(v.valid);
    EXPECT_EQ(v.error_count, 2);
    EXPECT_EQ(v.summary, "Schema-5 Invalid (2 errors)");
    // The two earlier errors still stand, so a wrong broad role in slot 0 brings the count to 3.
    d.slots[0].broad_role = R::Defender;
    EXPECT_EQ(d.validate_schema_5().error_count, 3);
}

TEST(TacticalPlan, CompiledPrinciples) {
    TacticalPlanV3Director d;
    auto p = d.compiled_principles(M::SettledAttack);
    EXPECT_EQ(p.width, 0.52);
    EXPECT_EQ(p.rest_defence, 0.56);
    d.apply_tactical_preset("gegenpress");
    EXPECT_EQ(d.plan_name, "Gegenpress High Block (V3)");
    EXPECT_EQ(d.slots[9].archetype, "pressing-forward");
    p = d.compiled_principles(M::DefensiveTransition);
    EXPECT_NEAR(p.tempo, 0.66, 1e-12);
    EXPECT_NEAR(p.depth, 0.60, 1e-12);
    EXPECT_NEAR(p.rest_defence, 0.56, 1e-12);
    EXPECT_NEAR(p.press, 0.94, 1e-12);
    EXPECT_NEAR(p.risk, 0.52, 1e-12);
    EXPECT_EQ(p.width, 0.48);
    // Set on top of the gegenpress preset, so the width and compactness below come from both.
    d.set_team_instruction("defensiveWidth", "narrow");
    p = d.compiled_principles(M::SettledDefence);
    EXPECT_NEAR(p.width, 0.37, 1e-12);
    EXPECT_NEAR(p.compactness, 0.69, 1e-12);
}

// Home players and others are spawned in turn, so home player n sits at entity index 2n. The
// eleven that move are indices 0 to 20; index 22 is the twelfth and keeps its x of 100.
TEST(TacticalPlan, FormationStagingMovesOnlyTheFirstElevenHomePlayers) {
    Scene scene;
    for (int i = 0; i < 14; ++i) {
        const auto id = scene.spawn("H" + std::to_string(i), Transform64{{100.0, 1.5, 100.0}, {}, {1, 1, 1}});
        scene.get(id)->tag = "HomePlayer";
        scene.spawn("other", Transform64{});
    }
    TacticalPlanV3Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.moment_plan(M::SettledAttack)), 11u);
    EXPECT_NEAR(scene.entities[0].transform.position.x, -39.36, 1e-9);
    EXPECT_NEAR(scene.entities[0].transform.position.z, 0.0, 1e-12);
    // Staging sets x and z and leaves the height as spawned.
    EXPECT_EQ(scene.entities[0].transform.position.y, 1.5);
    EXPECT_NEAR(scene.entities[2].transform.position.x, -18.72, 1e-9);
    EXPECT_NEAR(scene.entities[2].transform.position.z, -23.2128, 1e-9);
    EXPECT_EQ(scene.entities[22].transform.position.x, 100.0);
    apply_staging_plan(scene, d.moment_plan(M::SettledDefence));
    // Index 18 is the tenth home player, restaged by the second plan from where the first one put
    // it.
    EXPECT_NEAR(scene.entities[18].transform.position.x, 22.08, 1e-9);
    Scene empty;
    EXPECT_EQ(apply_staging_plan(empty, d.moment_plan(M::SettledAttack)), 0u);
}

}  // namespace
}  // namespace quor::jov
