// The dev-tools, diagnostics and clip editor lab tab: the F8 tuning panel, the F9 debug HUD, the live defence audit
// and the 14-part clip editor of their director, with the +2.5 degree edit and the frame step, three summary
// lines, the preview staged in the scene, the workspace group, the "apply_devtools_diag_anim_editor" command, the
// route and the director's audit. Table layout of the lab kit, texts in one language.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/devtools_diag_anim_editor_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class DevtoolsDiagAnimEditorDirector;
struct DevtoolsDiagAnimEditorConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct DevtoolsDiagLab {
    jov::DevtoolsDiagAnimEditorDirector& director;
    jov::DevtoolsDiagAnimEditorConfig& record;
};

/// The payload of "apply_devtools_diag_anim_editor": the config's nine payload rows, as the group writes them (the
/// speed as a whole percentage).
std::string devtools_diag_payload(const jov::DevtoolsDiagAnimEditorConfig& record);
/// The three summary lines under the table, from the director's summaries now.
std::array<std::string, 3> devtools_diag_summary_lines(const jov::DevtoolsDiagAnimEditorDirector& director);
/// The preset button drawn highlighted: the one whose id equals the settings' preset id exactly, if any.
std::optional<std::size_t> devtools_diag_current_preset(const jov::DevtoolsDiagAnimEditorDirector& director);
/// The clip editor follows the tuning panel's mirror and symmetry flags (done every frame the controls draw).
void follow_tuning_flags(jov::DevtoolsDiagAnimEditorDirector& director);
/// What the phase combo shows: the second phase only for exactly 1.
std::size_t shown_defense_phase(std::int32_t phase);
/// A defence phase picked: both the target and the live phase.
void choose_defense_phase(jov::DevtoolsDiagAnimEditorDirector& director, std::int32_t phase);

void press_devtools_diag_preset(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab, std::size_t row);
/// "+2.5 deg": the edit (held to ±45, one undo step, at most 32), the copy, the undo depth reported.
void record_devtools_offset(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab);
/// "Kare Ilerlet": one frame on (wrapping), the copy, the frame reported.
void step_devtools_frame(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab);
/// The preview staged on the scene as it is (no template, no view change, no copy); the count.
std::size_t stage_devtools_diag(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab, Scene& scene);
/// Copy, save, queue the command whatever the save did; the send reported.
lab::LabSendOutcome send_devtools_diag(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab,
                                       const lab::LabLiveLink& link);
/// Copy, show the lab's route; the route.
std::string open_devtools_diag(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab, const lab::LabLiveLink& link);
/// The director's audit reported; whether it passed.
bool audit_devtools_diag(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab);

/// The page: the sources line, the presets (the current one marked), the tuning and clip section and the debug and
/// defence audit section (controls that write the director only, the clip editor following the tuning flags,
/// buttons that copy), the summary lines and the stage, send, open and audit actions.
lab::LabPage devtools_diag_page(const DevtoolsDiagLab& lab, DevtoolsDiagTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target);

}  // namespace quor::editor
