/*
 * Runs an A* search over 16 m cells, stepping in four directions at unit cost with the Manhattan
 * distance as estimate. find_route turns both points into cells, expands along road cells in
 * OpenHeap order, and records costs and parents in maps keyed by key_of. If the goal is not
 * reached within kMaxExpansions pops, the route leads to the nearest cell found and then to the
 * target itself. Maps and heap are local, so calls share no state.
 */
#include "engine/world/road_nav_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

namespace quor {
namespace {

struct Cell {
    std::int32_t x = 0;
    std::int32_t z = 0;
};

std::uint64_t key_of(Cell c) {
    // Going through uint32 first keeps a negative z from sign-extending over the x half: {-1, 2}
    // gives 0xFFFFFFFF00000002.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.x)) << 32) | static_cast<std::uint32_t>(c.z);
}

std::int32_t cell_index(double v) {
    if (std::isnan(v)) return 0;
    // floor, unlike a plain cast, rounds negatives down: -0.5 m falls in cell -1, not 0.
    const double f = std::floor(v / RoadNavGrid::kCellSize);
    // Kept well inside 32 bits so that neighbours never overflow.
    return static_cast<std::int32_t>(std::clamp(f, -1073741824.0, 1073741823.0));
}

bool on_road(std::int32_t v) {
    // % keeps the sign, so the remainder is shifted into 0..5: -3 becomes 3, a road.
    const std::int32_t m = ((v % 6) + 6) % 6;
    return m == 0 || m == 3;
}

std::int64_t manhattan(Cell a, Cell b) {
    return std::llabs(static_cast<std::int64_t>(a.x) - b.x) + std::llabs(static_cast<std::int64_t>(a.z) - b.z);
}

struct OpenEntry {
    std::int64_t f = 0;
    Cell cell;
};

// Binary min-heap on f whose tie order is part of the route result: pushes rise past strictly greater
// parents only, pops sink the hole to a leaf along the smaller child (the first on ties) and refill it
// with the last entry.
class OpenHeap {
public:
    bool empty() const { return items_.empty(); }
    void push(OpenEntry e) {
        items_.push_back(e);
        sift_up(items_.size() - 1);
    }
    OpenEntry pop() {
        const OpenEntry top = items_.front();
        const std::size_t n = items_.size();
        std::size_t hole = 0;
        for (;;) {
            std::size_t child = 2 * hole + 1;
            if (child >= n) break;
            if (child + 1 < n && items_[child + 1].f < items_[child].f) ++child;
            items_[hole] = items_[child];
            hole = child;
        }
        // If the hole ended in the last slot, that entry has already moved up and just the drop
        // remains.
        if (hole != n - 1) {
            items_[hole] = items_[n - 1];
            sift_up(hole);
        }
        items_.pop_back();
        return top;
    }

private:
    void sift_up(std::size_t i) {
        const OpenEntry e = items_[i];
        while (i > 0) {
            const std::size_t parent = (i - 1) / 2;
            if (!(items_[parent].f > e.f)) break;
            items_[i] = items_[parent];
            i = parent;
        }
        items_[i] = e;
    }
    std::vector<OpenEntry> items_;
};

}  // namespace

std::vector<DVec3> RoadNavGrid::find_route(DVec3 from, DVec3 to) {
    const Cell start{cell_index(from.x), cell_index(from.z)};
    const Cell goal{cell_index(to.x), cell_index(to.z)};
    const std::uint64_t goal_key = key_of(goal);
    const std::uint64_t start_key = key_of(start);
    // The goal is let in even off the road, and the start is never tested. Inside a block, cells 1
    // and 2 lie next to roads 0 and 3, so both ends touch the grid.
    auto passable = [&](Cell c) { return key_of(c) == goal_key || on_road(c.x) || on_road(c.z); };

    std::unordered_map<std::uint64_t, std::int64_t> g_of;
    std::unordered_map<std::uint64_t, Cell> came_from;
    OpenHeap open;
    g_of[start_key] = 0;
    open.push(OpenEntry{manhattan(start, goal), start});
    Cell best = start;
    std::int64_t best_h = manhattan(start, goal);
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

    for (int pops = 0; pops < kMaxExpansions && !open.empty(); ++pops) {
        const OpenEntry cur = open.pop();
        const std::uint64_t cur_key = key_of(cur.cell);
        if (cur_key == goal_key) {
            best = cur.cell;
            break;
        }
        const std::int64_t h = manhattan(cur.cell, goal);
        if (h < best_h) {
            best_h = h;
            best = cur.cell;
        }
        // Read from g_of, not from the entry: a stale duplicate then carries the cell's lowest
        // cost and improves no neighbour.
        const std::int64_t g_next = g_of[cur_key] + 1;
        for (const auto& step : kSteps) {
            const Cell n{cur.cell.x + step[0], cur.cell.z + step[1]};
            if (!passable(n)) continue;
            const std::uint64_t k = key_of(n);
            const auto it = g_of.find(k);
            if (it != g_of.end() && !(g_next < it->second)) continue;
            g_of[k] = g_next;
            came_from[k] = cur.cell;
            open.push(OpenEntry{g_next + manhattan(n, goal), n});
        }
    }

    std::vector<DVec3> route;
    // When start and goal share a cell, or nothing nearer was found, the route is just the target.
    if (key_of(best) != start_key) {
        Cell c = best;
        while (key_of(c) != start_key && route.size() < kMaxWaypoints) {
            route.push_back(DVec3{(c.x + 0.5) * kCellSize, 0.4, (c.z + 0.5) * kCellSize});
            const auto it = came_from.find(key_of(c));
            if (it == came_from.end()) break;
            c = it->second;
        }
        std::reverse(route.begin(), route.end());
    }
    route.push_back(to);
    return route;
}

}  // namespace quor
