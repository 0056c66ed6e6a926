// Field and type descriptions shared by the component tests.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/components/component_registry.h"

namespace quor::test {

/// A field of `kind`; an unset default (false) takes the kind's own default value.
inline FieldDesc field(std::string name, FieldKind kind = FieldKind::Float, FieldValue def = {},
                       std::optional<double> min = std::nullopt, std::optional<double> max = std::nullopt) {
    FieldDesc f;
    f.name = std::move(name);
    f.kind = kind;
    f.default_value = def.index() == 0 && !std::get<bool>(def) ? default_field_value(kind) : std::move(def);
    f.min = min;
    f.max = max;
    return f;
}

/// A data-only component type with the given fields.
inline ComponentTypeDesc data_type(std::string id, std::vector<FieldDesc> fields = {}) {
    ComponentTypeDesc d;
    d.id = std::move(id);
    d.fields = std::move(fields);
    return d;
}

}  // namespace quor::test
