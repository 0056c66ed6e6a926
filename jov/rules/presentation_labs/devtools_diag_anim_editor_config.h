// Open settings record of the dev-tools lab (F8 tuning panel, F9 debug HUD, live defence audit, clip
// editor); the evaluators clamp what they read, so the record keeps no invariants. The default member
// values are the preset "f8-f9-live-tuning-debug"; the field table gives the snapshot's field order. The record
// is also the lab's workspace group record: the table's rows name each setting's group key, read rule and editor
// hint.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kDevtoolsDiagAnimEditorPresetIds{
    "f8-f9-live-tuning-debug", "turbo-defense-transition-audit", "mirrored-symmetry-clip-editor",
    "gameplay-lab-conflict-locked"};
/// What the tuning panel tunes.
inline constexpr std::string_view kDevtoolsTuningTargetKinds[] = {"scope", "clip"};
/// The clip editor's playback speeds as whole percents.
constexpr bool is_playback_speed_percent(int pct) { return pct == 25 || pct == 50 || pct == 100 || pct == 150; }

/// Largest undo and redo depth of the tuning panel.
inline constexpr std::int32_t kDdaeHistoryLimit = 32;

/// The F8 live animation-tuning panel.
struct TuningPanelConfig {
    bool panel_open = true;                                     ///< panel open
    std::string target_kind = "clip";                           ///< "clip" or "scope"
    std::int32_t target_index = 0;                              ///< carried by presets and the snapshot only
    std::string clip_key = "authored:shot/volley_right_mirror"; ///< source word, colon, clip path
    std::int32_t clip_source = 1;                               ///< 1 file, 2 auto-generated, other unknown
    bool mirrored_view = false;                                 ///< left-right swapped view; flips the shown offset
    bool symmetry_pair_write = true;                            ///< an edit also writes the mirrored joint
    bool quiet_pause_owned = true;                              ///< quiet-pause ownership
    std::int32_t active_joint = 6;                              ///< joint being tuned (0..12 in the lab)
    std::int32_t active_axis = 1;                               ///< 0 X, 1 Y, 2 Z
    double joint_offset_deg = 12.5;                             ///< edits hold it to -45..45
    std::int32_t undo_depth = 4;                                ///< undoable edits
    std::int32_t redo_depth = 1;                                ///< redoable edits
    std::int32_t edit_activity = 6;                             ///< tuning edits, at most 256 after an edit
    std::int32_t extra_activity = 2;                            ///< further activity

    friend bool operator==(const TuningPanelConfig&, const TuningPanelConfig&) = default;
};

/// The F9 debug HUD.
struct DebugPanelConfig {
    bool panel_open = true;                     ///< panel open
    std::int32_t function_code = 8;             ///< animation function index, 0..14
    std::int32_t task_code = 10;                ///< tactical task index, 0..10
    std::int32_t on_ball_code = 1;              ///< on-ball action index, 0..6
    std::int32_t phase_code = 3;                ///< match phase index, 0..7
    std::int32_t pressure_code = 5;             ///< pressure label key; -1 means off
    bool naturalness_enabled = true;            ///< AI motion naturalness on
    double naturalness_amount = 0.65;           ///< shown held to 0..1
    std::int32_t naturalness_style = 3;         ///< 1..5; also the debug route's seed
    std::string saved_profile_name = "Default"; ///< saved tuning profile
    std::string new_profile_name = "Default";   ///< typed, not yet saved
    bool profile_dirty = false;                 ///< unsaved changes
    bool profile_conflict = false;              ///< a save conflict exists
    std::int32_t profile_spare = 3;             ///< carried by presets and the snapshot only

    friend bool operator==(const DebugPanelConfig&, const DebugPanelConfig&) = default;
};

struct DevtoolsDiagAnimEditorConfig {
    std::string preset_id = "f8-f9-live-tuning-debug"; ///< id of the last preset applied
    TuningPanelConfig tuning;
    DebugPanelConfig debug;
    // live defence audit
    bool defense_audit_enabled = true;
    std::int32_t diagnostic_step = 420;   ///< current native simulation step
    std::int32_t sample_start_step = 390; ///< step at which the sample began
    std::int32_t defense_phase = 0;       ///< 1 defensive transition, other settled defence
    std::int32_t sample_phase = 0;        ///< phase recorded when the sample began
    double admission_level_a = 1.0;       ///< at least 0.5 to admit
    double admission_level_b = 1.0;       ///< at least 0.5 to admit
    double rejection_level = 0.0;         ///< at most 0.5 to admit
    double shape_error = 1.85;
    double observed_width = 28.4;
    double reference_width = 25.0;
    double observed_gap = 13.2;
    double gap_limit = 11.0;
    double worst_defender_error_m = 3.4;
    std::int32_t worst_defender_slot = 4;
    // clip editor
    /// clip file; gives the catalogue path
    std::string animation_path = "media/animations/shot/volley_right_mirror";
    std::int32_t frame_count = 60;
    std::int32_t current_frame = 24;
    std::int32_t touch_frame = 24; ///< negative means none
    double envelope_start = 0.3;   ///< clip phase 0..1
    double envelope_end = 0.5;
    double envelope_feather = 0.04;
    double playback_speed = 1.0;       ///< 0.25, 0.5, 1.0 and 1.5 are valid
    bool ai_motion_enabled = true;     ///< carried by presets and the snapshot only
    bool editor_mirrored_view = false; ///< the canonical joint becomes the mirrored one
    bool editor_symmetry_write = true; ///< carried by presets and the snapshot only
    bool editor_spare_flag = true;     ///< carried by presets and the snapshot only
    double ai_motion_amount = 0.65;    ///< carried by presets and the snapshot only
    std::int32_t ai_motion_seed = 3;   ///< reported held to 0..5

    friend bool operator==(const DevtoolsDiagAnimEditorConfig&, const DevtoolsDiagAnimEditorConfig&) = default;
};

/// Every field in snapshot order; the thirteen booleans are the bits of the flag word that follows the
/// preset id, in table order. The group holds every value as the config holds it, the playback speed as a whole
/// percent; the page's check boxes, sliders and the target combo come from the hints.
inline constexpr Field<DevtoolsDiagAnimEditorConfig> kDevtoolsDiagAnimEditorFields[] = {
    field<&DevtoolsDiagAnimEditorConfig::preset_id>("presetId")
        .in_group("presetId", word(kDevtoolsDiagAnimEditorPresetIds))
        .taken_by_preset()
        .in_payload(),
    flag_word<DevtoolsDiagAnimEditorConfig>(),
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
        .in_group("defenseAuditEnabled", on_off())
        .in_payload()
        .edited(check_box_hint("Live Defense Audit Active", "Live Defense Audit Active")),
    field<&DevtoolsDiagAnimEditorConfig::diagnostic_step>("diagnosticStep")
        .edited(slider_hint("Diagnostic Step (>=120)", "Diagnostic Step (>=120)", 0, 1200)),
    field<&DevtoolsDiagAnimEditorConfig::sample_start_step>("sampleStartStep"),
    field<&DevtoolsDiagAnimEditorConfig::defense_phase>("defensePhase")
        .in_group("defenseTargetPhase", truncated(0, 1)),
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
    field<&DevtoolsDiagAnimEditorConfig::current_frame>("currentFrame")
        .in_group("editorCurrentFrame", truncated(0, 600)),
    field<&DevtoolsDiagAnimEditorConfig::touch_frame>("touchFrame"),
    field<&DevtoolsDiagAnimEditorConfig::envelope_start>("envelopeStart", limits(0.0, 1.0)),
    field<&DevtoolsDiagAnimEditorConfig::envelope_end>("envelopeEnd", limits(0.0, 1.0)),
    field<&DevtoolsDiagAnimEditorConfig::envelope_feather>("envelopeFeather"),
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

}  // namespace quor::jov
