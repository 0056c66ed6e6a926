// The rig and animation tuning tab headless: mirrored and symmetric axis edits, the 32-deep history in the summary,
// undo and redo on empty stacks, touch frames outside the clip, the mannequin only on a football venue, the copy
// leaving the clip path and speed as loaded, the payload's key order, sync and the editor route.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/lab_tabs/anim_tuning_tab.h"
#include "editor/labs/anim_tuning_lab.h"
#include "engine/world/scene_templates.h"
#include "jov/motion/rig_tables.h"
#include "jov/motion/rig_tuning_director.h"
#include "jov/workspace_groups/anim_tuning_route.h"
#include "tests/lab_tabs/lab_page_fixture.h"

namespace quor::editor {
namespace {

using testing::RecordedLink;

// Each test starts in the open world city, which is not a football venue, so a test that wants the
// mannequin has to stage the stadium first. The accessors look the module up at every call instead
// of keeping references.
class AnimTuningTab : public testing::LabPageTest {
public:
    AnimTuningTab() {
        // Template id and scene are set as a pair, so that the document does not name one venue
        // while holding another's entities.
        document.current_template = static_cast<std::uint8_t>(ProjectTemplate::OpenWorldCity);
        document.scene = build_project_template(ProjectTemplate::OpenWorldCity, streamer);
    }
    labs::AnimTuningModule& module() { return lab<labs::AnimTuningModule>(); }
    // A new value is built for each call, yet edits made through it show up in director() and in
    // the workspace record, so successive calls act on the same state.
    AnimTuningLab rig() { return AnimTuningLab{module().director, features->jov_workspace.anim_tuning}; }
    jov::SkeletalAnimTuningDirector& director() { return module().director; }
    AnimTuningTabState& tab() { return module().tab; }
    lab::LabStageTarget target() { return stage_target(); }
};

TEST_F(AnimTuningTab, TheMirroredViewShowsAndEditsThePartnerWithRollAndYawNegated) {
    director().state.joint_offsets[3] = {0.1, 0.2, 0.3};  // R Thigh
    director().state.joint_offsets[2] = {0.0, 0.0, 0.0};
    tab().joint = 2;  // L Thigh
    tab().mirrored = true;
    // With symmetry on, the edit below would write to both thighs, and the check that joint 2
    // stays at zero could not hold.
    tab().symmetry = false;
    // The selected joint is 2, but the values come from joint 3 with axes 1 and 2 negated: {0.1,
    // 0.2, 0.3} is shown as {0.1, -0.2, -0.3}. Axis 0 keeps its sign.
    const std::array<double, 3> shown = anim_axis_values(director(), tab());
    EXPECT_DOUBLE_EQ(shown[0], 0.1);
    EXPECT_DOUBLE_EQ(shown[1], -0.2);
    EXPECT_DOUBLE_EQ(shown[2], -0.3);
    lab::LabStageTarget t = target();
    // The value goes in as seen on screen. Writing negates 0.4 to -0.4 on joint 3 and reading
    // negates it again, so the view gives back exactly what was typed.
    edit_anim_axis(rig(), tab(), t, 1, 0.4);
    EXPECT_DOUBLE_EQ(anim_axis_values(director(), tab())[1], 0.4);
    EXPECT_DOUBLE_EQ(director().state.joint_offsets[3][1], -0.4);  // stored on the right thigh, as seen mirrored
    EXPECT_EQ(director().state.joint_offsets[2], (std::array<double, 3>{0.0, 0.0, 0.0}));

    struct Row {
        bool symmetry;
        double partner_roll;
    };
    // Without mirroring the edit lands on the selected joint 8. Symmetry adds the negated value on
    // joint 9, so 0.3 gives -0.3 there and two active offsets; without it joint 9 stays at 0 and
    // one offset is active.
    for (const Row row : {Row{true, -0.3}, Row{false, 0.0}}) {
        // The offsets left by the mirrored part, or by the row before, would otherwise be counted
        // in active_offsets.
        director().reset_neutral();
        // The fresh state also switches mirroring off; left on, it would send the edit to the
        // partner joint.
        tab() = AnimTuningTabState{};
        tab().symmetry = row.symmetry;
        tab().joint = 8;  // L Shoulder
        lab::LabStageTarget again = target();
        edit_anim_axis(rig(), tab(), again, 1, 0.3);
        EXPECT_DOUBLE_EQ(director().state.joint_offsets[8][1], 0.3);
        EXPECT_DOUBLE_EQ(director().state.joint_offsets[9][1], row.partner_roll);
        // No copy call comes first: the edit itself brings the workspace record up to date.
        EXPECT_EQ(features->jov_workspace.anim_tuning.active_offsets, row.symmetry ? 2 : 1);
        EXPECT_EQ(features->jov_workspace.anim_tuning.symmetry, row.symmetry);
    }
}

TEST_F(AnimTuningTab, AFortyFrameDragKeeps32UndoEntriesAndResetEmptiesBoth) {
    lab::LabStageTarget t = target();
    // More edits than the history holds, all on one axis of one joint. The list stops growing at
    // 32 instead of keeping 40 entries.
    for (int frame = 0; frame < 40; ++frame) edit_anim_axis(rig(), tab(), t, 0, 0.01 * frame);
    EXPECT_EQ(director().undo_history.size(), 32u);
    EXPECT_NE(anim_tuning_summary(director(), tab(), Language::English).find("Undo/Redo: 32/0 (Max 32)"), std::string::npos);
    EXPECT_TRUE(undo_anim_edit(rig(), tab(), Language::English));
    EXPECT_EQ(tab().status.text, "[09:05:03] Undid last joint edit");
    // There is something to redo only because the undo just above moved an entry over, so these
    // two calls must stay in this order.
    EXPECT_TRUE(redo_anim_edit(rig(), tab(), Language::Turkish));
    EXPECT_EQ(tab().status.text, "[09:05:03] Eklem değişikliği ileri alındı");
    // The reset empties the undo list as well as the redo list, so it cannot itself be undone. The
    // table of empty stacks below depends on that.
    reset_anim_neutral(rig(), tab(), Language::English);
    EXPECT_EQ(tab().status.text, "[09:05:03] Reset all 13 joints to neutral");
    EXPECT_NE(anim_tuning_summary(director(), tab(), Language::English).find("Undo/Redo: 0/0"), std::string::npos);
    EXPECT_NE(anim_tuning_summary(director(), tab(), Language::Turkish).find("Geri Al/İleri Al: 0/0 (Maks 32)"), std::string::npos);

    struct Empty {
        bool redo, turkish;
        const char* text;
    };
    // Both directions in both languages. A refused call changes neither stack, so the rows do not
    // depend on their order.
    for (const Empty e : {Empty{false, false, "[09:05:03] Undo stack empty"},
                          Empty{false, true, "[09:05:03] Geri alınacak kayıt yok"},
                          Empty{true, false, "[09:05:03] Redo stack empty"},
                          Empty{true, true, "[09:05:03] İleri alınacak kayıt yok"}}) {
        EXPECT_FALSE(e.redo ? redo_anim_edit(rig(), tab(), language_of(e.turkish)) : undo_anim_edit(rig(), tab(), language_of(e.turkish)));
        EXPECT_FALSE(tab().status.ok);
        EXPECT_EQ(tab().status.text, e.text);
        // A failed status is marked by a leading exclamation mark on the page's status line, on
        // top of the text checked above.
        EXPECT_EQ(lab::page_status_line(tab().status)->text.substr(0, 1), "!");
    }
}

TEST_F(AnimTuningTab, TouchFramesSetThePhaseUnclampedWhileThePoseStaysFinite) {
    struct Row {
        int frame;
        float phase;
    };
    // The phase is the frame divided by 59: frame 59 gives 1, frame 24 about 0.407, frame -5 about
    // -0.085 and frame 100 about 1.69. Nothing holds it to the range from 0 to 1.
    for (const Row row : {Row{59, 1.0f}, Row{0, 0.0f}, Row{24, 24.0f / 59.0f}, Row{-5, -5.0f / 59.0f},
                          Row{100, 100.0f / 59.0f}, Row{1000000, 1000000.0f / 59.0f}}) {
        SCOPED_TRACE(row.frame);
        tab().touch_frame = row.frame;
        focus_anim_touch(rig(), tab(), Language::English);
        EXPECT_FLOAT_EQ(tab().phase, row.phase);
        EXPECT_EQ(tab().status.text, "[09:05:03] Focused envelope window on touch frame (±0.10, feather 0.04)");
        // The raw phase goes straight into the solver, so joint positions have to stay finite even
        // for a phase near 16949, which is what frame 1000000 gives.
        for (const auto& pose : director().solve_world_joint_positions(tab().phase, true, DVec3{}))
            EXPECT_TRUE(std::isfinite(pose.position.x) && std::isfinite(pose.position.y) && std::isfinite(pose.position.z));
        const std::string summary = anim_tuning_summary(director(), tab(), Language::English);
        EXPECT_EQ(summary.find("nan"), std::string::npos) << summary;
        // The record keeps the window start in single precision, so the director's value is
        // narrowed the same way before the exact comparison.
        EXPECT_EQ(features->jov_workspace.anim_tuning.window_start, static_cast<float>(director().state.window.start));
    }
    EXPECT_EQ(director().undo_history.size(), 6u);  // each focus records one entry
}

TEST_F(AnimTuningTab, TheMannequinFollowsOnlyOnAFootballVenue) {
    // The count before the pose is the yardstick: markers added to the city would raise it.
    const std::size_t city = document.scene.entities.size();
    lab::LabStageTarget t = target();
    press_anim_pose(rig(), tab(), t, 1, Language::Turkish);
    EXPECT_EQ(tab().status.text, "[09:05:03] 3B İskelet pozu uygulandı: Şut Gerilimi");
    EXPECT_EQ(document.scene.entities.size(), city);  // no venue: the scene is untouched
    lab::LabStageTarget edit = target();
    edit_anim_axis(rig(), tab(), edit, 2, 0.5);
    EXPECT_EQ(document.scene.entities.size(), city);

    // Set so that the check after staging can see it switched off.
    live_view = true;
    lab::LabStageTarget spawn = target();
    // Staging replaces the city with the stadium and then places the mannequin. The result is the
    // number of joints placed, the same 14 that the status text gives.
    EXPECT_EQ(lab::stage_column_lab(anim_tuning_steps(rig(), tab()), tab().status, spawn, Language::Turkish), 14u);
    EXPECT_EQ(document.current_template, static_cast<std::uint8_t>(ProjectTemplate::FootballStadium));
    EXPECT_FALSE(live_view);
    EXPECT_EQ(tab().status.text, "[09:05:03] 14 eklemli 3B FK mankeni merkez dairede güncellendi (14 joints)");
    // This count already includes the markers, so a second set added by the next pose would show
    // as a larger number.
    const std::size_t staged = document.scene.entities.size();
    lab::LabStageTarget venue = target();
    press_anim_pose(rig(), tab(), venue, 3, Language::English);
    EXPECT_EQ(tab().status.text, "[09:05:03] Applied 3D Skeleton pose: Sprint Drive");
    EXPECT_EQ(document.scene.entities.size(), staged);  // the markers replaced, not added
    // The refresh gives the joint count again although the markers are already standing, because
    // it places the whole set anew.
    EXPECT_EQ(refresh_anim_mannequin(rig(), tab(), venue), 14u);
}

TEST_F(AnimTuningTab, TheCopyKeepsTheLoadedClipAndSpeedAndThePayloadSortsItsKeys) {
    jov::AnimTuningRecord& group = features->jov_workspace.anim_tuning;
    // Both are written straight into the record and not through the director or the tab, so a copy
    // that rebuilt the whole record from those two would lose them.
    group.clip_path = "dribble/cut_left.anim";
    group.speed = 1.5f;
    director().state.ai_motion_class = 9;
    director().state.ai_motion_amount = 0.15;
    tab().mirrored = true;
    copy_anim_tuning(rig(), tab());
    EXPECT_EQ(group.clip_path, "dribble/cut_left.anim");
    EXPECT_FLOAT_EQ(group.speed, 1.5f);
    EXPECT_TRUE(group.mirrored);
    EXPECT_EQ(group.ai_motion_class, 9);
    const std::string payload = anim_tuning_payload(group);
    const char* keys[] = {"activeOffsets", "aiMotionAmount", "aiMotionClass", "aiMotionEnabled", "aiMotionSeed", "clipPath",
                          "mirrored",      "speed",          "symmetry",      "windowEnd",       "windowFeather", "windowStart"};
    // Each key must start further along than the one before. Zero works as the start because the
    // opening brace holds position 0, which puts the first key at 1.
    std::size_t previous = 0;
    for (const char* key : keys) {
        // The quotes and the colon belong to the search, so a key's name inside a value or a
        // longer key does not match.
        const std::size_t at = payload.find(std::string("\"") + key + "\":");
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    // The director's 0.15 passes through single precision in the record, and the payload writes
    // the widened value with all its digits. The speed of 1.5 is exact in binary and stays short.
    EXPECT_NE(payload.find("\"aiMotionAmount\":0.15000000596046448,"), std::string::npos) << payload;
    EXPECT_NE(payload.find("\"clipPath\":\"dribble/cut_left.anim\",\"mirrored\":true,\"speed\":1.5,"), std::string::npos)
        << payload;

    // The command is queued whether or not the save succeeds; only the result and the status text
    // follow the save.
    for (const bool save_ok : {true, false}) {
        RecordedLink rec;
        rec.save_ok = save_ok;
        EXPECT_EQ(lab::sync_column_lab(anim_tuning_steps(rig(), tab()),
                                       tab().status, rec.link(), Language::English), save_ok);
        ASSERT_EQ(rec.commands.size(), 1u);
        EXPECT_EQ(rec.commands[0], (std::pair<std::string, std::string>{"apply_anim_tuning", anim_tuning_payload(group)}));
        EXPECT_EQ(tab().status.text, save_ok ? "[09:05:03] Synced Anim Tuning profile to live QuorJOV"
                                             : "[09:05:03] Failed to save workspace");
    }
    RecordedLink rec;
    const std::string route = lab::open_column_lab(anim_tuning_steps(rig(), tab()),
                                                   tab().status, rec.link(), Language::Turkish);
    // The route handed back is the one built from the record, and the status repeats it in full. A
    // result of 0 from rfind with start 0 means that the text begins with the page name.
    EXPECT_EQ(route, jov::build_anim_editor_route(group));
    EXPECT_EQ(route.rfind("cppanimedit.html", 0), 0u) << route;
    EXPECT_EQ(tab().status.text, "[09:05:03] Editör açıldı: " + route);
    EXPECT_EQ(anim_joint_item(2, Language::English), "2 · " + std::string(jov::skeleton_joint_short_label(2, false)) + " [left]");
}

}  // namespace
}  // namespace quor::editor
