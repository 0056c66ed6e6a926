/*
 * Edits one tuning snapshot, keeps its past and undone versions, and turns it into part positions,
 * markers and an audit document. Edits that record history save the old snapshot first, which also
 * drops the redo entries. Solving reads the offsets and the window: the envelope at the phase
 * scales each offset, and angles pass down from parent to child. The marker plan and the audit
 * both start from that solver, so they agree on a pose. The AI motion settings are stored and
 * handed on here without bending the rig.
 */
#include "jov/motion/rig_tuning_director.h"
#include "jov/motion/anim_tuning_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "jov/rules/common/audit_lines.h"
#include "engine/core/numeric.h"
#include "jov/rules/common/staging.h"

namespace quor::jov {

namespace {

struct PresetOffset {
    int joint;
    int axis;
    double value;
};

// The first count rows of the fixed array are valid. Unused rows are zero-filled and would read as
// joint 0, axis 0, value 0, so a count set too high would wipe the torso's x offset.
struct PosePreset {
    std::string_view id;
    std::int32_t motion_class;
    PresetOffset offsets[12];
    int count;
};

// These values go straight into the state without the limiter of set_joint_axis_offset, so they
// must already lie in −1..1.
constexpr PosePreset kPosePresets[] = {
    {"sprint", 9, {{0, 0, 0.26}, {2, 0, 0.58}, {3, 0, -0.48}, {4, 0, -0.45}, {8, 0, -0.55}, {9, 0, 0.55}}, 6},
    {"strike",
     5,
     {{0, 0, 0.18}, {0, 2, -0.22}, {3, 0, -0.72}, {3, 1, 0.08}, {5, 0, 0.85}, {8, 0, -0.45}, {8, 1, -0.35},
      {9, 0, 0.35}, {9, 1, 0.22}},
     9},
    {"gk_dive",
     6,
     {{12, 0, 0.1}, {12, 1, 0.95}, {0, 0, 0.12}, {0, 1, 0.25}, {2, 0, 0.25}, {2, 1, 0.15}, {3, 0, -0.2},
      {3, 1, -0.15}, {8, 0, -1.0}, {8, 1, -0.35}, {9, 0, -0.95}, {9, 1, 0.25}},
     12},
};

void push_limited(std::vector<SkeletalTuningSnapshot>& history, const SkeletalTuningSnapshot& s) {
    history.push_back(s);
    while (history.size() > kRigHistoryLimit) history.erase(history.begin());
}

// Window limits shared by set_window and the touch focus (fade taken as given there).
TuningWindowRange limit_window(const TuningWindowRange& w) {
    TuningWindowRange out;
    // Start stops at 0.99 so that an end 0.01 later still fits into the clip. A window of 0.5..0.2
    // becomes 0.5..0.51, and 1.4..1.0, from a touch frame past the clip's end, becomes 0.99..1.0.
    out.start = clamp_non_finite_low(w.start, 0.0, 0.99);
    double end = std::isfinite(w.end) ? std::min(w.end, 1.0) : out.start + 0.01;
    if (!(end > out.start + 0.01)) end = out.start + 0.01;
    out.end = end;
    out.fade = w.fade;
    return out;
}

// Expects the texts of skeleton_joint_side; anything but left or right takes the centre colour.
Rgba side_colour(std::string_view side) {
    if (side == "left") return {0.18f, 0.85f, 1.0f, 1.0f};
    if (side == "right") return {1.0f, 0.56f, 0.18f, 1.0f};
    return {0.32f, 0.96f, 0.62f, 1.0f};
}

Rgb side_emissive(std::string_view side) {
    if (side == "left") return {0.117f, 0.5525f, 0.65f};
    if (side == "right") return {0.65f, 0.364f, 0.117f};
    return {0.208f, 0.624f, 0.403f};
}

}  // namespace

void SkeletalAnimTuningDirector::reset_neutral() {
    state = SkeletalTuningSnapshot{};
    undo_history.clear();
    redo_history.clear();
}

void SkeletalAnimTuningDirector::push_undo_snapshot(const SkeletalTuningSnapshot& snapshot) {
    push_limited(undo_history, snapshot);
    redo_history.clear();
}

void SkeletalAnimTuningDirector::apply_pose_preset(std::string_view id) {
    // Saved even for an unknown id, since that too clears the pose.
    push_undo_snapshot(state);
    for (auto& joint : state.joint_offsets) joint = {0.0, 0.0, 0.0};
    state.window = TuningWindowRange{};
    state.ai_motion_class = 1;
    for (const PosePreset& p : kPosePresets) {
        if (p.id != id) continue;
        state.ai_motion_class = p.motion_class;
        for (int i = 0; i < p.count; ++i) state.joint_offsets[p.offsets[i].joint][p.offsets[i].axis] = p.offsets[i].value;
    }
}

void SkeletalAnimTuningDirector::set_joint_axis_offset(int joint, int axis, double value, bool mirrored_view,
                                                       bool symmetric, bool push_undo) {
    // Rejected before the undo push, so a bad index neither adds an entry nor empties redo.
    if (joint < 0 || joint >= kRigJointCount || axis < 0 || axis > 2) return;
    value = clamp_non_finite_low(value, -1.0, 1.0);
    if (push_undo) push_undo_snapshot(state);
    for (const SymmetryAxisWrite& w : resolve_symmetry_axis_writes(joint, axis, value, symmetric)) {
        if (mirrored_view) {
            // In a mirrored view the named joint is stored on its partner with y and z negated:
            // joint 8, axis 1, value 0.3 goes to joint 9 as −0.3. The solver applies the same
            // mapping when mirrored, so part 8 shows 0.3 again; the two must change together.
            const int target = resolve_mirrored_canonical_joint(w.joint, true);
            state.joint_offsets[target][axis] = to_canonical_axis_value(w.value, axis, true);
        } else {
            state.joint_offsets[w.joint][axis] = w.value;
        }
    }
}

void SkeletalAnimTuningDirector::set_window(const TuningWindowRange& window, bool push_undo) {
    if (push_undo) push_undo_snapshot(state);
    TuningWindowRange w = limit_window(window);
    // limit_window passes the fade through, so it is limited here. A non-finite or negative fade
    // becomes 0, which gives the envelope hard edges.
    double fade = std::isfinite(window.fade) ? std::min(window.fade, 0.5) : 0.0;
    if (!(fade > 0.0)) fade = 0.0;
    w.fade = fade;
    state.window = w;
}

void SkeletalAnimTuningDirector::focus_window_on_touch_frame(int touch_frame, int frame_count) {
    push_undo_snapshot(state);
    // The focus window brings a fade of 0.04 or 0.05, so limiting start and end is enough.
    state.window = limit_window(compute_touch_focus_window(touch_frame, frame_count));
}

bool SkeletalAnimTuningDirector::undo() {
    if (undo_history.empty()) return false;
    // The present state is saved before it is overwritten, so redo can bring it back.
    push_limited(redo_history, state);
    state = undo_history.back();
    undo_history.pop_back();
    return true;
}

bool SkeletalAnimTuningDirector::redo() {
    if (redo_history.empty()) return false;
    // Pushed directly, because push_undo_snapshot would empty the redo list and lose the entry
    // about to be read.
    push_limited(undo_history, state);
    state = redo_history.back();
    redo_history.pop_back();
    return true;
}

// A part is placed by its parent's angles, and its own offset is added afterwards, so an offset
// moves the children and not the joint itself. Offsets on the head, elbows and ankles, which have
// no children, therefore change no position.
std::array<SkeletalJointPose3D, kRigPartCount> SkeletalAnimTuningDirector::solve_world_joint_positions(
    double phase, bool mirrored, const DVec3& origin) const {
    const double t = clamp_non_finite_low(phase, 0.0, 1.0);
    const double g = compute_tuning_envelope(state.window, t);
    struct Part {
        double ax = 0, ay = 0, az = 0;
        double x = 0, y = 0, z = 0;
    };
    std::array<Part, kRigPartCount> parts{};
    const auto& parents = skeleton_part_parents();
    const auto& rest = skeleton_part_rest_offsets();
    for (const std::int32_t p : skeleton_world_build_order()) {
        const std::int32_t q = parents[p];
        // The base has no parent and starts from a zero part. It has no offset of its own either,
        // so the pelvis keeps its rest height of 0.96 m.
        const Part parent = q >= 0 ? parts[q] : Part{};
        DVec3 r = rest[p];
        if (mirrored) r.x = -r.x;
        // About x, then y, then z by the parent's angles.
        const double y1 = r.y * std::cos(parent.ax) - r.z * std::sin(parent.ax);
        // With "strike" at full gain the right thigh's x angle is −0.72, so the knee's rest offset
        // z = −0.42 gives y1 = 0.42 × sin(−0.72) ≈ −0.277: the knee swings toward −y.
        const double z1 = r.y * std::sin(parent.ax) + r.z * std::cos(parent.ax);
        const double x2 = r.x * std::cos(parent.ay) + z1 * std::sin(parent.ay);
        const double z2 = z1 * std::cos(parent.ay) - r.x * std::sin(parent.ay);
        const double x3 = x2 * std::cos(parent.az) - y1 * std::sin(parent.az);
        const double y3 = x2 * std::sin(parent.az) + y1 * std::cos(parent.az);
        Part& me = parts[p];
        me.x = parent.x + x3;
        me.y = parent.y + y3;
        me.z = parent.z + z2;
        me.ax = parent.ax;
        me.ay = parent.ay;
        me.az = parent.az;
        if (p < kRigJointCount) {
            const int src = mirrored ? resolve_mirrored_canonical_joint(p, true) : p;
            const auto& o = state.joint_offsets[src];
            const double oy = mirrored ? -o[1] : o[1];
            const double oz = mirrored ? -o[2] : o[2];
            // Angles add up per axis along the chain instead of being composed as rotations, and
            // the parts below inherit the sum.
            me.ax += g * o[0];
            me.ay += g * oy;
            me.az += g * oz;
        }
    }
    std::array<SkeletalJointPose3D, kRigPartCount> out;
    for (int i = 0; i < kRigPartCount; ++i) {
        out[i].joint = i;
        out[i].label = std::string(skeleton_joint_short_label(i, false));
        // The rig has z up and the world y up, so the two are swapped. The 0.02 floor is applied
        // after solving and relative to origin, so lifting one marker does not shift its children.
        out[i].position = {origin.x + parts[i].x, origin.y + std::max(parts[i].z, 0.02), origin.z + parts[i].y};
    }
    return out;
}

StagingPlan SkeletalAnimTuningDirector::mannequin_plan(double phase, bool mirrored,
                                                                    const DVec3& origin) const {
    const auto poses = solve_world_joint_positions(phase, mirrored, origin);
    StagingPlan plan;
    for (int i = 0; i < kRigPartCount; ++i) {
        char name[32];
        // The name depends on the part index alone, so a repeated plan addresses the same markers.
        std::snprintf(name, sizeof name, "AnimRigJoint_%02d", i);
        const float s = i == 1 ? 0.14f : (i == 12 || i == 13 ? 0.12f : 0.085f);
        // The side comes from the index, not the position: in a mirrored view part 8 keeps the
        // left colour although its rest offset now points to −x.
        const std::string_view side = skeleton_joint_side(i);
        const MaterialPbr mat = staging_material(side_colour(side), 0.1f, 0.25f, side_emissive(side));
        plan.place(name, staging_transform(poses[i].position, {s, s, s}),
                             builtin_mesh(MeshKind::Sphere), mat, "AnimRigJoint");
    }
    return plan;
}

// Counts the stored values, whatever the envelope does to them: after "strike" it is 9 even at a
// phase where the gain is 0.
int SkeletalAnimTuningDirector::active_offset_count() const {
    int n = 0;
    for (const auto& joint : state.joint_offsets)
        for (const double v : joint)
            if (std::fabs(v) > 1e-6) ++n;
    return n;
}

std::string SkeletalAnimTuningDirector::to_rig_audit_json(std::string_view preset, double phase, bool mirrored) const {
    // The gain uses the limited phase, while the document reports the phase as passed in: 1.7 is
    // written as 1.7, with the gain taken at 1.0.
    const double gain = compute_tuning_envelope(state.window, clamp_non_finite_low(phase, 0.0, 1.0));
    const auto poses = solve_world_joint_positions(phase, mirrored, DVec3{});
    AuditLineWriter w;
    w.text("format", "QUORRIG1")
        .text("preset", preset)
        .integer("part_count", kRigPartCount)
        .integer("frame_ms", 10)
        .number("phase", phase)
        .number("envelope_gain", gain)
        .boolean("mirrored", mirrored)
        .integer("active_offsets", active_offset_count())
        .integer("undo_depth", static_cast<std::int64_t>(undo_history.size()))
        .number("head_height_m", poses[1].position.y)
        .number("pelvis_height_m", poses[12].position.y)
        .integer("ai_motion_class", state.ai_motion_class);
    return w.finish();
}

std::string rig_audit_document(std::string_view preset) {
    SkeletalAnimTuningDirector director;
    // The preset resets the window to the whole clip, so phase 0.5 has gain 1 and the offsets show
    // in full. The call also leaves one undo entry, which the document reports as undo_depth 1.
    director.apply_pose_preset(preset);
    return director.to_rig_audit_json(preset, 0.5, false);
}

// The record gets the number of active offsets, not the offsets themselves. Doubles narrow to
// float, so a fade of 0.04 does not come back as exactly the same double.
void capture_anim_tuning_record(const SkeletalAnimTuningDirector& director, AnimTuningRecord& record) {
    const SkeletalTuningSnapshot& d = director.state;
    record.ai_motion_enabled = d.ai_motion_enabled;
    record.ai_motion_amount = static_cast<float>(d.ai_motion_amount);
    record.ai_motion_seed = d.ai_motion_seed;
    record.ai_motion_class = d.ai_motion_class;
    record.window_start = static_cast<float>(d.window.start);
    record.window_end = static_cast<float>(d.window.end);
    record.window_feather = static_cast<float>(d.window.fade);
    record.active_offsets = director.active_offset_count();
}

void take_anim_tuning_record(const AnimTuningRecord& record, SkeletalAnimTuningDirector& director) {
    // Going through set_window limits start, end and fade, whereas the AI values below are copied
    // as they are. No undo entry is made, and the joint offsets stay.
    director.set_window(TuningWindowRange{record.window_start, record.window_end, record.window_feather}, false);
    director.state.ai_motion_enabled = record.ai_motion_enabled;
    director.state.ai_motion_amount = static_cast<double>(record.ai_motion_amount);
    director.state.ai_motion_seed = record.ai_motion_seed;
    director.state.ai_motion_class = record.ai_motion_class;
}

}  // namespace quor::jov
