// The AI V3 decision audit lab tab: eight inputs of the match AI audit director (override code, controller mode,
// carry pressure, through-ball cone, form, career load, anchor radius, runner count) as controls from the config's
// rows, its four summaries, the decision geometry staged in the stadium, its workspace group and the
// "apply_ai_v3_decision_audit" command. Its page is the column frame of the page kit.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/ai_v3_decision_audit_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (its config and what it shows).
struct AiV3AuditLab {
    jov::AiV3TacticalDecisionAuditDirector& director;
    jov::AiV3DecisionAuditGroupRecord& record;
};

/// The preset buttons' ids, in their order.
std::span<const std::string_view> ai_v3_audit_presets();

/// The payload of "apply_ai_v3_decision_audit": the group record's twenty values as the group writes them (the
/// settings as the director's evaluators read them, the derived values beside them).
std::string ai_v3_audit_payload(const jov::AiV3DecisionAuditGroupRecord& record);
/// The summary line (one text in both languages), the assignment id in eight upper-case hex digits.
std::string ai_v3_audit_summary(const jov::AiV3TacticalDecisionAuditDirector& director);
/// The left column's result line: kick context, shot role, drill reject and forced shot labels.
std::string ai_v3_audit_left_line(const jov::AiV3TacticalDecisionAuditDirector& director);
/// The right column's result line: keeper filter, style budget, duty with its ordinal, anchor authority.
std::string ai_v3_audit_right_line(const jov::AiV3TacticalDecisionAuditDirector& director);

/// Preset button: the director takes the preset, the group follows, the id is reported.
void press_ai_v3_audit_preset(const AiV3AuditLab& lab, AiV3AuditTabState& tab, std::size_t row, Language lang);
/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps ai_v3_audit_steps(const AiV3AuditLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the audit section and the decision profile and
/// adapter section, each with its sliders (from the config's rows) and its line; every slider copies at once.
lab::LabPage ai_v3_audit_page(const AiV3AuditLab& lab, AiV3AuditTabState& tab, const lab::LabLiveLink& link,
                              const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
