/*
 * Checks the rig lookup tables, the tuning director that edits joint offsets under a time window,
 * and the audit and mannequin data made from it. Edits pass through mirroring, symmetry and limits
 * into the director's state, and the window's envelope then decides how strongly that state
 * affects the solved joint positions. In set_joint_axis_offset the three trailing flags are
 * mirrored, symmetry and record-for-undo, in that order. Joint numbers are shared by the tables,
 * the solver and the mannequin, so renumbering a joint affects all of them.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/motion/anim_tuning_record.h"
#include "jov/motion/rig_tables.h"
#include "jov/motion/rig_tuning_director.h"
#include "jov/rules/common/staging.h"
#include "tests/jov/golden_file.h"

namespace quor::jov {
namespace {

// Joints run from 0 to 13, and an index outside that gets a generic label. An unknown motion class
// is labelled as class 2. Under mirroring, left and right joints swap numbers while centre joints
// map to themselves.
TEST(RigTables, LabelsSidesAndMirroring) {
    EXPECT_EQ(skeleton_joint_short_label(14, true), "Joint");
    EXPECT_EQ(skeleton_joint_short_label(-1, false), "Joint");
    EXPECT_EQ(skeleton_joint_short_label(12, true), "Kök (Pelvis)");
    EXPECT_EQ(skeleton_joint_side(12), "center");
    EXPECT_EQ(skeleton_joint_side(11), "right");
    EXPECT_EQ(skeleton_joint_side(10), "left");
    EXPECT_EQ(ai_motion_class_label(0, false), "2 · Run / locomotion");
    EXPECT_EQ(ai_motion_class_label(9, true), "9 · Sprint (güçlü kol & diz)");
    EXPECT_EQ(resolve_mirrored_canonical_joint(10, true), 11);
    EXPECT_EQ(resolve_mirrored_canonical_joint(1, true), 1);
    EXPECT_EQ(resolve_mirrored_canonical_joint(10, false), 10);
    EXPECT_EQ(to_visible_axis_value(0.3, 0, true), 0.3);
    EXPECT_EQ(to_canonical_axis_value(0.3, 2, true), -0.3);
    using W = std::vector<SymmetryAxisWrite>;
    // Joint 8 pairs with 9. Axis 0 copies the value to the partner and axis 2 negates it, so the
    // pose stays a mirror image. A centre joint has no partner and gets a single write.
    EXPECT_EQ(resolve_symmetry_axis_writes(8, 0, 0.5, true), (W{{8, 0.5}, {9, 0.5}}));
    EXPECT_EQ(resolve_symmetry_axis_writes(8, 2, 0.5, true), (W{{8, 0.5}, {9, -0.5}}));
    EXPECT_EQ(resolve_symmetry_axis_writes(0, 2, 0.5, true), (W{{0, 0.5}}));
    EXPECT_EQ(resolve_symmetry_axis_writes(8, 2, 0.5, false), (W{{8, 0.5}}));
}

TEST(RigTables, EnvelopeFocusWindowFrameStepAndAudience) {
    const TuningWindowRange w{0.2, 0.6, 0.1};
    EXPECT_NEAR(compute_tuning_envelope(w, 0.2), 0.0, 1e-12);
    // The fade lies inside the window: 0.05 past the start with a fade of 0.1 gives half strength.
    // With no fade the edge itself is already at full strength, which also avoids dividing by
    // zero.
    EXPECT_NEAR(compute_tuning_envelope(w, 0.25), 0.5, 1e-12);
    EXPECT_EQ(compute_tuning_envelope(w, 0.4), 1.0);
    EXPECT_EQ(compute_tuning_envelope(w, 0.61), 0.0);
    EXPECT_EQ(compute_tuning_envelope({0.2, 0.6, 0.0}, 0.2), 1.0);
    EXPECT_EQ(compute_tuning_envelope(w, std::nan("")), 0.0);
    EXPECT_EQ(compute_tuning_envelope({0.2, 0.6, 0.0}, std::nan("")), 1.0);

    // The touch is centred at frame / (count - 1) and widened by 0.1 each way: 5 / 10 = 0.5 gives
    // 0.4 to 0.6. The result is cut at the clip's ends, and a negative frame or a one-frame clip
    // selects the whole clip.
    const TuningWindowRange a = compute_touch_focus_window(5, 11);
    EXPECT_NEAR(a.start, 0.4, 1e-12);
    EXPECT_NEAR(a.end, 0.6, 1e-12);
    EXPECT_EQ(a.fade, 0.04);
    EXPECT_EQ(compute_touch_focus_window(0, 11), (TuningWindowRange{0.0, 0.1, 0.04}));
    EXPECT_EQ(compute_touch_focus_window(3, 1), (TuningWindowRange{0.0, 1.0, 0.05}));
    EXPECT_EQ(compute_touch_focus_window(-1, 30), (TuningWindowRange{0.0, 1.0, 0.05}));

    // Columns are frame, step, frame count and expected frame. Stepping back from 0 wraps to the
    // end, and a count of zero or less gives 0. The last row's sum doesn't fit in 32 bits, so the
    // addition has to be done in a wider type: 4294967294 % 7 = 2.
    const int steps[][4] = {{0, -1, 10, 9}, {9, 1, 10, 0}, {3, 25, 10, 8}, {3, 1, 0, 0}, {3, 1, -4, 0},
                            {INT32_MAX, INT32_MAX, 7, static_cast<int>((2LL * INT32_MAX) % 7)}};
    for (const auto& s : steps) EXPECT_EQ(step_frame_wrapped(s[0], s[1], s[2]), s[3]);

    // The folder must match at the very start of the path and in exact case. A goalkeeper word
    // later in the path does not count.
    EXPECT_EQ(resolve_clip_audience("deflect/"), "goalkeeper");
    EXPECT_EQ(resolve_clip_audience("zavoni_gk_saves_v2/a.fbx"), "goalkeeper");
    EXPECT_EQ(resolve_clip_audience("movement/goalkeeper"), "player");
    EXPECT_EQ(resolve_clip_audience("xdeflect/"), "player");
    EXPECT_EQ(resolve_clip_audience("Deflect/a"), "player");
}

TEST(RigDirector, UndoHistoryKeepsTheNewest32) {
    SkeletalAnimTuningDirector d;
    // Each edit saves the state before it. Of 40 edits the newest 32 snapshots stay, the oldest of
    // them taken before edit 9, so undoing them all ends at the value of edit 8, which is 0.08.
    for (int i = 1; i <= 40; ++i) d.set_joint_axis_offset(0, 0, i / 100.0, false, false, true);
    EXPECT_EQ(d.undo_history.size(), 32u);
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(d.undo());
    EXPECT_NEAR(d.state.joint_offsets[0][0], 0.08, 1e-12);
    EXPECT_FALSE(d.undo());

    SkeletalAnimTuningDirector e;
    e.set_joint_axis_offset(1, 1, 0.1, false, false, true);
    e.set_joint_axis_offset(1, 1, 0.2, false, false, true);
    EXPECT_TRUE(e.undo());
    EXPECT_TRUE(e.redo());
    EXPECT_TRUE(e.undo());
    // A fresh edit after an undo drops the redo branch, so the undone 0.2 can't come back over it.
    e.set_joint_axis_offset(1, 1, 0.3, false, false, true);
    EXPECT_FALSE(e.redo());
}

TEST(RigDirector, OffsetEditsLimitMirrorAndIgnoreBadIndices) {
    SkeletalAnimTuningDirector d;
    // Joint 13 exists in the rig but takes no offsets. A refused edit must also leave the history
    // empty, or undo would appear to do nothing.
    d.set_joint_axis_offset(13, 0, 0.5, false, false, true);
    d.set_joint_axis_offset(-1, 0, 0.5, false, false, true);
    d.set_joint_axis_offset(0, 3, 0.5, false, false, true);
    EXPECT_TRUE(d.undo_history.empty());
    d.set_joint_axis_offset(0, 0, 2.5, false, false, false);
    EXPECT_EQ(d.state.joint_offsets[0][0], 1.0);
    // Offsets are limited to -1..1, and NaN lands on the lower limit instead of entering the
    // state.
    d.set_joint_axis_offset(0, 0, std::nan(""), false, false, false);
    EXPECT_EQ(d.state.joint_offsets[0][0], -1.0);
    d.set_joint_axis_offset(4, 2, 0.4, false, true, false);
    EXPECT_EQ(d.state.joint_offsets[4][2], 0.4);
    EXPECT_EQ(d.state.joint_offsets[5][2], -0.4);
    d.set_joint_axis_offset(4, 0, 0.4, false, true, false);
    EXPECT_EQ(d.state.joint_offsets[5][0], 0.4);
    SkeletalAnimTuningDirector m;
    // In a mirrored view an edit to joint 2 belongs to joint 3, with the sign turned for axis 1.
    // The joint that was named stays untouched.
    m.set_joint_axis_offset(2, 1, 0.3, true, false, false);
    EXPECT_EQ(m.state.joint_offsets[3][1], -0.3);
    EXPECT_EQ(m.state.joint_offsets[2][1], 0.0);
}

TEST(RigDirector, TheGroupRecordGivesTheWindowThroughItsLimitsAndTakesTheTuningBack) {
    AnimTuningRecord record;
    record.clip_path = "run/jog.anim";
    record.speed = 1.5f;
    record.mirrored = true;
    record.symmetry = false;
    record.ai_motion_enabled = false;
    record.ai_motion_amount = 0.3f;
    record.ai_motion_seed = 4;
    record.ai_motion_class = 7;
    // The end lies before the start and the feather is too wide, so both limits apply: the end
    // moves to 0.5 + 0.01 and the fade drops to 0.5. Loading a record is not an edit and leaves
    // nothing to undo.
    record.window_start = 0.5f;
    record.window_end = 0.4f;
    record.window_feather = 0.9f;
    record.active_offsets = 12;
    SkeletalAnimTuningDirector d;
    take_anim_tuning_record(record, d);
    EXPECT_DOUBLE_EQ(d.state.window.start, 0.5);
    EXPECT_DOUBLE_EQ(d.state.window.end, 0.51);  // held past the start
    EXPECT_DOUBLE_EQ(d.state.window.fade, 0.5);
    EXPECT_TRUE(d.undo_history.empty());
    EXPECT_FALSE(d.state.ai_motion_enabled);
    EXPECT_EQ(d.state.ai_motion_amount, static_cast<double>(0.3f));
    EXPECT_EQ(d.state.ai_motion_seed, 4);
    EXPECT_EQ(d.state.ai_motion_class, 7);

    d.set_joint_axis_offset(3, 1, 0.25, false, false, false);
    capture_anim_tuning_record(d, record);
    EXPECT_EQ(record.window_start, 0.5f);
    EXPECT_EQ(record.window_end, 0.51f);
    EXPECT_EQ(record.window_feather, 0.5f);
    EXPECT_FALSE(record.ai_motion_enabled);
    EXPECT_EQ(record.ai_motion_amount, 0.3f);
    EXPECT_EQ(record.ai_motion_class, 7);
    // The count is worked out again from the director's offsets, so the 12 stored earlier is
    // replaced by 1.
    EXPECT_EQ(record.active_offsets, 1);
    EXPECT_EQ(record.clip_path, "run/jog.anim");  // the lab's own four stay
    EXPECT_EQ(record.speed, 1.5f);
    EXPECT_TRUE(record.mirrored);
    EXPECT_FALSE(record.symmetry);
}

TEST(RigDirector, WindowLimits) {
    SkeletalAnimTuningDirector d;
    // The start stops at 0.99 so that the minimum width of 0.01 still fits before 1.
    d.set_window({0.995, 1.0, 0.05}, false);
    EXPECT_EQ(d.state.window.start, 0.99);
    EXPECT_EQ(d.state.window.end, 1.0);
    d.set_window({0.5, 0.3, 0.8}, true);
    EXPECT_EQ(d.state.window.end, 0.51);
    EXPECT_EQ(d.state.window.fade, 0.5);
    EXPECT_EQ(d.undo_history.size(), 1u);
    const double nan = std::nan("");
    // NaN in each field falls to that field's lower limit, and the end still keeps its 0.01
    // distance from the start.
    d.set_window({nan, nan, nan}, false);
    EXPECT_EQ(d.state.window, (TuningWindowRange{0.0, 0.01, 0.0}));
    // Focusing on a touch frame records an undo step by itself, which is why the history grows to
    // 2 here although the NaN edit added nothing.
    d.focus_window_on_touch_frame(30, 60);
    EXPECT_EQ(d.state.window.fade, 0.04);
    EXPECT_EQ(d.undo_history.size(), 2u);
}

TEST(RigDirector, NeutralRigHeights) {
    SkeletalAnimTuningDirector d;
    const auto p = d.solve_world_joint_positions(0.5, false, DVec3{});
    const struct {
        int joint;
        double height;
    } rows[] = {{13, 0.02}, {12, 0.96}, {2, 0.95}, {3, 0.95}, {4, 0.53}, {6, 0.09}, {0, 1.11},
                {8, 1.59},  {10, 1.26}, {11, 1.26}, {1, 1.61}};
    for (const auto& r : rows) EXPECT_NEAR(p[r.joint].position.y, r.height, 1e-12) << r.joint;
    EXPECT_NEAR(p[10].position.x, 0.15, 1e-12);
    EXPECT_NEAR(p[11].position.x, -0.15, 1e-12);
    EXPECT_NEAR(p[1].position.z, -0.03, 1e-12);
    EXPECT_EQ(p[1].label, "Neck / Head");
    // Outside the window every preset solves to the neutral positions.
    d.apply_pose_preset("strike");
    d.set_window({0.8, 1.0, 0.05}, false);
    EXPECT_NEAR(d.solve_world_joint_positions(0.2, false, DVec3{})[1].position.y, 1.61, 1e-12);
    EXPECT_EQ(d.active_offset_count(), 9);
}

TEST(RigDirector, AuditDocumentsMatchTheGoldenFiles) {
    SkeletalAnimTuningDirector fresh;
    EXPECT_EQ(fresh.to_rig_audit_json("neutral", 0.5, false), testing::read_golden("anim-rig-audit", "fresh-neutral"));
    EXPECT_EQ(rig_audit_document("strike"), testing::read_golden("anim-rig-audit", "strike"));
    const struct {
        const char* preset;
        const char* head;
        const char* cls;
    } rows[] = {{"neutral", "1.61", "1"}, {"sprint", "1.58548", "9"}, {"gk_dive", "1.22126", "6"}};
    for (const auto& r : rows) {
        const std::string doc = rig_audit_document(r.preset);
        // The trailing comma and line break make the match cover the whole number; without them
        // "1" would also match "10".
        EXPECT_NE(doc.find(std::string("\"head_height_m\": ") + r.head + ","), std::string::npos) << doc;
        EXPECT_NE(doc.find(std::string("\"ai_motion_class\": ") + r.cls + "\n"), std::string::npos) << doc;
    }
}

TEST(RigDirector, AuditStaysValidJsonForHostilePresetAndNonFinitePhase) {
    SkeletalAnimTuningDirector d;
    // The preset name carries quotes that would end the string and add a second format key if
    // written unescaped. A NaN phase is written as 0 because JSON has no form for it.
    const std::string doc = d.to_rig_audit_json("x\", \"format\": \"EVIL", std::nan(""), false);
    EXPECT_NE(doc.find("\"preset\": \"x\\\", \\\"format\\\": \\\"EVIL\""), std::string::npos);
    EXPECT_NE(doc.find("\"phase\": 0,"), std::string::npos);
    EXPECT_EQ(doc.find("nan"), std::string::npos);
}

TEST(RigDirector, MannequinSyncNeverDuplicates) {
    SkeletalAnimTuningDirector d;
    Scene scene;
    // The plan has one entry for each of the 14 joints. Applying it again reports 14 but adds
    // nothing, because joints already in the scene are found and reused.
    EXPECT_EQ(apply_staging_plan(scene, d.mannequin_plan(0.5, false, DVec3{})), 14u);
    EXPECT_EQ(apply_staging_plan(scene, d.mannequin_plan(0.5, false, DVec3{})), 14u);
    EXPECT_EQ(scene.entities.size(), 14u);
    EXPECT_EQ(scene.entities[1].name, "AnimRigJoint_01");
    EXPECT_EQ(scene.entities[1].transform.scale.x, 0.14f);
    const std::uint64_t gone = find_by_name(scene, "AnimRigJoint_05")->id;
    // A removed joint is made again at the end of the entity list with the standard tag, so list
    // position stops matching joint number. Joints still present keep changes such as the custom
    // tag.
    scene.remove(gone);
    scene.get(find_by_name(scene, "AnimRigJoint_00")->id)->tag = "Custom";
    apply_staging_plan(scene, d.mannequin_plan(0.5, false, DVec3{}));
    EXPECT_EQ(scene.entities.size(), 14u);
    EXPECT_EQ(scene.entities.back().name, "AnimRigJoint_05");
    EXPECT_EQ(scene.entities.back().tag, "AnimRigJoint");
    EXPECT_EQ(find_by_name(scene, "AnimRigJoint_00")->tag, "Custom");
}

}  // namespace
}  // namespace quor::jov
