// Weighted drop lists rolled with a caller-held xorshift seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor {

/// One possible drop.
struct LootDropEntry {
    std::string item_id;
    std::uint32_t quantity = 1;
    std::uint32_t credits = 0;
    float weight = 1.0f;
    std::uint8_t rarity = 0;
    friend bool operator==(const LootDropEntry&, const LootDropEntry&) = default;
};

/// Seed used in place of 0, which xorshift would never leave.
inline constexpr std::uint32_t kLootSeedForZero = 0x2027C0DEu;

/// One 32-bit xorshift step (13, 17, 5); a seed of 0 starts from kLootSeedForZero.
std::uint32_t loot_xorshift32(std::uint32_t seed);

/// Entries in insertion order; every weight is above 0.
class LootTable {
public:
    std::vector<LootDropEntry> entries;

    /// The arena combat drop list (weights 50, 30, 14, 6).
    static LootTable arena_combat_drops();
    /// Appends the entry when its weight is above 0, else ignores it.
    void add_entry(const LootDropEntry& entry);
    /// Picks an entry by weight and advances seed; an empty table gives one repair kit and keeps the seed.
    LootDropEntry roll(std::uint32_t& seed) const;
};

}  // namespace quor
