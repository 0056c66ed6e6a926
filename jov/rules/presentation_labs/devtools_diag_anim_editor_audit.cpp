// The dev-tools lab's self audit: the four tool summaries, six invariant checks and the "QUORDDAE1"
// document.
#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"

namespace quor::jov {
namespace {

// Added only when no check failed. The line count in this text repeats total_source_lines_ported,
// so the two have to change together.
constexpr std::string_view kPassNote = "all_6529L_devtools_diag_anim_editor_invariants_verified";

}  // namespace

// Fills the four summaries first, since the checks read the report rather than the settings. The
// preset id names the last preset applied, so the settings may have been edited since.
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
    // Each condition is evaluated while this array is built, so the report must be complete by
    // now. The unsigned casts let one comparison catch both ends: a depth of -1 becomes 4294967295
    // and exceeds 32. The envelope limit leaves 1e-9 for rounding above 1.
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
    // Every failure is recorded, not just the first, and the notes keep the order of the table.
    for (const Check& check : checks) {
        if (check.failed) report.notes.emplace_back(check.note);
    }
    // The verdict has to be taken before the pass note is added, because it rests on the list
    // being empty.
    report.all_checks_passed = report.notes.empty();
    if (report.all_checks_passed) report.notes.emplace_back(kPassNote);
    return report;
}

// Audits the current settings once and builds all groups from that one report. The fallback report
// is made on the first call and kept; it comes from run_audit, not from this method, so there is
// no recursion.
std::string DevtoolsDiagAnimEditorDirector::run_audit_json() const {
    const DevtoolsDiagAnimEditorAuditReport r = run_audit();
    // A number that is not finite (only from a direct field write) is written as the default preset's
    // value, which is what a reader would store for it.
    static const DevtoolsDiagAnimEditorAuditReport kDefaults = DevtoolsDiagAnimEditorDirector{}.run_audit();

    const TuningPanelSummary& t = r.tuning;
    const DebugPanelSummary& d = r.debug;
    const DefenseAuditSummary& a = r.defense_audit;
    const DefenseAuditSummary& da = kDefaults.defense_audit;
    const ClipEditorSummary& c = r.clip_editor;
    const ClipEditorSummary& dc = kDefaults.clip_editor;
    nlohmann::json tuning = nlohmann::json::object(), debug = nlohmann::json::object(),
                   defense = nlohmann::json::object(), clip = nlohmann::json::object();
    put_fields(kDevtoolsDiagAnimEditorTuningPanelFields, t, kDefaults.tuning, tuning);
    // This group is written without a fallback record, unlike the other three.
    put_fields(kDevtoolsDiagAnimEditorDebugPanelFields, d, debug);
    put_fields(kDevtoolsDiagAnimEditorDefenseAuditFields, a, da, defense);
    put_fields(kDevtoolsDiagAnimEditorClipEditorFields, c, dc, clip);
    // The groups are moved into the document, so the four locals must not be read afterwards.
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
