// The v3 flags group of the workspace document, written and read by hand. No row describes it: its record is a map
// keyed by flag names that come from outside (each name checked, the map cut at 128 entries in key order) and two
// lists of names held without their "v3-" prefix, and a row holds one named field of a record, not a map or a list
// of names. So its writer and reader stand here, beside its key, and the every-leaf checks name its three keys by
// hand.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "jov/lab/v3_mechanism_catalog.h"

namespace quor::jov {

/// The group's key in the workspace document.
inline constexpr std::string_view kV3FlagsGroupKey = "v3Flags";

/// Writes "overrides" (each well-formed flag name and its switch), "homeOff" and "awayOff" (the short names).
void write_v3_flags(const V3FlagOverridesSnapshot& flags, nlohmann::json& group);
/// Starts from an empty record whatever the group holds: the overrides' well-formed names with a switch (at most
/// 128, in key order), then each side's names of its "Off" list (as set_side_off takes them).
void read_v3_flags(const nlohmann::json& group, V3FlagOverridesSnapshot& flags);

}  // namespace quor::jov
