// The engine's hot paths side by side with plain anchors on the same data, in one run: each row prints the
// engine's time, the anchor's time, their ratio, the goal and whether the results are identical.
// Times are the best of 7 runs. Build in release mode and run on an otherwise idle machine for figures
// that mean anything on their own; the ratios of one run are what to compare.

#include <malloc.h>
#include <omp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <queue>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "bench/bench_command_line.h"
#include "engine/assets/mesh_asset.h"
#include "engine/assets/pbr_textures.h"
#include "engine/audio/wav.h"
#include "engine/core/archive.h"
#include "engine/core/crc32.h"
#include "engine/core/job_system.h"
#include "engine/gameplay/navigation.h"
#include "engine/gameplay/net_snapshot.h"
#include "engine/scene/scene.h"
#include "engine/scene/spatial_hash.h"

namespace {

using Clock = std::chrono::steady_clock;
// Timed bodies are called this many times with no set-up in between, so a body has to be
// repeatable: it overwrites its result, or resets what it accumulates, as the hash sums do.
constexpr int kRuns = 7;
constexpr int kThreads = 8;  // OpenMP threads; the pool gets kThreads - 1 workers plus the caller

// Best wall time of kRuns calls of `fn`, in seconds; `per` divides it (calls inside one run).
double best_of(const std::function<void()>& fn, double per = 1.0) {
    // Infinity lets the first run set the value whatever it took.
    double best = std::numeric_limits<double>::infinity();
    for (int r = 0; r < kRuns; ++r) {
        const auto t0 = Clock::now();
        fn();
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        best = std::min(best, s);
    }
    // The division comes after the minimum is taken: 100 calls that take 0.5 ms together in the
    // fastest run are reported as 5 us per call.
    return best / per;
}

// Picks the unit by size so that short and long rows both keep useful digits: 0.00025 s prints as
// 250.00 us and 0.0123 s as 12.30 ms. Exactly 1 ms already prints in milliseconds.
std::string time_text(double s) {
    char buf[64];
    if (s < 1e-3) {
        std::snprintf(buf, sizeof buf, "%.2f us", s * 1e6);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f ms", s * 1e3);
    }
    return buf;
}

// Counts the rows whose results differ from the anchor's; main turns a count above zero into exit
// code 1. Missing a speed goal does not add to it.
int g_failures = 0;

// One table row: ratio is project / anchor (lower is better) unless `speedup` (anchor / project).
void row(const char* op, const char* size, double project, double anchor, const char* anchor_name, const char* goal,
         bool identical, const std::string& extra = "", bool speedup = false) {
    // An engine time of 2 ms against an anchor of 4 ms shows 0.5x, or "2x faster" when speedup is
    // set. The goal is printed as text and is not compared with this number.
    const double ratio = speedup ? anchor / project : project / anchor;
    std::printf("| %-34s | %-20s | %11s | %-30s %11s | %6.3gx%s | %-14s | %-9s |%s\n", op, size,
                time_text(project).c_str(), anchor_name, time_text(anchor).c_str(), ratio, speedup ? " faster" : "",
                goal, identical ? "identical" : "DIFFERENT", extra.c_str());
    if (!identical) ++g_failures;
}

// State shared by all the random data here. It must not be zero, because the shifts and xors would
// then return zero for ever. Sections that assign their own seed get the same data whichever
// sections ran before them; the CRC and WAV sections carry on from the current state.
std::uint64_t g_rng = 0x9E3779B97F4A7C15ull;
// One xorshift step: the state is mixed in place and is also the value returned, so the sequence
// depends on the seed and the number of draws made since.
std::uint64_t next_random() {
    g_rng ^= g_rng << 13;
    g_rng ^= g_rng >> 7;
    g_rng ^= g_rng << 17;
    return g_rng;
}
// Dropping 11 bits leaves 53, which a double holds exactly, and scaling by 2^-53 gives a fraction
// from 0 to just under 1. A fraction of 0.5 between -500 and 500 gives 0.
double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next_random() >> 11) * 0x1.0p-53; }

// Takes eight bytes from each draw and one draw for each leftover byte: 20 bytes cost two whole
// draws and four single ones. Copying with memcpy means that p needs no alignment.
void fill_bytes(std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t v = next_random();
        std::memcpy(p + i, &v, 8);
    }
    for (; i < n; ++i) p[i] = static_cast<std::uint8_t>(next_random());
}

// Hands the object's address to an empty assembly statement that claims to touch memory. The
// compiler then has to assume the data is read, so it can't drop the writes a timed loop made just
// before. No instruction is added for it.
template <class T>
void keep(const T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

// --- CRC-32 and the archive ------------------------------------------------------------------------------

void bench_crc_and_archive() {
    {
        // 64 MiB is 67,108,864 bytes, well within the 32-bit length that zlib's crc32 takes in one
        // call.
        std::vector<std::uint8_t> data(64u << 20);
        fill_bytes(data.data(), data.size());
        std::uint32_t ours = 0, anchor = 0;
        const double t_ours = best_of([&] { ours = quor::crc32_ieee(data); });
        const double t_anchor = best_of([&] {
            anchor = static_cast<std::uint32_t>(crc32(0L, data.data(), static_cast<uInt>(data.size())));
        });
        char extra[96];
        // Bytes over seconds, in decimal gigabytes: 64 MiB in 10 ms prints as 6.71 GB/s.
        std::snprintf(extra, sizeof extra, " %.2f GB/s vs %.2f GB/s", data.size() / t_ours / 1e9, data.size() / t_anchor / 1e9);
        row("CRC-32", "64 MiB", t_ours, t_anchor, "zlib crc32", "<= 1x", ours == anchor, extra);
    }

    // 200 entries, 256 MiB in all.
    quor::QuorVfs vfs;
    // A second copy of the archive's contents, so the anchor writer can walk plain pairs without
    // going through the archive object.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries;
    // Integer division gives 1,342,177 bytes; adding the entry number below makes each payload a
    // different length, so a mixed-up size shows in the comparison.
    const std::size_t entry_bytes = (256u << 20) / 200;
    for (int i = 0; i < 200; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "data/file_%03d.bin", i);
        std::vector<std::uint8_t> bytes(entry_bytes + static_cast<std::size_t>(i));
        fill_bytes(bytes.data(), bytes.size());
        // This has to copy before the next line moves the bytes away into the archive.
        entries.emplace_back(path, bytes);
        vfs.insert(path, std::move(bytes));
    }
    // The two images are compared byte for byte, so the anchor has to list its entries in the
    // engine's order. The zero-padded numbers make path order and insertion order the same here.
    std::sort(entries.begin(), entries.end());

    // Write: the engine's writer against a plain one that sizes the image, checksums and copies.
    std::vector<std::uint8_t> image;
    std::size_t anchor_size = 0;
    std::unique_ptr<std::uint8_t[]> anchor_image;
    const double t_write = best_of([&] {
        image = {};
        image = vfs.write_quorpak();
    });
    const double t_write_anchor = best_of([&] {
        // Frees the previous image before the next is allocated, so that two of about 256 MiB are
        // not held at once.
        anchor_image.reset();
        // The fixed part is 8 bytes of signature and a 4-byte entry count. Each entry then adds 16
        // bytes for its path length (4), payload size (8) and CRC (4), besides the path and
        // payload themselves. The first entry, with a 17-character path, takes 16 + 17 + 1,342,177
        // bytes.
        std::size_t total = 12;
        for (const auto& [path, bytes] : entries) total += 16 + path.size() + bytes.size();
        // Plain new leaves the bytes unset, which spares the anchor a pass of zero-filling. The
        // total has to be exact, as the cursor below is not checked against the end.
        anchor_image.reset(new std::uint8_t[total]);
        std::uint8_t* at = anchor_image.get();
        // Writes four bytes at the shared cursor and moves it on, so the order of the calls is the
        // layout of the image.
        auto u32 = [&](std::uint32_t v) {
            std::memcpy(at, &v, 4);
            at += 4;
        };
        std::memcpy(at, "QUORPAK1", 8);
        at += 8;
        u32(static_cast<std::uint32_t>(entries.size()));
        for (const auto& [path, bytes] : entries) {
            u32(static_cast<std::uint32_t>(path.size()));
            std::memcpy(at, path.data(), path.size());
            at += path.size();
            const std::uint64_t size = bytes.size();
            std::memcpy(at, &size, 8);
            at += 8;
            // The checksum covers the payload alone, not the path or the size, and stands in front
            // of the bytes it describes.
            u32(static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size()))));
            std::memcpy(at, bytes.data(), bytes.size());
            at += bytes.size();
        }
        anchor_size = total;
    });
    // Sizes are compared first, so memcmp does not run past the shorter image.
    const bool same_image = anchor_size == image.size() && std::memcmp(anchor_image.get(), image.data(), image.size()) == 0;
    anchor_image.reset();

    // Read and verify: the engine's reader (checks and copies every payload) against one memcpy of the
    // whole image into a buffer already in use.
    std::optional<quor::QuorVfs> read;
    const double t_read = best_of([&] {
        // Dropping the previous archive is part of the timed work, and it keeps two sets of
        // payloads from being in memory together.
        read.reset();
        read = quor::QuorVfs::read_quorpak(image);
    });
    // Construction zero-fills the buffer before the timer starts, so the copy is not charged for
    // touching its pages the first time.
    std::vector<std::uint8_t> warm(image.size());
    const double t_copy = best_of([&] {
        std::memcpy(warm.data(), image.data(), image.size());
        keep(warm);
    });
    warm = {};
    const double mb = static_cast<double>(image.size());
    char extra[160];
    // Both times cover the same number of bytes, so the share of bandwidth is the inverse of the
    // time ratio: a 20 ms copy against a 30 ms read is 67 %. The goal of 50 % is therefore a ratio
    // of at most 2x.
    std::snprintf(extra, sizeof extra, " %.2f GB/s = %.0f %% of memcpy %.2f GB/s", mb / t_read / 1e9,
                  100.0 * t_copy / t_read, mb / t_copy / 1e9);
    // The has_value test must come first, since a failed read leaves nothing to compare.
    row("archive read+verify", "256 MiB, 200 entries", t_read, t_copy, "memcpy of the image", ">= 50 % bw",
        read.has_value() && *read == vfs, extra);
    row("archive write", "256 MiB, 200 entries", t_write, t_write_anchor, "CRC + memcpy writer", "<= 1.5x", same_image);
}

// --- parallel_for -------------------------------------------------------------------------------------------

std::uint64_t heavy_item(std::size_t i, std::size_t rounds) {
    // Each round needs the result of the one before, so the cost grows with rounds and can't be
    // skipped. The value depends on i and rounds alone, which lets runs with different schedules
    // be compared for equality.
    std::uint64_t h = i * 0x9E3779B97F4A7C15ull + 1;
    for (std::size_t k = 0; k < rounds; ++k) {
        h = h * 6364136223846793005ull + 1442695040888963407ull;
        h ^= h >> 29;
    }
    return h;
}

void bench_parallel_for() {
    quor::JobSystem jobs(kThreads - 1);
    omp_set_num_threads(kThreads);
    // Keeps the OpenMP runtime from adjusting the number of threads by itself, which would make
    // the comparison uneven.
    omp_set_dynamic(0);

    {
        constexpr int kCalls = 100;
        // One counter per item shows whether each item ran exactly once per call: after 7 runs of
        // 100 calls each should hold 700. They are atomic because threads may be adding at the
        // same time. With nine items on eight threads, at least one thread has to take a second
        // item.
        std::array<std::atomic<std::uint64_t>, 9> ours{}, anchor{};
        // Built once outside the timed loop, so the figure is the cost of the call and not of
        // wrapping the lambda.
        const quor::JobSystem::RangeFn fn = [&](std::size_t b, std::size_t e) {
            for (std::size_t i = b; i < e; ++i) ours[i].fetch_add(1, std::memory_order_relaxed);
        };
        // A single call is too short to time well, so a run makes 100 and best_of divides by that.
        const double t_ours = best_of([&] {
            for (int c = 0; c < kCalls; ++c) jobs.parallel_for(9, 1, fn);
        }, kCalls);
        const double t_anchor = best_of([&] {
            for (int c = 0; c < kCalls; ++c) {
#pragma omp parallel for schedule(static)
                for (int i = 0; i < 9; ++i) anchor[static_cast<std::size_t>(i)].fetch_add(1, std::memory_order_relaxed);
            }
        }, kCalls);
        bool same = true;
        for (std::size_t i = 0; i < 9; ++i) same = same && ours[i].load() == anchor[i].load();
        row("parallel_for call overhead", "9 items, 8 threads", t_ours, t_anchor, "OpenMP parallel for", "<= 3x", same);
    }

    constexpr std::size_t kItems = 1000;
    // In the uneven pass item i takes 40 * i rounds, from 0 for the first to 39,960 for the last.
    // The sum is 19.98 million rounds against 20 million in the even pass, so the two passes
    // differ in how the work is spread, not in its amount.
    constexpr std::size_t kRounds = 20000;
    for (const bool uneven : {false, true}) {
        // Uneven: item i costs 2 i / n of the average, so the last items weigh most.
        auto rounds_of = [&](std::size_t i) { return uneven ? 2 * kRounds * i / kItems : kRounds; };
        std::vector<std::uint64_t> ours(kItems), anchor(kItems);
        const double t_ours = best_of([&] {
            jobs.parallel_for(kItems, 1, [&](std::size_t b, std::size_t e) {
                // An index writes to its own slot, so the body needs no lock, and the two arrays
                // can be compared in full afterwards.
                for (std::size_t i = b; i < e; ++i) ours[i] = heavy_item(i, rounds_of(i));
            });
        });
        const double t_anchor = best_of([&] {
#pragma omp parallel for schedule(dynamic)
            for (std::size_t i = 0; i < kItems; ++i) anchor[i] = heavy_item(i, rounds_of(i));
        });
        row(uneven ? "parallel_for, uneven items" : "parallel_for, heavy items", "1,000 items, 8 threads", t_ours,
            t_anchor, "OpenMP schedule(dynamic)", "<= 1.2x", ours == anchor);
    }
}

// --- navigation -----------------------------------------------------------------------------------------

struct PlainAStar {
    // Textbook A* over the same grid with the same rules (8 directions, no corner cutting, octile
    // estimate); fresh arrays every call. Returns the cells from start to goal.
    static std::vector<std::size_t> run(const quor::NavGrid2D& g, int sx, int sz, int gx, int gz) {
        const int w = g.width, h = g.height;
        const std::size_t n = static_cast<std::size_t>(w) * h;
        std::vector<float> cost(n, std::numeric_limits<float>::infinity());
        // -1 means not reached. The start keeps it too, because no route back to it can cost less
        // than 0.
        std::vector<std::int64_t> parent(n, -1);
        std::vector<std::uint8_t> closed(n, 0);
        struct Item {
            float f;
            std::size_t cell;
        };
        // A priority_queue puts its greatest item on top, so the comparison is turned round to
        // bring out the smallest estimate first.
        auto later = [](const Item& a, const Item& b) { return a.f > b.f; };
        std::priority_queue<Item, std::vector<Item>, decltype(later)> open(later);
        // The range tests come before the array access. They make the outside of the grid count as
        // blocked, and keep an x of -1 from reading the last cell of the row before.
        auto blocked = [&](int x, int z) { return x < 0 || z < 0 || x >= w || z >= h || g.cells[static_cast<std::size_t>(z) * w + x] != 0; };
        // The constant is 2 minus the square root of 2, what a diagonal step saves over two
        // straight ones. A goal 3 cells away in x and 1 in z gives 3 + 1 - 0.586 = 3.414, the cost
        // of two straight steps and one diagonal. Obstacles can only make the real route longer,
        // so the estimate does not exceed it beyond rounding.
        auto octile = [&](int x, int z) {
            const float a = static_cast<float>(std::abs(x - gx));
            const float b = static_cast<float>(std::abs(z - gz));
            return a + b - 0.58578646f * std::min(a, b);
        };
        // The three tables share the index k: entries 0 to 3 are straight steps of cost 1, and 4
        // to 7 are diagonals of cost 1.4142135. An entry moved in one has to move in the others.
        static constexpr int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
        static constexpr int dz[8] = {0, 0, 1, -1, 1, -1, 1, -1};
        static constexpr float dc[8] = {1.0f, 1.0f, 1.0f, 1.0f, 1.4142135f, 1.4142135f, 1.4142135f, 1.4142135f};
        const std::size_t start = static_cast<std::size_t>(sz) * w + sx, goal = static_cast<std::size_t>(gz) * w + gx;
        cost[start] = 0.0f;
        open.push({octile(sx, sz), start});
        while (!open.empty()) {
            const Item it = open.top();
            open.pop();
            // A cell is pushed again whenever a cheaper way to it is found, and older entries stay
            // in the queue. They come out later and are skipped here.
            if (closed[it.cell]) continue;
            // The search ends when the goal is taken out, not when it is first seen, since a
            // cheaper way to it may still be waiting in the queue.
            if (it.cell == goal) break;
            closed[it.cell] = 1;
            const int cx = static_cast<int>(it.cell % w), cz = static_cast<int>(it.cell / w);
            for (int k = 0; k < 8; ++k) {
                const int nx = cx + dx[k], nz = cz + dz[k];
                if (blocked(nx, nz)) continue;
                const std::size_t next = static_cast<std::size_t>(nz) * w + nx;
                if (closed[next]) continue;
                // A diagonal step needs both cells beside it free: going from (4, 4) to (5, 5)
                // requires (5, 4) and (4, 5) to be open.
                if (dx[k] != 0 && dz[k] != 0 && (blocked(cx + dx[k], cz) || blocked(cx, cz + dz[k]))) continue;
                const float c = cost[it.cell] + dc[k];
                if (c < cost[next]) {
                    cost[next] = c;
                    parent[next] = static_cast<std::int64_t>(it.cell);
                    open.push({c + octile(nx, nz), next});
                }
            }
        }
        std::vector<std::size_t> path;
        // A goal without a parent was not reached and gives an empty path. When start and goal are
        // the same cell there is no parent either, but the path is that one cell.
        if (parent[goal] < 0 && goal != start) return path;
        // Follows the parents back from the goal, which lists the cells in reverse; they are
        // turned round afterwards.
        for (std::int64_t c = static_cast<std::int64_t>(goal); c >= 0; c = parent[static_cast<std::size_t>(c)]) {
            path.push_back(static_cast<std::size_t>(c));
            if (static_cast<std::size_t>(c) == start) break;
        }
        std::reverse(path.begin(), path.end());
        return path;
    }
};

// Every waypoint of the smoothed path lies on a cell of the plain path, ends included.
bool path_follows(const quor::NavGrid2D& g, const std::vector<quor::DVec3>& smoothed, const std::vector<std::size_t>& cells) {
    // No path at all counts as a mismatch, even if both searches found none.
    if (smoothed.size() < 2 || cells.empty()) return false;
    // Only the waypoints' own cells are looked up. The straight stretches between them may leave
    // the plain path, as smoothing is free to cut across open ground.
    const std::set<std::size_t> on_path(cells.begin(), cells.end());
    for (const quor::DVec3& p : smoothed) {
        std::int32_t x = 0, z = 0;
        if (!g.world_to_cell(p, x, z)) return false;
        if (!on_path.count(static_cast<std::size_t>(z) * g.width + x)) return false;
    }
    return true;
}

void bench_navigation() {
    // 1280 x 1280 cells of 0.5 m with about 1,500 scattered boxes; the corners are kept free.
    std::vector<quor::NavObstacleBox> boxes;
    // A fixed seed gives the same map whether or not other sections ran first.
    g_rng = 12345;
    while (boxes.size() < 1500) {
        quor::NavObstacleBox b;
        // Items in braces are evaluated from left to right, so the draws come in a fixed order and
        // the map can be repeated.
        b.position = {uniform(-320, 320), 1.0, uniform(-320, 320)};
        b.half_extents = {static_cast<float>(uniform(0.5, 6)), 1.0f, static_cast<float>(uniform(0.5, 6))};
        // Centres more than 300 m out along either axis are drawn again. With half extents up to 6
        // m a kept box reaches 306 m at most, which leaves the outer band of the 320 m half-width
        // open for the start and goal.
        if (std::max(std::fabs(b.position.x), std::fabs(b.position.z)) > 300) continue;
        boxes.push_back(b);
    }
    quor::NavGrid2D grid;
    grid.bake_from_boxes(boxes, {0, 0, 0}, 320.0f, 0.5f, 0.3f);
    // Two cells in from opposite corners; the plain search below is given the same cell numbers
    // and must be changed along with these.
    const quor::DVec3 start = grid.cell_to_world(2, 2, 0), goal = grid.cell_to_world(grid.width - 3, grid.height - 3, 0);

    std::vector<quor::DVec3> ours;
    std::vector<std::size_t> plain;
    const double t_ours = best_of([&] { ours = grid.find_path(start, goal); });
    const double t_anchor = best_of([&] { plain = PlainAStar::run(grid, 2, 2, grid.width - 3, grid.height - 3); });
    char size[48];
    std::snprintf(size, sizeof size, "%dx%d grid", grid.width, grid.height);
    char extra[64];
    std::snprintf(extra, sizeof extra, " %zu waypoints from %zu cells", ours.size(), plain.size());
    row("nav find_path corner to corner", size, t_ours, t_anchor, "plain A*", "<= 1.2x", path_follows(grid, ours, plain), extra);

    // A 6 m path near the middle: 12 cells along x from the first free cell pair found.
    int sx = grid.width / 2, sz = grid.height / 2;
    // Moves up from the middle row until both ends are free, and relies on there being such a row.
    // Cells between the ends are not tested, so both searches may have to go round something.
    for (;; ++sz) {
        if (!grid.is_blocked_cell(sx, sz) && !grid.is_blocked_cell(sx + 12, sz)) break;
    }
    const quor::DVec3 a = grid.cell_to_world(sx, sz, 0), b = grid.cell_to_world(sx + 12, sz, 0);
    constexpr int kCalls = 200;
    std::vector<quor::DVec3> short_path;
    const double t_short = best_of([&] {
        for (int c = 0; c < kCalls; ++c) short_path = grid.find_path(a, b);
    }, kCalls);
    std::vector<std::size_t> short_plain;
    const double t_short_anchor = best_of([&] {
        for (int c = 0; c < kCalls; ++c) short_plain = PlainAStar::run(grid, sx, sz, sx + 12, sz);
    }, kCalls);
    // The goal here is an absolute time. Missing it changes the text at the end of the row but not
    // the failure count, which depends on the paths.
    row("nav find_path, a 6 m path", size, t_short, t_short_anchor, "plain A* (fresh arrays)", "< 0.2 ms",
        path_follows(grid, short_path, short_plain), t_short < 0.2e-3 ? " under 0.2 ms" : " OVER 0.2 ms");
}

// --- spatial hash -----------------------------------------------------------------------------------------

void bench_spatial_hash() {
    quor::Scene scene;
    g_rng = 777;
    for (int i = 0; i < 10000; ++i) {
        quor::Transform64 t;
        t.position = {uniform(-500, 500), uniform(0, 10), uniform(-500, 500)};
        scene.spawn("e" + std::to_string(i), t);
    }
    std::vector<quor::DVec3> centres;
    for (int i = 0; i < 10000; ++i) centres.push_back({uniform(-500, 500), 0, uniform(-500, 500)});
    constexpr float kRadius = 30.0f;

    quor::SpatialHashGrid grid(16.0f);
    // The index is filled after the last spawn, since the queries below have to find all 10,000
    // entities.
    grid.rebuild(scene);

    // The anchor: a flat array of cells over the scene's extent, each holding ids with their positions.
    struct Item {
        // Holding the position beside the id lets the anchor measure distance without looking the
        // entity up in the scene.
        std::uint64_t id;
        double x, y, z;
    };
    // The engine's own function assigns the cells, so both grids have the same borders. Positions
    // and centres are drawn between -500 and 500, so these two cells bound them.
    const std::int32_t c0 = grid.coord_to_cell(-500), c1 = grid.coord_to_cell(500);
    const std::int32_t side = c1 - c0 + 1;
    std::vector<std::vector<Item>> flat(static_cast<std::size_t>(side) * side);
    for (const quor::Entity& e : scene.entities) {
        const auto& p = e.transform.position;
        // Cells are stored row by row along z; subtracting c0 makes the first index 0 in each
        // direction.
        flat[static_cast<std::size_t>(grid.coord_to_cell(p.z) - c0) * side + (grid.coord_to_cell(p.x) - c0)].push_back({e.id, p.x, p.y, p.z});
    }
    auto flat_query = [&](const quor::DVec3& c) {
        std::vector<quor::SpatialHit> hits;
        const double r = kRadius;
        // A query near the edge reaches outside the table, so its range of cells is clamped to the
        // cells that exist.
        const std::int32_t x0 = std::max(grid.coord_to_cell(c.x - r), c0), x1 = std::min(grid.coord_to_cell(c.x + r), c1);
        const std::int32_t z0 = std::max(grid.coord_to_cell(c.z - r), c0), z1 = std::min(grid.coord_to_cell(c.z + r), c1);
        for (std::int32_t cz = z0; cz <= z1; ++cz) {
            for (std::int32_t cx = x0; cx <= x1; ++cx) {
                for (const Item& it : flat[static_cast<std::size_t>(cz - c0) * side + (cx - c0)]) {
                    const double dx = it.x - c.x, dy = it.y - c.y, dz = it.z - c.z;
                    // Comparing squares avoids a square root for the entities that are rejected.
                    // One at exactly the radius counts as inside.
                    const double d2 = dx * dx + dy * dy + dz * dz;
                    if (d2 <= r * r) hits.push_back({it.id, static_cast<float>(std::sqrt(d2))});
                }
            }
        }
        // The sort is stable, so equal distances stay in cell and then scene order. The check
        // below compares order as well as content, so ties have to fall the same way in both
        // grids.
        std::stable_sort(hits.begin(), hits.end(), [](const quor::SpatialHit& a, const quor::SpatialHit& b) { return a.distance < b.distance; });
        return hits;
    };

    std::uint64_t ours_sum = 0, anchor_sum = 0;
    bool same = true;
    const double t_ours = best_of([&] {
        ours_sum = 0;
        for (const auto& c : centres) {
            const auto hits = grid.query_radius(scene, c, kRadius, "");
            // The sum depends on order: ids 1 then 2 give 33, while 2 then 1 give 63. It also
            // makes use of the results, so the queries can't be optimised away. Overflow wraps
            // harmlessly, in the same way for both sums.
            for (const auto& h : hits) ours_sum = ours_sum * 31 + h.id;
        }
    });
    const double t_anchor = best_of([&] {
        anchor_sum = 0;
        for (const auto& c : centres) {
            const auto hits = flat_query(c);
            for (const auto& h : hits) anchor_sum = anchor_sum * 31 + h.id;
        }
    });
    // An untimed pass compares the hit lists themselves, and stops querying at the first
    // difference.
    for (const auto& c : centres) same = same && flat_query(c) == grid.query_radius(scene, c, kRadius, "");
    row("spatial hash radius query", "10k queries, 10k ents", t_ours, t_anchor, "flat grid, positions inline", "<= 1.3x",
        same && ours_sum == anchor_sum);
}

// Rebuilds of the grid over 10k and 5k entities against a flat grid built over the same cells: every
// cell a vector of ids, emptied and refilled in scene order. The rebuilt grid must report the anchor's
// statistics and answer queries as the flat grid does.
void bench_spatial_rebuild() {
    for (const int count : {10000, 5000}) {
        quor::Scene scene;
        g_rng = 778;
        for (int i = 0; i < count; ++i) {
            quor::Transform64 t;
            t.position = {uniform(-500, 500), uniform(0, 10), uniform(-500, 500)};
            scene.spawn("e" + std::to_string(i), t);
        }
        quor::SpatialHashGrid grid(16.0f);
        quor::SpatialHashStats stats;
        constexpr int kCalls = 20;
        const double t_ours = best_of([&] {
            for (int c = 0; c < kCalls; ++c) stats = grid.rebuild(scene);
        }, kCalls);

        const std::int32_t c0 = grid.coord_to_cell(-500), c1 = grid.coord_to_cell(500);
        const std::int32_t side = c1 - c0 + 1;
        // Created outside the timer and emptied with clear, the cells keep their capacity. From
        // the second call on the anchor mostly writes into memory it already has.
        std::vector<std::vector<std::uint64_t>> flat(static_cast<std::size_t>(side) * side);
        const double t_anchor = best_of([&] {
            for (int c = 0; c < kCalls; ++c) {
                for (auto& cell : flat) cell.clear();
                for (const quor::Entity& e : scene.entities) {
                    const auto& p = e.transform.position;
                    flat[static_cast<std::size_t>(grid.coord_to_cell(p.z) - c0) * side + (grid.coord_to_cell(p.x) - c0)].push_back(e.id);
                }
                keep(flat);
            }
        }, kCalls);
        // The expected statistics are counted from the anchor's last build: how many cells hold
        // anything, and how many ids the fullest one holds.
        std::uint64_t cells = 0, max_bucket = 0;
        for (const auto& cell : flat) {
            cells += cell.empty() ? 0 : 1;
            max_bucket = std::max<std::uint64_t>(max_bucket, cell.size());
        }
        bool same = stats.indexed == static_cast<std::uint64_t>(count) && stats.cells == cells && stats.max_bucket == max_bucket;
        // Every cell's ids in scene order, as a 20 m query around its centre lists them by distance.
        g_rng = 31;
        // The loop ends at the first mismatch, or at once when the statistics already differ.
        for (int q = 0; q < 200 && same; ++q) {
            const quor::DVec3 c{uniform(-500, 500), 5, uniform(-500, 500)};
            std::vector<quor::SpatialHit> expected;
            // The expected hits come from a scan of the whole scene with no grid, so a fault in
            // assigning cells can't hide in both answers.
            for (const quor::Entity& e : scene.entities) {
                const double dx = e.transform.position.x - c.x, dy = e.transform.position.y - c.y, dz = e.transform.position.z - c.z;
                const double d2 = dx * dx + dy * dy + dz * dz;
                if (d2 <= 20.0 * 20.0) expected.push_back({e.id, static_cast<float>(std::sqrt(d2))});
            }
            std::stable_sort(expected.begin(), expected.end(), [](const quor::SpatialHit& a, const quor::SpatialHit& b) { return a.distance < b.distance; });
            auto got = grid.query_radius(scene, c, 20.0f, "");
            // Equal distances may list in either cell order; compare as sets of (distance, id).
            auto key = [](std::vector<quor::SpatialHit> v) {
                // The id breaks ties between equal distances, giving both lists one fixed order.
                std::sort(v.begin(), v.end(), [](const quor::SpatialHit& a, const quor::SpatialHit& b) {
                    return a.distance < b.distance || (a.distance == b.distance && a.id < b.id);
                });
                return v;
            };
            same = key(got) == key(expected);
        }
        char size[48];
        std::snprintf(size, sizeof size, "%dk entities", count / 1000);
        row("spatial hash rebuild", size, t_ours, t_anchor, "flat grid build", "<= 2x", same);
    }
}

// --- WAV decode -------------------------------------------------------------------------------------------

std::vector<std::uint8_t> wav_image(std::uint16_t format, std::uint16_t bits, const std::vector<std::uint8_t>& data) {
    // The header is the common 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk and 8 in
    // front of the samples. The decoders' anchors below read from offset 44, so the two have to
    // agree.
    std::vector<std::uint8_t> b(44 + data.size());
    std::memcpy(b.data() + 44, data.data(), data.size());
    // These store numbers in the machine's own byte order, which is the one WAV uses on a
    // little-endian machine.
    auto u16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(b.data() + at, &v, 2); };
    auto u32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); };
    std::memcpy(b.data(), "RIFF", 4);
    // This size leaves out the first 8 bytes, the tag and the field itself, hence 36 and not 44.
    u32(4, static_cast<std::uint32_t>(36 + data.size()));
    std::memcpy(b.data() + 8, "WAVEfmt ", 8);
    u32(16, 16);
    // The callers pass 1 for integer PCM and 3 for floating-point samples.
    u16(20, format);
    u16(22, 1);
    u32(24, 44100);
    // Bytes per second for one channel: 88,200 at 16 bits and 176,400 at 32.
    u32(28, 44100u * bits / 8);
    u16(32, static_cast<std::uint16_t>(bits / 8));
    u16(34, bits);
    std::memcpy(b.data() + 36, "data", 4);
    u32(40, static_cast<std::uint32_t>(data.size()));
    return b;
}

// 60 s and 30 s of mono 44.1 kHz audio: 16-bit against a plain int16 to float loop, 32-bit float (all
// samples finite and within -1..1) against a vector filled by memcpy. Samples must match bit for bit.
void bench_wav() {
    for (const int seconds : {60, 30}) {
        const std::size_t n = static_cast<std::size_t>(seconds) * 44100;
        char size[48];
        std::snprintf(size, sizeof size, "%d s mono 44.1 kHz", seconds);
        {
            std::vector<std::uint8_t> data(n * 2);
            // Any pair of bytes is a valid 16-bit sample, so random bytes can serve as the audio.
            fill_bytes(data.data(), data.size());
            const auto image = wav_image(1, 16, data);
            std::optional<std::vector<float>> ours;
            std::vector<float> anchor;
            const double t_ours = best_of([&] { ours = quor::decode_wav_mono_44k(image); });
            const double t_anchor = best_of([&] {
                anchor.assign(n, 0.0f);
                const std::uint8_t* p = image.data() + 44;
                for (std::size_t i = 0; i < n; ++i) {
                    std::int16_t s;
                    // Copying the two bytes out avoids reading the byte buffer through an int16
                    // pointer.
                    std::memcpy(&s, p + 2 * i, 2);
                    // Maps -32768 to -1 and 32767 to just under 1. Dividing by a power of two is
                    // exact here, so a bit-for-bit comparison is fair.
                    anchor[i] = static_cast<float>(s) / 32768.0f;
                }
                keep(anchor);
            });
            // A failed decode or a wrong length is caught before memcmp reads n samples from both.
            const bool same = ours && ours->size() == n && std::memcmp(ours->data(), anchor.data(), n * 4) == 0;
            row("WAV decode, 16-bit", size, t_ours, t_anchor, "int16 -> float loop", "<= 2x", same);
        }
        {
            std::vector<float> samples(n);
            for (float& v : samples) v = static_cast<float>(uniform(-1.0, 1.0));
            std::vector<std::uint8_t> data(n * 4);
            std::memcpy(data.data(), samples.data(), data.size());
            const auto image = wav_image(3, 32, data);
            std::optional<std::vector<float>> ours;
            std::vector<float> anchor;
            const double t_ours = best_of([&] { ours = quor::decode_wav_mono_44k(image); });
            const double t_anchor = best_of([&] {
                // The zero-fill of a fresh vector is part of the anchor's time on purpose of
                // comparison: the decoder also has to hand back a new buffer.
                anchor = std::vector<float>(n);
                std::memcpy(anchor.data(), image.data() + 44, n * 4);
                keep(anchor);
            });
            const bool same = ours && ours->size() == n && std::memcmp(ours->data(), anchor.data(), n * 4) == 0;
            row("WAV decode, 32-bit float", size, t_ours, t_anchor, "vector + memcpy", "<= 2x", same);
        }
    }
}

// --- net snapshot -------------------------------------------------------------------------------------------

void bench_net_snapshot() {
    quor::Scene scene;
    g_rng = 4242;
    for (int i = 0; i < 1000; ++i) {
        quor::Transform64 t;
        t.position = {uniform(-100, 100), uniform(0, 5), uniform(-100, 100)};
        t.rotation = {0.0f, static_cast<float>(uniform(-1, 1)), 0.0f, 1.0f};
        scene.spawn("n" + std::to_string(i), t);
    }
    quor::NetSnapshotPacker packer;
    std::vector<std::uint8_t> ours;
    constexpr int kCalls = 50;
    const double t_ours = best_of([&] {
        // The last packet is kept for the comparison. The packer carries a sequence number, which
        // the anchor reads afterwards, so this has to run before the anchor.
        for (int c = 0; c < kCalls; ++c) ours = packer.pack_delta(scene, 0.01f, true);
    }, kCalls);

    // The anchor: every visible entity's fields copied into a record, then the CRC of the records.
    std::vector<std::uint8_t> anchor;
    // Makes two passes: the first counts the visible entities so the buffer can be sized once, the
    // second writes their records one after another behind the header.
    auto encode = [&](std::uint32_t sequence) {
        std::size_t count = 0;
        for (const quor::Entity& e : scene.entities) count += e.visible ? 1 : 0;
        anchor.resize(quor::kNetHeaderBytes + quor::kNetRecordBytes * count);
        std::uint8_t* r = anchor.data() + quor::kNetHeaderBytes;
        for (const quor::Entity& e : scene.entities) {
            if (!e.visible) continue;
            // An entity without an animation is sent with a speed of 1.
            const float speed = e.animation ? e.animation->speed : 1.0f;
            const std::uint32_t reserved = 0;
            // The fields fill 56 bytes: the id at 0, the position at 8, the rotation at 32, the
            // speed at 48 and four zero bytes at 52. The zeros are written explicitly because the
            // buffer is reused and the checksum covers them.
            std::memcpy(r, &e.id, 8);
            std::memcpy(r + 8, &e.transform.position, 24);
            std::memcpy(r + 32, &e.transform.rotation, 16);
            std::memcpy(r + 48, &speed, 4);
            std::memcpy(r + 52, &reserved, 4);
            r += quor::kNetRecordBytes;
        }
        const auto n = static_cast<std::uint32_t>(count);
        // Can be computed only once the records are in place. It skips the 16 header bytes, since
        // it is stored there itself; with no visible entity the field is 0.
        const std::uint32_t crc = count == 0 ? 0u : static_cast<std::uint32_t>(crc32(0L, anchor.data() + 16, static_cast<uInt>(anchor.size() - 16)));
        std::memcpy(anchor.data(), "NET1", 4);
        std::memcpy(anchor.data() + 4, &sequence, 4);
        std::memcpy(anchor.data() + 8, &n, 4);
        std::memcpy(anchor.data() + 12, &crc, 4);
    };
    const double t_anchor = best_of([&] {
        for (int c = 0; c < kCalls; ++c) encode(packer.sequence);
    }, kCalls);
    // Encodes once more, outside the timer, with the packer's current sequence number, so the
    // headers can match as well as the records.
    encode(packer.sequence);
    row("net snapshot pack (full)", "1,000 entities", t_ours, t_anchor, "CRC + memcpy encoder", "<= 2x", ours == anchor);
}

// --- textures and LODs ---------------------------------------------------------------------------------------

void bench_textures() {
    // The same generator runs with no workers and with eight, so the row measures what the workers
    // gain and not a different algorithm.
    quor::JobSystem none(0), eight(8);
    std::vector<quor::PbrTextureSet> serial(8), parallel(8);
    auto make_all = [](quor::JobSystem& jobs, std::vector<quor::PbrTextureSet>& out) {
        for (int p = 0; p < 8; ++p) {
            quor::PbrTexParams params;
            // The numbers 0 to 7 are cast straight to presets, and each result goes to the slot of
            // the same number so the two lists line up.
            params.preset = static_cast<quor::PbrMaterialPreset>(p);
            params.size = 512;
            out[static_cast<std::size_t>(p)] = quor::generate_pbr_texture_set(params, jobs);
        }
    };
    const double t_eight = best_of([&] { make_all(eight, parallel); });
    const double t_none = best_of([&] { make_all(none, serial); });
    // The last argument turns the ratio round, so larger is better in this row. The equality test
    // demands textures that do not depend on the number of workers.
    row("PBR texture set, 8 workers", "512^2 x 8 presets", t_eight, t_none, "same with 0 workers", ">= 4x faster",
        serial == parallel, "", true);
}

// Plain vertex clustering with a dense table over the bounds' cells (the same cells and order as the engine).
quor::LodMesh dense_cluster(const quor::MeshAsset& mesh, std::uint8_t level, float grid_cells) {
    quor::LodMesh out;
    out.level = level;
    const auto& bmin = mesh.bounds.min;
    const auto& bmax = mesh.bounds.max;
    // The bounds are narrowed to float before subtracting. Another order of rounding could change
    // the cell size slightly, move a vertex into the next cell and break the exact match.
    const float ex = static_cast<float>(bmax.x) - static_cast<float>(bmin.x);
    const float ey = static_cast<float>(bmax.y) - static_cast<float>(bmin.y);
    const float ez = static_cast<float>(bmax.z) - static_cast<float>(bmin.z);
    // The cell edge is the longest side over the number of cells. The lower limits of 0.1 and 4
    // keep it above zero for a mesh with no extent. For the mesh below, 31.75 m long, 16 cells
    // give 1.984375 m.
    const double c = std::max({ex, ey, ez, 0.1f}) / std::max(grid_cells, 4.0f);
    // The extra cell takes vertices on the upper border: 31.75 / 1.984375 is exactly 16, so the
    // keys run from 0 to 16 and need 17 cells.
    const auto nx = static_cast<std::int64_t>(std::floor((bmax.x - bmin.x) / c)) + 1;
    const auto ny = static_cast<std::int64_t>(std::floor((bmax.y - bmin.y) / c)) + 1;
    const auto nz = static_cast<std::int64_t>(std::floor((bmax.z - bmin.z) / c)) + 1;
    // The highest 32-bit value marks a cell without a vertex. The table has an entry for empty
    // cells too, which is affordable because the grids here are coarse.
    std::vector<std::uint32_t> table(static_cast<std::size_t>(nx * ny * nz), 0xFFFFFFFFu);
    std::vector<std::uint32_t> remap(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto& p = mesh.vertices[i].position;
        const auto kx = static_cast<std::int64_t>(std::floor((p.x - bmin.x) / c));
        const auto ky = static_cast<std::int64_t>(std::floor((p.y - bmin.y) / c));
        const auto kz = static_cast<std::int64_t>(std::floor((p.z - bmin.z) / c));
        std::uint32_t& slot = table[static_cast<std::size_t>((kx * ny + ky) * nz + kz)];
        // The first vertex to fall in a cell stands for the whole cell, unchanged and not
        // averaged. The output therefore follows the order of the input vertices.
        if (slot == 0xFFFFFFFFu) {
            slot = static_cast<std::uint32_t>(out.vertices.size());
            out.vertices.push_back(mesh.vertices[i]);
        }
        remap[i] = slot;
    }
    // Adding to t instead of subtracting from the size keeps an empty list from wrapping round,
    // and leaves out an incomplete last triangle.
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = remap[mesh.indices[t]], b = remap[mesh.indices[t + 1]], d = remap[mesh.indices[t + 2]];
        // A triangle with two corners in the same cell has shrunk to a line or a point and is
        // dropped.
        if (a == b || b == d || a == d) continue;
        out.indices.insert(out.indices.end(), {a, b, d});
    }
    return out;
}

void bench_lods() {
    quor::MeshAsset mesh;
    constexpr int kSide = 128;  // 16,384 vertices
    for (int z = 0; z < kSide; ++z) {
        for (int x = 0; x < kSide; ++x) {
            const float y = 2.0f * std::sin(0.11f * x) * std::cos(0.07f * z);
            // A gentle wave gives the mesh some height, so clustering works in three directions.
            // Dividing by 127 brings the texture coordinates to exactly 1 at the last vertex.
            mesh.vertices.push_back(quor::rigid_vertex({x * 0.25f, y, z * 0.25f}, {0, 1, 0}, {x / 127.0f, z / 127.0f}));
        }
    }
    for (int z = 0; z + 1 < kSide; ++z) {
        for (int x = 0; x + 1 < kSide; ++x) {
            const std::uint32_t i = static_cast<std::uint32_t>(z * kSide + x);
            // Two triangles share the edge between i + 1 and i + kSide: the first square gives 0,
            // 128, 1 and 1, 128, 129. The 127 by 127 squares make 32,258 triangles.
            mesh.indices.insert(mesh.indices.end(), {i, i + kSide, i + 1, i + 1, i + kSide, i + kSide + 1});
        }
    }
    // Has to follow the last vertex, because dense_cluster sizes its cells from these bounds.
    mesh.recompute_bounds();
    std::vector<quor::LodMesh> anchor(2);
    const double t_ours = best_of([&] { mesh.generate_lods(); });
    const double t_anchor = best_of([&] {
        // The levels and cell counts have to be the ones the engine uses, or the meshes can't be
        // identical.
        anchor[0] = dense_cluster(mesh, 1, 16.0f);
        anchor[1] = dense_cluster(mesh, 2, 8.0f);
    });
    // The same mesh has its levels generated seven times, so finding exactly two also shows that a
    // call replaces the earlier ones.
    bool same = mesh.lods.size() == 2;
    for (std::size_t i = 0; same && i < 2; ++i) {
        same = mesh.lods[i].level == anchor[i].level && mesh.lods[i].vertices == anchor[i].vertices &&
               mesh.lods[i].indices == anchor[i].indices;
    }
    row("LOD generation (LOD1 + LOD2)", "16k vertices", t_ours, t_anchor, "dense-table clustering", "<= 1.2x", same);
}

/// The sections a run names, in the order they run.
struct Section {
    const char* name;
    void (*run)();
};
// One table drives the name check, the usage text, the number of words accepted and the running
// order, so a new section needs just an entry here.
constexpr Section kSections[] = {{"crc", bench_crc_and_archive},       {"parallel", bench_parallel_for},
                                 {"nav", bench_navigation},            {"spatial", bench_spatial_hash},
                                 {"spatial-rebuild", bench_spatial_rebuild}, {"wav", bench_wav},
                                 {"net", bench_net_snapshot},          {"textures", bench_textures},
                                 {"lods", bench_lods}};

std::string section_names() {
    std::string names;
    // The separator goes in front of each name but the first, giving "crc, parallel, nav" and so
    // on.
    for (const Section& section : kSections) names += (names.empty() ? "" : ", ") + std::string(section.name);
    return names;
}

constexpr std::string_view kProgram = "bench_engine_hot_paths";

void print_usage(std::ostream& out) {
    out << "Usage: bench_engine_hot_paths [section ...]\n"
        << "       bench_engine_hot_paths --help | --version\n"
        << "Sections: " << section_names() << " (all of them when none is named).\n"
        << "The engine's hot paths side by side with plain anchors on the same data, in one run: each row prints the\n"
        << "engine's time, the anchor's time, their ratio, the goal and whether the results are identical.\n"
        << "Times are the best of 7 runs. Build in release mode and run on an otherwise idle machine for figures\n"
        << "that mean anything on their own; the ratios of one run are what to compare.\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Takes at most as many words as there are sections, nine at present; a tenth is refused
    // before its name is looked at.
    const quor::bench::BenchArguments args =
        quor::bench::read_bench_arguments(argc, argv, kProgram, print_usage, std::size(kSections));
    if (args.exit_code) return *args.exit_code;
    // The names are checked before anything runs, so a mistyped one fails at once and not after
    // minutes of measuring.
    for (const std::string& word : args.words) {
        if (std::none_of(std::begin(kSections), std::end(kSections), [&](const Section& s) { return word == s.name; }))
            return quor::bench::refuse_usage(kProgram, "unknown section " + quor::runtime::echoed_value(word) + " (sections: " +
                                                           section_names() + ")");
    }
    // Line buffering shows each row as soon as it is finished, even through a pipe. It has to be
    // set before the first output to stdout.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Freed memory stays with the process, so repeated runs measure the code rather than the kernel
    // mapping fresh pages (which costs engine and anchor alike, and a great deal on some machines).
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    std::printf("malloc keeps freed memory (no trimming, no mmap below 1 GiB).\n");
    std::printf("Engine hot paths against plain anchors: best of %d runs each, %u hardware threads.\n", kRuns,
                std::thread::hardware_concurrency());
    std::printf("| %-34s | %-20s | %11s | %-30s %11s | %7s | %-14s | %-9s |\n", "operation", "size", "engine", "anchor", "",
                "ratio", "goal", "results");
    // Only the sections named run; all of them when none is.
    for (const Section& section : kSections) {
        // The table sets the order, not the command line: "lods crc" runs crc first, and a name
        // given twice runs once.
        if (args.words.empty() || std::find(args.words.begin(), args.words.end(), section.name) != args.words.end())
            section.run();
    }
    // Wrong results alone make the run fail; slow ones are left for the reader to judge from the
    // table.
    if (g_failures != 0) {
        std::printf("%d row(s) with results that differ from the anchor's\n", g_failures);
        return 1;
    }
    return 0;
}
