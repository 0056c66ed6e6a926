#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

#include <algorithm>

namespace quor::jov {
namespace {

struct TuningRow {
    bool panel_open;
    std::string_view target_kind;
    std::int32_t target_index;
    std::string_view clip_key;
    std::int32_t clip_source;
    bool mirrored_view;
    bool symmetry_pair_write;
    bool quiet_pause_owned;
    std::int32_t active_joint;
    std::int32_t active_axis;
    double joint_offset_deg;
    std::int32_t undo_depth;
    std::int32_t redo_depth;
    std::int32_t edit_activity;
    std::int32_t extra_activity;
};

struct DebugRow {
    bool panel_open;
    std::int32_t function_code;
    std::int32_t task_code;
    std::int32_t on_ball_code;
    std::int32_t phase_code;
    std::int32_t pressure_code;
    bool naturalness_enabled;
    double naturalness_amount;
    std::int32_t naturalness_style;
    std::string_view saved_profile_name;
    std::string_view new_profile_name;
    bool profile_dirty;
    bool profile_conflict;
    std::int32_t profile_spare;
};

// One preset: every field of the settings record.
struct DdaePreset {
    std::string_view preset_id;
    TuningRow tuning;
    DebugRow debug;
    bool defense_audit_enabled;
    std::int32_t diagnostic_step;
    std::int32_t sample_start_step;
    std::int32_t defense_phase;
    std::int32_t sample_phase;
    double admission_level_a;
    double admission_level_b;
    double rejection_level;
    double shape_error;
    double observed_width;
    double reference_width;
    double observed_gap;
    double gap_limit;
    double worst_defender_error_m;
    std::int32_t worst_defender_slot;
    std::string_view animation_path;
    std::int32_t frame_count;
    std::int32_t current_frame;
    std::int32_t touch_frame;
    double envelope_start;
    double envelope_end;
    double envelope_feather;
    double playback_speed;
    bool ai_motion_enabled;
    bool editor_mirrored_view;
    bool editor_symmetry_write;
    bool editor_spare_flag;
    double ai_motion_amount;
    std::int32_t ai_motion_seed;
};

constexpr std::string_view kVolleyClip = "authored:shot/volley_right_mirror";

// Rows in the order available_presets lists them; the first is the default.
constexpr DdaePreset kDdaePresets[] = {
    {"f8-f9-live-tuning-debug",
     {true, "clip", 0, kVolleyClip, 1, false, true, true, 6, 1, 12.5, 4, 1, 6, 2},
     {true, 8, 10, 1, 3, 5, true, 0.65, 3, "Default", "Default", false, false, 3},
     true, 420, 390, 0, 0, 1.0, 1.0, 0.0, 1.85, 28.4, 25.0, 13.2, 11.0, 3.4, 4,
     "media/animations/shot/volley_right_mirror", 60, 24, 24, 0.3, 0.5, 0.04, 1.0,
     true, false, true, true, 0.65, 3},
    {"turbo-defense-transition-audit",
     {false, "scope", 4, kVolleyClip, 1, false, false, false, 8, 0, -9.0, 6, 0, 9, 1},
     {true, 1, 7, 5, 4, 8, true, 0.55, 2, "Default", "Default", true, false, 7},
     true, 468, 420, 1, 1, 1.0, 1.0, 0.0, 2.65, 32.5, 26.0, 16.4, 11.5, 4.85, 2,
     "media/animations/movement/sprint_turn_left", 48, 20, -1, 0.2, 0.8, 0.05, 1.5,
     true, false, false, true, 0.55, 2},
    {"mirrored-symmetry-clip-editor",
     {true, "clip", 8, "auto:shot/finesse_curler_right_mirror", 2, true, true, true, 6, 1, 18.0, 12, 2, 14, 3},
     {true, 8, 10, 1, 7, 0, true, 0.85, 5, "Default", "ZavoniMirrorCustom", false, false, 5},
     true, 600, 580, 0, 0, 1.0, 1.0, 1.0, 1.85, 28.4, 25.0, 13.2, 11.0, 1.2, 5,
     "media/animations/shot/finesse_curler_right_mirror", 60, 24, 24, 0.3, 0.5, 0.04, 0.25,
     true, true, true, true, 0.85, 5},
    {"gameplay-lab-conflict-locked",
     {false, "scope", 0, kVolleyClip, 0, false, false, false, 0, 0, 0.0, 32, 0, 0, 0},
     {true, 4, 5, 0, 1, -1, false, 0.0, 1, "Simulasyon / agir", "Simulasyon / agir", true, true, 32},
     true, 90, 60, 0, 0, 1.0, 1.0, 0.0, 1.85, 28.4, 25.0, 13.2, 11.0, 0.9, 3,
     "media/animations/pass/short_ground_right", 36, 0, 12, 0.0, 1.0, 0.05, 0.5,
     false, false, false, false, 0.65, 0},
};

void set_tuning(DdaeTuningPanelConfig& t, const TuningRow& r) {
    t.panel_open = r.panel_open;
    t.target_kind = r.target_kind;
    t.target_index = r.target_index;
    t.clip_key = r.clip_key;
    t.clip_source = r.clip_source;
    t.mirrored_view = r.mirrored_view;
    t.symmetry_pair_write = r.symmetry_pair_write;
    t.quiet_pause_owned = r.quiet_pause_owned;
    t.active_joint = r.active_joint;
    t.active_axis = r.active_axis;
    t.joint_offset_deg = r.joint_offset_deg;
    t.undo_depth = r.undo_depth;
    t.redo_depth = r.redo_depth;
    t.edit_activity = r.edit_activity;
    t.extra_activity = r.extra_activity;
}

void set_debug(DdaeDebugPanelConfig& d, const DebugRow& r) {
    d.panel_open = r.panel_open;
    d.function_code = r.function_code;
    d.task_code = r.task_code;
    d.on_ball_code = r.on_ball_code;
    d.phase_code = r.phase_code;
    d.pressure_code = r.pressure_code;
    d.naturalness_enabled = r.naturalness_enabled;
    d.naturalness_amount = r.naturalness_amount;
    d.naturalness_style = r.naturalness_style;
    d.saved_profile_name = r.saved_profile_name;
    d.new_profile_name = r.new_profile_name;
    d.profile_dirty = r.profile_dirty;
    d.profile_conflict = r.profile_conflict;
    d.profile_spare = r.profile_spare;
}

void set_from_preset(DevtoolsDiagAnimEditorConfig& c, const DdaePreset& p) {
    c.preset_id = p.preset_id;
    set_tuning(c.tuning, p.tuning);
    set_debug(c.debug, p.debug);
    c.defense_audit_enabled = p.defense_audit_enabled;
    c.diagnostic_step = p.diagnostic_step;
    c.sample_start_step = p.sample_start_step;
    c.defense_phase = p.defense_phase;
    c.sample_phase = p.sample_phase;
    c.admission_level_a = p.admission_level_a;
    c.admission_level_b = p.admission_level_b;
    c.rejection_level = p.rejection_level;
    c.shape_error = p.shape_error;
    c.observed_width = p.observed_width;
    c.reference_width = p.reference_width;
    c.observed_gap = p.observed_gap;
    c.gap_limit = p.gap_limit;
    c.worst_defender_error_m = p.worst_defender_error_m;
    c.worst_defender_slot = p.worst_defender_slot;
    c.animation_path = p.animation_path;
    c.frame_count = p.frame_count;
    c.current_frame = p.current_frame;
    c.touch_frame = p.touch_frame;
    c.envelope_start = p.envelope_start;
    c.envelope_end = p.envelope_end;
    c.envelope_feather = p.envelope_feather;
    c.playback_speed = p.playback_speed;
    c.ai_motion_enabled = p.ai_motion_enabled;
    c.editor_mirrored_view = p.editor_mirrored_view;
    c.editor_symmetry_write = p.editor_symmetry_write;
    c.editor_spare_flag = p.editor_spare_flag;
    c.ai_motion_amount = p.ai_motion_amount;
    c.ai_motion_seed = p.ai_motion_seed;
}

}  // namespace

DdaeTuningPanelConfig::DdaeTuningPanelConfig() { set_tuning(*this, kDdaePresets[0].tuning); }

DdaeDebugPanelConfig::DdaeDebugPanelConfig() { set_debug(*this, kDdaePresets[0].debug); }

DevtoolsDiagAnimEditorConfig::DevtoolsDiagAnimEditorConfig() { set_from_preset(*this, kDdaePresets[0]); }

void DevtoolsDiagAnimEditorDirector::reset() { config = DevtoolsDiagAnimEditorConfig{}; }

std::array<std::string_view, 4> DevtoolsDiagAnimEditorDirector::available_presets() {
    return {kDdaePresets[0].preset_id, kDdaePresets[1].preset_id, kDdaePresets[2].preset_id, kDdaePresets[3].preset_id};
}

bool DevtoolsDiagAnimEditorDirector::apply_preset(std::string_view preset_id) {
    reset();
    for (const DdaePreset& p : kDdaePresets) {
        if (p.preset_id == preset_id) {
            set_from_preset(config, p);
            return true;
        }
    }
    return false;
}

void DevtoolsDiagAnimEditorDirector::record_tuning_edit(double delta_deg) {
    DdaeTuningPanelConfig& t = config.tuning;
    const double offset = t.joint_offset_deg + delta_deg;
    t.joint_offset_deg = offset < -45.0 ? -45.0 : (offset > 45.0 ? 45.0 : offset);
    t.undo_depth = std::min(t.undo_depth, kDdaeHistoryLimit - 1) + 1;
    t.redo_depth = 0;
    t.edit_activity = std::min(t.edit_activity, std::int32_t{255}) + 1;
}

void DevtoolsDiagAnimEditorDirector::step_editor_frame(std::int32_t delta) {
    const std::int64_t n = config.frame_count > 1 ? config.frame_count : 1;
    const std::int64_t sum = static_cast<std::int64_t>(config.current_frame) + delta;
    config.current_frame = static_cast<std::int32_t>((sum % n + n) % n);
}

std::string devtools_diag_anim_editor_audit_document(std::string_view preset_id) {
    DevtoolsDiagAnimEditorDirector director;
    director.apply_preset(preset_id);
    return director.run_audit_json();
}

}  // namespace quor::jov
