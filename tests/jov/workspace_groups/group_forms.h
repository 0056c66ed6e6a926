// The combined labs' records as their groups hold them (`group_form` of each record's field table), compiled once
// in group_forms_*.cpp rather than walking every table again in each test file.
#pragma once

#include "jov/workspace/jov_workspace.h"

namespace quor::jov::group_test {

// group_forms_runtime.cpp
RouteMenuPadDialogueConfig held_form(const RouteMenuPadDialogueConfig& c);
LiveMatchRuntimeConfig held_form(const LiveMatchRuntimeConfig& c);
MatchLoopLabPauseConfig held_form(const MatchLoopLabPauseConfig& c);
DevtoolsDiagAnimEditorConfig held_form(const DevtoolsDiagAnimEditorConfig& c);
MasterHostOrchestratorConfig held_form(const MasterHostOrchestratorConfig& c);
CareerTacticsFlTrainingConfig held_form(const CareerTacticsFlTrainingConfig& c);

// group_forms_menu_hub.cpp
ChoreoZavoniMenuApiConfig held_form(const ChoreoZavoniMenuApiConfig& c);
FigureHubBuilderFacilitiesConfig held_form(const FigureHubBuilderFacilitiesConfig& c);
MilestonesTacticsBootProbeConfig held_form(const MilestonesTacticsBootProbeConfig& c);
PhoneSquadsSettingsLockerConfig held_form(const PhoneSquadsSettingsLockerConfig& c);
ContractHairLaunchPenaltyConfig held_form(const ContractHairLaunchPenaltyConfig& c);
TrophiesFinancesFriendlyMediaConfig held_form(const TrophiesFinancesFriendlyMediaConfig& c);
CupReplayBridgeChoreoConfig held_form(const CupReplayBridgeChoreoConfig& c);

}  // namespace quor::jov::group_test
