// Narrowing of the directors' double-precision preview colours and scales into the scene's float fields.
#pragma once

#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace quor::jov {

/// Opaque base colour from three doubles.
inline Rgba preview_rgba(double r, double g, double b) {
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f};
}
/// Emissive colour from three doubles.
inline Rgb preview_rgb(double r, double g, double b) {
    return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}
/// Scale vector from three doubles.
inline Vec3 preview_vec3(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

}  // namespace quor::jov
