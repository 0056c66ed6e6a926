// The live match runtime lab tab: the live AI manager's V2/V3 cadence and command journal, the broadcast camera
// with the goal celebration and inside-goal net shake, live tactics with the W12 substitution board and the
// owner lock, and the 16-step match tutorial; the four summaries, a scene preview, the QUORLMRT1 audit, its
// workspace group and the "apply_live_match_runtime" command. Collapsing layout of the lab kit.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/live_match_runtime_lab.h"

namespace quor::jov {
class LiveMatchRuntimeDirector;
struct LiveMatchRuntimeConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct LiveMatchRuntimeLab {
    jov::LiveMatchRuntimeDirector& director;
    jov::LiveMatchRuntimeConfig& record;
};

/// The payload of "apply_live_match_runtime": the config's payload rows, as the group writes them.
std::string live_match_runtime_payload(const jov::LiveMatchRuntimeConfig& record);
/// The summary line (one text in both languages): manager, camera, tactics and tutorial.
std::string live_match_runtime_summary(const jov::LiveMatchRuntimeDirector& director);
/// The result lines of the four sections, in order.
std::array<std::string, 4> live_match_runtime_lines(const jov::LiveMatchRuntimeDirector& director);
/// The index of the current preset's button, if the director's preset id is one of them.
std::optional<std::size_t> live_match_runtime_current_preset(const jov::LiveMatchRuntimeDirector& director);

/// Preset button `row`: apply, copy, report.
void press_live_match_runtime_preset(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab, std::size_t row,
                                     Language lang);
/// "Advance +50 Steps": the manager steps on, the copy, the new step reported.
void advance_live_match_runtime(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab, Language lang);
/// "Queue W12 Sub (#10->#23)": the substitution unless the owner lock blocks it, the copy, the report (ok only
/// when queued). Whether it was queued.
bool queue_live_match_runtime_sub(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab, Language lang);
/// Stage button: the stadium unless a football venue is loaded, the live view off, the preview, the copy; how many
/// were placed.
std::size_t stage_live_match_runtime(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab,
                                     lab::LabStageTarget& target, Language lang);
/// Audit button: the audit's verdict, after the copy. Whether it passed.
bool audit_live_match_runtime(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab, Language lang);
/// Sync button: copy, save, queue the command whatever the save did; the save and a refused command reported.
lab::LabSendOutcome sync_live_match_runtime(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab,
                                            const lab::LabLiveLink& link, Language lang);
/// Open button: copy, show the group's route; the route.
std::string open_live_match_runtime(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab,
                                    const lab::LabLiveLink& link, Language lang);

/// The page: the caption over the presets (the current one highlighted), the four sections of controls, each with
/// its line, and the stage, audit, sync and open actions.
lab::LabPage live_match_runtime_page(const LiveMatchRuntimeLab& lab, LiveMatchRuntimeTabState& tab,
                                     const lab::LabLiveLink& link, const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
