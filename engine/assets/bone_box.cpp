/*
 * Appends a box to growing vertex and index lists, so that several boxes bound to different bones
 * can share one mesh.
 */
#include "engine/assets/bone_box.h"

namespace quor {

void push_box_bone(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, Vec3 centre, Vec3 half,
                   std::array<float, 4> color, std::uint32_t bone) {
    struct Face {
        Vec3 normal;
        float corners[4][3];
    };
    // Corners are signs scaled by the half size and run counter-clockwise seen from outside. Faces
    // share no vertices, because each needs its own normal.
    static constexpr Face kFaces[6] = {
        {{0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
        {{0, 0, -1}, {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}}},
        {{1, 0, 0}, {{1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}}},
        {{-1, 0, 0}, {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}},
        {{0, 1, 0}, {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}}},
        {{0, -1, 0}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
    };
    static constexpr Vec2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Face& f : kFaces) {
        // Taken before the face's vertices are added, so its indices stay right in a list that
        // already holds other boxes.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (int k = 0; k < 4; ++k) {
            Vertex v = rigid_vertex(Vec3{centre.x + f.corners[k][0] * half.x, centre.y + f.corners[k][1] * half.y,
                                         centre.z + f.corners[k][2] * half.z},
                                    f.normal, kUv[k], color);
            // Only the first joint slot names the bone.
            v.joints = {bone, 0, 0, 0};
            vertices.push_back(v);
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace quor
