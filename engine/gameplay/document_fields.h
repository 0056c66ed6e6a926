// Field readers and writers shared by the gameplay documents.
// Readers answer the default for a missing key and throw nlohmann::json::type_error (with the
// library's own message) for a key of the wrong type; each document reader catches it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace quor::detail::doc {

using json = nlohmann::json;

/// Text under key; def when missing; throws for a non-string.
std::string text(const json& obj, const char* key, std::string_view def);
/// Boolean under key; def when missing; throws for a non-boolean.
bool boolean(const json& obj, const char* key, bool def);
/// Number under key as double; def when missing; throws for a non-number.
double number(const json& obj, const char* key, double def);
/// Number under key as a 32-bit float (held to the finite float range); def when missing.
float f32(const json& obj, const char* key, float def);
/// Integer under key, saturated to int64 (floats truncate); def when missing; throws for a non-number.
std::int64_t i64(const json& obj, const char* key, std::int64_t def);
/// Integer under key held to 0..UINT32_MAX (negatives read 0); def when missing.
std::uint32_t u32(const json& obj, const char* key, std::uint32_t def);
/// Integer under key held to INT32_MIN..INT32_MAX; def when missing.
std::int32_t i32(const json& obj, const char* key, std::int32_t def);

/// A double held to the finite float range (NaN gives 0).
float to_f32(double v);
/// JSON number of a float widened to double; def when the float is not finite.
json num(float v, float def = 0.0f);
/// JSON number of a double; def when it is not finite.
json num(double v, double def = 0.0);
/// [x, y, z] with full double precision (non-finite parts written as 0).
json vec3(const DVec3& v);
/// Reads [x, y, z] when the value is an array of exactly three numbers; otherwise (0, 0, 0).
DVec3 vec3_or_zero(const json& value);

}  // namespace quor::detail::doc
