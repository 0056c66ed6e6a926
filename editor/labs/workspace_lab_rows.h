// The rows of the labs' settings a pull applies (workspace_lab_settings.h), built from each lab's group: the templates
// that make one lab's row, and the walk over one part of the bar. Every lab's row is many instantiations, so the rows
// are built in parts (workspace_lab_row_parts.h), each part's labs in a unit of its own; the parts together cover the
// whole bar, in its order.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "editor/features/shared_directors.h"
#include "editor/labs/lab_group.h"
#include "editor/labs/lab_kit.h"
#include "editor/labs/registered_labs.h"
#include "editor/labs/workspace_lab_row_parts.h"
#include "editor/labs/workspace_lab_settings.h"
#include "jov/rules/common/config_and_shown.h"
#include "jov/rules/common/field_table.h"

namespace quor::editor::lab_rows {

using jov::JovProjectWorkspace;

/// Moves a record value away from the one it holds (for the table's probes).
template <class T>
void nudge(T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        value += "-x";
    } else if constexpr (std::is_same_v<T, bool>) {
        value = !value;
    } else {
        value = static_cast<T>(value + 3);
    }
}

/// A field moved away from the value it holds (for the probes of a config-held lab).
inline void nudge_value(jov::FieldValue value) {
    std::visit(
        [](auto field) {
            if constexpr (std::is_same_v<decltype(field), jov::EnumRef>)
                field.assign(field.value() + 1);
            else if constexpr (!std::is_same_v<decltype(field), std::monostate>)
                nudge(*field);
        },
        value);
}

/// Moves a record's row away from the value it holds: a text of a word list to the list's next word (a director
/// that takes only listed words takes it), an enum of a slug list to the next enumerator, the last to the first,
/// anything else as nudge_value does.
template <class R>
void nudge_row(const jov::Field<R>& row, R& record) {
    const std::span<const std::string_view> words = row.group.read.words;
    const jov::FieldValue value = jov::field_value(row, record);
    if (const jov::EnumRef* e = std::get_if<jov::EnumRef>(&value); e != nullptr && !words.empty()) {
        e->assign((e->value() + 1) % static_cast<std::int64_t>(words.size()));
        return;
    }
    // A fraction moves inside its range (a director may hold it there): to the middle, or from there to the low end.
    if (const jov::FieldRule& rule = row.group.read;
        rule.kind == jov::ReadRule::kFraction || rule.kind == jov::ReadRule::kSignedFraction) {
        const float middle = static_cast<float>((rule.lo + rule.hi) / 2.0), low = static_cast<float>(rule.lo);
        if (float* const* f = std::get_if<float*>(&value)) {
            **f = **f == middle ? low : middle;
            return;
        }
        if (double* const* d = std::get_if<double*>(&value)) {
            **d = static_cast<float>(**d) == middle ? low : middle;
            return;
        }
    }
    if (std::string* const* text = std::get_if<std::string*>(&value); text != nullptr && !words.empty()) {
        const auto at = std::find(words.begin(), words.end(), **text);
        const auto next = at == words.end() || at + 1 == words.end() ? words.begin() : at + 1;
        **text = std::string(*next);
        return;
    }
    nudge_value(value);
}

/// The config a config group's record holds: the record itself, or its `config` beside the shown values. (A record
/// group's record stands for itself here: the steps of its lab take it whole.)
template <class C>
C& config_of(C& record) {
    return record;
}
template <class C, class S>
C& config_of(jov::ConfigAndShown<C, S>& record) {
    return record.config;
}
template <class C, class S>
const C& config_of(const jov::ConfigAndShown<C, S>& record) {
    return record.config;
}

/// The director a lab's group drives: the lab module's own (`where` null), or the shared director `where` gives.
template <class Lab, class Labs, class Shared, class Where>
auto& director_of(Labs& labs, Shared& shared, const Where& where) {
    if constexpr (std::is_same_v<Where, std::nullptr_t>)
        return labs.template get<Lab>().director;
    else
        return where(shared);
}

/// A setting the group holds among its shown values: after the row's pull the config's setting (`setting_of` of
/// the config, a reference) takes the record's `shown` value, or what `through` (of the config and that value) works
/// out from it, and a probe checks that a moved value reaches the director.
template <class Lab, class T, class Record, class V, class S, class SettingOf, class Through>
void take_shown_back_into(WorkspaceLabRow& row, std::string_view key, Record record, V S::*shown,
                          SettingOf setting_of, Through through) {
    // The setting the shown value `value` gives the config: the value itself, or what `through` works out from it.
    const auto setting_for = [through](const auto& config, const V& value) -> T {
        if constexpr (!std::is_same_v<Through, std::nullptr_t>)
            if (through != nullptr) return through(config, value);
        return static_cast<T>(value);
    };
    row.apply = [apply = std::move(row.apply), record, shown, setting_of, setting_for](
                    const JovProjectWorkspace& records, LabSet& labs, SharedDirectors& shared) {
        apply(records, labs, shared);
        auto& config = labs.template get<Lab>().director.config;
        setting_of(config) = setting_for(config, (records.*record).shown.*shown);
    };
    row.fields.push_back(WorkspaceLabFieldProbe{
        key, [record, shown](JovProjectWorkspace& w) { nudge((w.*record).shown.*shown); },
        [record, shown, setting_of, setting_for](const JovProjectWorkspace& w, const LabSet& labs,
                                                 const SharedDirectors&) {
            auto config = labs.template get<Lab>().director.config;
            return setting_of(config) == setting_for(config, (w.*record).shown.*shown);
        }});
}

/// The steps a lab's group names beyond its own pull (lab_group.h), each added to the lab's row in the group's order.
template <class Lab, class Record, class Where, class S, class V, class C, class T>
void add_step(WorkspaceLabRow& row, Record record, const Where&, const lab::ShownBack<S, V, C, T>& step) {
    take_shown_back_into<Lab, T>(row, step.key, record, step.shown,
                                 [setting = step.setting](auto& config) -> auto& { return config.*setting; },
                                 step.through);
}

template <class Lab, class Record, class Where, class S, class V, class C, class P, class T>
void add_step(WorkspaceLabRow& row, Record record, const Where&, const lab::ShownBackNested<S, V, C, P, T>& step) {
    take_shown_back_into<Lab, T>(row, step.key, record, step.shown,
                                 [part = step.part, setting = step.setting](auto& config) -> auto& {
                                     return (config.*part).*setting;
                                 },
                                 nullptr);
}

template <class Lab, class Record, class Where, class R, class D>
void add_step(WorkspaceLabRow& row, Record record, const Where& where, const lab::AfterPull<R, D>& step) {
    row.apply = [apply = std::move(row.apply), record, where, after = step.step](const JovProjectWorkspace& records,
                                                                               LabSet& labs, SharedDirectors& shared) {
        apply(records, labs, shared);
        after(config_of(records.*record), director_of<Lab>(labs, shared, where));
    };
}

template <class Lab, class Record, class Where, class R, class D>
void add_step(WorkspaceLabRow& row, Record record, const Where& where, const lab::Probe<R, D>& step) {
    row.fields.push_back(WorkspaceLabFieldProbe{
        step.key, [record, perturb = step.perturb](JovProjectWorkspace& w) { perturb(config_of(w.*record)); },
        [record, where, reached = step.reached](const JovProjectWorkspace& w, const LabSet& labs,
                                                const SharedDirectors& shared) {
            return reached(config_of(w.*record), director_of<Lab>(labs, shared, where));
        }});
}

template <class Lab, class Record, class Where, class R, class T>
void add_step(WorkspaceLabRow& row, Record record, const Where&, const lab::MovedTo<R, T>& step) {
    for (WorkspaceLabFieldProbe& probe : row.fields)
        if (probe.record_field == step.key)
            probe.perturb = [record, member = step.member, moved = step.moved](JovProjectWorkspace& w) {
                config_of(w.*record).*member = moved;
            };
}

template <class Lab, class Record, class Where, class... Steps>
void add_steps(WorkspaceLabRow& row, Record record, const Where& where, const std::tuple<Steps...>& steps) {
    std::apply([&](const auto&... step) { (add_step<Lab>(row, record, where, step), ...); }, steps);
}

/// The row of a lab whose workspace group record is its director's config (or the config and the values shown
/// beside it, jov::ConfigAndShown): after the document's table took the record, the pull applies its preset, then the
/// config takes every row of its field table that the pull takes back (the shown values are never taken back; no
/// field list here); the copy step copies the config, and the values the director shows now, into the record whole.
template <class Lab, class R, class Owner, class... Steps>
WorkspaceLabRow lab_row(const lab::ConfigGroup<R, Owner, Steps...>& group) {
    using D = typename Lab::Director;
    using C = typename D::ConfigType;
    const auto record = group.record;
    WorkspaceLabRow row;
    row.group = group.key;
    row.apply = [record](const JovProjectWorkspace& records, LabSet& labs, SharedDirectors&) {
        const C& r = config_of(records.*record);
        D& d = labs.template get<Lab>().director;
        if (const std::string* preset = jov::group_preset(D::kConfigFields, r)) (void)d.apply_preset(*preset);
        jov::take_group_fields(D::kConfigFields, r, d.config);
    };
    row.capture = [record](const LabSet& labs, const SharedDirectors&, JovProjectWorkspace& records) {
        lab::copy_config(labs.template get<Lab>().director, records.*record);
    };
    for (const jov::Field<C>& f : D::kConfigFields) {
        if (!jov::taken_back(f)) continue;
        row.fields.push_back(WorkspaceLabFieldProbe{
            f.group.key, [record, f](JovProjectWorkspace& w) { nudge_value(jov::field_value(f, config_of(w.*record))); },
            [record, f](const JovProjectWorkspace& w, const LabSet& labs, const SharedDirectors&) {
                C& config = const_cast<C&>(labs.template get<Lab>().director.config);
                return jov::equal_values(jov::field_value(f, config),
                                         jov::field_value(f, const_cast<C&>(config_of(w.*record))));
            }});
    }
    add_steps<Lab>(row, record, nullptr, group.steps);
    return row;
}

/// The row of a lab whose workspace group record is a record of its own beside its director (settings the director
/// keeps among its own state): the director takes the record the document's table took (`take`); the
/// copy step fills the record from the director (`capture`, which leaves the lab's own members). Each row of the
/// record's table that the pull takes back gets a probe: the row moved away (nudge_row), pulled, then captured
/// afresh, comes back as moved.
template <class Lab, class R, class Owner, class D, class Where, class... Steps>
WorkspaceLabRow lab_row(const lab::RecordGroup<R, Owner, D, Where, Steps...>& group) {
    const auto record = group.record;
    const auto take = group.take;
    const auto capture = group.capture;
    const Where where = group.where;
    WorkspaceLabRow row;
    row.group = group.key;
    row.apply = [=](const JovProjectWorkspace& records, LabSet& labs, SharedDirectors& shared) {
        take(records.*record, director_of<Lab>(labs, shared, where));
    };
    row.capture = [=](const LabSet& labs, const SharedDirectors& shared, JovProjectWorkspace& records) {
        capture(director_of<Lab>(labs, shared, where), records.*record);
    };
    for (const jov::Field<R>& f : group.rows) {
        if (!jov::taken_back(f)) continue;
        row.fields.push_back(WorkspaceLabFieldProbe{
            f.group.key, [record, f](JovProjectWorkspace& w) { nudge_row(f, w.*record); },
            [=](const JovProjectWorkspace& w, const LabSet& labs, const SharedDirectors& shared) {
                R captured = w.*record;
                capture(director_of<Lab>(labs, shared, where), captured);
                return jov::equal_values(jov::field_value(f, captured), jov::field_value(f, const_cast<R&>(w.*record)));
            }});
    }
    add_steps<Lab>(row, record, where, group.steps);
    return row;
}

/// Where each part of the bar ends (the last at the bar's end): part n holds the labs from the end of part n - 1.
inline constexpr std::array<std::size_t, 6> kPartEnds = {26, 35, 44, 53, 62, kLabCount};

/// Appends the row of every lab of part `Part` that names a group, in bar order.
template <std::size_t Part>
void add_part_rows(std::vector<WorkspaceLabRow>& rows) {
    constexpr std::size_t from = Part == 0 ? 0 : kPartEnds[Part - 1], to = kPartEnds[Part];
    static_assert(from <= to && to <= kLabCount, "the parts follow the bar");
    [&]<class... Labs>(LabList<Labs...>) {
        [&]<std::size_t... At>(std::index_sequence<At...>) {
            (
                [&] {
                    if constexpr (At >= from && At < to && LabWithGroup<Labs>) rows.push_back(lab_row<Labs>(Labs::group));
                }(),
                ...);
        }(std::index_sequence_for<Labs...>{});
    }(RegisteredLabs{});
}

}  // namespace quor::editor::lab_rows
