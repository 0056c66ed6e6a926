/*
 * Open-addressing hash map from entity id to state, with keys and states in parallel arrays. Key 0
 * marks an empty slot, so id 0 lives apart in zero_ and has_zero_. assign keeps the table at most
 * half full, which leaves the empty slot that ends a probe for an absent id. A rehash or an erase
 * can move entries, so pointers from find and references from assign don't outlast them.
 */
#include "engine/gameplay/net_sent_states.h"

#include <algorithm>
#include <utility>

namespace quor {

// Returns the slot holding id, or the empty slot where it would go. Needs a non-zero id and a
// non-empty table whose size is a power of two, as the mask wraps the index.
std::size_t NetSentStates::probe(std::uint64_t id) const {
    const std::size_t mask = keys_.size() - 1;
    std::size_t at = static_cast<std::size_t>((id * 0x9E3779B97F4A7C15ull) >> shift_);
    while (keys_[at] != id && keys_[at] != 0) at = (at + 1) & mask;
    return at;
}

NetEntityState* NetSentStates::find(std::uint64_t id) {
    return const_cast<NetEntityState*>(std::as_const(*this).find(id));
}

const NetEntityState* NetSentStates::find(std::uint64_t id) const {
    if (id == 0) return has_zero_ ? &zero_ : nullptr;
    if (keys_.empty()) return nullptr;
    const std::size_t at = probe(id);
    return keys_[at] == id ? &states_[at] : nullptr;
}

NetEntityState& NetSentStates::assign(const NetEntityState& state) {
    if (state.id == 0) {
        size_ += has_zero_ ? 0 : 1;
        has_zero_ = true;
        zero_ = state;
        return zero_;
    }
    // Must run before probe, since growing changes slot positions. With 16 slots the eighth entry
    // fits; the ninth grows the table to 32.
    if (keys_.empty() || 2 * (size_ + 1) > keys_.size()) reserve(size_ + 1);
    const std::size_t at = probe(state.id);
    if (keys_[at] == 0) {
        keys_[at] = state.id;
        ++size_;
    }
    states_[at] = state;
    return states_[at];
}

bool NetSentStates::erase(std::uint64_t id) {
    if (id == 0) {
        if (!has_zero_) return false;
        has_zero_ = false;
        --size_;
        return true;
    }
    if (keys_.empty()) return false;
    const std::size_t mask = keys_.size() - 1;
    std::size_t hole = probe(id);
    if (keys_[hole] != id) return false;
    // Backward shift: move later members of the run into the hole while their home allows it, so
    // look-ups never need markers for removed ids.
    for (std::size_t at = (hole + 1) & mask; keys_[at] != 0; at = (at + 1) & mask) {
        // With hole 3 and at 5, home 3 moves (2 >= 2), but home 4 stays (1 < 2): in slot 3 it
        // would sit before its home, where probe never looks.
        const std::size_t home = static_cast<std::size_t>((keys_[at] * 0x9E3779B97F4A7C15ull) >> shift_);
        // The member may move when its home is not cyclically inside (hole, at].
        if (((at - home) & mask) >= ((at - hole) & mask)) {
            keys_[hole] = keys_[at];
            states_[hole] = states_[at];
            hole = at;
        }
    }
    keys_[hole] = 0;
    --size_;
    return true;
}

void NetSentStates::clear() {
    std::fill(keys_.begin(), keys_.end(), 0);
    size_ = 0;
    has_zero_ = false;
}

void NetSentStates::reserve(std::size_t count) {
    std::size_t slots = 16;
    while (slots < 2 * count) slots *= 2;
    if (slots > keys_.size()) rehash(slots);
}

void NetSentStates::rehash(std::size_t slot_count) {
    std::vector<std::uint64_t> old_keys(slot_count, 0);
    std::vector<NetEntityState> old_states(slot_count);
    old_keys.swap(keys_);
    old_states.swap(states_);
    // Set before the probes below, which use it: 16 slots give 60, keeping the top 4 bits.
    shift_ = 64;
    for (std::size_t s = slot_count; s > 1; s /= 2) --shift_;
    for (std::size_t i = 0; i < old_keys.size(); ++i) {
        if (old_keys[i] == 0) continue;
        const std::size_t at = probe(old_keys[i]);
        keys_[at] = old_keys[i];
        states_[at] = old_states[i];
    }
}

}  // namespace quor
