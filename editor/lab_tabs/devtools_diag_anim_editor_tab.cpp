/*
 * Turns one director and its workspace group record into a lab page, with controls that write into
 * the director's config and buttons that act on both. The record changes when a copy runs: the
 * preset, offset and frame buttons change the director first, then copy, then report in
 * tab.status. Send and open hand the copy to the kit as a callback, because payload and route are
 * read from the record. Staging and the audit work from the director and leave the record as it
 * was. The texts and summary lines are taken while the page is built, so what a button changes
 * appears with the next build.
 */
#include "editor/lab_tabs/devtools_diag_anim_editor_tab.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/devtools_diag_anim_editor_lab.h"
#include "editor/labs/lab_page_context.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_director.h"
#include "jov/rules/presentation_labs/devtools_diag_anim_editor_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/devtools_diag_anim_editor_route.h"

namespace quor::editor {
namespace {

using DevtoolsDiagAnimEditorDirector = jov::DevtoolsDiagAnimEditorDirector;
// A reference to the shared table, so the controls, the payload and the route in this tab work
// from the same rows without a copy of them.
constexpr const auto& kDevtoolsDiagAnimEditorFields = jov::kDevtoolsDiagAnimEditorFields;

constexpr std::string_view kDevtoolsDiagAnimEditorCommand = "apply_devtools_diag_anim_editor";

// The position in this array is the phase number: the picked row is cast straight to the stored
// phase. Swapping the two texts would store 1 for the entry labelled 0.
constexpr std::string_view kDevtoolsDiagAnimEditorPhases[] = {"SettledDefense (0)", "DefensiveTransition (1)"};

// One constant object of an unnamed type. A \x escape takes in as many hex digits as follow it, so
// the space after \xB7 in the header is needed: without it the 6 and 5 of "65." would be read as
// part of the escape.
constexpr struct {
    std::string_view header = "TARIHI Wave 110 \xC2\xB7 65. Alt Sekme \xE2\x98\x85 \xE2\x80\x94 F8 Animasyon Tuning, F9 "
                              "Gelismis Debug, Canli Savunma Denetimi & 14-Parca C++ Klip Editoru";
    std::string_view sources = "NativeAnimationTuningPanel (1,754L) + AdvancedMatchDebugPanel (1,752L) + "
                               "liveTacticDiagnosticsPublisher (1,602L) + cppAnimationEditor (1,421L) = 6,529L!";
    std::string_view section1 = "1. F8 Animasyon Tuning & 14-Parca C++ Klip Editoru";
    std::string_view section2 = "2. F9 Gelismis Debug & Canli Savunma Denetimi";
    std::string_view offset = "+2.5 deg (Undo Kaydet)";
    std::string_view frame = "Kare Ilerlet (+1 Wrap)";
    std::string_view audit = "QUORDDAE1 Denetimi Kos";
} kDevtoolsDiagAnimEditorText;

constexpr lab::LabColour kDevtoolsDiagAnimEditorHeaderColour{0.98f, 0.82f, 0.32f, 1.0f};
constexpr lab::LabColour kDevtoolsDiagAnimEditorSection1Colour{0.55f, 0.88f, 1.0f, 1.0f};
constexpr lab::LabColour kDevtoolsDiagAnimEditorSection2Colour{0.95f, 0.78f, 0.42f, 1.0f};

/// A combo over fixed texts showing `shown`; `pick` receives the row picked.
void fixed_combo(lab::PageItems& items, std::string label, std::size_t shown, std::span<const std::string_view> texts,
                 std::function<void(std::size_t)> pick) {
    // Reads texts[shown] without a check, so the caller must pass a valid row; shown_defense_phase
    // gives 0 or 1 for the two phase texts. The callback keeps the span, not the texts, so the
    // array behind it has to outlive the page, as a namespace constant does.
    items.combo(std::move(label), std::string(texts[shown]), std::vector<std::string>(texts.begin(), texts.end()), shown,
                [texts, pick = std::move(pick)](std::size_t row) {
                    // A row past the end is dropped here, so `pick` can use its argument as an
                    // index or a phase without testing it again.
                    if (row < texts.size()) pick(row);
                });
}
/// The config into the group (every action but the stage and the audit ends with it).
void copy_devtools_diag(const DevtoolsDiagLab& lab) { lab::copy_config(lab.director, lab.record); }

}  // namespace

// Reads the record and not the director, so a control edit is missing from the payload until a
// copy has run.
std::string devtools_diag_payload(const jov::DevtoolsDiagAnimEditorConfig& record) {
    return lab::rows_payload(kDevtoolsDiagAnimEditorFields, record);
}

// Fetches the four summaries into locals, which keeps the strings behind the c_str() pointers
// alive while the lines are formatted. The third line joins two sources: the audit's figures and
// the clip editor's, with the frame total taken from the config. The "/32" is fixed text, so it
// must be changed by hand if the undo limit changes.
std::array<std::string, 3> devtools_diag_summary_lines(const DevtoolsDiagAnimEditorDirector& d) {
    const jov::TuningPanelSummary t = d.active_tuning_summary();
    const jov::DebugPanelSummary g = d.active_debug_summary();
    const jov::DefenseAuditSummary a = d.active_defense_audit_summary();
    const jov::ClipEditorSummary e = d.active_clip_editor_summary();
    return {
        lab::format_text("F8 Tuning: clip=%s (%s) | pair=%d (writes=%d) | vis=%.1f deg | undo=%d/32 | act=%d",
                         t.visible_clip_key.c_str(), t.clip_source_label.c_str(), t.mirrored_pair_joint,
                         t.symmetry_write_count, t.visible_axis_deg, t.undo_depth, t.total_activity),
        lab::format_text("F9 Debug: %s \xC2\xB7 %s \xC2\xB7 %s | Banner=[%s] %s", g.function_label.c_str(),
                         g.task_label.c_str(), g.phase_label.c_str(), g.save_banner_kind.c_str(),
                         g.save_banner_text.c_str()),
        lab::format_text("Defense Audit: %s (steps=%d, %s) | wShape=%.1f | wWidth=%.1f | Editor: %d/%d env=%.2f (%.2fx)",
                         a.sample_admitted ? "ADMITTED" : "GATED", a.elapsed_native_steps, a.phase_label.c_str(),
                         a.weighted_shape_error, a.weighted_width_error, e.current_frame, d.config.frame_count,
                         e.envelope_weight, e.effective_speed),
    };
}

std::optional<std::size_t> devtools_diag_current_preset(const DevtoolsDiagAnimEditorDirector& d) {
    return lab::preset_index(DevtoolsDiagAnimEditorDirector::available_presets(), d.config.preset_id);
}

// Works in one direction: the tuning flags overwrite the editor's pair. A value set on the editor
// flags alone therefore lasts until the next page build at most.
void follow_tuning_flags(DevtoolsDiagAnimEditorDirector& d) {
    d.config.editor_mirrored_view = d.config.tuning.mirrored_view;
    d.config.editor_symmetry_write = d.config.tuning.symmetry_pair_write;
}

// Phase 1 gives row 1, while 0, 2 or -1 give row 0. The result is thus a valid index into the two
// phase texts even when the config holds another number.
std::size_t shown_defense_phase(std::int32_t phase) { return phase == 1 ? 1 : 0; }

// Writes the two fields together so that the sampled phase matches the wanted one after a pick. It
// makes no copy, so the record keeps the old phase until a button or action copies.
void choose_defense_phase(DevtoolsDiagAnimEditorDirector& d, std::int32_t phase) {
    d.config.defense_phase = phase;
    d.config.sample_phase = phase;
}

void press_devtools_diag_preset(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab, std::size_t row) {
    const auto ids = DevtoolsDiagAnimEditorDirector::available_presets();
    // A row outside the preset list leaves the director, the record and the status untouched.
    if (row >= ids.size()) return;
    lab.director.apply_preset(ids[row]);
    // Has to follow apply_preset, or the record would receive the settings from before the press.
    copy_devtools_diag(lab);
    lab::set_table_preset_status(tab.status, ids[row]);
}

void record_devtools_offset(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab) {
    // The argument is the step added by one press, in degrees, and must agree with the button text
    // "+2.5 deg", which is a separate constant.
    lab.director.record_tuning_edit(2.5);
    copy_devtools_diag(lab);
    // Reads the depth after the edit, so the report includes the press just made: a depth of 5
    // reads "undo=5/32".
    lab::set_table_status(tab.status, "\xE2\x9C\x93 FK ofset kaydedildi", " undo=" + std::to_string(lab.director.config.tuning.undo_depth) + "/32");
}

void step_devtools_frame(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab) {
    lab.director.step_editor_frame(1);
    copy_devtools_diag(lab);
    // Both numbers come from the config after the step, so a step that wraps reports the frame it
    // landed on.
    lab::set_table_status(tab.status, "\xE2\x9C\x93 Klip karesi",
           " frame=" + std::to_string(lab.director.config.current_frame) + "/" +
               std::to_string(lab.director.config.frame_count));
}

std::size_t stage_devtools_diag(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab, Scene& scene) {
    // The plan comes from the director, so control edits that have not been copied yet are staged
    // too.
    const std::size_t placed = apply_staging_plan(scene, lab.director.staging_plan());
    lab::set_table_stage_status(tab.status, DevtoolsDiagAnimEditorDirector::kSceneTag, placed);
    return placed;
}

lab::LabSendOutcome send_devtools_diag(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab,
                                       const lab::LabLiveLink& link) {
    // The payload is passed as a callback because an argument string would be built before
    // send_lab starts, and so before the copy, and would carry the record's old values. Both
    // callbacks capture by reference and are valid for the duration of this call.
    const lab::LabSendOutcome sent = lab::send_lab(
        link, kDevtoolsDiagAnimEditorCommand, [&] { copy_devtools_diag(lab); },
        [&] { return devtools_diag_payload(lab.record); });
    lab::set_table_send_status(
        tab.status,
        " DUDUDER_IZIVOVEZO_V1.devtoolsDiagAnimEditor + " + std::string(kDevtoolsDiagAnimEditorCommand) + " gonderildi",
        sent);
    return sent;
}

std::string open_devtools_diag(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab, const lab::LabLiveLink& link) {
    // Same pattern as the send: the route is built inside a callback so that it can read the
    // record after the copy. It uses the same field table as the payload.
    const std::string route = lab::open_lab_route(
        link, [&] { copy_devtools_diag(lab); },
        [&] {
            return jov::build_devtools_diag_anim_editor_route(
                jov::group_form(kDevtoolsDiagAnimEditorFields, lab.record));
        });
    lab::set_table_route_status(tab.status, route);
    return route;
}

bool audit_devtools_diag(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab) {
    const jov::DevtoolsDiagAnimEditorAuditReport audit = lab.director.run_audit();
    // The line count and the banner kind are reported on a pass and on a warning alike; the result
    // changes just the leading text.
    lab::set_table_status(tab.status, audit.all_checks_passed ? "\xE2\x9C\x93 QUORDDAE1 GECTI" : "! QUORDDAE1 UYARI",
           " " + std::to_string(audit.total_source_lines_ported) + " satir \xC2\xB7 banner=" + audit.debug.save_banner_kind);
    return audit.all_checks_passed;
}

// The handlers stored in the page copy `lab`, but that copies two references, and they hold `tab`
// by reference as well. The director, the record and the tab state must therefore outlive the
// returned page.
lab::LabPage devtools_diag_page(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target) {
    DevtoolsDiagAnimEditorDirector& d = lab.director;
    jov::DevtoolsDiagAnimEditorConfig& c = d.config;
    // Runs before the controls and summaries are built, so tuning flags changed by a preset since
    // the last build are already in the editor's pair when they are read.
    follow_tuning_flags(d);
    lab::LabPage page;
    lab::table_page_top(page, kDevtoolsDiagAnimEditorText.header, kDevtoolsDiagAnimEditorHeaderColour,
                        kDevtoolsDiagAnimEditorText.sources, tab.status,
                        DevtoolsDiagAnimEditorDirector::available_presets(), devtools_diag_current_preset(d),
                        [lab, &tab](std::size_t row) { press_devtools_diag_preset(lab, tab, row); });

    // The controls write the director (the clip editor follows the mirror and symmetry flags at once); the push and
    // the buttons and actions copy it into the group. The phase combo shows labels of its own.
    const lab::PageAction follow = [&d] { follow_tuning_flags(d); };
    // The page takes no language argument, so the field rows are asked for in English whatever
    // language the editor uses.
    const Language en = Language::English;
    lab::PageItems& tuning =
        page.section(std::string(kDevtoolsDiagAnimEditorText.section1), kDevtoolsDiagAnimEditorSection1Colour);
    tuning.controls(
        kDevtoolsDiagAnimEditorFields, c, en,
        {"tuning.panelOpen", "tuning.targetKind", "tuning.activeJoint", "tuning.activeAxis", "tuning.jointOffsetDeg"});
    // This row and the next stand apart from the list above because they carry the `follow`
    // action, which the other tuning rows do not need.
    tuning.controls(kDevtoolsDiagAnimEditorFields, c, en, {"tuning.mirroredView"}, follow);
    tuning.same_line().controls(kDevtoolsDiagAnimEditorFields, c, en, {"tuning.symmetryPairWrite"}, follow);
    tuning.button(std::string(kDevtoolsDiagAnimEditorText.offset), [lab, &tab] { record_devtools_offset(lab, tab); });
    tuning.same_line().button(std::string(kDevtoolsDiagAnimEditorText.frame),
                              [lab, &tab] { step_devtools_frame(lab, tab); });
    // The work on `tuning` is finished before this second section is added, so nothing depends on
    // the first reference staying valid while the page grows.
    lab::PageItems& debug =
        page.section(std::string(kDevtoolsDiagAnimEditorText.section2), kDevtoolsDiagAnimEditorSection2Colour);
    debug.controls(kDevtoolsDiagAnimEditorFields, c, en,
                   {"debug.panelOpen", "debug.functionCode", "debug.phaseCode", "debug.naturalnessEnabled",
                    "debug.naturalnessStyle", "debug.profileDirty"});
    debug.same_line().controls(kDevtoolsDiagAnimEditorFields, c, en, {"debug.profileConflict"});
    debug.separator();
    debug.controls(kDevtoolsDiagAnimEditorFields, c, en, {"defenseAuditEnabled"});
    // The stored phase passes through shown_defense_phase first, since fixed_combo indexes its
    // texts unchecked. The pick handler writes the director without copying.
    fixed_combo(debug, "Defense Audit Phase", shown_defense_phase(c.defense_phase), kDevtoolsDiagAnimEditorPhases,
                [&d](std::size_t phase) { choose_defense_phase(d, static_cast<std::int32_t>(phase)); });
    debug.controls(kDevtoolsDiagAnimEditorFields, c, en, {"diagnosticStep"});

    for (const std::string& line : devtools_diag_summary_lines(d)) page.results.line(line);
    // The init capture makes a non-const copy of the target; a plain capture of the const
    // reference would stay const even in a mutable lambda. The copy also frees the handler from
    // the lifetime of the parameter.
    page.action(std::string(lab::kTableStageLabel), [lab, &tab, target = target]() mutable {
        lab::stage_on_loaded_scene(target, [&](Scene& scene) { return stage_devtools_diag(lab, tab, scene); });
    });
    // The link is copied into the handler, as it arrives here by reference. The returned outcome
    // can be dropped because send_devtools_diag has already put it in the status.
    page.action(std::string(lab::kTableSendLabel), [lab, &tab, link] { send_devtools_diag(lab, tab, link); });
    page.action(std::string(lab::kTableOpenLabel), [lab, &tab, link] { open_devtools_diag(lab, tab, link); });
    page.action(std::string(kDevtoolsDiagAnimEditorText.audit), [lab, &tab] { audit_devtools_diag(lab, tab); });
    return page;
}

// `lab` is a local, yet the handlers may run after this call: they hold copies whose references
// lead to the module's director and the workspace group. The assignment replaces whatever the page
// held before.
void labs::DevtoolsDiagAnimEditorModule::page(LabPageContext& ctx, lab::LabPage& page) {
    const DevtoolsDiagLab lab{director, ctx.workspace.devtools_diag_anim_editor};
    page = devtools_diag_page(lab, tab, ctx.link, ctx.stage);
}

}  // namespace quor::editor
