/*
 * Builds, multiplies and inverts 4x4 matrices for column vectors. The builders start from the
 * identity that a default Mat4 holds and overwrite only the elements they need, so the rest must
 * not be assumed zero. Translation therefore sits in the last column, m[12] to m[14], and in a
 * product the right-hand matrix acts first.
 */
#include "engine/core/mat4.h"

#include <cmath>
#include <utility>

#include "engine/core/vec_ops.h"

namespace quor {

Mat4 Mat4::zero() {
    Mat4 r;
    r.m.fill(0.0f);
    return r;
}

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::rotation(Quat q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Mat4 r;
    r.at(0, 0) = 1.0f - 2.0f * (y * y + z * z);
    r.at(0, 1) = 2.0f * (x * y - z * w);
    r.at(0, 2) = 2.0f * (x * z + y * w);
    r.at(1, 0) = 2.0f * (x * y + z * w);
    r.at(1, 1) = 1.0f - 2.0f * (x * x + z * z);
    r.at(1, 2) = 2.0f * (y * z - x * w);
    r.at(2, 0) = 2.0f * (x * z - y * w);
    r.at(2, 1) = 2.0f * (y * z + x * w);
    r.at(2, 2) = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

Mat4 Mat4::scale(Vec3 s) {
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

// Scale acts first, then rotation, then translation, so t is neither scaled nor rotated.
Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) { return translation(t) * rotation(q) * scale(s); }

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r = Mat4::zero();
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, c);
            r.at(row, c) = sum;
        }
    }
    return r;
}

void mat4_transform(const Mat4& mat, float x, float y, float z, float w, float out[4]) {
    for (int row = 0; row < 4; ++row) {
        out[row] = mat.at(row, 0) * x + mat.at(row, 1) * y + mat.at(row, 2) * z + mat.at(row, 3) * w;
    }
}

Mat4 Mat4::inverse() const {
    // The left half starts as this matrix and the right half as the identity. Row steps that turn
    // the left half into the identity turn the right half into the inverse.
    double a[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = at(r, c);
            a[r][c + 4] = (r == c) ? 1.0 : 0.0;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        double best = std::fabs(a[col][col]);
        for (int r = col + 1; r < 4; ++r) {
            if (std::fabs(a[r][col]) > best) {
                best = std::fabs(a[r][col]);
                pivot = r;
            }
        }
        // Written as a negated >= so that a NaN pivot also gives the identity. A scale with a zero
        // axis ends here.
        if (!(best >= 1e-12)) return Mat4{};
        if (pivot != col) std::swap(a[pivot], a[col]);
        const double inv = 1.0 / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= inv;
        // Clears the column above and below the pivot, so no back substitution is needed.
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const double f = a[r][col];
            if (f == 0.0) continue;
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    Mat4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) out.at(r, c) = static_cast<float>(a[r][c + 4]);
    }
    return out;
}

Mat4 look_at_view(Vec3 eye, Vec3 centre) {
    const Vec3 f = detail::normalize_or_up(detail::sub(centre, eye));
    const Vec3 s = detail::normalize_or_up(detail::cross(f, Vec3{0.0f, 1.0f, 0.0f}));
    const Vec3 u = detail::cross(s, f);
    Mat4 v;
    // Listed column by column: the rows are s, u and -f, so the view looks along -Z. The last
    // column moves eye to the origin.
    v.m = {s.x, u.x, -f.x, 0.0f, s.y, u.y, -f.y, 0.0f, s.z, u.z, -f.z, 0.0f,
           -detail::dot(s, eye), -detail::dot(u, eye), detail::dot(f, eye), 1.0f};
    return v;
}

Mat4 orthographic_rh(float left, float right, float bottom, float top, float near_plane, float far_plane) {
    Mat4 p;
    p.at(0, 0) = 2.0f / (right - left);
    p.at(1, 1) = 2.0f / (top - bottom);
    // With near 1 and far 5, z = -1 gives 0.25 - 0.25 = 0 and z = -5 gives 1.25 - 0.25 = 1. Each
    // pair of opposite bounds must differ, or the divisions have a zero divisor.
    p.at(2, 2) = -1.0f / (far_plane - near_plane);
    p.at(0, 3) = -(right + left) / (right - left);
    p.at(1, 3) = -(top + bottom) / (top - bottom);
    p.at(2, 3) = -near_plane / (far_plane - near_plane);
    return p;
}

}  // namespace quor
