// Capped texts, low-byte flag words and rounded low-32 values of the hand-laid snapshots.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jov/rules/common/snapshot_io.h"
#include "jov/rules/common/snapshot_words.h"

namespace quor::jov::snapshot_words_test {
namespace {

// Halves round away from zero: 0.125 × 100 is 12.5 and is stored as 13, its negative as -13. Past
// 32 bits the low word is kept, so 2^32 + 5 gives 5. NaN gives 0, and ±1e300 give the low words of
// the largest and smallest 64-bit integers, -1 and 0.
TEST(SnapshotWords, RoundedLow32) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value, scale;
        std::int32_t stored;
    } rows[] = {{47.5, 1.0, 48},          {47.4, 1.0, 47},     {-47.5, 1.0, -48},   {0.125, 100.0, 13},
                {-0.125, 100.0, -13},     {1.2, 1000.0, 1200}, {nan, 1.0, 0},       {4294967296.0 + 5.0, 1.0, 5},
                {1e300, 1.0, -1},         {-1e300, 1.0, 0}};
    for (const auto& row : rows) EXPECT_EQ(rounded_low32(row.value, row.scale), row.stored) << row.value;
}

TEST(SnapshotWords, CappedTextsAndFlags) {
    std::vector<std::uint8_t> bytes;
    write_str(bytes, "abc");
    write_u32(bytes, 0xFFFFFF05u);
    std::size_t pos = 0;
    std::string text = "keep";
    // Three letters exceed the cap of 2, and a refused read must leave the target text alone.
    EXPECT_FALSE(read_str_capped(bytes.data(), bytes.size(), pos, 2, text));
    EXPECT_EQ(text, "keep");
    pos = 0;
    ASSERT_TRUE(read_str_capped(bytes.data(), bytes.size(), pos, 3, text));
    EXPECT_EQ(text, "abc");
    bool a = false, b = true, c = false;
    // The low byte 0x05, binary 101, sets the flags from bit 0 upwards; the 0xFFFFFF above it is
    // ignored.
    ASSERT_TRUE(read_low_byte_flags(bytes.data(), bytes.size(), pos, {&a, &b, &c}));
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(c);
    EXPECT_FALSE(read_low_byte_flags(bytes.data(), bytes.size(), pos, {&a}));
    EXPECT_EQ(flag_bits({true, false, true, true}), 0xDu);
    EXPECT_EQ(flag_bits({}), 0u);
    std::size_t short_pos = 0;
    // The length says 5 but only two letters follow.
    const std::vector<std::uint8_t> cut{5, 0, 0, 0, 'a', 'b'};
    EXPECT_FALSE(read_str_capped(cut.data(), cut.size(), short_pos, 256, text));
}

}  // namespace
}  // namespace quor::jov::snapshot_words_test
