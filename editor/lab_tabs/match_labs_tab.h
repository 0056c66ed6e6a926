// The match labs, role and phase A/B lab tab: the five native match labs, the tactical audit case and run
// context, the defensive role-profile mode and its A/B measurement, the ten gameplay lab presets with their shot,
// input and keeper contract, the lab markers staged in the stadium, its workspace group and the
// "apply_match_labs" command. Its page is built as data (editor/lab_tabs/lab_page.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/match_labs_lab.h"

namespace quor::jov {
class MatchLabsDiagnosticsDirector;
struct MatchLabsRecord;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct MatchLabsLab {
    jov::MatchLabsDiagnosticsDirector& director;
    jov::MatchLabsRecord& record;  ///< its workspace group record
};

/// The lab kinds' slugs in the order of their buttons.
std::span<const std::string_view> match_lab_kind_slugs();

/// Copies the director's settings into the group record (jov::capture_match_labs_record; the measured slot is the
/// tab's own).
void copy_match_labs(const MatchLabsLab& lab);
/// The payload of "apply_match_labs": the record's rows as the group writes them.
std::string match_labs_payload(const jov::MatchLabsRecord& record);

/// The summary line: lab, case, regulation steps, the active preset's shot contract, the measurement's target delta
/// and the run-context gate ("READY"/"WAIT").
std::string match_labs_summary(const jov::MatchLabsDiagnosticsDirector& director, std::int32_t measured_slot,
                               Language lang);
/// "baseline -> variant | Delta …m | PassBias … | Rev …" of the measurement at the slot.
std::string match_labs_measurement_line(const jov::MatchLabsDiagnosticsDirector& director, std::int32_t measured_slot);
/// The active preset's input line: buffer, charge, aim, pace and jockey distance.
std::string match_labs_input_line(const jov::MatchLabsDiagnosticsDirector& director);
/// The keeper biases in Turkish words and the active preset's ball drag and curve.
std::string match_labs_keeper_line(const jov::MatchLabsDiagnosticsDirector& director);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps match_labs_steps(const MatchLabsLab& lab);
/// Lab-kind button `row`: the lab becomes active, the group follows, the slug is reported.
void press_match_lab_kind(const MatchLabsLab& lab, MatchLabsTabState& tab, std::size_t row, Language lang);
/// Audit-case button `row` (settled, wide, counter, offside-line); other rows change nothing.
void press_match_labs_case(const MatchLabsLab& lab, MatchLabsTabState& tab, std::size_t row, Language lang);
/// Run-context button `row` (wide, wide-loose, central); other rows change nothing.
void press_match_labs_context(const MatchLabsLab& lab, MatchLabsTabState& tab, std::size_t row, Language lang);
/// Gameplay preset combo item `row` (catalogue order): the preset by its display name; other rows change nothing.
void choose_match_labs_preset(const MatchLabsLab& lab, MatchLabsTabState& tab, std::size_t row, Language lang);
/// A control bound to a director field changed: the copy.
void change_match_labs_input(const MatchLabsLab& lab);

/// The page: the lab kinds as presets (the active one highlighted), the audit and role section, the gameplay preset
/// and keeper section, then the stage, sync and open actions.
lab::LabPage match_labs_page(const MatchLabsLab& lab, MatchLabsTabState& tab, const lab::LabLiveLink& link,
                             const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
