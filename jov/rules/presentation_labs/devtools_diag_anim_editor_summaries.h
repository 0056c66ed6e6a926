// What the dev-tools lab shows for each tool, and the audit report that gathers them.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"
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

/// The records as the "QUORDDAE1" document writes them (keys of its groups). A number that is not finite
/// prints as the default preset's value where the row says kFiniteOrDefault.
inline constexpr Field<DdaeTuningPanelSummary> kDdaeTuningPanelFields[] = {
    field<&DdaeTuningPanelSummary::panel_open>("panelOpen"),
    field<&DdaeTuningPanelSummary::target_kind>("targetKind"),
    field<&DdaeTuningPanelSummary::visible_clip_key>("visibleClipKey"),
    field<&DdaeTuningPanelSummary::clip_source_label>("clipSourceLabel"),
    field<&DdaeTuningPanelSummary::mirrored_pair_joint>("mirroredPairJoint"),
    field<&DdaeTuningPanelSummary::symmetry_write_count>("symmetryWriteCount"),
    field<&DdaeTuningPanelSummary::visible_axis_deg>("visibleAxisDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DdaeTuningPanelSummary::total_activity>("totalActivity"),
    field<&DdaeTuningPanelSummary::quiet_pause_owned>("quietPauseOwned"),
    field<&DdaeTuningPanelSummary::undo_depth>("undoDepth"),
    field<&DdaeTuningPanelSummary::redo_depth>("redoDepth"),
};

inline constexpr Field<DdaeDebugPanelSummary> kDdaeDebugPanelFields[] = {
    field<&DdaeDebugPanelSummary::panel_open>("panelOpen"),
    field<&DdaeDebugPanelSummary::function_label>("functionLabel"),
    field<&DdaeDebugPanelSummary::task_label>("taskLabel"),
    field<&DdaeDebugPanelSummary::on_ball_label>("onBallLabel"),
    field<&DdaeDebugPanelSummary::phase_label>("phaseLabel"),
    field<&DdaeDebugPanelSummary::pressure_label>("pressureLabel"),
    field<&DdaeDebugPanelSummary::naturalness_style_label>("naturalnessStyleLabel"),
    field<&DdaeDebugPanelSummary::save_banner_kind>("saveBannerKind"),
    field<&DdaeDebugPanelSummary::save_banner_text>("saveBannerText", {}, {}, FieldPrint::kHidden),
    field<&DdaeDebugPanelSummary::naturalness_hash_route>("naturalnessHashRoute"),
    field<&DdaeDebugPanelSummary::catalog_path>("catalogPath"),
};

inline constexpr Field<DdaeDefenseAuditSummary> kDdaeDefenseAuditFields[] = {
    field<&DdaeDefenseAuditSummary::sample_admitted>("sampleAdmitted"),
    field<&DdaeDefenseAuditSummary::elapsed_native_steps>("elapsedNativeSteps"),
    field<&DdaeDefenseAuditSummary::phase_label>("phaseLabel"),
    field<&DdaeDefenseAuditSummary::weighted_shape_error>("weightedShapeError",
                                                          {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DdaeDefenseAuditSummary::weighted_width_error>("weightedWidthError",
                                                          {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DdaeDefenseAuditSummary::weighted_gap_excess>("weightedGapExcess", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DdaeDefenseAuditSummary::shape_error>("shapeError", {}, {}, FieldPrint::kHidden),
    field<&DdaeDefenseAuditSummary::width_error>("widthError", {}, {}, FieldPrint::kHidden),
    field<&DdaeDefenseAuditSummary::gap_excess>("gapExcess", {}, {}, FieldPrint::kHidden),
    field<&DdaeDefenseAuditSummary::worst_defender_error_m>("worstDefenderErrorM",
                                                            {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DdaeDefenseAuditSummary::worst_defender_slot>("worstDefenderSlot"),
};

inline constexpr Field<DdaeClipEditorSummary> kDdaeClipEditorFields[] = {
    field<&DdaeClipEditorSummary::part_count>("partCount"),
    field<&DdaeClipEditorSummary::current_frame>("currentFrame"),
    field<&DdaeClipEditorSummary::current_phase>("currentPhase"),
    field<&DdaeClipEditorSummary::envelope_weight>("envelopeWeight", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DdaeClipEditorSummary::touch_focus_start>("touchFocusStart", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DdaeClipEditorSummary::touch_focus_end>("touchFocusEnd", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DdaeClipEditorSummary::touch_focus_feather>("touchFocusFeather", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DdaeClipEditorSummary::canonical_joint_id>("canonicalJointId"),
    field<&DdaeClipEditorSummary::speed_valid>("speedValid", {}, {}, FieldPrint::kHidden),
    field<&DdaeClipEditorSummary::effective_speed>("effectiveSpeed"),
    field<&DdaeClipEditorSummary::catalog_path>("catalogPath"),
    field<&DdaeClipEditorSummary::ai_motion_seed>("aiMotionSeed"),
};

}  // namespace quor::jov
