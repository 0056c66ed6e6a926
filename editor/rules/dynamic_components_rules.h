// What the inspector's dynamic component section shows: titles and labels in the user's language, the types an
// entity can still take, and the bounds and previews of the field editors.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/components/component_registry.h"
#include "engine/components/component_store.h"
#include "editor/texts/ui_texts.h"

namespace quor {
class Scene;
}

namespace quor::editor {

/// "tr" or "en".
inline std::string_view component_locale(Language language) { return is_turkish(language) ? "tr" : "en"; }

/// Node title of a component: its label in the locale (the id as fallback), three spaces and the id; without a
/// description the id and "   (no definition)" (or the Turkish text).
std::string dynamic_component_title(const ComponentTypeDesc* type, std::string_view id, Language language);

/// The description of a stored column: the type's field of that name, only when its kind is the column's kind.
const FieldDesc* field_desc_for_slot(const ComponentTypeDesc* type, const ComponentStore::FieldSlot& slot);

/// Widget label of a field: its label in the locale (the field name as fallback; the name without a description),
/// then "##" and the field name.
std::string dynamic_field_label(const FieldDesc* field, std::string_view name, Language language);

/// One type the entity may still take.
struct AddComponentCandidate {
    std::string id;
    std::string category;
    std::string item;  ///< label in the locale (the id as fallback), three spaces and the id
};

/// The registry's data-defined types the entity does not carry, stably sorted by category (byte order).
std::vector<AddComponentCandidate> add_component_candidates(const ComponentStore& store, std::uint64_t entity,
                                                            Language language);
/// Whether the registry holds at least one type that is not built in.
bool has_data_defined_types(const ComponentRegistry& registry);

/// Slider bounds of an integer field: min and max each rounded to the nearest integer.
struct IntSliderBounds {
    long long min = 0;
    long long max = 0;
};
IntSliderBounds int_slider_bounds(double min, double max);

/// Enumeration index held to 0..count-1 (0 without options).
std::int64_t clamp_enum_index(std::int64_t value, std::size_t count);

/// Preview of an entity reference: the entity's name, "  #" and its id, or "(none)" / "(yok)" when the scene has
/// no such entity (id 0 included).
std::string entity_ref_preview(const Scene& scene, std::uint64_t id, Language language);
/// Item of the entity combo: name, "  #" and id.
std::string entity_ref_item(std::string_view name, std::uint64_t id);

/// A text field's starting text: the value cut to 511 bytes (the field holds 512 with its end).
std::string text_field_start(std::string_view value);

}  // namespace quor::editor
