// What the dev-tools lab shows for each tool, and the audit report that gathers them.
#pragma once

#include <cstdint>
#include <string>

#include "jov/rules/common/field_table.h"
#include <vector>

namespace quor::jov {

/// The F8 tuning panel.
struct TuningPanelSummary {
    // All eleven members have a row in the tuning panel table below. The table lists them by hand,
    // so a member added here stays out of the document until it gets a row there.
    bool panel_open = true;
    std::string target_kind = "clip";
    // Starts empty, as do the other strings here that have no initialiser; whoever builds the
    // summary has to fill them in.
    std::string visible_clip_key;
    std::string clip_source_label;
    std::int32_t mirrored_pair_joint = 7;
    std::int32_t symmetry_write_count = 2;
    // The one floating-point member of this record, and so the one row that needs
    // kFiniteOrDefault: integers, flags and strings cannot hold a NaN or an infinity.
    double visible_axis_deg = 12.5;
    std::int32_t total_activity = 8;
    bool quiet_pause_owned = true;
    std::int32_t undo_depth = 4;
    std::int32_t redo_depth = 1;
};

/// The F9 debug HUD.
struct DebugPanelSummary {
    bool panel_open = true;
    std::string function_label;
    std::string task_label;
    std::string on_ball_label;
    std::string phase_label;
    std::string pressure_label;
    std::string naturalness_style_label;
    std::string save_banner_kind = "saved";
    // Has a key in the table like its neighbours, but its row uses the kHidden print mode, while
    // save_banner_kind has a plain row.
    std::string save_banner_text;
    std::string naturalness_hash_route;
    std::string catalog_path;
};

/// The live defence audit of one sample.
struct DefenseAuditSummary {
    bool sample_admitted = true;
    std::int32_t elapsed_native_steps = 30;
    std::string phase_label = "SettledDefense";
    // The weighted figures and the raw ones below are separate stored values. Nothing in the
    // record derives one from the other, so code that fills it must set both sets from the same
    // sample.
    double weighted_shape_error = 0.0;
    double weighted_width_error = 0.0;
    double weighted_gap_excess = 0.0;
    // The three raw figures have kHidden rows; the weighted ones above print with
    // kFiniteOrDefault.
    double shape_error = 0.0;
    double width_error = 0.0;
    double gap_excess = 0.0;
    double worst_defender_error_m = 0.0;
    std::int32_t worst_defender_slot = 4;
};

/// The 14-part clip editor.
struct ClipEditorSummary {
    std::int32_t part_count = 14;
    std::int32_t current_frame = 24;
    // Not tied to current_frame: the defaults pair frame 24 with phase 0.0. Its row has no
    // kFiniteOrDefault, so the table offers no replacement for a NaN here.
    double current_phase = 0.0;
    double envelope_weight = 1.0;
    // With the defaults, start and end coincide at 0, a window of no length, although the feather
    // is 0.04.
    double touch_focus_start = 0.0;
    double touch_focus_end = 0.0;
    double touch_focus_feather = 0.04;
    std::int32_t canonical_joint_id = 6;
    bool speed_valid = true;
    // A plain row without a finite fallback, unlike envelope_weight; speed_valid, the flag beside
    // it, has a kHidden row.
    double effective_speed = 1.0;
    std::string catalog_path;
    std::int32_t ai_motion_seed = 3;
};

/// The four summaries with the outcome of the six invariant checks.
struct DevtoolsDiagAnimEditorAuditReport {
    std::string preset_id;
    TuningPanelSummary tuning;
    DebugPanelSummary debug;
    DefenseAuditSummary defense_audit;
    ClipEditorSummary clip_editor;
    std::int32_t total_source_lines_ported = 6529;
    // Starts false, so a report whose checks have not been run does not read as passed.
    bool all_checks_passed = false;
    std::vector<std::string> notes;  ///< one note per failed check, or the single pass note
};

/// The records as the "QUORDDAE1" document writes them (keys of its groups). A number that is not finite
/// prints as the default preset's value where the row says kFiniteOrDefault.
inline constexpr Field<TuningPanelSummary> kDevtoolsDiagAnimEditorTuningPanelFields[] = {
    field<&TuningPanelSummary::panel_open>("panelOpen"),
    field<&TuningPanelSummary::target_kind>("targetKind"),
    field<&TuningPanelSummary::visible_clip_key>("visibleClipKey"),
    field<&TuningPanelSummary::clip_source_label>("clipSourceLabel"),
    field<&TuningPanelSummary::mirrored_pair_joint>("mirroredPairJoint"),
    field<&TuningPanelSummary::symmetry_write_count>("symmetryWriteCount"),
    field<&TuningPanelSummary::visible_axis_deg>("visibleAxisDeg", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&TuningPanelSummary::total_activity>("totalActivity"),
    field<&TuningPanelSummary::quiet_pause_owned>("quietPauseOwned"),
    field<&TuningPanelSummary::undo_depth>("undoDepth"),
    field<&TuningPanelSummary::redo_depth>("redoDepth"),
};

// panelOpen also occurs in the tuning table, phaseLabel in the defence table and catalogPath in
// the clip editor table. Each table therefore needs a JSON object of its own; written into a
// shared one, the later value would take the place of the earlier.
inline constexpr Field<DebugPanelSummary> kDevtoolsDiagAnimEditorDebugPanelFields[] = {
    field<&DebugPanelSummary::panel_open>("panelOpen"),
    field<&DebugPanelSummary::function_label>("functionLabel"),
    field<&DebugPanelSummary::task_label>("taskLabel"),
    field<&DebugPanelSummary::on_ball_label>("onBallLabel"),
    field<&DebugPanelSummary::phase_label>("phaseLabel"),
    field<&DebugPanelSummary::pressure_label>("pressureLabel"),
    field<&DebugPanelSummary::naturalness_style_label>("naturalnessStyleLabel"),
    field<&DebugPanelSummary::save_banner_kind>("saveBannerKind"),
    field<&DebugPanelSummary::save_banner_text>("saveBannerText", {}, {}, FieldPrint::kHidden),
    field<&DebugPanelSummary::naturalness_hash_route>("naturalnessHashRoute"),
    field<&DebugPanelSummary::catalog_path>("catalogPath"),
};

// Rows find their member through a member pointer, not by position, so reordering the struct does
// not disturb them. Renaming a member breaks the build here, while changing a key string compiles
// and silently changes the document.
inline constexpr Field<DefenseAuditSummary> kDevtoolsDiagAnimEditorDefenseAuditFields[] = {
    field<&DefenseAuditSummary::sample_admitted>("sampleAdmitted"),
    field<&DefenseAuditSummary::elapsed_native_steps>("elapsedNativeSteps"),
    field<&DefenseAuditSummary::phase_label>("phaseLabel"),
    field<&DefenseAuditSummary::weighted_shape_error>("weightedShapeError",
                                                          {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DefenseAuditSummary::weighted_width_error>("weightedWidthError",
                                                          {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DefenseAuditSummary::weighted_gap_excess>("weightedGapExcess", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DefenseAuditSummary::shape_error>("shapeError", {}, {}, FieldPrint::kHidden),
    field<&DefenseAuditSummary::width_error>("widthError", {}, {}, FieldPrint::kHidden),
    field<&DefenseAuditSummary::gap_excess>("gapExcess", {}, {}, FieldPrint::kHidden),
    field<&DefenseAuditSummary::worst_defender_error_m>("worstDefenderErrorM",
                                                            {}, {}, FieldPrint::kFiniteOrDefault),
    field<&DefenseAuditSummary::worst_defender_slot>("worstDefenderSlot"),
};

// The replacement for a number that is not finite comes from the default preset's summary, which
// may differ from the member initialisers above.
inline constexpr Field<ClipEditorSummary> kDevtoolsDiagAnimEditorClipEditorFields[] = {
    field<&ClipEditorSummary::part_count>("partCount"),
    field<&ClipEditorSummary::current_frame>("currentFrame"),
    field<&ClipEditorSummary::current_phase>("currentPhase"),
    field<&ClipEditorSummary::envelope_weight>("envelopeWeight", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&ClipEditorSummary::touch_focus_start>("touchFocusStart", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&ClipEditorSummary::touch_focus_end>("touchFocusEnd", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&ClipEditorSummary::touch_focus_feather>("touchFocusFeather", {}, {}, FieldPrint::kFiniteOrDefault),
    field<&ClipEditorSummary::canonical_joint_id>("canonicalJointId"),
    field<&ClipEditorSummary::speed_valid>("speedValid", {}, {}, FieldPrint::kHidden),
    field<&ClipEditorSummary::effective_speed>("effectiveSpeed"),
    field<&ClipEditorSummary::catalog_path>("catalogPath"),
    field<&ClipEditorSummary::ai_motion_seed>("aiMotionSeed"),
};

}  // namespace quor::jov
