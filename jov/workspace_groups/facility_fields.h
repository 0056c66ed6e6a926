// The facility campus lab's field rows and its group in the workspace document.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"
#include "jov/workspace_groups/facility_record.h"

namespace quor::jov {

/// The group's rows, fields in record order.
inline constexpr Field<FacilityCampusWorkspaceSnapshot> kFacilityFields[] = {
    field<&FacilityCampusWorkspaceSnapshot::unlocked_floors>("unlockedFloors").in_group(rounded(1, 4)),
    field<&FacilityCampusWorkspaceSnapshot::active_floor>("activeFloor").in_group(rounded(0, 3)),
    field<&FacilityCampusWorkspaceSnapshot::cutaway_floor>("cutawayFloor").in_group(rounded(0, 4)),
    field<&FacilityCampusWorkspaceSnapshot::show_roof>("showRoof").in_group(on_off()),
    field<&FacilityCampusWorkspaceSnapshot::include_training_pitch>("includeTrainingPitch").in_group(on_off()),
    field<&FacilityCampusWorkspaceSnapshot::president_office_tier>("presidentOfficeTier").in_group(word(kFacilityPresidentTiers)),
    field<&FacilityCampusWorkspaceSnapshot::focus_room_id>("focusRoomId").in_group(identifier()),
    field<&FacilityCampusWorkspaceSnapshot::active_minigame_id>("activeMinigameId").in_group(identifier()),
};

/// The lab's group in the workspace document.
inline constexpr auto kFacilityGroup = document_group<kFacilityFields>("facilityCampus");

}  // namespace quor::jov
