// The field rows of the facility decor lab's settings record (`facility_decor_config.h`): each group key, its read
// and write rules, the payload's keys and the page's editor hints. Only what reads or writes the group, the
// payload or the page includes them; the record itself stays plain data.
#pragma once

#include "jov/rules/club/facility_decor_config.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov {

/// The config's rows the workspace group, the studio's pull, the payload and the lab page need, in record order;
/// the group holds the probe's height as read (a 32-bit float held to the building's 0..11.76, a non-finite one as
/// 0; the lab shows the floor nearest to it) and the morale held to 0..100.
inline constexpr Field<FacilityDecorLineupConfig> kFacilityDecorConfigFields[] = {
    field<&FacilityDecorLineupConfig::preset_id>("presetId")
        .in_group(word(kFacilityDecorPresetIds))
        .taken_by_preset()
        .in_payload(),
    // the page picks the row as "probeWorldY", the lab's audit document has levels.probeWorldY
    field<&FacilityDecorLineupConfig::probe_world_y>("probeWorldY")
        .in_group("nearestFloorY", fraction(0.0f, 11.76f))
        .in_payload()
        .edited(slider_hint("World Y Probe (m)", "Dünya Y Yüksekliği (m)", 0.0, 15.5, "%.2f m")),
    field<&FacilityDecorLineupConfig::accessory_id>("accessoryId"),
    field<&FacilityDecorLineupConfig::surface_id>("surfaceId"),
    field<&FacilityDecorLineupConfig::morale_value>("moraleValue")
        .in_group(truncated(0, 100), held_to_range())
        .in_payload()
        .edited(slider_hint("Player Morale", "Oyuncu Morali", 0, 100)),
    field<&FacilityDecorLineupConfig::language>("language")
        .in_group("moneyLocale", word(kFacilityMoneyLocales))  // the page picks the row as "language"
        .in_payload()
        .edited(combo_hint("Euro Locale (4)", "Euro Yereli (4)")),
    field<&FacilityDecorLineupConfig::name_sample>("nameSample"),
};

/// The shown values' rows: written and read with the group, never taken back into the config by the rows (the
/// studio's pull takes the active accessory and surface back as the config's ids).
inline constexpr Field<FacilityDecorShown> kFacilityDecorShownFields[] = {
    field<&FacilityDecorShown::accessory_id>("accessoryId")
        .in_group(identifier_word(36))
        .taken_by_step("the lab's pull step")
        .in_payload(),
    field<&FacilityDecorShown::surface_id>("surfaceId")
        .in_group(identifier_word(36))
        .taken_by_step("the lab's pull step")
        .in_payload(),
    field<&FacilityDecorShown::placement_fits>("placementFits")
        .in_group(on_off())
        .computed()
        .in_payload(),
    field<&FacilityDecorShown::accessory_price_eur>("accessoryPriceEur")
        .in_group(truncated(30, 20000))
        .computed()
        .in_payload(),
    field<&FacilityDecorShown::morale_arrow>("moraleArrow")
        .in_group(word(kFacilityMoraleArrows))
        .computed()
        .in_payload(),
    field<&FacilityDecorShown::name_fingerprint>("nameFingerprint")
        .in_group(word(&is_facility_name_fingerprint))
        .computed()
        .in_payload(),
};

/// The lab's group in the workspace document.
inline constexpr auto kFacilityDecorLineupGroup = document_group_with_shown<kFacilityDecorConfigFields, kFacilityDecorShownFields>("facilityDecorLineup");

}  // namespace quor::jov
