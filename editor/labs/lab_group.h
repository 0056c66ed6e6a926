// How a lab module names its group of the workspace document, as its static member `group`, and the steps a pull of
// that group runs beyond taking the record. The workspace lab settings (workspace_lab_settings.cpp) walk the
// registered labs and build each lab's pull, copy step and probes from its group; a lab without a group has no
// `group`.
//
//   static constexpr auto group = lab::config_group(jov::kStreetMatchGroup, &jov::JovProjectWorkspace::street_match);
//   static constexpr auto group = lab::record_group(jov::kAnimTuningGroup, &jov::JovProjectWorkspace::anim_tuning,
//       &jov::take_anim_tuning_record, &jov::capture_anim_tuning_record);
//
// The group is named by its entry beside the lab's field table (jov/rules/common/document_group.h): its key and, for a
// record group, its rows come from there, and the member must hold the record those rows read and write.
//
// A config group's record is the module's director's config (or the config and the values shown beside it): the pull
// applies the record's preset, then the config takes every row of its field table that the pull takes back, and the
// copy step copies the config (and the values the director shows) into the record. A record group's record is a
// record of its own beside the director: the pull hands it to `take`, the copy step fills it by `capture`; its
// director is the module's own, or (shared_record_group) a shared director the group reaches by `where`.
// Light: no director, no workspace, no shared directors.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "jov/rules/common/field_table.h"
#include "jov/rules/common/document_group.h"

namespace quor::editor::lab {

/// A setting the group holds among its shown values in the form the director worked it out (a revision after an
/// upgrade, an angle held to its range): after the pull the config's `setting` takes the record's `shown` value, or,
/// where the director's working changes the value, the setting that `through` works out from the config and the
/// shown value (the one the director works out into that shown value again), so that a pull and a push give the file
/// back.
template <class S, class V, class C, class T>
struct ShownBack {
    std::string_view key;  ///< the shown value's group key
    V S::*shown;
    T C::*setting;
    T (*through)(const C& config, V shown) = nullptr;
};

/// ShownBack for a setting of a record nested in the config (`part`.`setting`).
template <class S, class V, class C, class P, class T>
struct ShownBackNested {
    std::string_view key;
    V S::*shown;
    P C::*part;
    T P::*setting;
};

/// A step the pull runs after the group's own: the director derives a setting from the record (the config, for a
/// config group).
template <class R, class D>
struct AfterPull {
    void (*step)(const R& record, D& director);
};

/// A probe of its own beside the rows' probes: `perturb` moves the record (the config, for a config group) away from
/// its value, `reached` tells whether the director, after the pull, holds what the moved record says.
template <class R, class D>
struct Probe {
    std::string_view key;
    void (*perturb)(R& record);
    bool (*reached)(const R& record, const D& director);
};

/// A row whose probe moves it to `moved` (a value the director keeps as it is) instead of nudging it.
template <class R, class T>
struct MovedTo {
    std::string_view key;
    T R::*member;
    T moved;
};

/// A group whose record is the director's config, or the config and the values shown beside it.
template <class R, class Owner, class... Steps>
struct ConfigGroup {
    std::string_view key;  ///< the document's JSON key
    R Owner::*record;
    std::tuple<Steps...> steps;
};

/// A group whose record stands beside the director. `Where` is null for the module's own director, else a callable
/// that gives the shared director from the shared directors.
template <class R, class Owner, class D, class Where, class... Steps>
struct RecordGroup {
    std::string_view key;  ///< the document's JSON key
    R Owner::*record;
    std::span<const jov::Field<R>> rows;
    void (*take)(const R& record, D& director);
    void (*capture)(const D& director, R& record);
    Where where;
    std::tuple<Steps...> steps;
};

namespace group_detail {

/// The record the rows of a field table read and write.
template <class Row>
struct row_record;
template <class C>
struct row_record<jov::Field<C>> {
    using type = C;
};
template <class Table>
using table_record_t = typename row_record<std::remove_cvref_t<decltype(std::declval<Table&>()[0])>>::type;

/// Whether `R` is the record of the document's group `Group` (jov::DocumentGroup or jov::DocumentGroupWithShown): the record of
/// its rows, or a config and the values shown beside it of the records of its two tables.
template <class R, class Group>
constexpr bool holds_record() {
    if constexpr (requires { Group::rows; })
        return std::is_same_v<R, table_record_t<decltype(Group::rows)>>;
    else
        return std::is_same_v<decltype(R::config), table_record_t<decltype(Group::config_rows)>> &&
               std::is_same_v<decltype(R::shown), table_record_t<decltype(Group::shown_rows)>>;
}

}  // namespace group_detail

/// A config group of the module's director: the document's group `group` (its entry beside the lab's field table)
/// on the member `record`, which holds that group's record.
template <class Group, class R, class Owner, class... Steps>
constexpr ConfigGroup<R, Owner, Steps...> config_group(const Group& group, R Owner::*record, Steps... steps) {
    static_assert(group_detail::holds_record<R, Group>(), "the member holds another record than the group's");
    return {group.key, record, {steps...}};
}

/// A record group of the module's director: the document's group `group` (a jov::DocumentGroup) on the member `record`;
/// the pull's probes walk the group's rows.
template <class Group, class R, class Owner, class D, class... Steps>
constexpr RecordGroup<R, Owner, D, std::nullptr_t, Steps...> record_group(const Group& group, R Owner::*record,
                                                                         void (*take)(const R&, D&),
                                                                         void (*capture)(const D&, R&),
                                                                         Steps... steps) {
    static_assert(group_detail::holds_record<R, Group>(), "the member holds another record than the group's");
    return {group.key, record, Group::rows, take, capture, nullptr, {steps...}};
}

/// A record group of a shared director: `where(shared)` is the director, for the shared directors (const or not),
/// e.g. `[](auto& shared) -> auto& { return shared.career_calendar; }`.
template <class Group, class R, class Owner, class D, class Where, class... Steps>
constexpr RecordGroup<R, Owner, D, Where, Steps...> shared_record_group(const Group& group, R Owner::*record,
                                                                       void (*take)(const R&, D&),
                                                                       void (*capture)(const D&, R&), Where where,
                                                                       Steps... steps) {
    static_assert(group_detail::holds_record<R, Group>(), "the member holds another record than the group's");
    return {group.key, record, Group::rows, take, capture, where, {steps...}};
}


/// The steps of a group, each made from its parts (the types follow from them).
template <class S, class V, class C, class T>
constexpr ShownBack<S, V, C, T> shown_back(std::string_view key, V S::*shown, T C::*setting) {
    return {key, shown, setting};
}
template <class S, class V, class C, class T>
constexpr ShownBack<S, V, C, T> shown_back(std::string_view key, V S::*shown, T C::*setting,
                                           std::type_identity_t<T (*)(const C&, V)> through) {
    return {key, shown, setting, through};
}
template <class S, class V, class C, class P, class T>
constexpr ShownBackNested<S, V, C, P, T> shown_back(std::string_view key, V S::*shown, P C::*part, T P::*setting) {
    return {key, shown, part, setting};
}
template <class R, class D>
constexpr AfterPull<R, D> after_pull(void (*step)(const R&, D&)) {
    return {step};
}
template <class R, class D>
constexpr Probe<R, D> probe(std::string_view key, void (*perturb)(R&), bool (*reached)(const R&, const D&)) {
    return {key, perturb, reached};
}
template <class R, class T>
constexpr MovedTo<R, T> moved_to(std::string_view key, T R::*member, std::type_identity_t<T> moved) {
    return {key, member, moved};
}

}  // namespace quor::editor::lab

namespace quor::editor {

/// Whether the lab names a group of the workspace document (`group`).
template <class Lab>
concept LabWithGroup = requires { Lab::group.key; };

}  // namespace quor::editor
