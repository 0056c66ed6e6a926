// 4x4 float matrix, column-major, as the GPU reads it.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace quor {

/// Column-major 4x4 matrix: element (row r, column c) at index c * 4 + r; default is the identity.
struct Mat4 {
    std::array<float, 16> m{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    /// Element at row r, column c (no bounds check beyond the array's).
    float& at(int r, int c) { return m[static_cast<std::size_t>(c * 4 + r)]; }
    /// Element at row r, column c.
    float at(int r, int c) const { return m[static_cast<std::size_t>(c * 4 + r)]; }

    /// Gauss-Jordan inverse in double precision; the identity when the matrix is singular.
    Mat4 inverse() const;
    /// All-zero matrix (never fails).
    static Mat4 zero();
    /// Translation by t (never fails).
    static Mat4 translation(Vec3 t);
    /// Rotation matrix of a quaternion as given (no normalisation).
    static Mat4 rotation(Quat q);
    /// Non-uniform scale (never fails).
    static Mat4 scale(Vec3 s);
    /// T * R * S (never fails).
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);

    friend bool operator==(const Mat4&, const Mat4&) = default;
};

/// Product a * b (b applied first).
Mat4 operator*(const Mat4& a, const Mat4& b);

/// Four-component product M * (x, y, z, w), written to out[0..3].
void mat4_transform(const Mat4& mat, float x, float y, float z, float w, float out[4]);

/// Right-handed look-at view with up (0, 1, 0).
Mat4 look_at_view(Vec3 eye, Vec3 centre);
/// Right-handed orthographic projection with depth 0..1.
Mat4 orthographic_rh(float left, float right, float bottom, float top, float near_plane, float far_plane);

}  // namespace quor
