/*
 * Exercises an inventory store through its public calls: items come in by catalogue id or as
 * ready-made structs, go out by consuming or removing, and travel through a JSON document. Each
 * test builds a fresh store, so no state passes between tests. Grants, removals and loads report
 * success as a bool, and the tests check the item list after refusals as well as successes.
 * Partial success differs by direction: a grant may be cut to the stack limit, while a removal or
 * a load happens whole or not at all.
 */
#include "engine/gameplay/inventory.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(InventoryStore, StacksUpToTheLimitThenRefuses) {
    InventoryStore s;
    EXPECT_TRUE(s.grant_catalog_item("repair_kit", 10));
    // Only 2 of these 5 units fit under the stack limit of 12, yet the call returns true because
    // something was added. False means that nothing fitted, as in the last grant.
    EXPECT_TRUE(s.grant_catalog_item("repair_kit", 5));
    ASSERT_EQ(s.items.size(), 1u);
    EXPECT_EQ(s.count_of("repair_kit"), 12u);
    EXPECT_FALSE(s.grant_catalog_item("repair_kit", 1));
}

TEST(InventoryStore, CatalogueRowsAndGenericItem) {
    const auto kit = InventoryStore::make_catalog_item("repair_kit", 2);
    EXPECT_EQ(kit, (InventoryItem{"repair_kit", "Nano Repair Kit", "Nano Tamir Kiti", 0, 2, 12, 150, 45.0f, 0.0f}));
    const auto nitro = InventoryStore::make_catalog_item("nitro_cell", 1);
    EXPECT_EQ(nitro.name_tr, "Hiper Nitro Hücresi");
    EXPECT_EQ(nitro.boost_amount, 75.0f);
    const auto trophy = InventoryStore::make_catalog_item("golden_trophy", 1);
    EXPECT_EQ(trophy.kind, 3);
    EXPECT_EQ(trophy.max_stack, 5u);
    InventoryStore s;
    // An id outside the catalogue is still granted: the id doubles as both names, and the stack
    // limit is 25.
    EXPECT_TRUE(s.grant_catalog_item("mystery_box", 3));
    EXPECT_EQ(s.items[0],
              (InventoryItem{"mystery_box", "mystery_box", "mystery_box", 0, 3, 25, 50, 15.0f, 0.0f}));
    EXPECT_EQ(InventoryStore::make_catalog_item("Repair_Kit", 1).max_stack, 25u);  // case-sensitive
}

TEST(InventoryStore, QuantityZeroGrantsOneButAddItemRefusesZeroAndEmptyId) {
    InventoryStore s;
    EXPECT_TRUE(s.grant_catalog_item("nitro_cell", 0));
    EXPECT_EQ(s.count_of("nitro_cell"), 1u);
    InventoryItem zero = InventoryStore::make_catalog_item("x", 1);
    zero.quantity = 0;
    EXPECT_FALSE(s.add_item(zero));
    EXPECT_FALSE(s.add_item(InventoryItem{}));
    InventoryItem unlimited = InventoryStore::make_catalog_item("y", 9);
    unlimited.max_stack = 0;
    // A stack limit of 0 means neither unlimited nor refused. It is raised to 1, and the quantity
    // of 9 is then cut to that limit.
    EXPECT_TRUE(s.add_item(unlimited));
    EXPECT_EQ(s.items.back().max_stack, 1u);
    EXPECT_EQ(s.items.back().quantity, 1u);
}

TEST(InventoryStore, ConsumeGivesEffectsAndCredits) {
    InventoryStore s;
    s.grant_catalog_item("golden_trophy", 1);
    s.grant_catalog_item("repair_kit", 2);
    EXPECT_EQ(s.consume_item("golden_trophy"), (InventoryUseResult{true, 0.0f, 0.0f, 1000, "JOV Golden Cup"}));
    // Consuming takes one unit, and the entry goes with its last unit, so only the repair kits
    // remain.
    EXPECT_EQ(s.items.size(), 1u);
    EXPECT_EQ(s.consume_item("repair_kit"), (InventoryUseResult{true, 45.0f, 0.0f, 50, "Nano Repair Kit"}));
    EXPECT_EQ(s.count_of("repair_kit"), 1u);
    EXPECT_EQ(s.consume_item("golden_trophy"), InventoryUseResult{});
}

TEST(InventoryStore, RemoveNeedsEnoughUnits) {
    InventoryStore s;
    s.grant_catalog_item("nitro_cell", 2);
    EXPECT_FALSE(s.remove_item("nitro_cell", 3));
    EXPECT_EQ(s.count_of("nitro_cell"), 2u);
    EXPECT_FALSE(s.remove_item("nitro_cell", 0));
    EXPECT_FALSE(s.remove_item("nobody", 1));
    EXPECT_TRUE(s.remove_item("nitro_cell", 2));
    EXPECT_TRUE(s.items.empty());
}

TEST(InventoryStore, Totals) {
    InventoryStore s;
    s.grant_catalog_item("repair_kit", 2);
    s.grant_catalog_item("syndicate_chip", 3);
    EXPECT_EQ(s.total_units(), 5u);
    // 2 kits at 150 plus 3 chips at 500 make 1800.
    EXPECT_EQ(s.total_value_credits(), 1800u);
}

TEST(InventoryStore, DocumentRoundTrip) {
    InventoryStore s;
    s.grant_catalog_item("repair_kit", 4);
    s.grant_catalog_item("syndicate_chip", 1);
    s.grant_catalog_item("ünique", 2);
    const std::string text = s.to_json_pretty();
    EXPECT_NE(text.find("\"format\": \"QUORINV1\""), std::string::npos);
    InventoryStore back;
    ASSERT_TRUE(back.apply_json(text));
    EXPECT_EQ(back.items, s.items);
}

TEST(InventoryStore, ReaderClampsAndDefaults) {
    InventoryStore s;
    ASSERT_TRUE(s.apply_json(R"({"format": "QUORINV1", "items": [
        {"id": "a", "quantity": 40, "max_stack": 10, "kind": 9},
        {"id": "b", "kind": -4, "max_stack": 0, "quantity": 3},
        {"id": "c"},
        {"id": "", "quantity": 5},
        {"id": "d", "quantity": 0},
        {"id": "e", "quantity": -1, "value_credits": -7},
        {"id": "a", "quantity": 1}]})"));
    // Seven entries leave four: the empty id, the quantity of 0 and the quantity of -1 are dropped
    // without failing the load.
    ASSERT_EQ(s.items.size(), 4u);
    EXPECT_EQ(s.items[0].quantity, 10u);
    EXPECT_EQ(s.items[0].kind, 3);
    EXPECT_EQ(s.items[1].kind, 0);
    EXPECT_EQ(s.items[1].max_stack, 1u);
    EXPECT_EQ(s.items[1].quantity, 1u);
    // Absent fields take the reader's own defaults, which differ from the generic catalogue item:
    // stack limit 99 instead of 25, value 100 instead of 50.
    EXPECT_EQ(s.items[2], (InventoryItem{"c", "c", "c", 0, 1, 99, 100, 0.0f, 0.0f}));
    EXPECT_EQ(s.items[3].id, "a");  // equal ids are not merged
}

TEST(InventoryStore, BadDocumentsLeaveTheStoreAsItWas) {
    // Two of these documents put a good entry before the broken one, so a reader that stored items
    // as it went would fail here.
    const char* bad[] = {
        R"({"items": []})",
        R"({"format": "QUORINV2", "items": []})",
        R"({"format": "QUORINV1"})",
        R"({"format": "QUORINV1", "items": {}})",
        R"({"format": "QUORINV1", "items": [{"id": "a"}, 3]})",
        R"({"format": "QUORINV1", "items": [{"id": "a"}, {"id": "b", "quantity": "two"}]})",
        R"({"format": 1, "items": []})",
        "[1]",
        "{",
    };
    for (const char* text : bad) {
        InventoryStore s;
        s.grant_catalog_item("repair_kit", 3);
        const auto before = s.items;
        EXPECT_FALSE(s.apply_json(text)) << text;
        EXPECT_EQ(s.items, before) << text;
    }
}

}  // namespace
}  // namespace quor
