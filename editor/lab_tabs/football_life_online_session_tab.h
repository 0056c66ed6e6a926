// The Zuzadere Vivi storage and online session lab tab: the saved state's move to storage version 7 with its euro
// balance, the REST authority API, the profile repository's revision compare-and-swap and the online career
// session's dual-engine barrier and heartbeat grace; its workspace group and the
// "apply_football_life_online_session" command. Column layout of the lab kit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/football_life_online_session_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor::jov {
class ZuzadereViviStorageOnlineSessionDirector;
struct ZuzadereViviStorageOnlineSessionConfig;
struct ZuzadereViviOnlineSessionResults;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct FootballLifeSessionLab {
    jov::ZuzadereViviStorageOnlineSessionDirector& director;
    jov::ZuzadereViviStorageOnlineSessionConfig& record;  ///< the group's settings: the director's config
    jov::ZuzadereViviOnlineSessionResults& results;       ///< the group's results, computed from that config
};

/// The payload of "apply_football_life_online_session" from the group: its settings and its results (21 values), as
/// it writes them.
std::string fl_session_payload(const jov::ZuzadereViviStorageOnlineSessionConfig& record,
                               const jov::ZuzadereViviOnlineSessionResults& results);
/// The summary line over the four summaries.
std::string fl_session_summary(const jov::ZuzadereViviStorageOnlineSessionDirector& director);
/// The result lines under the first and the second section.
std::string fl_session_storage_line(const jov::ZuzadereViviStorageOnlineSessionDirector& director);
std::string fl_session_online_line(const jov::ZuzadereViviStorageOnlineSessionDirector& director);

/// Preset button `row`: apply, copy, report.
void press_fl_session_preset(const FootballLifeSessionLab& lab, FootballLifeSessionTabState& tab, std::size_t row, Language lang);
/// The tab's parts bound for the kit's column steps (holding copies of the parts, so they outlive the call): the
/// page's presets and actions run lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or
/// lab::open_column_lab with them.
lab::ColumnLabSteps fl_session_steps(const FootballLifeSessionLab& lab);

/// The page: the column frame (the presets pressed through press_fl_session_preset; stage, sync, open) around the
/// storage and API section and the online section, each with its sliders, its flag boxes and its line.
lab::LabPage fl_session_page(const FootballLifeSessionLab& lab, FootballLifeSessionTabState& tab,
                             const lab::LabLiveLink& link, const lab::LabStageTarget& target, Language lang);

}  // namespace quor::editor
