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

}  // namespace quor::jov
