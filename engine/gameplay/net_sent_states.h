// The last pose sent for each entity id, in one flat open-addressed table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace quor {

/// Pose of one entity as carried by a record (and as last sent).
struct NetEntityState {
    std::uint64_t id = 0;
    DVec3 position;
    Quat rotation;
    float anim_speed = 1.0f;
};

/// Map from entity id to the last state sent for it: linear probing over power-of-two slots, at most
/// half full, so a look-up is a multiply, a shift and usually one slot.
class NetSentStates {
public:
    /// Number of ids held.
    std::size_t size() const { return size_; }
    /// Whether no id is held.
    bool empty() const { return size_ == 0; }
    /// The state held for that id, or null.
    NetEntityState* find(std::uint64_t id);
    /// Read-only form of find; null when there is none.
    const NetEntityState* find(std::uint64_t id) const;
    /// Stores the state under its id, replacing what was held; returns the stored copy.
    NetEntityState& assign(const NetEntityState& state);
    /// Forgets the id; false when it was not held.
    bool erase(std::uint64_t id);
    /// Forgets every id.
    void clear();
    /// Makes room for `count` ids without growing again.
    void reserve(std::size_t count);

private:
    // Slot of `id` when held, else of the empty slot where it would go; needs room (never full).
    std::size_t probe(std::uint64_t id) const;
    void rehash(std::size_t slot_count);

    // Id 0 marks an empty slot, so a state with id 0 lives apart.
    std::vector<std::uint64_t> keys_;
    std::vector<NetEntityState> states_;
    std::size_t size_ = 0;
    unsigned shift_ = 64;
    bool has_zero_ = false;
    NetEntityState zero_;
};

}  // namespace quor
