// A row whose value is a nested record of its own rows: the group holds it as an object under the row's key, written,
// read, held and listed through the nested record's table, so a nested object is declared once like any field.
//
//   inline constexpr Field<Pad::Rumble> kRumbleFields[] = {field<&Pad::Rumble::on>("on").in_group(on_off())};
//   inline constexpr Field<Pad> kPadFields[] = {
//       field<&Pad::layout>("layout").in_group(word(kLayouts)),
//       nested<&Pad::rumble, kRumbleFields>("rumble").in_payload(),  // "rumble": {"on": true}
//   };
//
// The pull takes a nested record with the record that holds it (a config's pull of single rows leaves it).
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/group_leaves.h"

namespace quor::jov {

/// The row of the nested record `Member`, held in the group as an object of its rows `Rows` under `key`.
template <auto Member, auto& Rows>
constexpr auto nested(std::string_view key) {
    using C = typename field_detail::member_traits<decltype(Member)>::owner;
    using Inner = typename field_detail::member_traits<decltype(Member)>::value;
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(Rows[0])>, Field<Inner>>,
                  "the nested rows describe another record than the member");
    Field<C> row{key, FieldAccess<C>{}, {}, {}, FieldPrint::kHidden, SnapshotForm::kNotStored};
    row.group.key = key;
    row.group.read = FieldRule{.kind = ReadRule::kByGroup};
    row.nested = NestedRows<C>{
        [](const C& c, nlohmann::json& object, bool payload_only) {
            if (payload_only) write_payload_fields(Rows, c.*Member, object);
            else write_group_fields(Rows, c.*Member, object);
        },
        [](const nlohmann::json& object, C& c) { read_group_fields(Rows, object, c.*Member); },
        [](C& c) { c.*Member = group_form(Rows, c.*Member); },
        [](std::vector<GroupLeaf>& leaves) { add_group_leaves(Rows, leaves); }};
    return row;
}

}  // namespace quor::jov
