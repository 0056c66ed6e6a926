// The choreography, Zavoni library, menu and career API lab tab: the preview choreography's scrub, the Zavoni rig
// library's mode and flags, the main menu's scene and tactics tab, and the career REST API's session, page size
// and latency of their director; two summary lines, the preview staged in the scene, the workspace group, the
// "apply_choreo_zavoni_menu_api" command, the route and the director's audit. Texts in one language; the controls
// over config members come from the config's rows.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/choreo_zavoni_menu_api_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class ChoreoZavoniMenuApiDirector;
struct ChoreoZavoniMenuApiConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (a copy of its config).
struct ChoreoMenuApiLab {
    jov::ChoreoZavoniMenuApiDirector& director;
    jov::ChoreoZavoniMenuApiConfig& record;
};

// The copy step is lab::copy_config (the record takes the config whole); the group holds the page size held to
// 1..100 and the severity normalised (the config's rows).

/// The payload of "apply_choreo_zavoni_menu_api": the seven rows marked for it, as the group writes them.
std::string choreo_menu_api_payload(const jov::ChoreoZavoniMenuApiConfig& record);
/// The two summary lines under the table, from the director's summaries now.
std::array<std::string, 2> choreo_menu_api_summary_lines(const jov::ChoreoZavoniMenuApiDirector& director);
/// The preset button drawn highlighted: the one whose id equals the settings' preset id exactly, if any.
std::optional<std::size_t> choreo_menu_api_current_preset(const jov::ChoreoZavoniMenuApiDirector& director);
/// The combos that are not rows: the menu scene, over the page's own nine scenes.
std::span<const lab::TextCombo<jov::ChoreoZavoniMenuApiDirector>> choreo_menu_api_combos();

void press_choreo_menu_api_preset(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab, std::size_t row);
/// "Koreografi +10% Ilerlet": the scrub 0.1 on (held to 0..1), the copy, the phase and seek reported.
void advance_choreo_scrub(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab);
/// "Zavoni Mod Degistir": the library mode on in its cycle, the copy, the new mode reported.
void cycle_zavoni_mode(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab);
/// The preview staged on the scene as it is (no template, no view change, no copy); the count.
std::size_t stage_choreo_menu_api(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab, Scene& scene);
/// Copy, save, queue the command whatever the save did; the send reported.
lab::LabSendOutcome send_choreo_menu_api(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab,
                                         const lab::LabLiveLink& link);
/// Copy, show the lab's route; the route.
std::string open_choreo_menu_api(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab, const lab::LabLiveLink& link);
/// The director's audit reported; whether it passed.
bool audit_choreo_menu_api(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab);

/// The tab's page this frame: the source line, the presets (the current one highlighted), the choreography and menu
/// sections, the summary lines and the table labs' actions (the stage on the target's scene as it is).
lab::LabPage choreo_menu_api_page(const ChoreoMenuApiLab& lab, ChoreoMenuApiTabState& tab, const lab::LabLiveLink& link,
                                  const lab::LabStageTarget& target);

}  // namespace quor::editor
