/*
 * Reads and writes one entity as a JSON object, led by a plan instead of by hand-written code for
 * every component. The plan is built once from the built-in catalogue and pairs saved keys with
 * field rows; writers walk it in key order, readers in catalogue order. Values move through the
 * getters and setters of each part's binding. Reading is a set of templates over two small views,
 * DomValue for a library tree and TreeValue for a scratch tree, so both inputs follow one path and
 * raise matching errors.
 */
#include "engine/scene/entity_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/components/builtin_catalog.h"
#include "engine/core/json_scratch_tree.h"
#include "engine/core/json_util.h"
#include "engine/core/numeric.h"

namespace quor {
namespace {

using json = nlohmann::json;

// --- readers ------------------------------------------------------------------------------------------

// The entity reader runs over two kinds of value: the library's tree (documents read whole) and a
// scratch tree (the scene document read in one pass). Both views answer the same questions and raise
// the same library errors, so the reader below is written once.

[[noreturn]] void raise_type_error(const char* type_name, const char* what) {
    throw json::type_error::create(302, std::string("type must be ") + what + ", but is " + type_name, nullptr);
}

// A library value, or none.
struct DomValue {
    // Borrowed from the caller's document, which must outlive the view. Null means an absent
    // member; the other methods dereference it unchecked, so test the value first.
    const json* j = nullptr;

    explicit operator bool() const { return j != nullptr; }
    DomValue member(std::string_view k) const {
        const auto it = j->find(k);
        return {it == j->end() ? nullptr : &*it};
    }
    bool is_object() const { return j->is_object(); }
    bool is_array() const { return j->is_array(); }
    bool is_unsigned() const { return j->is_number_unsigned(); }
    bool is_boolean() const { return j->is_boolean(); }
    std::size_t size() const { return j->size(); }
    DomValue at(std::size_t i) const { return {&j->at(i)}; }
    std::uint64_t get_u64() const { return j->get<std::uint64_t>(); }
    bool get_bool() const { return j->get<bool>(); }
    std::string get_text() const { return j->get<std::string>(); }
    std::optional<double> to_double() const { return detail::json_to_double(*j); }
    std::optional<std::int64_t> to_i64() const { return detail::json_to_i64_saturating(*j); }
    std::optional<std::uint64_t> to_u64() const { return detail::json_to_u64_saturating(*j); }
    [[noreturn]] void type_error(const char* what) const {
        throw json::type_error::create(302, std::string("type must be ") + what + ", but is " + j->type_name(), j);
    }
};

// A scratch tree node, or none.
struct TreeValue {
    using Tree = detail::JsonScratchTree;
    using Kind = Tree::Kind;
    // A tree and a node index make up the view, again borrowed. An index of kNone means absent,
    // and node access requires a present one, so callers test before asking for kind or value.
    const Tree* tree = nullptr;
    std::uint32_t index = Tree::kNone;

    const Tree::Node& n() const { return tree->node(index); }
    explicit operator bool() const { return index != Tree::kNone; }
    TreeValue member(std::string_view k) const { return {tree, tree->member(index, k)}; }
    bool is_object() const { return n().kind == Kind::Object; }
    bool is_array() const { return n().kind == Kind::Array; }
    bool is_unsigned() const { return n().kind == Kind::Unsigned; }
    bool is_boolean() const { return n().kind == Kind::Boolean; }
    // Number of elements or members; 1 for any other value, 0 for null, as the library counts.
    std::size_t size() const {
        switch (n().kind) {
            case Kind::Null: return 0;
            case Kind::Array:
            case Kind::Object: return n().size;
            default: return 1;
        }
    }
    TreeValue at(std::size_t i) const {
        if (!is_array())
            throw json::type_error::create(304, std::string("cannot use at() with ") + Tree::type_name(n().kind),
                                           nullptr);
        // An element past the ones the tree keeps raises the error too: the one-pass reader then hands
        // the document to the tree reader.
        const std::uint32_t e = tree->element(index, i);
        if (e == Tree::kNone)
            throw json::out_of_range::create(401, "array index " + std::to_string(i) + " is out of range", nullptr);
        return {tree, e};
    }
    // No kind check here: read_entity asks is_unsigned() first, and other callers must do the
    // same.
    std::uint64_t get_u64() const { return n().unsigned_integer; }
    bool get_bool() const {
        if (n().kind != Kind::Boolean) raise_type_error(Tree::type_name(n().kind), "boolean");
        return n().boolean;
    }
    std::string get_text() const {
        if (n().kind != Kind::String) raise_type_error(Tree::type_name(n().kind), "string");
        return n().text;
    }
    // Numbers and booleans as a library value (no allocation), so the shared conversions apply.
    json scalar() const {
        switch (n().kind) {
            case Kind::Boolean: return n().boolean;
            case Kind::Integer: return n().integer;
            case Kind::Unsigned: return n().unsigned_integer;
            case Kind::Float: return n().number;
            // Strings, arrays and objects become null as well. If the conversion then yields
            // nothing, the caller's type_error names the node's real kind, not this null.
            default: return nullptr;
        }
    }
    std::optional<double> to_double() const { return detail::json_to_double(scalar()); }
    std::optional<std::int64_t> to_i64() const { return detail::json_to_i64_saturating(scalar()); }
    std::optional<std::uint64_t> to_u64() const { return detail::json_to_u64_saturating(scalar()); }
    [[noreturn]] void type_error(const char* what) const { raise_type_error(Tree::type_name(n().kind), what); }
};

template <class V>
double read_f64(const V& j) {
    const auto v = j.to_double();
    if (!v) j.type_error("number");
    return *v;
}

template <class V>
float read_f32(const V& j) {
    return narrow_to_float(read_f64(j));
}

// 64-bit members take numbers only: unlike the 32-bit reads, a boolean raises the type error.
template <class V>
double read_f64_strict(const V& j) {
    if (j.is_boolean()) j.type_error("number");
    return read_f64(j);
}

template <class V>
std::int64_t read_i64(const V& j) {
    const auto v = j.to_i64();
    if (!v) j.type_error("number");
    return *v;
}

template <class V>
DVec3 read_dvec3(const V& j, const DVec3& fallback) {
    // The shape is forgiven, the elements are not: [1, 2] returns the fallback and [1, 2, 3, 4]
    // gives its first three, but an element that does not convert raises the type error.
    if (!j.is_array() || j.size() < 3) return fallback;
    return DVec3{read_f64_strict(j.at(0)), read_f64_strict(j.at(1)), read_f64_strict(j.at(2))};
}

template <class V>
Vec3 read_vec3(const V& j, const Vec3& fallback) {
    if (!j.is_array() || j.size() < 3) return fallback;
    return Vec3{read_f32(j.at(0)), read_f32(j.at(1)), read_f32(j.at(2))};
}

// Reads members of one JSON object with defaults for absent keys.
}  // namespace

json dvec3_to_json(const DVec3& v) { return json::array({v.x, v.y, v.z}); }

json vec3_to_json(const Vec3& v) {
    return json::array({static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)});
}

DVec3 dvec3_from_json(const json& j, const DVec3& fallback) { return read_dvec3(DomValue{&j}, fallback); }

Vec3 vec3_from_json(const json& j, const Vec3& fallback) { return read_vec3(DomValue{&j}, fallback); }
namespace {

// --- the document plan ----------------------------------------------------------------------------------

// The document walks the rows of the built-in component types: each part the document keeps is an object
// under the part's key holding its saved fields, and the entity record's fields sit in the entity object.
// The transform keeps its rotation as a quaternion under "rotation" besides its rows.

constexpr std::size_t kRotation = static_cast<std::size_t>(-1);  // the transform's quaternion, not a row

// The index i of a row means the same field in fields and in the binding's documents, getters and
// setters, so these lists must stay in step. written holds the keyed rows and, for the transform,
// the extra rotation entry.
struct PartPlan {
    std::string key;                                 // "" for the entity record
    std::shared_ptr<const NativeBinding> binding;
    std::vector<FieldDesc> fields;
    std::vector<std::pair<std::string, std::size_t>> written;  // saved keys in byte order, with their rows
    bool transform = false;
};

enum class TopKind : std::uint8_t { Part, Head, Id, Parent, Components };

struct TopEntry {
    std::string key;
    TopKind kind;
    std::size_t part;   // the part, or the entity record's part for a head field
    std::size_t field;  // field row of a head field
};

// Two orders over the same parts: TopEntry::part is an index into parts, which is why parts are
// appended once and never sorted.
struct DocumentPlan {
    std::vector<PartPlan> parts;  // catalogue order
    std::vector<TopEntry> top;    // members of the entity object in byte order of their keys
};

DocumentPlan build_plan() {
    DocumentPlan plan;
    const ComponentRegistry& registry = *component_registry();
    for (const BuiltinComponentInfo& row : kBuiltinComponents) {
        // A null document key marks a type that the document does not keep, whereas an empty key
        // marks the entity record, whose fields go straight into the entity object.
        const ComponentTypeDesc* type = row.document_key ? registry.find(row.id) : nullptr;
        if (type == nullptr || !type->binding) continue;
        PartPlan part;
        part.key = row.document_key;
        part.binding = type->binding;
        part.fields = type->fields;
        part.transform = std::string_view(row.id) == "quor.Transform";
        for (std::size_t i = 0; i < part.fields.size() && i < part.binding->documents.size(); ++i)
            if (!part.binding->documents[i].key.empty()) part.written.emplace_back(part.binding->documents[i].key, i);
        // Added before the sort so that rotation takes its place among the other keys; kRotation
        // is no valid row, and write_part has to test for it before indexing.
        if (part.transform) part.written.emplace_back("rotation", kRotation);
        std::sort(part.written.begin(), part.written.end());
        const std::size_t index = plan.parts.size();
        if (part.key.empty()) {
            for (const auto& [key, field] : part.written) plan.top.push_back({key, TopKind::Head, index, field});
        } else {
            plan.top.push_back({part.key, TopKind::Part, index, 0});
        }
        plan.parts.push_back(std::move(part));
    }
    plan.top.push_back({"id", TopKind::Id, 0, 0});
    plan.top.push_back({"parent", TopKind::Parent, 0, 0});
    plan.top.push_back({"components", TopKind::Components, 0, 0});
    // std::string compares bytes as unsigned values, the same order in which the library's default
    // object keeps its keys.
    std::sort(plan.top.begin(), plan.top.end(), [](const TopEntry& a, const TopEntry& b) { return a.key < b.key; });
    return plan;
}

const DocumentPlan& document_plan() {
    // Built on first use, which C++ makes thread-safe, and kept until the program ends. Types
    // registered after that do not reach the plan.
    static const DocumentPlan plan = build_plan();
    return plan;
}

// --- writers ------------------------------------------------------------------------------------------

template <class T>
const T& alternative(const FieldValue& v) {
    // A value holding another alternative reads as this zero or empty object and not as an
    // exception. It is static because a reference is returned; otherwise that reference points
    // into v, which must live long enough.
    static const T none{};
    const T* p = std::get_if<T>(&v);
    return p ? *p : none;
}

// Numbers are written as a reader stores them: a non-finite one as the field's default.
template <class A>
void write_numbers(detail::JsonTextWriter& w, const A& v, const A& def, std::size_t n) {
    // Each component falls back on its own: with a default of 1, 1, 1 the value 2, NaN, 4 is
    // written as 2, 1, 4.
    w.begin_array();
    for (std::size_t i = 0; i < n; ++i)
        w.number(finite_or(static_cast<double>(v[i]), static_cast<double>(def[i])));
    w.end_array();
}

void write_field(detail::JsonTextWriter& w, const FieldDocument& doc, const FieldDesc& field, const FieldValue& v) {
    const FieldValue& def = field.default_value;
    // The shape names both the variant alternative that the getter must deliver and the JSON form.
    // Rgb writes three of the four channels, so alpha is not saved for it. A Computed row writes
    // no value and therefore must have no document key, because write_part has already written the
    // key by then.
    switch (doc.shape) {
        case MemberShape::Flag: w.boolean(alternative<bool>(v)); break;
        case MemberShape::Real: w.number(finite_or(alternative<double>(v), alternative<double>(def))); break;
        case MemberShape::Count: w.unsigned_integer(static_cast<std::uint64_t>(alternative<std::int64_t>(v))); break;
        case MemberShape::Choice: w.integer(alternative<std::int64_t>(v)); break;
        case MemberShape::Text: w.string(alternative<std::string>(v)); break;
        case MemberShape::Vec3f:
        case MemberShape::Vec3d: write_numbers(w, alternative<FieldVec3>(v), alternative<FieldVec3>(def), 3); break;
        case MemberShape::Rgb: write_numbers(w, alternative<FieldColor>(v), alternative<FieldColor>(def), 3); break;
        case MemberShape::Rgba: write_numbers(w, alternative<FieldColor>(v), alternative<FieldColor>(def), 4); break;
        case MemberShape::Ref: w.unsigned_integer(alternative<EntityRef>(v).id); break;
        case MemberShape::Computed: break;
    }
}

void write_part(detail::JsonTextWriter& w, const PartPlan& part, const Entity& e) {
    w.begin_object();
    for (const auto& [key, i] : part.written) {
        w.key(key);
        // The quaternion has no row, so kRotation must not reach the indexing below. Its fallback
        // is the identity: a NaN w is written as 1 and a NaN x as 0.
        if (i == kRotation) {
            const Quat& q = e.transform.rotation;
            const std::array<float, 4> a{q.x, q.y, q.z, q.w};
            write_numbers(w, a, std::array<float, 4>{0.0f, 0.0f, 0.0f, 1.0f}, 4);
        } else {
            write_field(w, part.binding->documents[i], part.fields[i], part.binding->getters[i](e));
        }
    }
    w.end_object();
}

}  // namespace

void write_entity_json(detail::JsonTextWriter& w, const Entity& e, const json* components) {
    // Members go out in the plan's sorted order. A part the entity lacks, a missing parent and
    // null components leave out the key as well, so the test must come before w.key.
    const DocumentPlan& plan = document_plan();
    w.begin_object();
    for (const TopEntry& entry : plan.top) {
        switch (entry.kind) {
            case TopKind::Part: {
                const PartPlan& part = plan.parts[entry.part];
                if (!part.binding->has(e)) break;
                w.key(entry.key);
                write_part(w, part, e);
                break;
            }
            case TopKind::Head: {
                const PartPlan& head = plan.parts[entry.part];
                w.key(entry.key);
                write_field(w, head.binding->documents[entry.field], head.fields[entry.field],
                            head.binding->getters[entry.field](e));
                break;
            }
            case TopKind::Id:
                w.key(entry.key);
                w.unsigned_integer(e.id);
                break;
            case TopKind::Parent:
                if (!e.parent) break;
                w.key(entry.key);
                w.unsigned_integer(*e.parent);
                break;
            case TopKind::Components:
                if (!components || components->is_null()) break;
                w.key(entry.key);
                w.value(*components);
                break;
        }
    }
    w.end_object();
}

json entity_to_json(const Entity& e) {
    // Goes through text and parses it again, so the tree holds exactly what write_entity_json
    // writes and the two forms cannot drift apart. Components are passed as null; the prefab
    // writer attaches its own afterwards.
    std::string text;
    detail::JsonTextWriter w(text, -1);
    write_entity_json(w, e, nullptr);
    return json::parse(text);
}

Entity entity_from_json(const json& j) {
    Entity e;
    entity_from_json_into(j, e);
    return e;
}

namespace {

float entity_hold(float v, double lo, double hi) {
    if (std::isnan(v)) return static_cast<float>(lo);
    return std::min(std::max(v, static_cast<float>(lo)), static_cast<float>(hi));
}

template <class V>
std::array<float, 4> read_channels(const V& j, std::size_t n, std::array<float, 4> c) {
    // c arrives holding the field's default, so with n of 3 the fourth channel keeps the default
    // alpha. A value that is too short raises through at().
    for (std::size_t i = 0; i < n; ++i) c[i] = read_f32(j.at(i));
    return c;
}

// Reads one present member into field i of the entity; a wrongly typed value raises the library's error.
template <class V>
void read_field(const V& v, const PartPlan& part, std::size_t i, Entity& e) {
    const FieldDocument& doc = part.binding->documents[i];
    const FieldDesc& field = part.fields[i];
    const auto& set = part.binding->setters[i];
    switch (doc.shape) {
        case MemberShape::Flag: set(e, v.get_bool()); break;
        case MemberShape::Real: {
            // Read at float width and widened again for the setter: 0.1 in the text arrives as
            // 0.10000000149.
            float x = read_f32(v);
            if (doc.held) x = entity_hold(x, field.min.value_or(-HUGE_VAL), field.max.value_or(HUGE_VAL));
            set(e, static_cast<double>(x));
            break;
        }
        case MemberShape::Count: {
            std::int64_t x = read_i64(v);
            if (doc.held) {
                const auto lo = field.min ? static_cast<std::int64_t>(*field.min) : std::numeric_limits<std::int64_t>::min();
                const auto hi = field.max ? static_cast<std::int64_t>(*field.max) : std::numeric_limits<std::int64_t>::max();
                x = std::clamp(x, lo, hi);
            }
            set(e, x);
            break;
        }
        case MemberShape::Choice: {
            std::int64_t x = read_i64(v);
            // With four options 9 becomes 3 and -1 becomes 0. An empty list must skip this, since
            // std::clamp from 0 to -1 is undefined.
            if (doc.held && !field.options.empty())
                x = std::clamp<std::int64_t>(x, 0, static_cast<std::int64_t>(field.options.size()) - 1);
            set(e, x);
            break;
        }
        case MemberShape::Text: set(e, v.get_text()); break;
        case MemberShape::Vec3f:
            // Another shape is passed over without calling the setter, so the field keeps its
            // present value.
            if (v.is_array() && v.size() >= 3) {
                set(e, FieldVec3{read_f32(v.at(0)), read_f32(v.at(1)), read_f32(v.at(2))});
            }
            break;
        case MemberShape::Vec3d:
            if (v.is_array() && v.size() >= 3) {
                set(e, FieldVec3{read_f64_strict(v.at(0)), read_f64_strict(v.at(1)), read_f64_strict(v.at(2))});
            }
            break;
        case MemberShape::Rgb:
        case MemberShape::Rgba: {
            const std::size_t n = doc.shape == MemberShape::Rgb ? 3 : 4;
            // whole_only rows pass over anything but an array of exactly n. Other rows go on:
            // extra elements are ignored, while a short array or a non-array raises.
            if (doc.whole_only && !(v.is_array() && v.size() == n)) break;
            set(e, read_channels(v, n, alternative<FieldColor>(field.default_value)));
            break;
        }
        case MemberShape::Ref: {
            const auto id = v.to_u64();
            if (!id) v.type_error("number");
            set(e, EntityRef{*id});
            break;
        }
        case MemberShape::Computed: break;
    }
}

// Reads the saved fields of a part from its object, in row order; an absent key keeps the part's
// default or reads the row's absent value.
template <class V>
void read_part(const V& o, const PartPlan& part, Entity& e) {
    const std::size_t rows = std::min(part.fields.size(), part.binding->documents.size());
    for (std::size_t i = 0; i < rows; ++i) {
        const FieldDocument& doc = part.binding->documents[i];
        if (part.transform && doc.shape == MemberShape::Computed) {
            // The Euler row stands for the rotation, kept as a quaternion.
            if (const V q = o.member("rotation"); q && q.is_array() && q.size() >= 4)
                e.transform.rotation =
                    unit_quat(read_f64(q.at(0)), read_f64(q.at(1)), read_f64(q.at(2)), read_f64(q.at(3)));
            // Also reached when rotation is absent or too short; the transform then keeps the
            // rotation it had after add.
            continue;
        }
        if (doc.key.empty()) continue;
        if (const V v = o.member(doc.key)) {
            read_field(v, part, i, e);
        } else if (doc.absent) {
            // Replaces the value the field already has; a row without an absent value leaves it as
            // it is.
            part.binding->setters[i](e, *doc.absent);
        }
    }
}

template <class V>
void read_entity(const V& j, Entity& e) {
    if (!j.is_object()) j.type_error("object");
    if (const V v = j.member("id")) {
        // An id of another type, or at or above the limit, is ignored without an error and e keeps
        // the id it came with.
        if (v.is_unsigned() && v.get_u64() < kMaxDocumentEntityId) e.id = v.get_u64();
    }
    if (const V v = j.member("parent"); v && v.is_unsigned()) e.parent = v.get_u64();
    for (const PartPlan& part : document_plan().parts) {
        if (part.key.empty()) {
            // The record's members sit in j itself, and its part is not removed and added again,
            // so absent members without an absent value keep what e held.
            read_part(j, part, e);
            continue;
        }
        const V o = j.member(part.key);
        // The first test guards the second, which needs a present value. A part that is absent or
        // not an object is passed over and leaves e's own part as it was.
        if (!o || !o.is_object()) continue;
        // A part read from the document starts from its defaults.
        part.binding->remove(e);
        // Needed when e is reused: without the fresh part, fields missing from the document would
        // keep values from before.
        part.binding->add(e);
        read_part(o, part, e);
    }
}

}  // namespace

// Fills e in place, so an exception on the way leaves it partly read.
void entity_from_json_into(const json& j, Entity& e) { read_entity(DomValue{&j}, e); }

void entity_from_tree_into(const detail::JsonScratchTree& tree, Entity& e) {
    // The tree's root must be the entity object itself; a root of another kind raises the type
    // error.
    read_entity(TreeValue{&tree, tree.root()}, e);
}

}  // namespace quor
