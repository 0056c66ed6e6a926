// How a lab module names its group of the workspace document, as its static member `group`, and the steps a pull of
// that group runs beyond taking the record. The workspace lab settings (workspace_lab_settings.cpp) walk the
// registered labs and build each lab's pull, copy step and probes from its group; a lab without a group has no
// `group`.
//
//   static constexpr auto group = lab::config_group("streetMatch", &jov::JovProjectWorkspace::street_match);
//   static constexpr auto group = lab::record_group("animTuning", &jov::JovProjectWorkspace::anim_tuning,
//       jov::kAnimTuningRecordFields, &jov::take_anim_tuning_record, &jov::capture_anim_tuning_record);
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

#include "jov/rules/common/field_table.h"

namespace quor::editor::lab {

/// A setting the group holds among its shown values in the form the director worked it out (a revision after an
/// upgrade, an angle held to its range): after the pull the config's `setting` takes the record's `shown` value.
template <class S, class V, class C, class T>
struct ShownBack {
    std::string_view key;  ///< the shown value's group key
    V S::*shown;
    T C::*setting;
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

/// A config group of the module's director.
template <class R, class Owner, class... Steps>
constexpr ConfigGroup<R, Owner, Steps...> config_group(std::string_view key, R Owner::*record, Steps... steps) {
    return {key, record, {steps...}};
}

/// A record group of the module's director.
template <class R, class Owner, class D, class... Steps>
constexpr RecordGroup<R, Owner, D, std::nullptr_t, Steps...> record_group(std::string_view key, R Owner::*record,
                                                                         std::type_identity_t<std::span<const jov::Field<R>>> rows,
                                                                         void (*take)(const R&, D&),
                                                                         void (*capture)(const D&, R&),
                                                                         Steps... steps) {
    return {key, record, rows, take, capture, nullptr, {steps...}};
}

/// A record group of a shared director: `where(shared)` is the director, for the shared directors (const or not),
/// e.g. `[](auto& shared) -> auto& { return shared.career_calendar; }`.
template <class R, class Owner, class D, class Where, class... Steps>
constexpr RecordGroup<R, Owner, D, Where, Steps...> shared_record_group(std::string_view key, R Owner::*record,
                                                                       std::type_identity_t<std::span<const jov::Field<R>>> rows,
                                                                       void (*take)(const R&, D&),
                                                                       void (*capture)(const D&, R&), Where where,
                                                                       Steps... steps) {
    return {key, record, rows, take, capture, where, {steps...}};
}


/// The steps of a group, each made from its parts (the types follow from them).
template <class S, class V, class C, class T>
constexpr ShownBack<S, V, C, T> shown_back(std::string_view key, V S::*shown, T C::*setting) {
    return {key, shown, setting};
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
