/*
 * Tests the directors that set up set pieces, match labs and street matches. Each director holds
 * an editable configuration; a preset fills it, a plan is built from it, and apply_staging_plan
 * puts that plan into a scene and returns how many entities it handled. The tests then look
 * entities up by name, tag or id to see what was moved, created, parked or hidden. Audit documents
 * are compared with stored golden files, so a change in their text needs those files updated too.
 * Each test builds its own directors and scenes.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_ai/match_labs_diagnostics_director.h"
#include "jov/rules/match_ai/set_piece_kick_probe_director.h"
#include "jov/rules/match_ai/street_match_surface_director.h"
#include "tests/jov/golden_file.h"
#include "tests/jov/rules/match_ai/scene_lookup.h"

namespace quor::jov {
namespace {

using testing::count_tag;
using testing::named;

// Returns the id so that a test can find the same entity again after staging, even when several
// share one name.
std::uint64_t add(Scene& scene, const std::string& name, const std::string& tag) {
    const std::uint64_t id = scene.spawn_mesh(name, Transform64{}, MeshRef{}, MaterialPbr{});
    scene.get(id)->tag = tag;
    return id;
}

TEST(SetPieceDirector, NewDirectorIsTheFreeKickWithAVerifiedProbe) {
    const SetPieceKickProbeDirector d;
    EXPECT_EQ(d.config.kind, NativeSetPieceKind::FreeKick);
    EXPECT_EQ(d.config.wall_count, 4);
    EXPECT_EQ(d.config.ball_x_m, 30.5);
    EXPECT_EQ(d.keeper_restart, GoalKickRestartMode::Mixed);
    EXPECT_EQ(d.probe.sample_count, 13);
    EXPECT_TRUE(d.probe.verified);
    EXPECT_EQ(d.probe.contact_frame, 24);
}

// The returned number identifies the kind. Underscore spellings such as "goal_kick" are accepted
// next to the hyphenated ones, and the calls follow each other on one director, so each preset
// must replace what the last one left.
TEST(SetPieceDirector, PresetsResolveThroughTheKindIds) {
    SetPieceKickProbeDirector d;
    EXPECT_EQ(d.apply_preset("corner_right"), 4);
    EXPECT_EQ(d.config.ball_z_m, 33.5);
    EXPECT_EQ(d.config.wall_count, 0);
    EXPECT_EQ(d.apply_preset("Penalty"), 3);
    // The capitalised name still resolves to kind 3, but the ball goes to 30.5, where a new
    // director has it.
    EXPECT_EQ(d.config.ball_x_m, 30.5);
    EXPECT_EQ(d.apply_preset("goal_kick"), 2);
    EXPECT_EQ(d.keeper_restart, GoalKickRestartMode::Target);
    EXPECT_EQ(d.config.wall_height_m, 1.88);
    EXPECT_EQ(d.apply_preset("throw-in"), 5);
    // The goal kick set Target just before; Mixed here proves that a preset rewrites the keeper's
    // restart even when its kick does not use it.
    EXPECT_EQ(d.keeper_restart, GoalKickRestartMode::Mixed);
    EXPECT_EQ(d.config.aim_offset_deg, 0.0);
}

TEST(SetPieceDirector, APresetWritesTheWholeKickWhateverWasEditedBefore) {
    // Each name on a director edited everywhere (and last on another preset) equals a fresh one.
    for (const std::string_view name : {"free-kick", "corner", "penalty", "goal-kick", "throw-in", "kickoff",
                                        "corner_left", "Penalty", ""}) {
        SetPieceKickProbeDirector fresh;
        const int kind = fresh.apply_preset(name);
        SetPieceKickProbeDirector d;
        d.apply_preset("goal-kick");
        // A field that a preset fails to write keeps the value given here and breaks the
        // comparison with the fresh director.
        d.config = SetPieceBallisticConfig{NativeSetPieceKind::Corner, false, 1, 2, 3, 4, 5, 6, 7, 8, 9.0};
        d.keeper_restart = GoalKickRestartMode::Flanks;
        EXPECT_EQ(d.apply_preset(name), kind) << name;
        EXPECT_TRUE(d.config == fresh.config) << name;
        EXPECT_TRUE(d.config.attacks_positive_x) << name;
        EXPECT_EQ(d.config.wall_height_m, 1.88) << name;
        EXPECT_EQ(d.keeper_restart, fresh.keeper_restart) << name;
    }
}

TEST(SetPieceDirector, StagingUpdatesByNameAndNeverDuplicates) {
    SetPieceKickProbeDirector d;
    Scene scene;
    add(scene, "Ball", "Prop");
    // 24 arc markers, the ball and four wall players. The ball is tagged "Prop" and is still
    // moved, so its name is enough to find it.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 24u + 1u + 4u);
    const std::uint64_t arc0 = named(scene, "SetPieceArc_00")->id;
    // The second run counts the same 29 but updates them in place; the unchanged id of the first
    // arc marker shows that it was not deleted and made again.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 29u);
    EXPECT_EQ(count_tag(scene, "SetPieceArc"), 24u);
    EXPECT_EQ(count_tag(scene, "SetPieceWall"), 4u);
    EXPECT_EQ(named(scene, "SetPieceArc_00")->id, arc0);
    EXPECT_NE(named(scene, "SetPieceArc_23"), nullptr);
    EXPECT_EQ(named(scene, "Ball")->transform.position.y, 0.22);
    EXPECT_EQ(named(scene, "SetPieceArc_05")->transform.scale.x, 0.14f);
    EXPECT_EQ(named(scene, "SetPieceArc_05")->material.base_color[1], 0.96f);  // on target: green

    // The corner has no wall: existing wall players are parked, not counted, and none is created.
    d.apply_preset("corner");
    // 24 arc markers and the ball. The four wall players stay in the scene below the ground at y
    // -5, so a later free kick can use them again.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 25u);
    EXPECT_EQ(named(scene, "SetPieceWall_0")->transform.position.y, -5.0);
    EXPECT_EQ(named(scene, "SetPieceWall_3")->transform.position.z, -40.0);
    EXPECT_EQ(named(scene, "SetPieceWall_4"), nullptr);

    d.apply_preset("free-kick");
    d.config.wall_count = 9;
    Scene empty;
    // A wall of 9 is cut to 6, which gives 24 + 6 = 30. The scene has no ball, and none is created
    // or counted.
    EXPECT_EQ(apply_staging_plan(empty, d.staging_plan()), 30u);
    EXPECT_EQ(count_tag(empty, "SetPieceWall"), 6u);
    d.apply_preset("penalty");
    // The count of 3 has no effect, because a penalty has no wall: 24 arc markers remain, and the
    // six players from the run above are not counted.
    d.config.wall_count = 3;
    EXPECT_EQ(apply_staging_plan(empty, d.staging_plan()), 24u);
}

TEST(SetPieceDirector, WallStandsNineFifteenTowardsTheGoalSpreadAcross) {
    SetPieceKickProbeDirector d;
    d.config.ball_x_m = 30.0;
    // With the ball on the middle line the direction to goal runs along x, so the expected
    // positions can be read off directly: 30 + 9.15 = 39.15, with the two players 0.62 apart
    // around z 0.
    d.config.ball_z_m = 0.0;
    d.config.wall_count = 2;
    Scene scene;
    apply_staging_plan(scene, d.staging_plan());
    const Entity* w0 = named(scene, "SetPieceWall_0");
    const Entity* w1 = named(scene, "SetPieceWall_1");
    EXPECT_DOUBLE_EQ(w0->transform.position.x, 39.15);
    EXPECT_DOUBLE_EQ(w0->transform.position.z, -0.31);
    EXPECT_DOUBLE_EQ(w1->transform.position.z, 0.31);
    // Half of the 1.88 height, which stands the capsule on the ground instead of sinking it
    // halfway.
    EXPECT_DOUBLE_EQ(w0->transform.position.y, 0.94);
    EXPECT_EQ(w0->transform.scale.y, 1.88f);
    EXPECT_EQ(w0->mesh->kind, MeshKind::Capsule);
}

TEST(SetPieceDirector, SupportProbeIsStored) {
    SetPieceKickProbeDirector d;
    // The probe result is both returned and kept on the director, where it replaces the verified
    // one a new director starts with.
    const KickProbeSupportWindow w = d.run_support_probe(3, true, 0.2, 0.0012, 0.0009);
    EXPECT_FALSE(w.verified);
    EXPECT_EQ(d.probe.first_frame, 0);
    EXPECT_EQ(d.probe.support_foot, "right");
}

TEST(SetPieceDirector, AuditDocumentsMatchTheGoldenFiles) {
    for (const char* preset : {"free-kick", "corner", "penalty", "kickoff"}) {
        testing::expect_matches_golden("setpiece-audit", preset, setpiece_audit_document(preset));
    }
    const std::string doc = setpiece_audit_document("free-kick");
    // 15 line breaks make 16 lines, as the text ends with the closing brace and no final line
    // break.
    EXPECT_EQ(std::count(doc.begin(), doc.end(), '\n'), 15);
    EXPECT_EQ(doc.back(), '}');
}

TEST(SetPieceDirector, AuditEscapesThePresetName) {
    // Copied without escaping, this name would close its own string and add a second "format" key
    // to the document. It matches no preset, so the kind is the free kick.
    const std::string doc = setpiece_audit_document("x\", \"format\": \"EVIL");
    EXPECT_NE(doc.find("\"preset\": \"x\\\", \\\"format\\\": \\\"EVIL\""), std::string::npos);
    EXPECT_NE(doc.find("\"kind\": \"free-kick\""), std::string::npos);
}

TEST(SetPieceDirector, TheGroupRecordGivesTheKickAndTakesItBackWithTheArcsBand) {
    // 20.5 and -12.25 are exact in binary, so they survive the change between float and double and
    // can be compared for equality.
    SetPieceProbeRecord record;
    record.kind = "corner";
    record.side = "away";
    record.wall_band = "close";
    record.keeper_restart = "short";
    record.wall_count = 3;
    record.launch_speed_mps = 20.5f;
    record.sidespin_rad_s = -12.25f;
    record.contact_frame = 40;
    record.hold = true;
    SetPieceKickProbeDirector d;
    d.config.topspin_rad_s = 99.0;  // the preset replaces what was edited before
    // The preset named by the record's kind is applied first, and the record's side, wall count,
    // speed and sidespin are then written over it. The other order would lose those values to the
    // preset.
    take_set_piece_probe_record(record, d);
    EXPECT_EQ(d.config.kind, NativeSetPieceKind::Corner);
    EXPECT_FALSE(d.config.attacks_positive_x);
    EXPECT_EQ(d.config.wall_count, 3);
    EXPECT_EQ(d.config.launch_speed_mps, 20.5);
    EXPECT_EQ(d.config.sidespin_rad_s, -12.25);
    EXPECT_EQ(d.config.topspin_rad_s, 10.0);                    // the corner preset's
    EXPECT_EQ(d.keeper_restart, GoalKickRestartMode::Mixed);    // the preset's, not the record's

    // Capture works the wall band out from the kick, so the "close" given at the start does not
    // come back. Fields the director does not own keep what the record held.
    capture_set_piece_probe_record(d, record);
    EXPECT_EQ(record.kind, "corner");
    EXPECT_EQ(record.side, "away");
    EXPECT_EQ(record.wall_band, "own-half");  // the corner flag to the far goal, past 42 m
    EXPECT_EQ(record.keeper_restart, "mixed");
    EXPECT_EQ(record.wall_count, 3);
    EXPECT_EQ(record.launch_speed_mps, 20.5f);
    EXPECT_EQ(record.sidespin_rad_s, -12.25f);
    EXPECT_EQ(record.contact_frame, 40);  // the lab's own
    EXPECT_TRUE(record.hold);
}

TEST(MatchLabsDirector, DefaultsAndGameplayPresets) {
    MatchLabsDiagnosticsDirector d;
    EXPECT_EQ(d.gameplay_preset, "Default");
    d.apply_gameplay_preset("keeper-line");
    // The director is given the id but stores the Turkish label. Both work as lookup keys, so the
    // stored text can be passed back in.
    EXPECT_EQ(d.gameplay_preset, "Kaleci · çizgi ve güven");
    EXPECT_EQ(d.gk_catch_bias, 0.65);
    d.apply_lab_kind("kit");
    EXPECT_EQ(d.lab_kind, NativeMatchLabKind::Kit);
    d.apply_lab_kind("nope");
    EXPECT_EQ(d.lab_kind, NativeMatchLabKind::TacticalPhase);
    // The sample count is held to 0..10, so a negative request measures nothing and 50 measures
    // ten.
    EXPECT_EQ(d.run_role_profile_ab_measurement(-3).samples, 0);
    EXPECT_EQ(d.run_role_profile_ab_measurement(50).samples, 10);
    EXPECT_NEAR(d.run_role_profile_ab_measurement(1).target_delta_m, 18.1177, 1e-4);
    d.role_profile_defensive = true;
    const RoleProfileMeasurement m = d.run_role_profile_ab_measurement(1);
    EXPECT_NEAR(m.target_delta_m, 22.4511, 1e-4);
    EXPECT_DOUBLE_EQ(m.scaled_delta_m, m.target_delta_m * 0.86);
    // Written as a subtraction because 0.61 - 0.28 need not equal the literal 0.33 in binary, and
    // the comparison is exact.
    EXPECT_EQ(m.pass_bias_delta, 0.61 - 0.28);
    EXPECT_TRUE(d.evaluate_active_run_context_gate().has_count);
    d.run_context = TacticalRunContext::Central;
    const TacticalRunContextGate g = d.evaluate_active_run_context_gate();
    // Central can be ready to freeze without a count; the wide contexts are the ones that ask for
    // it.
    EXPECT_FALSE(g.has_count);
    EXPECT_TRUE(g.context_ok && g.context_engaged && g.hold_open && g.ready_to_freeze);
}

TEST(MatchLabsDirector, BoxRunnersSpreadWithFloatingDivision) {
    MatchLabsDiagnosticsDirector d;
    const struct {
        int players;
        std::size_t runners;
        double first_z, last_z;
    } cases[] = {{1, 1, 0, 0}, {0, 1, 0, 0}, {12, 10, -11, 11}, {3, 3, -11, 11}};
    for (const auto& c : cases) {
        d.players_in_box = c.players;
        Scene scene;
        add(scene, "Ball", "Ball");
        // One ball, one further lab marker and the runners. The ball keeps its own tag, so the
        // marker count below is one less.
        EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 1u + 1u + c.runners);
        EXPECT_EQ(count_tag(scene, "MatchLabMarker"), 1u + c.runners);
        EXPECT_EQ(named(scene, "BoxRunner_1")->transform.position.z, c.first_z);
        EXPECT_EQ(named(scene, ("BoxRunner_" + std::to_string(c.runners)).c_str())->transform.position.z, c.last_z);
    }
    d.players_in_box = 3;
    Scene scene;
    apply_staging_plan(scene, d.staging_plan());
    // The middle of three runners lies at -11 + 22 × 1/2 = 0. With integer division 1/2 would be 0
    // and the runner would stand at -11, on top of the first.
    EXPECT_EQ(named(scene, "BoxRunner_2")->transform.position.z, 0.0);
    EXPECT_EQ(named(scene, "BoxRunner_2")->transform.position.x, 41.5);
}

TEST(MatchLabsDirector, KeeperPressAnchorsFollowTheGameplayPreset) {
    MatchLabsDiagnosticsDirector d;
    d.apply_lab_kind("goalkeeper-press");
    const struct {
        const char* preset;
        double anchor_x, zone_x;
    } cases[] = {{"keeper-line", -54.9, -26}, {"keeper-sweeper", -46.1, 14}};
    for (const auto& c : cases) {
        d.apply_gameplay_preset(c.preset);
        Scene scene;
        const std::uint64_t ball = add(scene, "MatchBall", "MatchBall");
        // The ball plus three markers. The attacker keeps 7.5 m in front of the keeper's anchor,
        // so it moves with the preset, while the ball stays at -42 for both.
        EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 4u);
        EXPECT_NEAR(named(scene, "GkLineBiasAnchor")->transform.position.x, c.anchor_x, 1e-12);
        EXPECT_NEAR(named(scene, "GkPressAttacker")->transform.position.x, c.anchor_x + 7.5, 1e-12);
        EXPECT_EQ(named(scene, "GkDistributionZone")->transform.position.x, c.zone_x);
        EXPECT_EQ(scene.get(ball)->transform.position.x, -42.0);
    }
}

TEST(MatchLabsDirector, StagingTwiceKeepsOnlyTheSecondRunsMarkers) {
    MatchLabsDiagnosticsDirector d;
    d.apply_lab_kind("role-profile");
    Scene scene;
    add(scene, "Ball", "Ball");
    add(scene, "Other", "Ball");
    // Both entities tagged "Ball" are moved, whatever their names, and six markers are added.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 2u + 6u);
    // The total is 8 again, not 14, because the markers of the first run are removed before new
    // ones are placed. The balls belong to the scene and are kept.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 8u);
    EXPECT_EQ(count_tag(scene, "MatchLabMarker"), 6u);
    EXPECT_EQ(count_tag(scene, "Ball"), 2u);
    EXPECT_NEAR(named(scene, "RoleDeltaStep_4")->transform.position.x, 24.0 + 2.8 * 0.8, 1e-12);
    EXPECT_EQ(named(scene, "Other")->transform.position.x, 24.0);
}

TEST(MatchLabsDirector, AuditDocumentsMatchTheGoldenFiles) {
    testing::expect_matches_golden("match-lab-audit", "tactical-phase", match_lab_audit_document("tactical-phase"));
    // The defensive flag is set on the director itself, so this document is made from an edited
    // director and not from a preset name.
    MatchLabsDiagnosticsDirector d;
    d.role_profile_defensive = true;
    testing::expect_matches_golden("match-lab-audit", "defensive", d.to_match_lab_audit_json());
    EXPECT_NE(match_lab_audit_document("kit").find("\"lab_kind\": \"kit\""), std::string::npos);
}

TEST(StreetDirector, PresetsSettersAndCounts) {
    StreetMatchSurfaceDirector d;
    // Four outfield players and the goalkeeper. The stadium preset gives 7, which is six and the
    // goalkeeper.
    EXPECT_EQ(d.total_players_per_side(), 5);
    EXPECT_EQ(d.config.controllers.size(), 2u);
    EXPECT_EQ(d.config.controllers[0].device, "keyboard");
    EXPECT_EQ(d.config.controllers[0].device_index, -2);
    EXPECT_TRUE(d.config.controllers[1].ai_controlled);
    d.apply_preset("street-stadium");
    EXPECT_TRUE(d.config.offside && d.config.throw_ins);
    EXPECT_EQ(d.total_players_per_side(), 7);
    // With false the venue changes and the rules stay as they were, so offside survives from the
    // stadium preset. With true the venue's own rules are applied, which turns offside and
    // throw-ins off.
    d.set_venue("turf-court", false);
    EXPECT_TRUE(d.config.offside);
    d.set_venue("turf-court", true);
    EXPECT_FALSE(d.config.offside || d.config.throw_ins);
    d.set_venue("small-field", true);
    EXPECT_EQ(d.config.venue_id, "turf-court");
    // The outfield size is held to 1..6, so 0 becomes 1 and 10 becomes 6.
    d.set_side_size(0);
    EXPECT_EQ(d.config.side_size_outfield, 1);
    d.set_side_size(10);
    EXPECT_EQ(d.config.side_size_outfield, 6);
    d.apply_preset("anything");
    EXPECT_EQ(d.config.side_size_outfield, 4);
    EXPECT_EQ(d.config.pitch_condition, "firm");
}

TEST(StreetDirector, APresetWritesTheWholeRecordWhateverWasEditedBefore) {
    for (const std::string_view name : {"turf-court", "futsal", "muddy", "street-stadium", "Futsal", ""}) {
        StreetMatchSurfaceDirector fresh;
        fresh.apply_preset(name);
        StreetMatchSurfaceDirector d;
        d.apply_preset("street-stadium");
        // Replaces the whole record, the controller list included, so a preset has to restore the
        // keyboard and cpu slots and not add to the single pad slot left here.
        d.config = StreetMatchConfigState{1, false, "asphalt-court", "tiny", "solo", true, true, true, "beach",
                                          "icy", "snow", "arcade", {{3, "pad", 2, false}}};
        d.apply_preset(name);
        EXPECT_TRUE(d.config == fresh.config) << name;
        EXPECT_TRUE(d.config.goalkeeper_enabled) << name;
        EXPECT_FALSE(d.config.use_football_life_player) << name;
        EXPECT_EQ(d.config.physics_model, "realistic") << name;
        const std::vector<StreetControllerSlot> two_slots{{0, "keyboard", -2, false}, {1, "cpu", -1, true}};
        EXPECT_TRUE(d.config.controllers == two_slots) << name;
    }
}

TEST(StreetDirector, StagingPlacesTheFormationAndHidesTheRest) {
    StreetMatchSurfaceDirector d;
    d.config.side_size_outfield = 3;
    Scene scene;
    std::vector<std::uint64_t> home, away;
    for (int i = 0; i < 6; ++i) home.push_back(add(scene, "H", "HomePlayer"));
    for (int i = 0; i < 2; ++i) away.push_back(add(scene, "A", "AwayPlayer"));
    add(scene, "Ball", "MatchBall");
    // Three outfield players and a goalkeeper for home, the two away players that exist, and the
    // ball: 4 + 2 + 1 = 7. The four hidden or absent players are not counted.
    EXPECT_EQ(apply_staging_plan(scene, d.street_plan(false)), 4u + 2u + 1u);
    EXPECT_NEAR(scene.get(home[0])->transform.position.x, -41.76, 1e-12);
    EXPECT_NEAR(scene.get(away[0])->transform.position.x, 41.76, 1e-12);
    // 0.28 is a share of the width, turned into -1..1 and scaled by 30: 30 × (0.56 - 1) = -13.2.
    EXPECT_NEAR(scene.get(home[1])->transform.position.z, 30.0 * (2 * 0.28 - 1), 1e-12);
    EXPECT_FALSE(scene.get(home[4])->visible);
    EXPECT_FALSE(scene.get(home[5])->visible);
    EXPECT_TRUE(scene.get(home[3])->visible);
    // True brings the first player of each side in from 41.76 to 17.4, with the away side mirrored
    // in x.
    apply_staging_plan(scene, d.street_plan(true));
    EXPECT_NEAR(scene.get(home[0])->transform.position.x, -17.4, 1e-12);
    EXPECT_NEAR(scene.get(away[0])->transform.position.x, 17.4, 1e-12);
    // Six home players, two away players and the ball. Staging moves or hides players already in
    // the scene and does not fill up the short away side.
    EXPECT_EQ(scene.entities.size(), 9u);
}

TEST(StreetDirector, AuditDocumentsMatchTheGoldenFiles) {
    testing::expect_matches_golden("street-match-audit", "turf-court", street_match_audit_document("turf-court"));
    testing::expect_matches_golden("street-match-audit", "street-stadium", street_match_audit_document("street-stadium"));
}

}  // namespace
}  // namespace quor::jov
