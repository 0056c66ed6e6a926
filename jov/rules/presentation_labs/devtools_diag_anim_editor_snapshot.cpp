// The dev-tools lab's binary settings snapshot "QUORDDAE1": little-endian fields in a fixed order, no
// version word and no padding.
#include <cstring>

#include "jov/rules/common/snapshot_io.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

namespace quor::jov {
namespace {

// The flag word holds thirteen flags in bits 0 to 12; bits 13 to 31 are written 0 and ignored when read.
constexpr int kFlagCount = 13;

std::uint32_t pack_flags(const DevtoolsDiagAnimEditorConfig& c) {
    const bool flags[kFlagCount] = {
        c.tuning.panel_open,     c.tuning.mirrored_view,   c.tuning.symmetry_pair_write, c.tuning.quiet_pause_owned,
        c.debug.panel_open,      c.debug.naturalness_enabled, c.debug.profile_dirty,     c.debug.profile_conflict,
        c.defense_audit_enabled, c.ai_motion_enabled,      c.editor_mirrored_view,       c.editor_symmetry_write,
        c.editor_spare_flag};
    std::uint32_t word = 0;
    for (int bit = 0; bit < kFlagCount; ++bit) {
        if (flags[bit]) word |= 1u << bit;
    }
    return word;
}

void unpack_flags(std::uint32_t word, DevtoolsDiagAnimEditorConfig& c) {
    bool* const flags[kFlagCount] = {
        &c.tuning.panel_open,     &c.tuning.mirrored_view,   &c.tuning.symmetry_pair_write,
        &c.tuning.quiet_pause_owned, &c.debug.panel_open,    &c.debug.naturalness_enabled,
        &c.debug.profile_dirty,   &c.debug.profile_conflict, &c.defense_audit_enabled,
        &c.ai_motion_enabled,     &c.editor_mirrored_view,   &c.editor_symmetry_write,
        &c.editor_spare_flag};
    for (int bit = 0; bit < kFlagCount; ++bit) *flags[bit] = ((word >> bit) & 1u) != 0;
}

// Reads the fields after the magic in snapshot order; the first short or invalid field stops the read.
bool read_fields(const std::uint8_t* data, std::size_t size, DevtoolsDiagAnimEditorConfig& c) {
    std::size_t pos = kDdaeMagic.size();
    const auto str = [&](std::string& out) { return jov::read_str(data, size, pos, out); };
    const auto i32 = [&](std::int32_t& out) { return jov::read_i32(data, size, pos, out); };
    const auto f64 = [&](double& out) { return jov::read_f64(data, size, pos, out); };
    std::uint32_t flags = 0;
    DdaeTuningPanelConfig& t = c.tuning;
    DdaeDebugPanelConfig& d = c.debug;
    if (!str(c.preset_id) || !jov::read_u32(data, size, pos, flags)) return false;
    unpack_flags(flags, c);
    return str(t.target_kind) && i32(t.target_index) && str(t.clip_key) && i32(t.clip_source) &&
           i32(t.active_joint) && i32(t.active_axis) && f64(t.joint_offset_deg) && i32(t.undo_depth) &&
           i32(t.redo_depth) && i32(t.edit_activity) && i32(t.extra_activity) && i32(d.function_code) &&
           i32(d.task_code) && i32(d.on_ball_code) && i32(d.phase_code) && i32(d.pressure_code) &&
           f64(d.naturalness_amount) && i32(d.naturalness_style) && str(d.saved_profile_name) &&
           str(d.new_profile_name) && i32(d.profile_spare) && i32(c.diagnostic_step) && i32(c.sample_start_step) &&
           i32(c.defense_phase) && i32(c.sample_phase) && f64(c.admission_level_a) && f64(c.admission_level_b) &&
           f64(c.rejection_level) && f64(c.shape_error) && f64(c.observed_width) && f64(c.reference_width) &&
           f64(c.observed_gap) && f64(c.gap_limit) && f64(c.worst_defender_error_m) && i32(c.worst_defender_slot) &&
           str(c.animation_path) && i32(c.frame_count) && i32(c.current_frame) && i32(c.touch_frame) &&
           f64(c.envelope_start) && f64(c.envelope_end) && f64(c.envelope_feather) && f64(c.playback_speed) &&
           f64(c.ai_motion_amount) && i32(c.ai_motion_seed);
}

}  // namespace

std::vector<std::uint8_t> DevtoolsDiagAnimEditorDirector::serialize_binary() const {
    const DevtoolsDiagAnimEditorConfig& c = config;
    const DdaeTuningPanelConfig& t = c.tuning;
    const DdaeDebugPanelConfig& d = c.debug;
    std::vector<std::uint8_t> out;
    out.reserve(376);
    jov::write_raw(out, kDdaeMagic);
    jov::write_str(out, c.preset_id);
    jov::write_u32(out, pack_flags(c));
    jov::write_str(out, t.target_kind);
    jov::write_i32(out, t.target_index);
    jov::write_str(out, t.clip_key);
    jov::write_i32(out, t.clip_source);
    jov::write_i32(out, t.active_joint);
    jov::write_i32(out, t.active_axis);
    jov::write_f64(out, t.joint_offset_deg);
    jov::write_i32(out, t.undo_depth);
    jov::write_i32(out, t.redo_depth);
    jov::write_i32(out, t.edit_activity);
    jov::write_i32(out, t.extra_activity);
    jov::write_i32(out, d.function_code);
    jov::write_i32(out, d.task_code);
    jov::write_i32(out, d.on_ball_code);
    jov::write_i32(out, d.phase_code);
    jov::write_i32(out, d.pressure_code);
    jov::write_f64(out, d.naturalness_amount);
    jov::write_i32(out, d.naturalness_style);
    jov::write_str(out, d.saved_profile_name);
    jov::write_str(out, d.new_profile_name);
    jov::write_i32(out, d.profile_spare);
    jov::write_i32(out, c.diagnostic_step);
    jov::write_i32(out, c.sample_start_step);
    jov::write_i32(out, c.defense_phase);
    jov::write_i32(out, c.sample_phase);
    jov::write_f64(out, c.admission_level_a);
    jov::write_f64(out, c.admission_level_b);
    jov::write_f64(out, c.rejection_level);
    jov::write_f64(out, c.shape_error);
    jov::write_f64(out, c.observed_width);
    jov::write_f64(out, c.reference_width);
    jov::write_f64(out, c.observed_gap);
    jov::write_f64(out, c.gap_limit);
    jov::write_f64(out, c.worst_defender_error_m);
    jov::write_i32(out, c.worst_defender_slot);
    jov::write_str(out, c.animation_path);
    jov::write_i32(out, c.frame_count);
    jov::write_i32(out, c.current_frame);
    jov::write_i32(out, c.touch_frame);
    jov::write_f64(out, c.envelope_start);
    jov::write_f64(out, c.envelope_end);
    jov::write_f64(out, c.envelope_feather);
    jov::write_f64(out, c.playback_speed);
    jov::write_f64(out, c.ai_motion_amount);
    jov::write_i32(out, c.ai_motion_seed);
    return out;
}

bool DevtoolsDiagAnimEditorDirector::deserialize_binary(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kMinimumSize = 13;  // magic and the preset id's length word
    if (data == nullptr || size < kMinimumSize) return false;
    if (std::memcmp(data, kDdaeMagic.data(), kDdaeMagic.size()) != 0) return false;
    DevtoolsDiagAnimEditorConfig next;
    if (!read_fields(data, size, next)) return false;
    config = std::move(next);
    return true;
}

}  // namespace quor::jov
