// JSON forms of the component system: field values, language maps, type descriptions, the
// QUORCOMPONENTS1 definition document, per-entity "components" and document "component_types".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/components/component_registry.h"
#include "engine/components/component_type.h"
#include "engine/components/field.h"

namespace quor {

class ComponentStore;

namespace detail {

/// JSON form of a value; with a description of an enum field, a valid index is written as its text.
nlohmann::json field_value_to_json(const FieldValue& value, const FieldDesc* field = nullptr);
/// Value of a JSON boolean, integer, number, string or array of exactly three or four numbers; none
/// for anything else. Never throws.
std::optional<FieldValue> field_value_from_json(const nlohmann::json& j);
/// Field kind of a value's alternative (bool, int, float, string, vec3, color, entity).
FieldKind kind_of(const FieldValue& value);
/// Language map as an object in key order.
nlohmann::json localized_to_json(const LanguageMap& texts);
/// String members of an object, a single string as {"en": text}, else an empty map. Never throws.
LanguageMap localized_from_json(const nlohmann::json& j);
/// The description object of a type.
nlohmann::json component_type_to_json(const ComponentTypeDesc& desc);
/// Reads a description; none with one of the four refusal messages in *error. A wrongly typed
/// text or flag key raises the JSON library's type error.
std::optional<ComponentTypeDesc> component_type_from_json(const nlohmann::json& j, std::string* error = nullptr);

/// The entity's data-defined components as {type: {field: value}}; an empty object when none.
nlohmann::json entity_components_to_json(const ComponentStore& store, std::uint64_t entity);
/// Adds and sets the entity's components from a components object, inferring unknown types. Never throws.
void apply_entity_components_json(ComponentStore& store, std::uint64_t entity, const nlohmann::json& components);
/// Adds "components" to the entity object when the entity has data-defined components.
void attach_entity_components(nlohmann::json& entity_object, const ComponentStore& store, std::uint64_t entity);
/// Applies the object's "components" when present.
void load_entity_components(ComponentStore& store, std::uint64_t entity, const nlohmann::json& entity_object);
/// Descriptions of the listed ids that are registered and not native, in list order.
nlohmann::json types_to_json(const ComponentRegistry& registry, const std::vector<std::string>& ids);
/// Adds "component_types" for every data-defined type with components in the store.
void attach_component_types(nlohmann::json& document, const ComponentStore& store);
/// Registers the document's "component_types" that the registry lacks (existing ones are kept); with
/// `DocumentTypes::TakeDocument`, registered data-defined ones are replaced by the document's too.
void load_component_types(ComponentRegistry& registry, const nlohmann::json& document,
                          DocumentTypes types = DocumentTypes::KeepRegistered);
/// Adds "component_types" and the entity's "components" of a prefab's components text.
void attach_prefab_components(nlohmann::json& document, const std::string& components_text);
/// Registers the prefab's types and returns its entity's components as compact text (empty when none).
std::string read_prefab_components(const nlohmann::json& document);
/// Applies a compact components text to the entity; empty or invalid text changes nothing.
void apply_components_text(ComponentStore& store, std::uint64_t entity, std::string_view text);

}  // namespace detail
}  // namespace quor
