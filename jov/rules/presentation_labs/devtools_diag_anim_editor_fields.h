// The field rows of the devtools diag anim editor lab's settings record (`devtools_diag_anim_editor_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_config.h"

namespace quor::jov {

/// Every field in snapshot order; the thirteen booleans are the bits of the flag word that follows the
/// preset id, in table order. The group holds every value as the config holds it, the playback speed as a whole
/// percent; the page's check boxes, sliders and the target combo come from the hints.
inline constexpr Field<DevtoolsDiagAnimEditorConfig> kDevtoolsDiagAnimEditorFields[] = {
    field<&DevtoolsDiagAnimEditorConfig::preset_id>("presetId")
        .in_group(word(kDevtoolsDiagAnimEditorPresetIds))
        .taken_by_preset()
        .in_payload(),
    flag_word<DevtoolsDiagAnimEditorConfig>(),
    // The tuning.* and debug.* rows (to debug.profileConflict) are named by their path in the record, as the
    // page picks them; the stored group is flat and has its own keys for them (tuningPanelOpen …).
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::panel_open>("tuning.panelOpen")
        .in_group("tuningPanelOpen", on_off())
        .in_payload()
        .edited(check_box_hint("F8 Tuning Panel Open", "F8 Tuning Panel Open")),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::target_kind>("tuning.targetKind")
        .in_group("tuningTargetKind", word(kDevtoolsTuningTargetKinds))
        .in_payload()
        .edited(combo_hint("Tuning Target", "Tuning Target", 0)),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::target_index>("tuning.targetIndex"),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::clip_key>("tuning.clipKey"),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::clip_source>("tuning.clipSource")
        .in_group("tuningClipSource", truncated(0, 2)),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::mirrored_view>("tuning.mirroredView")
        .in_group("tuningMirroredView", on_off())
        .in_payload()
        .edited(check_box_hint("Mirrored View (L<->R Swap)", "Mirrored View (L<->R Swap)")),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::symmetry_pair_write>("tuning.symmetryPairWrite")
        .in_group("tuningSymmetryEnabled", on_off())
        .edited(check_box_hint("Symmetry Pair Write", "Symmetry Pair Write")),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::quiet_pause_owned>(
        "tuning.quietPauseOwned"),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::active_joint>("tuning.activeJoint",
        limits(0, 12))
        .in_group("tuningActiveJoint", truncated_to_limits())
        .edited(slider_hint("Active Joint (0..12)", "Active Joint (0..12)", 0, 12)),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::active_axis>("tuning.activeAxis", limits(0, 2))
        .edited(slider_hint("Active Axis (0=X,1=Y,2=Z)", "Active Axis (0=X,1=Y,2=Z)", 0, 2)),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::joint_offset_deg>("tuning.jointOffsetDeg",
        limits(-45.0, 45.0))
        .edited(slider_hint("Joint Offset (deg)", "Joint Offset (deg)", -45.0, 45.0, "%.1f deg")),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::undo_depth>("tuning.undoDepth",
        limits(0, kDdaeHistoryLimit))
        .in_group("tuningUndoDepth", truncated_to_limits()),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::redo_depth>("tuning.redoDepth",
                                                                                    limits(0, kDdaeHistoryLimit)),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::edit_activity>("tuning.editActivity"),
    field<&DevtoolsDiagAnimEditorConfig::tuning, &TuningPanelConfig::extra_activity>("tuning.extraActivity"),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::panel_open>("debug.panelOpen")
        .in_group("debugPanelOpen", on_off())
        .in_payload()
        .edited(check_box_hint("F9 Debug Panel Open", "F9 Debug Panel Open")),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::function_code>("debug.functionCode", limits(0, 14))
        .in_group("debugFunctionCode", truncated_to_limits())
        .edited(slider_hint("Function Code (0..14)", "Function Code (0..14)", 0, 14)),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::task_code>("debug.taskCode", limits(0, 10)),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::on_ball_code>("debug.onBallCode",
                                                                                     limits(0, 6)),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::phase_code>("debug.phaseCode", limits(0, 7))
        .in_group("debugPhaseCode", truncated_to_limits())
        .edited(slider_hint("Phase Code (0..7)", "Phase Code (0..7)", 0, 7)),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::pressure_code>("debug.pressureCode"),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::naturalness_enabled>("debug.naturalnessEnabled")
        .in_group("debugNaturalnessEnabled", on_off())
        .in_payload()
        .edited(check_box_hint("AI Motion Naturalness", "AI Motion Naturalness")),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::naturalness_amount>(
        "debug.naturalnessAmount", limits(0.0, 1.0)),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::naturalness_style>("debug.naturalnessStyle",
        limits(1, 5))
        .in_group("debugNaturalnessStyle", truncated_to_limits())
        .in_payload()
        .edited(slider_hint("Naturalness Style (1..5)", "Naturalness Style (1..5)", 1, 5)),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::saved_profile_name>("debug.savedProfileName"),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::new_profile_name>("debug.newProfileName"),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::profile_dirty>("debug.profileDirty")
        .in_group("debugProfileDirty", on_off())
        .edited(check_box_hint("Profile Dirty", "Profile Dirty")),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::profile_conflict>("debug.profileConflict")
        .in_group("debugProfileConflict", on_off())
        .edited(check_box_hint("Profile Conflict", "Profile Conflict")),
    field<&DevtoolsDiagAnimEditorConfig::debug, &DebugPanelConfig::profile_spare>("debug.profileSpare"),
    field<&DevtoolsDiagAnimEditorConfig::defense_audit_enabled>("defenseAuditEnabled")
        .in_group(on_off())
        .in_payload()
        .edited(check_box_hint("Live Defense Audit Active", "Live Defense Audit Active")),
    field<&DevtoolsDiagAnimEditorConfig::diagnostic_step>("diagnosticStep")
        .edited(slider_hint("Diagnostic Step (>=120)", "Diagnostic Step (>=120)", 0, 1200)),
    field<&DevtoolsDiagAnimEditorConfig::sample_start_step>("sampleStartStep"),
    field<&DevtoolsDiagAnimEditorConfig::defense_phase>("defenseTargetPhase")
        .in_group(truncated(0, 1)),
    field<&DevtoolsDiagAnimEditorConfig::sample_phase>("samplePhase"),
    field<&DevtoolsDiagAnimEditorConfig::admission_level_a>("admissionLevelA"),
    field<&DevtoolsDiagAnimEditorConfig::admission_level_b>("admissionLevelB"),
    field<&DevtoolsDiagAnimEditorConfig::rejection_level>("rejectionLevel"),
    field<&DevtoolsDiagAnimEditorConfig::shape_error>("shapeError"),
    field<&DevtoolsDiagAnimEditorConfig::observed_width>("observedWidth"),
    field<&DevtoolsDiagAnimEditorConfig::reference_width>("referenceWidth"),
    field<&DevtoolsDiagAnimEditorConfig::observed_gap>("observedGap"),
    field<&DevtoolsDiagAnimEditorConfig::gap_limit>("gapLimit"),
    field<&DevtoolsDiagAnimEditorConfig::worst_defender_error_m>("worstDefenderErrorM"),
    field<&DevtoolsDiagAnimEditorConfig::worst_defender_slot>("worstDefenderSlot"),
    field<&DevtoolsDiagAnimEditorConfig::animation_path>("animationPath"),
    field<&DevtoolsDiagAnimEditorConfig::frame_count>("frameCount"),
    // "currentFrame" is its key in the lab's audit document (clipEditor.currentFrame)
    field<&DevtoolsDiagAnimEditorConfig::current_frame>("currentFrame")
        .in_group("editorCurrentFrame", truncated(0, 600)),
    field<&DevtoolsDiagAnimEditorConfig::touch_frame>("touchFrame"),
    field<&DevtoolsDiagAnimEditorConfig::envelope_start>("envelopeStart", limits(0.0, 1.0)),
    field<&DevtoolsDiagAnimEditorConfig::envelope_end>("envelopeEnd", limits(0.0, 1.0)),
    field<&DevtoolsDiagAnimEditorConfig::envelope_feather>("envelopeFeather"),
    // the config holds the speed factor, the group a whole percent
    field<&DevtoolsDiagAnimEditorConfig::playback_speed>("playbackSpeed")
        .in_group("editorPlaybackSpeedPct", percent_if(&is_playback_speed_percent))
        .in_payload(),
    field<&DevtoolsDiagAnimEditorConfig::ai_motion_enabled>("aiMotionEnabled"),
    field<&DevtoolsDiagAnimEditorConfig::editor_mirrored_view>("editorMirroredView"),
    field<&DevtoolsDiagAnimEditorConfig::editor_symmetry_write>("editorSymmetryWrite"),
    field<&DevtoolsDiagAnimEditorConfig::editor_spare_flag>("editorSpareFlag"),
    field<&DevtoolsDiagAnimEditorConfig::ai_motion_amount>("aiMotionAmount"),
    field<&DevtoolsDiagAnimEditorConfig::ai_motion_seed>("aiMotionSeed", limits(0, 5)),
};

/// The lab's group in the workspace document.
inline constexpr auto kDevtoolsDiagAnimEditorGroup = document_group<kDevtoolsDiagAnimEditorFields>("devtoolsDiagAnimEditor");

}  // namespace quor::jov
