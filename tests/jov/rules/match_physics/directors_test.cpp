/*
 * Tests the four match physics directors directly, without their JSON builders. For each one they
 * check the values a new director computes, what its presets set or keep, and the entities its
 * staging plan puts into a scene. Staging goes through one shared helper, which stages repeatedly
 * and expects the tagged entities to be replaced and foreign ones left alone. The directors are
 * mutable and many tests apply several presets to one object, so the order of statements within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/common/staging.h"
#include "jov/rules/match_physics/goal_frames.h"
#include "jov/rules/match_physics/goal_net_atmosphere_director.h"
#include "jov/rules/match_physics/pad_trace_realism_director.h"
#include "jov/rules/match_physics/player_motor_director.h"
#include "jov/rules/match_physics/realism_replay_haptics_director.h"
#include "jov/rules/match_physics/shot_pass_models.h"

namespace quor::jov {
namespace {

/// A scene holding one foreign entity and one stale entity carrying `tag`.
Scene scene_with_foreign_and_stale(std::string_view tag) {
    // Entities are looked up by id for each write, so no entity pointer is held across the next
    // spawn.
    Scene scene;
    const auto other = scene.spawn("Keep", Transform64{});
    scene.get(other)->tag = "SomethingElse";
    const auto stale = scene.spawn("Stale", Transform64{});
    scene.get(stale)->tag = std::string(tag);
    return scene;
}

/// Stages twice and checks the count, the tagged total and that the other tag survives.
template <typename Stage>
void expect_restaging_replaces(std::string_view tag, std::size_t expected, Stage stage) {
    // The callable takes a Scene& and returns how many entities it staged. The first call has to
    // remove the stale entity, the second the entities of the first; adding without removing would
    // double the tagged total.
    Scene scene = scene_with_foreign_and_stale(tag);
    EXPECT_EQ(stage(scene), expected);
    EXPECT_EQ(stage(scene), expected);
    EXPECT_EQ(tagged_ids(scene, tag).size(), expected);
    EXPECT_EQ(tagged_ids(scene, "SomethingElse").size(), 1u);
    EXPECT_EQ(find_by_name(scene, "Stale"), nullptr);
    // The one extra entity is the foreign one. With 11 staged entities the scene holds 12, so
    // nothing untagged may be left behind.
    EXPECT_EQ(scene.entities.size(), expected + 1);
    // The same must work when there is nothing to remove on the first call.
    Scene empty;
    EXPECT_EQ(stage(empty), expected);
    EXPECT_EQ(stage(empty), expected);
    EXPECT_EQ(tagged_ids(empty, tag).size(), expected);
}

TEST(RealismDirector, NewDirectorAnswers) {
    // Const on purpose of the checks below: all these evaluations have to be callable without
    // changing the director.
    const MatchRealismReplayHapticsDirector d;
    EXPECT_NEAR(d.evaluate_probe_xg(), 0.1769, 5e-5);
    EXPECT_EQ(d.evaluate_probe_free_kick_xg(), 0.14353748950214587);
    EXPECT_NEAR(d.evaluate_probe_pass_prob(), 0.8182, 5e-5);
    EXPECT_EQ(d.resolve_active_replay_plan(), (std::vector<std::string>{"broadcast", "insideGoal"}));
    EXPECT_EQ(d.active_replay_orbit().distance_m, 26.0);
    EXPECT_EQ(d.active_near_miss_angle(), "trail");
    const auto h = d.evaluate_active_haptic();
    EXPECT_NEAR(h.duration_ms, 66.2336, 5e-5);
    EXPECT_NEAR(h.strong_mag, 0.089728, 5e-7);
    EXPECT_NEAR(h.weak_mag, 0.452064, 5e-7);
    EXPECT_EQ(h.channel, "ball");
    EXPECT_TRUE(h.triggered);
    EXPECT_NEAR(d.evaluate_realism().overall, 100.0, 1e-9);
}

TEST(RealismDirector, PresetsSetTheirColumnAndKeepDepthAndStride) {
    MatchRealismReplayHapticsDirector d;
    // A value other than the default 14.0, so that its survival through the presets below can be
    // seen.
    d.var_offside_depth_m = 33.0;
    d.stride_speed_mps = 6.8;
    d.apply_preset("park-the-bus");
    EXPECT_TRUE(d.probe_is_header);
    // Both sides go through the same model function, so exact equality is fair. It also pins the
    // free kick distance of this preset at 16.
    EXPECT_EQ(d.evaluate_probe_free_kick_xg(), real_xg_free_kick(16.0));
    auto h = d.evaluate_active_haptic();
    EXPECT_DOUBLE_EQ(h.duration_ms, 289);
    EXPECT_DOUBLE_EQ(h.strong_mag, 0.85);
    EXPECT_DOUBLE_EQ(h.weak_mag, 0.418);
    EXPECT_EQ(h.channel, "tackle");
    d.apply_preset("long-ball-direct");
    EXPECT_EQ(d.resolve_active_replay_plan(), (std::vector<std::string>{"trail", "low", "insideGoal"}));
    h = d.evaluate_active_haptic();
    EXPECT_NEAR(h.duration_ms, 29.1111, 5e-5);
    EXPECT_NEAR(h.strong_mag, 0.107292, 5e-7);
    EXPECT_NEAR(h.weak_mag, 0.167361, 5e-7);
    EXPECT_EQ(h.channel, "step");
    d.apply_preset("arcade-chaos");
    h = d.evaluate_active_haptic();
    EXPECT_NEAR(h.duration_ms, 163.147, 5e-4);
    EXPECT_NEAR(h.strong_mag, 0.769347, 5e-7);
    EXPECT_NEAR(h.weak_mag, 0.990274, 5e-7);
    // A change of case makes the id unknown. This director then loads "wyscout-pro" instead of
    // staying on "arcade-chaos", yet the offside depth set at the start survives.
    d.apply_preset("Arcade-Chaos");
    EXPECT_EQ(d.profile_id, "wyscout-pro");
    EXPECT_EQ(d.var_offside_depth_m, 33.0);
    EXPECT_TRUE(d.stride_boost);
}

TEST(RealismDirector, APresetSetsAllButDepthAndStrideWhateverCameBefore) {
    // The last id is not a preset and takes the fallback path, which has to obey the same rule
    // about kept fields.
    for (const std::string_view id : {"wyscout-pro", "arcade-chaos", "park-the-bus", "long-ball-direct", "other"}) {
        MatchRealismReplayHapticsDirector fresh;
        fresh.apply_preset(id);
        MatchRealismReplayHapticsDirector d;
        // Dirties the director with another preset and then with single edits. If a preset forgot
        // to set one of these fields, the old value would remain and the comparison with a fresh
        // director would fail.
        d.apply_preset("long-ball-direct");
        d.probe_shot_x = 61.0;
        d.probe_pass_kind = 6;
        d.replay_angle = "drone";
        d.haptic_event = "header";
        d.var_offside_depth_m = 33.0;
        d.stride_speed_mps = 5.1;
        d.stride_boost = false;
        d.apply_preset(id);
        // The expectation is the fresh result with just the three kept fields patched in. A new
        // field that presets should leave alone has to be added to both lists of assignments here.
        MatchRealismReplayHapticsDirector expected = fresh;
        expected.var_offside_depth_m = 33.0;
        expected.stride_speed_mps = 5.1;
        expected.stride_boost = false;
        EXPECT_TRUE(d == expected) << id;
    }
    const MatchRealismReplayHapticsDirector fresh;  // the "wyscout-pro" values with the kept fields' defaults
    EXPECT_EQ(fresh.profile_id, "wyscout-pro");
    EXPECT_EQ(fresh.var_offside_depth_m, 14.0);
    EXPECT_EQ(fresh.stride_speed_mps, 6.8);
    EXPECT_TRUE(fresh.stride_boost);
}

TEST(RealismDirector, StagingReplacesElevenEntities) {
    MatchRealismReplayHapticsDirector d;
    expect_restaging_replaces(kRealismReplayTag, 11,
                              [&](Scene& s) { return apply_staging_plan(s, d.staging_plan()); });
    Scene scene;
    // The depths 1 and 60 lie 59 apart, but the expected line positions 50.5 and 4.5 only 46, so
    // the line does not follow extreme depths all the way.
    d.var_offside_depth_m = 1.0;
    apply_staging_plan(scene, d.staging_plan());
    const Entity* pad = find_by_name(scene, "Realism_XG_6Yard");
    ASSERT_NE(pad, nullptr);
    EXPECT_NEAR(pad->transform.scale.x, 2.5264, 5e-4);
    EXPECT_EQ(pad->mesh->kind, MeshKind::Sphere);
    // Runs before the next staging, because that replaces the entities and the pad pointer must
    // not be used afterwards. It bounds the x scale of all staged entities by that of the pad plus
    // 1.
    for (const Entity& e : scene.entities) EXPECT_LE(e.transform.scale.x, pad->transform.scale.x + 1.0f);
    EXPECT_EQ(find_by_name(scene, "Realism_VarOffsideLine")->transform.position.x, 50.5);
    d.var_offside_depth_m = 60.0;
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_EQ(find_by_name(scene, "Realism_VarOffsideLine")->transform.position.x, 4.5);
}

TEST(GoalNetDirector, ShotSpeedAndPresetResults) {
    GoalNetPhysicsAtmosphereDirector d;
    EXPECT_DOUBLE_EQ(d.current_shot_speed_mps(), 43.0755);
    // Ids are case-sensitive here as well, but this director reports an unknown one by returning
    // false.
    EXPECT_FALSE(d.apply_preset("POWER-TOP-BINS"));
    EXPECT_EQ(d.config.preset_id, "power-top-bins");
    EXPECT_TRUE(d.apply_preset("snow-retro-chip"));
    EXPECT_FALSE(d.apply_preset("bogus"));
    EXPECT_EQ(d.config.goal_style, "broadcast");
    // A bare config starts with a power of 0.92, as checked at the end of this test, so 0.94 does
    // not come from the struct's own defaults.
    EXPECT_EQ(d.config.shot_power01, 0.94);
    EXPECT_TRUE(d.apply_preset("power-top-bins"));
    EXPECT_TRUE(d.apply_preset("futsal-street-low"));
    // 25 * (0.98 + 0.405) = 34.625, and times 0.94 this gives 32.5475, well below the 43.0755 of a
    // new director. The last factor applies to the whole product.
    EXPECT_DOUBLE_EQ(d.current_shot_speed_mps(), ((17 + 8) * (0.98 + 0.45 * 0.9)) * 0.94);
    const GoalNetPhysicsAtmosphereConfig plain;
    EXPECT_EQ(plain.shot_power01, 0.92);
    EXPECT_EQ(plain.strike_quality01, 0.88);
}

TEST(GoalNetDirector, TheImpactFollowsEveryPartOfTheConfigThatMakesTheShot) {
    // Each edit changes one part of the config the shot is made from; the impact a director gives after it, having
    // simulated the shot before, is the one a fresh director gives for the same config.
    using Config = GoalNetPhysicsAtmosphereConfig;
    const struct {
        const char* part;
        // A plain function pointer is enough because the lambdas capture nothing. The edits build
        // on each other, since the config is not reset between rows; a new or moved row must still
        // change the impact that the rows before it leave.
        void (*edit)(Config&);
    } edits[] = {
        {"goal style", [](Config& c) { c.goal_style = "retro"; }},
        {"net system", [](Config& c) { c.net_system = "loose"; }},
        {"contact panel", [](Config& c) { c.contact_panel = "top"; }},
        {"shot kind", [](Config& c) { c.shot_kind = "chip"; }},
        {"shot power", [](Config& c) { c.shot_power01 = 0.3; }},
        {"strike quality", [](Config& c) { c.strike_quality01 = 0.2; }},
        {"power boost", [](Config& c) { c.power_boost = !c.power_boost; }},
        {"impact height", [](Config& c) { c.impact_height_m = 0.4; }},
        {"impact lateral", [](Config& c) { c.impact_lateral_m = -1.0; }},
        {"ball", [](Config& c) { c.ball_physics_id = "power-heavy"; }},
    };
    GoalNetPhysicsAtmosphereDirector d;
    d.apply_preset("futsal-street-low");  // a slow shot, so that every part of it moves the net
    for (const auto& row : edits) {
        SCOPED_TRACE(row.part);
        // Simulating before the edit matters: if the director keeps a result, it now holds the old
        // one, and an edit it fails to notice would show up as a stale impact below.
        const GoalNetImpactTelemetry before = d.simulate_current_net_impact();
        row.edit(d.config);
        // This director has not simulated anything yet, so its answer can only come from the
        // edited config.
        GoalNetPhysicsAtmosphereDirector fresh;
        fresh.config = d.config;
        const GoalNetImpactTelemetry after = d.simulate_current_net_impact();
        EXPECT_EQ(after, fresh.simulate_current_net_impact());
        EXPECT_NE(after, before) << "the edit changes the shot";
        // The shown value is a float while the telemetry is wider, so the expected value is
        // narrowed the same way before the exact comparison.
        EXPECT_EQ(d.shown().peak_pocket_bulge_m, static_cast<float>(after.peak_pocket_bulge_m));
    }
    // The pitch and the sky are no part of the shot: the impact stays.
    const GoalNetImpactTelemetry shot = d.simulate_current_net_impact();
    d.config.pitch_condition = "muddy-extreme";
    d.config.weather = "snow-heavy";
    EXPECT_EQ(d.simulate_current_net_impact(), shot);
    // A preset brings the shot of its row back whole.
    d.apply_preset("power-top-bins");
    // The config still carries the edits of all rows at this point. Equality with a new director
    // shows that the preset overwrites each part that shapes the shot.
    EXPECT_EQ(d.simulate_current_net_impact(), GoalNetPhysicsAtmosphereDirector{}.simulate_current_net_impact());
}

TEST(GoalNetDirector, StagingReplacesFourteenEntitiesWithFloodlightTowers) {
    GoalNetPhysicsAtmosphereDirector d;
    expect_restaging_replaces(kGoalNetTag, 14,
                              [&](Scene& s) { return apply_staging_plan(s, d.staging_plan()); });
    Scene scene;
    d.apply_preset("snow-retro-chip");  // day: towers unlit
    apply_staging_plan(scene, d.staging_plan());
    const Entity* tower = find_by_name(scene, "JovGoalNet3D_FloodSE");
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->mesh->kind, MeshKind::Imported);
    EXPECT_EQ(tower->mesh->asset_id, "floodlight_tower");
    EXPECT_EQ(tower->material.metallic, 0.85f);
    EXPECT_EQ(tower->material.roughness, 0.35f);
    EXPECT_EQ(tower->material.emissive, (Rgb{0.0f, 0.0f, 0.0f}));
    // The colour byte 0x78 is 120, and 120 / 255 is about 0.4706. The division is done in double
    // and narrowed afterwards, which the exact comparison relies on.
    EXPECT_EQ(tower->material.base_color[0], static_cast<float>(0x78 / 255.0));
    const Entity* post = find_by_name(scene, "JovGoalNet3D_PostNorth");
    EXPECT_EQ(post->mesh->kind, MeshKind::Cylinder);
    EXPECT_EQ(post->transform.position.z, -kGoalHalfWidthM);
    const Entity* bulge = find_by_name(scene, "JovGoalNet3D_Bulge_3");
    ASSERT_NE(bulge, nullptr);
    // 10 / 12 of the goal width, measured from the negative post, lands at two thirds of the half
    // width on the positive side. The 12.0 keeps the division from truncating to 0.
    EXPECT_EQ(bulge->transform.position.z, 10 / 12.0 * (2 * kGoalHalfWidthM) - kGoalHalfWidthM);
    d.apply_preset("power-top-bins");
    apply_staging_plan(scene, d.staging_plan());
    // Looked up again because staging replaced the towers; the earlier pointer must not be used. A
    // lit tower differs from an unlit one in roughness, 0.25 against 0.35, and in its emissive
    // colour.
    tower = find_by_name(scene, "JovGoalNet3D_FloodNW");
    EXPECT_EQ(tower->material.roughness, 0.25f);
    EXPECT_GT(tower->material.emissive[0], 1.0f);
}

TEST(PlayerMotorDirector, PresetsAndEvaluations) {
    PlayerMotorBallPerfDirector d;
    EXPECT_EQ(d.preset_id, "sprint-carry-arc");
    auto m = d.evaluate_motor_kinematics();
    EXPECT_DOUBLE_EQ(m.speed_mps, 7.6);
    EXPECT_EQ(m.gait, "sprint");
    EXPECT_EQ(m.planted_foot, "left");
    EXPECT_EQ(m.max_turn_rate_deg, 120);
    auto c = d.evaluate_collision_duel();
    // The soft push alone leaves the players 0.7209 apart, which is more than the 0.68 that hard
    // separation yields in the presets below, so the hard step does not act.
    EXPECT_TRUE(c.soft_avoidance_applied);
    EXPECT_FALSE(c.hard_capsule_separated);
    EXPECT_NEAR(c.final_distance_m, 0.7209, 5e-5);
    auto r = d.evaluate_ball_rendezvous();
    EXPECT_NEAR(r.required_launch_speed_mps, 8.4504, 5e-5);
    EXPECT_NEAR(r.final_ball_speed_mps, 6.4082, 5e-5);
    EXPECT_EQ(r.path_x_m[0], 0.0);
    auto f = d.evaluate_frame_budget();
    // A frame at 120 per second lasts 1000 / 120 = 8.333 ms. The p95 of 8.29668 just fits, while
    // the 11.06556 of the duel preset further down does not.
    EXPECT_TRUE(f.meets_120fps_budget);
    EXPECT_NEAR(f.p95_ms, 8.29668, 5e-6);

    ASSERT_TRUE(d.apply_preset("close-control-pivot"));
    m = d.evaluate_motor_kinematics();
    EXPECT_TRUE(m.pivot_active);
    EXPECT_DOUBLE_EQ(m.speed_mps, 1.404);
    EXPECT_EQ(m.gait, "walk");
    EXPECT_NEAR(d.evaluate_collision_duel().final_distance_m, 0.68, 1e-12);
    EXPECT_EQ(d.evaluate_ball_rendezvous().pocket_distance_m, 0.44);

    ASSERT_TRUE(d.apply_preset("capsule-collision-duel"));
    c = d.evaluate_collision_duel();
    EXPECT_TRUE(c.hard_capsule_separated);
    // The two players are not moved equally: A gives way by about 0.16 and B by about 0.10.
    EXPECT_NEAR(c.displacement_a_m, 0.16, 5e-3);
    EXPECT_NEAR(c.displacement_b_m, 0.10, 5e-3);
    f = d.evaluate_frame_budget();
    EXPECT_FALSE(f.meets_120fps_budget);
    EXPECT_NEAR(f.p95_ms, 11.06556, 5e-6);

    ASSERT_TRUE(d.apply_preset("frame-budget-120fps"));
    c = d.evaluate_collision_duel();
    EXPECT_FALSE(c.soft_avoidance_applied);
    EXPECT_FALSE(c.hard_capsule_separated);
    EXPECT_NEAR(d.evaluate_frame_budget().p95_ms, 7.8684, 5e-5);

    d.acceptance_run_id = "custom";
    // Unlike the realism and pad trace directors, this one stays on its current preset when the id
    // is unknown and only returns false.
    EXPECT_FALSE(d.apply_preset("Frame-Budget-120fps"));
    EXPECT_EQ(d.preset_id, "frame-budget-120fps");
    EXPECT_TRUE(d.apply_preset("sprint-carry-arc"));
    // The run id belongs to the caller: neither the failed nor the successful preset change resets
    // it.
    EXPECT_EQ(d.acceptance_run_id, "custom");
}

TEST(PlayerMotorDirector, StagingReplacesTwelveEntitiesAndTheBeaconFollowsTheBudget) {
    PlayerMotorBallPerfDirector d;
    expect_restaging_replaces(kPlayerMotorTag, 12, [&](Scene& s) { return apply_staging_plan(s, d.staging_plan()); });
    Scene scene;
    d.apply_preset("capsule-collision-duel");
    apply_staging_plan(scene, d.staging_plan());
    const Entity* beacon = find_by_name(scene, "Motor_FrameBudget_Beacon");
    ASSERT_NE(beacon, nullptr);
    // The duel preset misses the frame budget, and the beacon shows it through its base colour.
    EXPECT_EQ(beacon->material.base_color[0], 0.98f);
    // Player B stands at half the final distance, 0.68 / 2 = 0.34, so the staged capsule uses the
    // separated position and not the starting one.
    EXPECT_EQ(find_by_name(scene, "Motor_PlayerB_Capsule")->transform.position.x,
              d.evaluate_collision_duel().final_distance_m / 2);
    EXPECT_EQ(find_by_name(scene, "Motor_DribblePocket_Ring")->transform.position.x, 0.34);
}

TEST(PadTraceDirector, FreshDirectorAndPresets) {
    PadTraceRealismAuthorityDirector d;
    EXPECT_EQ(d.active_keyboard_mode(), "p2-full");
    const auto w = d.active_pad_watchdog();
    EXPECT_TRUE(w.heartbeat_known);
    EXPECT_TRUE(w.watchdog_enabled);
    EXPECT_EQ(w.effective_limit_ms, 500u);
    EXPECT_TRUE(w.stalled);
    EXPECT_TRUE(d.active_aim_stick_valid());
    EXPECT_EQ(d.active_realism_composite_score(), 99.0);
    EXPECT_TRUE(d.active_authority_report().bounds_valid);
    EXPECT_EQ(d.active_authority_report().player_model, "jov");

    d.apply_preset("fl-trace-v2-aimstick");
    EXPECT_EQ(d.active_keyboard_mode(), "solo");
    EXPECT_FALSE(d.active_pad_watchdog().stalled);
    EXPECT_EQ(d.config.trace_purpose, "training");
    d.apply_preset("realism-v0-derby-benchmark");
    EXPECT_EQ(d.active_keyboard_mode(), "split");
    // A tolerance is used here because the composite may carry rounding error, while the default
    // config above reaches 99.0 exactly.
    EXPECT_NEAR(d.active_realism_composite_score(), 99.0, 1e-12);
    d.apply_preset("replay-authority-v1-legacy");
    EXPECT_FALSE(d.active_aim_stick_valid());
    EXPECT_EQ(d.active_authority_report().player_model, "fullbody");
    // The two checks are independent: the legacy preset has no valid aim stick, but its authority
    // report still passes the bounds check.
    EXPECT_TRUE(d.active_authority_report().bounds_valid);

    // An edit that the fallback has to wipe out. An unknown id resets the complete config to the
    // default preset, which the comparison of whole documents confirms.
    d.config.heartbeat_interval_ms = 999;
    d.apply_preset("no-such-preset");
    const PadTraceRealismAuthorityDirector fresh;
    EXPECT_EQ(d.to_pad_trace_realism_audit_json(), fresh.to_pad_trace_realism_audit_json());
    EXPECT_EQ(d.config.heartbeat_interval_ms, 120);
    EXPECT_EQ(d.config.preset_id, "local-2p-split-watch");
}

TEST(PadTraceDirector, LowPassCompletionAndBadSlot) {
    PadTraceRealismAuthorityDirector d;
    d.config.pass_completion = 0.5;
    // Lowering pass completion alone takes the composite from 99 to 69.
    EXPECT_NEAR(d.active_realism_composite_score(), 69.0, 1e-12);
    d.config.pass_completion = 0.81;
    // Slot 0 lies just below the accepted range of 1 to 10, and the report names that field in its
    // first error.
    d.config.controlled_player_slot = 0;
    EXPECT_EQ(d.active_authority_report().first_error, "controlledPlayerSlot out_of_range (1..10)");
    Scene scene;
    apply_staging_plan(scene, d.staging_plan());
    const Entity* model = find_by_name(scene, "JovPadRealism_ReplayModel_jov");
    // The replay model is staged even when the report has an error; its base colour is checked in
    // that state.
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->material.base_color[0], 0.96f);
}

TEST(PadTraceDirector, StagingReplacesTwelveEntitiesWithPillarHeights) {
    PadTraceRealismAuthorityDirector d;
    expect_restaging_replaces(kPadTraceRealismTag, 12,
                              [&](Scene& s) { return apply_staging_plan(s, d.staging_plan()); });
    Scene scene;
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_NE(find_by_name(scene, "JovPadRealism_Watchdog_STALLED"), nullptr);
    const char* names[] = {"JovPadRealism_Group_Decision", "JovPadRealism_Group_Shape", "JovPadRealism_Group_Press",
                           "JovPadRealism_Group_Stats"};
    const double heights[] = {3.774, 3.6453, 3.5166, 3.6453};
    for (int i = 0; i < 4; ++i) {
        const Entity* e = find_by_name(scene, names[i]);
        ASSERT_NE(e, nullptr) << names[i];
        // The pillar height is the y scale. The expected heights are rounded, hence the tolerance.
        EXPECT_NEAR(e->transform.scale.y, heights[i], 1e-4) << names[i];
    }
    d.apply_preset("fl-trace-v2-aimstick");
    apply_staging_plan(scene, d.staging_plan());
    EXPECT_NE(find_by_name(scene, "JovPadRealism_Watchdog_LIVE"), nullptr);
    // The watchdog's name contains its state, so a replacement by name would leave the old marker
    // standing next to the new one. Removal has to go by tag.
    EXPECT_EQ(find_by_name(scene, "JovPadRealism_Watchdog_STALLED"), nullptr);
    const Entity* deck = find_by_name(scene, "JovPadRealism_Deck");
    EXPECT_EQ(deck->material.roughness, 0.55f);
    EXPECT_EQ(deck->material.emissive, (Rgb{0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace quor::jov
