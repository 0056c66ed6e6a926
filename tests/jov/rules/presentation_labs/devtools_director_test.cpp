/*
 * Drives the director through its public config: a test applies a preset or edits fields, then
 * reads the result from a summary, an audit string or a staged scene. Most expectations are exact,
 * down to the last digit of a double and the last byte of a golden text. Each test builds its own
 * director, so nothing carries over between tests, though steps within one test often build on
 * earlier edits. Extreme and non-finite inputs are fed in to pin how the reads hold them, since
 * config fields accept whatever is assigned.
 */
#include <climits>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "lab_test_support.h"
#include "tests/jov/golden_file.h"

namespace quor::jov::devtools_director_test {
namespace {

using Director = DevtoolsDiagAnimEditorDirector;
// Stands for an input that no ordinary comparison can order, so code that merely tests for below
// the minimum or above the maximum lets it through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A refused id is reported with its text but does not stop the caller, which then carries on with
// whatever configuration the failed call left.
Director on_preset(std::string_view id) {
    Director d;
    EXPECT_TRUE(d.apply_preset(id)) << id;
    return d;
}

// Three things must agree: a default-constructed config, a default-constructed director and the
// first listed preset once applied. A changed default that is not matched in that preset breaks
// the last comparison.
TEST(DevtoolsDirector, PresetsApplyOverAResetConfiguration) {
    EXPECT_EQ(Director::available_presets()[0], "f8-f9-live-tuning-debug");
    EXPECT_EQ(Director{}.config, DevtoolsDiagAnimEditorConfig{});
    EXPECT_EQ(Director{}, on_preset("f8-f9-live-tuning-debug"));

    // This preset is a good probe for the reset because several fields are expected to hold
    // ordinary values after it, the clip key being compared directly with a fresh config.
    const Director locked = on_preset("gameplay-lab-conflict-locked");
    const DevtoolsDiagAnimEditorConfig defaults;
    EXPECT_EQ(locked.config.tuning.clip_key, defaults.tuning.clip_key);
    EXPECT_EQ(locked.config.shape_error, 1.85);
    EXPECT_EQ(locked.config.observed_width, 28.4);
    EXPECT_EQ(locked.config.reference_width, 25.0);
    EXPECT_EQ(locked.config.observed_gap, 13.2);
    EXPECT_EQ(locked.config.gap_limit, 11.0);
    EXPECT_EQ(locked.config.debug.saved_profile_name, "Simulasyon / agir");
    EXPECT_EQ(locked.config.tuning.undo_depth, 32);

    // Going back from another preset must leave no trace of it, so the whole config is compared
    // rather than the fields that preset is known to set.
    Director d = on_preset("turbo-defense-transition-audit");
    EXPECT_TRUE(d.apply_preset("f8-f9-live-tuning-debug"));
    EXPECT_EQ(d.config, defaults);
}

TEST(DevtoolsDirector, UnknownPresetReturnsFalseWithTheDefaults) {
    // The match is exact: a capital first letter and a trailing space are both refused, as is an
    // empty id. Starting from a non-default preset makes the fall-back visible, because a call
    // that merely returned false would leave that preset in place.
    for (const char* id : {"F8-f9-live-tuning-debug", "turbo-defense-transition-audit ", "", "nope"}) {
        Director d = on_preset("mirrored-symmetry-clip-editor");
        EXPECT_FALSE(d.apply_preset(id)) << id;
        EXPECT_EQ(d.config, DevtoolsDiagAnimEditorConfig{}) << id;
    }
}

TEST(DevtoolsDirector, TuningEditsAreBounded) {
    Director d;
    // Ten edits of 5 degrees would add 50, but the offset stops at 45. Each edit adds one to the
    // undo depth and one to the activity count, while the redo depth ends at 0.
    for (int i = 0; i < 10; ++i) d.record_tuning_edit(5.0);
    EXPECT_EQ(d.config.tuning.joint_offset_deg, 45.0);
    EXPECT_EQ(d.config.tuning.undo_depth, 14);
    EXPECT_EQ(d.config.tuning.redo_depth, 0);
    EXPECT_EQ(d.config.tuning.edit_activity, 16);
    // From 45, twenty edits of -5 would reach -55 and are held at -45. The undo depth would go
    // from 14 to 34 and is held at 32.
    for (int i = 0; i < 20; ++i) d.record_tuning_edit(-5.0);
    EXPECT_EQ(d.config.tuning.undo_depth, 32);
    EXPECT_EQ(d.config.tuning.joint_offset_deg, -45.0);

    // The caps apply to the top only. A negative undo depth counts up by one, -3 to -2, instead of
    // being raised to 0, while an activity of 300 comes down to 256.
    d.config.tuning.undo_depth = -3;
    d.config.tuning.edit_activity = 300;
    d.record_tuning_edit(1.0);
    EXPECT_EQ(d.config.tuning.undo_depth, -2);
    EXPECT_EQ(d.config.tuning.edit_activity, 256);
    // At the lowest int an edit must still add exactly one, so the bounding may not subtract or
    // negate the stored count on the way.
    d.config.tuning.undo_depth = INT_MIN;
    d.config.tuning.edit_activity = INT_MIN;
    d.record_tuning_edit(1.0);
    EXPECT_EQ(d.config.tuning.undo_depth, INT_MIN + 1);
}

TEST(DevtoolsDirector, EditorFrameStepsWrap) {
    Director d;
    // With 60 frames the valid indices are 0 to 59, so one step back from 0 lands on 59. From 24,
    // a step of 61 gives 85, which wraps to 25.
    d.config.current_frame = 0;
    d.step_editor_frame(-1);
    EXPECT_EQ(d.config.current_frame, 59);
    d.config.current_frame = 24;
    d.step_editor_frame(61);
    EXPECT_EQ(d.config.current_frame, 25);
    // Counts of one or less leave nothing to step through. The frame goes to 0 rather than staying
    // at 17, and no remainder by zero is taken.
    for (int count : {0, 1, -5}) {
        d.config.frame_count = count;
        d.config.current_frame = 17;
        d.step_editor_frame(3);
        EXPECT_EQ(d.config.current_frame, 0) << count;
    }
    // The plain sum, 2 * INT_MAX - 2, does not fit in an int, so the addition has to happen in a
    // wider type. Taking INT_MAX away once leaves INT_MAX - 2.
    d.config.frame_count = INT_MAX;
    d.config.current_frame = INT_MAX - 1;
    d.step_editor_frame(INT_MAX - 1);
    EXPECT_EQ(d.config.current_frame, INT_MAX - 2);
}

TEST(DevtoolsSummaries, PresetTableValues) {
    // One row holds the inputs' visible outcome for one preset across the four summaries. Fields
    // are filled by position, so a new member must go into the same place in each row below.
    struct Expected {
        const char* id;
        const char *visible_key, *source;
        int pair, writes;
        double axis;
        int activity;
        const char *function, *task, *on_ball, *phase, *pressure, *style, *kind, *banner, *route, *catalog;
        bool admitted;
        int elapsed;
        const char* defense_phase;
        // These doubles are compared with no tolerance. Values such as 101.99999999999996 record
        // the rounding of one particular order of operations, and an algebraically equal rewrite
        // of the formula can change them.
        double shape, width, gap, worst;
        int slot, frame;
        double phase_value, envelope, touch_start, touch_end, touch_feather;
        int joint;
        double speed;
        int seed;
    };
    // In the first row 55.5 is 1.85 times the 30 elapsed steps; in the second 127.2 is 2.65 times
    // 48. Rows with a refused sample show zero for the weighted values and the worst error, yet
    // keep their elapsed steps and defender slot, as in the third row with 20 and 5.
    const Expected cases[] = {
        {"f8-f9-live-tuning-debug", "volley_right", "dosyadan", 7, 2, 12.5, 8, "Shot (8)", "AttackSpace (10)",
         "Shoot (1)", "FinalThird (3)", "surekli pres", "Atak / one egimli", "saved",
         "\xE2\x9C\x93 KAYITLI \xC2\xB7 Default", "game?aiMotion=1&aiMotionAmount=0.65&aiMotionSeed=3",
         "shot/volley_right", true, 30, "SettledDefense", 55.5, 101.99999999999996, 65.99999999999997, 3.4, 4, 24,
         24.0 / 59.0, 1.0, 24.0 / 59.0 - 0.1, 24.0 / 59.0 + 0.1, 0.04, 6, 1.0, 3},
        {"turbo-defense-transition-audit", "volley_right", "dosyadan", 9, 1, -9.0, 10, "Movement (1)",
         "CoverTransition (7)", "Clearance (5)", "DefensiveTransition (4)", "tasiyiciyi karsilama", "Dik / ekonomik",
         "dirty", "KAYDEDILMEDI \xC2\xB7 Profili kaydet dugmesine bas",
         "game?aiMotion=1&aiMotionAmount=0.55&aiMotionSeed=2", "movement/sprint_turn_left", true, 48,
         "DefensiveTransition", 127.19999999999999, 312.0, 235.19999999999993, 4.85, 2, 20, 20.0 / 47.0, 1.0, 0.2,
         0.8, 0.05, 8, 1.5, 2},
        {"mirrored-symmetry-clip-editor", "finesse_curler_right", "otomatik uretilmis", 7, 2, -18.0, 17, "Shot (8)",
         "AttackSpace (10)", "Shoot (1)", "SettledAttack (7)", "normal", "Serbest / asimetrik", "pending",
         "YENI AD HAZIR \xC2\xB7 ZavoniMirrorCustom", "game?aiMotion=1&aiMotionAmount=0.85&aiMotionSeed=5",
         "shot/finesse_curler_right", false, 20, "SettledDefense", 0.0, 0.0, 0.0, 0.0, 5, 24, 24.0 / 59.0, 1.0,
         24.0 / 59.0 - 0.1, 24.0 / 59.0 + 0.1, 0.04, 7, 0.25, 5},
        {"gameplay-lab-conflict-locked", "volley_right", "kaynak bilinmiyor", 0, 1, 0.0, 0, "ShortPass (4)",
         "SupportPossession (5)", "Pass (0)", "BuildUp (1)", "kapali", "Dogal / dengeli", "error",
         "KAYIT CAKISMASI \xC2\xB7 JSON ile yedekle", "game?aiMotion=off", "pass/short_ground_right", false, 0,
         "SettledDefense", 0.0, 0.0, 0.0, 0.0, 3, 0, 0.0, 0.0, 12.0 / 35.0 - 0.1, 12.0 / 35.0 + 0.1, 0.04, 0, 0.5,
         0},
    };
    // The director is const here, so the four summaries are pure reads of the config and their
    // order does not matter.
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.id);
        const Director d = on_preset(e.id);
        const TuningPanelSummary t = d.active_tuning_summary();
        EXPECT_EQ(t.visible_clip_key, e.visible_key);
        EXPECT_EQ(t.clip_source_label, e.source);
        EXPECT_EQ(t.mirrored_pair_joint, e.pair);
        EXPECT_EQ(t.symmetry_write_count, e.writes);
        EXPECT_EQ(t.visible_axis_deg, e.axis);
        EXPECT_EQ(t.total_activity, e.activity);
        const DebugPanelSummary g = d.active_debug_summary();
        EXPECT_EQ(g.function_label, e.function);
        EXPECT_EQ(g.task_label, e.task);
        EXPECT_EQ(g.on_ball_label, e.on_ball);
        EXPECT_EQ(g.phase_label, e.phase);
        EXPECT_EQ(g.pressure_label, e.pressure);
        EXPECT_EQ(g.naturalness_style_label, e.style);
        EXPECT_EQ(g.save_banner_kind, e.kind);
        EXPECT_EQ(g.save_banner_text, e.banner);
        // When the motion is off, as in the locked preset, the route shrinks to a single "off"
        // value and carries neither amount nor seed.
        EXPECT_EQ(g.naturalness_hash_route, e.route);
        EXPECT_EQ(g.catalog_path, e.catalog);
        const DefenseAuditSummary a = d.active_defense_audit_summary();
        EXPECT_EQ(a.sample_admitted, e.admitted);
        EXPECT_EQ(a.elapsed_native_steps, e.elapsed);
        EXPECT_EQ(a.phase_label, e.defense_phase);
        EXPECT_EQ(a.weighted_shape_error, e.shape);
        EXPECT_EQ(a.weighted_width_error, e.width);
        EXPECT_EQ(a.weighted_gap_excess, e.gap);
        EXPECT_EQ(a.worst_defender_error_m, e.worst);
        EXPECT_EQ(a.worst_defender_slot, e.slot);
        // The phase is the frame over the count less one, so frame 24 of 60 gives 24/59, about
        // 0.407, well inside its window of 0.307 to 0.507 and so at full weight. The locked row
        // sits at phase 0, before its window opens near 0.243, and gets weight 0.
        const ClipEditorSummary c = d.active_clip_editor_summary();
        EXPECT_EQ(c.current_frame, e.frame);
        EXPECT_EQ(c.current_phase, e.phase_value);
        EXPECT_EQ(c.envelope_weight, e.envelope);
        EXPECT_EQ(c.touch_focus_start, e.touch_start);
        EXPECT_EQ(c.touch_focus_end, e.touch_end);
        EXPECT_EQ(c.touch_focus_feather, e.touch_feather);
        EXPECT_EQ(c.canonical_joint_id, e.joint);
        EXPECT_EQ(c.effective_speed, e.speed);
        EXPECT_EQ(c.ai_motion_seed, e.seed);
        // The part count belongs to the editor and not to the preset, hence a literal instead of a
        // table column.
        EXPECT_EQ(c.part_count, 14);
    }
}

TEST(DevtoolsSummaries, VisibleClipKeyIsCutAtACharacterBoundary) {
    Director d;
    // Text with neither a prefix nor a folder passes through whole. When a prefix leaves nothing
    // behind it, as in "x:", a three-byte placeholder is shown instead of an empty label.
    d.config.tuning.clip_key = "clip";
    EXPECT_EQ(d.active_tuning_summary().visible_clip_key, "clip");
    d.config.tuning.clip_key = "x:";
    EXPECT_EQ(d.active_tuning_summary().visible_clip_key, "\xE2\x80\x94");
    // The limit counts bytes after the prefix and folder are removed: 38 still fit. At 39 the text
    // is cut to 37 and three dots are added, so a shortened label is 40 bytes long.
    d.config.tuning.clip_key = std::string("authored:shot/").append(38, 'a');
    EXPECT_EQ(d.active_tuning_summary().visible_clip_key, std::string(38, 'a'));
    d.config.tuning.clip_key = std::string("authored:shot/").append(39, 'b');
    EXPECT_EQ(d.active_tuning_summary().visible_clip_key, std::string(37, 'b').append("..."));
    // A two-byte letter across byte 37 is dropped whole rather than split.
    d.config.tuning.clip_key = std::string("authored:").append(36, 'c').append("\xC3\xB6tail");
    // The name is 36 + 2 + 4 = 42 bytes, over the limit. A cut at 37 would keep half of the
    // two-byte letter, so the cut moves back to 36 and the text stays valid UTF-8.
    EXPECT_EQ(d.active_tuning_summary().visible_clip_key, std::string(36, 'c').append("..."));
}

TEST(DevtoolsSummaries, DebugRouteAndLabelsHoldTheirInputs) {
    Director d;
    // The amount is held to 0..1 before it is printed with two decimals. The style is treated in
    // two ways: the route's seed holds 9 to 5, while the label shows the raw number after a hash
    // sign so that an unknown code stays visible.
    d.config.debug.naturalness_amount = 1.7;
    d.config.debug.naturalness_style = 9;
    DebugPanelSummary g = d.active_debug_summary();
    EXPECT_EQ(g.naturalness_hash_route, "game?aiMotion=1&aiMotionAmount=1.00&aiMotionSeed=5");
    EXPECT_EQ(g.naturalness_style_label, "#9");
    // The same rules at the low end: the amount rises to 0.00 and style 0 gives seed 1, though its
    // label still says 0.
    d.config.debug.naturalness_amount = -0.2;
    d.config.debug.naturalness_style = 0;
    g = d.active_debug_summary();
    EXPECT_EQ(g.naturalness_hash_route, "game?aiMotion=1&aiMotionAmount=0.00&aiMotionSeed=1");
    EXPECT_EQ(g.naturalness_style_label, "#0");
    // Not-a-number must come out as 0.00, since formatting it directly would put text such as
    // "nan" into the route.
    d.config.debug.naturalness_amount = kNaN;
    EXPECT_EQ(d.active_debug_summary().naturalness_hash_route, "game?aiMotion=1&aiMotionAmount=0.00&aiMotionSeed=1");
    // Codes just past a known list or below zero fall back to the number itself. Task 10 has a
    // name, 11 does not, and a negative code must never be used as an index.
    d.config.debug.pressure_code = 9;
    d.config.debug.task_code = 11;
    d.config.debug.function_code = -1;
    g = d.active_debug_summary();
    EXPECT_EQ(g.pressure_label, "#9");
    EXPECT_EQ(g.task_label, "#11");
    EXPECT_EQ(g.function_label, "#-1");
    d.config.debug.pressure_code = -2;
    EXPECT_EQ(d.active_debug_summary().pressure_label, "#-2");
    // Blanks and tabs around the new name are trimmed before the banner is built, while the space
    // inside it stays.
    d.config.debug.new_profile_name = "  Kayit 2\t";
    EXPECT_EQ(d.active_debug_summary().save_banner_text, "YENI AD HAZIR \xC2\xB7 Kayit 2");
}

TEST(DevtoolsSummaries, DefenceAuditGateAndClamps) {
    Director d;
    // A sample counts only if its phase equals the phase being audited, so both are set to the
    // same value before the step limits are tried.
    d.config.defense_phase = 2;
    d.config.sample_phase = 2;
    EXPECT_EQ(d.active_defense_audit_summary().phase_label, "SettledDefense");
    EXPECT_TRUE(d.active_defense_audit_summary().sample_admitted);
    // Twenty steps, 120 - 100, are admitted. One fewer is refused, and the elapsed value then
    // reads 0, not 19.
    d.config.diagnostic_step = 120;
    d.config.sample_start_step = 100;
    EXPECT_TRUE(d.active_defense_audit_summary().sample_admitted);
    EXPECT_EQ(d.active_defense_audit_summary().elapsed_native_steps, 20);
    d.config.diagnostic_step = 119;
    EXPECT_FALSE(d.active_defense_audit_summary().sample_admitted);
    EXPECT_EQ(d.active_defense_audit_summary().elapsed_native_steps, 0);
    d.config.diagnostic_step = 400;
    d.config.sample_start_step = 400;
    EXPECT_FALSE(d.active_defense_audit_summary().sample_admitted);
    // A start later than the diagnostic step, or a negative one, does not give the plain
    // difference of -100 or 450. Both read back as 1.
    d.config.sample_start_step = 500;
    EXPECT_EQ(d.active_defense_audit_summary().elapsed_native_steps, 1);
    d.config.sample_start_step = -50;
    EXPECT_EQ(d.active_defense_audit_summary().elapsed_native_steps, 1);
    d.config.diagnostic_step = INT_MAX;
    d.config.sample_start_step = 0;
    EXPECT_EQ(d.active_defense_audit_summary().elapsed_native_steps, INT_MAX);
    // Only the phase differs now, 1 against 2, which alone is enough to refuse the sample and zero
    // its weighted error.
    d.config.sample_phase = 1;
    const DefenseAuditSummary refused = d.active_defense_audit_summary();
    EXPECT_FALSE(refused.sample_admitted);
    EXPECT_EQ(refused.elapsed_native_steps, INT_MAX);  // set even when the sample is refused
    EXPECT_EQ(refused.weighted_shape_error, 0.0);
    // Slots are held to 0..10, so a reader can use the number as one of eleven positions whatever
    // the config says.
    d.config.worst_defender_slot = -3;
    EXPECT_EQ(d.active_defense_audit_summary().worst_defender_slot, 0);
    d.config.worst_defender_slot = 17;
    EXPECT_EQ(d.active_defense_audit_summary().worst_defender_slot, 10);
}

TEST(DevtoolsSummaries, ClipEditorWrapsFramesAndChecksSpeeds) {
    Director d;
    // The result is the same as for a count of 2: 5 wraps to 1, and 1 / (2 - 1) is phase 1.0,
    // which avoids dividing by zero. Stepping the editor with a count of 1 gives frame 0 instead,
    // so the two paths must not be merged blindly.
    d.config.frame_count = 1;
    d.config.current_frame = 5;
    ClipEditorSummary c = d.active_clip_editor_summary();
    EXPECT_EQ(c.current_frame, 1);
    EXPECT_EQ(c.current_phase, 1.0);
    // INT_MIN equals -INT_MAX - 1, so it wraps to INT_MAX - 1. A remainder left negative would
    // fail here.
    d.config.frame_count = INT_MAX;
    d.config.current_frame = INT_MIN;
    EXPECT_EQ(d.active_clip_editor_summary().current_frame, INT_MAX - 1);
    // Speeds are matched against a list with a small tolerance. An unlisted 0.7 is flagged and
    // replaced by 1.0, while 0.2500000004 passes as 0.25 and is returned as given, not snapped.
    d.config.playback_speed = 0.7;
    c = d.active_clip_editor_summary();
    EXPECT_FALSE(c.speed_valid);
    EXPECT_EQ(c.effective_speed, 1.0);
    d.config.playback_speed = 0.2500000004;
    c = d.active_clip_editor_summary();
    EXPECT_TRUE(c.speed_valid);
    EXPECT_EQ(c.effective_speed, 0.2500000004);
    d.config.ai_motion_seed = 9;
    EXPECT_EQ(d.active_clip_editor_summary().ai_motion_seed, 5);
}

TEST(DevtoolsAudit, EveryPresetPassesWithTheSingleNoteAndMatchesItsGolden) {
    for (const std::string_view id : Director::available_presets()) {
        SCOPED_TRACE(id);
        const Director d = on_preset(id);
        const DevtoolsDiagAnimEditorAuditReport report = d.run_audit();
        EXPECT_TRUE(report.all_checks_passed);
        // The count is asserted before the first note is read, because indexing an empty list
        // would be undefined.
        ASSERT_EQ(report.notes.size(), 1u);
        EXPECT_EQ(report.notes[0], "all_6529L_devtools_diag_anim_editor_invariants_verified");
        EXPECT_EQ(report.total_source_lines_ported, 6529);
        const std::string golden = jov::testing::read_golden("devtools-diag-anim-editor-audit", id);
        // An empty golden ends the test here with a clear message instead of a long text
        // difference below.
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(d.run_audit_json(), golden);
        // The free function takes only the id and must build the same text as a director that had
        // the preset applied by hand.
        EXPECT_EQ(devtools_diag_anim_editor_audit_document(id), golden);
    }
    const std::string turbo = devtools_diag_anim_editor_audit_document("turbo-defense-transition-audit");
    // Doubles are written with enough digits to read back unchanged, and whole numbers keep a
    // ".0", as in 312.0.
    EXPECT_NE(turbo.find("\"weightedShapeError\": 127.19999999999999,"), std::string::npos);
    EXPECT_NE(turbo.find("\"weightedWidthError\": 312.0,"), std::string::npos);
    EXPECT_NE(turbo.find("\"weightedGapExcess\": 235.19999999999993,"), std::string::npos);
    const std::string doc = Director{}.run_audit_json();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that fixes the first key, the indentation and the start of the nested object.
    EXPECT_EQ(doc.rfind("{\n  \"allChecksPassed\": true,\n  \"clipEditor\": {", 0), 0u);
    EXPECT_EQ(devtools_diag_anim_editor_audit_document("unknown"), doc);
}

TEST(DevtoolsAudit, TextsAreWrittenRawAndNumbersNeverNull) {
    Director d;
    // Each of the non-finite inputs must be replaced before it reaches the document, because JSON
    // has no way to write it. The offset reads 12.5 and the shape error 55.5, the same figures the
    // default preset gives.
    d.config.tuning.clip_key = "x:";
    d.config.tuning.joint_offset_deg = kNaN;
    d.config.shape_error = kNaN;
    const std::string doc = d.run_audit_json();
    EXPECT_NE(doc.find("\"visibleClipKey\": \"\xE2\x80\x94\""), std::string::npos);
    EXPECT_EQ(doc.find("null"), std::string::npos);
    EXPECT_NE(doc.find("\"visibleAxisDeg\": 12.5,"), std::string::npos);
    EXPECT_NE(doc.find("\"weightedShapeError\": 55.5,"), std::string::npos);
}

TEST(DevtoolsStaging, TwelveTaggedEntitiesReplacedOnRestaging) {
    Scene scene;
    // Two bystanders carry tags that differ from the real one by a trailing space and by letter
    // case. They must survive, so removal has to compare the tag exactly.
    const std::uint64_t near_miss = scene.spawn("A", Transform64{});
    scene.get(near_miss)->tag = "JovDevtoolsDiagAnimEditor3D ";
    const std::uint64_t other_case = scene.spawn("B", Transform64{});
    scene.get(other_case)->tag = "jovdevtoolsdiaganimeditor3d";
    const Director d;
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    // Staging twice still leaves twelve tagged entities, so the second pass removes the first set
    // before adding its own. Without that the list would hold 24.
    EXPECT_EQ(apply_staging_plan(scene, d.staging_plan()), 12u);
    const auto staged = lab_test::tagged(scene, Director::kSceneTag);
    ASSERT_EQ(staged.size(), 12u);
    EXPECT_EQ(staged[0]->name, "DdaeStudioDeck");
    EXPECT_EQ(staged[11]->name, "DdaeTouchFocusRail");
    EXPECT_NE(scene.get(near_miss), nullptr);
    EXPECT_NE(scene.get(other_case), nullptr);
}

TEST(DevtoolsStaging, DefaultAndLockedPreviewSizes) {
    Scene scene;
    // Heights follow the config while the lower end stays put: for the column 1.24 - 2.28 / 2 is
    // 0.1, and for the gauge 1.6 - 2.6 / 2 is 0.3. Position and scale must therefore change
    // together.
    apply_staging_plan(scene, Director{}.staging_plan());
    const Entity* rig = lab_test::named(scene, "DdaeF8TuningRig");
    EXPECT_DOUBLE_EQ(rig->transform.position.y, 1.375);
    EXPECT_FLOAT_EQ(rig->transform.scale.y, 2.1f);
    EXPECT_EQ(rig->material.emissive, (Rgb{0.3f, 1.38f, 1.08f}));
    EXPECT_EQ(rig->material.roughness, 0.25f);
    const Entity* tower = lab_test::named(scene, "DdaeUndoHistoryTower");
    EXPECT_DOUBLE_EQ(tower->transform.position.y, 0.59);
    EXPECT_FLOAT_EQ(tower->transform.scale.y, 1.18f);
    const Entity* column = lab_test::named(scene, "DdaeShapeErrorColumn");
    EXPECT_DOUBLE_EQ(column->transform.position.y, 1.24);
    EXPECT_FLOAT_EQ(column->transform.scale.y, 2.28f);
    const Entity* gauge = lab_test::named(scene, "DdaeEnvelopeGauge");
    EXPECT_DOUBLE_EQ(gauge->transform.position.y, 1.6);
    EXPECT_FLOAT_EQ(gauge->transform.scale.y, 2.6f);
    EXPECT_EQ(lab_test::named(scene, "DdaeSaveStateBeacon")->material.base_color, (Rgba{0.18f, 0.92f, 0.48f, 1.0f}));
    const Entity* deck = lab_test::named(scene, "DdaeStudioDeck");
    EXPECT_EQ(deck->material.roughness, 0.55f);
    EXPECT_EQ(deck->transform.scale.x, 15.0f);

    // A second scene keeps the two sets apart, so a lookup by name cannot return a box of the
    // default staging.
    Scene locked;
    apply_staging_plan(locked, on_preset("gameplay-lab-conflict-locked").staging_plan());
    EXPECT_EQ(lab_test::named(locked, "DdaeSaveStateBeacon")->material.emissive, (Rgb{1.632f, 0.374f, 0.374f}));
    // Inactive boxes share one look: roughness 0.55 and no glow, against 0.25 and a coloured glow
    // for an active one such as the default rig.
    for (const char* name : {"DdaeNaturalnessOrb", "DdaeDefenseAuditGate", "Ddae14PartMannequinStage"}) {
        const Entity* e = lab_test::named(locked, name);
        EXPECT_EQ(e->material.roughness, 0.55f) << name;
        EXPECT_EQ(e->material.emissive, (Rgb{0.0f, 0.0f, 0.0f})) << name;
    }
    // The refused sample shrinks the column to 0.8, and its lower end is still 0.5 - 0.4 = 0.1.
    // The gauge falls to 0.6 at envelope weight 0, with its lower end still at 0.3.
    const Entity* refused = lab_test::named(locked, "DdaeShapeErrorColumn");
    EXPECT_DOUBLE_EQ(refused->transform.position.y, 0.5);
    EXPECT_FLOAT_EQ(refused->transform.scale.y, 0.8f);
    const Entity* closed = lab_test::named(locked, "DdaeEnvelopeGauge");
    EXPECT_DOUBLE_EQ(closed->transform.position.y, 0.6);
    EXPECT_FLOAT_EQ(closed->transform.scale.y, 0.6f);
}

}  // namespace
}  // namespace quor::jov::devtools_director_test
