/*
 * Gates every description on its way into the registry: structural rules are checked first, then
 * declared defaults are coerced, and only then is the result compared with what is stored. Because
 * defaults are normalised before that comparison, registering the same source description again
 * counts as unchanged. One counter, revision_, supplies all schema versions and also rises on
 * removal, so component stores can detect a stale layout by comparing version numbers.
 */
#include "engine/components/component_registry.h"

#include "engine/core/text_util.h"

namespace quor {

namespace {

bool is_identifier_start(char c) { return detail::ascii_alpha(c) || c == '_'; }
bool is_identifier_char(char c) { return is_identifier_start(c) || detail::ascii_digit(c); }

// A non-empty identifier: a letter or '_' first, then letters, digits or '_'.
bool is_identifier(std::string_view s) {
    // The empty test must come first, since front() on an empty view is undefined.
    if (s.empty() || !is_identifier_start(s.front())) return false;
    for (const char c : s)
        if (!is_identifier_char(c)) return false;
    return true;
}

bool is_native(ComponentOrigin origin) { return origin == ComponentOrigin::Native; }

// Only the message is set; ok, changed and schema_version keep their defaults of false, false and
// 0.
RegisterResult refuse(std::string message) {
    RegisterResult result;
    result.error = std::move(message);
    return result;
}

// First failing field rule of a field, or an empty text.
std::string check_field(const ComponentTypeDesc& desc, std::size_t index) {
    const FieldDesc& field = desc.fields[index];
    const std::string& id = desc.id;
    const std::string& name = field.name;
    if (!is_valid_field_name(name)) return "Invalid field name '" + name + "' in '" + id + "'";
    // Looks only at earlier fields, so the second of two equal names is the one refused.
    for (std::size_t j = 0; j < index; ++j)
        if (desc.fields[j].name == name) return "Duplicate field '" + name + "' in '" + id + "'";
    // An enum class can hold a number outside its enumerators, so the range is tested before
    // normalise_defaults uses the kind.
    if (static_cast<std::size_t>(field.kind) >= kFieldKindCount)
        return "Field '" + name + "' in '" + id + "' has an unknown kind";
    // The rule applies only when both bounds are present, and equal bounds are accepted.
    if (field.min && field.max && *field.min > *field.max)
        return "Field '" + name + "' in '" + id + "' has min greater than max";
    if (field.kind == FieldKind::Enum) {
        if (field.options.empty()) return "Enum field '" + name + "' in '" + id + "' needs at least one option";
        for (std::size_t i = 0; i < field.options.size(); ++i) {
            bool bad = field.options[i].empty();
            // For options a, b, a the scan at i = 2 matches j = 0 and refuses the field.
            for (std::size_t j = 0; j < i && !bad; ++j) bad = field.options[j] == field.options[i];
            if (bad) return "Enum field '" + name + "' in '" + id + "' has an empty or repeated option";
        }
    }
    return std::string();
}

// First failing structural rule of a description, or an empty text.
std::string check_description(const ComponentTypeDesc& desc) {
    const std::string& id = desc.id;
    if (!is_valid_component_type_id(id))
        return "Invalid component type id '" + id +
               "' (use letters, digits, '_' and '.' segments, max 64 chars)";
    if (!is_native(desc.origin)) {
        if (desc.binding) return "Component '" + id + "' has a native binding but is not marked native";
        // Comparing five characters including the dot leaves "quorum.x" and plain "quor" available
        // to data-defined types.
        if (std::string_view(id).substr(0, 5) == "quor.")
            return "The 'quor.' prefix is reserved for engine components: '" + id + "'";
    } else {
        const NativeBinding* b = desc.binding.get();
        if (!b || !b->has || !b->add || !b->remove) return "Native component '" + id + "' is missing its binding";
        // Both comparisons together force getters, setters and fields to one common length.
        if (b->getters.size() != desc.fields.size() || b->setters.size() != b->getters.size())
            return "Native component '" + id + "' has accessors that do not match its fields";
    }
    // Checked before the field loop, which caps the pairwise name comparison at 64 fields.
    if (desc.fields.size() > kMaxComponentFields) return "Component '" + id + "' has more than 64 fields";
    for (std::size_t i = 0; i < desc.fields.size(); ++i) {
        std::string error = check_field(desc, i);
        if (!error.empty()) return error;
    }
    return std::string();
}

// A declared default is read like a written value, against the kind's own default.
void normalise_defaults(ComponentTypeDesc& desc) {
    for (FieldDesc& field : desc.fields) {
        // The copy keeps the field's other rules while its default is replaced, so a declared
        // default is never its own fallback during coercion.
        FieldDesc bare = field;
        bare.default_value = default_field_value(field.kind);
        field.default_value = coerce_field_value(bare, field.default_value);
    }
}

}  // namespace

bool is_valid_component_type_id(std::string_view id) {
    if (id.empty() || id.size() > kMaxComponentTypeIdLength) return false;
    while (true) {
        // Without a dot, substr(0, npos) takes the whole remainder. "a.b" passes as "a" then "b";
        // "a." leaves an empty last segment and "a..b" an empty middle one, and both are refused.
        const auto dot = id.find('.');
        if (!is_identifier(id.substr(0, dot))) return false;
        if (dot == std::string_view::npos) return true;
        id.remove_prefix(dot + 1);
    }
}

bool is_valid_field_name(std::string_view name) {
    return name.size() <= kMaxFieldNameLength && is_identifier(name);
}

RegisterResult ComponentRegistry::register_type(ComponentTypeDesc desc) {
    std::string error = check_description(desc);
    if (!error.empty()) return refuse(std::move(error));
    normalise_defaults(desc);

    RegisterResult result;
    result.ok = true;
    const auto it = types_.find(std::string_view(desc.id));
    if (it == types_.end()) {
        // The first type in a new registry gets version 1, which leaves 0 free to mean a pool
        // whose columns were never built.
        ++revision_;
        desc.schema_version = static_cast<std::uint32_t>(revision_);
        result.changed = true;
        result.schema_version = desc.schema_version;
        // The key is copied beforehand because desc is moved from in the same call, where the
        // order of argument evaluation is not fixed.
        std::string key = desc.id;
        types_.emplace(std::move(key), std::make_unique<ComponentTypeDesc>(std::move(desc)));
        return result;
    }

    ComponentTypeDesc& registered = *it->second;
    // Only the native/non-native split is compared, so a non-native type may be replaced by a
    // description with another non-native origin.
    if (is_native(registered.origin) != is_native(desc.origin))
        return refuse("Component '" + desc.id + "' is already registered as " +
                      component_origin_key(registered.origin) + " and cannot change storage");
    // Takes over the stored version so that the equality test below cannot fail on the version
    // alone.
    desc.schema_version = registered.schema_version;
    if (desc == registered) {
        result.schema_version = registered.schema_version;
        return result;
    }
    ++revision_;
    desc.schema_version = static_cast<std::uint32_t>(revision_);
    // Assigns through the reference instead of replacing the map entry, and desc is moved from
    // afterwards, so the version is then read from registered.
    registered = std::move(desc);
    result.changed = true;
    result.schema_version = registered.schema_version;
    return result;
}

bool ComponentRegistry::unregister_type(std::string_view id) {
    const auto it = types_.find(id);
    if (it == types_.end() || is_native(it->second->origin)) return false;
    types_.erase(it);
    // Raising the counter here keeps versions from being reused: a type registered at 1, removed
    // at 2 and registered again gets 3, so a pool built for 1 is recognised as stale.
    ++revision_;
    return true;
}

const ComponentTypeDesc* ComponentRegistry::find(std::string_view id) const {
    const auto it = types_.find(id);
    return it == types_.end() ? nullptr : it->second.get();
}

std::vector<const ComponentTypeDesc*> ComponentRegistry::types() const {
    std::vector<const ComponentTypeDesc*> out;
    out.reserve(types_.size());
    for (const auto& [id, desc] : types_) out.push_back(desc.get());
    return out;
}

}  // namespace quor
