/*
 * Checks the numbers derived from a player's raw stats, the matching of typed names to a roster,
 * the choice of set piece takers, and the director that brings them together. Stats feed
 * normalised attributes, ratings, special abilities and a dribble profile; taker names go through
 * the resolver to become ordered lists of player ids. The director holds the config and the
 * roster, and its presets replace the player and routine but leave the takers alone. Its output is
 * read through getters, through audits compared with golden files, and through a staging plan
 * applied to a Scene.
 */
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/tactics/name_matching.h"
#include "jov/rules/tactics/player_skill_director.h"
#include "jov/rules/tactics/player_stats.h"
#include "jov/rules/tactics/playstyle_profile.h"
#include "jov/rules/tactics/set_piece_takers.h"
#include "tests/jov/golden_file.h"

namespace quor::jov {
namespace {

using Ids = std::vector<std::string>;

// Fills the 25 rating fields with one value and sets the last four separately, as they use smaller
// scales. Initialisation is by position, so adding or moving a field in the struct would silently
// shift the values.
CanonicalPlayerStats all_stats(int stat, int versatility, int precision, int form, int durability) {
    return CanonicalPlayerStats{stat, stat, stat, stat, stat, stat, stat, stat, stat, stat, stat, stat, stat,
                             stat, stat, stat, stat, stat, stat, stat, stat, stat, stat, stat, stat,
                             versatility, precision, form, durability};
}

TEST(PlayerStats, AttributesSpanZeroToOneAndSaturate) {
    // 40 maps to 0 and 99 to 1, so 30 and 120 saturate at those ends. The small scales start at 1
    // and reach their top at 4, 4, 8 and 3.
    const PlayerGameplayAttributes low = build_player_gameplay_attributes(all_stats(40, 1, 1, 1, 1));
    EXPECT_EQ(low.dribble_control, 0.0);
    EXPECT_EQ(low.keeper_overall, 0.0);
    const PlayerGameplayAttributes high = build_player_gameplay_attributes(all_stats(99, 4, 4, 8, 3));
    EXPECT_NEAR(high.through_pass, 1.0, 1e-12);
    EXPECT_NEAR(high.keeper_overall, 1.0, 1e-12);
    const PlayerGameplayAttributes below = build_player_gameplay_attributes(all_stats(30, 1, 1, 1, 1));
    EXPECT_EQ(below.finishing, 0.0);
    const PlayerGameplayAttributes above = build_player_gameplay_attributes(all_stats(120, 4, 4, 8, 3));
    EXPECT_EQ(above.finishing, high.finishing);
    // Raw averages do not saturate; position ratings are held to 40..99.
    EXPECT_EQ(overall_rating_of(all_stats(30, 1, 1, 1, 1), "FW"), 30);
    EXPECT_EQ(build_position_ratings_13(all_stats(30, 1, 1, 1, 1)).cf, 40);
    EXPECT_EQ(compute_category_radar_6(all_stats(120, 1, 1, 1, 1)).attacking, 120);
}

TEST(PlayerStats, OverallRatingFollowsTheRoleText) {
    // Each field has its own value, rising by one from 40 to 68, so an average that reads a wrong
    // field is likely to change the result.
    const CanonicalPlayerStats s{40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,
                                 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68};
    struct Case {
        const char* role;
        int overall;
    };
    // Only exact GK, DF and MF choose their own average; other text, including blanks or lower
    // case, gets the FW value.
    for (const Case& c : {Case{"GK", 59}, Case{"DF", 51}, Case{"MF", 47}, Case{"FW", 49}, Case{"CF", 49},
                          Case{"", 49}, Case{"gk", 49}, Case{"GK ", 49}, Case{"GKX", 49}})
        EXPECT_EQ(overall_rating_of(s, c.role), c.overall) << '"' << c.role << '"';
}

TEST(PlayerStats, EliteStrikerHeadlineNumbersUseTheFusedOrder) {
    PlayerSkillSetPieceDirector d;
    const PlayerGameplayAttributes a = d.gameplay_attributes();
    // These doubles are compared without tolerance, so reordering the sums or changing how
    // multiply and add are fused can fail the test in the last digit.
    EXPECT_EQ(a.dribble_control, 0.7552542372881356);
    EXPECT_EQ(a.defensive_positioning, 0.2979661016949153);
    EXPECT_EQ(a.keeper_overall, 0.1311135593220339);
    const SkillCategoryRadar r = d.category_radar();
    EXPECT_EQ(r.attacking, 89);  // 88.5 rounds away from zero
    EXPECT_EQ(r.defending, 68);
    EXPECT_EQ(r.goalkeeping, 42);
    EXPECT_EQ(d.overall_rating(), 88);
}

TEST(NameMatching, FoldingAndCappedDistance) {
    // Inputs are UTF-8 bytes. Turkish letters become plain ones, punctuation becomes a blank, and
    // runs of blanks shrink to one.
    EXPECT_EQ(fold_person_name_tr("Tar\xC4\xB1k Emre Ku\xC5\x9F\xC3\xA7u"), "tarik emre kuscu");
    EXPECT_EQ(fold_person_name_tr("TARIK-emre  kuscu."), "tarik emre kuscu");
    EXPECT_EQ(fold_person_name_tr("\xC4\xB0smail \xC4\xB1 \xC4\x9E"), "ismail i g");
    // The a is written as \x61 because a hex escape takes in following hex digits, and a plain a
    // would join \x91. The final accented u has no mapping and disappears, unlike the N with
    // tilde.
    EXPECT_EQ(fold_person_name_tr("\xC3\x91\x61nd\xC3\xBA"), "nand");
    EXPECT_EQ(fold_person_name_tr("   "), "");
    EXPECT_EQ(fold_person_name_tr("ab\xC3"), "ab");  // a lead byte at the very end is a blank

    // The cap looks at the difference in length, not at the distance: 3 extra letters return 99 at
    // once, while four replaced letters still return 4. Swapping two neighbours costs 2.
    EXPECT_EQ(levenshtein_distance_capped("abc", "abcdef"), 99);
    EXPECT_EQ(levenshtein_distance_capped("abc", "abcde"), 2);
    EXPECT_EQ(levenshtein_distance_capped("ab", "ba"), 2);
    EXPECT_EQ(levenshtein_distance_capped("abcd", "wxyz"), 4);
    EXPECT_EQ(levenshtein_distance_capped("", ""), 0);
}

TEST(NameMatching, ResolverTable) {
    const std::vector<SetPieceRosterEntry> roster = default_set_piece_roster();
    struct Case {
        const char* query;
        const char* id;
    };
    // First names, surnames, initials, swapped order and cut-off words can all find a player. A
    // misspelt surname finds nobody by itself, but does after the right first name. Mixing two
    // players' names, or passing an id, gives an empty result.
    for (const Case& c : {
             Case{"Lorenzo Brancati", "p_9"}, Case{"N. Quirante", "p_20"}, Case{"Tarik Emre Kuscu", "p_53"},
             Case{"Tar\xC4\xB1k Emre Ku\xC5\x9F\xC3\xA7u!!", "p_53"}, Case{"R Valtiner", "p_1"},
             Case{"Brancati", "p_9"}, Case{"Ku\xC5\x9F\xC3\xA7u", "p_53"}, Case{"Emre", "p_53"},
             Case{"Kelechi", "p_6"}, Case{"Haverbeke Kobe", "p_10"}, Case{"obiora kelechi", "p_6"},
             Case{"K.", "p_6"}, Case{"Branc", "p_9"}, Case{"Quir", "p_20"}, Case{"Haverbek", "p_10"},
             Case{"Lorenzo Brancatti", "p_9"}, Case{"Lor Brancat", "p_9"}, Case{"Valtiner Rodrigo X", "p_1"},
             Case{"Brancatti", ""}, Case{"Kobe Obiora", ""}, Case{"p_9", ""}, Case{"", ""}, Case{"   ", ""}})
        EXPECT_EQ(resolve_player_id_for_name(c.query, roster), c.id) << c.query;
    EXPECT_EQ(resolve_player_id_for_name("Brancati", {}), "");
}

TEST(SetPieceTakers, PriorityListsPerRoutine) {
    const std::vector<SetPieceRosterEntry> roster = default_set_piece_roster();
    const TeamSetPieceTakersConfig takers = PlayerSkillSetPieceConfig::default_takers();
    struct Case {
        const char* routine;
        Ids ids;
    };
    // Routine names must match in full, so "corner" without a side gives no list. The corner lists
    // swap their first two takers between left and right.
    for (const Case& c : {Case{"penalty", {"p_9"}}, Case{"free-kick-near", {"p_20", "p_9"}},
                          Case{"free-kick-long", {"p_20", "p_9"}}, Case{"corner-left-attack", {"p_10", "p_20", "p_9"}},
                          Case{"corner-right-attack", {"p_20", "p_10", "p_9"}}, Case{"throw-in", {"p_53"}},
                          Case{"Penalty", {}}, Case{"corner", {}}, Case{"goal-kick", {}}, Case{"", {}}})
        EXPECT_EQ(resolve_set_piece_taker_priority(c.routine, takers, roster), c.ids) << c.routine;

    // The misspelt corner taker resolves to nobody and is skipped, so the near free kick taker
    // moves up to first place. No empty id is left in the list.
    TeamSetPieceTakersConfig sparse;
    sparse.corner_left_taker = "Brancatti";
    sparse.free_kick_near_taker = "Quirante";
    EXPECT_EQ(resolve_set_piece_taker_priority("corner-left-attack", sparse, roster), (Ids{"p_20"}));
}

TEST(PlayStyleProfile, StrengthBaseFormsAndRelatedNames) {
    EXPECT_EQ(panel_skill_strength({}, "Technical"), 0.0);
    // A plain style counts 1.0 and a plus version 1.35. When both are present the stronger one
    // wins; they are not added.
    EXPECT_EQ(panel_skill_strength({"Technical", "Technical+"}, "Technical"), 1.35);
    EXPECT_EQ(panel_skill_strength({"  technical + "}, "Technical"), 1.35);
    // Related styles work one way: Technical or Flair supports Double Touch, but Double Touch does
    // not support Technical. The relation is looked up by exact name, so a lower-case query finds
    // only a direct match.
    EXPECT_EQ(panel_skill_strength({"Technical"}, "Double Touch"), 1.0);
    EXPECT_EQ(panel_skill_strength({"Flair+"}, "Double Touch"), 1.35);
    EXPECT_EQ(panel_skill_strength({"Double Touch"}, "Technical"), 0.0);
    EXPECT_EQ(panel_skill_strength({"Technical"}, "double touch"), 0.0);
    EXPECT_EQ(panel_skill_strength({"Double Touch"}, "double touch"), 1.0);
}

TEST(PlayStyleProfile, SpecialAbilities) {
    // Starting from all 40s keeps the other abilities out, so only the raised fields can trigger
    // one.
    CanonicalPlayerStats gk = all_stats(40, 1, 1, 1, 1);
    gk.gk_reflexes = 80;
    gk.gk_reach = 80;
    EXPECT_EQ(derive_special_abilities_top2(gk, "GK"), (Ids{"reflex_gk"}));
    // One point less reach removes the ability although reflexes stay at 80, so both values have
    // to qualify.
    gk.gk_reach = 79;
    EXPECT_EQ(derive_special_abilities_top2(gk, "GK"), Ids{});

    CanonicalPlayerStats fw = all_stats(40, 1, 1, 1, 1);
    fw.kicking_power = 84;
    EXPECT_EQ(derive_special_abilities_top2(fw, "FW"), (Ids{"power_shooter"}));
    // Raising power to 99 together with finishing 61 brings in a second ability, behind
    // power_shooter.
    fw.kicking_power = 99;
    fw.finishing = 61;
    EXPECT_EQ(derive_special_abilities_top2(fw, "FW"), (Ids{"power_shooter", "long_shooter"}));

    struct Case {
        const char* preset;
        Ids abilities;
    };
    for (const Case& c : {Case{"elite-striker", {"long_shooter", "placed_shot"}},
                          Case{"tiki-taka-mid", {"cross_master", "maestro"}},
                          Case{"stopper-cb", {"iron_defender", "header_master"}},
                          Case{"sweeper-gk", {"reflex_gk", "aerial_king"}}}) {
        PlayerSkillSetPieceDirector d;
        d.apply_preset(c.preset);
        EXPECT_EQ(d.derived_special_abilities(), c.abilities) << c.preset;
    }
}

TEST(PlayStyleProfile, DribbleProfileExtremes) {
    const CanonicalPlayerStats low = all_stats(40, 1, 1, 1, 1);
    // The weakest player has zero in the quality values, and the scales sit at their poor ends:
    // touches are longest and least frequent, and carrying is slowest.
    const PlayerDribbleProfile p = build_player_dribble_profile(low, build_player_gameplay_attributes(low), {});
    for (double v : {p.mastery, p.close_control, p.tightness, p.burst, p.agility, p.press_resistance, p.versatility,
                     p.touch_rhythm, p.carry_quality})
        EXPECT_EQ(v, 0.0);
    EXPECT_DOUBLE_EQ(p.touch_length_scale, 1.48);
    EXPECT_DOUBLE_EQ(p.sprint_open_scale, 1.58);
    EXPECT_DOUBLE_EQ(p.touch_interval_scale, 1.17);
    EXPECT_DOUBLE_EQ(p.carry_speed_scale, 0.82);
    EXPECT_DOUBLE_EQ(p.contact_recovery_scale, 0.94);

    const CanonicalPlayerStats high = all_stats(99, 4, 4, 8, 3);
    const PlayerGameplayAttributes ha = build_player_gameplay_attributes(high);
    // At the strong end the touch and sprint scales shrink while carry speed and contact recovery
    // grow, so a larger scale is not always better.
    const PlayerDribbleProfile q = build_player_dribble_profile(high, ha, {"Technical+"});
    for (double v : {q.mastery, q.close_control, q.tightness, q.burst, q.agility, q.press_resistance, q.versatility,
                     q.touch_rhythm, q.carry_quality})
        EXPECT_NEAR(v, 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(q.touch_length_scale, 0.74);
    EXPECT_DOUBLE_EQ(q.sprint_open_scale, 0.72);
    EXPECT_NEAR(q.touch_interval_scale, 0.91, 1e-12);
    EXPECT_NEAR(q.carry_speed_scale, 1.0, 1e-12);
    EXPECT_NEAR(q.contact_recovery_scale, 1.1, 1e-12);
    // The same stats without Technical+ fall just short: the style supplies the last 0.01 of
    // tightness and 0.02 of touch rhythm.
    const PlayerDribbleProfile plain = build_player_dribble_profile(high, ha, {});
    EXPECT_NEAR(plain.tightness, 0.99, 1e-12);
    EXPECT_NEAR(plain.touch_rhythm, 0.98, 1e-12);
}

TEST(PlayerSkillDirector, ConstructionPresetsAndUnknownIds) {
    PlayerSkillSetPieceDirector d;
    // The constructor leaves the director as this preset would, so it can be used without calling
    // apply_preset.
    EXPECT_EQ(d.config.preset, "elite-striker");
    EXPECT_EQ(d.config.playstyles, (Ids{"Finesse Shot+", "Power Shot", "Quick Step", "Technical"}));
    EXPECT_EQ(d.active_routine_takers(), (Ids{"p_20", "p_9"}));
    const PlayStyleIntent6 i = d.ai_intent();
    EXPECT_EQ(i.dribble, 1.0);
    // Only Finesse Shot+ carries a plus, so 1.35 can come from no other style in the list.
    EXPECT_EQ(i.finish, 1.35);
    EXPECT_EQ(i.long_shot, 1.0);
    // Strengths are not negative, so a zero sum means all three are zero.
    EXPECT_EQ(i.pass + i.through + i.cross, 0.0);

    d.apply_preset("sweeper-gk");
    EXPECT_EQ(d.config.routine, "penalty");
    EXPECT_EQ(d.overall_rating(), 87);
    EXPECT_EQ(d.active_routine_takers(), (Ids{"p_9"}));

    // The hand-set taker must survive the next preset.
    d.config.takers.throw_in_taker = "Kelechi";
    d.apply_preset("stopper-cb");
    EXPECT_EQ(d.config.takers.throw_in_taker, "Kelechi");
    EXPECT_EQ(d.roster.size(), 6u);
    // The wrong case is not recognised and falls back to elite-striker, and an empty name does the
    // same.
    d.apply_preset("Elite-Striker");
    EXPECT_EQ(d.config.preset, "elite-striker");
    d.apply_preset("");
    EXPECT_EQ(d.config.role, "FW");
}

TEST(PlayerSkillDirector, AuditsMatchTheGoldenFiles) {
    for (const char* preset : {"elite-striker", "tiki-taka-mid", "stopper-cb", "sweeper-gk"})
        EXPECT_EQ(player_skill_audit_document(preset),
                  testing::read_golden("player-skill-audit", preset))
            << preset;
    EXPECT_EQ(player_skill_audit_document("no-such-preset"),
              testing::read_golden("player-skill-audit", "elite-striker"));
    PlayerSkillSetPieceDirector d;
    // A routine that resolves to no takers must still give a valid, empty array.
    d.config.routine = "goal-kick";
    EXPECT_NE(d.to_player_skill_audit_json().find("\"priorityPlayerIds\": [],"), std::string::npos);
    // 0xFF can never occur in UTF-8, and 0xC3 at the end is a lead byte without its second byte,
    // so both kinds of damage are covered.
    d.config.takers.penalty_taker = "Bad\xFF";
    d.config.routine = "bad\xC3";
    EXPECT_FALSE(d.to_player_skill_audit_json().empty());  // invalid UTF-8 is replaced, never thrown
}

TEST(PlayerSkillDirector, StagingBuildsTheRadarAndBeacons) {
    Scene scene;
    // An entity the plan does not own; it must still be there after two rounds of staging.
    const auto prop = scene.spawn("keep", Transform64{});
    PlayerSkillSetPieceDirector d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 13u);
    // The second run replaces the 13 staged entities, so the scene holds 14 with the prop and not
    // 27.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 13u);
    EXPECT_EQ(scene.entities.size(), 14u);
    EXPECT_NE(scene.get(prop), nullptr);

    const Entity& attack = scene.entities[2];
    EXPECT_EQ(attack.name, "SkillRadar_Attack");
    EXPECT_EQ(attack.tag, "SkillRadar3D");
    // The radar value 89 gives 0.6 + 4.4 * (89 - 40) / 59 = 4.254. The bar's centre sits at half
    // that height, which puts its foot on the ground.
    EXPECT_NEAR(attack.transform.scale.y, 4.254237, 1e-6);
    EXPECT_NEAR(attack.transform.position.x, 4.2, 1e-12);
    EXPECT_NEAR(attack.transform.position.y, 2.127119, 1e-6);
    const Entity& gk = scene.entities[7];
    EXPECT_EQ(gk.name, "SkillRadar_GK");
    EXPECT_NEAR(gk.transform.scale.y, 0.749153, 1e-6);
    // The six bars stand on a circle of radius 4.2, and the last is at 300 degrees: x = 4.2 * 0.5
    // and z = -4.2 * 0.866.
    EXPECT_NEAR(gk.transform.position.x, 2.1, 1e-9);
    EXPECT_NEAR(gk.transform.position.z, -3.637307, 1e-6);
    const Entity& fk_near = scene.entities[10];
    EXPECT_EQ(fk_near.name, "SetPiece_FKNear");
    // The beacon of the active routine is enlarged; the others keep the size checked on the next
    // line.
    EXPECT_EQ(fk_near.transform.scale, (Vec3{1.1f, 2.3f, 1.1f}));
    EXPECT_EQ(scene.entities[8].transform.scale, (Vec3{0.65f, 1.3f, 0.65f}));

    // No beacon belongs to this routine, so the enlarged one must shrink again. All then have
    // their centre at 1.3 / 2 = 0.65.
    d.config.routine = "kick-off";
    apply_staging_plan(scene, d.staging_plan());
    for (const Entity& e : scene.entities)
        if (e.name.rfind("SetPiece_", 0) == 0) {
            EXPECT_EQ(e.transform.position.y, 0.65) << e.name;
        }
}

}  // namespace
}  // namespace quor::jov
