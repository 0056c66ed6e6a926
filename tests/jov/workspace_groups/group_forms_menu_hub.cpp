// The menu-hub labs' records as their groups hold them.
#include "tests/jov/workspace_groups/group_forms.h"

#include "jov/rules/career_labs/contract_hair_launch_penalty_fields.h"
#include "jov/rules/career_labs/figure_hub_builder_facilities_fields.h"
#include "jov/rules/career_labs/milestones_tactics_boot_probe_fields.h"
#include "jov/rules/career_labs/phone_squads_settings_locker_fields.h"
#include "jov/rules/career_labs/trophies_finances_friendly_media_fields.h"
#include "jov/rules/match_flow/cup_replay_bridge_choreo_fields.h"
#include "jov/rules/online/choreo_zavoni_menu_api_fields.h"

namespace quor::jov::group_test {

// The static type of the argument picks the overload and with it the field table, so a test can
// call held_form on a record without naming its table. A further record type needs a declaration
// in the header and a definition next to its own table's include.
ChoreoZavoniMenuApiConfig held_form(const ChoreoZavoniMenuApiConfig& c) {
    return group_form(kChoreoZavoniMenuApiConfigFields, c);
}
FigureHubBuilderFacilitiesConfig held_form(const FigureHubBuilderFacilitiesConfig& c) {
    return group_form(kFigureHubBuilderFacilitiesConfigFields, c);
}
MilestonesTacticsBootProbeConfig held_form(const MilestonesTacticsBootProbeConfig& c) {
    return group_form(kMilestonesTacticsBootProbeConfigFields, c);
}
PhoneSquadsSettingsLockerConfig held_form(const PhoneSquadsSettingsLockerConfig& c) {
    return group_form(kPhoneSquadsSettingsLockerConfigFields, c);
}
ContractHairLaunchPenaltyConfig held_form(const ContractHairLaunchPenaltyConfig& c) {
    return group_form(kContractHairLaunchPenaltyConfigFields, c);
}
// The record comes in by const reference and the held form goes out by value, so the caller keeps
// the untouched original to compare with the result.
TrophiesFinancesFriendlyMediaConfig held_form(const TrophiesFinancesFriendlyMediaConfig& c) {
    return group_form(kTrophiesFinancesFriendlyMediaConfigFields, c);
}
CupReplayBridgeChoreoConfig held_form(const CupReplayBridgeChoreoConfig& c) {
    return group_form(kCupReplayBridgeChoreoConfigFields, c);
}

}  // namespace quor::jov::group_test
