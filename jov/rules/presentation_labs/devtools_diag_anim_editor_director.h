// Director of the dev-tools lab: one open settings record, four presets, tuning edits and frame steps,
// the four tool summaries, the scene preview, the "QUORDDAE1" audit and the binary settings snapshot.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jov/rules/common/config_director.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_config.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_fields.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_summaries.h"

namespace quor {
struct StagingPlan;
}

namespace quor::jov {

/// Tag of the audit document and magic of the binary snapshot.
inline constexpr std::string_view kDdaeMagic = "QUORDDAE1";

class DevtoolsDiagAnimEditorDirector
    : public ConfigDirector<DevtoolsDiagAnimEditorDirector, DevtoolsDiagAnimEditorConfig> {
public:
    /// Tag of the preview entities in the scene.
    static constexpr std::string_view kSceneTag = "JovDevtoolsDiagAnimEditor3D";

    /// On the default preset.
    DevtoolsDiagAnimEditorDirector() = default;

    // --- settings --------------------------------------------------------------------------------
    /// Replaces the whole configuration by the defaults.
    void reset();
    /// The four preset ids; the first is the default.
    static constexpr const auto& kPresetIds = kDevtoolsDiagAnimEditorPresetIds;
    /// The presets in button order; the first is the default.
    static std::span<const DevtoolsDiagAnimEditorConfig> preset_rows();
    /// An unknown preset id applies the default preset.
    static constexpr UnknownPreset kUnknownPreset = UnknownPreset::kDefault;
    /// One F8 edit of the active joint: offset held to -45..45, undo depth +1 up to 32, redo cleared,
    /// edit activity +1 up to 256.
    void record_tuning_edit(double delta_deg);
    /// Moves the clip editor's frame by delta, wrapping at both ends.
    void step_editor_frame(std::int32_t delta);

    // --- rules of the tools ----------------------------------------------------------------------
    /// The mirrored tuning joint (2<->3, 4<->5, ..., 10<->11); other joints map to themselves.
    static std::int32_t mirrored_tuning_joint(std::int32_t joint);
    /// Smoothstep window weight 0..1 of a phase within start..end with that feather.
    static double compute_tuning_envelope(double start, double end, double feather, double phase);
    /// Window of +-0.1 around the frame's phase with feather 0.04; false (outputs untouched) for a negative
    /// frame or fewer than 2 frames.
    static bool compute_touch_focus_window(std::int32_t frame, std::int32_t frame_count, double& start,
                                           double& end, double& feather);
    /// (frame + delta) wrapped into 0..frame_count-1; 0 when there are no frames.
    static std::int32_t step_frame_wrapped(std::int32_t frame, std::int32_t delta, std::int32_t frame_count);
    /// The value as the mirrored view shows it: Y and Z rotations change sign.
    static double to_visible_axis_value(double value, std::int32_t axis, bool mirrored_view);
    /// Last path piece of the clip name without "_mirror"; an em dash when nothing is left.
    static std::string short_clip_name(std::string_view clip_name);
    /// The clip path inside the animation catalogue, or empty when the name is not a catalogue clip.
    static std::string catalog_path_from_animation_name(std::string_view animation_name);
    /// "error", "dirty", "pending" or "saved".
    static std::string resolve_save_state_banner_kind(bool profile_conflict, bool profile_dirty,
                                                      std::string_view new_name, std::string_view saved_name);

    // --- summaries -------------------------------------------------------------------------------
    TuningPanelSummary active_tuning_summary() const;
    DebugPanelSummary active_debug_summary() const;
    DefenseAuditSummary active_defense_audit_summary() const;
    ClipEditorSummary active_clip_editor_summary() const;

    /// Plan: replaces the lab's tagged preview entities with a deck and eleven boxes.
    StagingPlan staging_plan() const;

    // --- audit -----------------------------------------------------------------------------------
    /// The four summaries and the six invariant checks.
    DevtoolsDiagAnimEditorAuditReport run_audit() const;
    /// The "QUORDDAE1" document of run_audit (no final line break).
    std::string run_audit_json() const;

    // --- binary snapshot -------------------------------------------------------------------------
    /// The "QUORDDAE1" snapshot: the magic, then the fields of kDevtoolsDiagAnimEditorFields in table order
    /// (little-endian, no version word, no padding). The flag word holds the thirteen booleans in bits 0 to 12;
    /// bits 13 to 31 are written 0 and ignored when read.
    static constexpr const auto& kConfigFields = kDevtoolsDiagAnimEditorFields;
    static constexpr ConfigSnapshot kSnapshot = word_snapshot(kDdaeMagic, 13, 376);

    friend bool operator==(const DevtoolsDiagAnimEditorDirector&, const DevtoolsDiagAnimEditorDirector&) = default;
};

/// The audit document of a fresh director after applying the preset (an unknown id gives the default's).
inline std::string devtools_diag_anim_editor_audit_document(std::string_view preset_id) {
    return audit_document<DevtoolsDiagAnimEditorDirector>(preset_id);
}

}  // namespace quor::jov
