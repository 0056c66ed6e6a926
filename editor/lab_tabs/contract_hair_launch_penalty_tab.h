// The contract, hair, launch and penalty lab tab: the contract negotiation, the 3D hair editor, the match launch
// routing and the console penalty mini game of their director, with the wage bump, hair part and penalty actions,
// two summary lines, the preview staged in the scene, the workspace group, the
// "apply_contract_hair_launch_penalty" command, the route and the director's audit. Texts in one language.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/lab_tabs/lab_page.h"
#include "editor/labs/contract_hair_launch_penalty_lab.h"
#include "editor/labs/lab_kit.h"

namespace quor {
class Scene;
}

namespace quor::jov {
class ContractHairLaunchPenaltyDirector;
struct ContractHairLaunchPenaltyConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on: the director and its workspace group record (a copy of its config).
struct ContractHairLab {
    jov::ContractHairLaunchPenaltyDirector& director;
    jov::ContractHairLaunchPenaltyConfig& record;
};

// The copy step is lab::copy_config (the record takes the config whole); the group holds the wage to 0..500000, the
// years to 1..5, the brush to 6..48, the parts to 0..64 and the scores to 0..20 (the config's rows).

/// The payload of "apply_contract_hair_launch_penalty": the eight rows marked for it, as the group writes them.
std::string contract_hair_payload(const jov::ContractHairLaunchPenaltyConfig& record);
/// The two summary lines under the table, from the director's summaries now.
std::array<std::string, 2> contract_hair_summary_lines(const jov::ContractHairLaunchPenaltyDirector& director);
/// The preset button drawn highlighted: the one whose id equals the settings' preset id exactly, if any.
std::optional<std::size_t> contract_hair_current_preset(const jov::ContractHairLaunchPenaltyDirector& director);

void press_contract_hair_preset(const ContractHairLab& lab, ContractHairTabState& tab, std::size_t row);
/// "Maasi +%10 Artir": the wage bump, the copy, the new wage and the contract decision reported; the new wage.
std::int32_t bump_contract_wage(const ContractHairLab& lab, ContractHairTabState& tab);
/// "Tepeye 3B Sac Parcasi Ekle": one more part (at most 64), the copy, the count reported; the count.
std::int32_t add_hair_part(const ContractHairLab& lab, ContractHairTabState& tab);
/// A penalty kick recorded (scored or not), the copy, the score reported: " (BITTI)" when the shoot-out is over,
/// else " (SERI)" in sudden death for a goal.
void record_penalty(const ContractHairLab& lab, ContractHairTabState& tab, bool scored);
/// The preview staged on the scene as it is (no template, no view change, no copy); the count.
std::size_t stage_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab, Scene& scene);
/// Copy, save, queue the command whatever the save did; the send reported.
lab::LabSendOutcome send_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab, const lab::LabLiveLink& link);
/// Copy, show the lab's route; the route.
std::string open_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab, const lab::LabLiveLink& link);
/// The director's audit reported; whether it passed.
bool audit_contract_hair(const ContractHairLab& lab, ContractHairTabState& tab);

/// The tab's page this frame: the source line, the presets (the current one highlighted), the contract and launch
/// sections, the summary lines and the table labs' actions (the stage on the target's scene as it is).
lab::LabPage contract_hair_page(const ContractHairLab& lab, ContractHairTabState& tab, const lab::LabLiveLink& link,
                                const lab::LabStageTarget& target);

}  // namespace quor::editor
