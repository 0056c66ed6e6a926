// Starting points of the built-in group tables: binders whose id, labels and category come from the
// built-in catalogue row of the id.
#pragma once

#include <optional>
#include <string_view>

#include "engine/components/builtin_catalog.h"
#include "engine/components/native_binding.h"

namespace quor::detail {

/// The catalogue row of a built-in id; the ids passed here are fixed, so a miss is a programming error.
inline const BuiltinComponentInfo& builtin_row(std::string_view id) {
    const BuiltinComponentInfo* row = find_builtin_component(id);
    return row ? *row : kBuiltinComponents[0];
}

/// Binder over an optional part, labelled from the catalogue.
template <class T>
NativeType<T> builtin_optional(std::string_view id, std::optional<T> Entity::*member) {
    const BuiltinComponentInfo& r = builtin_row(id);
    return optional_part<T>(r.id, r.label_en, r.label_tr, r.category, member);
}

/// Binder over a part every entity has, labelled from the catalogue.
template <class T>
NativeType<T> builtin_fixed(std::string_view id, typename NativeType<T>::Locate locate) {
    const BuiltinComponentInfo& r = builtin_row(id);
    return fixed_part<T>(r.id, r.label_en, r.label_tr, r.category, std::move(locate));
}

/// Field settings with a lower bound only.
inline FieldSpec at_least(double min) { return FieldSpec{min, std::nullopt, false, false}; }
/// Field settings with both bounds.
inline FieldSpec between(double min, double max) { return FieldSpec{min, max, false, false}; }
/// Field settings of a runtime member.
inline FieldSpec runtime() { return FieldSpec{std::nullopt, std::nullopt, true, false}; }
/// Field settings of a text member that names an asset.
inline FieldSpec asset() { return FieldSpec{std::nullopt, std::nullopt, false, true}; }

/// Inspector slider over lo..hi.
inline FieldEditorHint slider(const char* label, double lo, double hi, const char* format = "%.3f") {
    FieldEditorHint h;
    h.widget = FieldWidget::Slider;
    h.label_en = label;
    h.lo = lo;
    h.hi = hi;
    h.format = format;
    return h;
}
/// Inspector drag over lo..hi (lo == hi: unbounded) at `speed` per pixel.
inline FieldEditorHint drag(const char* label, float speed, double lo, double hi, const char* format = "%.3f") {
    FieldEditorHint h = slider(label, lo, hi, format);
    h.widget = FieldWidget::Drag;
    h.speed = speed;
    return h;
}
/// Inspector row of a widget without a range (checkbox, choice, colour).
inline FieldEditorHint shown(FieldWidget widget, const char* label) {
    FieldEditorHint h;
    h.widget = widget;
    h.label_en = label;
    return h;
}
/// Inspector text line of at most `bytes` - 1 bytes.
inline FieldEditorHint text_line(const char* label, std::uint16_t bytes) {
    FieldEditorHint h = shown(FieldWidget::Text, label);
    h.text_bytes = bytes;
    return h;
}
/// Field settings carrying only an inspector hint.
inline FieldSpec edited(FieldEditorHint hint) { return FieldSpec{}.edited(hint); }

}  // namespace quor::detail
