// The field rows of the facility mind lab's settings record (`facility_mind_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/common/field_table.h"
#include "jov/rules/club/facility_mind_config.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The config's rows the workspace group, the studio's pull, the payload and the lab page need, in record order;
/// the group holds the hour as a 32-bit float and the business as its audit names it.
inline constexpr Field<FacilityMindBusinessFocusConfig> kFacilityMindConfigFields[] = {
    field<&FacilityMindBusinessFocusConfig::preset_id>("presetId")
        .in_group(word(kFacilityMindPresetIds))
        .taken_by_preset()
        .in_payload(),
    field<&FacilityMindBusinessFocusConfig::facility_hour>("facilityHour")
        .in_group("previewHour", fraction(0.0f, 23.99f))  // the page picks the row as "facilityHour"
        .in_payload()
        .edited(slider_hint("Facility Hour", "Tesis Saati", 0.0, 23.9, "%.2f h")),
    field<&FacilityMindBusinessFocusConfig::pet_loyalty>("petLoyalty")
        .in_group(truncated(0, 100))
        .in_payload()
        .edited(slider_hint("Pet Loyalty", "Evcil Dost Sadakati", 0, 100)),
    field<&FacilityMindBusinessFocusConfig::player_age>("playerAge")
        .edited(slider_hint("Player Age (Exp)", "Oyuncu Yaşı (Deneyim)", 15, 42)),
    field<&FacilityMindBusinessFocusConfig::business_id>("businessId")
        .in_group(word(kFacilityBusinessIds), written_through(&normalize_facility_business_id))
        .in_payload()
        .edited(combo_hint("Business (4)", "İşletme (4)")),
    field<&FacilityMindBusinessFocusConfig::focus_direction>("focusDirection")
        .in_group(word(kFacilityFocusDirections))
        .in_payload()
        .edited(combo_hint("Focus Dir (4)", "Odak Yönü (4)")),
};

/// The shown values' rows: written and read with the group, never taken back into the director.
inline constexpr Field<FacilityMindShown> kFacilityMindShownFields[] = {
    field<&FacilityMindShown::day_period>("dayPeriod")
        .in_group(word(kFacilityDayPeriods))
        .computed()
        .in_payload(),
    field<&FacilityMindShown::facility_open>("facilityOpen").in_group(on_off()).computed().in_payload(),
    field<&FacilityMindShown::pet_block_reason>("petBlockReason")
        .in_group(word(kFacilityPetBlockReasons))
        .computed()
        .in_payload(),
    field<&FacilityMindShown::market_reputation>("marketReputation")
        .in_group(truncated(0, 100))
        .computed()
        .in_payload(),
    field<&FacilityMindShown::keeper_handling100>("keeperHandling100")
        .in_group(truncated(0, 100))
        .computed()
        .in_payload(),
    field<&FacilityMindShown::business_status>("businessStatus")
        .in_group(word(kFacilityBusinessStatuses))
        .computed()
        .in_payload(),
    field<&FacilityMindShown::business_net_weekly>("businessNetWeekly")
        .in_group(fraction(-5000.0f, 50000.0f))
        .computed()
        .in_payload(),
    field<&FacilityMindShown::focus_target_id>("focusTargetId")
        .in_group(whole_text(1, 32))
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kFacilityMindFocusGroup = document_group_with_shown<kFacilityMindConfigFields, kFacilityMindShownFields>("facilityMindFocus");

}  // namespace quor::jov
