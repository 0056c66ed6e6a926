#include "engine/gameplay/navigation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace quor {

namespace {

struct Step {
    int dx;
    int dz;
    float cost;
};

// Straight steps first, then diagonals; the search tries them in this order.
constexpr Step kSteps[8] = {{1, 0, 1.0f},         {-1, 0, 1.0f},        {0, 1, 1.0f},          {0, -1, 1.0f},
                            {1, 1, 1.4142135f},   {1, -1, 1.4142135f},  {-1, 1, 1.4142135f},   {-1, -1, 1.4142135f}};

float nav_hold(float v, float lo, float hi) {
    if (!(v >= lo)) return lo;
    return v > hi ? hi : v;
}

// Floor of a double as a 64-bit cell index, saturated so huge or non-finite inputs stay comparable.
std::int64_t floor_index(double v) {
    const double f = std::floor(v);
    if (!(f > -1e15)) return std::numeric_limits<std::int32_t>::min();
    if (f > 1e15) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int64_t>(f);
}

float octile(std::int32_t ax, std::int32_t az, std::int32_t bx, std::int32_t bz) {
    const float a = static_cast<float>(std::abs(ax - bx));
    const float b = static_cast<float>(std::abs(az - bz));
    return a + b - 0.58578646f * std::min(a, b);
}

// An open-list entry: the cell's estimate and the cell. Only the estimate is compared, so the heap pops
// entries in the same order whatever else an entry carries; eight bytes keep the heap small.
struct OpenItem {
    float estimate;
    std::uint32_t cell;
};

// The open list is a binary heap kept with exactly the moves of the standard library's push_heap and
// pop_heap (GNU implementation), so entries with equal estimates leave in the same order; only the child
// choice while sifting down is written without a branch, as that choice is a coin toss for the predictor.
void push_open(std::vector<OpenItem>& heap, OpenItem item) {
    heap.push_back(item);
    OpenItem* const first = heap.data();
    std::size_t hole = heap.size() - 1;
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 2;
        if (!(first[parent].estimate > item.estimate)) break;
        first[hole] = first[parent];
        hole = parent;
    }
    first[hole] = item;
}

// Removes and returns the entry with the smallest estimate; the heap must not be empty.
OpenItem pop_open(std::vector<OpenItem>& heap) {
    OpenItem* const first = heap.data();
    const OpenItem top = first[0];
    const std::size_t len = heap.size() - 1;  // entries left after the pop
    if (len > 0) {
        const OpenItem value = first[len];
        // Sift the hole at the top down to a leaf, always along the child with the smaller estimate (the
        // left one on a tie).
        std::size_t hole = 0;
        std::size_t child = 0;
        while (child < (len - 1) / 2) {
            child = 2 * (child + 1);
            child -= static_cast<std::size_t>(first[child].estimate > first[child - 1].estimate);
            first[hole] = first[child];
            hole = child;
        }
        if ((len & 1) == 0 && child == (len - 2) / 2) {
            child = 2 * (child + 1);
            first[hole] = first[child - 1];
            hole = child - 1;
        }
        // Then move the last entry up from the hole to its place.
        while (hole > 0) {
            const std::size_t parent = (hole - 1) / 2;
            if (!(first[parent].estimate > value.estimate)) break;
            first[hole] = first[parent];
            hole = parent;
        }
        first[hole] = value;
    }
    heap.pop_back();
    return top;
}

constexpr std::uint32_t kNoParent = 0xFFFFFFFFu;
// Cost of a closed cell: a closed cell's cost is never read again, so the mark shares its slot.
constexpr float kClosed = -1.0f;

// Search state of find_path, kept per thread and reused: the cells a search touched are listed and only
// they are reset before the next search, so a short path costs nothing for the rest of the grid.
struct SearchState {
    std::vector<float> costs;  ///< infinity when unreached, kClosed once expanded
    std::vector<std::uint32_t> parents;
    std::vector<std::uint32_t> touched;
    std::vector<OpenItem> open;

    void begin(std::size_t count) {
        for (const std::uint32_t c : touched) {
            costs[c] = std::numeric_limits<float>::infinity();
            parents[c] = kNoParent;
        }
        touched.clear();
        open.clear();
        if (costs.size() < count) {
            costs.resize(count, std::numeric_limits<float>::infinity());
            parents.resize(count, kNoParent);
        }
    }
    std::uint32_t parent(std::size_t c) const { return parents[c]; }
    void set_cost(std::size_t c, float cost, std::uint32_t parent) {
        // A cell's cost never returns to infinity within a search, so each is listed once.
        if (costs[c] == std::numeric_limits<float>::infinity()) touched.push_back(static_cast<std::uint32_t>(c));
        costs[c] = cost;
        parents[c] = parent;
    }
};

SearchState& search_state() {
    thread_local SearchState state;
    return state;
}

// The sampled line test of has_line_of_sight on a baked grid: samples every 0.35 cell from `from` to
// `to`, both included; false when one is outside or blocked. The answer does not depend on the order in
// which samples are tried, so `hint` (when given) names the fraction of the line where the previous test
// failed: that sample is tried first, and a failing sample's fraction is stored back. Path smoothing tests
// many lines from one point to neighbouring waypoints, which mostly fail at the same obstacle.
bool sampled_line_clear(const NavGrid2D& g, const DVec3& from, const DVec3& to, double* hint) {
    const double dx = to.x - from.x;
    const double dz = to.z - from.z;
    const double d = std::sqrt(dx * dx + dz * dz);
    if (!std::isfinite(d)) return false;
    const double raw_steps = std::ceil(d / (static_cast<double>(g.cell_size) * 0.35));
    // Samples leave the grid long before this bound; it only keeps the count representable.
    const std::int64_t steps = raw_steps < 2.0 ? 1 : static_cast<std::int64_t>(std::min(raw_steps, 1e7));
    const double cs = static_cast<double>(g.cell_size);
    const std::size_t w = static_cast<std::size_t>(g.width);
    // is_blocked_world of sample i, written out so the loop stays in registers.
    auto blocked = [&](std::int64_t i) {
        const double t = static_cast<double>(i) / static_cast<double>(steps);
        const double x = from.x + dx * t;
        const double z = from.z + dz * t;
        if (!std::isfinite(x) || !std::isfinite(z)) return true;
        const std::int64_t ix = floor_index((x - g.origin.x) / cs);
        const std::int64_t iz = floor_index((z - g.origin.z) / cs);
        if (ix < 0 || iz < 0 || ix >= g.width || iz >= g.height) return true;
        return g.cells[static_cast<std::size_t>(iz) * w + static_cast<std::size_t>(ix)] != 0;
    };
    auto fail_at = [&](std::int64_t i) {
        if (hint) *hint = static_cast<double>(i) / static_cast<double>(steps);
        return false;
    };
    if (hint && *hint >= 0.0 && *hint <= 1.0) {
        const auto first = static_cast<std::int64_t>(std::llround(*hint * static_cast<double>(steps)));
        if (blocked(first)) return false;
    }
    // Obstacles span several samples, so a coarse pass over every kStride-th sample finds most blocked
    // lines in a fraction of the work; the fine pass then tries the samples in between.
    constexpr std::int64_t kStride = 8;
    for (std::int64_t i = 0; i <= steps; i += kStride) {
        if (blocked(i)) return fail_at(i);
    }
    if (steps % kStride != 0 && blocked(steps)) return fail_at(steps);
    for (std::int64_t i = 0; i <= steps; ++i) {
        if (i % kStride != 0 && blocked(i)) return fail_at(i);
    }
    return true;
}

}  // namespace

bool NavGrid2D::cell_of(double x, double z, std::int64_t& ix, std::int64_t& iz) const {
    if (!std::isfinite(x) || !std::isfinite(z)) return false;
    const double cs = static_cast<double>(cell_size);
    ix = floor_index((x - origin.x) / cs);
    iz = floor_index((z - origin.z) / cs);
    return true;
}

NavBakeReport NavGrid2D::bake_from_boxes(std::span<const NavObstacleBox> boxes, const DVec3& centre, float half_extent,
                                         float cell_size_arg, float margin) {
    cell_size = nav_hold(cell_size_arg, 0.5f, 8.0f);
    const float span = !(half_extent >= 12.0f) ? 24.0f : std::min(half_extent, 320.0f) * 2.0f;
    const std::int32_t n = std::max<std::int32_t>(8, static_cast<std::int32_t>(std::ceil(span / cell_size)));
    width = n;
    height = n;
    const double half_span = static_cast<double>(n) * 0.5 * static_cast<double>(cell_size);
    origin = {centre.x - half_span, centre.y, centre.z - half_span};
    cells.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0);

    const float m = std::max(margin, 0.0f);
    std::uint64_t obstacles = 0;
    for (const NavObstacleBox& box : boxes) {
        const float hx = box.half_extents.x;
        const float hy = box.half_extents.y;
        const float hz = box.half_extents.z;
        const double y = box.position.y;
        const float horizontal = std::max(hx, hz);
        if (y + hy <= 0.35 && horizontal > 8.0f) continue;  // low slab: ground-like
        if (horizontal > 16.0f && hy <= 0.45f) continue;    // large thin plate
        if (y - hy >= 4.5) continue;                        // overhead
        const Vec3 ax = box.rotation.rotate({1.0f, 0.0f, 0.0f});
        const Vec3 ay = box.rotation.rotate({0.0f, 1.0f, 0.0f});
        const Vec3 az = box.rotation.rotate({0.0f, 0.0f, 1.0f});
        const float ex = std::fabs(ax.x) * hx + std::fabs(ay.x) * hy + std::fabs(az.x) * hz + m;
        const float ez = std::fabs(ax.z) * hx + std::fabs(ay.z) * hy + std::fabs(az.z) * hz + m;
        std::int64_t x0, z0, x1, z1;
        if (!cell_of(box.position.x - ex, box.position.z - ez, x0, z0)) continue;
        if (!cell_of(box.position.x + ex, box.position.z + ez, x1, z1)) continue;
        if (x1 < 0 || z1 < 0 || x0 >= n || z0 >= n) continue;
        ++obstacles;
        x0 = std::max<std::int64_t>(x0, 0);
        z0 = std::max<std::int64_t>(z0, 0);
        x1 = std::min<std::int64_t>(x1, n - 1);
        z1 = std::min<std::int64_t>(z1, n - 1);
        for (std::int64_t iz = z0; iz <= z1; ++iz) {
            for (std::int64_t ix = x0; ix <= x1; ++ix) cells[static_cast<std::size_t>(iz * n + ix)] = 1;
        }
    }

    NavBakeReport report;
    report.width = n;
    report.height = n;
    report.blocked_cells = static_cast<std::uint64_t>(std::count(cells.begin(), cells.end(), std::uint8_t{1}));
    report.obstacles = obstacles;
    report.cell_size = cell_size;
    last_report = report;
    return report;
}

bool NavGrid2D::world_to_cell(const DVec3& position, std::int32_t& ix, std::int32_t& iz) const {
    if (!baked()) return false;
    std::int64_t x, z;
    if (!cell_of(position.x, position.z, x, z)) return false;
    if (x < 0 || z < 0 || x >= width || z >= height) return false;
    ix = static_cast<std::int32_t>(x);
    iz = static_cast<std::int32_t>(z);
    return true;
}

DVec3 NavGrid2D::cell_to_world(std::int32_t ix, std::int32_t iz, double y) const {
    const double cs = static_cast<double>(cell_size);
    return {(static_cast<double>(ix) + 0.5) * cs + origin.x, y, (static_cast<double>(iz) + 0.5) * cs + origin.z};
}

bool NavGrid2D::is_blocked_cell(std::int32_t ix, std::int32_t iz) const {
    if (ix < 0 || iz < 0 || ix >= width || iz >= height) return true;
    return cells[static_cast<std::size_t>(iz) * static_cast<std::size_t>(width) + static_cast<std::size_t>(ix)] != 0;
}

bool NavGrid2D::is_blocked_world(const DVec3& position) const {
    std::int32_t ix = 0, iz = 0;
    if (!world_to_cell(position, ix, iz)) return true;
    return is_blocked_cell(ix, iz);
}

bool NavGrid2D::find_nearest_walkable(std::int32_t& ix, std::int32_t& iz, std::int32_t max_radius) const {
    if (!is_blocked_cell(ix, iz)) return true;
    for (std::int32_t r = 1; r <= max_radius; ++r) {
        for (std::int32_t z = iz - r; z <= iz + r; ++z) {
            const bool edge_row = z == iz - r || z == iz + r;
            if (edge_row) {
                for (std::int32_t x = ix - r; x <= ix + r; ++x) {
                    if (!is_blocked_cell(x, z)) {
                        ix = x;
                        iz = z;
                        return true;
                    }
                }
            } else {
                for (std::int32_t x : {ix - r, ix + r}) {
                    if (!is_blocked_cell(x, z)) {
                        ix = x;
                        iz = z;
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

bool NavGrid2D::has_line_of_sight(const DVec3& from, const DVec3& to) const {
    if (!baked()) return false;
    return sampled_line_clear(*this, from, to, nullptr);
}

bool NavGrid2D::search_cells(const DVec3& start, const DVec3& goal, std::array<std::int32_t, 4>& out) const {
    if (!baked()) return false;
    std::int64_t sx, sz, gx, gz;
    if (!cell_of(start.x, start.z, sx, sz) || !cell_of(goal.x, goal.z, gx, gz)) return false;
    auto clamp_x = [&](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, width - 1)); };
    auto clamp_z = [&](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, height - 1)); };
    out = {clamp_x(sx), clamp_z(sz), clamp_x(gx), clamp_z(gz)};
    return true;
}

std::uint64_t NavGrid2D::fingerprint() const {
    // FNV-style mixing of 64-bit words: a few microseconds for the largest grids.
    std::uint64_t h = 0xcbf29ce484222325ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 0x100000001b3ull;
        h ^= h >> 29;
    };
    std::uint32_t cs_bits;
    std::memcpy(&cs_bits, &cell_size, 4);
    std::uint64_t o[3];
    std::memcpy(&o[0], &origin.x, 8);
    std::memcpy(&o[1], &origin.y, 8);
    std::memcpy(&o[2], &origin.z, 8);
    mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(width)) << 32) | static_cast<std::uint32_t>(height));
    mix(cs_bits);
    mix(o[0]);
    mix(o[1]);
    mix(o[2]);
    mix(cells.size());
    std::size_t i = 0;
    for (; i + 8 <= cells.size(); i += 8) {
        std::uint64_t v;
        std::memcpy(&v, cells.data() + i, 8);
        mix(v);
    }
    for (; i < cells.size(); ++i) mix(cells[i]);
    return h;
}

std::vector<DVec3> NavGrid2D::find_path(const DVec3& start, const DVec3& goal) const {
    std::vector<DVec3> path;
    if (!baked()) return path;
    std::int64_t sx64, sz64, gx64, gz64;
    if (!cell_of(start.x, start.z, sx64, sz64) || !cell_of(goal.x, goal.z, gx64, gz64)) return path;
    auto clamp_x = [&](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, width - 1)); };
    auto clamp_z = [&](std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, height - 1)); };
    std::int32_t sx = clamp_x(sx64), sz = clamp_z(sz64), gx = clamp_x(gx64), gz = clamp_z(gz64);
    if (!find_nearest_walkable(sx, sz, 6) || !find_nearest_walkable(gx, gz, 6)) return path;
    if (sx == gx && sz == gz) {
        path.push_back(start);
        path.push_back({goal.x, start.y, goal.z});
        return path;
    }

    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (count >= kNoParent || cells.size() < count) return path;
    auto index = [&](std::int32_t x, std::int32_t z) {
        return static_cast<std::size_t>(z) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    };
    SearchState& st = search_state();
    st.begin(count);
    std::vector<OpenItem>& open = st.open;
    float* const costs = st.costs.data();
    const std::uint8_t* const grid = cells.data();
    const std::uint32_t w = static_cast<std::uint32_t>(width);

    const std::size_t start_cell = index(sx, sz);
    const std::size_t goal_cell = index(gx, gz);
    st.set_cost(start_cell, 0.0f, kNoParent);
    push_open(open, {octile(sx, sz, gx, gz), static_cast<std::uint32_t>(start_cell)});
    bool found = false;
    while (!open.empty()) {
        const std::uint32_t cell = pop_open(open).cell;
        const float here = costs[cell];
        if (here == kClosed) continue;
        if (cell == goal_cell) {
            found = true;
            break;
        }
        costs[cell] = kClosed;
        const std::int32_t cx = static_cast<std::int32_t>(cell % w);
        const std::int32_t cz = static_cast<std::int32_t>(cell / w);
        // Away from the edge every neighbour lies inside the grid and is read directly.
        const bool inside = cx > 0 && cz > 0 && cx + 1 < width && cz + 1 < height;
        auto blocked = [&](std::int32_t x, std::int32_t z) {
            return inside ? grid[index(x, z)] != 0 : is_blocked_cell(x, z);
        };
        // The straight neighbours' answers also serve the corner rule of the diagonals.
        bool straight_blocked[4];
        for (int k = 0; k < 8; ++k) {
            const Step& s = kSteps[k];
            const std::int32_t nx = cx + s.dx;
            const std::int32_t nz = cz + s.dz;
            const bool is_blocked = blocked(nx, nz);
            if (k < 4) straight_blocked[k] = is_blocked;
            if (is_blocked) continue;  // also outside the grid
            const std::size_t next = index(nx, nz);
            const float old_cost = costs[next];
            if (old_cost == kClosed) continue;
            // No corner cutting: a diagonal needs both straight neighbours free.
            if (k >= 4 && (straight_blocked[s.dx > 0 ? 0 : 1] || straight_blocked[s.dz > 0 ? 2 : 3])) continue;
            const float new_cost = here + s.cost;
            if (new_cost < old_cost) {
                st.set_cost(next, new_cost, cell);
                push_open(open, {new_cost + octile(nx, nz, gx, gz), static_cast<std::uint32_t>(next)});
            }
        }
    }
    if (!found) return path;

    std::vector<DVec3> raw;
    for (std::uint32_t c = static_cast<std::uint32_t>(goal_cell); c != kNoParent; c = st.parent(c)) {
        const std::size_t cu = c;
        raw.push_back(cell_to_world(static_cast<std::int32_t>(cu % static_cast<std::size_t>(width)),
                                    static_cast<std::int32_t>(cu / static_cast<std::size_t>(width)), start.y));
        if (cu == start_cell) break;
    }
    std::reverse(raw.begin(), raw.end());
    if (!is_blocked_world(start)) raw.front() = start;
    if (!is_blocked_world(goal)) raw.back() = {goal.x, start.y, goal.z};
    if (raw.size() < 3) return raw;

    // Keep only the waypoints needed: from each anchor jump to the farthest one in sight.
    path.push_back(raw.front());
    std::size_t anchor = 0;
    const std::size_t last = raw.size() - 1;
    while (anchor < last) {
        std::size_t next = anchor + 1;
        double hint = -1.0;
        for (std::size_t j = last; j >= anchor + 2; --j) {
            if (sampled_line_clear(*this, raw[anchor], raw[j], &hint)) {
                next = j;
                break;
            }
        }
        path.push_back(raw[next]);
        anchor = next;
    }
    return path;
}

}  // namespace quor
