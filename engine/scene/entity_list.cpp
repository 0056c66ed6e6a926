/*
 * Assigns, splices and compacts the entity storage behind a list whose removals are first only
 * marked. Marked positions wait in pending_ until an accessor settles them through apply_pending,
 * which re-roots the children and closes the gaps. The positions in pending_ index items_, so the
 * two are replaced, moved or cleared together. Each operation that changes this list's storage
 * here also bumps generation_, which tells holders of storage positions to look them up again.
 */
#include "engine/scene/entity_list.h"

#include <algorithm>
#include <unordered_map>

namespace quor {

// The source settles first, so the copy needs no marks. The target's own marks are dropped, as
// they index the storage just overwritten.
EntityList& EntityList::operator=(const EntityList& other) {
    if (this == &other) return *this;
    other.settle();
    items_ = other.items_;
    pending_.clear();
    ++generation_;
    return *this;
}

// Marks travel with the storage they index, so the removals still settle later in this list.
// Clearing both in the source keeps its size(), a subtraction of the two counts, at zero.
EntityList& EntityList::operator=(EntityList&& other) noexcept {
    if (this == &other) return *this;
    items_ = std::move(other.items_);
    pending_ = std::move(other.pending_);
    other.items_.clear();
    other.pending_.clear();
    ++generation_;
    return *this;
}

EntityList& EntityList::operator=(std::vector<Entity> items) {
    items_ = std::move(items);
    pending_.clear();
    ++generation_;
    return *this;
}

// Overwrites the overlap, then erases or inserts the rest: with count 3 and two given, two are
// overwritten and one erased; with count 1 and three given, one is overwritten and two inserted.
void EntityList::replace(std::size_t first, std::size_t count, const_iterator from, const_iterator to) {
    settle();
    const auto at = items_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto given = static_cast<std::size_t>(to - from);
    const std::size_t over = std::min(count, given);
    std::copy(from, from + static_cast<std::ptrdiff_t>(over), at);
    if (count > given) {
        items_.erase(at + static_cast<std::ptrdiff_t>(over), at + static_cast<std::ptrdiff_t>(count));
    } else {
        items_.insert(at + static_cast<std::ptrdiff_t>(over), from + static_cast<std::ptrdiff_t>(over), to);
    }
    ++generation_;
}

void EntityList::clear() {
    items_.clear();
    pending_.clear();
    ++generation_;
}

void EntityList::apply_pending() const {
    const std::size_t n = items_.size();
    // Children of the removed entities, each list in scene order. Most removals have none, and then the
    // whole settle is one pass over the parent links and one over the entities.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> children;
    children.reserve(pending_.size());
    for (const std::size_t p : pending_) children.try_emplace(items_[p].id);
    bool any_child = false;
    for (std::size_t i = 0; i < n; ++i) {
        const Entity& e = items_[i];
        // A root or an entity that is its own parent is not treated as a child to re-root.
        if (!e.parent || *e.parent == e.id) continue;
        const auto it = children.find(*e.parent);
        if (it == children.end()) continue;
        it->second.push_back(i);
        any_child = true;
    }

    std::vector<char> gone(n, 0);
    if (any_child) {
        std::unordered_map<std::uint64_t, std::size_t> where;  // a later duplicate id wins
        where.reserve(n);
        for (std::size_t i = 0; i < n; ++i) where[items_[i].id] = i;
        // Entities already gone count as missing, so a parent walk ends below them.
        const auto find = [&](std::uint64_t id) -> const Entity* {
            const auto it = where.find(id);
            return it == where.end() || gone[it->second] ? nullptr : &items_[it->second];
        };
        // Removal order matters. For a chain A, B, C with A then B removed, B first takes its
        // world pose, and C then combines with that.
        for (const std::size_t p : pending_) {
            const std::uint64_t id = items_[p].id;
            for (const std::size_t c : children[id]) {
                Entity& child = items_[c];
                if (gone[c] || !child.parent || *child.parent != id) continue;
                // The pose is taken while the parent link is set and the removed entity can still
                // be found, so this precedes both the reset and the gone mark.
                child.transform = world_pose_through(child.id, find);
                child.parent.reset();
            }
            gone[p] = 1;
        }
    } else {
        for (const std::size_t p : pending_) gone[p] = 1;
    }

    // Survivors slide down in order: with positions 1 and 3 of five gone, 2 and 4 move to 1 and 2,
    // and the last two slots are erased.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (gone[i]) continue;
        if (keep != i) items_[keep] = std::move(items_[i]);
        ++keep;
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(keep), items_.end());
    pending_.clear();
    ++generation_;
}

}  // namespace quor
