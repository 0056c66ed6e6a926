/*
 * Builds the match labs page and handles its presses. A press or control changes the director,
 * copy_match_labs captures that into the workspace record, and payload and route are then read
 * from the record. The measured slot and the status line live in the tab state instead, outside
 * the record. Two kinds of preset exist side by side: the lab kinds form the page's preset row,
 * and the gameplay presets have a combo of their own. Page actions refer to the director, record
 * and tab state, which must outlive the page.
 */
#include "editor/lab_tabs/match_labs_tab.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_page_context.h"
#include "editor/labs/match_labs_lab.h"
#include "engine/scene/staging_plan.h"
#include "jov/rules/match_ai/match_labs_diagnostics_director.h"
#include "jov/rules/match_ai/match_labs_fields.h"
#include "jov/workspace/jov_workspace.h"
#include "jov/workspace_groups/match_labs_route.h"

namespace quor::editor {
namespace {

using jov::MatchLabsDiagnosticsDirector;
using lab::LabText;
using lab::pick;

constexpr const auto& kMatchLabsFields = jov::kMatchLabsRecordFields;

// Taken from the slug tables, so the number of buttons and the range checks of the press functions
// follow when a table grows.
constexpr std::size_t kAuditCases = std::size(jov::kTacticalAuditCaseSlugs);
constexpr std::size_t kRunContexts = std::size(jov::kTacticalRunContextSlugs);

constexpr struct {
    LabText header{"JOV 2027 5 Native Match Labs, Role/Phase A/B & 10 Gameplay Presets (Sub-Tab 33)",
                   "JOV 2027 5 Yerel Maç Laboratuvarı, Rol/Faz A/B & 10 Oynanış Profili (Alt Sekme 33)"};
    // Both translations are filled from one argument list, so they must keep the same conversions
    // in the same order; only the words around them may differ.
    LabText summary{"Lab: %s · Case: %s · Steps: %d · Shot k=%.2f sigma=%.2f · Role Delta: %.2fm · Gate: %s",
                    "Lab: %s · Senaryo: %s · Adım: %d · Şut k=%.2f σ=%.2f · Rol Delta: %.2fm · Kapı: %s"};
    LabText stage{"Stage Lab in 3D", "3B Sahaya Lab Kur"};
    LabText section1{"1) Tactical-Phase Audit & Role-Profile A/B", "1) Taktik Faz Denetimi & Rol Profili A/B"};
    LabText audit_case{"Tactical audit case: ", "Taktik denetim vakası: "};
    LabText run_context{"Run-context gate: ", "Koşu bağlamı kapısı: "};
    LabText defensive{"Defense Role-Profile Mode (counter-outlet)", "Savunma Rol Profili Modu (counter-outlet)"};
    LabText players_in_box{"Players In Box", "Ceza Sahası Oyuncusu"};
    LabText speed{"Audit Speed (x)", "Denetim Hızı (x)"};
    LabText slot{"Measured Slot (0-10)", "Ölçüm Slotu (0-10)"};
    // The plus flag keeps the sign of a positive bias visible: 0.15 prints as "+0.15" and -0.15 as
    // "-0.15".
    const char* measurement = "%s -> %s | Delta %.2fm | PassBias %+.2f | Rev %d";
    LabText section2{"2) 10 Gameplay Lab Presets & Keeper/Shot Contract",
                     "2) 10 Oynanış Lab Profili & Kaleci/Şut Sözleşmesi"};
    LabText preset{"Gameplay Preset (10)", "Oynanış Profili (10)"};
    LabText applied{"Applied gameplay preset: ", "Oynanış profili uygulandı: "};
    LabText gk_line{"GK Line Distance Bias", "Kaleci Çizgi Sapması"};
    const char* input = "Buffer %dms · Charge %dms · Aim %.2f · Pace %.2f · Jockey %.2fm";
    const char* keeper = "GK Catch: %s · GK Dist: %s · Drag %.2fx · Curve %.2fx";
    LabText sync = lab::kSyncLabel;
    LabText open{"Open Native Match Lab", "Native Maç Labında Aç"};
} kMatchLabsText;

// The staged text ends with an open bracket, and the sixth entry, " markers)", supplies its close.
// Edit the two together.
constexpr lab::ColumnReports kMatchLabsReports{
    {"Active diagnostic lab: ", "Aktif teşhis laboratuvarı: "},
    {"Staged diagnostic lab in 3D stadium (", "3B stadyumda teşhis laboratuvarı sahnelendi ("},
    {"Synced Match Labs & Gameplay Preset to live QuorJOV", "Maç Lab & Oynanış Profili canlı QuorJOV'ye gönderildi"},
    {"Failed to save workspace", "Workspace diske yazılamadı"},
    {"Opened Native Match Lab: ", "Native Maç Labı açıldı: "},
    " markers)",
};

constexpr lab::LabColour kMatchLabsSummaryColour{0.98f, 0.82f, 0.36f, 1.0f};
constexpr lab::LabColour kLabKindColour{0.16f, 0.56f, 0.86f, 1.0f};
constexpr lab::LabColour kCaseColour{0.14f, 0.54f, 0.44f, 1.0f};
constexpr lab::LabColour kMatchLabsContextColour{0.46f, 0.36f, 0.72f, 1.0f};
constexpr float kMatchLabsSliderWidth = 180.0f;
constexpr float kPresetWidth = 220.0f;
constexpr float kGkLineWidth = 190.0f;

// The one source of the lab kind row, used for the button labels, the step presets and the public
// list, so a row number means the same kind in all three.
std::span<const std::string_view> lab_kind_slugs() { return jov::kNativeMatchLabSlugs; }

// These two are passed to row_labels as function pointers. They index without a check, so the row
// must already be below the table's count.
std::string_view case_slug(std::size_t row) { return jov::kTacticalAuditCaseSlugs[row]; }
std::string_view context_slug(std::size_t row) { return jov::kTacticalRunContextSlugs[row]; }

/// Button labels of a row of slugs, each under an id of its row: the audit case and the run context both have a
/// "wide" button, and one id for both would leave the second one unpressable.
std::vector<std::string> row_labels(std::size_t count, std::string_view (*slug)(std::size_t), std::string_view row_id) {
    std::vector<std::string> labels;
    // The slug "wide" becomes "wide##case" in one row and "wide##ctx" in the other: the same word
    // under two ids.
    for (std::size_t i = 0; i < count; ++i) labels.push_back(std::string(slug(i)) + "##" + std::string(row_id));
    return labels;
}

// Shared ending of the case, context and gameplay preset presses; the status is set for both
// languages, with the slug or label left untranslated.
void match_labs_report(MatchLabsTabState& tab, const LabText& opening, std::string_view slug, Language lang) {
    lab::set_status_in_both(tab.status, lab::StampPlace::Front, true, opening, std::string(slug), lang);
}

}  // namespace

// The steps refer to the caller's lab object itself, so they are valid only while it lives. The
// callers here build them inside the call that uses them and do not store them.
lab::ColumnLabSteps match_labs_steps(const MatchLabsLab& lab) {
    lab::ColumnLabSteps s;
    // In this lab a preset of the column steps is a lab kind; the gameplay preset is applied
    // separately, by choose_match_labs_preset.
    s.apply_preset = [&lab](std::string_view slug) { lab.director.apply_lab_kind(slug); };
    s.copy = [&lab] { copy_match_labs(lab); };
    s.stage = [&lab](Scene& scene) { return apply_staging_plan(scene, lab.director.staging_plan()); };
    s.payload = [&lab] { return match_labs_payload(lab.record); };
    s.route = [&lab] { return jov::build_match_lab_route(jov::group_form(kMatchLabsFields, lab.record)); };
    s.command = "apply_match_labs";
    s.reports = &kMatchLabsReports;
    s.presets = lab_kind_slugs();
    return s;
}

std::span<const std::string_view> match_lab_kind_slugs() { return lab_kind_slugs(); }

// The record is filled by its own capture function and not by the kit's config copy; every change
// meant for payload or route has to pass through here.
void copy_match_labs(const MatchLabsLab& lab) { jov::capture_match_labs_record(lab.director, lab.record); }

std::string match_labs_payload(const jov::MatchLabsRecord& record) {
    return lab::rows_payload(kMatchLabsFields, record);
}

// The slot is a parameter because it belongs to the tab, not the director. The measurement is run
// for that slot on each call, so the role delta here agrees with the measurement line when both
// get the same slot.
std::string match_labs_summary(const MatchLabsDiagnosticsDirector& d, std::int32_t measured_slot, Language lang) {
    const jov::GameplayLabPreset& preset = jov::find_gameplay_lab_preset(d.gameplay_preset);
    const jov::TacticalRunContextGate gate = d.evaluate_active_run_context_gate();
    const jov::RoleProfileMeasurement m = d.run_role_profile_ab_measurement(measured_slot);
    const std::string lab_slug(jov::native_match_lab_slug(d.lab_kind));
    const std::string case_text(jov::tactical_audit_case_slug(d.audit_case));
    // The picked text is copied into a std::string to obtain a terminated format; that temporary
    // lives until format_text has returned.
    return lab::format_text(std::string(pick(kMatchLabsText.summary, lang)).c_str(), lab_slug.c_str(),
                            case_text.c_str(), jov::compute_tactical_audit_regulation_steps(d.target_speed),
                            preset.human_shot_margin_k, preset.human_shot_sigma_scale, m.target_delta_m,
                            gate.ready_to_freeze ? "READY" : "WAIT");
}

std::string match_labs_measurement_line(const MatchLabsDiagnosticsDirector& d, std::int32_t measured_slot) {
    const jov::RoleProfileMeasurement m = d.run_role_profile_ab_measurement(measured_slot);
    return lab::format_text(kMatchLabsText.measurement, m.baseline_role.c_str(), m.variant_role.c_str(),
                            m.target_delta_m, m.pass_bias_delta, m.variant_count);
}

std::string match_labs_input_line(const MatchLabsDiagnosticsDirector& d) {
    const jov::GameplayLabPreset& p = jov::find_gameplay_lab_preset(d.gameplay_preset);
    // The casts to int match the %d conversions; the other three values are printed as floating
    // point numbers.
    return lab::format_text(kMatchLabsText.input, static_cast<int>(p.input_buffer_ms),
                            static_cast<int>(p.shot_charge_ms), p.aim_assist, p.pace, p.jockey_distance_m);
}

std::string match_labs_keeper_line(const MatchLabsDiagnosticsDirector& d) {
    const jov::GameplayLabPreset& p = jov::find_gameplay_lab_preset(d.gameplay_preset);
    // The two bias texts are temporaries that last to the end of this statement, long enough for
    // their c_str pointers. The function takes no language, so the line is the same in both.
    return lab::format_text(kMatchLabsText.keeper, jov::format_keeper_catch_bias_tr(d.gk_catch_bias).c_str(),
                            jov::format_keeper_distribution_bias_tr(d.gk_distribution_bias).c_str(), p.ball_drag_scale,
                            p.ball_curve_scale);
}

void press_match_lab_kind(const MatchLabsLab& lab, MatchLabsTabState& tab, std::size_t row, Language lang) {
    lab::press_column_preset(match_labs_steps(lab), tab.status, row, lang);
}

void press_match_labs_case(const MatchLabsLab& lab, MatchLabsTabState& tab, std::size_t row, Language lang) {
    // A row past the table leaves director, record and status as they were. The check must come
    // before case_slug, which reads the table unchecked.
    if (row >= kAuditCases) return;
    lab.director.audit_case = jov::tactical_audit_case_from_slug(case_slug(row));
    // Copied after the assignment, so the record holds the new case by the time the status reports
    // it.
    copy_match_labs(lab);
    match_labs_report(tab, kMatchLabsText.audit_case, case_slug(row), lang);
}

void press_match_labs_context(const MatchLabsLab& lab, MatchLabsTabState& tab, std::size_t row, Language lang) {
    // The same bound rule as for the audit case, but against the context table, whose length is
    // counted separately.
    if (row >= kRunContexts) return;
    lab.director.run_context = jov::tactical_run_context_from_slug(context_slug(row));
    copy_match_labs(lab);
    match_labs_report(tab, kMatchLabsText.run_context, context_slug(row), lang);
}

void choose_match_labs_preset(const MatchLabsLab& lab, MatchLabsTabState& tab, std::size_t row, Language lang) {
    const auto presets = jov::all_gameplay_lab_presets();
    if (row >= presets.size()) return;
    // Presets are applied by label, the same text the page compares with gameplay_preset to find
    // the selected combo row.
    lab.director.apply_gameplay_preset(presets[row].label);
    copy_match_labs(lab);
    match_labs_report(tab, kMatchLabsText.applied, presets[row].label, lang);
}

void change_match_labs_input(const MatchLabsLab& lab) { copy_match_labs(lab); }

// Assembles the frame by hand: header, summary, status and preset row first, then the two
// sections, then the three actions. Callbacks copy the lab, a set of references, but hold the tab
// by reference, so the tab state must outlive the returned page.
lab::LabPage match_labs_page(const MatchLabsLab& lab, MatchLabsTabState& tab, const lab::LabLiveLink& link,
                             const lab::LabStageTarget& target, Language tr) {
    MatchLabsDiagnosticsDirector& d = lab.director;
    lab::LabPage page;
    page.header = {std::string(pick(kMatchLabsText.header, tr)), lab::LineStyle::Coloured, lab::kColumnHeaderColour};
    page.summary.push_back(
        {match_labs_summary(d, tab.measured_slot, tr), lab::LineStyle::Coloured, kMatchLabsSummaryColour});
    page.status = tab.status;
    page.presets.labels.assign(lab_kind_slugs().begin(), lab_kind_slugs().end());
    // The enum value serves directly as the row number, so the order of the lab kinds must match
    // their slug table. The case and context rows below rely on the same match.
    page.presets.current = static_cast<std::size_t>(d.lab_kind);
    page.presets.pick = [lab, &tab, tr](std::size_t row) { press_match_lab_kind(lab, tab, row, tr); };
    const auto copy = [lab] { change_match_labs_input(lab); };

    lab::PageItems& audit = page.section(std::string(pick(kMatchLabsText.section1, tr)), lab::kFirstHeadingColour);
    audit.small_button_row(row_labels(kAuditCases, case_slug, "case"),
                           [lab, &tab, tr](std::size_t row) { press_match_labs_case(lab, tab, row, tr); },
                           static_cast<std::size_t>(d.audit_case), kCaseColour);
    audit.small_button_row(
        row_labels(kRunContexts, context_slug, "ctx"),
        [lab, &tab, tr](std::size_t row) { press_match_labs_context(lab, tab, row, tr); },
        static_cast<std::size_t>(d.run_context), kMatchLabsContextColour);
    // The control is bound to the director's field, so the copy action needs no value: it captures
    // whatever the field then holds.
    audit.check(std::string(pick(kMatchLabsText.defensive, tr)), d.role_profile_defensive, copy);
    audit.width(kMatchLabsSliderWidth)
        .slider_int(std::string(pick(kMatchLabsText.players_in_box, tr)), d.players_in_box, 1, 10, "%d", copy);
    audit.width(kMatchLabsSliderWidth)
        .slider_int(std::string(pick(kMatchLabsText.speed, tr)), d.target_speed, 1, 24, "%d", copy);
    // The one slider without a copy action: the slot is tab state and not part of the record. It
    // still alters the summary and the measurement line at the next build.
    audit.width(kMatchLabsSliderWidth).slider_int(std::string(pick(kMatchLabsText.slot, tr)), tab.measured_slot, 0, 10);
    audit.dim(match_labs_measurement_line(d, tab.measured_slot));

    lab::PageItems& gameplay = page.section(std::string(pick(kMatchLabsText.section2, tr)), lab::kSecondHeadingColour);
    std::vector<std::string> names;
    // Stays empty when no label equals the director's preset; the combo is still given the current
    // preset's name as its text.
    std::optional<std::size_t> selected;
    for (const jov::GameplayLabPreset& p : jov::all_gameplay_lab_presets()) {
        // Read before the name is added, so the size equals the row about to be filled: a match on
        // the third preset gives 2.
        if (p.label == d.gameplay_preset) selected = names.size();
        names.emplace_back(p.label);
    }
    gameplay.width(kPresetWidth)
        .combo(std::string(pick(kMatchLabsText.preset, tr)), d.gameplay_preset, std::move(names), selected,
               [lab, &tab, tr](std::size_t row) { choose_match_labs_preset(lab, tab, row, tr); });
    gameplay.width(kGkLineWidth)
        .slider(std::string(pick(kMatchLabsText.gk_line, tr)), d.gk_line_distance_bias, -2.0f, 2.0f, "%.2f", copy);
    gameplay.dim(match_labs_input_line(d));
    gameplay.dim(match_labs_keeper_line(d));

    // The init capture makes a plain copy of the target. Capturing the const reference by name
    // would give a const member, which even a mutable lambda could not change.
    page.action(std::string(pick(kMatchLabsText.stage, tr)), [lab, &tab, target = target, tr]() mutable {
        lab::stage_column_lab(match_labs_steps(lab), tab.status, target, tr);
    });
    // The link is copied into the action, so it does not depend on the caller's argument when the
    // button is pressed later.
    page.action(std::string(pick(kMatchLabsText.sync, tr)),
                [lab, &tab, link, tr] { lab::sync_column_lab(match_labs_steps(lab), tab.status, link, tr); });
    page.action(std::string(pick(kMatchLabsText.open, tr)),
                [lab, &tab, link, tr] { lab::open_column_lab(match_labs_steps(lab), tab.status, link, tr); });
    return page;
}

void labs::MatchLabsModule::page(LabPageContext& ctx, lab::LabPage& page) {
    // Replaces the whole page passed in, including anything already on it. The temporary lab may
    // end with this statement because the page's callbacks hold their own copies.
    page = match_labs_page(MatchLabsLab{director, ctx.workspace.match_labs}, tab, ctx.link, ctx.stage,
                           ctx.language);
}

}  // namespace quor::editor
