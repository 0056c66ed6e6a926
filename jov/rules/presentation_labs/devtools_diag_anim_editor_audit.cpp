// The dev-tools lab's self audit: the four tool summaries, six invariant checks and the "QUORDDAE1"
// document.
#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

namespace quor::jov {
namespace {

constexpr std::string_view kPassNote = "all_6529L_devtools_diag_anim_editor_invariants_verified";

}  // namespace

DevtoolsDiagAnimEditorAuditReport DevtoolsDiagAnimEditorDirector::run_audit() const {
    DevtoolsDiagAnimEditorAuditReport report;
    report.preset_id = config.preset_id;
    report.tuning = active_tuning_summary();
    report.debug = active_debug_summary();
    report.defense_audit = active_defense_audit_summary();
    report.clip_editor = active_clip_editor_summary();
    report.total_source_lines_ported = 6529;

    struct Check {
        bool failed;
        std::string_view note;
    };
    const Check checks[] = {
        {static_cast<std::uint32_t>(report.tuning.undo_depth) > static_cast<std::uint32_t>(kDdaeHistoryLimit),
         "undo_depth_out_of_bounds"},
        {report.tuning.symmetry_write_count != 1 && report.tuning.symmetry_write_count != 2, "bad_symmetry_writes"},
        {report.debug.save_banner_kind.empty() || report.debug.naturalness_hash_route.empty(),
         "empty_debug_banner_or_route"},
        {report.defense_audit.weighted_shape_error < 0.0 || report.defense_audit.weighted_width_error < 0.0,
         "negative_defense_error"},
        {report.clip_editor.part_count != 14, "bad_editor_part_count"},
        {report.clip_editor.envelope_weight < 0.0 || report.clip_editor.envelope_weight > 1.000000001,
         "envelope_out_of_range"},
    };
    for (const Check& check : checks) {
        if (check.failed) report.notes.emplace_back(check.note);
    }
    report.all_checks_passed = report.notes.empty();
    if (report.all_checks_passed) report.notes.emplace_back(kPassNote);
    return report;
}

std::string DevtoolsDiagAnimEditorDirector::run_audit_json() const {
    const DevtoolsDiagAnimEditorAuditReport r = run_audit();
    // A number that is not finite (only from a direct field write) is written as the default preset's
    // value, which is what a reader would store for it.
    static const DevtoolsDiagAnimEditorAuditReport kDefaults = DevtoolsDiagAnimEditorDirector{}.run_audit();

    const DdaeTuningPanelSummary& t = r.tuning;
    nlohmann::json tuning = {
        {"panelOpen", t.panel_open},
        {"targetKind", t.target_kind},
        {"visibleClipKey", t.visible_clip_key},
        {"clipSourceLabel", t.clip_source_label},
        {"mirroredPairJoint", t.mirrored_pair_joint},
        {"symmetryWriteCount", t.symmetry_write_count},
        {"visibleAxisDeg", finite_or(t.visible_axis_deg, kDefaults.tuning.visible_axis_deg)},
        {"totalActivity", t.total_activity},
        {"quietPauseOwned", t.quiet_pause_owned},
        {"undoDepth", t.undo_depth},
        {"redoDepth", t.redo_depth},
    };
    const DdaeDebugPanelSummary& d = r.debug;
    nlohmann::json debug = {
        {"panelOpen", d.panel_open},
        {"functionLabel", d.function_label},
        {"taskLabel", d.task_label},
        {"onBallLabel", d.on_ball_label},
        {"phaseLabel", d.phase_label},
        {"pressureLabel", d.pressure_label},
        {"naturalnessStyleLabel", d.naturalness_style_label},
        {"saveBannerKind", d.save_banner_kind},
        {"naturalnessHashRoute", d.naturalness_hash_route},
        {"catalogPath", d.catalog_path},
    };
    const DdaeDefenseAuditSummary& a = r.defense_audit;
    const DdaeDefenseAuditSummary& da = kDefaults.defense_audit;
    nlohmann::json defense = {
        {"sampleAdmitted", a.sample_admitted},
        {"elapsedNativeSteps", a.elapsed_native_steps},
        {"phaseLabel", a.phase_label},
        {"weightedShapeError", finite_or(a.weighted_shape_error, da.weighted_shape_error)},
        {"weightedWidthError", finite_or(a.weighted_width_error, da.weighted_width_error)},
        {"weightedGapExcess", finite_or(a.weighted_gap_excess, da.weighted_gap_excess)},
        {"worstDefenderErrorM", finite_or(a.worst_defender_error_m, da.worst_defender_error_m)},
        {"worstDefenderSlot", a.worst_defender_slot},
    };
    const DdaeClipEditorSummary& c = r.clip_editor;
    const DdaeClipEditorSummary& dc = kDefaults.clip_editor;
    nlohmann::json clip = {
        {"partCount", c.part_count},
        {"currentFrame", c.current_frame},
        {"currentPhase", c.current_phase},
        {"envelopeWeight", finite_or(c.envelope_weight, dc.envelope_weight)},
        {"touchFocusStart", finite_or(c.touch_focus_start, dc.touch_focus_start)},
        {"touchFocusEnd", finite_or(c.touch_focus_end, dc.touch_focus_end)},
        {"touchFocusFeather", finite_or(c.touch_focus_feather, dc.touch_focus_feather)},
        {"canonicalJointId", c.canonical_joint_id},
        {"effectiveSpeed", c.effective_speed},
        {"catalogPath", c.catalog_path},
        {"aiMotionSeed", c.ai_motion_seed},
    };
    nlohmann::json doc = {
        {"magic", kDdaeMagic},
        {"wave", 110},
        {"subTab", 65},
        {"presetId", r.preset_id},
        {"totalSourceLinesPorted", r.total_source_lines_ported},
        {"allChecksPassed", r.all_checks_passed},
        {"tuning", std::move(tuning)},
        {"debug", std::move(debug)},
        {"defenseAudit", std::move(defense)},
        {"clipEditor", std::move(clip)},
        {"notes", r.notes},
    };
    return detail::json_dump_pretty(doc, 0.0);
}

}  // namespace quor::jov
