// The workspace document's groups as one table of entries: each entry names its key and the writer and reader of
// one record of the owner, read and written through the record's field table (jov/rules/common/field_table.h: each
// row's group key, read rule and write rule), so a key, a range or a word list is named once for both directions.
//
//   constexpr Field<PetLab> kPetLabFields[] = {
//       field<&PetLab::species>("species").in_group(word(kPetSpecies)),
//       field<&PetLab::loyalty>("loyalty").in_group(truncated(0, 100)),
//   };
//   constexpr GroupEntry<Owner> kGroups[] = {group<&Owner::pet, kPetLabFields>("pet")};
//
// A group whose fields hang together (one held to another, one read in an older form) names a `finish` step that
// runs after every row was read; a field whose reading needs the group's other fields is written by its row
// (rule `read_by_group`) and read by that step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/common/field_rules.h"
#include "jov/rules/common/field_table.h"
#include "jov/rules/common/group_read.h"
#include "jov/rules/common/group_leaves.h"
#include "jov/rules/common/document_group.h"

namespace quor::jov::detail {

/// One group of a set of records held by `Owner`: its key in the document and its writer and reader.
template <class Owner>
struct GroupEntry {
    std::string_view key;
    void (*write)(const Owner& owner, nlohmann::json& group);
    void (*read)(const nlohmann::json& group, Owner& owner);
    /// Appends the group's leaves as its rows give them.
    void (*leaves)(std::vector<GroupLeaf>& leaves) = nullptr;
    /// The studio's pull of the group from a loaded document: the studio's record takes the document's (see
    /// kept_when_empty for the other rule).
    void (*pull)(const Owner& document, Owner& studio) = nullptr;
};

/// The pull that takes the document's record.
template <auto Member, class Owner>
void take_record(const Owner& document, Owner& studio) {
    studio.*Member = document.*Member;
}

/// The entry of the record `Member` of its owner, read and written through its field table `Rows` (the rows with a
/// group key, see field_table.h). `Start` and `Finish` (functions of the group and the record, or none) run before
/// and after its rows are read: a named profile that replaces the whole record first, values held to each other, read
/// in an older form or kept in a list after. `Write` (a function of the record and the group, or none) runs after its
/// rows are written: the lists and words its read steps read.
template <auto Member, auto& Rows, auto Finish = nullptr, auto Start = nullptr, auto Write = nullptr>
constexpr auto group(std::string_view key) {
    using Owner = typename field_detail::member_traits<decltype(Member)>::owner;
    return GroupEntry<Owner>{
        key,
        [](const Owner& owner, nlohmann::json& g) {
            write_group_fields(Rows, owner.*Member, g);
            if constexpr (!std::is_same_v<decltype(Write), std::nullptr_t>) Write(owner.*Member, g);
        },
        [](const nlohmann::json& g, Owner& owner) {
            if constexpr (!std::is_same_v<decltype(Start), std::nullptr_t>) Start(g, owner.*Member);
            read_group_fields(Rows, g, owner.*Member);
            if constexpr (!std::is_same_v<decltype(Finish), std::nullptr_t>) Finish(g, owner.*Member);
        },
        [](std::vector<GroupLeaf>& leaves) { add_group_leaves(Rows, leaves); }, &take_record<Member, Owner>};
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
        },
        [](std::vector<GroupLeaf>& leaves) {
            add_group_leaves(ConfigRows, leaves);
            add_group_leaves(ShownRows, leaves);
        },
        &take_record<Member, Owner>};
}

/// The record type of a field table.
template <class Row>
struct row_record;
template <class C>
struct row_record<Field<C>> {
    using type = C;
};
template <class Rows>
using table_record_t = typename row_record<std::remove_cv_t<std::remove_extent_t<std::remove_cvref_t<Rows>>>>::type;

/// The entry of the lab group `Lab` (a `document_group` or `document_group_with_shown` value beside the lab's field table) on
/// the record `Member` of its owner, which must hold the record its rows read and write. The group's tables and steps
/// are read from its type's constants rather than deduced from its template arguments (clang deduces no `auto&`
/// argument that names an array).
template <auto Member, const auto& Lab>
constexpr auto group() {
    using L = std::remove_cvref_t<decltype(Lab)>;
    using Record = typename field_detail::member_traits<decltype(Member)>::value;
    if constexpr (requires { L::shown_rows; }) {
        static_assert(std::is_same_v<decltype(Record::config), table_record_t<decltype(L::config_rows)>> &&
                          std::is_same_v<decltype(Record::shown), table_record_t<decltype(L::shown_rows)>>,
                      "the member holds another record than the group's rows");
        return group_with_shown<Member, L::config_rows, L::shown_rows, L::finish>(Lab.key);
    } else {
        static_assert(std::is_same_v<Record, table_record_t<decltype(L::rows)>>,
                      "the member holds another record than the group's rows");
        return group<Member, L::rows, L::finish, L::start, L::write>(Lab.key);
    }
}

/// The entry with the pull rule "kept when the file's is empty": the studio's record takes the document's only when
/// `Empty` (a function of the record) says the document's is not empty; else the studio's stays.
template <auto Member, auto Empty, class Owner>
constexpr GroupEntry<Owner> kept_when_empty(GroupEntry<Owner> entry) {
    entry.pull = [](const Owner& document, Owner& studio) {
        if (!Empty(document.*Member)) studio.*Member = document.*Member;
    };
    return entry;
}

/// The document's member `key`, made an empty object (for a writer to fill).
nlohmann::json& new_group(nlohmann::json& document, std::string_view key);

/// Writes every group of the owner into the document, one member per entry.
template <class Entries, class Owner>
void write_groups(const Entries& entries, const Owner& owner, nlohmann::json& document) {
    for (const GroupEntry<Owner>& entry : entries) entry.write(owner, new_group(document, entry.key));
}

/// Appends every group's key and leaves, in the entries' order.
template <class Entries>
void list_groups(const Entries& entries, std::vector<GroupLeaves>& groups) {
    for (const auto& entry : entries) {
        GroupLeaves g{entry.key, {}};
        entry.leaves(g.leaves);
        groups.push_back(std::move(g));
    }
}

/// The studio's record of every group takes the document's by the group's pull rule.
template <class Entries, class Owner>
void pull_groups(const Entries& entries, const Owner& document, Owner& studio) {
    for (const GroupEntry<Owner>& entry : entries) entry.pull(document, studio);
}

/// Reads every group the document holds as an object; groups missing or of another kind are left as they are.
template <class Entries, class Owner>
void read_groups(const Entries& entries, const nlohmann::json& document, Owner& owner) {
    for (const GroupEntry<Owner>& entry : entries)
        if (const nlohmann::json* g = find_group(document, entry.key)) entry.read(*g, owner);
}

}  // namespace quor::jov::detail
