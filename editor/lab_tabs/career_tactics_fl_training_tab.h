// The career, tactics, Zuzadere Vivi and training lab tab: the transfer negotiation, the tactics overlay, the
// training session's verification and the loan of the career tactics director, with the negotiation round and
// substitution actions, three summary lines, the preview staged in the scene, the workspace group, the
// "apply_career_tactics_fl_training" command, the route and the director's audit. Table layout, one language.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/career_tactics_fl_training_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor {
class Scene;
}

#include "jov/rules/career_labs/career_tactics_fl_training_config.h"

namespace quor::jov {
class CareerTacticsFlTrainingDirector;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct CareerTacticsLab {
    jov::CareerTacticsFlTrainingDirector& director;
    jov::CareerTacticsFlTrainingGroupRecord& record;  ///< the group's config and the up-front share shown beside it
};

/// The copy step of every action: the group takes the director's config and the up-front share it shows now.
void copy_career_tactics(const CareerTacticsLab& lab);
/// The payload of "apply_career_tactics_fl_training" from the group: eight values, as the group writes them.
std::string career_tactics_payload(const jov::CareerTacticsFlTrainingGroupRecord& record);
/// The three summary lines under the table, from the director's summaries now.
std::array<std::string, 3> career_tactics_summary_lines(const jov::CareerTacticsFlTrainingDirector& director);
/// The preset button drawn highlighted: the one whose id equals the settings' preset id exactly, if any.
std::optional<std::size_t> career_tactics_current_preset(const jov::CareerTacticsFlTrainingDirector& director);

void press_career_tactics_preset(const CareerTacticsLab& lab, CareerTacticsTabState& tab, std::size_t row);
/// "Pazarlik Turu +1": the round on while a counter offer is possible, the copy, the round reported.
bool advance_career_negotiation(const CareerTacticsLab& lab, CareerTacticsTabState& tab);
/// "Oyuncu Degisikligi +1": a substitution within the limit, the copy, the total reported.
bool record_career_substitution(const CareerTacticsLab& lab, CareerTacticsTabState& tab);
/// The preview staged on the scene as it is (no template, no view change, no copy); the count.
std::size_t stage_career_tactics(const CareerTacticsLab& lab, CareerTacticsTabState& tab, Scene& scene);
/// Copy, save, queue the command whatever the save did; the send reported.
lab::LabSendOutcome send_career_tactics(const CareerTacticsLab& lab, CareerTacticsTabState& tab,
                                        const lab::LabLiveLink& link);
/// Copy, show the lab's route; the route.
std::string open_career_tactics(const CareerTacticsLab& lab, CareerTacticsTabState& tab, const lab::LabLiveLink& link);
/// The director's audit reported; whether it passed.
bool audit_career_tactics(const CareerTacticsLab& lab, CareerTacticsTabState& tab);

/// The page: the sources line, the presets (the current one marked), the transfer and tactics section and the
/// session and contracts section (controls that write the director only, the injury days shown only with the
/// injury ticked, buttons that copy), the summary lines and the stage, send, open and audit actions.
lab::LabPage career_tactics_page(const CareerTacticsLab& lab, CareerTacticsTabState& tab, const lab::LabLiveLink& link,
                                 const lab::LabStageTarget& target);

}  // namespace quor::editor
