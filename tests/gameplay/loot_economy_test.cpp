/*
 * Checks weighted loot rolls and the credit and upgrade account. A roll advances the caller's seed
 * and uses its low 16 bits to choose an entry by running weight, so a known seed fixes the whole
 * sequence of drops. The account spends credits on upgrade tiers that cost more at each step, and
 * loads from a document one key at a time. Unlike a refused purchase, a failed load can therefore
 * leave earlier keys applied.
 */
#include "engine/gameplay/loot_table.h"
#include "engine/gameplay/player_economy.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(LootTable, XorshiftGivesTheFixedSequenceFromSeedZero) {
    const std::uint32_t expected[] = {0xDFB1F4C0u, 0xC4190ED4u, 0x5DBC7A95u, 0x8F38CFA2u};
    std::uint32_t seed = 0;
    for (const auto e : expected) {
        seed = loot_xorshift32(seed);
        EXPECT_EQ(seed, e);
    }
    // Xorshift maps 0 to 0 and would stay there for good, so a zero seed is replaced by a fixed
    // constant first.
    EXPECT_EQ(loot_xorshift32(0), loot_xorshift32(kLootSeedForZero));
}

TEST(LootTable, ArenaRollsFromSeedZeroAreReproducible) {
    const auto table = LootTable::arena_combat_drops();
    ASSERT_EQ(table.entries.size(), 4u);
    EXPECT_EQ(table.entries[2], (LootDropEntry{"repair_kit", 2, 180, 14.0f, 2}));
    // Targets 95.6, 5.8, 47.9 and 81.1 against running sums 50, 80, 94, 100.
    const std::size_t expected[] = {3, 0, 0, 2};
    std::uint32_t seed = 0;
    for (const auto i : expected) EXPECT_EQ(table.roll(seed), table.entries[i]);
    // Four rolls end on the fourth value of the sequence above, so each roll advances the seed
    // exactly once.
    EXPECT_EQ(seed, 0x8F38CFA2u);
}

TEST(LootTable, LowBitsZeroPicksFirstAndAllOnesPicksLast) {
    const auto table = LootTable::arena_combat_drops();
    // Find seeds whose next value has the wanted low 16 bits by searching forward from 1.
    bool saw_zero = false;
    bool saw_ones = false;
    for (std::uint32_t s = 1; s < 3000000 && !(saw_zero && saw_ones); ++s) {
        // The roll advances the seed itself, so it must be handed s and not next. It gets a copy,
        // which leaves the search counter alone.
        const std::uint32_t next = loot_xorshift32(s);
        if ((next & 0xFFFFu) == 0 && !saw_zero) {
            std::uint32_t seed = s;
            EXPECT_EQ(table.roll(seed), table.entries.front());
            saw_zero = true;
        } else if ((next & 0xFFFFu) == 0xFFFFu && !saw_ones) {
            std::uint32_t seed = s;
            EXPECT_EQ(table.roll(seed), table.entries.back());
            saw_ones = true;
        }
    }
    EXPECT_TRUE(saw_zero);
    EXPECT_TRUE(saw_ones);
}

TEST(LootTable, EmptyTableGivesFallbackAndKeepsSeed) {
    const LootTable empty;
    std::uint32_t seed = 77;
    EXPECT_EQ(empty.roll(seed), (LootDropEntry{"repair_kit", 1, 50, 1.0f, 0}));
    // With nothing to choose from, no random number is used up, so later rolls from this seed are
    // unaffected.
    EXPECT_EQ(seed, 77u);
}

TEST(LootTable, NonPositiveWeightsAreIgnored) {
    LootTable t;
    t.add_entry({"a", 1, 0, 0.0f, 0});
    t.add_entry({"b", 1, 0, -2.0f, 0});
    // NaN compares false with everything, so a plain "weight <= 0" test would let it in and spoil
    // the running sums.
    t.add_entry({"c", 1, 0, std::nanf(""), 0});
    EXPECT_TRUE(t.entries.empty());
    t.add_entry({"d", 1, 0, 0.5f, 0});
    EXPECT_EQ(t.entries.size(), 1u);
}

TEST(PlayerEconomy, LabelsInBothLanguages) {
    EXPECT_STREQ(upgrade_kind_label(UpgradeKind::MaxHealth, false), "Max Health (+25)");
    EXPECT_STREQ(upgrade_kind_label(UpgradeKind::LauncherVelocity, true), "Fırlatıcı Gücü (+%15)");
    EXPECT_STREQ(upgrade_kind_label(static_cast<UpgradeKind>(9), true), "Upgrade");
}

TEST(PlayerEconomy, PurchasesCostMoreEachTierUntilRefused) {
    PlayerEconomy e;
    e.add_credits(1000);
    const std::uint32_t costs[] = {150, 300, 450};
    for (const auto c : costs) {
        EXPECT_EQ(e.next_upgrade_cost(UpgradeKind::MaxHealth), c);
        EXPECT_TRUE(e.purchase_upgrade(UpgradeKind::MaxHealth));
    }
    // 150 + 300 + 450 = 900 spent of 1000. The fourth tier costs 600, and its refusal changes
    // neither credits nor tier.
    EXPECT_EQ(e.credits, 100u);
    EXPECT_EQ(e.tier(UpgradeKind::MaxHealth), 3);
    EXPECT_EQ(e.next_upgrade_cost(UpgradeKind::MaxHealth), 600u);
    EXPECT_FALSE(e.purchase_upgrade(UpgradeKind::MaxHealth));
    EXPECT_EQ(e.credits, 100u);
    EXPECT_EQ(e.tier(UpgradeKind::MaxHealth), 3);
}

TEST(PlayerEconomy, TopTierAndUnknownKinds) {
    PlayerEconomy e;
    e.add_credits(100000);
    e.tiers[3] = 5;
    // At tier 5 a cost of 0 means that nothing is left to buy, not that the upgrade is free.
    EXPECT_EQ(e.next_upgrade_cost(UpgradeKind::VehicleTurbo), 0u);
    EXPECT_FALSE(e.purchase_upgrade(UpgradeKind::VehicleTurbo));
    const auto unknown = static_cast<UpgradeKind>(4);
    EXPECT_EQ(e.tier(unknown), 0);
    // A kind past the last one reads as tier 0 with a first-tier price, but the purchase is
    // refused although the credits would cover it.
    EXPECT_EQ(e.next_upgrade_cost(unknown), 150u);
    EXPECT_FALSE(e.purchase_upgrade(unknown));
    EXPECT_EQ(e.credits, 100000u);
    e.reset();
    EXPECT_EQ(e, PlayerEconomy{});
}

TEST(PlayerEconomy, CreditsSaturateInsteadOfWrapping) {
    PlayerEconomy e;
    e.add_credits(0xFFFFFFF0u);
    // Wrapping 32-bit addition would leave 84 credits here.
    e.add_credits(100);
    EXPECT_EQ(e.credits, 0xFFFFFFFFu);
}

TEST(PlayerEconomy, DocumentRoundTrip) {
    PlayerEconomy e;
    e.credits = 1234;
    // Four different values show which slot goes with which key: slot 0 is max_shield and slot 1
    // is max_health, although the text lists health first.
    e.tiers = {1, 2, 3, 4};
    const std::string text = e.to_json_pretty();
    EXPECT_EQ(text, R"({
  "credits": 1234,
  "format": "QUORECON1",
  "tiers": {
    "max_health": 2,
    "max_shield": 1,
    "projectile_power": 3,
    "vehicle_turbo": 4
  }
})");
    PlayerEconomy back;
    ASSERT_TRUE(back.apply_json(text));
    EXPECT_EQ(back, e);
}

// One document with the expected return value and the account's state afterwards, which matters
// for failed loads too.
struct EconDocCase {
    const char* text;
    bool ok;
    std::uint32_t credits;
    std::array<std::uint8_t, 4> tiers;
};

TEST(PlayerEconomy, ReaderClampsAndAppliesKeyByKey) {
    // Absent credits become 0, and so does a tier missing from a "tiers" object, but without such
    // an object all the tiers stay as they were. In the sixth case credits and the first two tiers
    // are already written when "x" stops the load, so the last two keep their 1.
    const EconDocCase cases[] = {
        {R"({"format": "QUORECON1", "credits": 7, "tiers": {"max_health": 9}})", true, 7, {0, 5, 0, 0}},
        {R"({"format": "QUORECON1", "credits": 7})", true, 7, {1, 1, 1, 1}},
        {R"({"format": "QUORECON1", "tiers": "none"})", true, 0, {1, 1, 1, 1}},
        {R"({"format": "QUORECON1", "credits": -1, "tiers": {"vehicle_turbo": -2}})", true, 0, {0, 0, 0, 0}},
        {R"({"format": "QUORECON1", "credits": 1e12})", true, 0xFFFFFFFFu, {1, 1, 1, 1}},
        {R"({"format": "QUORECON1", "credits": 8, "tiers": {"max_health": 2, "projectile_power": "x"}})", false, 8,
         {0, 2, 1, 1}},
        {R"({"format": "QUORECON1", "credits": "rich"})", false, 50, {1, 1, 1, 1}},
        {R"({"format": "QUORECON2", "credits": 7})", false, 50, {1, 1, 1, 1}},
        {"[", false, 50, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        PlayerEconomy e;
        // Non-zero starting values let the checks tell a field reset to 0 from one never touched.
        e.credits = 50;
        e.tiers = {1, 1, 1, 1};
        EXPECT_EQ(e.apply_json(c.text), c.ok) << c.text;
        EXPECT_EQ(e.credits, c.credits) << c.text;
        EXPECT_EQ(e.tiers, c.tiers) << c.text;
    }
}

}  // namespace
}  // namespace quor
