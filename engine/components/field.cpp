/*
 * Converts values of any alternative to the representation a field's kind calls for, and gives
 * them a text form and a numeric reading. One constant table ties a kind to its key and to the
 * FieldValue alternative that holds it. Coercion first settles a fallback of the right
 * alternative, then branches on the kind; int, float, bool and enum fields take their numbers from
 * as_number, which yields finite values only. No state is kept between calls, so the functions can
 * be called in any order.
 */
#include "engine/components/field.h"

#include <charconv>
#include <cmath>

#include "engine/core/text_util.h"

namespace quor {

namespace {

// Kinds can share an alternative: enum is stored like int and asset like string, so a value alone
// does not tell its kind. Rows must stay in the enumeration's order, because kind_row indexes by
// value without comparing the kind member.
struct KindRow {
    FieldKind kind;
    const char* key;
    std::size_t alternative;
};

// One row per kind, indexed by the kind's value.
constexpr std::array<KindRow, kFieldKindCount> kKinds{{
    {FieldKind::Bool, "bool", kValueBool},
    {FieldKind::Int, "int", kValueInt},
    {FieldKind::Float, "float", kValueFloat},
    {FieldKind::String, "string", kValueText},
    {FieldKind::Vec3, "vec3", kValueVec3},
    {FieldKind::Color, "color", kValueColor},
    {FieldKind::Entity, "entity", kValueEntity},
    {FieldKind::Enum, "enum", kValueInt},
    {FieldKind::Asset, "asset", kValueText},
}};

// Out-of-range kinds behave as float.
const KindRow& kind_row(FieldKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < kKinds.size() ? kKinds[index] : kKinds[static_cast<std::size_t>(FieldKind::Float)];
}

// Integers beyond this lose exactness as doubles; int and enum coercion holds to it.
constexpr double kMaxExactInteger = 9007199254740992.0;

// Nine significant digits can shorten a double: 1234567890.0 gives "1.23456789e+09". A float
// written to a string field is stored in this form.
std::string format_number(double v) { return detail::format_c("%.9g", v); }

double finite_or_zero(double v) { return std::isfinite(v) ? v : 0.0; }
float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

// Held to +-2^53, then rounded to the nearest integer with halves away from zero.
std::int64_t round_to_integer(double n) {
    // The clamp must come before the cast, since converting a double outside the 64-bit range is
    // undefined. NaN would pass both comparisons, so callers hand in finite numbers only. Halves:
    // 2.5 gives 3 and -2.5 gives -3.
    if (n < -kMaxExactInteger) n = -kMaxExactInteger;
    if (n > kMaxExactInteger) n = kMaxExactInteger;
    return static_cast<std::int64_t>(std::round(n));
}

// A missing bound leaves its side open. The upper bound is applied last, so it wins if the two
// cross: with min 10 and max 5, 7 becomes 10 and then 5.
double apply_bounds(const FieldDesc& field, double n) {
    if (field.min && n < *field.min) n = *field.min;
    if (field.max && n > *field.max) n = *field.max;
    return n;
}

// Needs a count of at least 1, because there is no last index otherwise; coerce_enum returns
// before calling it when the field has no options.
std::int64_t clamp_index(std::int64_t index, std::size_t count) {
    if (index < 0) return 0;
    const auto last = static_cast<std::int64_t>(count - 1);
    return index > last ? last : index;
}

// The words are matched exactly and in lower case, and empty text counts as false. Other text gets
// a numeric reading, so "0.0" is false and "2" is true, while "maybe" gives the fallback.
FieldValue coerce_bool(const FieldValue& value, const FieldValue& fallback) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (*text == "true" || *text == "yes" || *text == "on") return true;
        if (*text == "false" || *text == "no" || *text == "off" || text->empty()) return false;
    }
    if (const auto n = as_number(value)) return *n != 0.0;
    return fallback;
}

FieldValue coerce_vec3(const FieldValue& value, const FieldValue& fallback) {
    if (const auto* v = std::get_if<FieldVec3>(&value))
        return FieldVec3{finite_or_zero((*v)[0]), finite_or_zero((*v)[1]), finite_or_zero((*v)[2])};
    // A colour gives its first three channels as x, y, z and loses its alpha.
    if (const auto* c = std::get_if<FieldColor>(&value))
        return FieldVec3{static_cast<double>((*c)[0]), static_cast<double>((*c)[1]), static_cast<double>((*c)[2])};
    return fallback;
}

FieldValue coerce_color(const FieldValue& value, const FieldValue& fallback) {
    if (const auto* c = std::get_if<FieldColor>(&value))
        return FieldColor{finite_or_zero((*c)[0]), finite_or_zero((*c)[1]), finite_or_zero((*c)[2]),
                          finite_or_zero((*c)[3])};
    if (const auto* v = std::get_if<FieldVec3>(&value))
        // Narrowing can overflow to infinity; a colour holds only finite components, so that coercing
        // the result again gives the same value.
        return FieldColor{finite_or_zero(static_cast<float>((*v)[0])), finite_or_zero(static_cast<float>((*v)[1])),
                          finite_or_zero(static_cast<float>((*v)[2])), 1.0f};
    return fallback;
}

// A negative integer becomes 0, which names no entity. Text is not parsed, so even the "#7" form
// produced for display gives the fallback.
FieldValue coerce_entity(const FieldValue& value, const FieldValue& fallback) {
    if (const auto* ref = std::get_if<EntityRef>(&value)) return *ref;
    if (const auto* i = std::get_if<std::int64_t>(&value))
        return EntityRef{*i < 0 ? 0u : static_cast<std::uint64_t>(*i)};
    return fallback;
}

FieldValue coerce_enum(const FieldDesc& field, const FieldValue& value, const FieldValue& fallback) {
    const auto count = field.options.size();
    if (count == 0) return std::int64_t{0};
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Option names are tried before numbers: with options "10" and "20", the text "10" selects
        // index 0, while "1" matches no name and is read as index 1. Of two equal names the first
        // wins.
        for (std::size_t i = 0; i < count; ++i)
            if (field.options[i] == *text) return static_cast<std::int64_t>(i);
    }
    if (const auto n = as_number(value)) return clamp_index(round_to_integer(*n), count);
    // The default is clamped too, because matching checks only its alternative and not whether it
    // fits the options.
    if (const auto* i = std::get_if<std::int64_t>(&fallback)) return clamp_index(*i, count);
    return std::int64_t{0};
}

}  // namespace

const char* field_kind_key(FieldKind kind) { return kind_row(kind).key; }

std::optional<FieldKind> field_kind_from_key(std::string_view key) {
    for (const auto& row : kKinds)
        if (key == row.key) return row.kind;
    return std::nullopt;
}

std::size_t field_kind_alternative(FieldKind kind) { return kind_row(kind).alternative; }

FieldValue default_field_value(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return false;
        case FieldKind::Int:
        case FieldKind::Enum: return std::int64_t{0};
        case FieldKind::String:
        case FieldKind::Asset: return std::string();
        case FieldKind::Vec3: return FieldVec3{0.0, 0.0, 0.0};
        case FieldKind::Color: return FieldColor{1.0f, 1.0f, 1.0f, 1.0f};
        case FieldKind::Entity: return EntityRef{};
        // Float leaves the switch to share the final 0.0 with values outside the enumeration.
        case FieldKind::Float: break;
    }
    return 0.0;
}

bool field_value_matches(FieldKind kind, const FieldValue& value) {
    return value.index() == field_kind_alternative(kind);
}

std::string field_value_to_string(const FieldValue& value) {
    switch (value.index()) {
        case kValueBool: return std::get<bool>(value) ? "true" : "false";
        case kValueInt: {
            // 24 bytes hold any 64-bit integer, at most 20 characters with sign, so the conversion
            // cannot run out of room. No terminator is written, hence the string is built from the
            // end pointer.
            char buf[24];
            const auto res = std::to_chars(buf, buf + sizeof buf, std::get<std::int64_t>(value));
            return std::string(buf, res.ptr);
        }
        case kValueFloat: return format_number(std::get<double>(value));
        case kValueText: return std::get<std::string>(value);
        case kValueVec3: {
            const auto& v = std::get<FieldVec3>(value);
            return format_number(v[0]) + ", " + format_number(v[1]) + ", " + format_number(v[2]);
        }
        case kValueColor: {
            const auto& c = std::get<FieldColor>(value);
            std::string out;
            for (std::size_t i = 0; i < c.size(); ++i) {
                if (i > 0) out += ", ";
                // Widening shows the stored float rather than the decimal it came from: 0.1f
                // prints as 0.100000001.
                out += format_number(static_cast<double>(c[i]));
            }
            return out;
        }
        case kValueEntity: {
            char buf[24];
            const auto res = std::to_chars(buf, buf + sizeof buf, std::get<EntityRef>(value).id);
            return "#" + std::string(buf, res.ptr);
        }
        // Reached only by a variant left without a value, whose index matches no alternative.
        default: return std::string();
    }
}

std::string_view localized_text(const LanguageMap& texts, std::string_view locale, std::string_view fallback) {
    // An empty text counts as missing, so the search moves on to the next key.
    const auto lookup = [&texts](std::string_view key) -> std::optional<std::string_view> {
        const auto it = texts.find(key);
        if (it == texts.end() || it->second.empty()) return std::nullopt;
        return std::string_view(it->second);
    };
    if (const auto hit = lookup(locale)) return *hit;
    // The cut is at the first separator: "zh_Hant_TW" falls back straight to "zh", without trying
    // "zh_Hant".
    const auto separator = locale.find_first_of("-_");
    if (separator != std::string_view::npos) {
        if (const auto hit = lookup(locale.substr(0, separator))) return *hit;
    }
    if (const auto hit = lookup("en")) return *hit;
    return fallback;
}

std::optional<double> as_number(const FieldValue& value) {
    switch (value.index()) {
        case kValueBool: return std::get<bool>(value) ? 1.0 : 0.0;
        // Integers beyond 2^53 may be rounded here: 9007199254740993 reads as 9007199254740992.
        case kValueInt: return static_cast<double>(std::get<std::int64_t>(value));
        case kValueFloat: {
            const double d = std::get<double>(value);
            if (!std::isfinite(d)) return std::nullopt;
            return d;
        }
        case kValueText: {
            // The whole text must be one number: a number never ends in a blank, and an embedded NUL
            // would end the parse early.
            const auto& text = std::get<std::string>(value);
            if (text.empty() || detail::ascii_space(text.back()) || text.find('\0') != std::string::npos)
                return std::nullopt;
            const auto n = detail::parse_double_c(text);
            // Refusing infinity and NaN here, as for floats above, is what lets the rounding and
            // clamping code assume finite input.
            if (!n || !std::isfinite(*n)) return std::nullopt;
            return n;
        }
        default: return std::nullopt;
    }
}

FieldValue coerce_field_value(const FieldDesc& field, const FieldValue& value) {
    // A default of the wrong alternative is replaced by the kind's own default, so whatever path
    // returns the fallback still yields the right representation.
    const FieldValue fallback =
        field_value_matches(field.kind, field.default_value) ? field.default_value : default_field_value(field.kind);
    switch (field.kind) {
        case FieldKind::Bool: return coerce_bool(value, fallback);
        case FieldKind::Int: {
            const auto n = as_number(value);
            if (!n) return fallback;
            // Bounds come before rounding: with max 7, 7.6 is held to 7.0 and stored as 7, and
            // without bounds it becomes 8.
            return round_to_integer(apply_bounds(field, *n));
        }
        case FieldKind::Float: {
            const auto n = as_number(value);
            if (!n) return fallback;
            return apply_bounds(field, *n);
        }
        case FieldKind::String:
        // The fallback plays no part for text, as other alternatives are stored in their display
        // form: true becomes "true" and a reference to entity 7 becomes "#7".
        case FieldKind::Asset: return field_value_to_string(value);
        case FieldKind::Vec3: return coerce_vec3(value, fallback);
        case FieldKind::Color: return coerce_color(value, fallback);
        case FieldKind::Entity: return coerce_entity(value, fallback);
        case FieldKind::Enum: return coerce_enum(field, value, fallback);
    }
    // Only a kind outside the enumeration gets here. Its fallback holds a double, since kind_row
    // treats such kinds as float.
    return fallback;
}

}  // namespace quor
