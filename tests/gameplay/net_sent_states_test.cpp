/*
 * Checks NetSentStates, a table of entity states keyed by id, first with a few fixed steps and
 * then with a long random run. The random run applies each operation to a std::unordered_map as
 * well and expects both to agree.
 */
#include "engine/gameplay/net_sent_states.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>

namespace quor {
namespace {

NetEntityState state(std::uint64_t id, double x) {
    NetEntityState s;
    s.id = id;
    s.position = {x, 0.0, 0.0};
    return s;
}

TEST(NetSentStates, AssignFindAndEraseIncludingIdZero) {
    NetSentStates table;
    EXPECT_EQ(table.find(7), nullptr);
    EXPECT_FALSE(table.erase(7));
    table.assign(state(7, 1.0));
    // Id 0 is an ordinary key, so a zero id can't be what marks a free slot.
    table.assign(state(0, 2.0));
    // Assigning id 7 again replaces its state, so the size stays 2.
    table.assign(state(7, 3.0));
    EXPECT_EQ(table.size(), 2u);
    ASSERT_NE(table.find(7), nullptr);
    EXPECT_EQ(table.find(7)->position.x, 3.0);
    ASSERT_NE(table.find(0), nullptr);
    EXPECT_EQ(table.find(0)->position.x, 2.0);
    EXPECT_TRUE(table.erase(0));
    EXPECT_EQ(table.find(0), nullptr);
    EXPECT_EQ(table.size(), 1u);
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(7), nullptr);
}

// Random assignments and removals over a few hundred ids (long probe runs, wrap-around, growth) give
// the same contents as a standard map at every step.
TEST(NetSentStates, RandomAssignsAndErasesMatchAStandardMap) {
    NetSentStates table;
    std::unordered_map<std::uint64_t, double> model;
    // Must not be 0, or the xorshift below would return 0 for ever.
    std::uint64_t rng = 0x1234567ull;
    auto next = [&] {
        rng ^= rng << 13;
        rng ^= rng >> 7;
        rng ^= rng << 17;
        return rng;
    };
    for (int step = 0; step < 20000; ++step) {
        const std::uint64_t r = next();
        // Multiples of 1024 share their ten low bits, so a table that picked slots from those bits
        // alone would put all 300 ids in one place.
        const std::uint64_t id = (r % 300) * 1024;
        // Higher bits choose the operation: about one step in three erases, often an id that isn't
        // there.
        if ((r >> 20) % 3 == 0) {
            EXPECT_EQ(table.erase(id), model.erase(id) == 1);
        } else {
            const double x = static_cast<double>(step);
            table.assign(state(id, x));
            model[id] = x;
        }
        ASSERT_EQ(table.size(), model.size());
        // Sizes are compared at each step, but the full lookup of 300 ids, absent ones included,
        // runs at steps 0, 997, 1994 and so on, 21 times in all.
        if (step % 997 == 0) {
            for (std::uint64_t k = 0; k < 300; ++k) {
                const auto it = model.find(k * 1024);
                const NetEntityState* found = table.find(k * 1024);
                ASSERT_EQ(found != nullptr, it != model.end()) << k;
                if (found) {
                    EXPECT_EQ(found->position.x, it->second);
                }
            }
        }
    }
}

}  // namespace
}  // namespace quor
