/*
 * Supplies the preset table and the operations that change the settings record: reset, tuning
 * edits and frame steps. The presets are complete records built once, and the first equals the
 * record's own defaults. Edits and frame steps alter config in place and leave preset_id alone, so
 * the id can outlive the values it stood for.
 */
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

#include <algorithm>


namespace quor::jov {
namespace {

constexpr std::string_view kVolleyClip = "authored:shot/volley_right_mirror";

// Rows in the order kPresetIds lists them; the first is the default (the record's own default values).
const std::array<DevtoolsDiagAnimEditorConfig, 4>& ddae_presets() {
    // Rows are filled by position, so they depend on the member order in the config header.
    // Inserting or swapping members of compatible types there would shift values without a compile
    // error.
    static const std::array<DevtoolsDiagAnimEditorConfig, 4> rows{{
        DevtoolsDiagAnimEditorConfig{},
        DevtoolsDiagAnimEditorConfig{
            "turbo-defense-transition-audit",
            {false, "scope", 4, std::string(kVolleyClip), 1, false, false, false, 8, 0, -9.0, 6, 0, 9, 1},
            {true, 1, 7, 5, 4, 8, true, 0.55, 2, "Default", "Default", true, false, 7},
            true, 468, 420, 1, 1, 1.0, 1.0, 0.0, 2.65, 32.5, 26.0, 16.4, 11.5, 4.85, 2,
            "media/animations/movement/sprint_turn_left", 48, 20, -1, 0.2, 0.8, 0.05, 1.5,
            true, false, false, true, 0.55, 2},
        DevtoolsDiagAnimEditorConfig{
            "mirrored-symmetry-clip-editor",
            {true, "clip", 8, "auto:shot/finesse_curler_right_mirror", 2, true, true, true, 6, 1, 18.0, 12, 2, 14, 3},
            {true, 8, 10, 1, 7, 0, true, 0.85, 5, "Default", "ZavoniMirrorCustom", false, false, 5},
            true, 600, 580, 0, 0, 1.0, 1.0, 1.0, 1.85, 28.4, 25.0, 13.2, 11.0, 1.2, 5,
            "media/animations/shot/finesse_curler_right_mirror", 60, 24, 24, 0.3, 0.5, 0.04, 0.25,
            true, true, true, true, 0.85, 5},
        DevtoolsDiagAnimEditorConfig{
            "gameplay-lab-conflict-locked",
            {false, "scope", 0, std::string(kVolleyClip), 0, false, false, false, 0, 0, 0.0, 32, 0, 0, 0},
            {true, 4, 5, 0, 1, -1, false, 0.0, 1, "Simulasyon / agir", "Simulasyon / agir", true, true, 32},
            true, 90, 60, 0, 0, 1.0, 1.0, 0.0, 1.85, 28.4, 25.0, 13.2, 11.0, 0.9, 3,
            "media/animations/pass/short_ground_right", 36, 0, 12, 0.0, 1.0, 0.05, 0.5,
            false, false, false, false, 0.65, 0},
    }};
    return rows;
}

}  // namespace

void DevtoolsDiagAnimEditorDirector::reset() { config = DevtoolsDiagAnimEditorConfig{}; }

// The span views a function-local static, so it stays valid after the call.
std::span<const DevtoolsDiagAnimEditorConfig> DevtoolsDiagAnimEditorDirector::preset_rows() { return ddae_presets(); }

void DevtoolsDiagAnimEditorDirector::record_tuning_edit(double delta_deg) {
    TuningPanelConfig& t = config.tuning;
    const double offset = t.joint_offset_deg + delta_deg;
    t.joint_offset_deg = offset < -45.0 ? -45.0 : (offset > 45.0 ? 45.0 : offset);
    // Capping before adding keeps a full history at 32 (31 + 1) and avoids overflow from a huge
    // stored depth.
    t.undo_depth = std::min(t.undo_depth, kDdaeHistoryLimit - 1) + 1;
    // A new edit makes the undone steps unreachable, so redo is dropped even when the offset was
    // already at its limit.
    t.redo_depth = 0;
    t.edit_activity = std::min(t.edit_activity, std::int32_t{255}) + 1;
}

void DevtoolsDiagAnimEditorDirector::step_editor_frame(std::int32_t delta) {
    // At least 1, so the remainder below never divides by zero; without frames the result is frame
    // 0.
    const std::int64_t n = config.frame_count > 1 ? config.frame_count : 1;
    // Added in 64 bits, because two large 32-bit values could overflow.
    const std::int64_t sum = static_cast<std::int64_t>(config.current_frame) + delta;
    // The remainder can be negative, hence the extra n: with 60 frames, frame 0 and delta -1 give
    // -1, then 59.
    config.current_frame = static_cast<std::int32_t>((sum % n + n) % n);
}

}  // namespace quor::jov
