// The v3 flags group of the workspace document: its record is a map keyed by flag names that come from outside
// (each name checked, the map cut at 128 entries in key order) and two lists of names held without their "v3-"
// prefix, so no row holds a field of it; its three keys are step rows, written and read by the steps beside them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/lab/v3_mechanism_catalog.h"
#include "jov/rules/common/document_group.h"
#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// The group's keys: the overrides' map and each side's list of flags switched off.
inline constexpr Field<V3FlagOverridesSnapshot> kV3FlagsFields[] = {
    step_row<V3FlagOverridesSnapshot>("overrides"),
    step_row<V3FlagOverridesSnapshot>("homeOff"),
    step_row<V3FlagOverridesSnapshot>("awayOff"),
};

inline constexpr const Field<V3FlagOverridesSnapshot>& kV3OverridesRow = row_named(kV3FlagsFields, "overrides");
inline constexpr const Field<V3FlagOverridesSnapshot>& kV3HomeOffRow = row_named(kV3FlagsFields, "homeOff");
inline constexpr const Field<V3FlagOverridesSnapshot>& kV3AwayOffRow = row_named(kV3FlagsFields, "awayOff");

/// The write step: "overrides" (each well-formed flag name and its switch), "homeOff" and "awayOff" (the short
/// names).
void write_v3_flags(const V3FlagOverridesSnapshot& flags, nlohmann::json& group);
/// The read step: starts from an empty record whatever the group holds: the overrides' well-formed names with a
/// switch (at most 128, in key order), then each side's names of its "Off" list (as set_side_off takes them).
void read_v3_flags(const nlohmann::json& group, V3FlagOverridesSnapshot& flags);

/// The group in the workspace document.
inline constexpr auto kV3FlagsGroup =
    document_group<kV3FlagsFields, &read_v3_flags, nullptr, &write_v3_flags>("v3Flags");

}  // namespace quor::jov
