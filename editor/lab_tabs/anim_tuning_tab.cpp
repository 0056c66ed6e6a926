/*
 * Builds the tuning tab's page as data and carries each edit to a director, a group record and a
 * staged mannequin. An edit changes the director first, then copy_anim_tuning brings the record up
 * to date, because the payload and the route are made from the record alone. Pose, phase and axis
 * edits also restage the mannequin; the other handlers leave it as it stands. Values shown on the
 * page are read while it is built, whereas its callbacks run later, so they hold their own copies
 * of the small parts and references to the director, record and tab, which must outlive the page.
 */
#include "editor/lab_tabs/anim_tuning_tab.h"

#include <optional>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/anim_tuning_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/motion/anim_tuning_fields.h"
#include "jov/motion/rig_tables.h"
#include "jov/motion/rig_tuning_director.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/anim_tuning_route.h"

namespace quor::editor {
namespace {

using lab::LabText;
using lab::pick;

using AnimTuningDirector = jov::SkeletalAnimTuningDirector;
// One field table serves both the payload and the editor route, so a row added to it reaches the
// sync command and the opened page alike.
constexpr const auto& kAnimTuningFields = jov::kAnimTuningRecordFields;

// The row number is what a preset button passes to press_anim_pose, and the id is what the
// director looks the pose up by, so labels may change freely but ids may not.
constexpr AnimPose kPoses[] = {
    {"neutral", {"Neutral Stand", "Nötr Duruş"}},
    {"strike", {"Striker Windup", "Şut Gerilimi"}},
    {"gk_dive", {"GK Full Dive", "Kaleci Uçuşu"}},
    {"sprint", {"Sprint Drive", "Sprint Sürüşü"}},
};

constexpr struct {
    LabText header{"JOV 2027 14-Part 3D Skeletal FK, Animation Tuning & AI Motion Lab (Sub-Tab 30!)",
                   "JOV 2027 14-Parçalı 3B İskelet FK, Animasyon Tuning & AI Motion Lab (Alt Sekme 30!)"};
    // Used as a format string: both languages must keep the same conversions in the same order
    // (%d, %.2f, %.2f, %zu, %zu), since anim_tuning_summary passes one argument list to either.
    LabText summary{"Active Offsets: %d · Envelope: %.2f · Head Height: %.2fm · Undo/Redo: %zu/%zu (Max 32)",
                    "Aktif Ofset: %d · Zarf: %.2f · Baş Yüksekliği: %.2fm · Geri Al/İleri Al: %zu/%zu (Maks 32)"};
    LabText pose_applied{"Applied 3D Skeleton pose: ", "3B İskelet pozu uygulandı: "};
    LabText mannequin{"Spawn 3D Rig Mannequin", "3B İskelet Mankeni Sahneye Kur"};
    LabText section1{"1) 13-Joint Rotation Tuning & 32-Depth Undo/Redo",
                     "1) 13-Eklem Rotasyon Tuning & 32-Derinlikli Geri Al/İleri Al"};
    LabText symmetry{"Symmetry (L <-> R)", "Simetri (Sol ⇄ Sağ)"};
    LabText mirror{"Mirror (Left Foot)", "Ayna (Sol Ayak)"};
    LabText joint{"Active Joint", "Seçili Eklem"};
    // Indexed by the axis number that goes to the director (0 pitch, 1 roll, 2 yaw), and the same
    // in both languages.
    std::string_view axes[3] = {"Pitch (X rad)", "Roll (Y rad)", "Yaw (Z rad)"};
    LabText undo{"Undo", "Geri Al (Undo)"};
    LabText undone{"Undid last joint edit", "Son eklem değişikliği geri alındı"};
    LabText undo_empty{"Undo stack empty", "Geri alınacak kayıt yok"};
    LabText redo{"Redo", "İleri Al (Redo)"};
    LabText redone{"Redid joint edit", "Eklem değişikliği ileri alındı"};
    LabText redo_empty{"Redo stack empty", "İleri alınacak kayıt yok"};
    LabText reset{"Reset Neutral", "Nötr Sıfırla"};
    LabText reset_done{"Reset all 13 joints to neutral", "Tüm 13 eklem sıfırlandı"};
    LabText section2{"2) Smoothstep Envelope, Touch Focus & 13 AI Motion Classes",
                     "2) Smoothstep Zarf, Temas Odağı & 13 AI Motion Sınıfı"};
    LabText phase{"Clip Phase (0..1)", "Klip Fazı (0..1)"};
    LabText window_start{"Window Start", "Zarf Başlangıç"};
    LabText window_end{"Window End", "Zarf Bitiş"};
    LabText feather{"Feather", "Geçiş Yumuşatma"};
    LabText touch{"Touch Frame", "Temas Karesi"};
    LabText focus{"Focus Touch (±0.10)", "Temasa Odakla (±0.10)"};
    // The figures here are plain text, not read from the window, so they have to be kept in step
    // with what the director's focus does.
    LabText focused{"Focused envelope window on touch frame (±0.10, feather 0.04)",
                    "Zarf temas karesine (±0.10, feather 0.04) odaklandı"};
    LabText ai_motion{"AI Motion Micro-Variation", "AI Motion Mikro-Varyasyon"};
    LabText ai_amount{"AI Motion Amount", "AI Motion Şiddeti"};
    LabText ai_class{"AI Motion Class (13)", "AI Motion Sınıfı (13)"};
    LabText open{"Open C++ Anim Editor", "C++ Animasyon Editöründe Aç"};
} kAnimTuningText;

// The fields are filled by position. The staging text ends in an open bracket that the last entry
// closes, so those two must be changed together.
constexpr lab::ColumnReports kAnimTuningReports{
    {"", ""},  // the pose buttons report their labels themselves
    {"Updated 14-joint 3D FK mannequin at center circle (", "14 eklemli 3B FK mankeni merkez dairede güncellendi ("},
    {"Synced Anim Tuning profile to live QuorJOV", "İskelet Tuning profili canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened C++ Anim Editor: ", "Editör açıldı: "},
    " joints)",
};

constexpr lab::LabColour kAnimTuningSummaryColour{0.98f, 0.82f, 0.36f, 1.0f};
// Shared by the mannequin plan and the summary's solve, so the head height in the summary belongs
// to the same placement as the staged markers.
constexpr DVec3 kOrigin{0.0, 0.0, 0.0};

// Takes the message as a function of the language instead of a finished string, so that the status
// can be worded in both languages from one call.
void anim_tuning_report(AnimTuningTabState& tab, bool ok, const lab::LabMessage& message, Language lang) {
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, ok, message, lang);
}

}  // namespace

// The callbacks hold references to both arguments, so the result is good only while `lab` and
// `tab` live. In return each step reads the phase, toggles and record as they are when it runs,
// not as they were when the steps were bound.
lab::ColumnLabSteps anim_tuning_steps(const AnimTuningLab& lab, const AnimTuningTabState& tab) {
    lab::ColumnLabSteps s;
    s.copy = [&lab, &tab] { copy_anim_tuning(lab, tab); };
    s.stage = [&lab, &tab](Scene& scene) {
        return apply_staging_plan(scene, lab.director.mannequin_plan(tab.phase, tab.mirrored, kOrigin));
    };
    s.payload = [&lab] { return anim_tuning_payload(lab.record); };
    s.route = [&lab] { return jov::build_anim_editor_route(jov::group_form(kAnimTuningFields, lab.record)); };
    s.command = "apply_anim_tuning";
    // A pointer to a constant with static storage, so it stays valid however long the steps are
    // kept.
    s.reports = &kAnimTuningReports;
    return s;
}

std::span<const AnimPose> anim_tuning_poses() { return kPoses; }

// The toggles live in the tab and not in the director, so they are written separately from the
// capture. A handler that changes the director without calling this leaves the record, and with it
// the payload, at the old values.
void copy_anim_tuning(const AnimTuningLab& lab, const AnimTuningTabState& tab) {
    jov::capture_anim_tuning_record(lab.director, lab.record);
    lab.record.mirrored = tab.mirrored;
    lab.record.symmetry = tab.symmetry;
}

std::string anim_tuning_payload(const jov::AnimTuningRecord& record) {
    return lab::rows_payload(kAnimTuningFields, record);
}

std::string anim_tuning_summary(const AnimTuningDirector& d, const AnimTuningTabState& tab, Language lang) {
    const double envelope = jov::compute_tuning_envelope(d.state.window, tab.phase);
    // Solved with the phase and mirror that the mannequin uses; the height shown is the y
    // coordinate of entry 1.
    const auto poses = d.solve_world_joint_positions(tab.phase, tab.mirrored, kOrigin);
    return lab::format_text(pick(kAnimTuningText.summary, lang).data(), d.active_offset_count(), envelope,
                            poses[1].position.y, d.undo_history.size(), d.redo_history.size());
}

std::string anim_joint_item(int joint, Language lang) {
    return std::to_string(joint) + " · " + std::string(jov::skeleton_joint_short_label(joint, is_turkish(lang))) + " [" +
           std::string(jov::skeleton_joint_side(joint)) + "]";
}

// Turns stored offsets into what the user sees: the selected joint is resolved to the one that
// holds the data, then each axis value is converted for the mirrored view. edit_anim_axis does
// neither step itself; it hands the director the tab's joint and the visible value together with
// the mirror flag.
std::array<double, 3> anim_axis_values(const AnimTuningDirector& d, const AnimTuningTabState& tab) {
    const int canonical = jov::resolve_mirrored_canonical_joint(tab.joint, tab.mirrored);
    // Zero-filled, so a joint outside 0..kRigJointCount-1 shows three zeros instead of reading
    // past the offsets.
    std::array<double, 3> shown{};
    if (canonical < 0 || canonical >= jov::kRigJointCount) return shown;
    for (int axis = 0; axis < 3; ++axis)
        shown[static_cast<std::size_t>(axis)] = jov::to_visible_axis_value(
            d.state.joint_offsets[static_cast<std::size_t>(canonical)][static_cast<std::size_t>(axis)], axis, tab.mirrored);
    return shown;
}

// Only the stage step of the bound steps is used. When nothing is staged the empty result becomes
// a count of 0.
std::size_t refresh_anim_mannequin(const AnimTuningLab& lab, const AnimTuningTabState& tab, lab::LabStageTarget& target) {
    return lab::restage_on_venue(target, anim_tuning_steps(lab, tab).stage).value_or(0);
}

void press_anim_pose(const AnimTuningLab& lab, AnimTuningTabState& tab, lab::LabStageTarget& target, std::size_t row,
                     Language lang) {
    // A row past the table is ignored before anything changes, so it leaves no undo entry and no
    // status.
    if (row >= std::size(kPoses)) return;
    lab.director.apply_pose_preset(kPoses[row].id);
    copy_anim_tuning(lab, tab);
    refresh_anim_mannequin(lab, tab, target);
    // Reported as a success whether or not a mannequin could be placed, as the pose itself is in
    // the director by now.
    anim_tuning_report(
        tab, true,
        [&](Language l) -> std::string {
            return std::string(pick(kAnimTuningText.pose_applied, l)) + std::string(pick(kPoses[row].label, l));
        },
        lang);
}

void edit_anim_axis(const AnimTuningLab& lab, const AnimTuningTabState& tab, lab::LabStageTarget& target, int axis,
                    double value) {
    // The last argument asks for an undo entry. Unlike the buttons, a slider edit sets no status.
    lab.director.set_joint_axis_offset(tab.joint, axis, value, tab.mirrored, tab.symmetry, true);
    copy_anim_tuning(lab, tab);
    refresh_anim_mannequin(lab, tab, target);
}

// The copy runs even when there was nothing to undo; `done` only picks the text and the success
// flag of the report, and is handed back to the caller.
bool undo_anim_edit(const AnimTuningLab& lab, AnimTuningTabState& tab, Language lang) {
    const bool done = lab.director.undo();
    copy_anim_tuning(lab, tab);
    anim_tuning_report(
        tab, done,
        [&](Language l) -> std::string {
            return std::string(pick(done ? kAnimTuningText.undone : kAnimTuningText.undo_empty, l));
        },
        lang);
    return done;
}

// Mirrors undo_anim_edit, with the director's redo and its own pair of texts.
bool redo_anim_edit(const AnimTuningLab& lab, AnimTuningTabState& tab, Language lang) {
    const bool done = lab.director.redo();
    copy_anim_tuning(lab, tab);
    anim_tuning_report(
        tab, done,
        [&](Language l) -> std::string {
            return std::string(pick(done ? kAnimTuningText.redone : kAnimTuningText.redo_empty, l));
        },
        lang);
    return done;
}

void reset_anim_neutral(const AnimTuningLab& lab, AnimTuningTabState& tab, Language lang) {
    lab.director.reset_neutral();
    copy_anim_tuning(lab, tab);
    anim_tuning_report(
        tab, true, [&](Language l) -> std::string { return std::string(pick(kAnimTuningText.reset_done, l)); }, lang);
}

void set_anim_window(const AnimTuningLab& lab, const AnimTuningTabState& tab, const jov::TuningWindowRange& window) {
    // The false keeps slider moves out of the undo history, where edit_anim_axis passes true.
    lab.director.set_window(window, false);
    copy_anim_tuning(lab, tab);
}

void focus_anim_touch(const AnimTuningLab& lab, AnimTuningTabState& tab, Language lang) {
    // A 60-frame clip has frames 0 to 59, which is why the next line divides by 59: frame 59 gives
    // phase 1, frame 30 about 0.51, and a typed 72 about 1.22. The cast comes before the division,
    // as whole-number division would give 0 for every frame from 0 to 58.
    lab.director.focus_window_on_touch_frame(tab.touch_frame, 60);
    tab.phase = static_cast<float>(tab.touch_frame) / 59.0f;  // shown as it is; the solver holds it to 0..1
    copy_anim_tuning(lab, tab);
    anim_tuning_report(
        tab, true, [&](Language l) -> std::string { return std::string(pick(kAnimTuningText.focused, l)); }, lang);
}

// Runs once per build of the page and fixes the shown values at that moment; the callbacks it
// stores act on the live director and tab. `lab` is captured by value, which copies two references
// and not the director or the record, so the caller may pass a temporary.
lab::LabPage anim_tuning_page(const AnimTuningLab& lab, AnimTuningTabState& tab, const lab::LabLiveLink& link,
                              const lab::LabStageTarget& target, Language tr) {
    AnimTuningDirector& d = lab.director;
    lab::LabPage page;
    page.header = {std::string(pick(kAnimTuningText.header, tr)), lab::LineStyle::Coloured, lab::kColumnHeaderColour};
    page.summary.push_back({anim_tuning_summary(d, tab, tr), lab::LineStyle::Coloured, kAnimTuningSummaryColour});
    page.status = tab.status;
    for (const AnimPose& pose : kPoses) page.presets.labels.emplace_back(pick(pose.label, tr));
    // Written `target = target` because a plain copy of a const reference would be const inside
    // the lambda, and restaging needs a target it can change. The lambda is mutable for the same
    // reason, and what changes is its own copy.
    page.presets.pick = [lab, &tab, target = target, tr](std::size_t row) mutable {
        press_anim_pose(lab, tab, target, row, tr);
    };

    lab::PageItems& joints = page.section(std::string(pick(kAnimTuningText.section1, tr)), lab::kFirstHeadingColour);
    // The pull gives the rig its window and AI motion only: the symmetry, the mirror and the joints' offsets the
    // group keeps are not read back.
    joints.check(std::string(pick(kAnimTuningText.symmetry, tr)), tab.symmetry);
    joints.mark_not_read_back(tr);
    joints.same_line().check(std::string(pick(kAnimTuningText.mirror, tr)), tab.mirrored);
    joints.mark_not_read_back(tr);
    std::vector<std::string> items;
    for (int j = 0; j < jov::kRigJointCount; ++j) items.push_back(anim_joint_item(j, tr));
    // With a joint out of range no row is marked; cast directly, -1 would turn into a huge row
    // number.
    const std::optional<std::size_t> joint =
        tab.joint >= 0 && tab.joint < jov::kRigJointCount ? std::optional(static_cast<std::size_t>(tab.joint)) : std::nullopt;
    // Picking a joint only changes which offsets the sliders show and edit. Neither the record nor
    // the pose depends on it, so there is no copy and no restaging.
    joints.width(210.0f).combo(std::string(pick(kAnimTuningText.joint, tr)),
                               std::string(jov::skeleton_joint_short_label(tab.joint, is_turkish(tr))),
                               std::move(items), joint, [&tab](std::size_t row) { tab.joint = static_cast<int>(row); });
    const std::array<double, 3> shown = anim_axis_values(d, tab);
    for (int axis = 0; axis < 3; ++axis) {
        // The axis is captured by value, so each slider keeps its own number after the loop has
        // moved on.
        joints.slider(
            std::string(kAnimTuningText.axes[axis]), static_cast<float>(shown[static_cast<std::size_t>(axis)]), -1.0f,
            1.0f,
            [lab, &tab, target = target, axis](float value) mutable { edit_anim_axis(lab, tab, target, axis, value); });
        joints.mark_not_read_back(tr);
    }
    joints.small_button(std::string(pick(kAnimTuningText.undo, tr)), [lab, &tab, tr] { undo_anim_edit(lab, tab, tr); });
    joints.same_line().small_button(std::string(pick(kAnimTuningText.redo, tr)),
                                    [lab, &tab, tr] { redo_anim_edit(lab, tab, tr); });
    joints.same_line().small_button(std::string(pick(kAnimTuningText.reset, tr)),
                                    [lab, &tab, tr] { reset_anim_neutral(lab, tab, tr); });

    lab::PageItems& envelope = page.section(std::string(pick(kAnimTuningText.section2, tr)), lab::kSecondHeadingColour);
    // The phase is not something copy_anim_tuning takes from the tab, so moving it restages the
    // mannequin and leaves the record alone.
    envelope.slider(std::string(pick(kAnimTuningText.phase, tr)), tab.phase, 0.0f, 1.0f, "%.2f",
                    [lab, &tab, target = target]() mutable { refresh_anim_mannequin(lab, tab, target); });
    // Each window slider hands the director the whole window with its own bound moved.
    const auto window_slider = [&](const LabText& label, double jov::TuningWindowRange::*bound, float lo, float hi) {
        envelope.slider(std::string(pick(label, tr)), static_cast<float>(d.state.window.*bound), lo, hi,
                        [lab, &tab, bound](float value) {
                            // The window is read when the slider moves, not when the page was
                            // built. Otherwise moving the start from 0.2 to 0.3 and then the end
                            // on the same page would put the start back to 0.2.
                            jov::TuningWindowRange window = lab.director.state.window;
                            window.*bound = value;
                            set_anim_window(lab, tab, window);
                        });
    };
    // The ranges overlap: a start of 0.9 and an end of 0.1 can both be asked for, so the sliders
    // do not keep the bounds in order, and the window they form goes to the director as it is.
    window_slider(kAnimTuningText.window_start, &jov::TuningWindowRange::start, 0.0f, 0.95f);
    window_slider(kAnimTuningText.window_end, &jov::TuningWindowRange::end, 0.05f, 1.0f);
    window_slider(kAnimTuningText.feather, &jov::TuningWindowRange::fade, 0.0f, 0.3f);
    // Typing a frame moves neither the window nor the phase; focus_anim_touch reads the number
    // when its button is pressed.
    envelope.width(72.0f).int_input(std::string(pick(kAnimTuningText.touch, tr)), tab.touch_frame);
    envelope.same_line().small_button(std::string(pick(kAnimTuningText.focus, tr)),
                                      [lab, &tab, tr] { focus_anim_touch(lab, tab, tr); });
    envelope.check(std::string(pick(kAnimTuningText.ai_motion, tr)), d.state.ai_motion_enabled);
    envelope.slider(std::string(pick(kAnimTuningText.ai_amount, tr)), d.state.ai_motion_amount, 0.0f, 1.0f, "%.2f",
                    [lab, &tab] { copy_anim_tuning(lab, tab); });
    std::vector<std::string> classes;
    // Classes count from 1 and combo rows from 0: class 5 is row 4, and picking row 4 stores 5. A
    // class outside 1..13 marks no row.
    for (int c = 1; c <= 13; ++c) classes.emplace_back(jov::ai_motion_class_label(c, is_turkish(tr)));
    const int current = d.state.ai_motion_class;
    const std::optional<std::size_t> picked =
        current >= 1 && current <= 13 ? std::optional(static_cast<std::size_t>(current - 1)) : std::nullopt;
    envelope.width(220.0f).combo(std::string(pick(kAnimTuningText.ai_class, tr)),
                                 std::string(jov::ai_motion_class_label(current, is_turkish(tr))), std::move(classes),
                                 picked, [lab, &tab](std::size_t row) {
                                     lab.director.state.ai_motion_class = static_cast<int>(row) + 1;
                                     copy_anim_tuning(lab, tab);
                                 });

    // The steps are bound at the press, from the lambda's own copy of `lab`, so the references
    // inside them hold for the length of the kit's call and the current tab is what gets staged.
    page.action(std::string(pick(kAnimTuningText.mannequin, tr)), [lab, &tab, target = target, tr]() mutable {
        lab::stage_column_lab(anim_tuning_steps(lab, tab), tab.status, target, tr);
    });
    page.action(std::string(pick(lab::kSyncLabel, tr)),
                [lab, &tab, link, tr] { lab::sync_column_lab(anim_tuning_steps(lab, tab), tab.status, link, tr); });
    page.action(std::string(pick(kAnimTuningText.open, tr)),
                [lab, &tab, link, tr] { lab::open_column_lab(anim_tuning_steps(lab, tab), tab.status, link, tr); });
    return page;
}

void labs::AnimTuningModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Replaces the whole page that was passed in. The AnimTuningLab is a temporary, but the
    // director and the workspace record it refers to must stay in place while the page can be
    // pressed.
    page = anim_tuning_page(AnimTuningLab{director, ctx.workspace.anim_tuning}, tab, ctx.link, ctx.stage,
                            ctx.language);
}

}  // namespace quor::editor
