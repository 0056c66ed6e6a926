// Open settings record of the dev-tools lab (F8 tuning panel, F9 debug HUD, live defence audit, clip
// editor); the evaluators clamp what they read, so the record keeps no invariants.
#pragma once

#include <cstdint>
#include <string>

namespace quor::jov {

/// Largest undo and redo depth of the tuning panel.
inline constexpr std::int32_t kDdaeHistoryLimit = 32;

/// The F8 live animation-tuning panel.
struct DdaeTuningPanelConfig {
    /// The default preset's values.
    DdaeTuningPanelConfig();

    bool panel_open;               ///< panel open
    std::string target_kind;       ///< "clip" or "scope"
    std::int32_t target_index;     ///< carried by presets and the snapshot only
    std::string clip_key;          ///< source word, colon, clip path
    std::int32_t clip_source;      ///< 1 file, 2 auto-generated, other unknown
    bool mirrored_view;            ///< left-right swapped view; flips the shown offset
    bool symmetry_pair_write;      ///< an edit also writes the mirrored joint
    bool quiet_pause_owned;        ///< quiet-pause ownership
    std::int32_t active_joint;     ///< joint being tuned (0..12 in the lab)
    std::int32_t active_axis;      ///< 0 X, 1 Y, 2 Z
    double joint_offset_deg;       ///< edits hold it to -45..45
    std::int32_t undo_depth;       ///< undoable edits
    std::int32_t redo_depth;       ///< redoable edits
    std::int32_t edit_activity;    ///< tuning edits, at most 256 after an edit
    std::int32_t extra_activity;   ///< further activity

    friend bool operator==(const DdaeTuningPanelConfig&, const DdaeTuningPanelConfig&) = default;
};

/// The F9 debug HUD.
struct DdaeDebugPanelConfig {
    /// The default preset's values.
    DdaeDebugPanelConfig();

    bool panel_open;                 ///< panel open
    std::int32_t function_code;      ///< animation function index, 0..14
    std::int32_t task_code;          ///< tactical task index, 0..10
    std::int32_t on_ball_code;       ///< on-ball action index, 0..6
    std::int32_t phase_code;         ///< match phase index, 0..7
    std::int32_t pressure_code;      ///< pressure label key; -1 means off
    bool naturalness_enabled;        ///< AI motion naturalness on
    double naturalness_amount;       ///< shown held to 0..1
    std::int32_t naturalness_style;  ///< 1..5; also the debug route's seed
    std::string saved_profile_name;  ///< saved tuning profile
    std::string new_profile_name;    ///< typed, not yet saved
    bool profile_dirty;              ///< unsaved changes
    bool profile_conflict;           ///< a save conflict exists
    std::int32_t profile_spare;      ///< carried by presets and the snapshot only

    friend bool operator==(const DdaeDebugPanelConfig&, const DdaeDebugPanelConfig&) = default;
};

struct DevtoolsDiagAnimEditorConfig {
    /// The defaults, equal to the preset "f8-f9-live-tuning-debug".
    DevtoolsDiagAnimEditorConfig();

    std::string preset_id;               ///< id of the last preset applied
    DdaeTuningPanelConfig tuning;
    DdaeDebugPanelConfig debug;
    // live defence audit
    bool defense_audit_enabled;
    std::int32_t diagnostic_step;        ///< current native simulation step
    std::int32_t sample_start_step;      ///< step at which the sample began
    std::int32_t defense_phase;          ///< 1 defensive transition, other settled defence
    std::int32_t sample_phase;           ///< phase recorded when the sample began
    double admission_level_a;            ///< at least 0.5 to admit
    double admission_level_b;            ///< at least 0.5 to admit
    double rejection_level;              ///< at most 0.5 to admit
    double shape_error;
    double observed_width;
    double reference_width;
    double observed_gap;
    double gap_limit;
    double worst_defender_error_m;
    std::int32_t worst_defender_slot;
    // clip editor
    std::string animation_path;          ///< clip file; gives the catalogue path
    std::int32_t frame_count;
    std::int32_t current_frame;
    std::int32_t touch_frame;            ///< negative means none
    double envelope_start;               ///< clip phase 0..1
    double envelope_end;
    double envelope_feather;
    double playback_speed;               ///< 0.25, 0.5, 1.0 and 1.5 are valid
    bool ai_motion_enabled;              ///< carried by presets and the snapshot only
    bool editor_mirrored_view;           ///< the canonical joint becomes the mirrored one
    bool editor_symmetry_write;          ///< carried by presets and the snapshot only
    bool editor_spare_flag;              ///< carried by presets and the snapshot only
    double ai_motion_amount;             ///< carried by presets and the snapshot only
    std::int32_t ai_motion_seed;         ///< reported held to 0..5

    friend bool operator==(const DevtoolsDiagAnimEditorConfig&, const DevtoolsDiagAnimEditorConfig&) = default;
};

}  // namespace quor::jov
