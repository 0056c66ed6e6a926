// The workforce, procedural player and contracts lab tab: the staff effect and experience, the procedural player's
// rating and age, the contract's duration, agent reputation, insurance and release clause of the workforce and
// contracts director, its four normalising summaries, the workforce pillars staged on the club campus, its
// workspace group and the "apply_workforce_contracts" command. A page on the kit's column steps.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "editor/labs/lab_kit.h"
#include "editor/labs/workforce_contracts_lab.h"

namespace quor::jov {
class WorkforceContractsProcgenDirector;
struct WorkforceContractsConfig;
}  // namespace quor::jov

namespace quor::editor {

/// The parts the tab acts on.
struct WorkforceContractsLab {
    jov::WorkforceContractsProcgenDirector& director;
    jov::WorkforceContractsConfig& record;  ///< the settings as the workspace group holds them
};

/// The payload of "apply_workforce_contracts": the group's sixteen values as it writes them (the normalised
/// workforce, offer and contract values, the procedural player's country, position and focus as stored).
std::string workforce_contracts_payload(const jov::WorkforceContractsConfig& record);
/// The summary line (one text in both languages): staff, procedural player, offer, agent and insurance.
std::string workforce_contracts_summary(const jov::WorkforceContractsProcgenDirector& director);
/// The left column's line: the portrait address and its hash.
std::string workforce_contracts_left_line(const jov::WorkforceContractsProcgenDirector& director);
/// The right column's line: the ledger's balance, lifetime net receipts and the seller's net.
std::string workforce_contracts_right_line(const jov::WorkforceContractsProcgenDirector& director);

/// The tab's parts bound for the kit's column steps: the buttons with no function of their own here run
/// lab::press_column_preset, lab::stage_column_lab, lab::sync_column_lab or lab::open_column_lab with them.
lab::ColumnLabSteps workforce_contracts_steps(const WorkforceContractsLab& lab);
/// A control moved: the group follows the director.
void change_workforce_contracts_input(const WorkforceContractsLab& lab);
/// The procedural OVR slider moved: the potential rises to the new rating when it was lower (never falls), then
/// the group follows.
void change_workforce_procedural_ovr(const WorkforceContractsLab& lab);

}  // namespace quor::editor
