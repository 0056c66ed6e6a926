/*
 * Looks up ball styles in a constant table and builds the ball mesh for one of them. The generator
 * turns a style id into a row, lays down a full sphere in the seam colour, then covers it with 12
 * pentagons and 20 hexagons derived from an icosahedron. Each panel goes through append_panel,
 * which shrinks it towards its centre so that the sphere below shows between neighbours. Vertices
 * and indices are only ever appended, so each part numbers its triangles from the vertex count at
 * its start.
 */
#include "engine/assets/match_balls.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/vec_ops.h"

namespace quor {

namespace {

constexpr float kBallPi = 3.14159265358979323846f;

// Row 0 doubles as the fallback of ball_style_spec, so another row placed first would change what
// unknown ids get. The \x escapes are UTF-8 bytes; a hex digit typed straight after one would be
// read as part of it.
constexpr std::array<BallStyleSpec, 9> kBallStyles{{
    {"classic", "Klasik", "Classic", 0xCFD5DA, 0x12171D, 0xF2EFE5, 0x12171D, 0.062f, 0.66f, 0.52f, 1.0f, 1.0f, 1.0f},
    {"orange", "Turuncu", "Winter Orange", 0xF07A18, 0xB74700, 0xFFA35B, 0x6F2500, 0.068f, 0.64f, 0.50f, 1.0f, 1.0f,
     1.0f},
    {"yellow", "Sar\xC4\xB1", "Hi-Vis Yellow", 0xF1C400, 0x9E7100, 0xFFEC7B, 0x6F5200, 0.070f, 0.62f, 0.48f, 1.0f,
     1.0f, 1.0f},
    {"pink", "Pembe", "Magenta Pro", 0xFF5DA8, 0xAB1D67, 0xFFA3C8, 0x6C1040, 0.066f, 0.60f, 0.48f, 0.98f, 1.02f,
     0.98f},
    {"neon", "Neon", "Neon Night", 0x59FF9A, 0x0D6E44, 0xD6FFE7, 0x0B5D39, 0.070f, 0.56f, 0.44f, 0.98f, 1.03f, 0.98f},
    {"retro-leather", "Retro Deri", "Retro Leather", 0x754523, 0x352014, 0xA46B38, 0x24150D, 0.075f, 0.91f, 0.86f,
     1.16f, 0.88f, 1.12f},
    {"futsal", "Futsal", "Futsal Low-Bnc", 0xE8E2D4, 0x18304A, 0xE15A2D, 0x17222D, 0.066f, 0.61f, 0.48f, 1.05f, 0.72f,
     1.06f},
    {"training-light", "Hafif Antrenman", "Training Light", 0xF4F6ED, 0x62D3FF, 0x2D5EFF, 0x193C8F, 0.063f, 0.57f,
     0.45f, 1.12f, 1.12f, 0.78f},
    {"power-heavy", "A\xC4\x9F\xC4\xB1r G\xC3\xBC\xC3\xA7 Topu", "Power Heavy", 0x2B3036, 0x0D1115, 0xD33C32, 0x050607,
     0.071f, 0.73f, 0.62f, 0.90f, 0.92f, 1.28f},
}};


// Maps a unit direction to longitude and latitude: u runs 0..1 around the y axis, v is 0 at +y and
// 1 at -y. The clamp keeps a y rounded slightly past 1 from making asin return NaN.
Vec2 sphere_uv(Vec3 n) {
    return Vec2{std::atan2(n.z, n.x) / (2.0f * kBallPi) + 0.5f,
                0.5f - std::asin(std::clamp(n.y, -1.0f, 1.0f)) / kBallPi};
}

Vec3 lin(Vec3 a, float wa, Vec3 b, float wb) { return detail::add(detail::mul(a, wa), detail::mul(b, wb)); }

// Appends one panel as a triangle fan around its centre. Corners may come in any order but need at
// least three, since the first three are read to find the facing; they are taken by value because
// they are sorted and moved here.
void append_panel(MeshAsset& mesh, std::vector<Vec3> corners, float inset, float radius,
                  const std::array<float, 4>& color) {
    using detail::normalize_or_up;
    Vec3 sum{};
    for (const Vec3& k : corners) sum = detail::add(sum, k);
    const Vec3 c = normalize_or_up(sum);
    // The helper axis must not be nearly parallel to c, or the cross product below would shrink
    // towards zero and give no usable tangent.
    const Vec3 h = std::fabs(c.y) < 0.92f ? Vec3{0.0f, 1.0f, 0.0f} : Vec3{1.0f, 0.0f, 0.0f};
    const Vec3 t = normalize_or_up(detail::cross(h, c));
    const Vec3 b = normalize_or_up(detail::cross(c, t));
    // Sorting by angle in the tangent plane puts the corners in order around the rim; pentagon
    // corners arrive in icosahedron index order, which would make the fan cross itself.
    std::stable_sort(corners.begin(), corners.end(), [&](const Vec3& p, const Vec3& q) {
        return std::atan2(detail::dot(p, b), detail::dot(p, t)) < std::atan2(detail::dot(q, b), detail::dot(q, t));
    });
    const Vec3 e1 = detail::sub(corners[1], corners[0]);
    const Vec3 e2 = detail::sub(corners[2], corners[0]);
    // Makes the fan's triangles face outwards, along c.
    if (detail::dot(detail::cross(e1, e2), c) < 0.0f) std::reverse(corners.begin(), corners.end());
    // An inset of 0.062 moves a corner 6.2% of the way to the centre; normalising then puts it
    // back on the sphere.
    for (Vec3& k : corners) k = normalize_or_up(lin(c, inset, k, 1.0f - inset));
    const auto m = static_cast<std::uint32_t>(mesh.vertices.size());
    const float shell = 1.008f * radius;
    mesh.vertices.push_back(rigid_vertex(detail::mul(c, shell), c, sphere_uv(c), color));
    for (const Vec3& k : corners) mesh.vertices.push_back(rigid_vertex(detail::mul(k, shell), k, sphere_uv(k), color));
    const auto n = static_cast<std::uint32_t>(corners.size());
    for (std::uint32_t i = 1; i <= n; ++i) {
        // The last triangle wraps to the first rim vertex: with five corners it is m, m + 5, m +
        // 1.
        mesh.indices.insert(mesh.indices.end(), {m, m + i, i == n ? m + 1 : m + i + 1});
    }
}

}  // namespace

const std::array<BallStyleSpec, 9>& all_ball_styles() { return kBallStyles; }

// The reference points into the constant table and stays valid for the whole run. Use
// is_valid_ball_style_id to tell a real "classic" from the fallback.
const BallStyleSpec& ball_style_spec(std::string_view id) {
    for (const BallStyleSpec& s : kBallStyles) {
        if (s.id == id) return s;
    }
    return kBallStyles[0];
}

bool is_valid_ball_style_id(std::string_view id) {
    return std::any_of(kBallStyles.begin(), kBallStyles.end(), [&](const BallStyleSpec& s) { return s.id == id; });
}

// For example 0xF07A18 gives 240, 122 and 24 over 255, about (0.94, 0.48, 0.09); no gamma
// conversion is applied.
std::array<float, 4> hex24_to_rgba(std::uint32_t hex) {
    return {static_cast<float>((hex >> 16) & 0xFFu) / 255.0f, static_cast<float>((hex >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(hex & 0xFFu) / 255.0f, 1.0f};
}

MeshAsset generate_truncated_icosahedron_ball_mesh(std::string_view style_id, float radius, std::string_view name) {
    const BallStyleSpec& style = ball_style_spec(style_id);
    const float r = std::max(radius, 0.05f);
    const float inset = std::clamp(style.seam_inset, 0.01f, 0.22f);
    MeshAsset mesh;
    mesh.name = std::string(name);
    mesh.source_name = "32-Panel Soccer Ball (" + std::string(style.label_en) + ")";
    // 247 sphere vertices plus 12 * 6 and 20 * 7 for the panels make 459; 1296 + 180 + 360 indices
    // make 1836.
    mesh.vertices.reserve(459);
    mesh.indices.reserve(1836);

    const std::array<float, 4> seam = hex24_to_rgba(style.seam_hex);
    const float inner = 0.992f * r;
    for (int i = 0; i <= 12; ++i) {
        const float theta = kBallPi * static_cast<float>(i) / 12.0f;
        // 19 columns for 18 segments: the last repeats the first position with u = 1, so the
        // texture does not run backwards across the join.
        for (int j = 0; j <= 18; ++j) {
            const float phi = 2.0f * kBallPi * static_cast<float>(j) / 18.0f;
            const Vec3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            mesh.vertices.push_back(rigid_vertex(detail::mul(n, inner), n,
                                                Vec2{static_cast<float>(j) / 18.0f, static_cast<float>(i) / 12.0f},
                                                seam));
        }
    }
    for (std::uint32_t i = 0; i < 12; ++i) {
        for (std::uint32_t j = 0; j < 18; ++j) {
            const std::uint32_t a = 19 * i + j;
            mesh.indices.insert(mesh.indices.end(), {a, a + 19, a + 1, a + 19, a + 20, a + 1});
        }
    }

    const float p = 0.5257311f;
    const float q = 0.8506508f;
    const Vec3 ico[12] = {{0, -p, -q}, {0, -p, q}, {0, p, -q}, {0, p, q},  {-p, -q, 0}, {-p, q, 0},
                          {p, -q, 0},  {p, q, 0},  {-q, 0, -p}, {-q, 0, p}, {q, 0, -p},  {q, 0, p}};
    // Icosahedron edges are its shortest vertex distance, 2p or about 1.051; the next distance is
    // about 1.701, so the 0.001 tolerance only absorbs rounding.
    float shortest = 1e30f;
    for (int i = 0; i < 12; ++i) {
        for (int j = i + 1; j < 12; ++j) shortest = std::min(shortest, detail::length(detail::sub(ico[i], ico[j])));
    }
    bool adjacent[12][12] = {};
    for (int i = 0; i < 12; ++i) {
        for (int j = i + 1; j < 12; ++j) {
            if (std::fabs(detail::length(detail::sub(ico[i], ico[j])) - shortest) <= 0.001f) {
                adjacent[i][j] = adjacent[j][i] = true;
            }
        }
    }
    const std::array<float, 4> pentagon = hex24_to_rgba(style.pentagon_hex);
    const std::array<float, 4> hexagon = hex24_to_rgba(style.hexagon_hex);
    for (int v = 0; v < 12; ++v) {
        std::vector<Vec3> corners;
        for (int w = 0; w < 12; ++w) {
            // Weights 2 and 1 cut each edge a third of the way from v, so the five neighbours give
            // the five corners of a pentagon.
            if (adjacent[v][w]) corners.push_back(detail::normalize_or_up(lin(ico[v], 2.0f, ico[w], 1.0f)));
        }
        append_panel(mesh, std::move(corners), inset, r, pentagon);
    }
    for (int a = 0; a < 12; ++a) {
        for (int b = a + 1; b < 12; ++b) {
            if (!adjacent[a][b]) continue;
            // With a < b < c each mutually adjacent triple, one icosahedron face, is met once,
            // giving 20 hexagons.
            for (int c = b + 1; c < 12; ++c) {
                if (!adjacent[a][c] || !adjacent[b][c]) continue;
                const Vec3 A = ico[a], B = ico[b], C = ico[c];
                std::vector<Vec3> corners = {
                    detail::normalize_or_up(lin(A, 2.0f, B, 1.0f)), detail::normalize_or_up(lin(A, 1.0f, B, 2.0f)),
                    detail::normalize_or_up(lin(B, 2.0f, C, 1.0f)), detail::normalize_or_up(lin(B, 1.0f, C, 2.0f)),
                    detail::normalize_or_up(lin(A, 1.0f, C, 2.0f)), detail::normalize_or_up(lin(A, 2.0f, C, 1.0f))};
                append_panel(mesh, std::move(corners), inset, r, hexagon);
            }
        }
    }
    mesh.recompute_bounds();
    return mesh;
}

}  // namespace quor
