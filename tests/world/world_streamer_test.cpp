/*
 * Exercises the streamed city and the road search. As the viewer moves, WorldStreamer loads a
 * square of chunks around it, drops those that fall too far behind, and moves the floating origin
 * when the distance grows large. Chunk contents are derived from a seed and the chunk coordinates,
 * so the same place always rebuilds the same way. RoadNavGrid works apart from the streamer and
 * turns two positions into a list of waypoints on a grid of cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/scene.h"
#include "engine/world/road_nav_grid.h"
#include "engine/world/world_streamer.h"

namespace quor {
namespace {

std::size_t count_chunk_entities(const Scene& scene, ChunkCoord c) {
    return static_cast<std::size_t>(std::count_if(scene.entities.begin(), scene.entities.end(), [&](const Entity& e) {
        // The optional is checked before it is read, so entities that belong to no chunk are
        // skipped.
        return e.chunk && *e.chunk == c;
    }));
}

TEST(WorldStreamer, FirstUpdateLoadsTheSevenBySevenSquareOnce) {
    Scene scene("City");
    WorldStreamer streamer;
    EXPECT_FALSE(streamer.update(DVec3{48, 0, 56}, scene));
    WorldStreamTelemetry t = streamer.telemetry();
    // A radius of 3 gives 7 * 7 = 49 chunks. The inner 3 * 3 are near and the other 40 far.
    EXPECT_EQ(t.loaded_chunks, 49u);
    EXPECT_EQ(t.near_chunks, 9u);
    EXPECT_EQ(t.far_chunks, 40u);
    EXPECT_EQ(t.current_chunk, (ChunkCoord{0, 0}));
    // The map is sorted by coordinate, so its first and last keys are opposite corners of the
    // square.
    EXPECT_EQ(streamer.loaded.begin()->first, (ChunkCoord{-3, -3}));
    EXPECT_EQ(streamer.loaded.rbegin()->first, (ChunkCoord{3, 3}));
    const std::size_t entities = scene.entities.size();
    // Updating again at the same place must spawn nothing, or the city would double up.
    streamer.update(DVec3{48, 0, 56}, scene);
    EXPECT_EQ(scene.entities.size(), entities);
    // Every streamed entity is temporary and tagged with its chunk.
    for (const Entity& e : scene.entities) {
        EXPECT_FALSE(e.persistent);
        EXPECT_TRUE(e.chunk.has_value());
        EXPECT_TRUE(e.physics.has_value());
    }
}

TEST(WorldStreamer, ChunksUnloadOneRingBeyondTheLoadSquare) {
    Scene scene("City");
    WorldStreamer streamer;
    streamer.update(DVec3{48, 0, 48}, scene);
    streamer.update(DVec3{96 + 48, 0, 48}, scene);  // chunk x = 1
    // The viewer is now in chunk 1, so the load square spans x -2 to 4 and adds 7 chunks. Column
    // -3 is 4 away, still inside the unload limit, which gives 49 + 7 = 56. The spare ring stops
    // chunks from flickering when the viewer crosses a border back and forth.
    EXPECT_EQ(streamer.loaded.size(), 56u);          // column x = 4 added, nothing dropped
    EXPECT_EQ(count_chunk_entities(scene, ChunkCoord{4, 0}), 3u);  // far chunk: road and two towers
    EXPECT_EQ(count_chunk_entities(scene, ChunkCoord{-3, 0}), 3u);
    streamer.update(DVec3{2 * 96 + 48, 0, 48}, scene);  // chunk x = 2
    // From chunk 2, column -3 is 5 away and its 7 chunks are dropped, while column 5 brings 7 new
    // ones, so the total does not change.
    EXPECT_EQ(streamer.loaded.size(), 56u);
    EXPECT_EQ(streamer.loaded.count(ChunkCoord{-3, 0}), 0u);
    EXPECT_EQ(count_chunk_entities(scene, ChunkCoord{-3, 0}), 0u);
    EXPECT_EQ(streamer.loaded.count(ChunkCoord{5, 0}), 1u);
    // Coming nearer does not upgrade a far chunk.
    EXPECT_EQ(streamer.loaded.at(ChunkCoord{4, 0}).detail, 1);
}

TEST(WorldStreamer, OriginRebasesAtTheRebaseDistance) {
    Scene scene("City");
    WorldStreamer streamer;
    streamer.streaming_radius = -2;  // no chunks needed here
    // The distance is compared inclusively: 255.9 leaves the origin alone and 256 moves it.
    EXPECT_FALSE(streamer.update(DVec3{255.9, 0, 0}, scene));
    const auto offset = streamer.update(DVec3{256, 0, 0}, scene);
    ASSERT_TRUE(offset);
    EXPECT_EQ(*offset, (Vec3{-256, 0, 0}));

    WorldStreamer other;
    other.streaming_radius = -2;
    const auto moved = other.update(DVec3{300, 7, 10}, scene);
    ASSERT_TRUE(moved);
    // The origin moves by 256, not by the full 300, and the smaller y and z distances are left
    // alone. The returned offset is what to add to local positions, so it is the negative of the
    // new origin.
    EXPECT_EQ(*moved, (Vec3{-256, 0, 0}));
    EXPECT_EQ(other.origin.origin, (DVec3{256, 0, 0}));
    EXPECT_EQ(other.telemetry().rebase_count, 1u);
}

TEST(WorldStreamer, DistrictsFollowTheChunkCoordinates) {
    EXPECT_EQ(district_of_chunk({0, 0}), DistrictKind::Downtown);
    EXPECT_EQ(district_of_chunk({-1, 1}), DistrictKind::Downtown);
    EXPECT_EQ(district_of_chunk({2, 2}), DistrictKind::TechQuarter);
    // At x = -2 the brick quarter holds even with z at -5. Near x = 0 it is z that decides: 2 is
    // still outer blocks and 3 is open road.
    EXPECT_EQ(district_of_chunk({-2, -5}), DistrictKind::BrickQuarter);
    EXPECT_EQ(district_of_chunk({1, -2}), DistrictKind::OuterBlocks);
    EXPECT_EQ(district_of_chunk({0, 2}), DistrictKind::OuterBlocks);
    EXPECT_EQ(district_of_chunk({0, 3}), DistrictKind::OpenRoad);
    EXPECT_EQ(district_of_chunk({-7, 9}), DistrictKind::OpenRoad);
}

TEST(WorldStreamer, TowersComeFromTheChunkHash) {
    Scene scene("City");
    WorldStreamer streamer;
    // The third argument is the detail level: 0 builds the road and four towers, while 1, used for
    // far chunks, builds the road and two.
    streamer.spawn_chunk({0, 0}, DistrictKind::Downtown, 0, scene);
    ASSERT_EQ(scene.entities.size(), 5u);
    const Entity& road = scene.entities[0];
    EXPECT_EQ(road.name, "ChunkRoad_0_0");
    EXPECT_EQ(road.tag, "Road");
    // The slab is 1 thick and centred at -0.5, so its upper face lies exactly at height 0, where
    // the towers stand.
    EXPECT_EQ(road.transform.position, (DVec3{48, -0.5, 48}));
    EXPECT_EQ(road.transform.scale, (Vec3{96, 1, 96}));
    EXPECT_EQ(road.material.texture_id, "asphalt_road");
    EXPECT_EQ(road.physics->half_extents, (Vec3{48, 0.5f, 48}));
    // The sizes are exact because they depend only on the seed and the chunk coordinates. Any
    // change to the hash, or to how its bits are used, reshapes the whole city and fails here.
    const Vec3 sizes[] = {{26, 34, 20}, {25, 58, 27}, {20, 50, 25}, {26, 60, 25}};  // (w, h, d)
    for (int i = 0; i < 4; ++i) {
        const Entity& t = scene.entities[static_cast<std::size_t>(i + 1)];
        EXPECT_EQ(t.name, "Tower_0_0_" + std::to_string(i));
        EXPECT_EQ(t.tag, "Building");
        EXPECT_EQ(t.transform.scale, sizes[i]) << i;
        EXPECT_EQ(t.material.texture_id, "cyber_concrete");
    }
    // A height of 34 puts the centre at 17, so the tower's base rests on the ground.
    EXPECT_EQ(scene.entities[1].transform.position, (DVec3{24, 17, 24}));

    Scene far("Far");
    streamer.spawn_chunk({-3, -2}, DistrictKind::BrickQuarter, 1, far);
    ASSERT_EQ(far.entities.size(), 3u);
    EXPECT_EQ(far.entities[1].transform.scale, (Vec3{23, 20, 20}));
    EXPECT_EQ(far.entities[2].transform.scale, (Vec3{27, 33, 25}));
    EXPECT_EQ(far.entities[2].material.texture_id, "brick_facade");

    Scene tech("Tech");
    streamer.spawn_chunk({2, 0}, DistrictKind::TechQuarter, 0, tech);
    ASSERT_EQ(tech.entities.size(), 5u);
    EXPECT_EQ(tech.entities[1].material.texture_id, "scifi_hex");
    EXPECT_EQ(tech.entities[1].material.emissive, (Rgb{0.10f, 0.04f, 0.16f}));
    EXPECT_LE(tech.entities[1].transform.scale.y, 33.0f);

    Scene open("Open");
    streamer.spawn_chunk({0, 3}, DistrictKind::OpenRoad, 0, open);
    EXPECT_EQ(open.entities.size(), 1u);

    WorldStreamer reseeded;
    reseeded.seed = 7;
    EXPECT_NE(chunk_hash(reseeded.seed, {0, 0}), chunk_hash(streamer.seed, {0, 0}));
}

TEST(WorldStreamer, NegativeRadiusKeepsOnlyTheCurrentChunkOrNone) {
    Scene scene("City");
    WorldStreamer streamer;
    streamer.update(DVec3{48, 0, 48}, scene);
    // The unload limit is one more than the radius. A radius of -1 gives a limit of 0, which
    // spares just the current chunk, and -2 gives -1, which spares none.
    streamer.streaming_radius = -1;
    streamer.update(DVec3{48, 0, 48}, scene);
    ASSERT_EQ(streamer.loaded.size(), 1u);
    EXPECT_EQ(streamer.loaded.begin()->first, (ChunkCoord{0, 0}));
    streamer.streaming_radius = -2;
    streamer.update(DVec3{48, 0, 48}, scene);
    EXPECT_TRUE(streamer.loaded.empty());
    EXPECT_TRUE(scene.entities.empty());
}

TEST(WorldStreamer, ClearAndResetForgetChunks) {
    Scene scene("City");
    WorldStreamer streamer;
    scene.spawn("Keeper", Transform64{});
    streamer.update(DVec3{48, 0, 48}, scene);
    streamer.clear_loaded(scene);
    EXPECT_TRUE(streamer.loaded.empty());
    // The keeper was spawned outside the streamer and carries no chunk, so clearing leaves it in
    // place.
    EXPECT_EQ(scene.entities.size(), 1u);
    streamer.origin.origin = DVec3{512, 0, 0};
    streamer.origin.rebase_count = 3;
    streamer.update(DVec3{48, 0, 48}, scene);
    // Reset is given no scene and only drops the streamer's own records: the loaded list and the
    // origin, including its rebase count. The current chunk is still known afterwards.
    streamer.reset_for_new_scene();
    EXPECT_TRUE(streamer.loaded.empty());
    EXPECT_EQ(streamer.origin, FloatingOrigin{});
    EXPECT_TRUE(streamer.current_chunk.has_value());
}

TEST(RoadRoute, FollowsTheRoadGridInHeapOrder) {
    // Results of the search with its exact heap tie order.
    const auto r = RoadNavGrid::find_route(DVec3{8, 0, 8}, DVec3{40, 0, 40});
    // Cells are 16 wide and waypoints are their centres at height 0.4. The start cell is left out,
    // and the exact target follows the centre of its own cell, which is why (40, 40) appears twice
    // with different heights.
    const std::vector<DVec3> expected{{24, 0.4, 8},  {40, 0.4, 8},  {56, 0.4, 8}, {56, 0.4, 24},
                                      {56, 0.4, 40}, {40, 0.4, 40}, {40, 0, 40}};
    EXPECT_EQ(r, expected);
    const auto longer = RoadNavGrid::find_route(DVec3{-100, 0, -50}, DVec3{130, 0, 70});
    ASSERT_EQ(longer.size(), 24u);
    EXPECT_EQ(longer[0], (DVec3{-88, 0.4, -56}));
    EXPECT_EQ(longer[1], (DVec3{-88, 0.4, -40}));
    EXPECT_EQ(longer[22], (DVec3{136, 0.4, 72}));
    EXPECT_EQ(longer[23], (DVec3{130, 0, 70}));
}

TEST(RoadRoute, SameCellGivesTheTargetAlone) {
    const std::vector<DVec3> alone{DVec3{15, 3, 15}};
    // Both points lie in the cell from 0 to 16, so there is nothing to search, and the target
    // keeps its own height of 3.
    EXPECT_EQ(RoadNavGrid::find_route(DVec3{1, 0, 1}, DVec3{15, 3, 15}), alone);
}

TEST(RoadRoute, FarGoalsEndAtTheNearestExploredCellThenTheTarget) {
    const auto r = RoadNavGrid::find_route(DVec3{0, 0, 0}, DVec3{20000, 0, 0});
    ASSERT_EQ(r.size(), 257u);  // 256 cell centres at most, then the target
    EXPECT_EQ(r[255], (DVec3{599.5 * 16, 0.4, 8}));
    // The cap keeps the end of the path and drops its beginning. Cells 344 to 599 are exactly 256,
    // so the first waypoint is at x 5512, far from the start at 0.
    EXPECT_EQ(r[0], (DVec3{344.5 * 16, 0.4, 8}));
    EXPECT_EQ(r[256], (DVec3{20000, 0, 0}));
}

}  // namespace
}  // namespace quor
