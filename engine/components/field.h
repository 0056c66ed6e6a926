// Field kinds, field values and field descriptions of component types, with the coercion every
// written value passes through.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quor {

/// The nine field kinds; a value beyond Asset (only from a damaged description) behaves as Float.
enum class FieldKind : std::uint8_t {
    Bool = 0,
    Int = 1,
    Float = 2,
    String = 3,
    Vec3 = 4,
    Color = 5,
    Entity = 6,
    Enum = 7,
    Asset = 8,
};

/// Number of valid field kinds (0..8).
inline constexpr std::size_t kFieldKindCount = 9;

/// A reference to an entity by id; 0 names no entity.
struct EntityRef {
    std::uint64_t id = 0;
    friend bool operator==(const EntityRef&, const EntityRef&) = default;
};

/// Three 64-bit floats x, y, z: the representation of a vec3 field.
using FieldVec3 = std::array<double, 3>;
/// Four 32-bit floats r, g, b, a: the representation of a color field.
using FieldColor = std::array<float, 4>;

/// A field value of any kind. The alternative order is fixed (stores index columns by it):
/// 0 flag, 1 integer, 2 float, 3 text, 4 vec3, 5 colour, 6 entity reference.
/// Equality: same alternative and equal contents (0.0 == -0.0, NaN equals nothing).
using FieldValue = std::variant<bool, std::int64_t, double, std::string, FieldVec3, FieldColor, EntityRef>;

/// Alternative indices of FieldValue.
inline constexpr std::size_t kValueBool = 0;
inline constexpr std::size_t kValueInt = 1;
inline constexpr std::size_t kValueFloat = 2;
inline constexpr std::size_t kValueText = 3;
inline constexpr std::size_t kValueVec3 = 4;
inline constexpr std::size_t kValueColor = 5;
inline constexpr std::size_t kValueEntity = 6;

/// Language code to text, ordered by byte order; looked up with text views.
using LanguageMap = std::map<std::string, std::string, std::less<>>;

/// Description of one field of a component type.
struct FieldDesc {
    std::string name;                       ///< 1..48 chars, identifier rule (checked on registration)
    FieldKind kind = FieldKind::Float;      ///< the kind
    FieldValue default_value = 0.0;         ///< value of a new component; kind's representation once registered
    std::optional<double> min;              ///< lower bound (int and float fields only)
    std::optional<double> max;              ///< upper bound (int and float fields only)
    std::vector<std::string> options;       ///< enum choices in index order
    LanguageMap labels;                     ///< display name per language
    LanguageMap tooltips;                   ///< help text per language
    bool transient = false;                 ///< runtime state: kept in memory, not saved

    friend bool operator==(const FieldDesc&, const FieldDesc&) = default;
};

/// Key of a kind ("bool" … "asset"); "float" for any value beyond 8. Never fails.
const char* field_kind_key(FieldKind kind);
/// Kind of an exact, case-sensitive key; empty for any other text.
std::optional<FieldKind> field_kind_from_key(std::string_view key);
/// FieldValue alternative index of a kind's representation (out-of-range kinds: float).
std::size_t field_kind_alternative(FieldKind kind);
/// Default value of a kind (colour: 1, 1, 1, 1; out-of-range kinds: 0.0).
FieldValue default_field_value(FieldKind kind);
/// True when the value holds the alternative of the kind's representation; ranges are not checked.
bool field_value_matches(FieldKind kind, const FieldValue& value);
/// Display text of a value ("%.9g" numbers in the "C" locale, "#id" references). Never fails.
std::string field_value_to_string(const FieldValue& value);
/// Label for a locale: exact entry, then its language before '-' or '_', then "en", then the
/// fallback; empty texts are skipped. Points into the map or is the fallback.
std::string_view localized_text(const LanguageMap& texts, std::string_view locale, std::string_view fallback);
/// Numeric reading of a value: flag 1/0, integer, finite float, or a text that is wholly one finite
/// number in the "C" locale (leading blanks allowed). Empty when there is none.
std::optional<double> as_number(const FieldValue& value);
/// The value the field accepts for the input: converted to the kind, bounded, rounded, resolved
/// against options, or the field's fallback. Never fails.
FieldValue coerce_field_value(const FieldDesc& field, const FieldValue& value);

}  // namespace quor
