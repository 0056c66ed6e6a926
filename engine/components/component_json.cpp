/*
 * Moves component type definitions and the component values of entities between JSON and the
 * in-memory registry and store. On saving, the attach functions add keys to a document just when
 * there is something to write; on loading, the load functions read the same keys back. Definitions
 * should be loaded before values, because a value whose type is still unknown makes the loader
 * infer a type from the JSON. Native types are left out of written definitions, refused in read
 * ones and skipped when values are applied. Transient fields are neither written nor read as
 * values.
 */
#include "engine/components/component_json.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/components/builtin_catalog.h"
#include "engine/components/component_store.h"
#include "engine/core/json_util.h"
#include "engine/core/math.h"

namespace quor {

using json = nlohmann::json;

namespace {

constexpr const char* kNotADefinitionFile =
    "Not a component definition file (expected QUORCOMPONENTS1 with a 'types' array)";

float narrow(double d) { return narrow_to_float(d); }

bool is_plain_number(const json& j) { return j.is_number(); }

// An unknown key counts as Data. "native" does not get this far, since component_type_from_json
// refuses it first.
ComponentOrigin origin_from_key(const std::string& key) {
    if (key == "code") return ComponentOrigin::Code;
    if (key == "inferred") return ComponentOrigin::Inferred;
    return ComponentOrigin::Data;
}

// Merges a "label" (map or single text) under the labels already read; present languages win.
void merge_label(LanguageMap& labels, const json& obj) {
    // A plain "label": "Pace" is read as English, so it is dropped when "labels" already gave an
    // "en" text, because emplace keeps the existing entry.
    if (!obj.contains("label")) return;
    for (auto& [lang, text] : detail::localized_from_json(obj.at("label"))) labels.emplace(lang, text);
}

}  // namespace

namespace detail {

// The field is optional and matters just for enums: without it, an enum value is written as its
// raw number.
json field_value_to_json(const FieldValue& value, const FieldDesc* field) {
    switch (value.index()) {
        case kValueBool: return std::get<bool>(value);
        case kValueInt: {
            const auto i = std::get<std::int64_t>(value);
            // With two options, 1 is written as the second name, while 2 or -1 stays a number, so
            // an index outside the list is kept and not lost. The sign test must come first, since
            // the cast would turn -1 into a huge value.
            if (field && field->kind == FieldKind::Enum && i >= 0 &&
                static_cast<std::uint64_t>(i) < field->options.size())
                return field->options[static_cast<std::size_t>(i)];
            return i;
        }
        case kValueFloat: return std::get<double>(value);
        case kValueText: return std::get<std::string>(value);
        case kValueVec3: {
            const auto& v = std::get<FieldVec3>(value);
            return json::array({v[0], v[1], v[2]});
        }
        case kValueColor: {
            const auto& c = std::get<FieldColor>(value);
            return json::array({static_cast<double>(c[0]), static_cast<double>(c[1]), static_cast<double>(c[2]),
                                static_cast<double>(c[3])});
        }
        // Nothing marks the id as a reference, so field_value_from_json never returns an Entity
        // value for it.
        case kValueEntity: return std::get<EntityRef>(value).id;
        default: return nullptr;
    }
}

// Works from the shape of the JSON alone, without knowing the field's kind: 1 becomes an integer,
// 1.0 a float, an enum name plain text, three numbers a vector and four a colour. Null, objects
// and arrays of other lengths give nullopt.
std::optional<FieldValue> field_value_from_json(const json& j) {
    if (j.is_boolean()) return FieldValue{j.get<bool>()};
    // The cast keeps the bits, so a value above the signed 64-bit range turns negative:
    // 18446744073709551615 becomes -1.
    if (j.is_number_unsigned()) return FieldValue{static_cast<std::int64_t>(j.get<std::uint64_t>())};
    if (j.is_number_integer()) return FieldValue{j.get<std::int64_t>()};
    if (j.is_number_float()) return FieldValue{j.get<double>()};
    if (j.is_string()) return FieldValue{j.get<std::string>()};
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // One element that is not a number rejects the whole array; a boolean does not count as a
        // number.
        for (const auto& e : j)
            if (!is_plain_number(e)) return std::nullopt;
        if (j.size() == 3) return FieldValue{FieldVec3{j[0].get<double>(), j[1].get<double>(), j[2].get<double>()}};
        return FieldValue{FieldColor{narrow(j[0].get<double>()), narrow(j[1].get<double>()),
                                     narrow(j[2].get<double>()), narrow(j[3].get<double>())}};
    }
    return std::nullopt;
}

// The table is indexed by the variant's position, so it must follow the order of the alternatives
// in FieldValue. Enum is not in it: enum values are held as integers or text, so an inferred field
// never gets that kind.
FieldKind kind_of(const FieldValue& value) {
    static constexpr FieldKind kKinds[] = {FieldKind::Bool,  FieldKind::Int,   FieldKind::Float, FieldKind::String,
                                           FieldKind::Vec3,  FieldKind::Color, FieldKind::Entity};
    return value.index() < 7 ? kKinds[value.index()] : FieldKind::Float;
}

json localized_to_json(const LanguageMap& texts) {
    json o = json::object();
    for (const auto& [lang, text] : texts) o[lang] = text;
    return o;
}

// Entries that are not text are dropped, and any other JSON type gives an empty map, so bad labels
// do not fail the load.
LanguageMap localized_from_json(const json& j) {
    LanguageMap out;
    if (j.is_string()) {
        out.emplace("en", j.get<std::string>());
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.value().is_string()) out.emplace(it.key(), it.value().get<std::string>());
    }
    return out;
}

// Empty texts, absent limits and a false transient flag are left out, and the reader fills in the
// same meaning. Native types are filtered by the callers, not here.
json component_type_to_json(const ComponentTypeDesc& desc) {
    json o = json::object();
    o["category"] = desc.category;
    if (!desc.description.empty()) o["description"] = desc.description;
    json fields = json::array();
    for (const auto& f : desc.fields) {
        json fo = json::object();
        // Passing the field lets an enum default be written by name instead of by index.
        fo["default"] = field_value_to_json(f.default_value, &f);
        fo["kind"] = field_kind_key(f.kind);
        if (!f.labels.empty()) fo["labels"] = localized_to_json(f.labels);
        if (f.max) fo["max"] = *f.max;
        if (f.min) fo["min"] = *f.min;
        fo["name"] = f.name;
        if (!f.options.empty()) fo["options"] = f.options;
        if (!f.tooltips.empty()) fo["tooltips"] = localized_to_json(f.tooltips);
        if (f.transient) fo["transient"] = true;
        fields.push_back(std::move(fo));
    }
    o["fields"] = std::move(fields);
    o["id"] = desc.id;
    if (!desc.labels.empty()) o["labels"] = localized_to_json(desc.labels);
    o["origin"] = component_origin_key(desc.origin);
    return o;
}

// Fails in two ways. A missing id, a bad field entry, an unknown kind or a native origin returns
// nullopt with a message in error, which may be null; a wrongly typed text or flag, such as a
// numeric "category", makes get() throw json::exception. A single bad field refuses the whole
// type.
std::optional<ComponentTypeDesc> component_type_from_json(const json& j, std::string* error) {
    auto refuse = [&](std::string message) -> std::optional<ComponentTypeDesc> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    if (!j.is_object() || !j.contains("id") || !j.at("id").is_string())
        return refuse("Component definition is missing a string 'id'");
    ComponentTypeDesc desc;
    desc.id = j.at("id").get<std::string>();
    // "labels" must be read before "label" is merged, as this assignment would otherwise wipe the
    // merged text.
    if (j.contains("labels")) desc.labels = localized_from_json(j.at("labels"));
    merge_label(desc.labels, j);
    desc.category = j.contains("category") ? j.at("category").get<std::string>() : std::string("Gameplay");
    desc.description = j.contains("description") ? j.at("description").get<std::string>() : std::string();
    const std::string origin = j.contains("origin") ? j.at("origin").get<std::string>() : std::string("data");
    if (origin == "native") return refuse("'" + desc.id + "' is a native component and cannot be defined from data");
    desc.origin = origin_from_key(origin);
    if (j.contains("fields")) {
        const auto& fields = j.at("fields");
        if (!fields.is_array()) return refuse("'fields' of '" + desc.id + "' must be an array");
        for (const auto& fj : fields) {
            if (!fj.is_object() || !fj.contains("name") || !fj.at("name").is_string())
                return refuse("A field of '" + desc.id + "' is missing a string 'name'");
            FieldDesc f;
            f.name = fj.at("name").get<std::string>();
            const std::string kind_key = fj.contains("kind") ? fj.at("kind").get<std::string>() : std::string("float");
            const auto kind = field_kind_from_key(kind_key);
            if (!kind) return refuse("Field '" + f.name + "' of '" + desc.id + "' has an unknown kind");
            f.kind = *kind;
            // A limit that is not a number is ignored, not refused, which leaves that side
            // unbounded.
            if (fj.contains("min") && fj.at("min").is_number()) f.min = fj.at("min").get<double>();
            if (fj.contains("max") && fj.at("max").is_number()) f.max = fj.at("max").get<double>();
            if (fj.contains("options") && fj.at("options").is_array())
                for (const auto& opt : fj.at("options"))
                    if (opt.is_string()) f.options.push_back(opt.get<std::string>());
            if (fj.contains("labels")) f.labels = localized_from_json(fj.at("labels"));
            merge_label(f.labels, fj);
            if (fj.contains("tooltips")) f.tooltips = localized_from_json(fj.at("tooltips"));
            f.transient = fj.contains("transient") ? fj.at("transient").get<bool>() : false;
            // The kind's own default stands unless the JSON gives a readable one. That value is
            // kept as read, not converted here: 1 on a float field arrives as an integer, and an
            // enum name as text.
            f.default_value = default_field_value(f.kind);
            if (fj.contains("default"))
                if (auto v = field_value_from_json(fj.at("default"))) f.default_value = std::move(*v);
            desc.fields.push_back(std::move(f));
        }
    }
    return desc;
}

// Each pool stores one column per field, and rows maps the entity to its index in those columns.
// Without a registry or a known type, values are still written, but enums stay numbers and no
// field can be recognised as transient.
json entity_components_to_json(const ComponentStore& store, std::uint64_t entity) {
    json out = json::object();
    const ComponentRegistry* registry = store.registry();
    for (const auto& type : store.types_of(entity)) {
        const ComponentStore::Pool* pool = store.find_pool(type);
        if (!pool) continue;
        const auto row_it = pool->rows.find(entity);
        if (row_it == pool->rows.end()) continue;
        const ComponentTypeDesc* desc = registry ? registry->find(type) : nullptr;
        json comp = json::object();
        for (std::size_t i = 0; i < pool->slots.size() && i < pool->columns.size(); ++i) {
            const auto& slot = pool->slots[i];
            const FieldDesc* field = nullptr;
            if (desc) {
                const auto idx = desc->find_field(slot.name);
                if (idx >= 0) field = &desc->fields[static_cast<std::size_t>(idx)];
            }
            if (field && field->transient) continue;
            if (row_it->second >= ComponentStore::column_size(pool->columns[i])) continue;
            const FieldValue value = ComponentStore::column_get(pool->columns[i], row_it->second);
            // The name is used just when the slot and the current definition agree that the field
            // is an enum; otherwise the stored number has nothing to do with the options and is
            // written as it is.
            const bool enum_text = field && field->kind == slot.kind && slot.kind == FieldKind::Enum;
            comp[slot.name] = field_value_to_json(value, enum_text ? field : nullptr);
        }
        // A component with no written fields is kept as an empty object, so that loading still
        // adds it to the entity.
        out[type] = std::move(comp);
    }
    return out;
}

// Needs a store with a registry, which is used here without a check. Bad entries are skipped one
// by one, so the remaining components and fields still load.
void apply_entity_components_json(ComponentStore& store, std::uint64_t entity, const json& components) {
    if (!components.is_object()) return;
    ComponentRegistry* registry = store.registry();
    for (auto it = components.begin(); it != components.end(); ++it) {
        const std::string& type = it.key();
        const json& comp = it.value();
        if (!comp.is_object()) continue;
        const ComponentTypeDesc* desc = registry->find(type);
        // An unknown type gets its fields from the first entity that uses it. If that entity has
        // just "hp" and a later one has "hp" and "name", "name" is skipped, because the type is
        // registered by then.
        if (!desc) {
            ComponentTypeDesc inferred;
            inferred.id = type;
            inferred.category = "Imported";
            inferred.origin = ComponentOrigin::Inferred;
            for (auto m = comp.begin(); m != comp.end(); ++m) {
                const auto v = field_value_from_json(m.value());
                if (!v || !is_valid_field_name(m.key())) continue;
                FieldDesc f;
                f.name = m.key();
                f.kind = kind_of(*v);
                // The default comes from the kind, not from this entity's value, so one entity's
                // data does not become the default of others.
                f.default_value = default_field_value(f.kind);
                inferred.fields.push_back(std::move(f));
            }
            if (!registry->register_type(std::move(inferred)).ok) continue;
            desc = registry->find(type);
            if (!desc) continue;
        }
        if (desc->origin == ComponentOrigin::Native) continue;
        // A component the entity already has is updated in place, so fields missing from the JSON
        // are not touched.
        if (!store.has(entity, type) && !store.add(entity, type)) continue;
        for (auto m = comp.begin(); m != comp.end(); ++m) {
            const auto idx = desc->find_field(m.key());
            if (idx < 0 || desc->fields[static_cast<std::size_t>(idx)].transient) continue;
            const auto v = field_value_from_json(m.value());
            if (!v) continue;
            store.set(entity, type, m.key(), *v);
        }
    }
}

void attach_entity_components(json& entity_object, const ComponentStore& store, std::uint64_t entity) {
    if (store.empty()) return;
    json comps = entity_components_to_json(store, entity);
    if (comps.empty()) return;
    entity_object["components"] = std::move(comps);
}

void load_entity_components(ComponentStore& store, std::uint64_t entity, const json& entity_object) {
    if (entity_object.is_object() && entity_object.contains("components"))
        apply_entity_components_json(store, entity, entity_object.at("components"));
}

// Native types are skipped because component_type_from_json would refuse them on the way back; ids
// the registry does not know are skipped too.
json types_to_json(const ComponentRegistry& registry, const std::vector<std::string>& ids) {
    json out = json::array();
    for (const auto& id : ids) {
        const ComponentTypeDesc* desc = registry.find(id);
        if (desc && desc->origin != ComponentOrigin::Native) out.push_back(component_type_to_json(*desc));
    }
    return out;
}

// Writes just the types that have pools in this store, not the whole registry, so the document
// carries the definitions its own values need.
void attach_component_types(json& document, const ComponentStore& store) {
    if (store.empty()) return;
    json types = types_to_json(*store.registry(), store.pool_types());
    if (!types.empty()) document["component_types"] = std::move(types);
}

// Unusable definitions are dropped without a message, as no error string is passed. Call it before
// load_entity_components, so that values meet their declared types instead of inferred ones.
void load_component_types(ComponentRegistry& registry, const json& document, DocumentTypes types) {
    if (!document.is_object() || !document.contains("component_types")) return;
    const auto& list = document.at("component_types");
    if (!list.is_array()) return;
    for (const auto& element : list) {
        auto desc = component_type_from_json(element);
        if (!desc) continue;
        // The registry refuses to turn a native type into a data-defined one, so a native type always stays.
        if (types == DocumentTypes::KeepRegistered && registry.find(desc->id)) continue;
        registry.register_type(std::move(*desc));
    }
}

// components_text is an object keyed by type id. Text that does not parse is not an object and
// leaves the document unchanged. Definitions are added even when there is no "entity" object to
// hold the values.
void attach_prefab_components(json& document, const std::string& components_text) {
    if (components_text.empty()) return;
    const json parsed = detail::json_parse_bounded_or_discarded(components_text);
    if (!parsed.is_object() || parsed.empty()) return;
    std::vector<std::string> ids;
    for (auto it = parsed.begin(); it != parsed.end(); ++it) ids.push_back(it.key());
    json types = types_to_json(*component_registry(), ids);
    if (!types.empty()) document["component_types"] = std::move(types);
    if (document.contains("entity") && document.at("entity").is_object())
        document["entity"]["components"] = parsed;
}

// Registers the document's types in the shared registry before looking at the entity, so this
// happens even when the result is empty. The returned text has the form apply_components_text and
// attach_prefab_components take.
std::string read_prefab_components(const json& document) {
    load_component_types(*component_registry(), document);
    if (!document.is_object() || !document.contains("entity")) return {};
    const auto& entity = document.at("entity");
    if (!entity.is_object() || !entity.contains("components")) return {};
    const auto& comps = entity.at("components");
    if (!comps.is_object() || comps.empty()) return {};
    return json_dump_compact(comps);
}

void apply_components_text(ComponentStore& store, std::uint64_t entity, std::string_view text) {
    if (text.empty()) return;
    const json parsed = detail::json_parse_bounded_or_discarded(text);
    apply_entity_components_json(store, entity, parsed);
}

}  // namespace detail

std::string ComponentRegistry::to_json_pretty() const {
    json doc = json::object();
    doc["format"] = "QUORCOMPONENTS1";
    json types = json::array();
    // this-> is needed because the local JSON array hides the member function of the same name.
    for (const ComponentTypeDesc* desc : this->types())
        if (desc->origin != ComponentOrigin::Native) types.push_back(detail::component_type_to_json(*desc));
    doc["types"] = std::move(types);
    return detail::json_dump_pretty(doc) + "\n";
}

// Accepts an object with a "types" array or a bare array. Elements are handled separately: each is
// counted as rejected, changed or unchanged, and a rejected one does not stop the rest.
ComponentRegistry::LoadReport ComponentRegistry::load_json(std::string_view text, ComponentOrigin origin) {
    LoadReport report;
    const json doc = detail::json_parse_bounded_or_discarded(text);
    // Points into doc, so doc has to outlive the loop.
    const json* list = nullptr;
    if (doc.is_object() && doc.contains("types") && doc.at("types").is_array())
        list = &doc.at("types");
    else if (doc.is_array())
        list = &doc;
    if (!list || origin == ComponentOrigin::Native) {
        report.rejected = 1;
        report.errors.emplace_back(kNotADefinitionFile);
        return report;
    }
    for (const auto& element : *list) {
        std::optional<ComponentTypeDesc> desc;
        std::string error;
        // Catches the exceptions get() throws on wrongly typed members, so they end up as a
        // rejected element with its message.
        try {
            desc = detail::component_type_from_json(element, &error);
        } catch (const json::exception& e) {
            error = e.what();
        }
        if (!desc) {
            ++report.rejected;
            report.errors.push_back(std::move(error));
            continue;
        }
        // The caller's origin replaces the one in the text, though an element that says "native"
        // has already been refused by then.
        desc->origin = origin;
        const RegisterResult r = register_type(std::move(*desc));
        if (!r.ok) {
            ++report.rejected;
            report.errors.push_back(r.error);
        } else if (r.changed) {
            ++report.changed;
        } else {
            ++report.unchanged;
        }
    }
    return report;
}

}  // namespace quor
