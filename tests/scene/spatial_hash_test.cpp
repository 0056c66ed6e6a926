#include "engine/scene/spatial_hash.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "tests/scene/scene_test_util.h"

namespace quor {
namespace {

using test::at;

TEST(SpatialHashGrid, CellSizeAndKeys) {
    EXPECT_FLOAT_EQ(SpatialHashGrid(1.0f).cell_size(), 2.0f);
    EXPECT_FLOAT_EQ(SpatialHashGrid(1000.0f).cell_size(), 256.0f);
    EXPECT_FLOAT_EQ(SpatialHashGrid(std::numeric_limits<float>::quiet_NaN()).cell_size(), 2.0f);
    SpatialHashGrid grid(16.0f);
    EXPECT_EQ(grid.inverse_cell_size(), 0.0625f);
    EXPECT_EQ(SpatialHashGrid::pack_cell(-1, -1), -1);
    EXPECT_EQ(static_cast<std::uint64_t>(SpatialHashGrid::pack_cell(1, -1)), 0x1FFFFFFFFull);
    EXPECT_EQ(grid.coord_to_cell(-0.5), -1);
    EXPECT_EQ(grid.coord_to_cell(16.0), 1);
    EXPECT_EQ(grid.coord_to_cell(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(grid.coord_to_cell(-1e300), std::numeric_limits<std::int32_t>::min());
}

TEST(SpatialHashGrid, QueryReturnsNearestFirstWithThreeDimensionalDistance) {
    Scene scene;
    const auto far = scene.spawn("far", at(30, 0, 0));
    const auto near = scene.spawn("near", at(3, 0, 4));
    const auto above = scene.spawn("above", at(0, 5, 0));
    SpatialHashGrid grid(16.0f);
    const auto stats = grid.rebuild(scene);
    EXPECT_EQ(stats.indexed, 3u);
    EXPECT_EQ(stats.cells, 2u);
    EXPECT_EQ(stats.max_bucket, 2u);
    const auto hits = grid.query_radius(scene, {0, 0, 0}, 40.0f, "");
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].id, near);
    EXPECT_FLOAT_EQ(hits[0].distance, 5.0f);
    EXPECT_EQ(hits[2].id, far);
    EXPECT_EQ(grid.query_radius(scene, {0, 0, 0}, 4.0f, "").size(), 0u);
    const auto five = grid.query_radius(scene, {0, 0, 0}, 5.0f, "");
    ASSERT_EQ(five.size(), 2u);  // near at exactly 5 and above at exactly 5
    (void)above;
    EXPECT_EQ(grid.find_nearest(scene, {29, 0, 0}, 3.0f, "")->id, far);
    EXPECT_FALSE(grid.find_nearest(scene, {100, 0, 100}, 3.0f, ""));
}

TEST(SpatialHashGrid, ZeroRadiusFindsTheCentre) {
    Scene scene;
    const auto id = scene.spawn("c", at(7, 1, 7));
    SpatialHashGrid grid;
    grid.rebuild(scene);
    const auto hits = grid.query_radius(scene, {7, 1, 7}, 0.0f, "");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].id, id);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(grid.query_radius(scene, {7, 1, 7}, std::numeric_limits<float>::quiet_NaN(), "").size(), 1u);
}

TEST(SpatialHashGrid, HiddenRemovedAndTaggedEntitiesAreFiltered) {
    Scene scene;
    const auto hidden = scene.spawn("h", at(1, 0, 0));
    scene.get(hidden)->visible = false;
    const auto later_hidden = scene.spawn("lh", at(2, 0, 0));
    const auto removed = scene.spawn("r", at(3, 0, 0));
    const auto prop = scene.spawn("p", at(4, 0, 0));
    const auto lower = scene.spawn("l", at(5, 0, 0));
    scene.get(lower)->tag = "prop";
    SpatialHashGrid grid;
    EXPECT_EQ(grid.rebuild(scene).indexed, 4u);
    scene.get(later_hidden)->visible = false;
    scene.remove(removed);
    const auto all = grid.query_radius(scene, {0, 0, 0}, 10.0f, "");
    ASSERT_EQ(all.size(), 2u);
    const auto tagged = grid.query_radius(scene, {0, 0, 0}, 10.0f, "Prop");
    ASSERT_EQ(tagged.size(), 1u);
    EXPECT_EQ(tagged[0].id, prop);
}

TEST(SpatialHashGrid, ClearEmptiesUntilTheNextRebuild) {
    Scene scene;
    scene.spawn("a", at(1, 0, 1));
    SpatialHashGrid grid;
    grid.rebuild(scene);
    grid.clear();
    EXPECT_EQ(grid.stats(), (SpatialHashStats{16.0f, 0, 0, 0}));
    EXPECT_TRUE(grid.query_radius(scene, {1, 0, 1}, 5.0f, "").empty());
    EXPECT_EQ(grid.bucket_count(), 1u);
    grid.rebuild(scene);
    EXPECT_EQ(grid.query_radius(scene, {1, 0, 1}, 5.0f, "").size(), 1u);
}

TEST(SpatialHashGrid, HugeRadiusAndNonFiniteCentreStayCheap) {
    Scene scene;
    for (int i = 0; i < 10; ++i) scene.spawn("e", at(i * 100.0, 0, -i * 100.0));
    SpatialHashGrid grid(2.0f);
    grid.rebuild(scene);
    // 1e6 / 2 cells per axis would be ~10^12 cells; the walk over the buckets gives the same hits.
    const auto hits = grid.query_radius(scene, {0, 0, 0}, 1e6f, "");
    ASSERT_EQ(hits.size(), 10u);
    for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].id, i + 1);
    const auto inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(grid.query_radius(scene, {std::numeric_limits<double>::quiet_NaN(), 0, 0}, 10.0f, "").empty());
    EXPECT_TRUE(grid.query_radius(scene, {0, inf, 0}, 10.0f, "").empty());
}

}  // namespace
}  // namespace quor
