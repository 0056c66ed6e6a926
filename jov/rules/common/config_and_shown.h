// A lab's workspace group record that holds its director's config and, beside it, the values the lab shows (what
// the director evaluates from its config and its own state, such as a count of violations). The config is read and
// written through its field table; the shown values through a table of their own, written and read like any group
// row but never taken back into the director (mark their rows `not_taken`). One group object holds the rows of both.
//
//   struct LabShown { std::int32_t violations = 0; };
//   inline constexpr Field<LabShown> kLabShownFields[] = {
//       field<&LabShown::violations>("violations").in_group("labViolations", truncated(0, 9)).not_taken(),
//   };
//   ConfigAndShown<LabConfig, LabShown> record;  // the owner's member; its group entry names both tables
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_table.h"

namespace quor::jov {

/// A group record of a config and the values shown beside it.
template <class Config, class Shown>
struct ConfigAndShown {
    Config config;  ///< the director's config
    Shown shown;    ///< the values the lab showed when the record was copied

    bool operator==(const ConfigAndShown&) const = default;
};

/// Fills the (object) group with the group rows of the config and of the shown values, as each row writes them.
template <class ConfigTable, class ShownTable, class C, class S>
void write_group_fields(const ConfigTable& config_rows, const ShownTable& shown_rows, const ConfigAndShown<C, S>& record,
                        nlohmann::json& group) {
    write_group_fields(config_rows, record.config, group);
    write_group_fields(shown_rows, record.shown, group);
}

/// Reads the group rows of both tables from the group object (see the one-table reader).
template <class ConfigTable, class ShownTable, class C, class S>
void read_group_fields(const ConfigTable& config_rows, const ShownTable& shown_rows, const nlohmann::json& group,
                       ConfigAndShown<C, S>& record) {
    read_group_fields(config_rows, group, record.config);
    read_group_fields(shown_rows, group, record.shown);
}

/// The record as its group holds it: both parts in their group form.
template <class ConfigTable, class ShownTable, class C, class S>
ConfigAndShown<C, S> group_form(const ConfigTable& config_rows, const ShownTable& shown_rows,
                                const ConfigAndShown<C, S>& record) {
    return ConfigAndShown<C, S>{group_form(config_rows, record.config), group_form(shown_rows, record.shown)};
}

}  // namespace quor::jov
