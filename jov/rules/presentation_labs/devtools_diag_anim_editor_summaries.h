// What the dev-tools lab shows for each tool, and the audit report that gathers them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor::jov {

/// The F8 tuning panel.
struct DdaeTuningPanelSummary {
    bool panel_open = true;
    std::string target_kind = "clip";
    std::string visible_clip_key;
    std::string clip_source_label;
    std::int32_t mirrored_pair_joint = 7;
    std::int32_t symmetry_write_count = 2;
    double visible_axis_deg = 12.5;
    std::int32_t total_activity = 8;
    bool quiet_pause_owned = true;
    std::int32_t undo_depth = 4;
    std::int32_t redo_depth = 1;
};

/// The F9 debug HUD.
struct DdaeDebugPanelSummary {
    bool panel_open = true;
    std::string function_label;
    std::string task_label;
    std::string on_ball_label;
    std::string phase_label;
    std::string pressure_label;
    std::string naturalness_style_label;
    std::string save_banner_kind = "saved";
    std::string save_banner_text;
    std::string naturalness_hash_route;
    std::string catalog_path;
};

/// The live defence audit of one sample.
struct DdaeDefenseAuditSummary {
    bool sample_admitted = true;
    std::int32_t elapsed_native_steps = 30;
    std::string phase_label = "SettledDefense";
    double weighted_shape_error = 0.0;
    double weighted_width_error = 0.0;
    double weighted_gap_excess = 0.0;
    double shape_error = 0.0;
    double width_error = 0.0;
    double gap_excess = 0.0;
    double worst_defender_error_m = 0.0;
    std::int32_t worst_defender_slot = 4;
};

/// The 14-part clip editor.
struct DdaeClipEditorSummary {
    std::int32_t part_count = 14;
    std::int32_t current_frame = 24;
    double current_phase = 0.0;
    double envelope_weight = 1.0;
    double touch_focus_start = 0.0;
    double touch_focus_end = 0.0;
    double touch_focus_feather = 0.04;
    std::int32_t canonical_joint_id = 6;
    bool speed_valid = true;
    double effective_speed = 1.0;
    std::string catalog_path;
    std::int32_t ai_motion_seed = 3;
};

/// The four summaries with the outcome of the six invariant checks.
struct DevtoolsDiagAnimEditorAuditReport {
    std::string preset_id;
    DdaeTuningPanelSummary tuning;
    DdaeDebugPanelSummary debug;
    DdaeDefenseAuditSummary defense_audit;
    DdaeClipEditorSummary clip_editor;
    std::int32_t total_source_lines_ported = 6529;
    bool all_checks_passed = false;
    std::vector<std::string> notes;  ///< one note per failed check, or the single pass note
};

}  // namespace quor::jov
