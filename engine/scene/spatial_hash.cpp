#include "engine/scene/spatial_hash.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"

namespace quor {

namespace {

// Stable sort by distance. A stable order is unique, so any stable method gives the same list: short
// lists (the usual query) take an insertion sort, which needs no scratch buffer.
void sort_nearest_first(std::vector<SpatialHit>& hits) {
    if (hits.size() > 48) {
        std::stable_sort(hits.begin(), hits.end(),
                         [](const SpatialHit& a, const SpatialHit& b) { return a.distance < b.distance; });
        return;
    }
    for (std::size_t i = 1; i < hits.size(); ++i) {
        const SpatialHit h = hits[i];
        std::size_t j = i;
        for (; j > 0 && h.distance < hits[j - 1].distance; --j) hits[j] = hits[j - 1];
        hits[j] = h;
    }
}

}  // namespace

SpatialHashGrid::SpatialHashGrid(float cell_size) {
    buckets_.max_load_factor(1.0f);
    set_cell_size(cell_size);
}

void SpatialHashGrid::set_cell_size(float cell_size) {
    cell_size_ = std::isnan(cell_size) ? 2.0f : std::clamp(cell_size, 2.0f, 256.0f);
    inv_cell_size_ = 1.0f / cell_size_;
    stats_.cell_size = cell_size_;
}

void SpatialHashGrid::clear() {
    empty_buckets();
    // The cells of a flat layout keep a (now empty) bucket as the keyed ones do.
    if (flat_) for_each_flat_cell([&](std::int64_t key, std::uint32_t) { buckets_[key]; });
    flat_ = false;
    flat_slots_.clear();
    stats_ = SpatialHashStats{cell_size_, 0, 0, 0};
}

void SpatialHashGrid::empty_buckets() {
    for (const std::int64_t key : filled_) buckets_.at(key).clear();
    filled_.clear();
}

std::size_t SpatialHashGrid::bucket_count() const {
    std::size_t n = buckets_.size();
    if (flat_) for_each_flat_cell([&](std::int64_t key, std::uint32_t) { n += buckets_.count(key) == 0 ? 1 : 0; });
    return n;
}

std::int64_t SpatialHashGrid::pack_cell(std::int32_t cx, std::int32_t cz) {
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) |
                              static_cast<std::uint64_t>(static_cast<std::uint32_t>(cz));
    return static_cast<std::int64_t>(key);
}

std::int32_t SpatialHashGrid::coord_to_cell(double v) const {
    const double c = std::floor(v * static_cast<double>(inv_cell_size_));
    if (std::isnan(c)) return 0;
    if (c <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (c >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(c);
}

SpatialHashStats SpatialHashGrid::rebuild(const Scene& scene) {
    empty_buckets();
    // First pass: the cell of every visible entity, in scene order, and the box of those cells.
    placed_.clear();
    std::int64_t x_lo = 0, x_hi = -1, z_lo = 0, z_hi = -1;
    for (std::size_t i = 0; i < scene.entities.size(); ++i) {
        const Entity& e = scene.entities[i];
        if (!e.visible) continue;
        const std::int32_t cx = coord_to_cell(e.transform.position.x);
        const std::int32_t cz = coord_to_cell(e.transform.position.z);
        placed_.push_back(Placed{cx, cz, Slot{e.id, i}});
        if (placed_.size() == 1) {
            x_lo = x_hi = cx;
            z_lo = z_hi = cz;
        } else {
            x_lo = std::min<std::int64_t>(x_lo, cx);
            x_hi = std::max<std::int64_t>(x_hi, cx);
            z_lo = std::min<std::int64_t>(z_lo, cz);
            z_hi = std::max<std::int64_t>(z_hi, cz);
        }
    }
    const std::uint64_t indexed = placed_.size();
    SpatialHashStats s{cell_size_, indexed, 0, 0};

    // Laid flat when the box of cells stays within a few cells per id: a counting sort by cell puts
    // each cell's ids together in scene order, with no bucket looked up by key.
    flat_ = false;
    flat_slots_.clear();
    const std::int64_t width = x_hi - x_lo + 1, height = z_hi - z_lo + 1;
    const std::uint64_t budget = 4 * indexed + 4096;
    if (indexed > 0 && indexed < 0xFFFFFFFFu && static_cast<std::uint64_t>(width) <= budget &&
        static_cast<std::uint64_t>(height) <= budget / static_cast<std::uint64_t>(width)) {
        flat_x0_ = x_lo;
        flat_z0_ = z_lo;
        flat_width_ = width;
        flat_height_ = height;
        const std::size_t cells = static_cast<std::size_t>(width * height);
        auto cell_of = [&](const Placed& p) {
            return static_cast<std::size_t>((p.cz - z_lo) * width + (p.cx - x_lo));
        };
        flat_starts_.assign(cells + 1, 0);
        for (const Placed& p : placed_) ++flat_starts_[cell_of(p) + 1];
        for (std::size_t c = 0; c < cells; ++c) {
            const std::uint32_t n = flat_starts_[c + 1];
            s.cells += n != 0 ? 1 : 0;
            s.max_bucket = std::max<std::uint64_t>(s.max_bucket, n);
            flat_starts_[c + 1] += flat_starts_[c];
        }
        cursor_.assign(flat_starts_.begin(), flat_starts_.end() - 1);
        flat_slots_.resize(static_cast<std::size_t>(indexed));
        for (const Placed& p : placed_) flat_slots_[cursor_[cell_of(p)]++] = p.slot;
        flat_ = true;
        stats_ = s;
        return s;
    }

    for (const Placed& p : placed_) {
        const std::int64_t key = pack_cell(p.cx, p.cz);
        std::vector<Slot>& ids = buckets_[key];
        if (ids.empty()) filled_.push_back(key);
        ids.push_back(p.slot);
    }
    for (const std::int64_t key : filled_) {
        ++s.cells;
        s.max_bucket = std::max<std::uint64_t>(s.max_bucket, buckets_.at(key).size());
    }
    stats_ = s;
    return s;
}

std::vector<SpatialHit> SpatialHashGrid::query_radius(const Scene& scene, const DVec3& centre, float radius,
                                                      std::string_view tag) const {
    std::vector<SpatialHit> hits;
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(centre.z)) return hits;
    const float rf = (radius > 0.1f) ? radius : 0.1f;  // NaN also becomes 0.1
    const double r = static_cast<double>(rf);
    const std::int32_t x0 = coord_to_cell(centre.x - r), x1 = coord_to_cell(centre.x + r);
    const std::int32_t z0 = coord_to_cell(centre.z - r), z1 = coord_to_cell(centre.z + r);
    if (x0 > x1 || z0 > z1) return hits;
    const double r2 = r * r;

    const EntityList& entities = scene.entities;
    // The entity an indexed id names now: the one at the remembered place when it still carries that
    // id, else the scene's look-up (the scene changed since the rebuild).
    auto entity_of = [&](const Slot& slot) -> const Entity* {
        if (slot.index < entities.size() && entities[slot.index].id == slot.id) return &entities[slot.index];
        return scene.get(slot.id);
    };
    auto visit_slots = [&](const Slot* slots, std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) {
#if defined(__GNUC__)
            // Entities are large and scattered: ask for the next candidates' id, flag and position
            // lines ahead of use.
            if (k + 6 < n && slots[k + 6].index < entities.size()) {
                const Entity& ahead = entities[slots[k + 6].index];
                __builtin_prefetch(&ahead.id);
                __builtin_prefetch(&ahead.visible);
                __builtin_prefetch(&ahead.transform.position);
                __builtin_prefetch(reinterpret_cast<const char*>(&ahead.transform.position) + sizeof(DVec3) - 1);
            }
#endif
            const Slot& slot = slots[k];
            const std::uint64_t id = slot.id;
            const Entity* e = entity_of(slot);
            if (!e || !e->visible) continue;
            if (!tag.empty() && e->tag != tag) continue;
            const double dx = e->transform.position.x - centre.x;
            const double dy = e->transform.position.y - centre.y;
            const double dz = e->transform.position.z - centre.z;
            const double d2 = dx * dx + dy * dy + dz * dz;
            if (d2 <= r2) hits.push_back(SpatialHit{id, static_cast<float>(std::sqrt(d2))});
        }
    };
    auto visit_bucket = [&](const std::vector<Slot>& slots) { visit_slots(slots.data(), slots.size()); };

    if (flat_) {
        // The square clipped to the box of occupied cells; each row's cells are one run of slots.
        const std::int64_t bx0 = std::max<std::int64_t>(x0, flat_x0_);
        const std::int64_t bx1 = std::min<std::int64_t>(x1, flat_x0_ + flat_width_ - 1);
        const std::int64_t bz0 = std::max<std::int64_t>(z0, flat_z0_);
        const std::int64_t bz1 = std::min<std::int64_t>(z1, flat_z0_ + flat_height_ - 1);
        if (bx0 > bx1 || bz0 > bz1) return hits;
        auto run_of = [&](std::int64_t cz) {
            const std::size_t row = static_cast<std::size_t>((cz - flat_z0_) * flat_width_);
            return std::pair<std::uint32_t, std::uint32_t>{flat_starts_[row + static_cast<std::size_t>(bx0 - flat_x0_)],
                                                           flat_starts_[row + static_cast<std::size_t>(bx1 - flat_x0_) + 1]};
        };
        // Room for every candidate up front: one allocation instead of a growth step per doubling.
        std::size_t candidates = 0;
        for (std::int64_t cz = bz0; cz <= bz1; ++cz) {
            const auto [begin, end] = run_of(cz);
            candidates += end - begin;
        }
        hits.reserve(candidates);
        for (std::int64_t cz = bz0; cz <= bz1; ++cz) {
            const auto [begin, end] = run_of(cz);
            visit_slots(flat_slots_.data() + begin, end - begin);
        }
        sort_nearest_first(hits);
        return hits;
    }

    const std::uint64_t span_x = static_cast<std::uint64_t>(static_cast<std::int64_t>(x1) - x0) + 1;
    const std::uint64_t span_z = static_cast<std::uint64_t>(static_cast<std::int64_t>(z1) - z0) + 1;
    const bool walk_cells = span_x <= buckets_.size() && span_z <= buckets_.size() / span_x;
    if (walk_cells) {
        for (std::int64_t cz = z0; cz <= z1; ++cz) {
            for (std::int64_t cx = x0; cx <= x1; ++cx) {
                const auto it = buckets_.find(pack_cell(static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cz)));
                if (it != buckets_.end()) visit_bucket(it->second);
            }
        }
    } else {
        // More cells in the square than buckets exist: walk the buckets instead, in the same z-then-x
        // order, so a huge radius costs no more than a full scan.
        std::vector<std::pair<std::int32_t, std::int32_t>> cells;  // (cz, cx)
        for (const auto& [key, ids] : buckets_) {
            if (ids.empty()) continue;
            const auto u = static_cast<std::uint64_t>(key);
            const auto cx = static_cast<std::int32_t>(static_cast<std::uint32_t>(u >> 32));
            const auto cz = static_cast<std::int32_t>(static_cast<std::uint32_t>(u & 0xFFFFFFFFu));
            if (cx >= x0 && cx <= x1 && cz >= z0 && cz <= z1) cells.emplace_back(cz, cx);
        }
        std::sort(cells.begin(), cells.end());
        for (const auto& [cz, cx] : cells) visit_bucket(buckets_.at(pack_cell(cx, cz)));
    }
    sort_nearest_first(hits);
    return hits;
}

std::optional<SpatialHit> SpatialHashGrid::find_nearest(const Scene& scene, const DVec3& centre, float radius,
                                                        std::string_view tag) const {
    const auto hits = query_radius(scene, centre, radius, tag);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace quor
