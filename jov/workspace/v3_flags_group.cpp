/*
 * Moves the v3 flag record to and from its JSON group. Names are checked on the way out as well as
 * in, because the overrides are keyed by text rather than by fixed fields. Reading skips malformed
 * entries one by one, so a bad entry does not cost the rest of the group.
 */
#include "jov/workspace/v3_flags_group.h"

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quor::jov {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxV3Overrides = 128;

// A missing key or a value that is not an array leaves the side as the caller's clear() left it.
void read_side(const json& group, std::string_view key, bool home, V3FlagOverridesSnapshot& flags) {
    const auto list = group.find(std::string(key));
    if (list == group.end() || !list->is_array()) return;
    for (const json& e : *list)
        if (e.is_string()) flags.set_side_off(home, e.get_ref<const std::string&>(), true);
}

}  // namespace

void write_v3_flags(const V3FlagOverridesSnapshot& flags, json& group) {
    json overrides = json::object();
    for (const auto& [name, on] : flags.overrides)
        if (V3FlagOverridesSnapshot::is_valid_flag_name(name)) overrides[name] = on;
    group[std::string(kV3OverridesRow.group.key)] = std::move(overrides);
    group[std::string(kV3HomeOffRow.group.key)] = flags.home_off;
    group[std::string(kV3AwayOffRow.group.key)] = flags.away_off;
}

void read_v3_flags(const json& group, V3FlagOverridesSnapshot& flags) {
    // Clearing first keeps flags of an earlier document from surviving when the group lacks a key.
    flags.clear();
    if (const auto o = group.find(std::string(kV3OverridesRow.group.key)); o != group.end() && o->is_object()) {
        // Entries come in key order; stop once the record is full.
        for (auto it = o->begin(); it != o->end() && flags.overrides.size() < kMaxV3Overrides; ++it) {
            if (it.value().is_boolean() && V3FlagOverridesSnapshot::is_valid_flag_name(it.key()))
                flags.overrides[it.key()] = it.value().get<bool>();
        }
    }
    // The lists are read after the overrides and do not count towards their cap.
    read_side(group, kV3HomeOffRow.group.key, true, flags);
    read_side(group, kV3AwayOffRow.group.key, false, flags);
}

}  // namespace quor::jov
