// A data component type of one float field, "hp" (5 by default), for tests that need a type of their own.
#pragma once

#include "engine/components/component_type.h"

namespace quor::editor {

/// The type `id`, labelled `label` in English, with the one field "hp".
inline ComponentTypeDesc one_float_type(const char* id, const char* label) {
    ComponentTypeDesc type;
    type.id = id;
    type.labels = {{"en", label}};
    FieldDesc hp;
    hp.name = "hp";
    hp.kind = FieldKind::Float;
    hp.default_value = 5.0;
    type.fields = {hp};
    return type;
}

}  // namespace quor::editor
