// The pad roster, action trace and replay authority lab tab: the two-seat local pad roster with its keyboard mode and
// stall watchdog, the action trace version 2 with its aim-stick check, the literature realism composite and the
// replay authority schema of the pad trace director; the pad dock, reticle, realism pillars and authority gate staged
// in the stadium, its workspace group and the "apply_pad_trace_realism" command. Column layout of the lab kit.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/pad_trace_realism_lab.h"
#include "jov/rules/match_physics/pad_trace_realism_director.h"

namespace quor::jov {
struct PadTraceRealismAuthorityConfig;
struct PadTraceShown;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct PadTraceLab {
    jov::PadTraceRealismAuthorityDirector& director;
    jov::PadTraceRealismAuthorityConfig& record;  ///< the settings as the workspace group holds them
    jov::PadTraceShown& shown;                    ///< what the lab shows of them there
};

/// The summary's header colour, a greener cyan than the other column tabs'.
inline constexpr lab::LabColour kPadTraceHeaderColour{0.30f, 0.92f, 1.00f, 1.0f};

/// The summary (one text in both languages): keyboard mode, watchdog, trace, aim stick, realism score, replay model.
std::string pad_trace_summary(const jov::PadTraceRealismAuthorityDirector& director);
/// The trace's fixed recording limits.
std::string pad_trace_limits_line();
/// The realism reference's and replay's fixed counts.
std::string pad_trace_metrics_line();

/// The payload of "apply_pad_trace_realism": the group's twelve values as it writes them.
std::string pad_trace_payload(const jov::PadTraceRealismAuthorityConfig& record, const jov::PadTraceShown& shown);

/// Preset button of the row; a row past the buttons does nothing.
void press_pad_trace_preset(const PadTraceLab& lab, PadTraceTabState& tab, std::size_t row, Language lang);
/// A check box or slider moved or an action ran: the group takes the director's config and evaluates the shown
/// values afresh.
void change_pad_trace_input(const PadTraceLab& lab);
/// Stage button; returns how many entities were placed.
std::size_t stage_pad_trace(const PadTraceLab& lab, PadTraceTabState& tab, lab::LabStageTarget& target, Language lang);
/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps pad_trace_steps(const PadTraceLab& lab);

/// The page: the column frame (presets, stage, sync, open) around the pad roster and trace section (the seats' check
/// boxes, its sliders, the trace limits) and the realism and authority section (its sliders, the fixed counts).
lab::LabPage pad_trace_page(const PadTraceLab& lab, PadTraceTabState& tab, const lab::LabLiveLink& link,
                            const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
