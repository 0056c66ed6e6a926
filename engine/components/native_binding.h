// Binder that presents one part of an entity as a built-in (native) component type: it builds the type
// description field by field and fills the NativeBinding whose accessors read and write the part in place.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/components/component_type.h"
#include "engine/components/field.h"
#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace quor {

/// Registration options of one bound field.
struct FieldSpec {
    FieldSpec() = default;
    /// Bounds, runtime and asset flags; the document settings keep their defaults.
    FieldSpec(std::optional<double> lo, std::optional<double> hi, bool is_transient, bool is_asset)
        : min(lo), max(hi), transient(is_transient), asset(is_asset) {}

    std::optional<double> min;  ///< lower bound copied into the field
    std::optional<double> max;  ///< upper bound copied into the field
    bool transient = false;     ///< runtime state written by the simulation (never saved)
    bool asset = false;         ///< a text member that names an asset: kind "asset" instead of "string"
    const char* document_key = nullptr;  ///< key in the entity document; null: the field name
    bool unsaved = false;                ///< left out of the entity document though not runtime state
    bool held = false;                   ///< the document reader holds the value to the bounds or options
    bool whole_only = false;             ///< a colour is read only from an array of all its channels
    std::optional<FieldValue> absent;    ///< value read when the document lacks the key
    FieldEditorHint editor;              ///< the studio inspector's widget for the field

    /// These settings, saved under another document key.
    FieldSpec saved_as(const char* key) const {
        FieldSpec s = *this;
        s.document_key = key;
        return s;
    }
    /// These settings, left out of the document.
    FieldSpec not_saved() const {
        FieldSpec s = *this;
        s.unsaved = true;
        return s;
    }
    /// These settings, the document reader holding the value in range.
    FieldSpec held_on_read() const {
        FieldSpec s = *this;
        s.held = true;
        return s;
    }
    /// These settings, a colour read only when the document gives every channel.
    FieldSpec whole_colour_only() const {
        FieldSpec s = *this;
        s.whole_only = true;
        return s;
    }
    /// These settings, edited in the inspector with `hint`.
    FieldSpec edited(FieldEditorHint hint) const {
        FieldSpec s = *this;
        s.editor = hint;
        return s;
    }
    /// These settings, reading `value` when the document lacks the key.
    FieldSpec absent_reads(FieldValue value) const {
        FieldSpec s = *this;
        s.absent = std::move(value);
        return s;
    }
};

namespace detail {

/// One shared default-constructed part, read by getters of entities that lack the part.
template <class T>
const T& default_part() {
    static const T part{};
    return part;
}

/// Integer value held to 0..max of an unsigned member type.
template <class U>
U saturate_unsigned(std::int64_t v) {
    if (v <= 0) return 0;
    constexpr auto top = static_cast<std::uint64_t>(std::numeric_limits<U>::max());
    return static_cast<std::uint64_t>(v) >= top ? static_cast<U>(top) : static_cast<U>(v);
}

/// Natural kind and the two conversions of a bindable member type. Writes of any alternative other than
/// the kind's own store the type's zero value.
template <class M>
struct MemberConv;

template <>
struct MemberConv<bool> {
    static constexpr MemberShape shape = MemberShape::Flag;
    static constexpr FieldKind kind = FieldKind::Bool;
    static FieldValue read(bool m) { return m; }
    static void write(bool& m, const FieldValue& v) {
        const bool* b = std::get_if<bool>(&v);
        m = b ? *b : false;
    }
};

template <>
struct MemberConv<float> {
    static constexpr MemberShape shape = MemberShape::Real;
    static constexpr FieldKind kind = FieldKind::Float;
    static FieldValue read(float m) { return static_cast<double>(m); }
    static void write(float& m, const FieldValue& v) {
        const double* d = std::get_if<double>(&v);
        m = d ? static_cast<float>(*d) : 0.0f;
    }
};

template <class U>
struct UnsignedConv {
    static constexpr MemberShape shape = MemberShape::Count;
    static constexpr FieldKind kind = FieldKind::Int;
    static FieldValue read(U m) { return static_cast<std::int64_t>(m); }
    static void write(U& m, const FieldValue& v) {
        const std::int64_t* i = std::get_if<std::int64_t>(&v);
        m = i ? saturate_unsigned<U>(*i) : U{0};
    }
};
template <>
struct MemberConv<std::uint8_t> : UnsignedConv<std::uint8_t> {};
template <>
struct MemberConv<std::uint32_t> : UnsignedConv<std::uint32_t> {};

template <>
struct MemberConv<std::string> {
    static constexpr MemberShape shape = MemberShape::Text;
    static constexpr FieldKind kind = FieldKind::String;
    static FieldValue read(const std::string& m) { return m; }
    static void write(std::string& m, const FieldValue& v) {
        const std::string* s = std::get_if<std::string>(&v);
        if (s)
            m = *s;
        else
            m.clear();
    }
};

template <>
struct MemberConv<Vec3> {
    static constexpr MemberShape shape = MemberShape::Vec3f;
    static constexpr FieldKind kind = FieldKind::Vec3;
    static FieldValue read(const Vec3& m) {
        return FieldVec3{static_cast<double>(m.x), static_cast<double>(m.y), static_cast<double>(m.z)};
    }
    static void write(Vec3& m, const FieldValue& v) {
        const FieldVec3* a = std::get_if<FieldVec3>(&v);
        m = a ? Vec3{static_cast<float>((*a)[0]), static_cast<float>((*a)[1]), static_cast<float>((*a)[2])}
              : Vec3{};
    }
};

template <>
struct MemberConv<DVec3> {
    static constexpr MemberShape shape = MemberShape::Vec3d;
    static constexpr FieldKind kind = FieldKind::Vec3;
    static FieldValue read(const DVec3& m) { return FieldVec3{m.x, m.y, m.z}; }
    static void write(DVec3& m, const FieldValue& v) {
        const FieldVec3* a = std::get_if<FieldVec3>(&v);
        m = a ? DVec3{(*a)[0], (*a)[1], (*a)[2]} : DVec3{};
    }
};

// A three-float colour shows as a colour with alpha 1; the alpha of a written colour is dropped.
template <>
struct MemberConv<Rgb> {
    static constexpr MemberShape shape = MemberShape::Rgb;
    static constexpr FieldKind kind = FieldKind::Color;
    static FieldValue read(const Rgb& m) { return FieldColor{m[0], m[1], m[2], 1.0f}; }
    static void write(Rgb& m, const FieldValue& v) {
        const FieldColor* c = std::get_if<FieldColor>(&v);
        m = c ? Rgb{(*c)[0], (*c)[1], (*c)[2]} : Rgb{0.0f, 0.0f, 0.0f};
    }
};

template <>
struct MemberConv<Rgba> {
    static constexpr MemberShape shape = MemberShape::Rgba;
    static constexpr FieldKind kind = FieldKind::Color;
    static FieldValue read(const Rgba& m) { return m; }
    static void write(Rgba& m, const FieldValue& v) {
        const FieldColor* c = std::get_if<FieldColor>(&v);
        m = c ? *c : Rgba{0.0f, 0.0f, 0.0f, 0.0f};
    }
};

}  // namespace detail

/// Builds one native component type over the part type T. The description, the binding's getters and its
/// setters grow together, one entry per declared field, in declaration order.
template <class T>
class NativeType {
public:
    /// Finds the part inside an entity; null when the entity has none. It never changes the entity.
    using Locate = std::function<T*(Entity&)>;
    /// Reads one field of an entity.
    using Getter = std::function<FieldValue(const Entity&)>;
    /// Writes one field of an entity.
    using Setter = std::function<void(Entity&, const FieldValue&)>;

    Locate locate;                           ///< finds the part
    std::shared_ptr<NativeBinding> binding;  ///< the binding being filled (shared with the finished type)
    ComponentTypeDesc desc;                  ///< the description being built

    /// Field over a member of a bindable type (flag, float, u8, u32, text, Vec3, DVec3, Rgb, Rgba).
    /// Cannot fail; returns the binder.
    template <class M>
    NativeType& field(std::string key, M T::*member, FieldSpec spec = {}) {
        using Conv = detail::MemberConv<M>;
        const FieldKind kind = spec.asset ? FieldKind::Asset : Conv::kind;
        FieldDesc desc_field = describe(std::move(key), kind, Conv::read(detail::default_part<T>().*member), spec);
        Locate loc = locate;
        Getter get = [loc, member](const Entity& e) {
            const T* part = loc(const_cast<Entity&>(e));
            return Conv::read((part ? *part : detail::default_part<T>()).*member);
        };
        Setter set = [loc, member](Entity& e, const FieldValue& v) {
            if (T* part = loc(e)) Conv::write(part->*member, v);
        };
        FieldDocument doc = document(Conv::shape, spec, desc_field.name);
        FieldEditorHint hint = spec.editor;
        if (Conv::shape == MemberShape::Rgb) hint.channels = 3;
        return push(std::move(desc_field), std::move(get), std::move(set), std::move(doc), hint);
    }

    /// Enumeration field over a one-byte enumeration member; option i names value i. The setter stores
    /// the low eight bits of an integer and ignores every other alternative. Cannot fail.
    template <class E>
    NativeType& enum_field(std::string key, E T::*member, std::vector<std::string> options, FieldSpec spec = {}) {
        static_assert(std::is_enum_v<E> && sizeof(E) == 1, "enum_field binds one-byte enumerations");
        FieldDesc f = describe(std::move(key), FieldKind::Enum, enum_index(detail::default_part<T>().*member), {});
        FieldDocument doc = document(MemberShape::Choice, spec, f.name);
        f.options = std::move(options);
        Locate loc = locate;
        Getter get = [loc, member](const Entity& e) -> FieldValue {
            const T* part = loc(const_cast<Entity&>(e));
            return enum_index((part ? *part : detail::default_part<T>()).*member);
        };
        Setter set = [loc, member](Entity& e, const FieldValue& v) {
            T* part = loc(e);
            const std::int64_t* i = std::get_if<std::int64_t>(&v);
            if (part && i) part->*member = static_cast<E>(static_cast<std::uint8_t>(static_cast<std::uint64_t>(*i) & 0xFFu));
        };
        return push(std::move(f), std::move(get), std::move(set), std::move(doc), spec.editor);
    }

    /// Entity-reference field over an unsigned 64-bit id member; other alternatives leave it unchanged.
    NativeType& entity_field(std::string key, std::uint64_t T::*member) {
        FieldDesc f = describe(std::move(key), FieldKind::Entity, EntityRef{0}, {});
        Locate loc = locate;
        Getter get = [loc, member](const Entity& e) -> FieldValue {
            const T* part = loc(const_cast<Entity&>(e));
            return EntityRef{part ? part->*member : 0};
        };
        Setter set = [loc, member](Entity& e, const FieldValue& v) {
            T* part = loc(e);
            const EntityRef* r = std::get_if<EntityRef>(&v);
            if (part && r) part->*member = r->id;
        };
        FieldDocument doc = document(MemberShape::Ref, {}, f.name);
        return push(std::move(f), std::move(get), std::move(set), std::move(doc), {});
    }

    /// Field computed from the whole part. Without the part the getter gives the kind's default (not
    /// `def`) and the setter does nothing.
    NativeType& computed(std::string key, FieldKind kind, FieldValue def, std::function<FieldValue(const T&)> get_fn,
                         std::function<void(T&, const FieldValue&)> set_fn, FieldEditorHint hint = {}) {
        FieldDesc f = describe(std::move(key), kind, std::move(def), {});
        Locate loc = locate;
        Getter get = [loc, get_fn = std::move(get_fn), kind](const Entity& e) {
            const T* part = loc(const_cast<Entity&>(e));
            return part ? get_fn(*part) : default_field_value(kind);
        };
        Setter set = [loc, set_fn = std::move(set_fn)](Entity& e, const FieldValue& v) {
            if (T* part = loc(e)) set_fn(*part, v);
        };
        return push(std::move(f), std::move(get), std::move(set), computed_document(), hint);
    }

    /// Field description from a key, a kind, a default and field settings (the asset flag has already chosen
    /// the kind and is not stored). Cannot fail.
    static FieldDesc describe(std::string key, FieldKind kind, FieldValue def, const FieldSpec& spec) {
        FieldDesc f;
        f.name = std::move(key);
        f.kind = kind;
        f.default_value = std::move(def);
        f.min = spec.min;
        f.max = spec.max;
        f.transient = spec.transient;
        return f;
    }

    /// Document form of a computed field: never saved.
    static FieldDocument computed_document() {
        FieldDocument d;
        d.shape = MemberShape::Computed;
        return d;
    }

    /// Document form of a field of the shape under the settings: saved under the settings' key or the
    /// field's name unless runtime or unsaved. Cannot fail.
    static FieldDocument document(MemberShape shape, const FieldSpec& spec, const std::string& name) {
        FieldDocument d;
        if (!spec.transient && !spec.unsaved) d.key = spec.document_key ? spec.document_key : name;
        d.shape = shape;
        d.held = spec.held;
        d.whole_only = spec.whole_only;
        d.absent = spec.absent;
        return d;
    }

    /// Appends a field with its getter, setter, document form and inspector hint, keeping the five lists
    /// parallel; checks nothing.
    NativeType& push(FieldDesc f, Getter get, Setter set, FieldDocument doc, FieldEditorHint hint) {
        desc.fields.push_back(std::move(f));
        binding->getters.push_back(std::move(get));
        binding->setters.push_back(std::move(set));
        binding->documents.push_back(std::move(doc));
        binding->editors.push_back(hint);
        return *this;
    }

    /// Stores the binding into the description and moves the description out.
    ComponentTypeDesc finish() {
        desc.binding = binding;
        return std::move(desc);
    }

private:
    template <class E>
    static std::int64_t enum_index(E value) {
        return static_cast<std::int64_t>(static_cast<std::uint8_t>(value));
    }
};

namespace detail {

template <class T>
NativeType<T> start_native_type(std::string id, std::string en, std::string tr, std::string category) {
    NativeType<T> b;
    b.binding = std::make_shared<NativeBinding>();
    b.binding->removable = true;
    b.desc.id = std::move(id);
    b.desc.labels = {{"en", std::move(en)}, {"tr", std::move(tr)}};
    b.desc.category = std::move(category);
    b.desc.description.clear();
    b.desc.origin = ComponentOrigin::Native;
    return b;
}

}  // namespace detail

/// Binder over a part every entity has: always present, add and remove do nothing, not removable.
template <class T>
NativeType<T> fixed_part(std::string id, std::string en, std::string tr, std::string category,
                         typename NativeType<T>::Locate locate) {
    NativeType<T> b = detail::start_native_type<T>(std::move(id), std::move(en), std::move(tr), std::move(category));
    b.locate = std::move(locate);
    b.binding->has = [](const Entity&) { return true; };
    b.binding->add = [](Entity&) {};
    b.binding->remove = [](Entity&) {};
    b.binding->removable = false;
    return b;
}

/// Binder over an optional part held in `member`: add creates a default part only when absent, remove
/// discards it when present; removable.
template <class T>
NativeType<T> optional_part(std::string id, std::string en, std::string tr, std::string category,
                            std::optional<T> Entity::*member) {
    NativeType<T> b = detail::start_native_type<T>(std::move(id), std::move(en), std::move(tr), std::move(category));
    b.locate = [member](Entity& e) -> T* { return (e.*member) ? &*(e.*member) : nullptr; };
    b.binding->has = [member](const Entity& e) { return (e.*member).has_value(); };
    b.binding->add = [member](Entity& e) {
        if (!(e.*member)) (e.*member).emplace();
    };
    b.binding->remove = [member](Entity& e) { (e.*member).reset(); };
    return b;
}

}  // namespace quor
