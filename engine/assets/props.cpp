/*
 * Builds a fixed set of scenery meshes in code from two primitives, an axis-aligned box and an
 * open tapered tube. Each make function starts a named mesh with one material, appends coloured
 * parts to the same vertex and index arrays, and hands the result to finish_prop. The parts are
 * simply placed to overlap or touch, with no merging of geometry. The shapes stand on y = 0 with y
 * pointing up, and the positions are literals, so moving one part usually means checking the
 * ranges of those around it.
 */
#include "engine/assets/props.h"

#include <algorithm>
#include <cmath>

namespace quor {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kPropPi = 3.14159265358979323846f;

using Color = std::array<float, 4>;

constexpr Color rgb(float r, float g, float b) { return Color{r, g, b, 1.0f}; }

// The material set here holds for the whole mesh; the differences between parts come from the
// vertex colours given to the append functions.
MeshAsset start_prop(const char* name, const char* source_name, Color base, float metallic, float roughness) {
    MeshAsset mesh;
    mesh.name = name;
    mesh.source_name = source_name;
    mesh.material.base_color = {base[0], base[1], base[2], base[3]};
    mesh.material.metallic = metallic;
    mesh.material.roughness = roughness;
    return mesh;
}

// Must come after the last append, since bounds and detail levels are derived from the geometry
// present at that moment. Taking the mesh by value lets callers move it in.
MeshAsset finish_prop(MeshAsset mesh) {
    mesh.recompute_bounds();
    mesh.generate_lods();
    return mesh;
}


using detail::append_box;
using detail::append_frustum_cone;

}  // namespace

// Appends the side wall of a tapered tube between heights y0 and y1, with radius r0 at y0 and r1
// at y1. Both ends stay open, so callers bury them in other parts or make them very small. It adds
// 2 * (n + 1) vertices and 6 * n indices: 10 segments give 22 and 60.
void detail::append_frustum_cone(MeshAsset& mesh, float y0, float y1, float r0, float r1, int segments,
                                 std::array<float, 4> color) {
    const int n = std::max(segments, 1);
    // Slope of the wall, used to tilt the normals. Going from radius 1.55 to 0.35 over a height of
    // 2 gives k = 0.6 and len of about 1.166, so the normal at angle 0 is (0.857, 0.514, 0),
    // perpendicular to the wall. The 0.05 floor prevents a division by zero when the heights
    // coincide.
    const float k = (r0 - r1) / std::max(y1 - y0, 0.05f);
    // Taken before anything is pushed, so the indices below point at this part's own vertices and
    // not at those of earlier parts.
    const auto c = static_cast<std::uint32_t>(mesh.vertices.size());
    const float len = std::sqrt(1.0f + k * k);
    // Runs one step past the last segment: the final pair repeats the first position but carries u
    // = 1, so the texture does not run backwards across the closing segment.
    for (int i = 0; i <= n; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(n);
        const float theta = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
        const float ct = std::cos(theta);
        const float st = std::sin(theta);
        Vec3 normal{ct / len, k / len, st / len};
        if (!(len > 1e-6f)) normal = Vec3{0.0f, 1.0f, 0.0f};
        mesh.vertices.push_back(rigid_vertex(Vec3{r0 * ct, y0, r0 * st}, normal, Vec2{a, 0.0f}, color));
        mesh.vertices.push_back(rigid_vertex(Vec3{r1 * ct, y1, r1 * st}, normal, Vec2{a, 1.0f}, color));
    }
    for (int s = 0; s < n; ++s) {
        // Vertices are stored as bottom and top pairs, so b and b + 1 are one edge of the segment
        // and b + 2 and b + 3 the next.
        const std::uint32_t b = c + 2u * static_cast<std::uint32_t>(s);
        mesh.indices.insert(mesh.indices.end(), {b, b + 2, b + 1, b + 1, b + 2, b + 3});
    }
}

// Appends a box reaching half to either side of centre, so centre y 0.25 with half y 0.25 spans 0
// to 0.5. Faces share no vertices, because a corner needs a different normal and texture
// coordinate on each of its three faces; the cost is 24 vertices and 36 indices.
void detail::append_box(MeshAsset& mesh, Vec3 centre, Vec3 half, std::array<float, 4> color) {
    struct Face {
        Vec3 normal;
        float corners[4][3];
    };
    // Corners are listed counter-clockwise as seen from outside, so the cross product of the
    // triangle edges agrees with the stated normal. The order also pairs each corner with the
    // entry of kUv at the same index.
    static constexpr Face kFaces[6] = {
        {{1, 0, 0}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
        {{-1, 0, 0}, {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}},
        {{0, 1, 0}, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
        {{0, -1, 0}, {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}}},
        {{0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
        {{0, 0, -1}, {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}}},
    };
    static constexpr Vec2 kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Face& f : kFaces) {
        const auto b = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int k = 0; k < 4; ++k) {
            const Vec3 p{centre.x + f.corners[k][0] * half.x, centre.y + f.corners[k][1] * half.y,
                         centre.z + f.corners[k][2] * half.z};
            mesh.vertices.push_back(rigid_vertex(p, f.normal, kUv[k], color));
        }
        mesh.indices.insert(mesh.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
}

MeshAsset make_stylized_tree() {
    MeshAsset m = start_prop("stylized_tree", "Stylized Pine Tree", rgb(0.95f, 0.98f, 0.96f), 0.1f, 0.78f);
    append_frustum_cone(m, 0.0f, 2.2f, 0.28f, 0.16f, 10, rgb(0.42f, 0.26f, 0.15f));
    // Every tier starts below the top of the part before it, which hides that part's open end: the
    // trunk stops at 2.2 while this tier begins at 1.6 and is still about 1.19 wide in radius
    // there.
    append_frustum_cone(m, 1.6f, 3.6f, 1.55f, 0.35f, 12, rgb(0.14f, 0.48f, 0.22f));
    append_frustum_cone(m, 2.9f, 4.9f, 1.25f, 0.22f, 12, rgb(0.18f, 0.58f, 0.26f));
    append_frustum_cone(m, 4.2f, 6.0f, 0.85f, 0.04f, 12, rgb(0.22f, 0.68f, 0.3f));
    return finish_prop(std::move(m));
}

MeshAsset make_street_lamp() {
    MeshAsset m = start_prop("street_lamp", "Modern Street Lamp", rgb(0.75f, 0.8f, 0.86f), 0.85f, 0.28f);
    append_box(m, {0, 0.25f, 0}, {0.32f, 0.25f, 0.32f}, rgb(0.26f, 0.3f, 0.36f));
    append_frustum_cone(m, 0.5f, 7.2f, 0.14f, 0.08f, 10, rgb(0.48f, 0.54f, 0.62f));
    // The arm spans x from -0.1 to 1.8, so it passes through the pole. The lamp head below it
    // reaches up to 6.99 and overlaps the arm's underside at 6.98.
    append_box(m, {0.85f, 7.05f, 0}, {0.95f, 0.07f, 0.08f}, rgb(0.52f, 0.58f, 0.66f));
    append_box(m, {1.65f, 6.9f, 0}, {0.35f, 0.09f, 0.22f}, rgb(1.0f, 0.94f, 0.78f));
    return finish_prop(std::move(m));
}

MeshAsset make_stadium_arch() {
    MeshAsset m = start_prop("stadium_arch", "Stadium Triumph Arch", rgb(0.82f, 0.86f, 0.92f), 0.85f, 0.25f);
    append_box(m, {-9, 4, 0}, {1.1f, 4.0f, 1.3f}, rgb(0.72f, 0.76f, 0.84f));
    append_box(m, {9, 4, 0}, {1.1f, 4.0f, 1.3f}, rgb(0.72f, 0.76f, 0.84f));
    for (int i = 0; i < 14; ++i) {
        // The half step centres the 14 blocks on the half circle, so none sits exactly at its ends
        // and positions mirror left to right. Block 0 lands at about x -8.94, y 7.98, sunk into
        // the pillar top at 8. The blocks are not rotated along the curve.
        const float a = kPropPi * (static_cast<float>(i) + 0.5f) / 14.0f;
        append_box(m, {-9.0f * std::cos(a), 7.4f + 5.2f * std::sin(a), 0}, {1.15f, 0.55f, 0.95f},
                   i % 2 == 0 ? rgb(0.24f, 0.82f, 1.0f) : rgb(0.92f, 0.95f, 1.0f));
    }
    return finish_prop(std::move(m));
}

MeshAsset make_cyber_billboard() {
    MeshAsset m = start_prop("cyber_billboard", "Cyber Neon Billboard", rgb(0.86f, 0.9f, 0.96f), 0.85f, 0.25f);
    append_box(m, {-3.4f, 3, 0}, {0.26f, 3, 0.26f}, rgb(0.32f, 0.36f, 0.44f));
    append_box(m, {3.4f, 3, 0}, {0.26f, 3, 0.26f}, rgb(0.32f, 0.36f, 0.44f));
    append_box(m, {0, 6.4f, 0}, {4.4f, 2.0f, 0.28f}, rgb(0.14f, 0.18f, 0.26f));
    // The screen's front is at z 0.32 against 0.28 for the panel behind it; flush faces would
    // flicker as they compete for the same depth.
    append_box(m, {0, 6.4f, 0.26f}, {4.05f, 1.68f, 0.06f}, rgb(0.16f, 0.86f, 1.0f));
    append_box(m, {0, 8.48f, 0.12f}, {4.4f, 0.1f, 0.18f}, rgb(1.0f, 0.36f, 0.68f));
    append_box(m, {0, 4.32f, 0.12f}, {4.4f, 0.1f, 0.18f}, rgb(0.22f, 0.96f, 0.68f));
    return finish_prop(std::move(m));
}

MeshAsset make_concrete_barrier() {
    MeshAsset m = start_prop("concrete_barrier", "Jersey Road Barrier", rgb(0.92f, 0.92f, 0.94f), 0.1f, 0.84f);
    append_box(m, {0, 0.18f, 0}, {1.8f, 0.18f, 0.48f}, rgb(0.58f, 0.6f, 0.64f));
    append_box(m, {0, 0.68f, 0}, {1.8f, 0.34f, 0.26f}, rgb(0.72f, 0.74f, 0.78f));
    for (int k = 0; k < 4; ++k) {
        // Blocks are 0.88 long at a spacing of 0.9, leaving gaps of 0.02, and the row runs from
        // -1.79 to 1.79, just inside the wall's 1.8. Their undersides sink 0.02 into the wall.
        append_box(m, {-1.35f + 0.9f * static_cast<float>(k), 1.08f, 0}, {0.44f, 0.08f, 0.24f},
                   k % 2 == 0 ? rgb(0.94f, 0.22f, 0.2f) : rgb(0.96f, 0.97f, 0.99f));
    }
    return finish_prop(std::move(m));
}

MeshAsset make_portal_gate() {
    MeshAsset m = start_prop("portal_gate", "Quantum Teleport Portal", rgb(0.76f, 0.86f, 0.98f), 0.85f, 0.22f);
    append_box(m, {0, 0.2f, 0}, {3.2f, 0.2f, 1.45f}, rgb(0.16f, 0.2f, 0.28f));
    append_box(m, {-2.35f, 2.6f, 0}, {0.42f, 2.4f, 0.52f}, rgb(0.26f, 0.32f, 0.44f));
    append_box(m, {2.35f, 2.6f, 0}, {0.42f, 2.4f, 0.52f}, rgb(0.26f, 0.32f, 0.44f));
    // The strips reach z 0.56 and the pillars 0.52, so 0.04 of each strip shows on the front side
    // only.
    append_box(m, {-2.35f, 2.6f, 0.46f}, {0.14f, 2.15f, 0.1f}, rgb(0.2f, 0.92f, 1.0f));
    append_box(m, {2.35f, 2.6f, 0.46f}, {0.14f, 2.15f, 0.1f}, rgb(0.86f, 0.34f, 1.0f));
    for (int i = 0; i < 12; ++i) {
        // Same half-step spacing as the stadium arch, here with 12 blocks. The first sits at about
        // x -2.33, y 4.93, and its lower edge at 4.63 lies within the pillar, which ends at 5.
        const float a = kPropPi * (static_cast<float>(i) + 0.5f) / 12.0f;
        append_box(m, {-2.35f * std::cos(a), 4.65f + 2.15f * std::sin(a), 0}, {0.42f, 0.3f, 0.42f},
                   i % 2 == 0 ? rgb(0.22f, 0.94f, 1.0f) : rgb(0.88f, 0.36f, 1.0f));
    }
    return finish_prop(std::move(m));
}

MeshAsset make_jump_pad() {
    MeshAsset m = start_prop("jump_pad", "Kinetic Jump Pad", rgb(0.84f, 0.9f, 0.96f), 0.85f, 0.24f);
    append_box(m, {0, 0.16f, 0}, {2.4f, 0.16f, 2.4f}, rgb(0.22f, 0.26f, 0.34f));
    // Each plate starts inside the one beneath it: the base ends at 0.32, this one spans 0.28 to
    // 0.44 and the next 0.41 to 0.49.
    append_box(m, {0, 0.36f, 0}, {1.75f, 0.08f, 1.75f}, rgb(0.18f, 0.92f, 1.0f));
    append_box(m, {0, 0.45f, 0}, {0.95f, 0.04f, 0.95f}, rgb(1.0f, 0.84f, 0.26f));
    for (const Vec3 c : {Vec3{-2.1f, 0.3f, -2.1f}, Vec3{2.1f, 0.3f, -2.1f}, Vec3{-2.1f, 0.3f, 2.1f},
                         Vec3{2.1f, 0.3f, 2.1f}}) {
        append_box(m, c, {0.36f, 0.2f, 0.36f}, rgb(0.98f, 0.56f, 0.14f));
    }
    return finish_prop(std::move(m));
}

MeshAsset make_watchtower() {
    MeshAsset m =
        start_prop("watchtower", "Broadcast & Tactical Watchtower", rgb(0.76f, 0.8f, 0.86f), 0.85f, 0.34f);
    append_box(m, {0, 0.25f, 0}, {2.6f, 0.25f, 2.6f}, rgb(0.46f, 0.5f, 0.54f));
    // The second component of c is used as z. The legs end at 8.25, where the upper posts begin,
    // and that joint is hidden inside the deck, which spans 7.98 to 8.42.
    for (const Vec2 c : {Vec2{-1.8f, -1.8f}, Vec2{1.8f, -1.8f}, Vec2{-1.8f, 1.8f}, Vec2{1.8f, 1.8f}}) {
        append_box(m, {c.x, 4.25f, c.y}, {0.2f, 4.0f, 0.2f}, rgb(0.34f, 0.38f, 0.46f));
        append_box(m, {c.x, 9.8f, c.y}, {0.14f, 1.55f, 0.14f}, rgb(0.52f, 0.58f, 0.66f));
    }
    append_box(m, {0, 4.2f, 0}, {1.95f, 0.14f, 1.95f}, rgb(0.38f, 0.42f, 0.5f));
    append_box(m, {0, 8.2f, 0}, {2.45f, 0.22f, 2.45f}, rgb(0.26f, 0.3f, 0.38f));
    const Color rail = rgb(0.96f, 0.64f, 0.18f);
    append_box(m, {0, 9.15f, -2.35f}, {2.45f, 0.12f, 0.08f}, rail);
    append_box(m, {0, 9.15f, 2.35f}, {2.45f, 0.12f, 0.08f}, rail);
    append_box(m, {-2.35f, 9.15f, 0}, {0.08f, 0.12f, 2.45f}, rail);
    append_box(m, {2.35f, 9.15f, 0}, {0.08f, 0.12f, 2.45f}, rail);
    append_box(m, {0, 11.45f, 0}, {2.75f, 0.18f, 2.75f}, rgb(0.2f, 0.26f, 0.34f));
    // Starts at 11.6, slightly under the roof's top at 11.63, so the open lower end is covered.
    append_frustum_cone(m, 11.6f, 14.2f, 0.12f, 0.04f, 8, rgb(0.22f, 0.9f, 1.0f));
    return finish_prop(std::move(m));
}

MeshAsset make_drone_pad() {
    MeshAsset m = start_prop("drone_pad", "VTOL Drone Landing Pad", rgb(0.72f, 0.78f, 0.86f), 0.85f, 0.28f);
    append_box(m, {0, 0.18f, 0}, {4.2f, 0.18f, 4.2f}, rgb(0.18f, 0.22f, 0.28f));
    append_box(m, {0, 0.38f, 0}, {3.6f, 0.06f, 3.6f}, rgb(0.26f, 0.3f, 0.38f));
    const Color h = rgb(1.0f, 0.84f, 0.22f);
    append_box(m, {-1.15f, 0.46f, 0}, {0.24f, 0.03f, 1.75f}, h);
    append_box(m, {1.15f, 0.46f, 0}, {0.24f, 0.03f, 1.75f}, h);
    // The crossbar ends at the centre lines of the two uprights. Their tops coincide at 0.49,
    // which does not show because all three share one colour.
    append_box(m, {0, 0.46f, 0}, {1.15f, 0.03f, 0.24f}, h);
    for (const Vec3 c : {Vec3{-3.6f, 0.44f, -3.6f}, Vec3{3.6f, 0.44f, -3.6f}, Vec3{-3.6f, 0.44f, 3.6f},
                         Vec3{3.6f, 0.44f, 3.6f}}) {
        append_box(m, c, {0.32f, 0.14f, 0.32f}, rgb(0.2f, 0.94f, 1.0f));
    }
    return finish_prop(std::move(m));
}

MeshAsset make_floodlight_tower() {
    MeshAsset m = start_prop("floodlight_tower", "Stadium Floodlight Tower", rgb(0.8f, 0.84f, 0.9f), 0.85f, 0.28f);
    append_box(m, {0, 0.55f, 0}, {1.15f, 0.55f, 1.15f}, rgb(0.42f, 0.46f, 0.52f));
    append_frustum_cone(m, 1.1f, 21.5f, 0.52f, 0.24f, 10, rgb(0.56f, 0.62f, 0.7f));
    // The beam spans z 0 to 0.44, and the lamps below span 0.32 to 0.64, so they are set into its
    // front and stand out by 0.2.
    append_box(m, {0, 20.6f, 0.22f}, {3.6f, 0.22f, 0.22f}, rgb(0.36f, 0.42f, 0.5f));
    append_box(m, {0, 21.9f, 0.22f}, {3.6f, 0.22f, 0.22f}, rgb(0.36f, 0.42f, 0.5f));
    for (const float y : {20.6f, 21.9f}) {
        for (const float x : {-2.7f, -0.9f, 0.9f, 2.7f}) {
            append_box(m, {x, y, 0.48f}, {0.58f, 0.38f, 0.16f}, rgb(0.98f, 0.98f, 1.0f));
        }
    }
    return finish_prop(std::move(m));
}

MeshAsset make_neon_archway() {
    MeshAsset m = start_prop("neon_archway", "Cyber Racing Finish Gantry", rgb(0.84f, 0.88f, 0.96f), 0.85f, 0.22f);
    append_box(m, {-7, 3.6f, 0}, {0.65f, 3.6f, 0.85f}, rgb(0.2f, 0.24f, 0.32f));
    append_box(m, {7, 3.6f, 0}, {0.65f, 3.6f, 0.85f}, rgb(0.2f, 0.24f, 0.32f));
    append_box(m, {-6.32f, 3.6f, 0}, {0.1f, 3.1f, 0.3f}, rgb(0.18f, 0.94f, 1.0f));
    append_box(m, {6.32f, 3.6f, 0}, {0.1f, 3.1f, 0.3f}, rgb(1.0f, 0.32f, 0.72f));
    // The header spans y 6.82 to 8.38 and so swallows the pillar tops at 7.2.
    append_box(m, {0, 7.6f, 0}, {7.8f, 0.78f, 0.92f}, rgb(0.14f, 0.18f, 0.26f));
    for (int k = 0; k < 8; ++k) {
        // Eight tiles at a spacing of 1.7 run from x -5.95 to 5.95, centred on the header. Each is
        // 1.64 wide, which leaves gaps of 0.06, and its front at z 1.0 stands 0.08 clear of the
        // header. Changing the count means changing the start value too.
        append_box(m, {-5.95f + 1.7f * static_cast<float>(k), 7.6f, 0.94f}, {0.82f, 0.42f, 0.06f},
                   k % 2 == 0 ? rgb(0.98f, 0.98f, 1.0f) : rgb(0.12f, 0.14f, 0.18f));
    }
    return finish_prop(std::move(m));
}

}  // namespace quor
