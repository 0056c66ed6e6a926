// Small float vector helpers shared by the camera, gizmo and mesh generators.
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace quor::detail {

inline Vec3 add(Vec3 a, Vec3 b) { return Vec3{a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 sub(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 mul(Vec3 a, float s) { return Vec3{a.x * s, a.y * s, a.z * s}; }
inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 a) { return std::sqrt(dot(a, a)); }
/// Unit vector; (0, 1, 0) when the length is 1e-6 or less.
inline Vec3 normalize_or_up(Vec3 a) {
    const float len = length(a);
    if (!(len > 1e-6f)) return Vec3{0.0f, 1.0f, 0.0f};
    return Vec3{a.x / len, a.y / len, a.z / len};
}
/// Unit quaternion; the identity when the length is 1e-6 or less.
inline Quat normalize_quat(Quat q) {
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(len > 1e-6f)) return Quat{};
    return Quat{q.x / len, q.y / len, q.z / len, q.w / len};
}
/// Hamilton product a * b without normalisation.
inline Quat quat_mul_raw(Quat a, Quat b) {
    return Quat{a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
/// Rotates v by q (q assumed unit length).
inline Vec3 quat_rotate(Quat q, Vec3 v) {
    const Vec3 u{q.x, q.y, q.z};
    const Vec3 t = mul(cross(u, v), 2.0f);
    return add(add(v, mul(t, q.w)), cross(u, t));
}
/// Float vector of a - b for double positions.
inline Vec3 to_local(DVec3 p, DVec3 origin) {
    return Vec3{static_cast<float>(p.x - origin.x), static_cast<float>(p.y - origin.y),
                static_cast<float>(p.z - origin.z)};
}

}  // namespace quor::detail
