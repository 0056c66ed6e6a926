// The records the facility decor lab's "QUORFACILITYDECOR1" document writes, with their field tables (the
// two lists, the floor heights and the first three aligned ids, are added beside them).
#pragma once

#include <string>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The building's floors and the probe.
struct FacilityDecorLevelsSummary {
    int floor_count = 4;
    double probe_world_y = 0.0;
    double nearest_floor_y = 0.0;
};

/// The accessory placed on the surface.
struct FacilityDecorDeskSummary {
    int catalog_count = 0;
    int surface_count = 0;
    int starter_facility_price_eur = 7500;
    std::string accessory_id;
    int accessory_price_eur = 0;
    std::string surface_id;
    bool placement_fits = false;
};

/// The line-up alignment of the fixed sample.
struct FacilityDecorLineupSummary {
    bool modified = false;
    int matched_slots = 0;
};

/// The name guard of the sample name.
struct FacilityDecorNameGuardSummary {
    std::string sample_input;
    std::string normalized_key;
    std::string fnv1a_hex;
};

/// The morale arrow and the euro locale.
struct FacilityDecorMoraleSummary {
    int morale_value = 0;
    std::string arrow;
    std::string tone;
    std::string hex_color;
    std::string euro_locale;
};

inline constexpr Field<FacilityDecorLevelsSummary> kFacilityDecorLevelsFields[] = {
    field<&FacilityDecorLevelsSummary::floor_count>("floorCount"),
    field<&FacilityDecorLevelsSummary::probe_world_y>("probeWorldY"),
    field<&FacilityDecorLevelsSummary::nearest_floor_y>("nearestFloorY"),
};

inline constexpr Field<FacilityDecorDeskSummary> kFacilityDecorDeskFields[] = {
    field<&FacilityDecorDeskSummary::catalog_count>("catalogCount"),
    field<&FacilityDecorDeskSummary::surface_count>("surfaceCount"),
    field<&FacilityDecorDeskSummary::starter_facility_price_eur>("starterFacilityPriceEur"),
    field<&FacilityDecorDeskSummary::accessory_id>("accessoryId"),
    field<&FacilityDecorDeskSummary::accessory_price_eur>("accessoryPriceEur"),
    field<&FacilityDecorDeskSummary::surface_id>("surfaceId"),
    field<&FacilityDecorDeskSummary::placement_fits>("placementFits"),
};

inline constexpr Field<FacilityDecorLineupSummary> kFacilityDecorLineupFields[] = {
    field<&FacilityDecorLineupSummary::modified>("modified"),
    field<&FacilityDecorLineupSummary::matched_slots>("matchedSlots"),
};

inline constexpr Field<FacilityDecorNameGuardSummary> kFacilityDecorNameGuardFields[] = {
    field<&FacilityDecorNameGuardSummary::sample_input>("sampleInput"),
    field<&FacilityDecorNameGuardSummary::normalized_key>("normalizedKey"),
    field<&FacilityDecorNameGuardSummary::fnv1a_hex>("fnv1aHex"),
};

inline constexpr Field<FacilityDecorMoraleSummary> kFacilityDecorMoraleFields[] = {
    field<&FacilityDecorMoraleSummary::morale_value>("moraleValue"),
    field<&FacilityDecorMoraleSummary::arrow>("arrow"),
    field<&FacilityDecorMoraleSummary::tone>("tone"),
    field<&FacilityDecorMoraleSummary::hex_color>("hexColor"),
    field<&FacilityDecorMoraleSummary::euro_locale>("euroLocale"),
};

}  // namespace quor::jov
