/*
 * Checks the ball style table and the meshes generated from it: lookups first, then the vertex and
 * index counts of each style, then the exact layout of one ball and the handling of bad arguments.
 * The layout checks rest on fixed offsets: an inner sphere fills vertices 0 to 246 and indices 0
 * to 1295, and the panels follow it. A change to the sphere's subdivision therefore shifts the
 * panel offsets used here.
 */
#include "engine/assets/match_balls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor {
namespace {

float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

TEST(MatchBallStyles, TableAndLookups) {
    const auto& styles = all_ball_styles();
    ASSERT_EQ(styles.size(), 9u);
    EXPECT_EQ(styles[0].id, "classic");
    EXPECT_EQ(styles[8].id, "power-heavy");
    EXPECT_EQ(styles[8].label_tr, "A\xC4\x9F\xC4\xB1r G\xC3\xBC\xC3\xA7 Topu");
    EXPECT_EQ(styles[6].label_en, "Futsal Low-Bnc");
    EXPECT_EQ(styles[5].mass_scale, 1.12f);
    for (const BallStyleSpec& s : styles) {
        EXPECT_GE(s.seam_inset, 0.01f);
        EXPECT_LE(s.seam_inset, 0.22f);
    }
    // An empty or wrongly cased id quietly yields the first style, while is_valid_ball_style_id
    // rejects the same ids, so only the latter tells a caller that an id is unknown.
    EXPECT_EQ(ball_style_spec("").id, "classic");
    EXPECT_EQ(ball_style_spec("Classic").id, "classic");
    EXPECT_EQ(ball_style_spec("futsal").id, "futsal");
    EXPECT_FALSE(is_valid_ball_style_id("Classic"));
    EXPECT_FALSE(is_valid_ball_style_id(""));
    EXPECT_TRUE(is_valid_ball_style_id("training-light"));
    // The top byte is ignored and alpha comes out as 1. Each channel is its byte over 255, so 0x80
    // becomes 128 / 255.
    EXPECT_EQ(hex24_to_rgba(0xFFD33C32u), hex24_to_rgba(0xD33C32u));
    EXPECT_EQ(hex24_to_rgba(0xFF0080u), (std::array<float, 4>{1.0f, 0.0f, 128.0f / 255.0f, 1.0f}));
}

TEST(MatchBallMesh, EveryStyleHasTheSameTopology) {
    for (const BallStyleSpec& s : all_ball_styles()) {
        const MeshAsset ball = generate_truncated_icosahedron_ball_mesh(s.id, 0.11f, "b");
        SCOPED_TRACE(std::string(s.id));
        // 247 sphere vertices, 12 pentagons of 6 (centre plus corners) and 20 hexagons of 7 give
        // 247 + 72 + 140 = 459. The indices are 1296 + 12 * 15 + 20 * 18 = 1836.
        EXPECT_EQ(ball.vertices.size(), 459u);
        EXPECT_EQ(ball.indices.size(), 1836u);
        for (const std::uint32_t i : ball.indices) ASSERT_LT(i, 459u);
    }
}

TEST(MatchBallMesh, ClassicBallLayout) {
    const MeshAsset ball = generate_truncated_icosahedron_ball_mesh("classic", 0.5f, "soccer_ball");
    EXPECT_EQ(ball.name, "soccer_ball");
    EXPECT_EQ(ball.source_name, "32-Panel Soccer Ball (Classic)");
    EXPECT_TRUE(ball.skeleton.bones.empty());
    // Inner sphere first (radius 0.496), ring by ring from the top pole.
    EXPECT_NEAR(ball.vertices[0].position.y, 0.496f, 1e-6f);
    EXPECT_EQ(ball.vertices[0].color, hex24_to_rgba(0x12171D));
    EXPECT_EQ(ball.indices[0], 0u);
    EXPECT_EQ(ball.indices[1], 19u);
    EXPECT_EQ(ball.indices[2], 1u);
    // First pentagon: centre on icosahedron vertex 0 (0, -p, -q), five corners, fan closing on m + 1.
    const Vertex& centre = ball.vertices[247];
    EXPECT_NEAR(centre.normal.y, -0.5257311f, 1e-5f);
    EXPECT_NEAR(centre.normal.z, -0.8506508f, 1e-5f);
    EXPECT_NEAR(length(centre.position), 0.504f, 1e-5f);
    EXPECT_EQ(centre.color, hex24_to_rgba(0x12171D));
    EXPECT_EQ(ball.indices[1296], 247u);
    EXPECT_EQ(ball.indices[1296 + 14], 248u);  // fifth triangle (m, m + 5, m + 1)
    // Panels wind counter-clockwise seen from outside.
    for (std::size_t t = 1296; t < ball.indices.size(); t += 3) {
        const Vec3 a = ball.vertices[ball.indices[t]].position;
        const Vec3 b = ball.vertices[ball.indices[t + 1]].position;
        const Vec3 c = ball.vertices[ball.indices[t + 2]].position;
        const Vec3 e1{b.x - a.x, b.y - a.y, b.z - a.z};
        const Vec3 e2{c.x - a.x, c.y - a.y, c.z - a.z};
        // The ball is centred on the origin, so a face normal with a positive dot product with one
        // of its own corners points outwards.
        const Vec3 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
        ASSERT_GT(n.x * a.x + n.y * a.y + n.z * a.z, 0.0f) << "triangle " << t;
    }
    // Hexagons carry the hexagon colour; the last vertex belongs to the twentieth hexagon.
    EXPECT_EQ(ball.vertices.back().color, hex24_to_rgba(0xF2EFE5));
    // The farthest point along x may lie on the sphere (0.496) or on a panel (0.504), so the check
    // accepts that range plus a little rounding.
    EXPECT_GE(ball.bounds.max.x, 0.4959);
    EXPECT_LE(ball.bounds.max.x, 0.50401);
}

TEST(MatchBallMesh, RadiusFloorAndUnknownStyle) {
    const MeshAsset tiny = generate_truncated_icosahedron_ball_mesh("no-such-style", 0.0f, "x");
    EXPECT_EQ(tiny.source_name, "32-Panel Soccer Ball (Classic)");
    // A radius of 0 is raised to 0.05. The sphere takes 0.992 of that, 0.0496, and the panels
    // 1.008 of it, 0.0504.
    EXPECT_NEAR(length(tiny.vertices[0].position), 0.0496f, 1e-6f);
    for (std::size_t i = 247; i < tiny.vertices.size(); ++i) {
        ASSERT_NEAR(length(tiny.vertices[i].position), 0.0504f, 1e-6f);
    }
    const MeshAsset heavy = generate_truncated_icosahedron_ball_mesh("power-heavy", 0.5f, "x");
    EXPECT_EQ(heavy.vertices.back().color, hex24_to_rgba(0xD33C32));
    EXPECT_EQ(heavy.vertices[247].color, hex24_to_rgba(0x0D1115));
}

}  // namespace
}  // namespace quor
