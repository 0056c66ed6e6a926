/*
 * Checks the character motion pieces one by one and then through CharacterMotionMorphDirector,
 * which combines them. Facial weights, animation policy tables, aerial strike curves and the
 * goalkeeper arm solver are held to fixed expected values. The director keeps a config, changed by
 * apply_preset or by hand, and turns it into an audit JSON text and into a staging plan of preview
 * spheres. A change in a table or solver can therefore show up in its own test, in the audit and
 * in the sphere positions.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/motion/aerial_strike.h"
#include "jov/motion/animation_state_policy.h"
#include "jov/motion/character_motion_director.h"
#include "jov/motion/facial_morph_rig.h"
#include "jov/motion/goalkeeper_pose.h"
#include "jov/rules/common/staging.h"
#include "tests/jov/golden_file.h"

namespace quor::jov {
namespace {

TEST(FacialMorph, LookupLimitsCountsAndPresets) {
    EXPECT_EQ(engine_morph_channel_index("smile"), 106);
    EXPECT_EQ(engine_morph_channel_index("#121"), 121);
    EXPECT_EQ(engine_morph_channel_index("Smile"), -1);
    EXPECT_EQ(engine_morph_channel_index(""), -1);
    FacialMorphRigState s;
    EXPECT_TRUE(s.set_channel("mouthOpen", 1.7f));
    EXPECT_EQ(s.get_channel("mouthOpen"), 1.0f);
    EXPECT_FALSE(s.set_channel("mouthopen", 0.2f));
    // Weights are held to -1..1, so 1.7 above was stored as 1. A NaN counts as a successful write
    // and ends at the upper limit, so it is not kept as a weight.
    EXPECT_TRUE(s.set_channel("smile", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(s.get_channel("smile"), 1.0f);
    EXPECT_TRUE(s.set_channel("smile", -3.0f));
    EXPECT_EQ(s.get_channel("smile"), -1.0f);
    s.apply_preset("goal_roar");
    EXPECT_EQ(s.preset, "goal_roar");
    EXPECT_EQ(s.active_channel_count(0.2f), 5);
    EXPECT_EQ(s.active_channel_count(0.3f), 4);
    // The threshold is inclusive: at 0 the untouched zero weights count too, which gives the full
    // 122 channels, indices 0 to 121.
    EXPECT_EQ(s.active_channel_count(0.0f), 122);
    // An unknown preset name is replaced by neutral, which also clears the weights left by the
    // roar.
    s.apply_preset("neutral-ish");
    EXPECT_EQ(s.preset, "neutral");
    EXPECT_EQ(s.active_channel_count(0.001f), 0);
    // With the weights all at 0.5, a result of 0 can only come from the failed name lookup and not
    // from a stored value.
    s.weights.fill(0.5f);
    EXPECT_EQ(s.get_channel("nope"), 0.0f);
}

TEST(AnimationPolicy, SuffixRulesAndTables) {
    // The suffix is cut from the end, which leaves an empty string when nothing else is there and
    // a name shorter than the suffix untouched. is_locomotion_state does not do this cutting, so a
    // caller must strip run__M first; the fallback chain strips it by itself.
    EXPECT_EQ(base_animation_state("run__M"), "run");
    EXPECT_EQ(base_animation_state("__M"), "");
    EXPECT_EQ(base_animation_state("ab"), "ab");
    EXPECT_FALSE(is_locomotion_state("run__M"));
    EXPECT_EQ(state_min_hold_seconds("run__M"), 0.12f);
    EXPECT_EQ(resolve_animation_fallback_chain("run__M"), (std::vector<std::string>{"run", "idle"}));
    EXPECT_EQ(animation_start_frame("coming_and_kicking_2__M"), 131);
    EXPECT_EQ(animation_end_frame("coming_and_kicking_2__M"), 229);
    // -1 marks a state with no frame range of its own.
    EXPECT_EQ(animation_end_frame("run"), -1);
    const struct {
        const char *s, *r;
        float v;
    } scales[] = {{"idle", "idle", 1.0f},   {"idle", "walk", 0.35f},        {"walk", "run_noball", 0.6f},
                  {"walk2", "run", 1.0f},   {"run_noball", "run", 0.9f},    {"sprint", "fast_run_x", 0.98f},
                  {"bicycle_kick", "x", 1.55f}};
    for (const auto& r : scales) EXPECT_EQ(state_time_scale(r.s, r.r), r.v) << r.s << " " << r.r;
    const struct {
        const char *s, *from;
        bool once;
        float v;
    } fades[] = {{"shot__M", "anything", true, 0.05f}, {"fall", "x", true, 0.12f}, {"sprint", "run", false, 0.12f},
                 {"walk", "jvo_walk", false, 0.14f},    {"run", "idle1", false, 0.24f}, {"idle", "run", false, 0.22f},
                 {"gk_idle2", "run", false, 0.16f},     {"goal_run1", "shot", false, 0.2f},
                 {"idle", "sad_walk", false, 0.45f}};
    // The fade depends on the state being left as well as the one entered: idle takes 0.22 s after
    // run but 0.45 s after sad_walk. The one-shot shot__M gets its 0.05 s even from a made-up
    // name.
    for (const auto& r : fades) EXPECT_EQ(state_fade_seconds(r.s, r.from, r.once), r.v) << r.s << " " << r.from;
    EXPECT_EQ(animation_once_lock_seconds("run"), 0.36f);
    EXPECT_EQ(animation_once_lock_seconds("sad"), 0.5f);
    // Repeats are not removed from the chain, so header and idle appear twice. The length matters
    // to the audit, which reports it as fallbackDepth: the five entries here are the 5 expected
    // for neck_header below.
    EXPECT_EQ(resolve_animation_fallback_chain("header"),
              (std::vector<std::string>{"header", "header", "jump_header", "shot", "pass"}));
    EXPECT_EQ(resolve_animation_fallback_chain("idle"), (std::vector<std::string>{"idle", "idle"}));
}

TEST(AerialStrike, WorkedFramesMatch) {
    EXPECT_EQ(aerial_strike_kind_from_id("bicycle"), AerialStrikeKind::Bicycle);
    // An unmatched id or an out-of-range enum value ends up as volley, so bicycle_kick, which is
    // an animation state name, does not select Bicycle.
    EXPECT_EQ(aerial_strike_kind_from_id("bicycle_kick"), AerialStrikeKind::Volley);
    EXPECT_EQ(aerial_strike_kind_id(static_cast<AerialStrikeKind>(7)), "volley");
    const AerialStrikeShape shape{0.5f, 0.5f, 0.5f, 0.25f, 0.25f};
    AerialStrikeFrame f = evaluate_aerial_strike_frame(AerialStrikeKind::Bicycle, 0.49f, 0.88f, shape);
    EXPECT_NEAR(f.hip_lift_ratio, 0.2383f, 1e-4);
    EXPECT_NEAR(f.neck_pitch, -23.83f, 1e-2);
    EXPECT_NEAR(f.torso_pitch, 95.33f, 1e-2);
    EXPECT_NEAR(f.thigh_lift, 105.58f, 1e-2);
    EXPECT_EQ(f.active_bone_count, 15);
    // NaN progress is taken as finished: it gives the same frame as 1, with torso and thigh back
    // at 0, instead of spreading NaN into the pose.
    for (const float p : {1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        f = evaluate_aerial_strike_frame(AerialStrikeKind::Bicycle, p, 0.88f, shape);
        EXPECT_EQ(f.progress, 1.0f);
        EXPECT_NEAR(f.torso_pitch, 0.0f, 1e-4);
        EXPECT_NEAR(f.thigh_lift, 0.0f, 1e-4);
    }
    f = evaluate_aerial_strike_frame(AerialStrikeKind::Header, 0.52f, 0.88f, {0.72f, 0.45f, 0.88f, 0.3f, 0.78f});
    EXPECT_NEAR(f.hip_lift_ratio, 0.2356f, 1e-4);
    EXPECT_NEAR(f.neck_pitch, -42.43f, 1e-2);
    EXPECT_NEAR(f.torso_pitch, 29.88f, 1e-2);
    EXPECT_NEAR(f.thigh_lift, 33.28f, 1e-2);
    f = evaluate_aerial_strike_frame(AerialStrikeKind::Volley, 0.39f, 0.88f, shape);
    EXPECT_NEAR(f.hip_lift_ratio, 0.0488f, 1e-4);
    EXPECT_EQ(f.neck_pitch, 0.0f);
    EXPECT_NEAR(f.torso_pitch, -10.90f, 1e-2);
    EXPECT_NEAR(f.thigh_lift, 55.08f, 1e-2);
    // For a volley the third argument has a floor: 0.1 gives the same lift as 0.35. The scissor's
    // thigh lift does not depend on it, being equal at 0.1 and 1.0.
    EXPECT_EQ(evaluate_aerial_strike_frame(AerialStrikeKind::Volley, 0.39f, 0.1f, shape).thigh_lift,
              evaluate_aerial_strike_frame(AerialStrikeKind::Volley, 0.39f, 0.35f, shape).thigh_lift);
    EXPECT_EQ(evaluate_aerial_strike_frame(AerialStrikeKind::Scissor, 0.46f, 0.1f, shape).thigh_lift,
              evaluate_aerial_strike_frame(AerialStrikeKind::Scissor, 0.46f, 1.0f, shape).thigh_lift);
}

TEST(GoalkeeperPose, VocabulariesBodyPoseAndArmIk) {
    // The empty id falls back to Dive, whereas "none" is a value of its own and must be spelled
    // out. Phase ids are case-sensitive, with Reach as the fallback.
    EXPECT_EQ(gk_archetype_from_id("Dive"), GkActionArchetype::Dive);
    EXPECT_EQ(gk_archetype_from_id(""), GkActionArchetype::Dive);
    EXPECT_EQ(gk_archetype_from_id("none"), GkActionArchetype::None);
    EXPECT_EQ(gk_action_phase_from_id("impact"), GkActionPhase::Impact);
    EXPECT_EQ(gk_action_phase_from_id("IMPACT"), GkActionPhase::Reach);
    EXPECT_EQ(gk_ready_phase_id(static_cast<GkReadyPhase>(9)), "set");
    EXPECT_NEAR(evaluate_gk_body_pose(GkActionArchetype::Dive, GkReadyPhase::Set, GkActionPhase::Reach, 0.5f, 1.0f,
                                      false).hand_height, 0.8264f, 1e-6);
    EXPECT_NEAR(evaluate_gk_body_pose(GkActionArchetype::Dive, GkReadyPhase::None, GkActionPhase::Reach, 0.5f, 1.0f,
                                      false).hand_height, 1.22f, 1e-6);
    EXPECT_NEAR(evaluate_gk_body_pose(GkActionArchetype::HighParry, GkReadyPhase::Set, GkActionPhase::Reach, 0.5f,
                                      1.0f, false).hand_height, 1.7894f, 1e-4);
    EXPECT_NEAR(evaluate_gk_body_pose(GkActionArchetype::HighParry, GkReadyPhase::Set, GkActionPhase::Land, 1.0f, 1.0f,
                                      false).hand_height, 0.9f, 1e-6);
    EXPECT_TRUE(evaluate_gk_body_pose(GkActionArchetype::CentralBlock, GkReadyPhase::Set, GkActionPhase::Reach, 0.5f,
                                      1.0f, false).uses_both_hands);

    // Shoulder, elbow, wrist and target. The bones measure 0.2408 and 0.2236, so the arm reaches
    // 0.4644 at most, while the target lies 0.725 from the shoulder; hence clamped_by_reach. The
    // wrist still ends about 0.28 from t, so the residual of 0.0121 is not the gap to the raw
    // target.
    const Vec3 s{0.22f, 1.48f, 0.02f}, e{0.42f, 1.54f, 0.14f}, w{0.58f, 1.66f, 0.24f}, t{0.72f, 1.88f, 0.36f};
    const GkArmIkSolution a = solve_gk_arm_ccd_2pass(s, e, w, t, 0.94f);
    EXPECT_NEAR(a.upper_arm_length, 0.2408f, 1e-4);
    EXPECT_NEAR(a.forearm_length, 0.2236f, 1e-4);
    EXPECT_NEAR(a.elbow.x, 0.4154f, 1e-4);
    EXPECT_NEAR(a.elbow.y, 1.5528f, 1e-4);
    EXPECT_NEAR(a.elbow.z, 0.1405f, 1e-4);
    EXPECT_NEAR(a.wrist.x, 0.5300f, 1e-4);
    EXPECT_NEAR(a.wrist.y, 1.7228f, 1e-4);
    EXPECT_NEAR(a.wrist.z, 0.2297f, 1e-4);
    EXPECT_NEAR(a.residual_error, 0.0121f, 1e-4);
    EXPECT_TRUE(a.clamped_by_reach);
    EXPECT_FALSE(a.target_limited);
    // Weight 0 leaves the wrist where it was, and the residual is then the plain distance from w
    // to t, about 0.287.
    const GkArmIkSolution z = solve_gk_arm_ccd_2pass(s, e, w, t, 0.0f);
    EXPECT_EQ(z.wrist, w);
    EXPECT_NEAR(z.residual_error, std::sqrt(0.14f * 0.14f + 0.22f * 0.22f + 0.12f * 0.12f), 1e-6);
}

// Fields that pass through sin, acos or exp; the rest of the document must match byte for byte.
void expect_audit_matches(const std::string& actual_text, const std::string& golden_text) {
    auto actual = nlohmann::json::parse(actual_text);
    auto golden = nlohmann::json::parse(golden_text);
    const struct {
        const char *group, *key;
        double rel;
    } numeric[] = {{"aerialStrike", "hipLiftRatio", 1e-12}, {"aerialStrike", "neckPitchDeg", 1e-12},
                   {"aerialStrike", "thighLiftDeg", 1e-12}, {"aerialStrike", "torsoPitchDeg", 1e-12},
                   // The arm IK runs two CCD passes of acos/sin/cos in single precision; its last
                   // float digits depend on the maths library and on contraction.
                   {"gkIkPose", "residualErrorM", 1e-5}};
    // operator[] inserts null for a missing key and get<double>() then throws, so an absent field
    // fails the test. Once checked, the value is set to 0 on both sides, which takes it out of the
    // full comparison below.
    for (const auto& n : numeric) {
        const double a = actual[n.group][n.key].get<double>(), g = golden[n.group][n.key].get<double>();
        EXPECT_NEAR(a, g, std::fabs(g) * n.rel) << n.key;
        actual[n.group][n.key] = 0.0;
        golden[n.group][n.key] = 0.0;
    }
    // Parsed objects keep their keys sorted, so this compares content and not key order; the
    // comparison of raw text in the next test covers the order.
    EXPECT_EQ(actual.dump(2), golden.dump(2));
}

TEST(CharacterMotion, FreshDirectorAuditMatchesTheGoldenDocument) {
    const CharacterMotionMorphDirector d;
    const std::string text = d.to_character_motion_audit_json();
    const std::string golden = testing::read_golden("character-motion-audit", "fresh");
    expect_audit_matches(text, golden);
    // Byte layout (indentation, key order, number forms) except the IK residual digits.
    const auto cut = [](const std::string& s) { return s.substr(0, s.find("\"residualErrorM\"")); };
    EXPECT_EQ(cut(text), cut(golden));
    // Equal positions put the bicycle document's fromState, with the value fall, at the same
    // offset as that key in the fresh document.
    EXPECT_EQ(character_motion_audit_document("bicycle").find("\"fromState\": \"fall\""), text.find("\"fromState\""));
}

TEST(CharacterMotion, PresetsAndTheirAuditValues) {
    auto doc = nlohmann::json::parse(character_motion_audit_document("gk-dive"));
    EXPECT_EQ(doc["mode"], "gk_dive_ik");
    EXPECT_EQ(doc["morphPreset"], "veteran_jaw");
    EXPECT_EQ(doc["smileWeight"].get<double>(), 0.0);
    EXPECT_EQ(doc["animationPolicy"]["state"], "gk_idle");
    // The long decimals are floats widened to double: 0.45f becomes 0.44999998807907104. The audit
    // writes the widened value unrounded, so computing such a field in double would change the
    // document.
    EXPECT_EQ(doc["animationPolicy"]["fadeSeconds"].get<double>(), 0.44999998807907104);
    EXPECT_EQ(doc["animationPolicy"]["fallbackDepth"], 4);
    EXPECT_EQ(doc["animationPolicy"]["minHoldSeconds"].get<double>(), 0.1599999964237213);
    EXPECT_EQ(doc["animationPolicy"]["onceLockSeconds"].get<double>(), 0.36000001430511475);
    EXPECT_EQ(doc["animationPolicy"]["timeScale"].get<double>(), 1.0);
    EXPECT_NEAR(doc["gkIkPose"]["residualErrorM"].get<double>(), 0.01267092302441597, 1e-7);

    doc = nlohmann::json::parse(character_motion_audit_document("neck_header"));
    EXPECT_EQ(doc["aerialStrike"]["kind"], "header");
    EXPECT_EQ(doc["aerialStrike"]["activeBoneCount"], 13);
    EXPECT_EQ(doc["aerialStrike"]["contactProgress"].get<double>(), 0.5199999809265137);
    EXPECT_EQ(doc["animationPolicy"]["fallbackDepth"], 5);
    EXPECT_EQ(doc["animationPolicy"]["timeScale"].get<double>(), 2.049999952316284);
    EXPECT_EQ(doc["animationPolicy"]["fadeSeconds"].get<double>(), 0.05000000074505806);

    CharacterMotionMorphDirector d;
    d.apply_preset("header");
    // morph-roar leaves the aerial kind that header chose, so a preset is not a full reset and
    // earlier calls still count.
    d.apply_preset("morph-roar");
    EXPECT_EQ(d.config.aerial_kind, "header");
    EXPECT_EQ(d.config.strike_power, 0.85f);
    d.config.state = "header__M";
    doc = nlohmann::json::parse(d.to_character_motion_audit_json());
    EXPECT_EQ(doc["animationPolicy"]["baseState"], "header");
    EXPECT_EQ(doc["animationPolicy"]["minHoldSeconds"].get<double>(), static_cast<double>(0.12f));

    CharacterMotionMorphDirector x;
    // An unknown name is accepted and leaves a usable config, with the same from_state that the
    // bicycle preset reports.
    x.apply_preset("whatever");
    EXPECT_EQ(x.config.strike_power, 0.94f);
    EXPECT_EQ(x.config.from_state, "fall");
}

TEST(CharacterMotion, StagingReplacesSevenSpheres) {
    Scene scene;
    // Spawned without setting the preview tag, so it must outlive both applications: replacement
    // goes by tag and not by name. That makes 7 spheres plus this entity, 8 in all, where plain
    // adding would give 15.
    const auto other = scene.spawn("CharMotion_Hips", Transform64{});
    CharacterMotionMorphDirector d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 7u);
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 7u);
    EXPECT_EQ(tagged_ids(scene, kCharMotionPreviewTag).size(), 7u);
    EXPECT_EQ(scene.entities.size(), 8u);
    EXPECT_NE(scene.get(other), nullptr);
    EXPECT_NEAR(scene.get(tagged_ids(scene, kCharMotionPreviewTag)[0])->transform.position.y, 1.2837, 1e-4);
    const Entity* foot = scene.get(tagged_ids(scene, kCharMotionPreviewTag)[3]);
    EXPECT_NEAR(foot->transform.position.x, 0.7835, 1e-4);
    EXPECT_NEAR(foot->transform.position.y, 1.8135, 1e-4);
    // Sphere 4 sits on the solved elbow: its x is the one found in the arm solver test above.
    EXPECT_NEAR(scene.get(tagged_ids(scene, kCharMotionPreviewTag)[4])->transform.position.x, 0.4154, 1e-4);

    d.apply_preset("gk-dive");
    apply_staging_plan(scene, d.staging_plan());
    // Ids are looked up again after each plan is applied, since the earlier spheres have been
    // replaced.
    EXPECT_NEAR(scene.get(tagged_ids(scene, kCharMotionPreviewTag)[0])->transform.position.x, -48.0, 1e-9);
    EXPECT_NEAR(scene.get(tagged_ids(scene, kCharMotionPreviewTag)[0])->transform.position.y, 0.95, 1e-9);
    EXPECT_NEAR(scene.get(tagged_ids(scene, kCharMotionPreviewTag)[6])->transform.position.x, -47.22, 1e-5);

    d.apply_preset("morph-roar");
    apply_staging_plan(scene, d.staging_plan());
    const Entity* head = scene.get(tagged_ids(scene, kCharMotionPreviewTag)[2]);
    EXPECT_NEAR(head->material.base_color[1], 0.64f, 1e-6);
    EXPECT_NEAR(head->material.base_color[2], 0.54f, 1e-6);
    EXPECT_NEAR(head->material.emissive[0], 0.35f, 1e-6);
}

TEST(CharacterMotion, NanConfigWritesNoNull) {
    CharacterMotionMorphDirector d;
    d.config.strike_power = std::numeric_limits<float>::quiet_NaN();
    d.config.strike_progress = std::numeric_limits<float>::quiet_NaN();
    d.config.aerial_kind = "volley";
    d.config.ball_target = {std::nanf(""), 1.0f, 0.0f};
    d.config.state = "x\"y";
    const std::string text = d.to_character_motion_audit_json();
    // JSON has no NaN and nlohmann::json writes one as null, so the word would betray a NaN that
    // reached a number. The quote in the state has to be escaped for accept to return true.
    EXPECT_EQ(text.find("null"), std::string::npos);
    EXPECT_TRUE(nlohmann::json::accept(text));
}

}  // namespace
}  // namespace quor::jov
