// Field rows of the workspace document's groups whose record is a snapshot of its own: one row per field (its
// JSON key, the member and the rule a reader holds it to; the rules are jov/rules/common/field_rules.h). The
// group's writer and its reader both walk the same rows, so a key, a range or a word list is named once for both
// directions. A lab whose config is itself its group record needs none of this: the config's field table
// (jov/rules/common/field_table.h) carries each row's group key and rules, and `group<&Owner::member, kTable>`
// below makes its entry.
//
//   using R = PetLabSnapshot;
//   constexpr GroupField<R> kPetFields[] = {
//       field("species", &R::species, word(&R::is_valid_species)),
//       field("loyalty", &R::loyalty, truncated(0, 100)),
//       field("wanderRadiusM", &R::wander_radius_m, fraction(0.5f, 20.0f)),
//   };
//   constexpr GroupRows<R> kPetGroup{kPetFields};
//
// A group whose fields hang together (one held to another, one reset by another) names a `finish` step that
// runs after every row was read; a field whose reading needs the group's other fields is written by its row
// (rule `read_by_group`) and read by that step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/group_read.h"

namespace quor::jov::detail {

/// The member a row refers to.
template <class R>
using FieldMember = std::variant<std::string R::*, bool R::*, int R::*, float R::*, std::uint32_t R::*>;

/// One field of a group.
template <class R>
struct GroupField {
    std::string_view key;
    FieldMember<R> member;
    FieldRule rule;
};

template <class R, class T>
constexpr GroupField<R> field(std::string_view key, T R::*member, Rule<T> rule) {
    return GroupField<R>{key, FieldMember<R>{member}, rule.rule};
}

/// A group's rows and the steps run before and after they are read (null: none).
template <class R>
struct GroupRows {
    std::span<const GroupField<R>> fields;
    void (*finish)(const nlohmann::json& group, R& record) = nullptr;
    void (*start)(const nlohmann::json& group, R& record) = nullptr;  ///< e.g. a named profile replacing the record
};

template <class R>
FieldValue field_ref(const GroupField<R>& row, R& record) {
    return std::visit([&](auto member) -> FieldValue { return &(record.*member); }, row.member);
}

/// Fills the (object) group with every row of the record.
template <class R>
void write_rows(const GroupRows<R>& rows, const R& record, nlohmann::json& group) {
    R& held = const_cast<R&>(record);  // only read through the references
    for (const GroupField<R>& row : rows.fields) write_field(group, row.key, row.rule, field_ref(row, held));
}

/// Runs the group's start step, reads every row from the group object, then runs its finish step.
template <class R>
void read_rows(const GroupRows<R>& rows, const nlohmann::json& group, R& record) {
    if (rows.start) rows.start(group, record);
    for (const GroupField<R>& row : rows.fields) read_field(group, row.key, row.rule, field_ref(row, record));
    if (rows.finish) rows.finish(group, record);
}

/// One group of a set of records held by `Owner`: its key in the document and its writer and reader.
template <class Owner>
struct GroupEntry {
    std::string_view key;
    void (*write)(const Owner& owner, nlohmann::json& group);
    void (*read)(const nlohmann::json& group, Owner& owner);
};

/// The entry of the record `Member` of its owner, described by `Rows`: its GroupRows, or the field table of a
/// config that is its own group record (the rows with a group key, see field_table.h). With a table, `Start` and
/// `Finish` (functions of the group and the record, or none) run before and after its rows are read: a named
/// profile that replaces the whole record first, values held to each other or read in an older form after.
template <auto Member, auto& Rows, auto Finish = nullptr, auto Start = nullptr>
constexpr auto group(std::string_view key) {
    using Owner = typename field_detail::member_traits<decltype(Member)>::owner;
    using Record = typename field_detail::member_traits<decltype(Member)>::value;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Rows)>, GroupRows<Record>>) {
        return GroupEntry<Owner>{key,
                                 [](const Owner& owner, nlohmann::json& g) { write_rows(Rows, owner.*Member, g); },
                                 [](const nlohmann::json& g, Owner& owner) { read_rows(Rows, g, owner.*Member); }};
    } else {
        return GroupEntry<Owner>{
            key, [](const Owner& owner, nlohmann::json& g) { write_group_fields(Rows, owner.*Member, g); },
            [](const nlohmann::json& g, Owner& owner) {
                if constexpr (!std::is_same_v<decltype(Start), std::nullptr_t>) Start(g, owner.*Member);
                read_group_fields(Rows, g, owner.*Member);
                if constexpr (!std::is_same_v<decltype(Finish), std::nullptr_t>) Finish(g, owner.*Member);
            }};
    }
}

/// The entry of the record `Member` of its owner that holds a config and the values shown beside it
/// (ConfigAndShown): one group object of the config's rows `ConfigRows` and the shown values' rows `ShownRows`.
/// `Finish` (a function of the group, the config and the shown values, or none) runs after both were read, for a
/// shown value that a setting holds (a locked authority's frame).
template <auto Member, auto& ConfigRows, auto& ShownRows, auto Finish = nullptr>
constexpr auto group_with_shown(std::string_view key) {
    using Owner = typename field_detail::member_traits<decltype(Member)>::owner;
    return GroupEntry<Owner>{
        key, [](const Owner& owner, nlohmann::json& g) { write_group_fields(ConfigRows, ShownRows, owner.*Member, g); },
        [](const nlohmann::json& g, Owner& owner) {
            read_group_fields(ConfigRows, ShownRows, g, owner.*Member);
            if constexpr (!std::is_same_v<decltype(Finish), std::nullptr_t>)
                Finish(g, (owner.*Member).config, (owner.*Member).shown);
        }};
}

/// The entry of the record `Member` of its owner, written and read by hand.
template <auto Member, auto Write, auto Read>
constexpr auto group_by(std::string_view key) {
    using Owner = typename field_detail::member_traits<decltype(Member)>::owner;
    return GroupEntry<Owner>{key, [](const Owner& owner, nlohmann::json& g) { Write(owner.*Member, g); },
                             [](const nlohmann::json& g, Owner& owner) { Read(g, owner.*Member); }};
}

/// The document's member `key`, made an empty object (for a writer to fill).
nlohmann::json& new_group(nlohmann::json& document, std::string_view key);

/// Writes every group of the owner into the document, one member per entry.
template <class Entries, class Owner>
void write_groups(const Entries& entries, const Owner& owner, nlohmann::json& document) {
    for (const GroupEntry<Owner>& entry : entries) entry.write(owner, new_group(document, entry.key));
}

/// Reads every group the document holds as an object; groups missing or of another kind are left as they are.
template <class Entries, class Owner>
void read_groups(const Entries& entries, const nlohmann::json& document, Owner& owner) {
    for (const GroupEntry<Owner>& entry : entries)
        if (const nlohmann::json* g = find_group(document, entry.key)) entry.read(*g, owner);
}

}  // namespace quor::jov::detail
