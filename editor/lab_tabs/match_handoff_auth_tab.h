// The match result events, hand-off guard and generation authority lab tab: the match status contract of the seven game
// modes with its result events, the hand-off route guard, the career generation authority record and the mutation gate;
// a scene preview, its workspace group and the "apply_match_handoff_auth" command. A page on the kit's column steps.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "editor/labs/lab_kit.h"
#include "editor/labs/match_handoff_auth_lab.h"

namespace quor::jov {
class MatchResultHandoffGenAuthDirector;
struct MatchHandoffAuthDirectorConfig;
struct MatchHandoffAuthShown;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct MatchHandoffLab {
    jov::MatchResultHandoffGenAuthDirector& director;
    jov::MatchHandoffAuthDirectorConfig& record;  ///< the settings as the workspace group holds them
    jov::MatchHandoffAuthShown& shown;            ///< what the lab shows of them there
};

/// The payload of "apply_match_handoff_auth": the group's 14 values as it writes them.
std::string match_handoff_payload(const jov::MatchHandoffAuthDirectorConfig& record,
                                  const jov::MatchHandoffAuthShown& shown);
/// The summary line (one text in both languages): mode, clip, minutes, stamina, guard, telemetry, generation and
/// its authority, mutation gate.
std::string match_handoff_summary(const jov::MatchResultHandoffGenAuthDirector& director);
/// The left column's fixed line: result schema, rating range and engine.
std::string match_handoff_left_line();
/// The right column's line: the durable cache, the effective credits and the mutation path.
std::string match_handoff_right_line(const jov::MatchResultHandoffGenAuthDirector& director);

/// "Telemetry Valid" set to `valid`: clearing it also clears the result statistics (the events stay).
void set_match_handoff_telemetry(jov::MatchHandoffAuthDirectorConfig& config, bool valid);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps match_handoff_steps(const MatchHandoffLab& lab);
/// A control moved or an action ran: the group takes the director's config and evaluates the shown values afresh.
void change_match_handoff_input(const MatchHandoffLab& lab);

}  // namespace quor::editor
