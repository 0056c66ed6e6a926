/*
 * Implements quaternion and pose arithmetic. Products and blends of quaternions are normalised
 * before they are returned, so rounding does not build up along chains of poses, and a length too
 * small to divide by gives the identity. Pose positions stay in double while rotation and scale
 * work in float.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quor {

Quat Quat::normalized() const {
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    // A NaN length fails this test as well and gives the identity.
    if (len > kLengthEpsilon) return Quat{x / len, y / len, z / len, w / len};
    return Quat{};
}

float narrow_to_float(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // Casting a double beyond the float range is undefined, so 1e300 is caught here. NaN fails
    // both comparisons and passes through the cast.
    if (v > kMax) return std::numeric_limits<float>::max();
    if (v < -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(v);
}

Quat unit_quat(double x, double y, double z, double w) {
    // Scaling by the largest magnitude first keeps the squares finite for every finite input.
    const double big = std::max(std::max(std::fabs(x), std::fabs(y)), std::max(std::fabs(z), std::fabs(w)));
    if (!std::isfinite(big) || !(big > 0.0)) return Quat{};
    const double sx = x / big, sy = y / big, sz = z / big, sw = w / big;
    const double n = std::sqrt(sx * sx + sy * sy + sz * sz + sw * sw);  // in [1, 2]
    // big * n is the original length. std::max can drop a NaN: with x = 1 and y = NaN, big is 1
    // but n is NaN, and only the negated comparison here turns that into the identity.
    if (!(big * n > static_cast<double>(kLengthEpsilon))) return Quat{};
    // A length within a few float steps of 1 is a rotation that was already normalised and stored.
    constexpr double kUnitTolerance = 4.0 * std::numeric_limits<float>::epsilon();
    if (std::fabs(big * n - 1.0) <= kUnitTolerance)
        return Quat{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)};
    return Quat{static_cast<float>(sx / n), static_cast<float>(sy / n), static_cast<float>(sz / n),
                static_cast<float>(sw / n)};
}

Quat operator*(const Quat& a, const Quat& b) {
    const Quat r{
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
    };
    return r.normalized();
}

Quat Quat::from_euler_yxz_deg(Vec3 e) {
    const float hx = e.x * kDegToRad * 0.5f;
    const float hy = e.y * kDegToRad * 0.5f;
    const float hz = e.z * kDegToRad * 0.5f;
    const Quat qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quat qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quat qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first: roll, then pitch, then yaw. Changing the order would break
    // the match with Transform64::euler_degrees.
    return ((qy * qx).normalized() * qz).normalized();
}

// Computes v + w * t + q x t with t = 2 * (q x v), which avoids building a matrix. A yaw of 90
// degrees, (0, 0.7071, 0, 0.7071), turns (0, 0, -1) into (-1, 0, 0).
Vec3 Quat::rotate(Vec3 v) const {
    const Vec3 t{2.0f * (y * v.z - z * v.y), 2.0f * (z * v.x - x * v.z), 2.0f * (x * v.y - y * v.x)};
    const Vec3 c{y * t.z - z * t.y, z * t.x - x * t.z, x * t.y - y * t.x};
    return Vec3{v.x + w * t.x + c.x, v.y + w * t.y + c.y, v.z + w * t.z + c.z};
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b when the dot product is negative picks the
    // shorter arc.
    if (d < 0.0f) {
        b = Quat{-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(theta) goes to zero and the divisions below would lose
    // precision or fail, so a normalised straight blend is used.
    if (d > kSlerpLinearThreshold) {
        const Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        return r.normalized();
    }
    const float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
    const float s = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    const Quat r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    return r.normalized();
}

Transform64 Transform64::combine_child(const Transform64& child) const {
    // Only the offset is computed in float; it is added to the parent's position in double, so a
    // distant parent keeps its precision. With no rotation, parent x 1000000, scale 2 and child x
    // 3 give 1000006.
    const Vec3 offset = rotation.rotate(Vec3{static_cast<float>(child.position.x) * scale.x,
                                             static_cast<float>(child.position.y) * scale.y,
                                             static_cast<float>(child.position.z) * scale.z});
    Transform64 out;
    out.position = DVec3{position.x + static_cast<double>(offset.x), position.y + static_cast<double>(offset.y),
                         position.z + static_cast<double>(offset.z)};
    out.rotation = (rotation * child.rotation).normalized();
    out.scale = Vec3{scale.x * child.scale.x, scale.y * child.scale.y, scale.z * child.scale.z};
    return out;
}

Vec3 Transform64::euler_degrees() const {
    const Quat& q = rotation;
    // Rounding can push the sine just past 1, where asin would return NaN. At a pitch of 90
    // degrees up or down, yaw and roll turn about the same axis, so the angles may differ from
    // those the rotation was made from.
    const float s = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    const float pitch = std::asin(s);
    const float yaw = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    const float roll = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    return Vec3{pitch * kRadToDeg, yaw * kRadToDeg, roll * kRadToDeg};
}

Vec3 Transform64::forward() const {
    const Vec3 f = rotation.rotate(Vec3{0.0f, 0.0f, -1.0f});
    const float len = std::sqrt(f.x * f.x + f.y * f.y + f.z * f.z);
    // The rotation may not be of unit length, so the result is normalised here.
    if (len > kLengthEpsilon) return Vec3{f.x / len, f.y / len, f.z / len};
    return Vec3{0.0f, 1.0f, 0.0f};
}

}  // namespace quor
