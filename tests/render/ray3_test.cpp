#include "engine/render/ray3.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(Ray3Box, SlabTest) {
    const Vec3 lo{-1, -1, -1};
    const Vec3 hi{1, 1, 1};
    const std::optional<float> hit = Ray3{Vec3{0, 0, 5}, Vec3{0, 0, -1}}.intersect_aabb(lo, hi);
    ASSERT_TRUE(hit);
    EXPECT_EQ(*hit, 4.0f);
    // Distance in units of the direction's length.
    EXPECT_EQ(*Ray3{Vec3{0, 0, 5}, Vec3{0, 0, -2}}.intersect_aabb(lo, hi), 2.0f);
    EXPECT_EQ(*Ray3{Vec3{0, 0, 0}, Vec3{1, 0, 0}}.intersect_aabb(lo, hi), 0.0f);  // starts inside
    EXPECT_FALSE(Ray3{Vec3{0, 0, 5}, Vec3{0, 0, 1}}.intersect_aabb(lo, hi));      // points away
    EXPECT_FALSE(Ray3{Vec3{0, 3, 5}, Vec3{0, 0, -1}}.intersect_aabb(lo, hi));     // parallel, outside in y
    EXPECT_TRUE(Ray3{Vec3{0, 1, 5}, Vec3{0, 0, -1}}.intersect_aabb(lo, hi));      // grazing the face
    EXPECT_FALSE(Ray3{Vec3{5, 5, 5}, Vec3{-1, 0, -1}}.intersect_aabb(lo, hi));
}

}  // namespace
}  // namespace quor
