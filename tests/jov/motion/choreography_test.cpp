/*
 * Checks the choreography model, the player that turns a sequence and a time into a pose, and the
 * JSON form of a sequence. Player tests load a sequence, call start with an anchor, a direction
 * and a side, then write time_sec directly or advance it with step before evaluate reads the pose.
 * Many expected numbers come from the built-in presets, so a change to a preset's timing, offsets
 * or order shows up in several tests at once. The JSON tests pass text through to_json_pretty and
 * from_json and separate input that is refused from input that is repaired or skipped.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "jov/motion/choreography.h"
#include "jov/motion/choreography_player.h"
#include "tests/jov/golden_file.h"

namespace quor::jov {
namespace {

// Ids match by exact case, and an unknown one falls back instead of failing. "hands" is a
// read-only alias: it parses to HandR but is written back as "hand_r", so that text does not
// survive a round trip.
TEST(ChoreoModel, VocabulariesMatchExactlyAndFallBack) {
    EXPECT_EQ(choreo_ball_mode_from_id("hands"), ChoreoBallMode::HandR);
    EXPECT_EQ(choreo_ball_mode_id(choreo_ball_mode_from_id("hands")), "hand_r");
    EXPECT_EQ(choreo_ball_mode_from_id("HAND_R"), ChoreoBallMode::Free);
    EXPECT_EQ(choreo_ball_mode_from_id(""), ChoreoBallMode::Free);
    // Enum values outside the vocabulary must still give usable text. The label falls back to the
    // English "Free" even with the flag that selects Turkish.
    EXPECT_EQ(choreo_ball_mode_id(static_cast<ChoreoBallMode>(9)), "free");
    EXPECT_EQ(choreo_ball_mode_label(ChoreoBallMode::BothHands, true), "İki Elde");
    EXPECT_EQ(choreo_ball_mode_label(static_cast<ChoreoBallMode>(12), true), "Free");
    EXPECT_EQ(choreo_ease_from_id("Smooth"), ChoreoEase::Linear);
    EXPECT_EQ(choreo_ease_id(static_cast<ChoreoEase>(7)), "linear");
    EXPECT_FALSE(is_choreo_ball_attached(ChoreoBallMode::Ground));
    EXPECT_TRUE(is_choreo_ball_attached(ChoreoBallMode::Chest));
}

TEST(ChoreoModel, PhaseDurationUsesTheSpeedMagnitudeWithinLimits) {
    const struct {
        float seconds, speed;
        bool disabled;
        float expected;
    } rows[] = {{1.2f, -0.85f, false, 1.2f / 0.85f}, {1.2f, 0.05f, false, 12.0f}, {100.0f, 1.0f, false, 30.0f},
                {0.01f, 1.0f, false, 0.05f},         {1.2f, 1.0f, true, 0.0f}};
    for (const auto& r : rows) {
        ChoreoPhase p;
        p.seconds = r.seconds;
        p.speed = r.speed;
        p.disabled = r.disabled;
        EXPECT_FLOAT_EQ(p.effective_duration_sec(), r.expected);
    }
}

TEST(ChoreoModel, RetimeSamplerIsSmoothstepClampedAndOrderFree) {
    EXPECT_EQ(sample_choreo_retime_multiplier({}, 0.3f), 1.0f);
    // A single key applies at every t, but its multiplier is still limited: 5 becomes 3.
    EXPECT_EQ(sample_choreo_retime_multiplier({{0.5f, 5.0f}}, 0.1f), 3.0f);
    const std::vector<ChoreoRetimeKey> curve{{0.0f, 1.0f}, {1.0f, 2.0f}};
    EXPECT_FLOAT_EQ(sample_choreo_retime_multiplier(curve, 0.5f), 1.5f);
    // Smoothstep gives 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625, which tells it apart from a linear
    // blend. The midpoint check above cannot, since both give 1.5 there.
    EXPECT_FLOAT_EQ(sample_choreo_retime_multiplier(curve, 0.25f), 1.15625f);
    EXPECT_FLOAT_EQ(sample_choreo_retime_multiplier(curve, -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(sample_choreo_retime_multiplier(curve, 2.0f), 2.0f);
    // Keys may arrive in any order. Sampling must match the sorted curve while the caller's vector
    // keeps its own order.
    const std::vector<ChoreoRetimeKey> shuffled{{1.0f, 2.0f}, {0.0f, 1.0f}};
    EXPECT_EQ(sample_choreo_retime_multiplier(shuffled, 0.25f), sample_choreo_retime_multiplier(curve, 0.25f));
    EXPECT_EQ(shuffled[0].t, 1.0f);
}

TEST(ChoreoBuiltins, TotalsCountsAndFallback) {
    const auto ids = ChoreoSequence::builtin_preset_ids();
    ASSERT_EQ(ids.size(), 5u);
    // These three arrays run parallel to builtin_preset_ids(), so reordering the presets means
    // reordering all of them. The third entry, 2.8 s, is the penalty run-up whose end time the
    // player tests rely on.
    const float totals[] = {3.1618f, 3.1f, 2.8f, 1.95f, 0.48f};
    const std::size_t active[] = {3, 3, 3, 2, 1};
    const std::size_t bones[] = {0, 0, 0, 0, 12};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const ChoreoSequence s = ChoreoSequence::preset_by_id(ids[i]);
        EXPECT_EQ(s.id, ids[i]);
        EXPECT_NEAR(s.total_duration_sec(), totals[i], 1e-4) << ids[i];
        EXPECT_EQ(s.active_phase_count(), active[i]);
        EXPECT_EQ(s.total_bone_keys(), bones[i]);
    }
    // Upper case, unknown and empty ids all give the free-kick preset, so a caller can't detect a
    // bad id from a failure.
    for (const char* other : {"BALL_PLACE_FREEKICK", "nope", ""})
        EXPECT_EQ(ChoreoSequence::preset_by_id(other).id, "ball_place_freekick");
}

TEST(ChoreoPlayer, PenaltyRunUpPosesMatchTheWorkedExample) {
    ChoreographyPlayer p;
    p.load(ChoreoSequence::preset_by_id("penalty_runup_ritual"));
    // The direction is normalized to about (0.984, 0, -0.177) before use. The actor starts 4.2
    // behind the anchor and 0.95 to the side: x = 28 - 4.2 * 0.984 + 0.95 * 0.177 = 24.035, and z
    // = 4.5 + 4.2 * 0.177 + 0.95 * 0.984 = 6.179.
    p.start({28, 0, 4.5}, {1, 0, -0.18f}, 1.0f);
    ChoreoSamplePose pose = p.evaluate();
    EXPECT_EQ(pose.phase_index, 0u);
    EXPECT_EQ(pose.phase_name, "breath_focus");
    EXPECT_EQ(pose.anim, "Idle");
    EXPECT_FLOAT_EQ(pose.retime_mul, 0.9f);
    EXPECT_NEAR(pose.position.x, 24.035, 1e-3);
    EXPECT_NEAR(pose.position.z, 6.179, 1e-3);
    // Yaw is atan2(x, z) of the direction, so zero faces +z and +x is a quarter turn; the small
    // negative z adds atan(0.18) = 0.1781 to that.
    EXPECT_NEAR(pose.yaw, 1.7489, 1e-4);
    EXPECT_TRUE(pose.ball_visible);
    EXPECT_FALSE(pose.ball_attached);
    EXPECT_NEAR(pose.ball_position.x, 28.0, 1e-9);
    EXPECT_NEAR(pose.ball_position.y, 0.22, 1e-9);

    // The exact end of the sequence still belongs to the last phase, at phase_t 1, instead of
    // falling past it. The ball offset is measured from the anchor, not the actor: 10.8 forward
    // and 2.2 sideways give x = 28 + 10.629 + 0.390 = 39.019.
    p.time_sec = 2.8f;
    pose = p.evaluate();
    EXPECT_EQ(pose.phase_index, 2u);
    EXPECT_EQ(pose.phase_t, 1.0f);
    EXPECT_NEAR(pose.position.x, 28.344, 1e-3);
    EXPECT_NEAR(pose.position.z, 4.438, 1e-3);
    EXPECT_NEAR(pose.ball_position.x, 39.019, 1e-3);
    EXPECT_NEAR(pose.ball_position.y, 1.85, 1e-6);
    EXPECT_NEAR(pose.ball_position.z, 4.752, 1e-3);

    // A side of -1 flips just the sideways part. The 4.2 back stays, while the 0.95 is now
    // subtracted, giving x = 28 - 4.134 - 0.168 = 23.698.
    p.start({28, 0, 4.5}, {1, 0, -0.18f}, -1.0f);
    pose = p.evaluate();
    EXPECT_NEAR(pose.position.x, 23.698, 1e-3);
    EXPECT_NEAR(pose.position.z, 4.309, 1e-3);

    // Half way through the run-up the ball rests at the anchor.
    p.time_sec = 0.95f + 0.575f;
    pose = p.evaluate();
    EXPECT_EQ(pose.ball_mode, ChoreoBallMode::Ground);
    EXPECT_NEAR(pose.ball_position.x, 28.0, 1e-9);
}

TEST(ChoreoPlayer, StrikeSwingBonesEaseInFromZero) {
    ChoreographyPlayer p;
    p.load(ChoreoSequence::preset_by_id("pose_strike_swing"));
    p.start({0, 0, 0}, {0, 0, 1}, 1.0f);
    // The preset lasts 0.48 s in one active phase, so this time lands at phase_t 0.35, part of the
    // way into the swing.
    p.time_sec = 0.35f * 0.48f;
    const ChoreoSamplePose pose = p.evaluate();
    EXPECT_NEAR(pose.phase_t, 0.35f, 1e-6);
    EXPECT_NEAR(pose.bones.at("RightUpLeg").x, -6.0f, 1e-4);
    EXPECT_NEAR(pose.bones.at("Spine").x, 3.5f, 1e-4);
    EXPECT_NEAR(pose.position.x, 0.0, 1e-12);
    EXPECT_TRUE(pose.ball_attached);
}

TEST(ChoreoPlayer, SteppingClampsAndEndsOrWraps) {
    ChoreographyPlayer p;
    p.load(ChoreoSequence::preset_by_id("penalty_runup_ritual"));
    // Loading does not start playback, so a step before start or play reports false.
    EXPECT_FALSE(p.step(0.1f));
    // With retiming off, time advances by dt times speed_scale alone, which keeps the sums below
    // exact.
    p.retime_enabled = false;
    p.start({}, {1, 0, 0}, 1.0f);
    // One step takes at most 0.1 s and a negative dt counts as zero, so a long frame can't skip
    // ahead and time can't run backwards. The speed scale is limited to 4: 0.1 + 0.1 * 4 = 0.5.
    EXPECT_TRUE(p.step(0.5f));
    EXPECT_FLOAT_EQ(p.time_sec, 0.1f);
    p.step(-1.0f);
    EXPECT_FLOAT_EQ(p.time_sec, 0.1f);
    p.speed_scale = 10.0f;
    p.step(0.1f);
    EXPECT_FLOAT_EQ(p.time_sec, 0.5f);

    p.speed_scale = 1.0f;
    // Without looping, 2.75 + 0.1 passes the 2.8 s end, so time is set to the exact total and
    // playback stops. The finishing step still returns true because it moved time. Calling play
    // afterwards rewinds to zero.
    p.time_sec = 2.75f;
    EXPECT_TRUE(p.step(0.1f));
    EXPECT_EQ(p.time_sec, p.sequence.total_duration_sec());
    EXPECT_TRUE(p.finished);
    EXPECT_FALSE(p.playing);
    p.play();
    EXPECT_EQ(p.time_sec, 0.0f);

    // Looping carries the excess over the end into the next round: 2.85 - 2.8 = 0.05. Resetting to
    // zero would lose that time.
    p.loop = true;
    p.time_sec = 2.75f;
    EXPECT_TRUE(p.step(0.1f));
    EXPECT_NEAR(p.time_sec, 0.05f, 1e-5);
    EXPECT_TRUE(p.playing);

    // A sequence with no phases finishes on its first step, and evaluate returns an invalid pose
    // with neutral defaults. Callers need to look at valid, since the other fields still look
    // usable.
    ChoreographyPlayer empty;
    empty.load(ChoreoSequence{});
    empty.play();
    EXPECT_FALSE(empty.step(0.1f));
    EXPECT_TRUE(empty.finished);
    const ChoreoSamplePose pose = empty.evaluate();
    EXPECT_FALSE(pose.valid);
    EXPECT_EQ(pose.anim, "Idle");
    EXPECT_EQ(pose.retime_mul, 1.0f);
}

TEST(ChoreoPlayer, ApplyToSceneMovesActorAndVisibleBallOnly) {
    Scene scene;
    const auto actor = scene.spawn("actor", Transform64{});
    scene.get(actor)->animation = AnimationPlayerComponent{};
    const auto ball = scene.spawn("ball", Transform64{});
    ChoreographyPlayer p;
    p.load(ChoreoSequence::preset_by_id("goal_celebration_knee_slide"));
    // A purely vertical direction has no horizontal part to normalize. The player then faces +x,
    // which gives the yaw of pi / 2 and puts the actor 5.5 behind the anchor along x.
    p.start({10, 0, 0}, {0, 1, 0}, 1.0f);
    EXPECT_NEAR(p.evaluate().yaw, 1.5707963, 1e-6);
    // An actor id that is not in the scene makes the call return false, even though the ball id is
    // valid.
    EXPECT_FALSE(p.apply_to_scene(scene, 999, ball));
    EXPECT_TRUE(p.apply_to_scene(scene, actor, ball));
    EXPECT_NEAR(scene.get(actor)->transform.position.x, 10.0 - 5.5, 1e-5);
    EXPECT_EQ(scene.get(actor)->animation->active_clip, "Run");
    EXPECT_TRUE(scene.get(actor)->animation->playing);
    EXPECT_EQ(scene.get(ball)->transform.position.x, 0.0);  // free ball: left alone
}

TEST(ChoreoJson, CornerFlagSetupMatchesTheGoldenDocument) {
    const std::string text = ChoreoSequence::preset_by_id("corner_flag_setup").to_json_pretty();
    EXPECT_EQ(text, testing::read_golden("choreography", "corner-flag-setup"));
    // Searching with rfind from position 0 is a prefix test, which pins the indentation, the key
    // order and the unescaped ampersand.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"QUORCHOREO1\",\n  \"id\": \"corner_flag_setup\",\n"
                         "  \"label\": \"Corner Flag Setup & Signal\",\n  \"phases\": [\n    {\n      \"anim\"",
                         0),
              0u);
    // Floats are widened to double before writing, so 0.9f appears with its full double digits.
    // Shorter text would change the golden document.
    EXPECT_NE(text.find("\"seconds\": 0.8999999761581421"), std::string::npos);
}

TEST(ChoreoJson, EveryBuiltInRoundTrips) {
    for (const std::string& id : ChoreoSequence::builtin_preset_ids()) {
        const ChoreoSequence s = ChoreoSequence::preset_by_id(id);
        const auto back = ChoreoSequence::from_json(s.to_json_pretty());
        ASSERT_TRUE(back) << id;
        // Equality is exact, floats included: a float widened to double and read back gives the
        // same float.
        EXPECT_EQ(*back, s) << id;
    }
}

// A field of the wrong kind, such as a number for loop or null for t, refuses the whole document.
// So do a wrong format marker, text after the root object and a root that is not an object.
TEST(ChoreoJson, ReaderRefusesWrongKindsAndToleratesStructure) {
    const char* refused[] = {
        "{\"format\":\"QUORCHOREO1\",\"phases\":[{\"loop\":1}]}",
        "{\"format\":\"QUORCHOREO1\",\"phases\":[{\"seconds\":\"1.0\"}]}",
        "{\"format\":\"QUORCHOREO1\",\"phases\":[{\"name\":5}]}",
        "{\"format\":\"QUORCHOREO1\",\"retime\":[{\"t\":null}]}",
        "{\"format\":1}",
        "{\"format\":\"quorchoreo1\"}",
        "{\"format\":\"QUORCHOREO1\"} x",
        "[1]",
        "not json",
    };
    for (const char* text : refused) EXPECT_FALSE(ChoreoSequence::from_json(text)) << text;

    auto s = ChoreoSequence::from_json("{\"format\":\"QUORCHOREO1\"}");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->id, "custom_choreo");
    EXPECT_EQ(s->label, "custom_choreo");
    EXPECT_EQ(s->type, "scene");

    // This document mixes the repairs. A repeated id keeps the last value, an unknown type becomes
    // "scene", and entries that are not objects are skipped. Retime keys are limited one by one
    // and stay in document order: t -1 with mul 9 becomes {0, 3}, and t 2 with mul 0.01 becomes
    // {1, 0.15}.
    s = ChoreoSequence::from_json(
        "{\"format\":\"QUORCHOREO1\",\"type\":\"ANIM\",\"id\":\"a\",\"id\":\"b\","
        "\"retime\":[{\"t\":-1,\"mul\":9},{\"t\":0.5},{},3,{\"t\":2,\"mul\":0.01}],"
        "\"phases\":[{}, {\"speed\":true,\"seconds\":99,\"moveBack\":{\"from\":1},\"moveSide\":7,"
        "\"channels\":[{}, {\"keys\":[{\"t\":0.5,\"back\":\"x\",\"side\":2,\"y\":true},{\"t\":7,\"ease\":\"OUT\"}]}]},"
        "{\"speed\":0.05,\"seconds\":0.001},{\"speed\":-9}]}");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->id, "b");
    EXPECT_EQ(s->type, "scene");
    const std::vector<ChoreoRetimeKey> retime{{0.0f, 3.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}, {1.0f, 0.15f}};
    EXPECT_EQ(s->retime, retime);
    ASSERT_EQ(s->phases.size(), 4u);
    EXPECT_EQ(s->phases[0].name, "phase");
    EXPECT_FALSE(s->phases[0].move_back.enabled);
    const ChoreoPhase& p1 = s->phases[1];
    EXPECT_EQ(p1.speed, 1.0f);
    EXPECT_EQ(p1.seconds, 30.0f);
    // A move is switched on by being an object, even a partial one; the number given for moveSide
    // leaves it off. A missing ease here means Smooth, while an unknown ease name, as in the
    // second channel key below, means Linear.
    EXPECT_TRUE(p1.move_back.enabled);
    EXPECT_EQ(p1.move_back.from, 1.0f);
    EXPECT_EQ(p1.move_back.ease, ChoreoEase::Smooth);
    EXPECT_FALSE(p1.move_side.enabled);
    ASSERT_EQ(p1.channels.size(), 2u);
    EXPECT_EQ(p1.channels[0].element, "player");
    const ChoreoChannelKey& k = p1.channels[1].keys[0];
    // Text or a boolean in an optional key field leaves it unset instead of refusing the document,
    // unlike the phase fields above.
    EXPECT_FALSE(k.back);
    EXPECT_EQ(k.side, 2.0f);
    EXPECT_FALSE(k.y);
    EXPECT_EQ(p1.channels[1].keys[1].t, 1.0f);
    EXPECT_EQ(p1.channels[1].keys[1].ease, ChoreoEase::Linear);
    // A speed too close to zero is replaced by 1, not raised to a minimum, while a large one is
    // cut to 4 with its sign kept.
    EXPECT_EQ(s->phases[2].speed, 1.0f);
    EXPECT_EQ(s->phases[2].seconds, 0.05f);
    EXPECT_EQ(s->phases[3].speed, -4.0f);
}

TEST(ChoreoJson, LimitsCountOnlyObjectsAndCutsKeepUtf8Whole) {
    // The id is 65 bytes long and ends in a two-byte character. A cut at 64 bytes would split it,
    // so the whole character goes and 63 letters remain. The leading 1 in retime is not an object
    // and must not use up one of the 16 places.
    std::string doc = "{\"format\":\"QUORCHOREO1\",\"id\":\"" + std::string(63, 'a') + "\xC3\xA7\",\"retime\":[1,";
    for (int i = 0; i < 17; ++i) doc += std::string(i ? "," : "") + "{\"t\":0.1}";
    doc += "],\"phases\":[";
    for (int i = 0; i < 33; ++i) doc += std::string(i ? "," : "") + "{}";
    doc += "]}";
    const auto s = ChoreoSequence::from_json(doc);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->retime.size(), 16u);
    EXPECT_EQ(s->phases.size(), 32u);
    EXPECT_EQ(s->id, std::string(63, 'a'));
    EXPECT_EQ(s->label, s->id);
}

TEST(ChoreoJson, NonFiniteValuesAndHostileTextsStillWriteValidJson) {
    ChoreoSequence s = ChoreoSequence::preset_by_id("corner_flag_setup");
    // Non-finite numbers have no JSON form. They must not be written as null, which the reader
    // refuses, and they come back as the field defaults: 1 second and an offset of 0.
    s.phases[0].seconds = std::numeric_limits<float>::quiet_NaN();
    s.phases[0].ball_offset.up = std::numeric_limits<float>::infinity();
    s.label = "say \"hi\"\n\\";
    s.id = "bad\xff";
    const std::string text = s.to_json_pretty();
    EXPECT_EQ(text.find("null"), std::string::npos);
    const auto back = ChoreoSequence::from_json(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->label, s.label);
    EXPECT_EQ(back->phases[0].seconds, 1.0f);
    EXPECT_EQ(back->phases[0].ball_offset.up, 0.0f);
}

TEST(ChoreoJson, DeepDocumentsAreRefusedAndLongOnesRead) {
    // The enclosing object counts as one level, so nested(63) is exactly 64 levels and passes,
    // while nested(64) is refused. The brackets sit under a key the reader does not use, which
    // shows that the depth limit covers ignored values too.
    const auto nested = [](std::size_t levels) {
        return "{\"format\":\"QUORCHOREO1\",\"x\":" + std::string(levels, '[') + std::string(levels, ']') + "}";
    };
    // 100,000 phases of the writer's own form (the reader keeps the first 32 and passes over the rest in one
    // plain parse; its time against the size is shown by bench_choreography_read).
    ChoreoSequence many = ChoreoSequence::preset_by_id("ball_place_freekick");
    many.phases.assign(100000, many.phases.front());
    const struct {
        const char* what;
        std::string text;
        std::size_t phases;  // kept; npos for refused
    } rows[] = {
        {"100,000 levels", nested(100000), std::string::npos},
        {"65 levels", nested(64), std::string::npos},
        {"64 levels", nested(63), 0},
        {"21 levels", nested(20), 0},
        {"100,000 phases", many.to_json_pretty(), 32},
    };
    for (const auto& r : rows) {
        const auto s = ChoreoSequence::from_json(r.text);
        ASSERT_EQ(s.has_value(), r.phases != std::string::npos) << r.what;
        if (s) { EXPECT_EQ(s->phases.size(), r.phases) << r.what; }
    }
}

// Slashes and spaces become underscores while dots and dashes stay. An empty id or a bare ".."
// would give no usable name, so both turn into the default stem.
TEST(ChoreoFileStem, PathCharactersNeverSurvive) {
    const struct {
        const char* id;
        const char* stem;
    } rows[] = {{"ball_place_freekick", "ball_place_freekick"}, {"../../x", ".._.._x"}, {"a/b", "a_b"},
                {"", "custom_choreo"},                          {"..", "custom_choreo"},   {"v1.2-x", "v1.2-x"}};
    for (const auto& r : rows) EXPECT_EQ(choreo_file_stem(r.id), r.stem);
    EXPECT_EQ(choreo_file_name("a b"), "a_b.quorchoreo.json");
}

}  // namespace
}  // namespace quor::jov
