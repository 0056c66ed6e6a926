#include "engine/core/ray3.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(Ray3Box, SlabTest) {
    const Vec3 lo{-1, -1, -1};
    const Vec3 hi{1, 1, 1};
    const std::optional<float> hit = Ray3{Vec3{0, 0, 5}, Vec3{0, 0, -1}}.intersect_aabb(lo, hi);
    ASSERT_TRUE(hit);
    EXPECT_EQ(*hit, 4.0f);
    const auto cast = [&](Vec3 o, Vec3 d) { return Ray3{o, d}.intersect_aabb(lo, hi); };
    EXPECT_EQ(cast({0, 0, 5}, {0, 0, -2}), 2.0f);  // in units of the direction's length
    EXPECT_EQ(cast({0, 0, 0}, {1, 0, 0}), 0.0f);   // starts inside
    EXPECT_FALSE(cast({0, 0, 5}, {0, 0, 1}));      // points away
    EXPECT_FALSE(cast({0, 3, 5}, {0, 0, -1}));     // parallel, outside in y
    EXPECT_TRUE(cast({0, 1, 5}, {0, 0, -1}));      // grazing the face
    EXPECT_FALSE(cast({5, 5, 5}, {-1, 0, -1}));
}

}  // namespace
}  // namespace quor
