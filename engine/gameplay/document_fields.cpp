/*
 * Reads and writes single JSON fields for the gameplay documents, so that they treat missing,
 * mistyped and out-of-range values alike. Each keyed reader looks the key up once, answers the
 * default when it is absent, and otherwise leaves a type mismatch to the library's own exception.
 * Integers saturate instead of wrapping, and the number writers replace non-finite values.
 */
#include "engine/gameplay/document_fields.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/json_util.h"
#include "engine/core/numeric.h"

namespace quor::detail::doc {

std::string text(const json& obj, const char* key, std::string_view def) {
    const auto it = obj.find(key);
    if (it == obj.end()) return std::string(def);
    return it->get<std::string>();
}

bool boolean(const json& obj, const char* key, bool def) {
    const auto it = obj.find(key);
    if (it == obj.end()) return def;
    return it->get<bool>();
}

double number(const json& obj, const char* key, double def) {
    const auto it = obj.find(key);
    if (it == obj.end()) return def;
    return it->get<double>();
}

float to_f32(double v) {
    if (std::isnan(v)) return 0.0f;
    return narrow_to_float(v);
}

float f32(const json& obj, const char* key, float def) {
    const auto it = obj.find(key);
    if (it == obj.end()) return def;
    return to_f32(it->get<double>());
}

std::int64_t i64(const json& obj, const char* key, std::int64_t def) {
    const auto it = obj.find(key);
    if (it == obj.end()) return def;
    // The helper's empty answer marks a value it cannot convert; the plain get that follows is
    // there to raise the error.
    if (const auto v = json_to_i64_saturating(*it)) return *v;
    return it->get<std::int64_t>();  // throws the library's type error
}

std::uint32_t u32(const json& obj, const char* key, std::uint32_t def) {
    const auto it = obj.find(key);
    if (it == obj.end()) return def;
    const auto v = json_to_u64_saturating(*it);
    if (!v) return it->get<std::uint32_t>();  // throws the library's type error
    // Clamped before the cast, which would otherwise wrap: 5000000000 reads as 4294967295.
    return *v > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                           : static_cast<std::uint32_t>(*v);
}

// Reads through i64 and then narrows, so 3000000000 gives 2147483647 and a wrong type throws from
// there.
std::int32_t i32(const json& obj, const char* key, std::int32_t def) {
    const std::int64_t v = i64(obj, key, def);
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// JSON has no NaN or infinity, so those become def. Widening keeps the float's exact value, and
// 0.1f is therefore written as about 0.1000000015.
json num(float v, float def) { return finite_or(static_cast<double>(v), static_cast<double>(def)); }

json num(double v, double def) { return finite_or(v, def); }

json vec3(const DVec3& v) { return json::array({num(v.x), num(v.y), num(v.z)}); }

// Does not throw on bad input: a wrong length or one non-number entry gives the zero vector. The
// entries are checked first so that the get calls below cannot fail.
DVec3 vec3_or_zero(const json& value) {
    if (!value.is_array() || value.size() != 3) return {};
    for (const auto& e : value)
        if (!e.is_number()) return {};
    return {value[0].get<double>(), value[1].get<double>(), value[2].get<double>()};
}

}  // namespace quor::detail::doc
