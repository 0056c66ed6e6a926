// The scene's entities in scene order. Removing an entity only marks it; the list closes the gaps (and
// re-roots the children of what went) on its next access, so a run of removals costs one pass over the
// list instead of one pass each. Every read and write goes through the accessors below, which settle the
// pending removals first, so callers only ever see the settled list. A list is used from one thread at a
// time, like the scene that holds it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/math.h"

namespace quor {

class EntityList {
public:
    using value_type = Entity;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = Entity&;
    using const_reference = const Entity&;
    using iterator = std::vector<Entity>::iterator;
    using const_iterator = std::vector<Entity>::const_iterator;

    EntityList() = default;
    EntityList(std::vector<Entity> items) : items_(std::move(items)) {}
    EntityList(std::initializer_list<Entity> items) : items_(items) {}
    EntityList(const EntityList& other) : items_((other.settle(), other.items_)), generation_(other.generation_) {}
    EntityList(EntityList&& other) noexcept = default;
    EntityList& operator=(const EntityList& other);
    EntityList& operator=(EntityList&& other) noexcept;
    EntityList& operator=(std::vector<Entity> items);
    EntityList& operator=(std::initializer_list<Entity> items) { return *this = std::vector<Entity>(items); }

    iterator begin() { return (settle(), items_.begin()); }
    iterator end() { return (settle(), items_.end()); }
    const_iterator begin() const { return (settle(), items_.cbegin()); }
    const_iterator end() const { return (settle(), items_.cend()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    std::size_t size() const { return items_.size() - pending_.size(); }
    bool empty() const { return size() == 0; }
    Entity& operator[](std::size_t i) { return (settle(), items_[i]); }
    const Entity& operator[](std::size_t i) const { return (settle(), items_[i]); }
    Entity& front() { return (settle(), items_.front()); }
    const Entity& front() const { return (settle(), items_.front()); }
    Entity& back() { return (settle(), items_.back()); }
    const Entity& back() const { return (settle(), items_.back()); }
    /// Appends at the end of the scene order; positions of the entities already there stay.
    void push_back(Entity entity) { settle(), items_.push_back(std::move(entity)); }
    void clear();
    /// Puts copies of [from, to) (entities of another list) in the place of the `count` entities from position
    /// `first` of the settled list; the entities before and after them stay, in order.
    void replace(std::size_t first, std::size_t count, const_iterator from, const_iterator to);
    /// Drops every entity from `first` (an iterator of the settled list) on.
    void erase_from(const_iterator first) {
        items_.erase(first, items_.cend());
        ++generation_;
    }

    friend bool operator==(const EntityList& a, const EntityList& b) { return (a.settle(), b.settle(), a.items_ == b.items_); }

    // --- removal, for the scene ---------------------------------------------------------------------
    /// The entity at that storage position, without settling. Storage positions are the scene positions
    /// as long as `generation` stays the same; marked entities keep theirs until the list settles.
    const Entity& stored(std::size_t position) const { return items_[position]; }
    /// Marks the entity at that storage position as removed (once); the next access settles.
    void mark_removed(std::size_t position) { pending_.push_back(position); }
    /// Whether removals are waiting.
    bool has_pending() const { return !pending_.empty(); }
    /// Applies the marked removals in the order they were made, as if each had happened at once: the
    /// direct children of each removed entity still in the list take their world pose at that moment as
    /// their local transform and lose their parent; then the gaps close with the order kept.
    void settle() const {
        if (!pending_.empty()) apply_pending();
    }
    /// Changes whenever the storage positions of entities may have moved.
    std::uint64_t generation() const { return generation_; }

private:
    void apply_pending() const;

    mutable std::vector<Entity> items_;
    mutable std::vector<std::size_t> pending_;  ///< storage positions, in removal order
    mutable std::uint64_t generation_ = 0;
};

/// The local pose of entity `id` combined up its parent chain, `find(id)` giving an entity or null: the
/// identity for an unknown id; the walk ends at a missing parent or at the first repeated id of a cycle.
template <class Find>
Transform64 world_pose_through(std::uint64_t id, const Find& find) {
    const Entity* e = find(id);
    if (!e) return Transform64{};
    if (!e->parent) return e->transform;
    // Chains are short; past a few dozen links the visited ids go into a set.
    constexpr std::size_t kLinearVisits = 32;
    std::vector<std::uint64_t> visited;
    std::unordered_set<std::uint64_t> visited_set;
    std::vector<const Transform64*> chain;
    std::optional<std::uint64_t> cur = id;
    while (cur) {
        const Entity* node = find(*cur);
        if (!node) break;
        if (visited.size() < kLinearVisits) {
            if (std::find(visited.begin(), visited.end(), *cur) != visited.end()) break;
            visited.push_back(*cur);
            if (visited.size() == kLinearVisits) visited_set.insert(visited.begin(), visited.end());
        } else if (!visited_set.insert(*cur).second) {
            break;
        }
        chain.push_back(&node->transform);
        cur = node->parent;
    }
    Transform64 result = *chain.back();
    for (std::size_t i = chain.size() - 1; i-- > 0;) result = result.combine_child(*chain[i]);
    return result;
}

}  // namespace quor
