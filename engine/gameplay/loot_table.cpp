/*
 * Builds weighted drop lists and rolls them by walking cumulative weights. The caller holds the
 * random state, so equal seeds and equal entries give equal drops.
 */
#include "engine/gameplay/loot_table.h"

#include "engine/core/random.h"

namespace quor {

namespace {

struct DropRow {
    const char* item_id;
    std::uint32_t quantity;
    std::uint32_t credits;
    float weight;
    std::uint8_t rarity;
};

constexpr DropRow kArenaDrops[] = {
    {"repair_kit", 1, 65, 50.0f, 0},
    {"nitro_cell", 1, 110, 30.0f, 1},
    {"repair_kit", 2, 180, 14.0f, 2},
    {"syndicate_chip", 1, 420, 6.0f, 3},
};

}  // namespace

std::uint32_t loot_xorshift32(std::uint32_t x) {
    return xorshift32_step(x == 0 ? kLootSeedForZero : x);
}

LootTable LootTable::arena_combat_drops() {
    LootTable t;
    // Bypasses add_entry and its weight check, so the rows themselves must keep weights above 0.
    for (const auto& r : kArenaDrops) t.entries.push_back({r.item_id, r.quantity, r.credits, r.weight, r.rarity});
    return t;
}

void LootTable::add_entry(const LootDropEntry& entry) {
    if (entry.weight > 0.0f) entries.push_back(entry);
}

LootDropEntry LootTable::roll(std::uint32_t& seed) const {
    if (entries.empty()) return {"repair_kit", 1, 50, 1.0f, 0};
    seed = loot_xorshift32(seed);
    float sum = 0.0f;
    for (const auto& e : entries) sum += e.weight;
    // The low 16 bits give a fraction from 0 to 1 inclusive. With weights summing to 100, 0x8000
    // gives about 50.0008, just past the first entry's 50, so the second is picked.
    const float target = static_cast<float>(seed & 0xFFFFu) / 65535.0f * sum;
    float running = 0.0f;
    for (const auto& e : entries) {
        running += e.weight;
        if (target <= running) return e;
    }
    return entries.back();
}

}  // namespace quor
