// Small value types for space and orientation. +Y is up, unrotated forward is -Z, angles in degrees.
#pragma once

namespace quor {

/// Degrees to radians, as a 32-bit constant.
inline constexpr float kDegToRad = 0.017453292f;
/// Radians to degrees, as a 32-bit constant.
inline constexpr float kRadToDeg = 57.295776f;
/// Lengths at or below this count as zero.
inline constexpr float kLengthEpsilon = 1e-6f;
/// Above this dot product slerp blends linearly.
inline constexpr float kSlerpLinearThreshold = 0.9995f;

/// Two 32-bit floats (screen and texture coordinates).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

/// Three 32-bit floats: directions, scales, colours (r, g, b) and Euler degrees.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

/// Three 64-bit floats: positions in the world and in parent space.
struct DVec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    friend bool operator==(const DVec3&, const DVec3&) = default;
};

/// Axis-aligned box in 64-bit coordinates: the minimum corner, then the maximum.
struct Aabb64 {
    DVec3 min;
    DVec3 max;
    friend bool operator==(const Aabb64&, const Aabb64&) = default;
};

/// Rotation as x, y, z, w; default is the identity.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// Rotation from Euler degrees (x pitch, y yaw, z roll): roll first, then pitch, then yaw.
    static Quat from_euler_yxz_deg(Vec3 euler_deg);
    /// Interpolates from a (t = 0) to b (t = 1) the short way round; t is not clamped.
    static Quat slerp(Quat a, Quat b, float t);
    /// The vector rotated by this quaternion (no normalisation of either).
    Vec3 rotate(Vec3 v) const;
    /// Unit-length copy; the identity when the length is 1e-6 or less.
    Quat normalized() const;

    friend bool operator==(const Quat&, const Quat&) = default;
};

/// A double narrowed to float: values beyond the float range saturate to the largest finite float of
/// that sign, NaN stays NaN. Every reader that stores a document's number in a float goes through it.
float narrow_to_float(double v);

/// A finite unit rotation from four components: normalised in double and rounded to float once.
/// Components whose length is already 1 within a few float steps are kept (only rounded to float), so
/// reading a written rotation gives it back bit for bit. The identity when the length is 1e-6 or less
/// or not finite.
Quat unit_quat(double x, double y, double z, double w);

/// Normalised Hamilton product: a applied after b.
Quat operator*(const Quat& a, const Quat& b);

/// Pose relative to the parent (or the world): position, rotation, scale.
struct Transform64 {
    DVec3 position;
    Quat rotation;
    Vec3 scale{1.0f, 1.0f, 1.0f};

    /// The child's pose expressed in the space of this (parent) pose; no shear from non-uniform scale.
    Transform64 combine_child(const Transform64& child) const;
    /// The rotation as Euler degrees (x pitch, y yaw, z roll).
    Vec3 euler_degrees() const;
    /// Unit forward direction (rotated -Z); (0, 1, 0) when degenerate.
    Vec3 forward() const;

    friend bool operator==(const Transform64&, const Transform64&) = default;
};

}  // namespace quor
