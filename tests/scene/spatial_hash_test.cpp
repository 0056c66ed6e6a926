/*
 * Checks the grid that buckets visible entities by their x and z cell and answers radius queries
 * from those buckets. A rebuild fixes which bucket an id is in, but a query reads position,
 * visibility and tag from the scene as it is at that moment, so both steps need the same scene.
 * The first tests pin down single rules with small scenes. A plain reference grid then runs beside
 * the real one through random edits, and the last test follows bucket counts and statistics across
 * rebuilds of compact and widely spread scenes.
 */
#include "engine/scene/spatial_hash.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "tests/scene/scene_test_util.h"

namespace quor {
namespace {

using test::at;

TEST(SpatialHashGrid, CellSizeAndKeys) {
    // Cell sizes are held to 2 through 256, and NaN becomes 2, so the inverse stays finite.
    EXPECT_FLOAT_EQ(SpatialHashGrid(1.0f).cell_size(), 2.0f);
    EXPECT_FLOAT_EQ(SpatialHashGrid(1000.0f).cell_size(), 256.0f);
    EXPECT_FLOAT_EQ(SpatialHashGrid(std::numeric_limits<float>::quiet_NaN()).cell_size(), 2.0f);
    SpatialHashGrid grid(16.0f);
    EXPECT_EQ(grid.inverse_cell_size(), 0.0625f);
    EXPECT_EQ(SpatialHashGrid::pack_cell(-1, -1), -1);
    // The first coordinate fills the high 32 bits, the second the low 32 without its sign
    // spreading upwards. If the sign did spread, (1, -1) would pack to -1 and collide with (-1,
    // -1).
    EXPECT_EQ(static_cast<std::uint64_t>(SpatialHashGrid::pack_cell(1, -1)), 0x1FFFFFFFFull);
    // Cells are found by rounding down, not towards zero, which would merge both sides of the
    // origin into cell 0. A border belongs to the cell above it, and coordinates too large for 32
    // bits stop at the limits.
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
    // Height does not choose a cell: near and above share (0, 0), while far is in (1, 0), since 30
    // / 16 rounds down to 1.
    EXPECT_EQ(stats.cells, 2u);
    EXPECT_EQ(stats.max_bucket, 2u);
    const auto hits = grid.query_radius(scene, {0, 0, 0}, 40.0f, "");
    ASSERT_EQ(hits.size(), 3u);
    // near and above are both 5 away; near comes first because it was spawned first.
    EXPECT_EQ(hits[0].id, near);
    EXPECT_FLOAT_EQ(hits[0].distance, 5.0f);
    EXPECT_EQ(hits[2].id, far);
    // above lies straight over the centre, so a distance in x and z alone would wrongly find it
    // within 4.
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
    // A NaN radius also behaves as a tiny one, though every comparison with NaN is false.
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
    // Only the entity already hidden is left out of the index; the other four go in.
    EXPECT_EQ(grid.rebuild(scene).indexed, 4u);
    scene.get(later_hidden)->visible = false;
    scene.remove(removed);
    // The buckets still hold the entities hidden or removed since the rebuild. The query looks
    // each id up again and drops them, leaving prop and lower. An empty tag filters nothing.
    const auto all = grid.query_radius(scene, {0, 0, 0}, 10.0f, "");
    ASSERT_EQ(all.size(), 2u);
    // Tags match by exact case: prop still has the tag it was spawned with, while lower's \"prop\"
    // does not match.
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
    // Clearing empties the bucket but keeps it for reuse, so the count stays 1 while the
    // statistics drop to zero.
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
    // Ids start at 1 and each entity is farther out than the one before, so nearest first is also
    // id order.
    for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].id, i + 1);
    const auto inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(grid.query_radius(scene, {std::numeric_limits<double>::quiet_NaN(), 0, 0}, 10.0f, "").empty());
    // Height plays no part in picking cells, so an infinite y has to be caught apart from x and z.
    EXPECT_TRUE(grid.query_radius(scene, {0, inf, 0}, 10.0f, "").empty());
}

// The rules written out plainly: ids bucketed by the cell of their position at the rebuild, cells
// visited z then x ascending, ids in scene order within a cell, each read from the scene as it is now.
struct ReferenceGrid {
    // Inverse of the size the buckets were made with. Queries take theirs as an argument, because
    // the real grid can have a new size while its buckets are still the old ones.
    float inverse = 1.0f / 16.0f;
    // The z cell comes first in the key, so walking the map gives the z then x order that decides
    // ties.
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::uint64_t>> cells;  // (cz, cx)

    // Clamps before the cast because converting a double outside the 32-bit range is undefined.
    // Example with 1/16: -0.5 gives -0.03125, which floors to -1.
    static std::int32_t cell(double v, float inverse) {
        const double c = std::floor(v * static_cast<double>(inverse));
        return static_cast<std::int32_t>(std::clamp(c, -2147483648.0, 2147483647.0));
    }
    void rebuild(const Scene& scene, float cell_size) {
        inverse = 1.0f / cell_size;
        cells.clear();
        for (const Entity& e : scene.entities) {
            if (e.visible) cells[{cell(e.transform.position.z, inverse), cell(e.transform.position.x, inverse)}].push_back(e.id);
        }
    }
    std::vector<SpatialHit> query(const Scene& scene, const DVec3& c, float radius, const std::string& tag, float query_inverse) const {
        // A radius below 0.1, zero included, is raised to 0.1.
        const double r = std::max(radius, 0.1f);
        const std::int32_t x0 = cell(c.x - r, query_inverse), x1 = cell(c.x + r, query_inverse);
        const std::int32_t z0 = cell(c.z - r, query_inverse), z1 = cell(c.z + r, query_inverse);
        std::vector<SpatialHit> hits;
        for (const auto& [key, ids] : cells) {
            // Compares the cells stored at the rebuild, so an entity that has since moved is found
            // only while its old cell is in range. For x = 20 and radius 10 with 1/16, the range
            // is cells 0 to 1, both included.
            if (key.first < z0 || key.first > z1 || key.second < x0 || key.second > x1) continue;
            for (const std::uint64_t id : ids) {
                const Entity* e = scene.get(id);
                if (!e || !e->visible || (!tag.empty() && e->tag != tag)) continue;
                const double dx = e->transform.position.x - c.x, dy = e->transform.position.y - c.y,
                             dz = e->transform.position.z - c.z;
                const double d2 = dx * dx + dy * dy + dz * dz;
                // The test against the radius is made in double and includes the border; only the
                // reported distance is narrowed to float.
                if (d2 <= r * r) hits.push_back({id, static_cast<float>(std::sqrt(d2))});
            }
        }
        // Sorts on the float distance, so hits that differ only in double precision tie. Stability
        // then keeps them in cell order and scene order, and the grid must give the same.
        std::stable_sort(hits.begin(), hits.end(), [](const SpatialHit& a, const SpatialHit& b) { return a.distance < b.distance; });
        return hits;
    }
};

// Queries agree with the plain rules hit for hit, in order, while the scene changes under the grid
// (moves within and across cells, hiding, removal, new entities, retagging), after rebuilds, and after a
// cell size change that is not yet rebuilt.
TEST(SpatialHashGrid, QueriesFollowTheRulesThroughMovesRemovalsAndRebuilds) {
    // A fixed seed makes the sequence repeatable. It must not be zero, since shifts and xors would
    // then yield zero forever.
    std::uint64_t rng = 0xA5A5ull;
    auto uniform = [&](double lo, double hi) {
        rng ^= rng << 13;
        rng ^= rng >> 7;
        rng ^= rng << 17;
        // The top 53 bits fill a double exactly, and 2^-53 scales them into [0, 1) before they are
        // stretched from lo to hi.
        return lo + (hi - lo) * static_cast<double>(rng >> 11) * 0x1.0p-53;
    };
    Scene scene;
    for (int i = 0; i < 600; ++i) {
        const auto id = scene.spawn("e", at(uniform(-120, 120), uniform(-3, 6), uniform(-120, 120)));
        if (i % 7 == 0) scene.get(id)->tag = "Enemy";
        if (i % 19 == 0) scene.get(id)->visible = false;
    }
    // Several entities share exact positions, and some sit on cell borders.
    for (int i = 0; i < 20; ++i) scene.spawn("twin", at(32.0, 1.0, -48.0));
    for (int i = 0; i < 10; ++i) scene.spawn("edge", at(16.0 * i - 80.0, 0.0, 16.0));

    SpatialHashGrid grid(16.0f);
    ReferenceGrid reference;
    // Size used for the reference's buckets; it changes only together with a rebuild, whereas
    // query_inverse below follows the grid's size at once.
    float cell_size = 16.0f;
    float query_inverse = 1.0f / 16.0f;
    // Captures by reference, so each stage sees the scene and query_inverse as they are then. A
    // failed ASSERT leaves only this lambda, and later stages still run.
    auto check = [&](const char* stage) {
        for (int q = 0; q < 150; ++q) {
            const DVec3 c{uniform(-140, 140), uniform(-2, 4), uniform(-140, 140)};
            // Every tenth query has a radius from 0 to 2, which tries single cells and the 0.1
            // minimum; the others span several cells.
            const float radius = static_cast<float>(q % 10 == 0 ? uniform(0, 2) : uniform(5, 70));
            const std::string tag = q % 4 == 0 ? "Enemy" : "";
            ASSERT_EQ(grid.query_radius(scene, c, radius, tag), reference.query(scene, c, radius, tag, query_inverse))
                << stage << " query " << q;
        }
        // A radius covering every cell, through the walk over the buckets.
        ASSERT_EQ(grid.query_radius(scene, {0, 0, 0}, 1e5f, ""), reference.query(scene, {0, 0, 0}, 1e5f, "", query_inverse))
            << stage;
    };

    grid.rebuild(scene);
    reference.rebuild(scene, cell_size);
    check("fresh");

    for (std::size_t i = 0; i < scene.entities.size(); i += 3) {
        DVec3& p = scene.entities[i].transform.position;
        const double step = i % 2 == 0 ? 3.0 : 40.0;  // within the cell or across several
        p.x += uniform(-step, step);
        p.z += uniform(-step, step);
    }
    // Flips both ways: entities hidden now must vanish from the hits at once, while those shown
    // now stay missing until the rebuild, as they were never indexed.
    for (std::size_t i = 1; i < scene.entities.size(); i += 11) scene.entities[i].visible = !scene.entities[i].visible;
    for (std::size_t i = 5; i < scene.entities.size(); i += 13) scene.entities[i].tag = "Enemy";
    // Ids are collected first because removing inside the loop would change the list being walked.
    std::vector<std::uint64_t> doomed;
    for (std::size_t i = 2; i < scene.entities.size(); i += 17) doomed.push_back(scene.entities[i].id);
    for (const std::uint64_t id : doomed) scene.remove(id);
    // These have no bucket yet, so neither grid may return them before the rebuild.
    for (int i = 0; i < 40; ++i) scene.spawn("new", at(uniform(-100, 100), 0, uniform(-100, 100)));
    check("moved, not rebuilt");

    grid.rebuild(scene);
    reference.rebuild(scene, cell_size);
    check("rebuilt");

    grid.set_cell_size(5.0f);
    // Queries now use cells of 5 over buckets keyed by 16. An entity at x = 40 sits under cell 2,
    // but a query there with radius 5 looks at cells 7 to 9 and misses it. Both grids must miss
    // the same ones.
    query_inverse = grid.inverse_cell_size();
    check("new cell size, not rebuilt");
    cell_size = 5.0f;
    grid.rebuild(scene);
    reference.rebuild(scene, cell_size);
    check("rebuilt with the new cell size");
    // Counts the ids in the reference's buckets, which are the entities visible at the last
    // rebuild.
    EXPECT_EQ(grid.stats().indexed, [&] {
        std::uint64_t n = 0;
        for (const auto& [key, ids] : reference.cells) n += ids.size();
        return n;
    }());

    grid.clear();
    EXPECT_TRUE(grid.query_radius(scene, {0, 0, 0}, 1e5f, "").empty());
}

TEST(SpatialHashGrid, StatisticsQueriesAndBucketsAgreeAcrossFlatAndKeyedRebuilds) {
    // A compact scene is laid out flat, a scene spread over a million metres by key; the grid switches
    // between them as one scene's entities move.
    Scene scene;
    const std::uint64_t a = scene.spawn("a", at(1, 0, 1));
    const std::uint64_t b = scene.spawn("b", at(2, 0, 2));
    const std::uint64_t c = scene.spawn("c", at(17, 0, 1));
    const std::uint64_t d = scene.spawn("d", at(-1, 0, -1));
    const std::uint64_t e = scene.spawn("e", at(-1, 0, -1));
    auto place = [&](std::uint64_t id, double x, double z) { scene.get(id)->transform.position = {x, 0, z}; };
    // Puts entities in the cells at 0 and 1e6 / 16 = 62500 on both axes, with d and e at the same
    // point.
    auto spread = [&] {
        place(a, 0, 0);
        place(b, 1e6, 0);
        place(c, 0, 1e6);
        place(d, 1e6, 1e6);
        place(e, 1e6, 1e6);
    };
    auto compact = [&] {
        place(a, 1, 1);
        place(b, 2, 2);
        place(c, 17, 1);
        place(d, -1, -1);
        place(e, -1, -1);
    };
    SpatialHashGrid grid(16.0f);
    auto ids_of = [&](DVec3 p, float radius) {
        std::vector<std::uint64_t> ids;
        for (const SpatialHit& h : grid.query_radius(scene, p, radius, "")) ids.push_back(h.id);
        return ids;
    };

    struct Stage {
        const char* name;
        bool spread_out;
        SpatialHashStats stats;
        // Buckets the grid keeps, empty ones included, unlike the cell count in stats, which
        // covers only those in use.
        std::size_t buckets;
    };
    // The order matters: bucket counts carry over from stage to stage, because clearing keeps the
    // keys. The count grows from 3 to 6 once and then holds.
    const Stage stages[] = {
        {"compact", false, {16.0f, 5, 3, 2}, 3},           // cells (0,0) (1,0) (-1,-1)
        {"spread", true, {16.0f, 5, 4, 2}, 3 + 3},         // (0,0) kept; (62500,0) (0,62500) (62500,62500) added
        {"compact again", false, {16.0f, 5, 3, 2}, 6 + 0},  // its cells already have keys
        {"spread again", true, {16.0f, 5, 4, 2}, 6},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        stage.spread_out ? spread() : compact();
        EXPECT_EQ(grid.rebuild(scene), stage.stats);
        EXPECT_EQ(grid.stats(), stage.stats);
        EXPECT_EQ(grid.bucket_count(), stage.buckets);
        if (stage.spread_out) {
            EXPECT_EQ(ids_of({1e6, 0, 1e6}, 1.0f), (std::vector<std::uint64_t>{d, e}));
            // The farthest entities are about 1.41e6 away, so this radius takes in all five.
            EXPECT_EQ(ids_of({0, 0, 0}, 5e6f).size(), 5u);
        } else {
            EXPECT_EQ(ids_of({-1, 0, -1}, 1.0f), (std::vector<std::uint64_t>{d, e}));
            // Equal distances keep the order of cells (by z, then x), then of the scene.
            EXPECT_EQ(ids_of({0, 0, 0}, 3.0f), (std::vector<std::uint64_t>{d, e, a, b}));
            // c is about 1.41 away, just inside 1.5, and lies in the next cell along x from a and
            // b.
            EXPECT_EQ(ids_of({16, 0, 0}, 1.5f), (std::vector<std::uint64_t>{c}));
        }
        grid.clear();
        EXPECT_EQ(grid.bucket_count(), stage.buckets);
        EXPECT_TRUE(ids_of({0, 0, 0}, 5e6f).empty());
    }
}

}  // namespace
}  // namespace quor
