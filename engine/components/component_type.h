// Component type description: a named, versioned list of fields, and the accessors a built-in
// (native) type uses to reach the entity's own parts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/components/field.h"

namespace quor {

struct Entity;

/// Storage class and provenance of a component type.
enum class ComponentOrigin : std::uint8_t {
    Native = 0,    ///< built-in: values live in the entity's parts, reached through a NativeBinding
    Code = 1,      ///< data-defined, registered by program code
    Data = 2,      ///< data-defined, read from a component definition document
    Inferred = 3,  ///< data-defined, built from components found in a document without a definition
};

/// Key of an origin ("native", "code", "data", "inferred"); "data" for any value beyond 3.
constexpr const char* component_origin_key(ComponentOrigin origin) {
    switch (origin) {
        case ComponentOrigin::Native: return "native";
        case ComponentOrigin::Code: return "code";
        case ComponentOrigin::Data: return "data";
        case ComponentOrigin::Inferred: return "inferred";
    }
    return "data";
}

/// How a built-in field's member is stored; it decides the member's form in the entity document.
enum class MemberShape : std::uint8_t {
    Flag,      ///< bool
    Real,      ///< 32-bit float
    Count,     ///< unsigned integer
    Choice,    ///< one-byte enumeration
    Text,      ///< text
    Vec3f,     ///< three 32-bit floats
    Vec3d,     ///< three 64-bit floats
    Rgb,       ///< three 32-bit colour channels
    Rgba,      ///< four 32-bit colour channels
    Ref,       ///< entity id
    Computed,  ///< derived from the whole part; never saved
};

/// The entity-document form of one built-in field.
struct FieldDocument {
    std::string key;                  ///< key in the part's object; empty: the field is not saved
    MemberShape shape = MemberShape::Real;
    bool held = false;                ///< the reader holds a number to the field's bounds (a choice: to its options)
    bool whole_only = false;          ///< a colour is read only from an array of exactly all its channels
    std::optional<FieldValue> absent; ///< value when the document lacks the key; none: the part's default
};

/// The widget the studio's inspector draws for a built-in field.
enum class FieldWidget : std::uint8_t {
    None,      ///< no generic inspector row
    Slider,    ///< clamped slider over lo..hi (an integer slider for integer fields)
    Drag,      ///< clamped drag over lo..hi at `speed` per pixel (lo == hi: unbounded); three of them for a vector
    Checkbox,  ///< flag
    Choice,    ///< combo over the field's options
    Colour,    ///< colour picker over `channels` channels
    Text,      ///< one text line of at most `text_bytes` - 1 bytes
};

/// How the studio's inspector edits a built-in field: the widget, its label and its own range, which
/// may be narrower than the field's bounds.
struct FieldEditorHint {
    FieldWidget widget = FieldWidget::None;
    const char* label_en = "";      ///< label (also the widget's id)
    const char* label_tr = nullptr; ///< Turkish label; null: the English one
    double lo = 0.0;                ///< lower end of the widget's range
    double hi = 0.0;                ///< upper end of the widget's range
    float speed = 1.0f;             ///< drag step per pixel
    const char* format = "%.3f";    ///< number format
    std::uint8_t channels = 4;      ///< colour channels shown (set from the member)
    std::uint16_t text_bytes = 512; ///< text buffer size

    /// This hint with a Turkish label.
    FieldEditorHint in_turkish(const char* label) const {
        FieldEditorHint h = *this;
        h.label_tr = label;
        return h;
    }
};

/// Accessors of a built-in type over the entity's part; getter and setter i serve field i.
/// Created once per built-in type and shared, unchanged, by every copy of its description.
struct NativeBinding {
    /// Whether the entity holds the part.
    std::function<bool(const Entity&)> has;
    /// Gives the entity the part when it lacks it.
    std::function<void(Entity&)> add;
    /// Takes the part away when the entity holds it.
    std::function<void(Entity&)> remove;
    /// Getter i reads field i (the default part's value when the entity has none).
    std::vector<std::function<FieldValue(const Entity&)>> getters;
    /// Setter i writes field i; does nothing when the entity has no such part.
    std::vector<std::function<void(Entity&, const FieldValue&)>> setters;
    /// Document i is the entity-document form of field i.
    std::vector<FieldDocument> documents;
    /// Editor i is how the studio's inspector edits field i.
    std::vector<FieldEditorHint> editors;
    /// The part may be taken away.
    bool removable = true;
};

/// Description of one component type. Equality compares every member, bindings by identity.
struct ComponentTypeDesc {
    std::string id;                              ///< unique dotted id ("game.health")
    LanguageMap labels;                          ///< display name per language (fallback: id)
    std::string category = "Gameplay";           ///< group name in editors
    std::string description;                     ///< one-paragraph explanation
    std::vector<FieldDesc> fields;               ///< fields in declaration (= column) order
    ComponentOrigin origin = ComponentOrigin::Data;  ///< storage class and provenance
    std::uint32_t schema_version = 0;            ///< set by the registry; never taken from the caller
    std::shared_ptr<NativeBinding> binding;      ///< present exactly for native types

    /// Index of the first field named exactly `name`; -1 when there is none.
    std::int32_t find_field(std::string_view name) const {
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name == name) return static_cast<std::int32_t>(i);
        return -1;
    }

    friend bool operator==(const ComponentTypeDesc&, const ComponentTypeDesc&) = default;
};

}  // namespace quor
