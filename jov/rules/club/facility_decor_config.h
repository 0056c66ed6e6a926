// Settings of the facility decor lab: a height probe in the facility building, one desk accessory on one desk
// surface, a morale value, a career language and a sample person name. The record is also the config half of the
// lab's workspace group record; the other half holds what the lab shows beside it (the active accessory and surface,
// whether the accessory fits, its price, the morale arrow and the name's fingerprint). The field tables
// (facility_decor_fields.h) name each group key, its read and write rules, the payload's keys and the page's hints.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/common/sample_names.h"

namespace quor::jov {

/// The preset ids in button order; the first is the default.
inline constexpr std::array<std::string_view, 4> kFacilityDecorPresetIds{
    "executive-suite-desk", "media-dual-monitor", "tactical-xi-realign", "fnv-name-guard-audit"};
/// The five morale bands' arrows.
inline constexpr std::string_view kFacilityMoraleArrows[] = {"up", "down", "steady", "strong_up", "strong_down"};
/// The career languages the euro locale knows, in the combo's order.
inline constexpr std::string_view kFacilityMoneyLocales[] = {"tr", "en", "es", "zh"};
/// Floor heights of the facility building, ground floor first.
inline constexpr std::array<double, 4> kFacilityFloorElevations{0.0, 3.46, 7.76, 11.76};

/// The floor nearest to y (ties keep the lower floor; non-finite gives 0).
inline double nearest_facility_floor_y(double y) {
    if (!std::isfinite(y)) return 0.0;
    double best = 0.0;
    for (const double floor : kFacilityFloorElevations)
        if (std::fabs(floor - y) < std::fabs(best - y)) best = floor;
    return best;
}

/// Eight hexadecimal digits of either case (a name's fingerprint).
constexpr bool is_facility_name_fingerprint(std::string_view text) {
    if (text.size() != 8) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

/// Settings of the facility decor lab. A record made on its own differs from the default preset in
/// `probe_world_y`, `surface_id` and `morale_value`; the director applies the default preset on construction.
struct FacilityDecorLineupConfig {
    std::string preset_id = "executive-suite-desk";
    double probe_world_y = 3.2;
    std::string accessory_id = "luxury-executive-computer";
    std::string surface_id = "owner-executive-desk";
    int morale_value = 84;
    std::string language = "tr";
    std::string name_sample = std::string(kSampleDecorNameExecutive);

    friend bool operator==(const FacilityDecorLineupConfig&, const FacilityDecorLineupConfig&) = default;
};

/// What the facility decor lab shows beside its settings, as its workspace group holds it.
struct FacilityDecorShown {
    std::string accessory_id = "luxury-executive-computer";  ///< the active accessory (an unknown id: the catalogue's first)
    std::string surface_id = "president-executive";          ///< the active surface (likewise)
    bool placement_fits = true;                              ///< the accessory fits on the surface
    std::int32_t accessory_price_eur = 4800;                 ///< the active accessory's price
    std::string morale_arrow = "strong_up";                  ///< the morale band's arrow
    std::string name_fingerprint = "00000000";               ///< the sample name's fingerprint

    bool operator==(const FacilityDecorShown&) const = default;
};

/// The lab's workspace group record: the config and what the lab showed when it was copied.
using FacilityDecorGroupRecord = ConfigAndShown<FacilityDecorLineupConfig, FacilityDecorShown>;

}  // namespace quor::jov
