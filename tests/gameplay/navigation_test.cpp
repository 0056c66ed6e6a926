/*
 * Checks NavGrid2D in the order a caller uses it: baking boxes into cells, asking about single
 * cells and lines, then searching for paths. Baking tests pass in boxes and read the returned
 * report, while most query and path tests bake an empty grid and set cells by hand, so that
 * obstacle rules can't affect them. The last tests run many searches through seeded random boxes
 * and fold all waypoints into one hash. There the boxes and the search points come from one
 * generator, so an added or dropped draw shifts everything after it.
 */
#include "engine/gameplay/navigation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quor {
namespace {

// The box reaches half to each side of its centre, so box_at(0, 5, 0, {1, 0.5f, 1}) has its
// underside at y 4.5. Rotation keeps its default unless the caller sets it.
NavObstacleBox box_at(double x, double y, double z, Vec3 half) {
    NavObstacleBox b;
    b.position = {x, y, z};
    b.half_extents = half;
    return b;
}

// A 12 x 12 grid of 2 m cells from (-12, -12), cells set by hand.
NavGrid2D open_grid() {
    NavGrid2D grid;
    // A half extent of 5 still gives 24 m across, not 10, as the first row of the size test
    // expects. That makes cell 6 cover 0..2 on both axes.
    grid.bake_from_boxes({}, {0, 0, 0}, 5.0f, 2.0f, 0.0f);
    return grid;
}

// Cells are stored row by row along x, so (3, 4) in a 12-wide grid is index 4 * 12 + 3 = 51. There
// is no bounds check, and last_report keeps the counts of the last bake.
void block(NavGrid2D& grid, int ix, int iz) { grid.cells[static_cast<std::size_t>(iz * grid.width + ix)] = 1; }

TEST(NavGridBake, GridSizeFollowsSpanAndCellSize) {
    struct Row {
        float half_extent;
        float cell;
        int n;
        float cell_used;
    };
    // Only {96, 2} is plain division: 192 m / 2 m = 96 cells. The others meet a limit: 0.1 becomes
    // a 0.5 m cell and the count stops at 1280, 24 m / 8 m would be 3 but 8 is expected, and a 20
    // m cell becomes 8 m.
    const Row rows[] = {{5, 2, 12, 2}, {1000, 0.1f, 1280, 0.5f}, {12, 8, 8, 8}, {96, 2, 96, 2}, {11.9f, 20, 8, 8}};
    for (const Row& row : rows) {
        NavGrid2D grid;
        const NavBakeReport report = grid.bake_from_boxes({}, {10, 3, -4}, row.half_extent, row.cell, 0.85f);
        EXPECT_EQ(grid.width, row.n) << row.half_extent;
        EXPECT_EQ(grid.height, row.n);
        EXPECT_EQ(report.width, row.n);
        EXPECT_EQ(report.cell_size, row.cell_used);
        EXPECT_EQ(grid.cells.size(), static_cast<std::size_t>(row.n) * static_cast<std::size_t>(row.n));
        // The origin is the low corner, half the real width from the centre: the first row gives
        // 10 - 12 * 0.5 * 2 = -2. It uses the cell size after limiting, and y is the centre's
        // height unshifted.
        EXPECT_DOUBLE_EQ(grid.origin.x, 10.0 - row.n * 0.5 * row.cell_used);
        EXPECT_DOUBLE_EQ(grid.origin.y, 3.0);
        EXPECT_DOUBLE_EQ(grid.origin.z, -4.0 - row.n * 0.5 * row.cell_used);
        EXPECT_EQ(report.blocked_cells, 0u);
    }
}

TEST(NavGridBake, GroundLikeAndOverheadBodiesAreNotObstacles) {
    struct Row {
        const char* label;
        NavObstacleBox box;
        bool obstacle;
    };
    // The rows come in pairs on either side of a limit: half width 10 against 6 for a low slab,
    // half thickness 0.45 against 0.5 for a large plate, and underside 5 - 0.5 = 4.5 against 4.9 -
    // 0.5 = 4.4.
    const Row rows[] = {
        {"low wide slab", box_at(0, 0, 0, {10, 0.2f, 10}), false},
        {"low small slab", box_at(0, 0, 0, {6, 0.2f, 6}), true},
        {"large thin plate up high", box_at(0, 2, 0, {17, 0.45f, 3}), false},
        {"large thick block", box_at(0, 2, 0, {17, 0.5f, 3}), true},
        {"bottom at 4.5 m", box_at(0, 5, 0, {1, 0.5f, 1}), false},
        {"bottom just below 4.5 m", box_at(0, 4.9, 0, {1, 0.5f, 1}), true},
    };
    for (const Row& row : rows) {
        NavGrid2D grid;
        // The half extent of 40 keeps even the 34 m wide plate inside the grid, so a count of 0
        // comes from the box's shape or height and not from its lying outside.
        const NavBakeReport report = grid.bake_from_boxes(std::span(&row.box, 1), {0, 0, 0}, 40, 2, 0);
        EXPECT_EQ(report.obstacles, row.obstacle ? 1u : 0u) << row.label;
        EXPECT_EQ(report.blocked_cells > 0, row.obstacle) << row.label;
    }
}

TEST(NavGridBake, BodyOutsideDoesNotCountAndOneOnTheEdgeMarksOnlyItsCells) {
    NavGrid2D grid;
    const NavObstacleBox boxes[] = {
        box_at(100, 0, 0, {1, 1, 1}),     // wholly outside the 24 m grid
        box_at(-12.5, 0, 1, {1, 1, 0.5f}),  // x -13.5..-11.5, z 0.5..1.5: only cell (0, 6) inside
    };
    const NavBakeReport report = grid.bake_from_boxes(boxes, {0, 0, 0}, 5, 2, 0);
    EXPECT_EQ(report.obstacles, 1u);
    EXPECT_EQ(report.blocked_cells, 1u);
    EXPECT_TRUE(grid.is_blocked_cell(0, 6));
    EXPECT_FALSE(grid.is_blocked_cell(1, 6));
    // The report is also kept in the grid, with the same counts as the returned one.
    EXPECT_EQ(grid.last_report.obstacles, 1u);
}

TEST(NavGridBake, MarginAndRotationChangeTheCoveredCells) {
    NavGrid2D grid;
    const NavObstacleBox box = box_at(1, 0, 1, {0.5f, 1, 0.5f});  // x, z 0.5..1.5: cell (6, 6) alone
    EXPECT_EQ(grid.bake_from_boxes(std::span(&box, 1), {0, 0, 0}, 5, 2, 0).blocked_cells, 1u);
    // The widened box touches cells 5 (-2..0), 6 (0..2) and 7 (2..4) on both axes, so 3 x 3 = 9.
    // The next bake drops back to 1, which also shows that each bake starts from an empty grid.
    EXPECT_EQ(grid.bake_from_boxes(std::span(&box, 1), {0, 0, 0}, 5, 2, 0.85f).blocked_cells, 9u);  // -0.35..2.35
    EXPECT_EQ(grid.bake_from_boxes(std::span(&box, 1), {0, 0, 0}, 5, 2, -3.0f).blocked_cells, 1u);  // no shrinking

    NavObstacleBox bar = box_at(1, 0, 1, {0.95f, 1, 0.05f});
    grid.bake_from_boxes(std::span(&bar, 1), {0, 0, 0}, 5, 2, 0.2f);  // x -0.15..2.15: a row of 3
    EXPECT_EQ(grid.last_report.blocked_cells, 3u);
    EXPECT_TRUE(grid.is_blocked_cell(5, 6));
    // At 45 degrees each extent is (0.95 + 0.05) * 0.7071 = 0.71. With the margin the bar covers
    // about 0.09..1.91, which stays within cell 6 on both axes.
    bar.rotation = Quat::from_euler_yxz_deg({0, 45, 0});  // both extents about 0.71 + 0.2
    grid.bake_from_boxes(std::span(&bar, 1), {0, 0, 0}, 5, 2, 0.2f);
    EXPECT_EQ(grid.last_report.blocked_cells, 1u);
    bar.rotation = Quat::from_euler_yxz_deg({0, 90, 0});  // now along z: a column of 3
    grid.bake_from_boxes(std::span(&bar, 1), {0, 0, 0}, 5, 2, 0.2f);
    EXPECT_EQ(grid.last_report.blocked_cells, 3u);
    EXPECT_TRUE(grid.is_blocked_cell(6, 5));
}

TEST(NavGridQueries, CellLookupAndBlockedAnswers) {
    NavGrid2D unbaked;
    // The -7 values show whether a failed lookup leaves the outputs alone.
    std::int32_t ix = -7, iz = -7;
    EXPECT_FALSE(unbaked.world_to_cell({0, 0, 0}, ix, iz));
    EXPECT_EQ(ix, -7);
    // A grid that was never baked counts as blocked everywhere, so sight lines and paths fail on
    // it too.
    EXPECT_TRUE(unbaked.is_blocked_world({0, 0, 0}));
    EXPECT_FALSE(unbaked.has_line_of_sight({0, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(unbaked.find_path({0, 0, 0}, {5, 0, 5}).empty());

    NavGrid2D grid = open_grid();
    // Cells include their low edge and not their high one: -12 is cell 0, 11.99 gives (11.99 + 12)
    // / 2 = 11.995 and so cell 11, and 12 is already outside.
    ASSERT_TRUE(grid.world_to_cell({-12, 0, 11.99}, ix, iz));
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iz, 11);
    EXPECT_FALSE(grid.world_to_cell({12, 0, 0}, ix, iz));
    // NaN has to be refused before the conversion to a cell index, since converting it to an
    // integer is undefined in C++.
    EXPECT_FALSE(grid.world_to_cell({NAN, 0, 0}, ix, iz));
    // The result is the cell's centre, -12 + 0.5 * 2 = -11 and -12 + 11.5 * 2 = 11, at the height
    // given as third argument.
    EXPECT_EQ(grid.cell_to_world(0, 11, 4.0), (DVec3{-11, 4, 11}));
    EXPECT_TRUE(grid.is_blocked_cell(-1, 0));
    EXPECT_TRUE(grid.is_blocked_cell(0, 12));
    EXPECT_TRUE(grid.is_blocked_world({-30, 0, 0}));
    block(grid, 3, 4);
    EXPECT_TRUE(grid.is_blocked_world(grid.cell_to_world(3, 4, 0)));
}

TEST(NavGridQueries, NearestWalkableWalksTheRingRowByRow) {
    NavGrid2D grid = open_grid();
    for (int z = 4; z <= 6; ++z)
        for (int x = 4; x <= 6; ++x) block(grid, x, z);
    grid.cells[static_cast<std::size_t>(5 * 12 + 6)] = 0;  // (6, 5): middle row, right side
    grid.cells[static_cast<std::size_t>(6 * 12 + 4)] = 0;  // (4, 6): last row, left
    // ix and iz are both the centre of the search and its result. Row z = 5 is visited before row
    // z = 6, so (6, 5) wins over (4, 6); going column by column would find (4, 6) first.
    std::int32_t ix = 5, iz = 5;
    ASSERT_TRUE(grid.find_nearest_walkable(ix, iz, 1));
    EXPECT_EQ(ix, 6);
    EXPECT_EQ(iz, 5);

    for (int z = 0; z < 12; ++z)
        for (int x = 0; x < 12; ++x) block(grid, x, z);
    ix = 5;
    iz = 5;
    // A radius of 6 around (5, 5) covers the whole grid, so the search fails for want of an open
    // cell, and ix keeps its value.
    EXPECT_FALSE(grid.find_nearest_walkable(ix, iz, 6));
    EXPECT_EQ(ix, 5);
    grid.cells[0] = 0;
    // (0, 0) is exactly 5 cells away on both axes, so the largest radius is itself searched.
    EXPECT_TRUE(grid.find_nearest_walkable(ix, iz, 5));
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(iz, 0);
}

TEST(NavGridQueries, LineOfSightStopsAtBlockedCellsAndTheEdge) {
    NavGrid2D grid = open_grid();
    EXPECT_TRUE(grid.has_line_of_sight({-11, 0, -11}, {11, 0, 11}));
    EXPECT_TRUE(grid.has_line_of_sight({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(grid.has_line_of_sight({0, 0, 0}, {13, 0, 0}));
    block(grid, 6, 6);  // x, z in 0..2
    // z = 1 lies in row 6, so the line runs through the blocked cell. The next line, at z = 3,
    // lies in row 7 because (3 + 12) / 2 = 7.5, and passes beside it.
    EXPECT_FALSE(grid.has_line_of_sight({-5, 0, 1}, {5, 0, 1}));
    EXPECT_TRUE(grid.has_line_of_sight({-5, 0, 3}, {5, 0, 3}));
}

TEST(NavGridPath, SameCellGivesTwoWaypointsAtTheStartHeight) {
    NavGrid2D grid = open_grid();
    const auto path = grid.find_path({0.2, 3, 0.2}, {1.7, 9, 1.1});
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0], (DVec3{0.2, 3, 0.2}));
    // The goal's own x and z are kept, not the cell centre, but its height 9 is replaced by the
    // start's 3.
    EXPECT_EQ(path[1], (DVec3{1.7, 3, 1.1}));
}

TEST(NavGridPath, OpenFieldSmoothsToStartAndGoal) {
    NavGrid2D grid = open_grid();
    // With nothing in the way, smoothing has to remove every cell centre between the two ends,
    // leaving just the exact start and goal.
    const auto path = grid.find_path({-10.5, 1, -9.5}, {9.3, 0, 10.2});
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path.front(), (DVec3{-10.5, 1, -9.5}));
    EXPECT_EQ(path.back(), (DVec3{9.3, 1, 10.2}));
}

TEST(NavGridPath, DiagonalBetweenTwoBlockedNeighboursIsNeverTaken) {
    NavGrid2D grid = open_grid();
    // A staircase wall whose cells touch only at corners: crossing it needs a corner cut.
    for (int i = 0; i <= 10; ++i) block(grid, i, 10 - i);
    // Wall cells have ix + iz = 10 and reach both grid edges. (2, 2) sums to 4 and (8, 8) to 16,
    // so they lie on opposite sides.
    const DVec3 start = grid.cell_to_world(2, 2, 0);
    const DVec3 goal = grid.cell_to_world(8, 8, 0);
    // Crossing would need a step such as (4, 5) to (5, 6), which squeezes between the blocked
    // cells (5, 5) and (4, 6).
    EXPECT_TRUE(grid.find_path(start, goal).empty());

    grid.cells[static_cast<std::size_t>(5 * 12 + 5)] = 0;  // open one gap cell
    const auto path = grid.find_path(start, goal);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), goal);
    for (const DVec3& w : path) EXPECT_FALSE(grid.is_blocked_world(w));
}

TEST(NavGridPath, PathGoesAroundAWallWithEveryLegInSight) {
    NavGrid2D grid = open_grid();
    for (int z = 0; z <= 8; ++z) block(grid, 6, z);  // wall at x 0..2 from the bottom edge, gap above
    const DVec3 start{-7, 0.5, -7};
    const DVec3 goal{7, 0.5, -7};
    const auto path = grid.find_path(start, goal);
    // The straight line at z = -7 hits the wall in row 2, so there must be at least one turning
    // point between start and goal.
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), start);
    EXPECT_EQ(path.back(), goal);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        EXPECT_EQ(path[i].y, 0.5);
        // Smoothing may drop a waypoint only if its neighbours see each other; this checks each
        // remaining leg with the grid's own sight test.
        EXPECT_TRUE(grid.has_line_of_sight(path[i], path[i + 1])) << i;
    }
    // The route must climb past the wall's top (cells 0..8 → z below 6).
    bool above = false;
    for (const DVec3& w : path) above = above || w.z >= 6.0;
    EXPECT_TRUE(above);
}

TEST(NavGridPath, BlockedEndsMoveToTheNearestWalkableCell) {
    NavGrid2D grid = open_grid();
    block(grid, 2, 2);
    const DVec3 start = grid.cell_to_world(2, 2, 0);  // blocked: the path starts at a neighbour's centre
    const auto path = grid.find_path(start, {9, 0, 9});
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.front(), start);
    EXPECT_FALSE(grid.is_blocked_world(path.front()));

    // Start far outside the grid: clamped to the edge cell.
    EXPECT_FALSE(grid.find_path({-500, 0, -500}, {9, 0, 9}).empty());

    // Goal inside a closed room with no walkable cell within 6: no path.
    for (int z = 0; z < 12; ++z)
        for (int x = 0; x < 12; ++x) block(grid, x, z);
    // The start cell (0, 0) is the one open cell. The goal (11, 11) is 11 cells from it on both
    // axes, too far to be moved there.
    grid.cells[0] = 0;
    EXPECT_TRUE(grid.find_path(grid.cell_to_world(0, 0, 0), grid.cell_to_world(11, 11, 0)).empty());
}

// Paths are checked against fingerprints of the waypoints (every coordinate's bits, FNV-1a) taken from a
// known-good build: faster searches and smoothing must return exactly the same waypoints, ties included.
struct PathPrint {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    std::size_t paths = 0;
    std::size_t waypoints = 0;

    // Hashes eight bytes, lowest first, using shifts so that the host's byte order doesn't matter.
    // FNV-1a needs the xor before the multiply; swapping them changes every hash.
    void add_bits(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash ^= (v >> (8 * i)) & 0xFFu;
            hash *= 0x100000001B3ull;
        }
    }
    void add(const std::vector<DVec3>& path) {
        // The length goes in first, so an empty path still alters the hash, and the same points
        // split differently between two paths give another result.
        add_bits(path.size());
        for (const DVec3& p : path) {
            // Hashing the bits makes even a last-digit rounding change visible, and tells 0.0 from
            // -0.0, which compare equal.
            add_bits(std::bit_cast<std::uint64_t>(p.x));
            add_bits(std::bit_cast<std::uint64_t>(p.y));
            add_bits(std::bit_cast<std::uint64_t>(p.z));
        }
        paths += path.empty() ? 0 : 1;
        waypoints += path.size();
    }
};

// An xorshift generator: the same seed gives the same numbers with any standard library, which the
// standard distributions don't promise. The state must not start at 0, because shifts and xors
// would keep it there.
struct SeededRandom {
    std::uint64_t state;
    double uniform(double lo, double hi) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits fit a double exactly, and scaling by 2^-53 puts them in 0 up to but not
        // including 1. A shifted value of 2^52 gives 0.5, the middle of lo..hi.
        return lo + (hi - lo) * static_cast<double>(state >> 11) * 0x1.0p-53;
    }
};

// Scattered, partly rotated boxes around the origin.
std::vector<NavObstacleBox> scattered_boxes(SeededRandom& rng, int count, double spread, double size) {
    std::vector<NavObstacleBox> boxes;
    for (int i = 0; i < count; ++i) {
        NavObstacleBox b = box_at(rng.uniform(-spread, spread), 1.0, rng.uniform(-spread, spread),
                                  {static_cast<float>(rng.uniform(0.3, size)), 1.0f, static_cast<float>(rng.uniform(0.3, size))});
        // Boxes 0, 3, 6 and so on are turned about y by up to 1.5 radians either way. A quaternion
        // holds the sine and cosine of half the angle, hence the 0.5f.
        if (i % 3 == 0) {
            const float half = static_cast<float>(rng.uniform(-1.5, 1.5)) * 0.5f;
            b.rotation = {0.0f, std::sin(half), 0.0f, std::cos(half)};
        }
        boxes.push_back(b);
    }
    return boxes;
}

TEST(NavGridPath, PathsBetweenScatteredPointsKeepTheirExactWaypoints) {
    struct Row {
        float half_extent;
        float cell;
        float margin;
        int boxes;
        double box_size;
        std::uint64_t hash;
        std::size_t paths;
        std::size_t waypoints;
    };
    const Row rows[] = {
        {40.0f, 0.5f, 0.3f, 120, 3.0, 0xEDE78960090DB436ull, 147, 956},
        {60.0f, 2.0f, 0.5f, 90, 6.0, 0x7D129A931BBC3473ull, 140, 968},
        {25.0f, 0.5f, 0.0f, 300, 1.2, 0xB2F0B3A7D4BE8943ull, 138, 1457},
    };
    for (const Row& row : rows) {
        // The seed includes the box count, so each row gets its own layout and points.
        SeededRandom rng{0x5EEDull + static_cast<std::uint64_t>(row.boxes)};
        const auto boxes = scattered_boxes(rng, row.boxes, row.half_extent * 0.9, row.box_size);
        NavGrid2D grid;
        grid.bake_from_boxes(boxes, {1.5, 0.0, -2.0}, row.half_extent, row.cell, row.margin);
        PathPrint print;
        const double reach = row.half_extent * 1.05;  // some ends lie just outside and get clamped
        for (int i = 0; i < 150; ++i) {
            // Braced initialisers are evaluated left to right, so x, y and z are drawn in that
            // order. For the first row reach is 40 * 1.05 = 42, up to 2 m past the grid's edge.
            const DVec3 a{1.5 + rng.uniform(-reach, reach), rng.uniform(-1, 3), -2.0 + rng.uniform(-reach, reach)};
            const DVec3 b{1.5 + rng.uniform(-reach, reach), rng.uniform(-1, 3), -2.0 + rng.uniform(-reach, reach)};
            print.add(grid.find_path(a, b));
        }
        // The hash catches any change at all; the two counts below help to tell lost or gained
        // routes from routes that merely bend elsewhere.
        EXPECT_EQ(print.hash, row.hash) << row.half_extent;
        EXPECT_EQ(print.paths, row.paths);
        EXPECT_EQ(print.waypoints, row.waypoints);
    }
}

TEST(NavGridPath, LongCornerToCornerPathKeepsItsExactWaypoints) {
    SeededRandom rng{12345};
    const auto boxes = scattered_boxes(rng, 1500, 300.0, 6.0);
    NavGrid2D grid;
    // 640 m in 0.5 m cells makes 1280 cells a side, the largest count the size test expects, so
    // this covers a search over a very large grid.
    grid.bake_from_boxes(boxes, {0, 0, 0}, 320.0f, 0.5f, 0.3f);
    PathPrint print;
    print.add(grid.find_path(grid.cell_to_world(2, 2, 0), grid.cell_to_world(grid.width - 3, grid.height - 3, 0)));
    // This start has height 0.5, which all waypoints take over, so heights other than 0 enter the
    // hash as well.
    print.add(grid.find_path(grid.cell_to_world(grid.width - 3, 5, 0.5), grid.cell_to_world(4, grid.height - 9, 0)));
    EXPECT_EQ(print.hash, 0x13149DE73F9F9EF4ull);
    EXPECT_EQ(print.paths, 2u);
    EXPECT_EQ(print.waypoints, 56u);
}

}  // namespace
}  // namespace quor
